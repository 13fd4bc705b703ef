// Data window of the disc cam with a translating follower ("Lineaire").
#pragma once

#include "FenetreTranslation.h"
#include "camdesign/calc/EtudeCame.h"

class DoProfil : public FenetreTranslation {
    Q_OBJECT
public:
    explicit DoProfil();
    static DoProfil* Instance();
    static DoProfil* Chargee();
    static void Decharge();

protected:
    double DonneesEtudeCame::*VariableTaille() const override { return &DonneesEtudeCame::EpaisseurCame; }
    void SeDecharge() override { Decharge(); }
    void CopieTaille() override;
    bool Calcule() override;
};
