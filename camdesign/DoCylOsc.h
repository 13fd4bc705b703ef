// Data window of the cylindrical cam with an oscillating roller follower ("Oscillation").
#pragma once

#include "FenetreDonnees.h"

class DoCylOsc : public FenetreDonnees {
    Q_OBJECT
public:
    explicit DoCylOsc();
    static DoCylOsc* Instance();
    static DoCylOsc* Chargee();
    static void Decharge();

    // Distance 'a', arm length, cylinder diameter, speed, roller radius, inertia and torque
    // at O1; count (Text8); page: start and end arm angles, cam rotation, C (Text12).
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    QWidget* Picture3;
    Croquis* Picture7;

    void Text8_LostFocus() { AccepteNbSegments(); }
    void LitDonneesMecanisme();
    // Proposes the distance 'a' that centres the swing of the arm on the cylinder.
    void ProposeCoteA();

protected:
    void SeDecharge() override { Decharge(); }
    void CopieChamps() override;
    std::vector<std::pair<QLineEdit*, GrandeurPhysique>> Grandeurs() const override;
    bool AvantCalcul() override;
    bool Calcule() override;
    QLineEdit* ChampVitesse() const override { return Text4; }
};
