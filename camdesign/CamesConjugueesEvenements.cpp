// The conjugate-cam window's handlers: data entry, the calculation and the animation controls.
#include "CamesConjuguees.h"
#include "CamesConjugueesAffichage.h"

#include "CamesConjugeesDessin.h"
#include "Dessins.h"
#include "FenetreDonnees.h"
#include "Fenetres.h"
#include "calc/Conjuguees.h"
#include "platform/Placement.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/CalculCame.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"
#include "study/CalculEtat.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

using namespace Conjuguees;

// ---------------------------------------------------------------------------------------
// Data entry

void CamesConjugeesOscillation::LitMecanisme()
{
    Etat.Came->PivotX = Val(Text1->text());
    Etat.Came->PivotY = Val(Text15->text());
    Etat.Came->LongueurBrasGuide = Val(Text2->text());
    Etat.Came->RayonGaletGuide = Val(Text3->text());
    Etat.Came->LongueurBrasSuiveur = Val(Text4->text());
    Etat.Came->RayonGaletSuiveur = Val(Text5->text());
    Etat.Came->AngleBrasConjugues = Val(Text6->text());
    Etat.Came->VitesseCame = Val(Text7->text());
    Etat.Came->InertieO1 = Val(Text13->text());
    Etat.Came->CoupleO1 = Val(Text16->text());
}

void CamesConjugeesOscillation::Control2(QLineEdit* quitte)
{
    LitMecanisme();
    OublieSiPerime();
    if (Etat.Came->PivotX == 0 && Etat.Came->PivotY == 0) {
        Picture5->setEnabled(false);
        if (!quitte) {
            RefuseChamp(Text1, Texte(657), Icone::Information);
        } else if ((quitte == Text1 || quitte == Text15) && !Text1->text().trimmed().isEmpty()
                   && !Text15->text().trimmed().isEmpty()) {
            // A rule between a and b: said once as either is left; the person then goes
            // where they went (the other one mends it).
            regleAxes.Sortie(quitte, Texte(657), Icone::Information, false);
        }
        return;
    }
    const double produit = Etat.Came->RayonGaletGuide * Etat.Came->LongueurBrasGuide * Etat.Came->LongueurBrasSuiveur
                           * Etat.Came->RayonGaletSuiveur * Etat.Came->VitesseCame;
    regleAxes.Oublie();
    Picture5->setEnabled(produit > 0);
    Etat.Came->AnglePO1A = 0;
}

void CamesConjugeesOscillation::Control1()
{
    if (Val(Combo2->currentText()) * Val(Text8->text()) != 0)
        Frame1->setEnabled(true);
}

void CamesConjugeesOscillation::Text8_GotFocus()
{
    // Pages under way are kept: only the count that is left decides what changes.
    if (saisieCommencee)
        return;
    for (QLineEdit* champ : {Text9, Text10, Text11, Text12})
        champ->clear();
    Frame1->setEnabled(false);
}

ChampsGrandeurs CamesConjugeesOscillation::Grandeurs() const
{
    using E = DonneesEtudeCame;
    return {{Text1, GrandeurDe(&E::PivotX)},
            {Text15, GrandeurDe(&E::PivotY)},
            {Text2, GrandeurDe(&E::LongueurBrasGuide)},
            {Text3, GrandeurDe(&E::RayonGaletGuide)},
            {Text4, GrandeurDe(&E::LongueurBrasSuiveur)},
            {Text5, GrandeurDe(&E::RayonGaletSuiveur)},
            {Text6, GrandeurDe(&E::AngleBrasConjugues)},
            {Text7, GrandeurDe(&E::VitesseCame)},
            {Text13, GrandeurDe(&E::InertieO1)},
            {Text16, GrandeurDe(&E::CoupleO1)}};
}

std::vector<QWidget*> CamesConjugeesOscillation::ChampsMecanisme() const
{
    ChampsGrandeurs champs = Grandeurs();
    champs.push_back({Text8, GrandeurPhysique::NbSegments});
    // The arms and the speed: their zero is refused by Calculate.
    std::vector<QWidget*> requis = ChampsRequis(champs);
    for (QWidget* champ : std::initializer_list<QWidget*>{Text2, Text4, Text7})
        if (std::find(requis.begin(), requis.end(), champ) == requis.end())
            requis.push_back(champ);
    return requis;
}

bool CamesConjugeesOscillation::ControleGrandeurs()
{
    ChampsGrandeurs champs = Grandeurs();
    champs.push_back({Text8, GrandeurPhysique::NbSegments});
    return ControleChamps(champs);
}

void CamesConjugeesOscillation::Text8_LostFocus()
{
    if (!saisieCommencee)
        Control1();
    // Refused once however the field is left ("12,5" is no count, never 12), and never
    // taken as a count while it holds the text refused.
    const QString texte = Text8->text();
    const bool lisible = LitGrandeur(texte, GrandeurPhysique::NbSegments).has_value();
    if (!RefusSortie(Text8, lisible ? QString() : MessagePlage(texte, GrandeurPhysique::NbSegments)) || !lisible)
        return;
    // An empty count waits for Next, which asks for it; a count of 0 is said once, as every
    // refusal of a field being left.
    if (texte.trimmed().isEmpty())
        return;
    const int n = CInt(Val(Text8->text()));
    if (!RefusSortie(Text8, n < 1 ? Texte(72) : QString(), Icone::Information))
        return;
    // Pages under way or read from a file are kept: the count adds or removes pages at the end.
    if (saisieCommencee && Etat.Came->NbSegments >= 1) {
        const PageSegment page{Frame1, Text9, Text10, Text11, Text12, Combo1, Suivante, Calculer};
        if (!RecompteSegments(page, Grille, Text8, Etat.Came->NbSegments, n, true))
            return;
        OublieSiPerime();
        if (parEntree)
            (Frame1->isEnabled() ? static_cast<QWidget*>(Text9->isEnabled() ? Text9 : Text10) : Calculer)
                ->setFocus(Qt::TabFocusReason);
        return;
    }
    Etat.Came->NbSegments = n;
    Etat.Came->Segments.assign(static_cast<size_t>(n) + 1, SegmentLoi{});
    Etat.Came->SegmentsConjugues.assign(static_cast<size_t>(n) + 1, SegmentLoi{});
    PrepareDatos();
    OublieSiPerime();
    Combo2->setFocus(Qt::TabFocusReason);
    // The step just set is offered whole: the next key replaces it, not adds to it.
    if (QLineEdit* pas = Combo2->lineEdit())
        pas->selectAll();
}

void CamesConjugeesOscillation::PrepareDatos()
{
    saisieCommencee = true;
    Etat.SegmentCourant = 1;
    Frame1->setEnabled(true);
    Frame1->setTitle(Texte(187) + QStringLiteral(" 1"));
    Combo1->setEditText(QString());
    Combo2->setEditText(QStringLiteral("1"));
    Text9->setEnabled(true);
    Text9->clear();
    Text10->clear();
    Text11->clear();
    Text12->setText(QStringLiteral("0.5"));
    Suivante->setEnabled(true);
    Calculer->setEnabled(false);
    Grille->setRows(2);
    for (int c = 0; c <= 4; ++c)
        Grille->setTextMatrix(1, c, QString());
    Grille->setRows(std::max(2, Etat.Came->NbSegments + 1));
}

void CamesConjugeesOscillation::Combo2_LostFocus()
{
    // A step that is none is refused once as it is left, the page not opened on it.
    if (!RefusSortie(Combo2, RefusPas(Combo2->currentText())))
        return;
    Control1();
    // On to the page's first field, unless the user clicked elsewhere: the click keeps the
    // focus it gave.
    const QWidget* vers = QApplication::focusWidget();
    const bool clic = QGuiApplication::mouseButtons() != Qt::NoButton && vers && vers != Combo2 && !Combo2->isAncestorOf(vers);
    if (Frame1->isEnabled() && Text9->isEnabled() && !(vers && Frame1->isAncestorOf(vers)) && !clic)
        Text9->setFocus(Qt::TabFocusReason);
}

void CamesConjugeesOscillation::Text16_LostFocus()
{
    // Enter runs these steps before the focus leaves: a torque that is no number of its
    // range ("3,5") is refused here, once, and nothing moves on with it.
    const QString couple = Text16->text();
    const GrandeurPhysique g = GrandeurDe(&DonneesEtudeCame::CoupleO1);
    if (!couple.trimmed().isEmpty() && !LitGrandeur(couple, g)) {
        RefusSortie(Text16, MessagePlage(couple, g));
        return;
    }
    Control2();
    // A field refused as it was left (this one, or the one the focus went back to) keeps
    // the focus: nothing moves it on to the segments.
    if (const auto* refuse = qobject_cast<const QLineEdit*>(focusWidget()); refuse && ValeurDejaRefusee(refuse))
        return;
    // Left by a click on another field: the click keeps the focus it gave.
    if (const QWidget* vers = QApplication::focusWidget();
        QGuiApplication::mouseButtons() != Qt::NoButton && vers && vers != Text16)
        return;
    // After a file was loaded the study is complete: on to the calculation, as long as
    // the entry was not restarted since.
    if (lueDUnFichier && Calculer->isEnabled())
        Calculer->setFocus(Qt::OtherFocusReason);
    else if (Picture5->isEnabled())
        Text8->setFocus(Qt::TabFocusReason);
}

void CamesConjugeesOscillation::Suivante_Click()
{
    const int n = Etat.SegmentCourant;
    if (n == 0)
        return;
    const PageSegment page{Frame1, Text9, Text10, Text11, Text12, Combo1, Suivante, Calculer};
    // The first field left empty in tab order, the mechanism's and the count before the page's.
    std::vector<QWidget*> requis = ChampsMecanisme();
    for (QWidget* champ : std::initializer_list<QWidget*>{Text11, Combo1, Text12})
        requis.push_back(champ);
    if (!ControleVides(requis) || !PageComplete(page))
        return;
    if (n > Etat.Came->NbSegments)
        return;
    if (!ControleGrandeurs()
        || !ControleChamps({{Text9, GrandeurPhysique::Angle}, {Text10, GrandeurPhysique::Angle}, {Text11, GrandeurPhysique::RotationSegment},
                            {Text12, GrandeurPhysique::CoefficientC}})
        || !regleRotation.Suivante())
        return;
    const size_t taille = static_cast<size_t>(Etat.Came->NbSegments) + 1;
    if (Etat.Came->Segments.size() < taille)
        Etat.Came->Segments.resize(taille);
    if (Etat.Came->SegmentsConjugues.size() < taille)
        Etat.Came->SegmentsConjugues.resize(taille);

    SegmentLoi& s = Etat.Came->Segments[static_cast<size_t>(n)];
    s.AngleDebut = Val(Text9->text());
    s.AngleFin = Val(Text10->text());
    s.Duree = Val(Text11->text());
    s.NomLoi = Combo1->currentText();
    s.CoefS = Val(Text12->text());
    if (!AccepteLoiSegment(s, Combo1))
        return;

    SegmentLoi& g = Etat.Came->SegmentsConjugues[static_cast<size_t>(n)];
    g.AngleDebut = s.AngleDebut;
    g.AngleFin = s.AngleFin;
    g.Duree = s.Duree;
    g.NomLoi = s.NomLoi;
    g.CoefS = s.CoefS;
    // A speed of 0 is refused by the calculation; the time is worked out again there.
    s.Temps = Etat.Came->VitesseCame != 0 ? s.Duree / Etat.Came->VitesseCame / 6 : 0;
    s.SegmentValide = true;

    EcritLigneSegment(Grille, n, s.AngleDebut, s.AngleFin, s);
    PassePage(page, n, s.AngleFin);
}

void CamesConjugeesOscillation::RemplitDepuisEtat()
{
    const std::pair<QLineEdit*, double> champs[] = {
        {Text1, Etat.Came->PivotX},           {Text15, Etat.Came->PivotY},           {Text2, Etat.Came->LongueurBrasGuide},
        {Text3, Etat.Came->RayonGaletGuide},  {Text4, Etat.Came->LongueurBrasSuiveur}, {Text5, Etat.Came->RayonGaletSuiveur},
        {Text6, Etat.Came->AngleBrasConjugues}, {Text7, Etat.Came->VitesseCame},     {Text13, Etat.Came->InertieO1},
        {Text16, Etat.Came->CoupleO1},        {Text8, Etat.Came->NbSegments}};
    for (const auto& [champ, valeur] : champs)
        champ->setText(NombreChamp(valeur));
    Combo2->setEditText(NombreChamp(Etat.Came->PointsParDegre));
    Control1();
    Control2();
    Grille->setRows(std::max(2, Etat.Came->NbSegments + 1));
    const int nb = std::min(Etat.Came->NbSegments, static_cast<int>(Etat.Came->SegmentsConjugues.size()) - 1);
    for (int i = 1; i <= nb; ++i) {
        const SegmentLoi& s = Etat.Came->SegmentsConjugues[static_cast<size_t>(i)];
        EcritLigneSegment(Grille, i, s.AngleDebut, s.AngleFin, s);
    }
    saisie.Note(this);
    saisieCommencee = true;
    MontreFenetreEtude(this);
    Calculer->setEnabled(true);
    Calculer_Click();
    lueDUnFichier = true;
    // The results page shown hid the field that had the keys: the page's first field has them.
    DonneFocusAuPremierChamp(this);
}

// ---------------------------------------------------------------------------------------
// Calculation and results

void CamesConjugeesOscillation::Calculer_Click()
{
    // What the calculation writes into the fields is its own: judged once it is over.
    const SuiviCalcul::EnCours enCours(calcul);
    std::vector<QWidget*> requis = ChampsMecanisme();
    requis.push_back(Combo2);
    if (!ControleVides(requis))
        return;
    const QString pas = Combo2->currentText();
    // Refused with the words it was refused with as it was left.
    if (!PasConjugueAdmis(pas)) {
        RefuseChamp(Combo2, RefusPas(pas));
        return;
    }
    if (!ControleGrandeurs() || !regleRotation.Calcule())
        return;
    // The arms and the speed may not be zero (their ranges let a zero through to this
    // check): refused at the field, by its name, before anything is computed, so the
    // results on show stay those of the last calculation, marked as not the fields'.
    for (QLineEdit* champ : {Text2, Text4, Text7})
        if (Val(champ->text()) == 0) {
            RefuseChamp(champ, MessageDonneeNulle(champ));
            return;
        }
    Etat.Came->PointsParDegre = CInt(Val(pas));
    // The mechanism as the fields show it now: a field left without the focus moving on
    // (the pivot distance a in particular) has not been read yet.
    LitMecanisme();

    const CalculConjugue issue = CalculeCamesConjuguees();
    MontreAvis(issue.Messages);
    if (issue.Cames == 0) {
        // Refused: the results, the curves and the cams on show stay those of the last
        // calculation, marked as not the fields'.
        OublieSiPerime();
        return;
    }
    camesCalculees = issue.Cames;
    calcul.Garde(camesCalculees);
    // Print and Save from the menu take the state's results only while this window's fields
    // and the state's inputs are still those they were computed from.
    MontreCalculCame(this, [this] { return calcul.Courant(); });

    double R = Etat.Came->RayonMaxiGuide;
    if (camesCalculees >= 2 && Etat.Came->RayonMaxiSuiveuse > R)
        R = Etat.Came->RayonMaxiSuiveuse;
    double echelle = Picture3->ScaleWidth() / (R + Etat.Came->RayonGaletGuide + 10) / 2;
    // A far pivot would fall outside the picture: the scale then fits it in.
    const double ajustee =
        EchelleCamesAjustee(Picture3->ScaleWidth(), Picture3->ScaleHeight(), std::min(camesCalculees, 2));
    if (ajustee > 0 && ajustee < echelle)
        echelle = ajustee;
    Text14->setText(NombreChamp(echelle, QStringLiteral("0.00")));

    RemplitGrille1();
    RemplitGrille3();
    BrasCinematique();
    BrasDynamique();
    RemplitResultats();
}

void CamesConjugeesOscillation::SuitCalcul()
{
    calcul.Suit({Text1, Text15, Text2, Text3, Text4, Text5, Text6, Text7, Text13, Text16, Text8, Combo2});
    // The laws and the mechanism live in the program state: results of another segment list,
    // or of a cam another window computed since, are not these.
    calcul.SuitValeur(TexteEntreesCameEtat);
    std::vector<QWidget*> resultats{Grille1, Grille3, Picture1, Picture2, Picture3, HScroll1, Tourner};
    for (int n : {24, 31, 46, 49, 52, 54, 58, 59, 63, 64, 68, 74, 77, 80, 83, 86, 92, 95, 105, 109, 131, 134})
        resultats.push_back(Label(n));
    calcul.Montre(resultats, notePerimes);
    calcul.ApresMarque([this](bool perimes) {
        if (perimes && animation.Lancee())
            Arret_Click();
    });
}

void CamesConjugeesOscillation::OublieSiPerime() { calcul.Marque(); }

// ---------------------------------------------------------------------------------------
// Animation

void CamesConjugeesOscillation::HScroll1_Change()
{
    Label(24)->setText(QString::number(HScroll1->value()));
    DessineCames(HScroll1->value());
}

void CamesConjugeesOscillation::Tourner_Click()
{
    // Nothing to turn before a calculation has drawn the cams, nor cams of other data.
    if (camesCalculees > 0 && calcul.VerifieCourant())
        animation.Demarre();
}

void CamesConjugeesOscillation::Arret_Click() { animation.Arrete(); }

void CamesConjugeesOscillation::Slider1_Scroll() { animation.RegleDelai(); }

void CamesConjugeesOscillation::Toolbar1_ButtonClick(const QString& cle) { animation.ChoisitSens(cle); }

void CamesConjugeesOscillation::Quitter_Click()
{
    if (Etat.AnimationEnCours) {
        MsgBox(Texte(435), Icone::Information);
        SSTab1->setCurrentIndex(3);
        return;
    }
    // Only the user's Quit and close box come here: the closers have asked already.
    if (!AccepteAbandon(SaisieNonCalculee()))
        return;
    Etat.Document->Ferme();
    Decharge();
}

bool CamesConjugeesOscillation::SaisieNonCalculee() const
{
    // Computed: the fields against the pair on show; else against the fields as opened.
    return calcul.Present() ? !calcul.Courant() : saisie.Modifiee(this);
}
