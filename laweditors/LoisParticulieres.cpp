/*
 * Four special law windows, each built from its own static description, which serves both the
 * opening (OuvreSpeciale) and the printout (Document through DocumentDecrit); the printout's title
 * comes from the description's text number. Every constructor opens from its description, installs
 * a check on each field as it is left, then translates and widens the captions. Every
 * Calculer_Click gathers the field texts, Combo1's text and SortieEnDegres into one input for its
 * calculation. A refusal is shown and ends the call; otherwise the computed law and pairs of label
 * and value go to MontreResultats. The fast-advance window also judges the rules between its
 * fields with a trial calculation each time one of them loses focus.
 */
#include "LoisParticulieres.h"

#include "Calculs.h"
#include "FenetreLoiDecrite.h"
#include "TraduitLois.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// Short names for the units the print parameters take, so the lists below stay readable.
constexpr UniteParametre Degres = UniteParametre::Degres, Position = UniteParametre::Position,
                         EspacePosition = UniteParametre::EspacePosition, Vitesse = UniteParametre::Vitesse,
                         Acceleration = UniteParametre::Acceleration, Secondes = UniteParametre::Secondes;
// The caption pairs used by d.unites: raw texts for the metric units, and Deg given by its text
// number.
const LibelleLoi Mm = Brut("mm"), MSec = Brut("m/s"), RadSec = Brut("rad/s"), MSec2 = Brut("m/s²"),
                 RadSec2 = Brut("rad/s²"), Deg = {173};

// Each window's description type is keyed by its own class, so the member pointers in it must
// belong to that class.
template <class F>
using D = DescriptionFenetreLoi<F>;

// Three inputs only: the Hesser window has no Text3, and its rows skip it.
const D<LoiHes>& DescriptionHesser()
{
    static const D<LoiHes> d = [] {
        D<LoiHes> d;
        d.champs = {{&LoiHes::Text1, "Text1", GrandeurPhysique::RotationLoi},
                    {&LoiHes::Text2, "Text2", GrandeurPhysique::Course},
                    {&LoiHes::Text4, "Text4", GrandeurPhysique::VitesseRotation}};
        d.etiquettes = {{&LoiHes::Label1, "Label1"},
                        {&LoiHes::Label2, "Label2"},
                        {&LoiHes::Label3, "Label3"},
                        {&LoiHes::Label4, "Label4"},
                        {&LoiHes::Label5, "Label5"},
                        {&LoiHes::Label7, "Label7"},
                        {&LoiHes::Label8, "Label8"},
                        {&LoiHes::Label9, "Label9"},
                        {&LoiHes::Label13, "Label13"},
                        {&LoiHes::Label17, "Label17", "rad/s"},
                        {&LoiHes::Label18, "Label18", "rad/s²"},
                        {&LoiHes::Label27, "Label27"},
                        {&LoiHes::Label11, "Label11"},
                        {&LoiHes::Label12, "Label12"},
                        {&LoiHes::Label15, "Label15"},
                        {&LoiHes::Label16, "Label16"},
                        {&LoiHes::Label25, "Label25"}};
        d.etiquetteUnites = &LoiHes::Label19;
        d.nomEtiquetteUnites = "Label19";
        // Row 3 is a gap between the inputs and the results; row 8 has no caption, only the value
        // Label25.
        d.lignes = {D<LoiHes>::Saisie(0, &LoiHes::Label1, &LoiHes::Text1, &LoiHes::Label4),
                    D<LoiHes>::Saisie(1, &LoiHes::Label2, &LoiHes::Text2, &LoiHes::Label7),
                    D<LoiHes>::Saisie(2, &LoiHes::Label3, &LoiHes::Text4, &LoiHes::Label5),
                    D<LoiHes>::Ecart(3),
                    D<LoiHes>::Resultat(4, &LoiHes::Label9, &LoiHes::Label11),
                    D<LoiHes>::Resultat(5, &LoiHes::Label8, &LoiHes::Label12),
                    D<LoiHes>::Resultat(6, &LoiHes::Label13, &LoiHes::Label15, &LoiHes::Label17),
                    D<LoiHes>::Resultat(7, &LoiHes::Label27, &LoiHes::Label16, &LoiHes::Label18),
                    D<LoiHes>::Resultat(8, nullptr, &LoiHes::Label25)};
        // Label2's caption switches between two numbered texts and Label7's between Mm and Deg;
        // the printout reads Label2 back through LuSous, so it prints whichever caption is shown.
        d.unites = {{&LoiHes::Label2, {614}, {615}},
                    {&LoiHes::Label7, Mm, Deg},
                    {&LoiHes::Label17, MSec, RadSec},
                    {&LoiHes::Label18, MSec2, RadSec2}};
        // The two coefficients are constants of the law: they stay shown whatever the units.
        d.resultats = {&LoiHes::Label15, &LoiHes::Label16, &LoiHes::Label25};
        // Set true here and in the liquid and fast-advance descriptions; among the four, only the
        // dissymmetric MSH description sets it false.
        d.effaceAuChangement = true;
        d.titre = 634;
        // The coefficients print with four decimals and the maxima with three, each group after a
        // blank line.
        d.parametres = {D<LoiHes>::Lu({270}, &LoiHes::Text1, Degres),
                        D<LoiHes>::LuSous(&LoiHes::Label2, &LoiHes::Text2, Position),
                        D<LoiHes>::Lu({172}, &LoiHes::Text4, Secondes),
                        D<LoiHes>::Vide(),
                        D<LoiHes>::Calcule({281}, &LoiHes::Label11, "#.####"),
                        D<LoiHes>::Calcule({280}, &LoiHes::Label12, "#.####"),
                        D<LoiHes>::Vide(),
                        D<LoiHes>::Calcule({222}, &LoiHes::Label15, "##.###", Vitesse),
                        D<LoiHes>::Calcule({223}, &LoiHes::Label16, "##.###", Acceleration)};
        return d;
    }();
    return d;
}

const D<LoisLiq>& DescriptionLiquide()
{
    static const D<LoisLiq> d = [] {
        D<LoisLiq> d;
        d.champs = {{&LoisLiq::Text1, "Text1", GrandeurPhysique::RotationLoi},
                    {&LoisLiq::Text2, "Text2", GrandeurPhysique::Course},
                    {&LoisLiq::Text3, "Text3", GrandeurPhysique::CoefficientC},
                    {&LoisLiq::Text4, "Text4", GrandeurPhysique::VitesseRotation}};
        d.etiquettes = {{&LoisLiq::Label1, "Label1"},
                        {&LoisLiq::Label2, "Label2"},
                        {&LoisLiq::Label3, "Label3"},
                        {&LoisLiq::Label4, "Label4"},
                        {&LoisLiq::Label5, "Label5"},
                        {&LoisLiq::Label6, "Label6"},
                        {&LoisLiq::Label7, "Label7"},
                        {&LoisLiq::Label8, "Label8"},
                        {&LoisLiq::Label9, "Label9"},
                        {&LoisLiq::Label10, "Label10", "0.2 ≤ e ≤ 0.8"},
                        {&LoisLiq::Label13, "Label13"},
                        {&LoisLiq::Label14, "Label14"},
                        {&LoisLiq::Label17, "Label17", "rad/s"},
                        {&LoisLiq::Label18, "Label18", "rad/s²"},
                        {&LoisLiq::Label26, "Label26", "rad/s²"},
                        {&LoisLiq::Label27, "Label27"},
                        {&LoisLiq::Label28, "Label28"},
                        {&LoisLiq::Label11, "Label11"},
                        {&LoisLiq::Label12, "Label12"},
                        {&LoisLiq::Label15, "Label15"},
                        {&LoisLiq::Label16, "Label16"},
                        {&LoisLiq::Label25, "Label25"},
                        {&LoisLiq::ValeurAccelerationMaxi, "ValeurAccelerationMaxi"},
                        {&LoisLiq::UniteAccelerationMaxi, "UniteAccelerationMaxi", "rad/s²"}};
        d.etiquetteUnites = &LoisLiq::Label19;
        d.nomEtiquetteUnites = "Label19";
        d.lignes = {D<LoisLiq>::Saisie(0, &LoisLiq::Label1, &LoisLiq::Text1, &LoisLiq::Label4),
                    D<LoisLiq>::Saisie(1, &LoisLiq::Label2, &LoisLiq::Text2, &LoisLiq::Label7),
                    D<LoisLiq>::Saisie(2, &LoisLiq::Label6, &LoisLiq::Text3, &LoisLiq::Label10),
                    D<LoisLiq>::Saisie(3, &LoisLiq::Label3, &LoisLiq::Text4, &LoisLiq::Label5),
                    D<LoisLiq>::Ecart(4),
                    D<LoisLiq>::Resultat(5, &LoisLiq::Label9, &LoisLiq::Label11),
                    D<LoisLiq>::Resultat(6, &LoisLiq::Label8, &LoisLiq::Label12),
                    D<LoisLiq>::Resultat(7, &LoisLiq::Label13, &LoisLiq::Label15, &LoisLiq::Label17),
                    D<LoisLiq>::Resultat(8, &LoisLiq::Label14, &LoisLiq::ValeurAccelerationMaxi,
                                         &LoisLiq::UniteAccelerationMaxi),
                    D<LoisLiq>::Resultat(9, &LoisLiq::Label27, &LoisLiq::Label16, &LoisLiq::Label18),
                    D<LoisLiq>::Resultat(10, &LoisLiq::Label28, &LoisLiq::Label25, &LoisLiq::Label26)};
        d.unites = {{&LoisLiq::Label2, {614}, {615}},    {&LoisLiq::Label7, Mm, Deg},
                    {&LoisLiq::Label17, MSec, RadSec},   {&LoisLiq::Label18, MSec2, RadSec2},
                    {&LoisLiq::Label26, MSec2, RadSec2}, {&LoisLiq::UniteAccelerationMaxi, MSec2, RadSec2}};
        d.resultats = {&LoisLiq::Label11, &LoisLiq::Label12, &LoisLiq::Label15,
                       &LoisLiq::Label16, &LoisLiq::Label25, &LoisLiq::ValeurAccelerationMaxi};
        d.effaceAuChangement = true;
        d.titre = 611;
        d.parametres = {D<LoisLiq>::Lu({270}, &LoisLiq::Text1, Degres),
                        D<LoisLiq>::LuSous(&LoisLiq::Label2, &LoisLiq::Text2, Position),
                        D<LoisLiq>::Lu({616}, &LoisLiq::Text3),
                        D<LoisLiq>::Lu({172}, &LoisLiq::Text4, Secondes),
                        D<LoisLiq>::Vide(),
                        D<LoisLiq>::Calcule({281}, &LoisLiq::Label11, "#.####"),
                        D<LoisLiq>::Calcule({280}, &LoisLiq::Label12, "#.####"),
                        D<LoisLiq>::Calcule({222}, &LoisLiq::Label15, "##.###", Vitesse),
                        D<LoisLiq>::SousTitre(223),
                        D<LoisLiq>::Calcule({617}, &LoisLiq::Label16, "##.###", Acceleration, true),
                        D<LoisLiq>::Calcule({618}, &LoisLiq::Label25, "##.###", Acceleration, true)};
        return d;
    }();
    return d;
}

const D<LoiMSHDis>& DescriptionMSHDis()
{
    static const D<LoiMSHDis> d = [] {
        D<LoiMSHDis> d;
        d.champs = {{&LoiMSHDis::Text1, "Text1", GrandeurPhysique::AngleTour},
                    {&LoiMSHDis::Text2, "Text2", GrandeurPhysique::AngleTour},
                    {&LoiMSHDis::Text3, "Text3", GrandeurPhysique::Course},
                    {&LoiMSHDis::Text4, "Text4", GrandeurPhysique::VitesseRotation}};
        d.etiquettes = {{&LoiMSHDis::Label1, "Label1"},
                        {&LoiMSHDis::Label2, "Label2"},
                        {&LoiMSHDis::Label3, "Label3"},
                        {&LoiMSHDis::Label4, "Label4"},
                        {&LoiMSHDis::Label5, "Label5"},
                        {&LoiMSHDis::Label6, "Label6"},
                        {&LoiMSHDis::Label7, "Label7"},
                        {&LoiMSHDis::Label8, "Label8"},
                        {&LoiMSHDis::Label9, "Label9"},
                        {&LoiMSHDis::Label10, "Label10"},
                        {&LoiMSHDis::Label13, "Label13"},
                        {&LoiMSHDis::Label14, "Label14"},
                        {&LoiMSHDis::Label17, "Label17", "rad/s"},
                        {&LoiMSHDis::Label18, "Label18", "rad/s²"},
                        {&LoiMSHDis::Label22, "Label22"},
                        {&LoiMSHDis::Label11, "Label11"},
                        {&LoiMSHDis::Label12, "Label12"},
                        {&LoiMSHDis::Label15, "Label15"},
                        {&LoiMSHDis::Label16, "Label16"}};
        d.etiquetteUnites = &LoiMSHDis::Label29;
        d.nomEtiquetteUnites = "Label29";
        d.lignes = {D<LoiMSHDis>::Saisie(0, &LoiMSHDis::Label1, &LoiMSHDis::Text1, &LoiMSHDis::Label4),
                    D<LoiMSHDis>::Saisie(1, &LoiMSHDis::Label2, &LoiMSHDis::Text2, &LoiMSHDis::Label7),
                    {D<LoiMSHDis>::Ligne::Colonne, 1, &LoiMSHDis::Label13, nullptr, nullptr, nullptr, 3},
                    D<LoiMSHDis>::Saisie(2, &LoiMSHDis::Label6, &LoiMSHDis::Text3, &LoiMSHDis::Label10),
                    D<LoiMSHDis>::Saisie(3, &LoiMSHDis::Label3, &LoiMSHDis::Text4, &LoiMSHDis::Label5),
                    D<LoiMSHDis>::Ecart(4),
                    D<LoiMSHDis>::Resultat(5, &LoiMSHDis::Label9, &LoiMSHDis::Label11),
                    D<LoiMSHDis>::Resultat(6, &LoiMSHDis::Label8, &LoiMSHDis::Label12),
                    D<LoiMSHDis>::Resultat(7, &LoiMSHDis::Label22, &LoiMSHDis::Label15, &LoiMSHDis::Label17),
                    D<LoiMSHDis>::Resultat(8, &LoiMSHDis::Label14, &LoiMSHDis::Label16, &LoiMSHDis::Label18)};
        d.unites = {{&LoiMSHDis::Label6, {614}, {615}},
                    {&LoiMSHDis::Label10, Mm, Deg},
                    {&LoiMSHDis::Label17, MSec, RadSec},
                    {&LoiMSHDis::Label18, MSec2, RadSec2}};
        d.resultats = {};
        d.effaceAuChangement = false;
        d.titre = 610;
        d.parametres = {D<LoiMSHDis>::Lu({626}, &LoiMSHDis::Text1, Degres),
                        D<LoiMSHDis>::Lu({627}, &LoiMSHDis::Text2, Degres),
                        D<LoiMSHDis>::LuSous(&LoiMSHDis::Label6, &LoiMSHDis::Text3, EspacePosition),
                        D<LoiMSHDis>::Lu({172}, &LoiMSHDis::Text4, Secondes),
                        D<LoiMSHDis>::Vide(),
                        D<LoiMSHDis>::Calcule({281}, &LoiMSHDis::Label11, "##.###"),
                        D<LoiMSHDis>::Calcule({280}, &LoiMSHDis::Label12, "##.###"),
                        D<LoiMSHDis>::Vide(),
                        D<LoiMSHDis>::Calcule({222}, &LoiMSHDis::Label15, "##.###", Vitesse),
                        D<LoiMSHDis>::Calcule({223}, &LoiMSHDis::Label16, "##.###", Acceleration)};
        return d;
    }();
    return d;
}

const D<LoiSpe>& DescriptionAvanceRapide()
{
    static const D<LoiSpe> d = [] {
        D<LoiSpe> d;
        d.champs = {{&LoiSpe::Text1, "Text1", GrandeurPhysique::AngleTour},
                    {&LoiSpe::Text2, "Text2", GrandeurPhysique::AngleTour},
                    {&LoiSpe::Text3, "Text3", GrandeurPhysique::Course},
                    {&LoiSpe::Text4, "Text4", GrandeurPhysique::Course},
                    {&LoiSpe::Text5, "Text5", GrandeurPhysique::VitesseRotation}};
        d.etiquettes = {{&LoiSpe::Label1, "Label1"},
                        {&LoiSpe::Label2, "Label2"},
                        {&LoiSpe::Label3, "Label3"},
                        {&LoiSpe::Label4, "Label4"},
                        {&LoiSpe::Label5, "Label5"},
                        {&LoiSpe::Label6, "Label6"},
                        {&LoiSpe::Label7, "Label7"},
                        {&LoiSpe::Label8, "Label8"},
                        {&LoiSpe::Label9, "Label9"},
                        {&LoiSpe::Label10, "Label10"},
                        {&LoiSpe::Label13, "Label13"},
                        {&LoiSpe::Label14, "Label14"},
                        {&LoiSpe::Label17, "Label17", "rad/s"},
                        {&LoiSpe::Label18, "Label18", "rad/s²"},
                        {&LoiSpe::Label19, "Label19"},
                        {&LoiSpe::Label20, "Label20"},
                        {&LoiSpe::Label21, "Label21"},
                        {&LoiSpe::Label23, "Label23", "rad/s"},
                        {&LoiSpe::Label24, "Label24"},
                        {&LoiSpe::Label26, "Label26", "rad/s²"},
                        {&LoiSpe::Label27, "Label27"},
                        {&LoiSpe::Label28, "Label28"},
                        {&LoiSpe::Label11, "Label11"},
                        {&LoiSpe::Label12, "Label12"},
                        {&LoiSpe::Label15, "Label15"},
                        {&LoiSpe::Label16, "Label16"},
                        {&LoiSpe::Label22, "Label22"},
                        {&LoiSpe::Label25, "Label25"}};
        d.etiquetteUnites = &LoiSpe::Label29;
        d.nomEtiquetteUnites = "Label29";
        d.lignes = {D<LoiSpe>::Saisie(0, &LoiSpe::Label1, &LoiSpe::Text1, &LoiSpe::Label4),
                    D<LoiSpe>::Saisie(1, &LoiSpe::Label19, &LoiSpe::Text2, &LoiSpe::Label10),
                    D<LoiSpe>::Saisie(2, &LoiSpe::Label2, &LoiSpe::Text3, &LoiSpe::Label7),
                    D<LoiSpe>::Saisie(3, &LoiSpe::Label6, &LoiSpe::Text4, &LoiSpe::Label20),
                    D<LoiSpe>::Saisie(4, &LoiSpe::Label3, &LoiSpe::Text5, &LoiSpe::Label5),
                    D<LoiSpe>::Ecart(5),
                    D<LoiSpe>::Resultat(6, &LoiSpe::Label9, &LoiSpe::Label11),
                    D<LoiSpe>::Resultat(7, &LoiSpe::Label8, &LoiSpe::Label12),
                    D<LoiSpe>::Resultat(8, &LoiSpe::Label27, nullptr),
                    D<LoiSpe>::Resultat(9, &LoiSpe::Label13, &LoiSpe::Label15, &LoiSpe::Label17),
                    D<LoiSpe>::Resultat(10, &LoiSpe::Label14, &LoiSpe::Label16, &LoiSpe::Label18),
                    D<LoiSpe>::Resultat(11, &LoiSpe::Label28, nullptr),
                    D<LoiSpe>::Resultat(12, &LoiSpe::Label21, &LoiSpe::Label22, &LoiSpe::Label23),
                    D<LoiSpe>::Resultat(13, &LoiSpe::Label24, &LoiSpe::Label25, &LoiSpe::Label26)};
        d.unites = {{&LoiSpe::Label2, {624}, {615, 385}}, {&LoiSpe::Label6, {625}, {615, 612}},
                    {&LoiSpe::Label7, Mm, Deg},           {&LoiSpe::Label20, Mm, Deg},
                    {&LoiSpe::Label17, MSec, RadSec},     {&LoiSpe::Label23, MSec, RadSec},
                    {&LoiSpe::Label18, MSec2, RadSec2},   {&LoiSpe::Label26, MSec2, RadSec2}};
        d.resultats = {&LoiSpe::Label11, &LoiSpe::Label12, &LoiSpe::Label15,
                       &LoiSpe::Label16, &LoiSpe::Label22, &LoiSpe::Label25};
        d.effaceAuChangement = true;
        d.titre = 620;
        d.parametres = {D<LoiSpe>::Lu({270, 385}, &LoiSpe::Text1, Degres),
                        D<LoiSpe>::Lu({270, 612}, &LoiSpe::Text2, Degres),
                        D<LoiSpe>::LuSous(&LoiSpe::Label2, &LoiSpe::Text3, EspacePosition),
                        D<LoiSpe>::LuSous(&LoiSpe::Label6, &LoiSpe::Text4, EspacePosition),
                        D<LoiSpe>::Lu({172}, &LoiSpe::Text5, Secondes),
                        D<LoiSpe>::Vide(),
                        D<LoiSpe>::Calcule({281}, &LoiSpe::Label11, "#.####"),
                        D<LoiSpe>::Calcule({280}, &LoiSpe::Label12, "#.####"),
                        D<LoiSpe>::SousTitre(612),
                        D<LoiSpe>::Calcule({222}, &LoiSpe::Label15, "##.###", Vitesse, true),
                        D<LoiSpe>::Calcule({223}, &LoiSpe::Label16, "##.###", Acceleration, true),
                        D<LoiSpe>::SousTitre(621),
                        D<LoiSpe>::Calcule({222}, &LoiSpe::Label22, "##.###", Vitesse, true),
                        D<LoiSpe>::Calcule({223}, &LoiSpe::Label25, "##.###", Acceleration, true)};
        return d;
    }();
    return d;
}
} // namespace

// ---- Hesser -----------------------------------------------------------------------------
LoiHes::LoiHes() : ModeleFenetreLoi(S("LoiHes"), S("LoiHesser"), false, S("Label19"))
{
    // Opens from the description before the checks below reach its fields.
    OuvreSpeciale(DescriptionHesser());
    // Each value judged as it is left, with the range its calculation gives it.
    ControleALaSortie({{Text1, GrandeurPhysique::RotationLoi},
                       {Text2, GrandeurPhysique::Course},
                       {Text4, GrandeurPhysique::VitesseRotation}});
    RegleAnglesPoints({{Text1, GrandeurPhysique::RotationLoi}});
    // Shown from opening with five decimals; each successful calculation passes loi's two
    // coefficients to MontreResultats for these same labels.
    Affiche(Label11, 1.57776, QStringLiteral("#.#####"));
    Affiche(Label12, 5.03947, QStringLiteral("#.#####"));
    TraduitLoiHes(*this);
    ElargitLibelles();
}

void LoiHes::Calculer_Click()
{
    LoiCalculee loi;
    // The input is given in field order: Text1, Text2, Text4, Combo1's text, then SortieEnDegres;
    // on a refusal the call returns before any label changes.
    if (auto refus = CalculeHesser({Text1->text(), Text2->text(), Text4->text(), Combo1->currentText(), SortieEnDegres},
                                   loi)) {
        MontreRefus(*refus);
        return;
    }
    // All four values come straight from loi; this window has no separate result structure.
    MontreResultats(loi, {{Label11, loi.CoefVitesseMaxi},
                          {Label12, loi.CoefAccelerationMaxi},
                          {Label15, loi.VitesseLoiMaxi},
                          {Label16, loi.AccelerationLoiMaxi}});
}

// The printout comes from the description alone, its title from d.titre.
DocumentLoi LoiHes::Document() const { return DocumentDecrit(DescriptionHesser()); }

// ---- Liquid ----------------------------------------------------------------------------
LoisLiq::LoisLiq() : ModeleFenetreLoi(S("LoisLiq"), S("LoiLiquide"), false, S("Label19"))
{
    OuvreSpeciale(DescriptionLiquide());
    ControleALaSortie({{Text1, GrandeurPhysique::RotationLoi},
                       {Text2, GrandeurPhysique::Course},
                       {Text4, GrandeurPhysique::VitesseRotation}});
    RegleAnglesPoints({{Text1, GrandeurPhysique::RotationLoi}});
    // Text3 is not in the list above, so this is its only check on leaving: an empty field passes,
    // and typed text goes to RefusExcentriciteLiquide.
    ControleALaSortie(Text3, [](const QString& texte) {
        const auto refus = texte.trimmed().isEmpty() ? std::nullopt : RefusExcentriciteLiquide(texte);
        return refus ? refus->Texte() : QString();
    });
    TraduitLoisLiq(*this);
    ElargitLibelles();
}

void LoisLiq::Calculer_Click()
{
    LoiCalculee loi;
    ResultatLiquide r;
    if (auto refus = CalculeLiquide(
            {Text1->text(), Text2->text(), Text3->text(), Text4->text(), Combo1->currentText(), SortieEnDegres}, loi,
            r)) {
        MontreRefus(*refus);
        return;
    }
    // Five values come from r; the overall maximum acceleration comes from loi.
    MontreResultats(loi,
                    {{Label11, r.CoefVitesse},
                     {Label12, r.CoefAcceleration},
                     {Label15, r.Vitesse},
                     {Label16, r.Acceleration1},
                     {Label25, r.Acceleration2},
                     {ValeurAccelerationMaxi, loi.AccelerationLoiMaxi}});
}

// As for Hesser, the printout is exactly what the description gives.
DocumentLoi LoisLiq::Document() const { return DocumentDecrit(DescriptionLiquide()); }

// ---- Dissymmetric MSH -----------------------------------------------------------------------
LoiMSHDis::LoiMSHDis() : ModeleFenetreLoi(S("LoiMSHDis"), S("LoiMSHDis"), false, S("Label29"))
{
    OuvreSpeciale(DescriptionMSHDis());
    ControleALaSortie({{Text1, GrandeurPhysique::AngleTour},
                       {Text2, GrandeurPhysique::AngleTour},
                       {Text3, GrandeurPhysique::Course},
                       {Text4, GrandeurPhysique::VitesseRotation}});
    // Both zone angles go to RegleAnglesPoints, where Hesser and the liquid window give only Text1
    // and the fast-advance window does not call it.
    RegleAnglesPoints({{Text1, GrandeurPhysique::AngleTour}, {Text2, GrandeurPhysique::AngleTour}});
    TraduitLoiMSHDis(*this);
    ElargitLibelles();
}

void LoiMSHDis::Calculer_Click()
{
    LoiCalculee loi;
    ResultatMSHDis r;
    const SaisieMSHDis s{Text1->text(), Text2->text(), Text3->text(), Text4->text(), Combo1->currentText(),
                         SortieEnDegres};
    // The refusal is kept without being acted on yet: the exchange below is applied first.
    const auto refus = CalculeMSHDis(s, loi, r);
    // The exchange stays in the fields, whatever comes of the calculation.
    if (r.Echange) {
        // A message comes first, then both angles are written back. 'g' with 15 digits keeps each
        // angle as the program reads it; for example, 120 stays "120".
        MsgBox(Texte(630), Icone::Information, Boutons::Ok, QString());
        Text1->setText(QString::number(r.Zone1, 'g', 15));
        Text2->setText(QString::number(r.Zone2, 'g', 15));
    }
    if (refus) {
        MontreRefus(*refus);
        return;
    }
    MontreResultats(loi,
                    {{Label11, loi.CoefVitesseMaxi},
                     {Label12, loi.CoefAccelerationMaxi},
                     {Label15, loi.VitesseLoiMaxi},
                     {Label16, loi.AccelerationLoiMaxi}});
}

// The printout again comes from the description alone.
DocumentLoi LoiMSHDis::Document() const { return DocumentDecrit(DescriptionMSHDis()); }

// ---- Fast advance ------------------------------------------------------------------------
LoiSpe::LoiSpe() : ModeleFenetreLoi(S("LoiSpe"), S("LoiSpecial"), false, S("Label29"))
{
    OuvreSpeciale(DescriptionAvanceRapide());
    // Each value judged as it is left against its own range, refused and held as every number.
    const ChampsGrandeurs champs{{Text1, GrandeurPhysique::AngleTour},
                                 {Text2, GrandeurPhysique::AngleTour},
                                 {Text3, GrandeurPhysique::Course},
                                 {Text4, GrandeurPhysique::Course},
                                 {Text5, GrandeurPhysique::VitesseRotation}};
    // The same list is copied into every focus-out handler below, which uses it to tell a missing
    // or unreadable value from a rule broken between fields.
    ControleALaSortie(champs);
    // The rules between them (the fast part within the whole, enough points for its waves)
    // said once as any of them is left, in the words Calculate uses; the person then goes to
    // the field that mends them.
    regleZones.Champs({Text1, Text2, Text3, Text4, Combo1});
    // Text5 and Combo1 also trigger the check, though Text5 is not among the fields handed to
    // regleZones.
    for (QWidget* champ : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text5, Combo1})
        SurEvenement(champ, QEvent::FocusOut, [this, champs, champ] {
            // Nothing is judged while the window is hidden, while another refusal is on show, or
            // while Etat.SortieEnJugement is set.
            if (!isVisible() || RefusEnCours() || Etat.SortieEnJugement)
                return;
            // A value out of its range is its own field's refusal; one not typed yet waits.
            for (const auto& [c, g] : champs)
                if ((c != Text5 && c->text().trimmed().isEmpty()) || (!c->text().trimmed().isEmpty() && !LitGrandeur(c->text(), g)))
                    return;
            // Reached only with Text1 to Text4 typed and readable, and Text5 either empty or
            // readable.
            LoiCalculee loi;
            ResultatAvanceRapide r;
            // The speed, typed last, bounds none of the zones: not typed yet, it holds nothing back.
            const QString vitesse = Text5->text().trimmed().isEmpty() ? QStringLiteral("1") : Text5->text();
            // The law and results of this trial are thrown away; only the refusal is used.
            const auto refus = CalculeAvanceRapide({Text1->text(), Text2->text(), Text3->text(), Text4->text(),
                                                    vitesse, Combo1->currentText(), SortieEnDegres},
                                                   loi, r);
            // No refusal, or refusal number 69, gives no field name; any other refusal names the
            // field it concerns.
            const QString nom = refus && refus->Numero() != 69 ? NomChampLoi(*refus) : QString();
            // A refusal that names Text5, or names no field, is not pinned on a field; Text5 has
            // its own range check above.
            QWidget* nomme = nom.isEmpty() || nom == QLatin1String("Text5") ? nullptr : findChild<QLineEdit*>(nom);
            // With a named field, regleZones gets that field and the refusal's text; otherwise it
            // gets the field just left and an empty text, for example once the rules hold again.
            // The icon is the refusal's, or Exclamation when there is no refusal.
            regleZones.Sortie(nomme ? nomme : champ, nomme ? refus->Texte() : QString(), refus ? refus->icone : Icone::Exclamation);
        });
    TraduitLoiSpe(*this);
    ElargitLibelles();
}

void LoiSpe::Calculer_Click()
{
    LoiCalculee loi;
    ResultatAvanceRapide r;
    // Calculate passes Text5 as typed, where the focus-out trial puts "1" for an empty speed.
    if (auto refus = CalculeAvanceRapide({Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                                          Combo1->currentText(), SortieEnDegres},
                                         loi, r)) {
        MontreRefus(*refus);
        return;
    }
    // Label16 shows the larger magnitude of the two advance accelerations; for example, -3.2 and
    // 2.5 give 3.2.
    MontreResultats(loi,
                    {{Label11, loi.CoefVitesseMaxi},
                     {Label12, loi.CoefAccelerationMaxi},
                     {Label15, r.VitesseMaxiAvance},
                     {Label16, std::max(std::abs(r.AccelerationAvance1), std::abs(r.AccelerationAvance2))},
                     {Label22, r.VitesseApproche},
                     {Label25, r.AccelerationApproche}});
}

// As for the other special windows, nothing is added to what the description gives.
DocumentLoi LoiSpe::Document() const { return DocumentDecrit(DescriptionAvanceRapide()); }
