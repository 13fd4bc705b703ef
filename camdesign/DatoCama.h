// Data window of the disc cam with an oscillating roller follower ("Angulaire").
#pragma once

#include "FenetreDonnees.h"

class DatoCama : public FenetreDonnees {
    Q_OBJECT
public:
    explicit DatoCama(QWidget* parent = nullptr);

    // The window's single instance, loaded on first use; null when not loaded.
    static DatoCama* Instance();
    static DatoCama* Chargee();
    static void Decharge();

    // Mechanism (Picture2), masses (Picture3), external loads (Picture4), gravity (Text17),
    // segment entry (Text13 count, Text14..Text16 page, Text19 C).
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11,
        *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19;
    QWidget *Picture2, *Picture3, *Picture4;
    Croquis* Picture7; // sketch of the mechanism with its dimensions

    void Text13_LostFocus() { AccepteNbSegments(); }
    void LitDonneesMecanisme(bool vitesse = false);

protected:
    void SeDecharge() override { Decharge(); }
    bool CompleteSegment(int n) override;
    bool AvantCalcul() override;
    void RecalculeRayons();
    void LigneGrille(int n) override;
    void CopieChamps() override;
    std::vector<std::pair<QLineEdit*, GrandeurPhysique>> Grandeurs() const override;
    std::vector<QWidget*> ChampsAttendus() const override;
    bool Calcule() override;
    QLineEdit* ChampVitesse() const override { return Text18; }
};
