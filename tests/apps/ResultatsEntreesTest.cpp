// Results belong to the inputs they came from: in every window that computes, a
// calculation is made, a field is then typed (valid, refused or emptied) with real keys,
// and Print, Save or "+" is asked. The paper, file or row carries the inputs of the
// calculation with their own results, or nothing at all; and the window no longer shows
// the earlier results as those of the fields.
#include "state/ControlesChamps.h"
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/CamesConjugeesDessin.h"
#include "camdesign/DatoCama.h"
#include "camdesign/DoCylOsc.h"
#include "camdesign/Enregistrement.h"
#include "camprint/Enregistrement.h"
#include "frame/Routage.h"
#include "generators/frame/MdiGene.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Indexeur.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "laweditors/Choix.h"
#include "laweditors/Enregistrement.h"
#include "laweditors/LoisParticulieres.h"
#include "laws/Lois.h"
#include "inertia/Images.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "indexers/DessinDeveloppee.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "inertia/Inerties.h"
#include "platform/Grille.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/CalculGarde.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "platform/Plages.h"
#include "state/Services.h"
#include "support/EtudeTambour.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <tuple>
#include <memory>

namespace {

// What one case works on: the window, and what its command produced.
struct Banc {
    QPointer<QWidget> fenetre;
    ImpressionPdf* pdf = nullptr;
    QString dossier;
    template <class F> F* Fenetre() const { return qobject_cast<F*>(fenetre.data()); }
    // The text of the file `commande` saved (named by the scripted dialog), empty when none.
    QString Enregistre(const std::function<void()>& commande) const
    {
        const QString chemin = dossier + QStringLiteral("Profils/sortie.txt");
        QFile::remove(chemin);
        DialoguesScriptes::AjouteFichier(chemin);
        commande();
        QApplication::processEvents();
        return QFile::exists(chemin) ? QString::fromLatin1(LitFichier(chemin)) : QString();
    }
    // The text of the paper printed by `commande`, empty when none was printed.
    QString Imprime(const std::function<void()>& commande) const
    {
        const qsizetype avant = pdf->Fichiers().size();
        commande();
        QApplication::processEvents();
        const QStringList f = pdf->Fichiers();
        return f.size() > avant ? LignesLues(f.last()).join(QLatin1Char('\n')) : QString();
    }
};

struct Cas;
void PrintTo(const Cas& c, std::ostream* os);

struct Cas {
    const char* nom;
    std::function<void(Banc&)> calcule;         // opens the window, types its inputs, computes
    std::function<void(Banc&)> modifie;         // then types a field
    std::function<bool(Banc&)> anciensMontres;  // the earlier results still shown as current
    std::function<QString(Banc&)> commande;     // Print, Save or "+": what it produced
    QStringList gardes;                         // in what was produced, when anything was
    QStringList interdits;                      // never in what was produced
    bool rien = false;                          // nothing on show to produce: refused
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// --- The indexing drive -----------------------------------------------------------
Indexeur* Drive(Banc& b) { return b.Fenetre<Indexeur>(); }

void CalculeIndexeur(Banc& b)
{
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
    b.fenetre = IndexeurOuvert();
    MontreActive(b.fenetre->window());
    for (const auto& [champ, texte] : {std::pair{"Text1", "1.2"}, {"Text2", "10"}, {"Text3", "10"}, {"Text4", "8"},
                                       {"Text5", "120"}, {"Text6", "0.5"}, {"Text8", "20"}})
        SaisitEtQuitte(Drive(b)->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
    ASSERT_FALSE(Drive(b)->Label(QStringLiteral("Label26"))->text().isEmpty());
}
std::function<void(Banc&)> TapeIndexeur(const char* champ, const char* texte)
{
    return [=](Banc& b) { Saisit(Drive(b)->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte)); };
}
bool CouplesIndexeurMontres(Banc& b)
{
    const QLabel* l = Drive(b)->Label(QStringLiteral("Label26"));
    return !l->text().isEmpty() && l->isEnabled();
}
QString ImprimeIndexeur(Banc& b)
{
    return b.Imprime([&b] { TravailDe(b.fenetre)->imprime(OptionsImpression{}); });
}

// --- The linkages --------------------------------------------------------------------
FenetreMecanisme* Mecanisme(Banc& b) { return b.Fenetre<FenetreMecanisme>(); }

std::function<void(Banc&)> CalculeMecanisme(const char* nom, std::vector<std::pair<const char*, const char*>> valeurs)
{
    return [=](Banc& b) {
        ASSERT_TRUE(OuvreMecanisme(QString::fromLatin1(nom)));
        b.fenetre = FenetreOuverte(QString::fromLatin1(nom));
        MontreActive(b.fenetre->window());
        for (const auto& [champ, texte] : valeurs)
            Saisit(Mecanisme(b)->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
        Clique(Mecanisme(b)->Calculer);
        Mecanisme(b)->FinitAnimation();
        ASSERT_TRUE(Mecanisme(b)->Imprimer->isEnabled());
    };
}
// A field typed, then Tab as the user leaves it; `calcule`: Calculer pressed after.
std::function<void(Banc&)> TapeMecanisme(const char* champ, const char* texte, bool calcule)
{
    return [=](Banc& b) {
        Saisit(Mecanisme(b)->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (calcule)
            Clique(Mecanisme(b)->Calculer);
    };
}
// Another mechanism opened, then this one again.
std::function<void(Banc&)> RouvreMecanisme(const char* nom)
{
    return [=](Banc& b) {
        ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Glissiere")));
        ASSERT_TRUE(OuvreMecanisme(QString::fromLatin1(nom)));
        b.fenetre = FenetreOuverte(QString::fromLatin1(nom));
    };
}
// A value label showing a number as current (not greyed) besides a note of other inputs.
std::function<bool(Banc&)> LabelCourant(const char* label)
{
    return [=](Banc& b) {
        QLabel* l = Mecanisme(b)->Label(QString::fromLatin1(label));
        return !l->text().isEmpty() && l->isEnabled();
    };
}
QString ImprimeMecanisme(Banc& b)
{
    return b.Imprime([&b] { TravailDe(b.fenetre)->imprime(OptionsImpression{}); });
}
QString EnregistreMecanisme(Banc& b)
{
    return b.Enregistre([&b] { TravailDe(b.fenetre)->enregistre(); });
}
const std::vector<std::pair<const char*, const char*>> BielleManivelle = {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}};
const std::vector<std::pair<const char*, const char*>> CroixDeMalte = {{"Text1", "50"}, {"Text2", "4"}, {"Text3", "60"}};

// --- The law windows (the special law of "Avance rapide") ------------------------------
LoiSpe* Loi(Banc& b) { return b.Fenetre<LoiSpe>(); }

void CalculeLoi(Banc& b)
{
    QuelLoiSpe::Image1_Click();
    b.fenetre = LoiSpe::Chargee();
    ASSERT_TRUE(b.fenetre);
    MontreActive(b.fenetre->window());
    LoiSpe* f = Loi(b);
    const std::pair<QLineEdit*, const char*> valeurs[] = {
        {f->Text1, "120"}, {f->Text2, "60"}, {f->Text3, "45"}, {f->Text4, "40.5"}, {f->Text5, "100"}};
    for (const auto& [champ, texte] : valeurs)
        Saisit(champ, QString::fromLatin1(texte));
    Clique(f->Calculer);
    ASSERT_EQ(f->Label25->text(), QStringLiteral("56.39774"));
}
std::function<void(Banc&)> TapeLoi(QLineEdit* LoiSpe::*champ, const char* texte, bool calcule)
{
    return [=](Banc& b) {
        Saisit(Loi(b)->*champ, QString::fromLatin1(texte));
        if (calcule)
            Clique(Loi(b)->Calculer);
    };
}
// The step list set to 2 points a degree from the keyboard, the normalised format ticked.
void PasDeuxNormalisee(Banc& b)
{
    Loi(b)->SSTab1->setCurrentIndex(0);
    Loi(b)->Combo1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Loi(b)->Combo1, Qt::Key_Down);
    ASSERT_EQ(Loi(b)->Combo1->currentText(), QStringLiteral("2"));
    Clique(Loi(b)->Option3);
}
bool LoiMontree(Banc& b)
{
    return (!Loi(b)->Label25->text().isEmpty() && Loi(b)->Label25->isEnabled())
        || (Loi(b)->Grille1->Cols() > 2 && Loi(b)->Grille1->isEnabled());
}
QString ImprimeLoiFenetre(Banc& b)
{
    return b.Imprime([&b] { Loi(b)->Imprimer_Click(); });
}
QString EnregistreLoi(Banc& b)
{
    return b.Enregistre([&b] { Loi(b)->Enregistrer_Click(); });
}

// --- The inertia calculator ----------------------------------------------------------
Inerties* Inertie(Banc& b) { return b.Fenetre<Inerties>(); }

// A kind from its menu, density 7850, its dimension fields typed.
std::function<void(Banc&)> CalculeInertie(int code, std::vector<std::pair<QLineEdit* Inerties::*, const char*>> dims)
{
    return [=](Banc& b) {
        ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
        auto* f = new Inerties;
        f->setAttribute(Qt::WA_DeleteOnClose);
        b.fenetre = f;
        MontreActive(f);
        f->MenuSolide(code)->trigger();
        // On the option's round button, at its left.
        QTest::mouseClick(f->MasseSpecifique, Qt::LeftButton, {}, QPoint(8, f->MasseSpecifique->height() / 2));
        ASSERT_TRUE(f->MasseSpecifique->isChecked());
        Saisit(f->Text3, QStringLiteral("7850"));
        for (const auto& [champ, texte] : dims)
            Saisit(f->*champ, QString::fromLatin1(texte));
        ASSERT_FALSE(f->Label14->text().isEmpty());
    };
}
std::function<void(Banc&)> TapeInertie(QLineEdit* Inerties::*champ, const char* texte)
{
    return [=](Banc& b) {
        Saisit(Inertie(b)->*champ, QString::fromLatin1(texte));
        DialoguesScriptes::Efface();
    };
}
// Shown as current: a mass on show and not greyed (greyed, it is of other values).
bool MasseMontree(Banc& b) { return !Inertie(b)->Label14->text().isEmpty() && Inertie(b)->Label14->isEnabled(); }
// "+" clicked: the row it listed, its cells joined, or nothing.
QString AjouteInertie(Banc& b)
{
    Grille* g = Inertie(b)->Grille1;
    const int avant = g->Rows();
    Clique(Inertie(b)->Plus);
    if (g->Rows() <= avant)
        return {};
    QStringList cellules;
    for (int c = 0; c < g->Cols(); ++c)
        cellules << g->TextMatrix(g->Rows() - 1, c);
    return cellules.join(QStringLiteral(" | "));
}

// A mass of 12 kg typed before any kind and added twice, then the disc chosen: its picture
// and rows are on show when the first row is taken back with "-".
// Two solids given by their mass alone, of the given-values kind (with no kind "+" adds none),
// then the disc chosen in the panel.
void MassesDonnees(Banc& b)
{
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    auto* f = new Inerties;
    f->setAttribute(Qt::WA_DeleteOnClose);
    b.fenetre = f;
    MontreActive(f);
    f->MenuSolide(17)->trigger();
    for (int n = 0; n < 2; ++n) {
        Saisit(f->Text3, QStringLiteral("12"));
        Clique(f->Plus);
    }
    ASSERT_EQ(f->Grille1->Rows(), 3);
    f->MenuSolide(1)->trigger();
    ASSERT_FALSE(f->Image1->pixmap().isNull());
}
void ReprendMasse(Banc& b)
{
    Inerties* f = Inertie(b);
    QTest::mouseClick(f->Grille1->viewport(), Qt::LeftButton, {},
                      f->Grille1->visualRect(f->Grille1->Modele()->index(1, 2)).center());
    Clique(f->Moins);
}
// The disc still in the panel, or not the mass taken back.
bool DisqueMontre(Banc& b)
{
    return Etat.TypeObjet != 17 || Inertie(b)->Text3->text() != QStringLiteral("12");
}
QString ImprimeInertie(Banc& b)
{
    return b.Imprime([&b] { Inertie(b)->M_InertieImprime_Click(); });
}

// --- The globoidal oscillator ---------------------------------------------------------
GlobiqueOscillateur* Oscillateur(Banc& b) { return b.Fenetre<GlobiqueOscillateur>(); }

// GLO 160 with KR 26 rollers, four rollers 40 degrees apart, 60 degrees of swing, the
// zones 120 / 60 / 120 / 60, laws MS out and MSH back.
void CalculeOscillateur(Banc& b)
{
    GlobiqueOscillateur* f = GlobiqueOscillateur::Instance();
    b.fenetre = f;
    MontreActive(f->window());
    Saisit(f->Text7, QStringLiteral("120"));
    Saisit(f->Text19, QStringLiteral("60"));
    Saisit(f->Text22, QStringLiteral("120"));
    f->ControleAnglesZones();
    f->DerouleModeles->setCurrentText(QStringLiteral("GLO 160"));
    f->DerouleModeles_KeyPress();
    f->DerouleGalets->setCurrentText(QStringLiteral("KR 26"));
    f->DerouleGalets_LostFocus();
    Saisit(f->Text6, QStringLiteral("4"));
    Saisit(f->Text27, QStringLiteral("40"));
    Saisit(f->Text5, QStringLiteral("60"));
    f->DerouleLois1->setCurrentText(QStringLiteral("MS"));
    f->DerouleLois1_LostFocus();
    f->DerouleLois2->setCurrentText(QStringLiteral("MSH"));
    f->DerouleLois2_LostFocus();
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    ASSERT_FALSE(f->Legende(QStringLiteral("Label16")).isEmpty());
    f->SSTab1->setCurrentIndex(0);
}
// A new centre distance with an angle between rollers the calculation refuses.
void RefuseOscillateur(Banc& b)
{
    GlobiqueOscillateur* f = Oscillateur(b);
    Saisit(f->Text1, QStringLiteral("171"));
    Saisit(f->Text27, QStringLiteral("100"));
    Clique(f->Calculer);
}
// The capacities of a globoidal window shown as current; printed from its own button.
template <class F> bool CapacitesMontrees(Banc& b)
{
    const QLabel* l = b.Fenetre<F>()->template findChild<QLabel*>(QStringLiteral("Label16"));
    return !l->text().isEmpty() && l->isEnabled();
}
template <class F> QString ImprimeCapacites(Banc& b)
{
    return b.Imprime([&b] { b.Fenetre<F>()->ImprimeCapacites_Click(); });
}

// --- The globoidal indexer -------------------------------------------------------------
GlobiqueIndexeur* IndexeurGlobique(Banc& b) { return b.Fenetre<GlobiqueIndexeur>(); }

// GLB 125 with KR 26 rollers, 8 stations, 8 rollers, 120 degrees, law MS.
void CalculeIndexeurGlobique(Banc& b)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    b.fenetre = f;
    MontreActive(f->window());
    f->DerouleModeles->setCurrentText(QStringLiteral("GLB 125"));
    f->DerouleModeles_KeyPress();
    f->DerouleGalets->setCurrentText(QStringLiteral("KR 26"));
    f->DerouleGalets_LostFocus();
    Saisit(f->Text5, QStringLiteral("8"));
    Saisit(f->Text6, QStringLiteral("8"));
    Saisit(f->Text7, QStringLiteral("120"));
    f->DerouleLois->setCurrentText(QStringLiteral("MS"));
    f->DerouleLois_LostFocus();
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    ASSERT_FALSE(f->Legende(QStringLiteral("Label16")).isEmpty());
    f->SSTab1->setCurrentIndex(0);
}
std::function<void(Banc&)> TapeIndexeurGlobique(QLineEdit* GlobiqueIndexeur::*champ, const char* texte, bool calcule)
{
    return [=](Banc& b) {
        Saisit(IndexeurGlobique(b)->*champ, QString::fromLatin1(texte));
        if (calcule)
            Clique(IndexeurGlobique(b)->Calculer);
    };
}

// --- The drum-cam indexer ----------------------------------------------------------------
CylindriqueIndexeur* Tambour(Banc& b) { return b.Fenetre<CylindriqueIndexeur>(); }

// CI 100 with KR 19 rollers, 8 stations, 8 rollers, 90 degrees, law MS.
void CalculeTambour(Banc& b)
{
    CylindriqueIndexeur* f = CylindriqueIndexeur::Instance();
    b.fenetre = f;
    MontreActive(f->window());
    TambourTape(f);
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    ASSERT_EQ(f->Label16->text(), QStringLiteral("3"));
    f->SSTab1->setCurrentIndex(0);
}
std::function<void(Banc&)> TapeTambour(std::vector<std::pair<QLineEdit* CylindriqueIndexeur::*, const char*>> champs,
                                       bool calcule)
{
    return [=](Banc& b) {
        for (const auto& [champ, texte] : champs)
            Saisit(Tambour(b)->*champ, QString::fromLatin1(texte));
        if (calcule)
            Clique(Tambour(b)->Calculer);
    };
}
bool PositionsMontrees(Banc& b) { return !Tambour(b)->Label16->text().isEmpty() && Tambour(b)->Grille1->isEnabled(); }
QString ImprimeTambour(Banc& b)
{
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Came essai"));
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    return b.Imprime([&b] { Tambour(b)->ImpressionCame_Click(); });
}
QString EnregistreTambour(Banc& b)
{
    Etat.SauvePoints = false;
    Etat.SauveScripts = false;
    return b.Enregistre([&b] { Tambour(b)->Sauvegarde_Click(); });
}

// --- The cam workspace -----------------------------------------------------------------
Resultat* Resultats() { return Resultat::Instance(); }

// A data window opened for a new titled study of this type, on screen and active.
template <class F> F* OuvreEtude(Banc& b, const char* type)
{
    Etat.Came->Type = *TypeCameDeNom(QString::fromLatin1(type));
    Etat.NomFichier = QStringLiteral("Essai");
    F* f = F::Instance();
    b.fenetre = f;
    MontreActive(f);
    return f;
}

void CalculeCameDisque(Banc& b)
{
    CalculeDisqueAuClavier(OuvreEtude<DatoCama>(b, "Angulaire"));
    ASSERT_TRUE(Resultats());
    MontreActive(Resultats());
    ASSERT_EQ(Resultats()->Champ(6)->text(), QStringLiteral("60"));
}

// Cylindrical cam with an oscillating arm: a 100 mm, arm 80 mm, drum 120 mm, 60 rpm,
// roller 8 mm; the arm swings 0 -> 20 -> 0 degrees.
void CalculeCameOscillante(Banc& b)
{
    DoCylOsc* f = OuvreEtude<DoCylOsc>(b, "Oscillation");
    SaisitEtQuitte({{f->Text1, "100"}, {f->Text2, "80"}, {f->Text3, "120"}, {f->Text4, "60"}, {f->Text5, "8"},
                    {f->Text6, "0.1"}, {f->Text7, "1"}});
    SaisitEtQuitte(f->Text8, QStringLiteral("2"));
    TapePages(f, {{"20", "180", "MS"}, {"0", "180", "MS"}});
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Non); // the proposed distance a: kept as typed
    Clique(f->Calculer);
    ASSERT_TRUE(Resultats());
    MontreActive(Resultats());
    ASSERT_EQ(Resultats()->Champ(5)->text(), QStringLiteral("8"));
}

// A results field typed; `recalcule`: Recalcul clicked after.
std::function<void(Banc&)> TapeResultats(int champ, const char* texte, bool recalcule)
{
    return [=](Banc&) {
        Saisit(Resultats()->Champ(champ), QString::fromLatin1(texte));
        if (recalcule)
            Clique(Resultats()->findChild<QPushButton*>(QStringLiteral("Recalcul")));
    };
}
// A recalculation at another value in the results window, then back to the data window
// (its fields as they were) and Calculer pressed there.
std::function<void(Banc&)> RecalculePuisReprend(int champ, const char* texte)
{
    return [=](Banc& b) {
        TapeResultats(champ, texte, true)(b);
        Clique(Resultats()->findChild<QPushButton*>(QStringLiteral("Quitter")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* f = b.Fenetre<FenetreDonnees>();
        ASSERT_TRUE(f && f->isVisible());
        if (qobject_cast<DoCylOsc*>(f))
            DialoguesScriptes::AjouteReponse(Reponse::Non);
        Clique(f->Calculer);
        ASSERT_TRUE(Resultats());
    };
}
// The results window shows results as current: its result pages enabled, no note.
bool ResultatsCourants(Banc&)
{
    const QLabel* note = Resultats() ? Resultats()->findChild<QLabel*>(QStringLiteral("NotePerimes")) : nullptr;
    return Resultats() && Resultats()->Onglets()->widget(1)->isEnabled() && !(note && note->isVisible());
}
// The results on show come from another value than the data window's field shows.
std::function<bool(Banc&)> DonneeAutre(QLineEdit* (*champDonnees)(Banc&), int champ)
{
    return [=](Banc& b) { return Resultats() && Resultats()->Champ(champ)->text() != champDonnees(b)->text(); };
}
QLineEdit* VitesseDisque(Banc& b) { return b.Fenetre<DatoCama>()->Text18; }
QLineEdit* GaletOscillant(Banc& b) { return b.Fenetre<DoCylOsc>()->Text5; }
// Printed through the File menu's road: the data sheet and the remarkable points.
QString ImprimeCame(Banc& b)
{
    OptionsImpression o{false, false, false, false, false, false, false};
    o.Donnees = true;
    o.PointsRemarq = true;
    const qsizetype avant = b.pdf->Fichiers().size();
    RouteImpression(o);
    QApplication::processEvents();
    QStringList texte;
    const QStringList f = b.pdf->Fichiers();
    for (qsizetype i = avant; i < f.size(); ++i)
        texte << LignesLues(f[i]);
    return texte.join(QLatin1Char('\n'));
}
// Saved through the File menu's road: the cam data file the save dialog writes.
QString EnregistreCame(Banc& b)
{
    const QString chemin = b.dossier + QStringLiteral("Profils/sortie.Cjg");
    QFile::remove(chemin);
    bool montre = false;
    Services.AfficheSeleSauv = [&] {
        montre = true;
        DialoguesScriptes::AjouteFichier(chemin);
        DonneesDepart(QStringLiteral("sortie"));
    };
    RouteSauvegarde();
    return montre && QFile::exists(chemin) ? QString::fromLatin1(LitFichier(chemin)) : QString();
}

CamesConjugeesOscillation* Conjuguees(Banc& b) { return b.Fenetre<CamesConjugeesOscillation>(); }

void CalculeConjuguees(Banc& b)
{
    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    Etat.NomFichier = QStringLiteral("Essai");
    Services.AfficheCamesConjuguees();
    CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
    b.fenetre = f;
    MontreActive(f);
    CalculeConjugueesAuClavier(f);
    ASSERT_GT(f->CamesCalculees(), 0);
    ASSERT_FALSE(f->Label(46)->text().isEmpty());
}
std::function<void(Banc&)> TapeConjuguees(QLineEdit* CamesConjugeesOscillation::*champ, const char* texte)
{
    return [=](Banc& b) { SaisitEtQuitte(Conjuguees(b)->*champ, QString::fromLatin1(texte)); };
}
bool ConjugueesMontrees(Banc& b)
{
    const CamesConjugeesOscillation* f = Conjuguees(b);
    return (!f->Label(46)->text().isEmpty() && f->Label(46)->isEnabled()) || (f->Grille1->Rows() > 2 && f->Grille1->isEnabled());
}

const Cas TousLesCas[] = {
    // A value typed in the results window and not computed: refused as in the conjugate window.
    {"came disque, vitesse tapee dans les resultats", CalculeCameDisque, TapeResultats(6, "120", false),
     ResultatsCourants, ImprimeCame, {}, {}, true},
    {"came disque, vitesse tapee dans les resultats puis enregistree", CalculeCameDisque,
     TapeResultats(6, "120", false), ResultatsCourants, EnregistreCame, {}, {}, true},
    {"came disque, vitesse refusee au recalcul", CalculeCameDisque, TapeResultats(6, "0", true), ResultatsCourants,
     ImprimeCame, {QStringLiteral("(rpm) :    60"), QStringLiteral("(rpm) : 214")}, {QStringLiteral("(rpm) :    0")}},
    {"came disque, donnees reprises apres un recalcul", CalculeCameDisque, RecalculePuisReprend(6, "120"),
     DonneeAutre(VitesseDisque, 6), ImprimeCame, {QStringLiteral("(rpm) :    60"), QStringLiteral("(rpm) : 214")},
     {QStringLiteral("(rpm) :    120")}},
    {"came oscillante, galet repris apres un recalcul", CalculeCameOscillante, RecalculePuisReprend(5, "9.5"),
     DonneeAutre(GaletOscillant, 5), ImprimeCame, {QStringLiteral("(mm) :        8")},
     {QStringLiteral("9.5")}},
    {"cames conjuguees, vitesse tapee", CalculeConjuguees, TapeConjuguees(&CamesConjugeesOscillation::Text7, "120"),
     ConjugueesMontrees, ImprimeCame, {}, {}, true},
    {"cames conjuguees, segments recommences", CalculeConjuguees,
     TapeConjuguees(&CamesConjugeesOscillation::Text8, "3"), ConjugueesMontrees, EnregistreCame, {}, {}, true},
    {"tambour, arrets refuses", CalculeTambour,
     TapeTambour({{&CylindriqueIndexeur::Text6, "6"}, {&CylindriqueIndexeur::Text5, "4"}}, true), PositionsMontrees,
     ImprimeTambour, {}, {}, true},
    {"tambour, duree non calculee", CalculeTambour, TapeTambour({{&CylindriqueIndexeur::Text7, "120"}}, false),
     PositionsMontrees, EnregistreTambour, {}, {}, true},
    {"indexeur globique, angle refuse", CalculeIndexeurGlobique,
     TapeIndexeurGlobique(&GlobiqueIndexeur::Text7, "400", true), CapacitesMontrees<GlobiqueIndexeur>,
     ImprimeCapacites<GlobiqueIndexeur>, {}, {QStringLiteral("400")}, true},
    {"indexeur globique, precontrainte non calculee", CalculeIndexeurGlobique,
     TapeIndexeurGlobique(&FenetreGlobique::Text4, "7", false), CapacitesMontrees<GlobiqueIndexeur>,
     ImprimeCapacites<GlobiqueIndexeur>, {}, {}, true},
    {"oscillateur globique, calcul refuse", CalculeOscillateur, RefuseOscillateur,
     CapacitesMontrees<GlobiqueOscillateur>, ImprimeCapacites<GlobiqueOscillateur>, {}, {QStringLiteral("171")}},
    {"inertie, masse donnee reprise", MassesDonnees, ReprendMasse, DisqueMontre, ImprimeInertie,
     {QStringLiteral("Working torque"), QStringLiteral(" 12")}, {}},
    {"inertie, hauteur videe", CalculeInertie(1, {{&Inerties::Text6, "400"}, {&Inerties::Text8, "50"}}),
     TapeInertie(&Inerties::Text8, ""), MasseMontree, AjouteInertie, {QStringLiteral("| 50 |")}, {}},
    // D typed below d: refused, its key removed, D left empty; nothing of 100 is listed.
    {"inertie, tore raccourci", CalculeInertie(20, {{&Inerties::Text6, "100"}, {&Inerties::Text7, "25"}}),
     TapeInertie(&Inerties::Text6, "1"), MasseMontree, AjouteInertie, {}, {QStringLiteral("| 100 |")}},
    {"loi, angle refuse", CalculeLoi, TapeLoi(&LoiSpe::Text1, "45x", true), LoiMontree, ImprimeLoiFenetre,
     {QStringLiteral("120"), QStringLiteral("56.39774")}, {QStringLiteral("45x")}},
    {"loi, champ non calcule", CalculeLoi, TapeLoi(&LoiSpe::Text5, "200", false), LoiMontree, ImprimeLoiFenetre,
     {QStringLiteral("100"), QStringLiteral("56.39774")}, {QStringLiteral("200")}},
    {"loi, champ vide", CalculeLoi, TapeLoi(&LoiSpe::Text3, "", false), LoiMontree, EnregistreLoi, {}, {}, true},
    {"loi normalisee, pas non calcule", CalculeLoi, PasDeuxNormalisee, LoiMontree, EnregistreLoi, {}, {}, true},
    {"bielle manivelle, rouverte", CalculeMecanisme("BielPist", BielleManivelle), RouvreMecanisme("BielPist"),
     LabelCourant("Label15"), EnregistreMecanisme, {}, {}, true},
    {"bielle manivelle, refusee", CalculeMecanisme("BielPist", BielleManivelle), TapeMecanisme("Text2", "20", true),
     LabelCourant("Label15"), ImprimeMecanisme, {}, {}, true},
    {"bielle manivelle, tapee", CalculeMecanisme("BielPist", BielleManivelle), TapeMecanisme("Text3", "", false),
     LabelCourant("Label15"), EnregistreMecanisme, {}, {}, true},
    {"croix de Malte, arrets refuses", CalculeMecanisme("Croixmal", CroixDeMalte),
     TapeMecanisme("Text2", "99999999999", true), LabelCourant("Label18"), ImprimeMecanisme, {}, {}, true},
    {"croix de Malte, arrets fractionnaires", CalculeMecanisme("Croixmal", CroixDeMalte),
     TapeMecanisme("Text2", "2.5", false), LabelCourant("Label18"), ImprimeMecanisme, {}, {}, true},
    {"indexeur, temps nul", CalculeIndexeur, TapeIndexeur("Text6", "0"), CouplesIndexeurMontres, ImprimeIndexeur,
     {QStringLiteral("1.2 kg·m²"), QStringLiteral("0.5 Sec"), QStringLiteral("46.01 N·m")}, {QStringLiteral(": 0 Sec")}},
    {"indexeur, inertie refusee", CalculeIndexeur, TapeIndexeur("Text1", "1e12"), CouplesIndexeurMontres,
     ImprimeIndexeur, {QStringLiteral("1.2 kg·m²"), QStringLiteral("46.01 N·m")}, {QStringLiteral("1e12")}},
    {"indexeur, arrets negatifs", CalculeIndexeur, TapeIndexeur("Text4", "-3"), CouplesIndexeurMontres,
     ImprimeIndexeur, {QStringLiteral("46.01 N·m")}, {QStringLiteral("-3")}},
};

template <class P> class BancFenetres : public ::testing::TestWithParam<P> {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        ChargeTextes();
        ChargeLois();
        EnregistreMecanismes();
        EnregistreEditeursLois();
        EnregistreCamDesign();
        EnregistreResultat();
        EnregistreFichiersCame();
        EnregistreImpressionCame();
        EnregistreCamesConjuguees();
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        FermeZezarododod();
        DatoCama::Decharge();
        DoCylOsc::Decharge();
        GlobiqueOscillateur::Decharge();
        GlobiqueIndexeur::Decharge();
        CylindriqueIndexeur::Decharge();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        if (banc.fenetre)
            banc.fenetre->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImprimanteScriptee::Desactive();
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier.reset();
    }
    std::unique_ptr<DossierProgramme> dossier;
    Banc banc;
};

class ResultatsEtEntrees : public BancFenetres<Cas> {};

TEST_P(ResultatsEtEntrees, CeQuiSortVientDesEntreesDuCalcul)
{
    const Cas& c = GetParam();
    ImpressionPdf pdf;
    banc.pdf = &pdf;
    banc.dossier = dossier->Chemin();
    c.calcule(banc);
    if (HasFatalFailure())
        return;
    c.modifie(banc);
    EXPECT_FALSE(c.anciensMontres(banc)) << "the earlier results still look current";
    const QString sortie = c.commande(banc);
    if (c.rien)
        EXPECT_TRUE(sortie.isEmpty()) << sortie.toStdString();
    if (sortie.isEmpty()) {
        // Refused, and the user is told why: compute first, or the range of the value.
        EXPECT_FALSE(DialoguesScriptes::Messages().empty()) << "refused without a word";
        return;
    }
    for (const QString& g : c.gardes)
        EXPECT_TRUE(sortie.contains(g)) << g.toStdString() << "\n" << sortie.toStdString();
    for (const QString& i : c.interdits)
        EXPECT_FALSE(sortie.contains(i)) << i.toStdString() << "\n" << sortie.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fenetres, ResultatsEtEntrees, ::testing::ValuesIn(TousLesCas),
                         [](const ::testing::TestParamInfo<Cas>& i) {
                             std::string n;
                             for (const char* p = i.param.nom; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// --- Stale results, window by window ---------------------------------------------------
// A field retyped to the same number in another form leaves the results current; another
// value greys them, and Print or Save refuses them with "calculate first"; computed again,
// they are current and print. Every step with real keys.
struct CasPerime {
    const char* nom;
    std::function<void(Banc&)> calcule;
    std::function<QLineEdit*(Banc&)> champ;
    const char* memeValeur;  // the field's value written otherwise
    const char* autreValeur; // another value, not computed
    bool tab;                // the field left with Tab, as the window reads it on leaving
    std::function<bool(Banc&)> courants;
    std::function<QString(Banc&)> commande;
    std::function<void(Banc&)> recalcule;
    // The refusal: "calculate first", or the range of a value that computes nothing.
    std::function<QString()> refus = [] { return Texte(TexteCalculerDAbord); };
    bool note = false; // the window says why under its results
    std::function<QWidget*(Banc&)> image; // a picture of the results, greyed with them
};

// The darkest grey of a picture as the screen shows it, and its strongest colour (the
// largest gap between two channels of a pixel).
struct Teintes {
    int plusSombre = 255, couleurMaxi = 0;
};
Teintes TeintesDe(QWidget* image)
{
    const QImage i = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Teintes t;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
            const QRgb p = i.pixel(x, y);
            t.plusSombre = std::min(t.plusSombre, qGray(p));
            t.couleurMaxi = std::max({t.couleurMaxi, std::abs(qRed(p) - qGreen(p)), std::abs(qGreen(p) - qBlue(p)),
                                      std::abs(qRed(p) - qBlue(p))});
        }
    return t;
}

void PrintTo(const CasPerime& c, std::ostream* os) { *os << c.nom; }

template <class F> std::function<void(Banc&)> CliqueCalculer()
{
    return [](Banc& b) {
        DialoguesScriptes::Efface();
        Clique(b.Fenetre<F>()->Calculer);
    };
}

const CasPerime CasPerimes[] = {
    {"tambour", CalculeTambour, [](Banc& b) { return Tambour(b)->Text7; }, "90.0", "120", false, PositionsMontrees,
     ImprimeTambour, CliqueCalculer<CylindriqueIndexeur>(), [] { return Texte(TexteCalculerDAbord); }, true,
     [](Banc& b) -> QWidget* { return Tambour(b)->Graphe; }},
    {"indexeur globique", CalculeIndexeurGlobique, [](Banc& b) { return IndexeurGlobique(b)->Text7; }, " 120.00",
     "90", false, CapacitesMontrees<GlobiqueIndexeur>, ImprimeCapacites<GlobiqueIndexeur>,
     CliqueCalculer<GlobiqueIndexeur>(), [] { return Texte(TexteCalculerDAbord); }, true},
    {"oscillateur globique", CalculeOscillateur, [](Banc& b) { return Oscillateur(b)->Text5; }, "6e1", "50", false,
     CapacitesMontrees<GlobiqueOscillateur>, ImprimeCapacites<GlobiqueOscillateur>,
     CliqueCalculer<GlobiqueOscillateur>(), [] { return Texte(TexteCalculerDAbord); }, true},
    {"loi", CalculeLoi, [](Banc& b) { return Loi(b)->Text5; }, "100.0", "200", false, LoiMontree, ImprimeLoiFenetre,
     CliqueCalculer<LoiSpe>(), [] { return Texte(TexteCalculerDAbord); }, true,
     [](Banc& b) -> QWidget* { return Loi(b)->Picture1; }},
    {"cames conjuguees", CalculeConjuguees, [](Banc& b) { return Conjuguees(b)->Text7; }, "60.0", "120", true,
     ConjugueesMontrees, ImprimeCame, CliqueCalculer<CamesConjugeesOscillation>(),
     [] { return Texte(TexteCalculerDAbord); }, true, [](Banc& b) -> QWidget* {
         // The picture of the tab on show.
         const auto* f = Conjuguees(b);
         for (QWidget* p : {static_cast<QWidget*>(f->Picture1), static_cast<QWidget*>(f->Picture2),
                            static_cast<QWidget*>(f->Picture3)})
             if (p->isVisible())
                 return p;
         return f->Picture1;
     }},
    {"bielle manivelle", CalculeMecanisme("BielPist", BielleManivelle),
     [](Banc& b) { return Mecanisme(b)->Champ(QStringLiteral("Text2")); }, "200.0", "210", true, LabelCourant("Label15"),
     ImprimeMecanisme, CliqueCalculer<FenetreMecanisme>(), [] { return Texte(TexteCalculerDAbord); }, true},
    {"croix de Malte", CalculeMecanisme("Croixmal", CroixDeMalte),
     [](Banc& b) { return Mecanisme(b)->Champ(QStringLiteral("Text1")); }, "5e1", "60", true, LabelCourant("Label14"),
     EnregistreMecanisme, CliqueCalculer<FenetreMecanisme>(), [] { return Texte(TexteCalculerDAbord); }, true},
    // Computed as each field is left: a time of 0 computes nothing, a time typed computes.
    {"indexeur", CalculeIndexeur, [](Banc& b) { return Drive(b)->Champ(QStringLiteral("Text6")); }, "0.50", "0",
     true, CouplesIndexeurMontres, ImprimeIndexeur,
     [](Banc& b) { SaisitEtQuitte(Drive(b)->Champ(QStringLiteral("Text6")), QStringLiteral("0.4")); },
     [] { return MessagePlage(QStringLiteral("0"), GrandeurPhysique::Temps); }},
};

class ResultatsPerimes : public BancFenetres<CasPerime> {};

TEST_P(ResultatsPerimes, MemeValeurCouranteAutreValeurGriseeRecalculCourant)
{
    const CasPerime& c = GetParam();
    ImpressionPdf pdf;
    banc.pdf = &pdf;
    banc.dossier = dossier->Chemin();
    c.calcule(banc);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(c.courants(banc));
    // The picture drawn in its colours (black strokes among them) while current; in light
    // greys while stale, as the numbers beside it.
    auto imageCourante = [&] {
        const Teintes t = TeintesDe(c.image(banc));
        return t.plusSombre < 100 && t.couleurMaxi > 100;
    };
    auto imageGrisee = [&] {
        const Teintes t = TeintesDe(c.image(banc));
        return t.plusSombre >= 105 && t.couleurMaxi <= 2;
    };
    if (c.image)
        EXPECT_TRUE(imageCourante()) << "a current picture not in its colours";
    auto tape = [&](const char* texte) {
        if (c.tab)
            SaisitEtQuitte(c.champ(banc), QString::fromLatin1(texte));
        else
            Saisit(c.champ(banc), QString::fromLatin1(texte));
        DialoguesScriptes::Efface();
    };

    tape(c.memeValeur);
    EXPECT_TRUE(c.courants(banc)) << "the same value written otherwise made the results stale";
    EXPECT_FALSE(c.commande(banc).isEmpty()) << "the same value written otherwise refused the command";

    // The note that says why, shown in the window of the field and nowhere else.
    auto noteVue = [&] {
        QWidget* fenetre = c.champ(banc)->parentWidget();
        while (fenetre && !fenetre->findChild<QLabel*>(QStringLiteral("NotePerimes")))
            fenetre = fenetre->parentWidget();
        const QLabel* note = fenetre ? fenetre->findChild<QLabel*>(QStringLiteral("NotePerimes")) : nullptr;
        return note && note->isVisible() && note->text() == Texte(801);
    };
    EXPECT_FALSE(noteVue());

    tape(c.autreValeur);
    EXPECT_FALSE(c.courants(banc)) << "results of the earlier value still look current";
    if (c.image)
        EXPECT_TRUE(imageGrisee()) << "a stale picture still in its colours";
    if (c.note)
        EXPECT_TRUE(noteVue()) << "stale results without the note that says why";
    DialoguesScriptes::Efface();
    EXPECT_TRUE(c.commande(banc).isEmpty());
    ASSERT_FALSE(DialoguesScriptes::Messages().empty());
    EXPECT_TRUE((DialoguesScriptes::Messages().back().texte.contains(c.refus()) || DialoguesScriptes::Messages().back().texte.contains(SuiteApresDeuxPoints(c.refus()))))
        << DialoguesScriptes::Messages().back().texte.toStdString();
    // Save says of a cam's results what Print says: they are of other data than typed, not nothing.
    if (std::string(c.nom) == "cames conjuguees") {
        DialoguesScriptes::Efface();
        RouteSauvegarde();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(TexteCalculerDAbord));
    }

    c.recalcule(banc);
    EXPECT_TRUE(c.courants(banc)) << "computed again, the results still look stale";
    if (c.image)
        EXPECT_TRUE(imageCourante()) << "computed again, the picture still greyed";
    DialoguesScriptes::Efface();
    EXPECT_FALSE(c.commande(banc).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fenetres, ResultatsPerimes, ::testing::ValuesIn(CasPerimes),
                         [](const ::testing::TestParamInfo<CasPerime>& i) {
                             std::string n;
                             for (const char* p = i.param.nom; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// --- Stale linkage results, by every path to paper and file ---------------------------
// Each linkage computed, then a field retyped: the same number written otherwise leaves the
// results current and each path prints or saves them; another value, not computed, and each
// path refuses with "calculate first", printing and writing nothing; computed again, it prints
// or saves. The paths: the window's own Print and Save, the toolbar's Print and Save (File >
// Print's command) and File > Save of the main window.
struct LiaisonPerimee {
    const char* nom;
    std::vector<std::pair<const char*, const char*>> valeurs;
    const char* champ;       // the field retyped
    const char* memeValeur;  // its value written otherwise
    const char* autreValeur; // another value, of its range and its rules
};
const LiaisonPerimee LiaisonsAPerimer[] = {
    {"BielPist", BielleManivelle, "Text2", "200.0", "210"},
    {"Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "1000"}}, "Text2", "100.00", "120"},
    {"Etaulim", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "60"}}, "Text5", "6e1", "90"},
    {"Excentr", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}}, "Text3", "10.0", "12"},
    {"Croixmal", CroixDeMalte, "Text1", "50.0", "60"},
    {"ManBiMan", {{"Text1", "10"}, {"Text2", "50"}, {"Text3", "40"}, {"Text4", "45"}, {"Text5", "60"}}, "Text5", "60.0",
     "90"},
    {"Bielcre", {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}}, "Text5", "100.0", "120"},
};

struct CheminSortie {
    const char* nom;
    bool papier; // prints (else saves the motion table)
    std::function<void(FenetreMecanisme*, MdiGene*)> agit;
};
const CheminSortie CheminsSorties[] = {
    {"bouton Imprimer", true, [](FenetreMecanisme* f, MdiGene*) { QTest::mouseClick(f->Imprimer, Qt::LeftButton); }},
    // Reached by the main window only: its own click.
    {"bouton Sauvegarde", false, [](FenetreMecanisme* f, MdiGene*) { f->Sauvegarde->click(); }},
    {"barre Imprimer", true,
     [](FenetreMecanisme*, MdiGene* m) { Clique(m->Toolbar1()->widgetForAction(m->Bouton(13))); }},
    {"barre Sauver", false,
     [](FenetreMecanisme*, MdiGene* m) { Clique(m->Toolbar1()->widgetForAction(m->Bouton(14))); }},
    {"Fichier Enregistrer", false, [](FenetreMecanisme*, MdiGene* m) { m->FicSauver->trigger(); }},
};

void PrintTo(const LiaisonPerimee& l, std::ostream* os) { *os << l.nom; }
void PrintTo(const CheminSortie& c, std::ostream* os) { *os << c.nom; }

using CasLiaisonChemin = std::tuple<LiaisonPerimee, CheminSortie>;
class LiaisonsPerimees : public ZezarodododLance<::testing::TestWithParam<CasLiaisonChemin>> {};

TEST_P(LiaisonsPerimees, ChaqueCheminRefuseLesResultatsDAutresValeurs)
{
    const auto& [l, chemin] = GetParam();
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    MontreActive(principale);
    ASSERT_TRUE(OuvreMecanisme(QString::fromLatin1(l.nom)));
    FenetreMecanisme* f = FenetreOuverte(QString::fromLatin1(l.nom));
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    for (const auto& [nom, texte] : l.valeurs)
        Saisit(f->Champ(QString::fromLatin1(nom)), QString::fromLatin1(texte));
    auto calcule = [f] {
        Clique(f->Calculer);
        f->FinitAnimation();
    };
    calcule();
    ASSERT_TRUE(f->Imprimer->isEnabled());
    const QString fichier = dossier->Fichier(QStringLiteral("Profils/perime.Txt"));
    // What the path produced: a paper, or the motion table's file.
    auto produit = [&, f] {
        const size_t papiers = ImprimanteScriptee::Documents().size();
        QFile::remove(fichier);
        if (!chemin.papier)
            DialoguesScriptes::AjouteFichier(fichier);
        chemin.agit(f, principale);
        QApplication::processEvents();
        return chemin.papier ? ImprimanteScriptee::Documents().size() > papiers : QFile::exists(fichier);
    };
    QLineEdit* champ = f->Champ(QString::fromLatin1(l.champ));
    SaisitEtQuitte(champ, QString::fromLatin1(l.memeValeur));
    DialoguesScriptes::Efface();
    EXPECT_TRUE(produit()) << "the same value written otherwise refused";

    SaisitEtQuitte(champ, QString::fromLatin1(l.autreValeur));
    ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    DialoguesScriptes::Efface();
    EXPECT_FALSE(produit()) << "results of other values printed or saved";
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_EQ(DialoguesScriptes::Messages()[0].texte, Texte(TexteCalculerDAbord));

    DialoguesScriptes::Efface();
    calcule();
    ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    EXPECT_TRUE(produit()) << "computed again, still refused";
}

INSTANTIATE_TEST_SUITE_P(Liaisons, LiaisonsPerimees,
                         ::testing::Combine(::testing::ValuesIn(LiaisonsAPerimer), ::testing::ValuesIn(CheminsSorties)),
                         [](const ::testing::TestParamInfo<CasLiaisonChemin>& i) {
                             std::string n = std::string(std::get<0>(i.param).nom) + "_" + std::get<1>(i.param).nom;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

} // namespace
