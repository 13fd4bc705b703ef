/*
 * The standard law window builds its fields, captions, grid rows and print parameters from one
 * static description, which the constructor, the unit change and Document all reuse. The
 * constructor wires the Enter order and the checks made on leaving a field, then reads
 * Etat.NomLoiChoisie: "MS_Spe" shows the share field Text5 and keeps index 0, and any other name
 * is looked up in the law table. Either way LoiEdition is prepared from that name. Calculer_Click
 * copies every field and that state into one SaisieLoiMouv, calculates, and on success takes
 * LoiEdition back and shows the coefficients and maxima. LoiEdition is the state these calls
 * share: set on opening, replaced by each accepted calculation, and recomputed from the share by
 * CalculeCoefs.
 */
#include "LoiMouv.h"

#include "FenetreLoiDecrite.h"
#include "TraduitLois.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "laweditors/Calculs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
// True when the name's first three characters are "MSH"; a shorter name is compared whole, so "MS"
// gives false.
bool FamilleMSH(const QString& nom) { return nom.left(3) == QLatin1String("MSH"); }

using D = DescriptionFenetreLoi<LoiMouv>;
// Mm is a raw caption and Deg one given by its text number; d.unites pairs them so a label shows
// one or the other according to the unit option.
const LibelleLoi Mm = Brut("mm"), Deg = {173};

// Its title is the chosen law's name; its Enter order skips Text5 while hidden.
const D& DescriptionLoiMouv()
{
    // Built once, on the first call, by the lambda; every later call returns the same object, so
    // what is built, what a unit change switches and what is printed cannot drift apart.
    static const D d = [] {
        D d;
        // Each text field with the name it is found by and the quantity its value is read as;
        // Text2 and Text3 share the Course quantity.
        d.champs = {{&LoiMouv::Text0, "Text0", GrandeurPhysique::CoefficientC},
                    {&LoiMouv::Text1, "Text1", GrandeurPhysique::RotationLoi},
                    {&LoiMouv::Text2, "Text2", GrandeurPhysique::Course},
                    {&LoiMouv::Text3, "Text3", GrandeurPhysique::Course},
                    {&LoiMouv::Text4, "Text4", GrandeurPhysique::VitesseRotation},
                    {&LoiMouv::Text5, "Text5", GrandeurPhysique::Pourcentage}};
        // The labels by name; Label6, Label8, Label20, Label21 and Label24 also carry a starting
        // text.
        d.etiquettes = {{&LoiMouv::Label1, "Label1"},
                        {&LoiMouv::Label2, "Label2"},
                        {&LoiMouv::Label3, "Label3"},
                        {&LoiMouv::Label4, "Label4"},
                        {&LoiMouv::Label5, "Label5"},
                        {&LoiMouv::Label6, "Label6", "mm"},
                        {&LoiMouv::Label7, "Label7"},
                        {&LoiMouv::Label8, "Label8", "mm"},
                        {&LoiMouv::Label9, "Label9"},
                        {&LoiMouv::Label10, "Label10"},
                        {&LoiMouv::Label11, "Label11"},
                        {&LoiMouv::Label14, "Label14"},
                        {&LoiMouv::Label15, "Label15"},
                        {&LoiMouv::Label18, "Label18"},
                        {&LoiMouv::Label19, "Label19"},
                        {&LoiMouv::Label20, "Label20", "m/s²"},
                        {&LoiMouv::Label21, "Label21", "m/s"},
                        {&LoiMouv::Label23, "Label23"},
                        {&LoiMouv::Label24, "Label24", "0 < C < 1"},
                        {&LoiMouv::Label12, "Label12"},
                        {&LoiMouv::Label13, "Label13"},
                        {&LoiMouv::Label16, "Label16"},
                        {&LoiMouv::Label17, "Label17"}};
        d.etiquetteUnites = &LoiMouv::Label22;
        d.nomEtiquetteUnites = "Label22";
        // Twelve grid rows, 0 to 11: the Travers rows carry Label10 and Label11, which the
        // constructor makes bold; inputs fill rows 1 to 6 and results fill rows 8 to 11. Row 6,
        // with Text5 and no unit label, is the share row, hidden unless the law is "MS_Spe".
        d.lignes = {D::Travers(0, &LoiMouv::Label10),
                    D::Saisie(1, &LoiMouv::Label23, &LoiMouv::Text0, &LoiMouv::Label24),
                    D::Saisie(2, &LoiMouv::Label1, &LoiMouv::Text1, &LoiMouv::Label5),
                    D::Saisie(3, &LoiMouv::Label2, &LoiMouv::Text2, &LoiMouv::Label6),
                    D::Saisie(4, &LoiMouv::Label3, &LoiMouv::Text3, &LoiMouv::Label8),
                    D::Saisie(5, &LoiMouv::Label4, &LoiMouv::Text4, &LoiMouv::Label7),
                    D::Saisie(6, &LoiMouv::Label9, &LoiMouv::Text5, nullptr),
                    D::Travers(7, &LoiMouv::Label11),
                    D::Resultat(8, &LoiMouv::Label15, &LoiMouv::Label13),
                    D::Resultat(9, &LoiMouv::Label14, &LoiMouv::Label12),
                    D::Resultat(10, &LoiMouv::Label19, &LoiMouv::Label17, &LoiMouv::Label21),
                    D::Resultat(11, &LoiMouv::Label18, &LoiMouv::Label16, &LoiMouv::Label20)};
        // For each label, the caption for each unit option: Label6 and Label8 switch between Mm
        // and Deg, and Label2 and Label3 between texts given by number.
        d.unites = {{&LoiMouv::Label6, Mm, Deg},
                    {&LoiMouv::Label8, Mm, Deg},
                    {&LoiMouv::Label21, Brut("m/s"), Brut("rad/s")},
                    {&LoiMouv::Label20, Brut("m/s²"), Brut("rad/s²")},
                    {&LoiMouv::Label2, {404}, {188}},
                    {&LoiMouv::Label3, {405}, {189}}};
        // The start and end positions print with the Position unit; each one's libelleDegres is
        // the same second text that Label2 or Label3 takes in d.unites.
        D::Parametre position2 = D::Lu({404}, &LoiMouv::Text2, UniteParametre::Position);
        position2.libelleDegres = {188};
        D::Parametre position3 = D::Lu({405}, &LoiMouv::Text3, UniteParametre::Position);
        position3.libelleDegres = {189};
        // The share prints with the "% " text after it, and only while Text5 is shown, that is for
        // "MS_Spe" alone.
        D::Parametre part = D::Lu({137, 0, "% "}, &LoiMouv::Text5);
        part.siChampVisible = true;
        D::Parametre coefS = D::Lu({522}, &LoiMouv::Text0);
        coefS.masque = "0.####";
        // The printed block: four read values and the share, a blank line, then the typed
        // coefficient and the four computed results, read from Label12, Label13, Label17 and
        // Label16 in that order.
        d.parametres = {D::Lu({270}, &LoiMouv::Text1, UniteParametre::Degres),
                        position2,
                        position3,
                        D::Lu({172}, &LoiMouv::Text4, UniteParametre::Secondes),
                        part,
                        D::Vide(),
                        coefS,
                        D::Calcule({281}, &LoiMouv::Label12, "#.####"),
                        D::Calcule({280}, &LoiMouv::Label13, "#.####"),
                        D::Calcule({222}, &LoiMouv::Label17, "##.###", UniteParametre::Vitesse),
                        D::Calcule({223}, &LoiMouv::Label16, "##.###", UniteParametre::Acceleration)};
        return d;
    }();
    return d;
}
} // namespace

LoiMouv::LoiMouv() : ModeleFenetreLoi(S("LoiMouv"), S("LoiMouv"), true, S("Label22"))
{
    // The description's member pointers reach the widgets; everything below uses Label10, Text5
    // and the others only after this call.
    Construit(DescriptionLoiMouv());
    QFont gras = Label10->font();
    gras.setBold(true);
    Label10->setFont(gras);
    Label11->setFont(gras);
    // Hidden by default. Text5Visible reads this state, so the Enter order, the reset, the
    // calculation and the printout all follow it until the "MS_Spe" branch below shows the field.
    Text5->hide();
    Label9->hide();

    // Enter walks from Text0 to Text4; from Text4 it goes to Text5 only while that field is shown,
    // otherwise straight to Calculer.
    EntreeVers(Text0, Text1);
    EntreeVers(Text1, Text2);
    EntreeVers(Text2, Text3);
    EntreeVers(Text3, Text4);
    EntreeLance(Text4, [this] {
        if (Text5Visible())
            Text5->setFocus(Qt::TabFocusReason);
        else
            Calculer->setFocus(Qt::TabFocusReason);
    });
    EntreeVers(Text5, Calculer);
    // Each value is judged as it is left, with the range the calculation would give it.
    ControleALaSortie(Text0, [](const QString& texte) {
        // An empty field is not refused on leaving; only typed text goes to RefusCoefficientC, and
        // no refusal yields an empty text.
        const auto refus = texte.trimmed().isEmpty() ? std::nullopt : RefusCoefficientC(texte);
        return refus ? refus->Texte() : QString();
    });
    ControleALaSortie({{Text1, GrandeurPhysique::RotationLoi},
                       {Text2, GrandeurPhysique::Course},
                       {Text3, GrandeurPhysique::Course},
                       {Text4, GrandeurPhysique::VitesseRotation}});
    RegleAnglesPoints({{Text1, GrandeurPhysique::RotationLoi}});
    ControleALaSortie(Text5, [](const QString& texte) {
        const auto refus = texte.trimmed().isEmpty() ? std::nullopt : RefusPartVitesseConstante(texte);
        return refus ? refus->Texte() : QString();
    });
    // Both unit options run the same change through ExecuteCommande.
    connect(Option1, &QRadioButton::clicked, this, [this] { ExecuteCommande([this] { ChangeUnitesSaisies(); }); });
    connect(Option2, &QRadioButton::clicked, this, [this] { ExecuteCommande([this] { ChangeUnitesSaisies(); }); });
    connect(Combo1, &QComboBox::activated, this, [this] { ExecuteCommande([this] { Combo1_Click(); }); });

    // setChecked emits no clicked signal, so the first layout of the captions and the default
    // coefficient come from the explicit MiseJourUnites call.
    Option1->setChecked(true);
    MiseJourUnites();

    // The chosen law.
    const QString nom = Etat.NomLoiChoisie;
    // For "MS_Spe" the index is not looked up: it stays 0, and the share field and its caption are
    // shown.
    if (nom == QLatin1String("MS_Spe")) {
        Text5->show();
        Label9->show();
        IndiceLoiChoisie = 0;
    } else {
        IndiceLoiChoisie = IndiceLoiNommee(nom, Etat.Lois->TableLois, Etat.Lois->NbLois);
        // The MSH laws take no coefficient, so Text0 is disabled; Combo1_Click then sends the
        // focus to Text1.
        if (FamilleMSH(nom)) {
            Text0->setEnabled(false);
            // The sine-harmonic laws have their own help page.
            setProperty("variante", QStringLiteral("MSH"));
        }
    }
    // Both branches reach this line, so LoiEdition is ready, with its Ca and Cv shown, before any
    // calculation.
    LoiEdition = PrepareLoiEdition(nom, IndiceLoiChoisie, Etat.Lois->TableLois);
    Affiche(Label13, LoiEdition.Ca, S("##.####"));
    Affiche(Label12, LoiEdition.Cv, S("##.####"));
    // Written as the program reads it back, whatever the system's decimal separator.
    Text0->setText(QString::number(LoiEdition.CoefS, 'g', 15));

    RemplitCombo1();
    // One point per degree, as computed when nothing is chosen, shown from the start.
    Combo1->setCurrentIndex(0);
    TraduitLoiMouv(*this);
    ElargitLibelles();
}

// isHidden reflects hide and show alone, so the answer is right even before the window itself
// appears, when isVisible would be false for every field.
bool LoiMouv::Text5Visible() const { return !Text5->isHidden(); }

void LoiMouv::ChangeUnitesSaisies()
{
    // What was typed stays, as in the other law windows: a start and an end in millimetres
    // are the same numbers in degrees, the person retypes what they mean. The results of
    // the other unit go; the law computed stays kept, and comes back on show with Save and
    // Print when the unit it was computed in is chosen again.
    Efface(Label16);
    // Label16 and Label17 hold the results that depend on the unit; the coefficients in Label12
    // and Label13 stay.
    Efface(Label17);
    // The graph and the grid are emptied before the captions switch, and RemetResultatsGardes runs
    // last so that nothing wipes what it restores.
    Picture1->Efface();
    VideGrille();
    AfficheUnites(DescriptionLoiMouv(), Option1->isChecked());
    RemetResultatsGardes();
}

void LoiMouv::MiseJourUnites()
{
    // The full reset made on opening: the coefficient goes back to 0.5, the four inputs are
    // emptied, and Text5 is emptied only while it is shown.
    Text0->setText(S("0.5"));
    for (QLineEdit* t : {Text1, Text2, Text3, Text4})
        t->clear();
    if (Text5Visible())
        Text5->clear();
    Efface(Label16);
    Efface(Label17);
    Picture1->Efface();
    VideGrille();
    AfficheUnites(DescriptionLoiMouv(), Option1->isChecked());
    // The change of unit emptied the fields: nothing typed is left to lose.
    NoteSaisie();
}

// The global function of the same name refills LoiEdition from the law name and the share in
// Text5. The title then becomes text 133, the share and a percent sign; for example, a share of
// "25" ends the title in " 25%".
void LoiMouv::CalculeCoefs()
{
    ::CalculeCoefs(Etat.NomLoiChoisie, Text5->text(), LoiEdition);
    Affiche(Label13, LoiEdition.Ca, S("##.####"));
    Affiche(Label12, LoiEdition.Cv, S("##.####"));
    setWindowTitle(Texte(133) + QLatin1Char(' ') + Text5->text() + QLatin1Char('%'));
}

void LoiMouv::Combo1_Click()
{
    // Text0 is disabled for the MSH laws, so the focus goes to Text1 instead.
    if (Text0->isEnabled())
        Text0->setFocus(Qt::TabFocusReason);
    else
        Text1->setFocus(Qt::TabFocusReason);
}

void LoiMouv::Calculer_Click()
{
    // The fields, the unit option and the window's law state are copied into one input for
    // CalculeLoiMouv.
    SaisieLoiMouv s;
    s.Text0 = Text0->text();
    s.Text1 = Text1->text();
    s.Text2 = Text2->text();
    s.Text3 = Text3->text();
    s.Text4 = Text4->text();
    s.Text5 = Text5->text();
    s.Combo = Combo1->currentText();
    s.Text5Visible = Text5Visible();
    s.Millimetres = Option1->isChecked();
    s.NomChoisi = Etat.NomLoiChoisie;
    s.Indice = IndiceLoiChoisie;
    s.Lois = Etat.Lois;
    s.LoiEdition = LoiEdition;
    LoiCalculee loi;
    ResultatLoiMouv r;
    std::optional<Avis> refus;
    {
        Sablier sablier;
        refus = CalculeLoiMouv(s, loi, r);
    }
    if (refus) {
        MontreRefus(*refus);
        return;
    }
    Sablier sablier;
    // Only an accepted calculation replaces LoiEdition; a refusal leaves the one from opening or
    // from the last success.
    LoiEdition = r.LoiEdition;
    // With a share, CalculeCoefs recomputes LoiEdition and retitles the window; the next two lines
    // then show r.Ca and r.Cv over the values it displayed.
    if (s.Text5Visible)
        CalculeCoefs();
    Affiche(Label13, r.Ca, S("##.####"));
    Affiche(Label12, r.Cv, S("##.####"));
    // The maxima take three decimals, where the coefficients take four.
    Affiche(Label16, r.AccelerationAffichee, S("#.###"));
    Affiche(Label17, r.VitesseAffichee, S("#.###"));
    TermineCalcul(loi);
}

// The law name and its index as texts, for example {"MS_Spe", "0"}.
QStringList LoiMouv::EntreesPropres() const { return {Etat.NomLoiChoisie, QString::number(IndiceLoiChoisie)}; }

DocumentLoi LoiMouv::Document() const
{
    // This description sets no d.titre, so the title is chosen here. An empty window title falls
    // back to LoiEdition.NomLoi, and after CalculeCoefs the title carries the share.
    DocumentLoi d = DocumentDecrit(DescriptionLoiMouv());
    // The law by the name the window shows, in the working language, not by its code.
    d.titre = windowTitle().isEmpty() ? LoiEdition.NomLoi : windowTitle();
    return d;
}
