// Data window of the cylindrical cam with a translating follower ("Cylindrique").
#pragma once

#include "FenetreTranslation.h"
#include "camdesign/calc/EtudeCame.h"

class DoCyl : public FenetreTranslation {
    Q_OBJECT
public:
    explicit DoCyl();
    static DoCyl* Instance();
    static DoCyl* Chargee();
    static void Decharge();

protected:
    double DonneesEtudeCame::*VariableTaille() const override { return &DonneesEtudeCame::DiametreCylindre; }
    void SeDecharge() override { Decharge(); }
    void CopieTaille() override;
    bool AvantCalcul() override;
    bool Calcule() override;
};
