// The data windows of a translating roller follower: the disc cam ("Lineaire", DoProfil)
// and the cylindrical cam ("Cylindrique", DoCyl) share their mechanism panel (speed,
// roller, a size of the cam), external load, gravity dial and segment pages.
#pragma once

#include "FenetreDonnees.h"

struct DonneesEtudeCame;

class FenetreTranslation : public FenetreDonnees {
    Q_OBJECT
public:
    // Speed, roller radius, external mass, force along y, gravity, count, page fields
    // (Text7 start, Text8 end, Text9 cam rotation, Text11 C) and the size of the cam
    // (Text10: diameter of the cylinder or thickness of the disc).
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11;
    QWidget *Picture2, *Picture4;
    Croquis* Picture3; // sketch of the mechanism

    void Text6_LostFocus() { AccepteNbSegments(); }
    void LitDonneesMecanisme();

    // The page layout both windows share; each adds what differs.
    static DispositionSegments DispositionTranslation();

protected:
    FenetreTranslation(const QString& nom, const DispositionSegments& d, Dessin croquis, const QString& etiquetteTaille);

    void CopieChamps() override;
    std::vector<std::pair<QLineEdit*, GrandeurPhysique>> Grandeurs() const override;
    std::vector<QWidget*> ChampsAttendus() const override;
    // The state variable of the size field (Text10).
    virtual double DonneesEtudeCame::*VariableTaille() const = 0;
    QLineEdit* ChampVitesse() const override { return Text1; }
    // Copies the size field (Text10) where the calculation reads it.
    virtual void CopieTaille() = 0;
};
