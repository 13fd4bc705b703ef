// A designer's whole road through Tornavel, with every module registered as the program
// registers them: start-up, a new disc cam typed into its window, calculation, results,
// save, print, and the saved study opened again.
#include "camdesign/CamesConjuguees.h"
#include "support/QuestionEnregistrer.h"
#include "camdesign/DatoCama.h"
#include "camdesign/Enregistrement.h"
#include "camdesign/Fenetres.h"
#include "camprint/Enregistrement.h"
#include "frame/Demarrage.h"
#include "modules/Modules.h"
#include "frame/MdiCamA.h"
#include "frame/OuvertureCame.h"
#include "frame/Routage.h"
#include "globoidal/Enregistrement.h"
#include "indexers/Enregistrement.h"
#include "inertia/Enregistrement.h"
#include "laweditors/Enregistrement.h"
#include "localisation/Persona.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "ProgrammesLances.h"
#include "camdesign/calc/EtudeCame.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Support.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Clears the field, then sends each character as a key press and release carrying that character
// as text, so the field takes the value through its own key handling rather than through setText.
void Tape(QLineEdit* champ, const QString& texte)
{
    champ->clear();
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &relache);
    }
}

// Snapshot of the calculated cam's counts, extremes and point 100 of its law and profile, taken
// once after calculation and once after reopening so the two can be compared field by field.
struct Instantane {
    int NbPoints;
    double RayonMaxi, RayonMini, VitesseMaxi, AccelerationMaxi, ForceMaxi, CoupleMaxi, AnglePressionMaxi;
    double Rayon100, X100, Y100;
};

// Reads the current Etat.Came; at(100) throws std::out_of_range unless both point lists hold at
// least 101 entries, so it is only called after NbPoints has been checked to be 720.
Instantane Prend()
{
    return {Etat.Came->NbPoints,          Etat.Came->RayonMaxi, Etat.Came->RayonMini, Etat.Came->VitesseMaxi, Etat.Came->AccelerationMaxi,
            Etat.Came->ForceMaxi,         Etat.Came->CoupleMaxi, Etat.Came->AnglePressionMaxi, Etat.Came->PointsLoi.at(100).Position,
            Etat.Came->PointsProfil.at(100).XInterieur, Etat.Came->PointsProfil.at(100).YInterieur};
}

class Parcours : public TornavelLance<::testing::Test> {};

TEST_F(Parcours, UneCameAngulaireDuChoixALaReouverture)
{
    ASSERT_TRUE(Services.ChoixCameType);
    Services.ChoixCameType(QStringLiteral("Angulaire"));
    ASSERT_EQ(Etat.Came->Type, TypeCame::Angulaire);
    DatoCama* f = DatoCama::Chargee();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(FenetreEtudeVisible(f));

    // Each mechanism field, typed key by key in this order with the value paired to it.
    const std::pair<QLineEdit*, const char*> mecanisme[] = {
        {f->Text1, "100"}, {f->Text2, "0"}, {f->Text3, "60"},  {f->Text4, "80"},  {f->Text5, "0"},
        {f->Text6, "10"},  {f->Text18, "60"}, {f->Text7, "2"}, {f->Text8, "1"},   {f->Text9, "20"},
        {f->Text10, "1"},  {f->Text11, "0"}, {f->Text12, "0"}};
    for (const auto& [champ, valeur] : mecanisme)
        Tape(champ, QString::fromLatin1(valeur));
    // setText sends no focus loss, so the field's LostFocus handler is called by hand; the four
    // rows of pages below are then entered, one per Suivante_Click.
    f->Text13->setText(QStringLiteral("4"));
    f->Text13_LostFocus();
    const char* pages[][5] = {{"30", "45", "120", "MS", "0.5"},
                              {"", "45", "60", "CYC", "0.5"},
                              {"", "30", "120", "MSC20", "0.5"},
                              {"", "30", "60", "SHM", "0.5"}};
    for (const auto& p : pages) {
        // Only the first row carries a value for Text14; the later rows hold an empty string,
        // which is written only if the field is enabled on that page.
        if (f->Text14->isEnabled())
            f->Text14->setText(QString::fromLatin1(p[0]));
        f->Text15->setText(QString::fromLatin1(p[1]));
        f->Text16->setText(QString::fromLatin1(p[2]));
        f->Combo1->setEditText(QString::fromLatin1(p[3]));
        f->Text19->setText(QString::fromLatin1(p[4]));
        f->Suivante_Click();
    }
    f->Combo2->setEditText(QStringLiteral("2"));
    // The calculation must succeed, leave the study flagged for saving, mark the document
    // calculated and produce 720 points.
    ASSERT_TRUE(f->Calculer_Click());
    ASSERT_TRUE(EtudeAEnregistrer());
    ASSERT_TRUE(Etat.Document->Calculee());
    ASSERT_EQ(Etat.Came->NbPoints, 720);
    EXPECT_TRUE(FenetreEtudeVisible(Resultat::Instance()));
    const Instantane calcule = Prend();

    // Save: the cam data file into "Profils".
    const QString fichier = dossier->Fichier(QStringLiteral("Profils/Essai.Ang"));
    // Queues the answer the scripted file dialog gives, so DonneesDepart writes to this path
    // without a real dialog.
    DialoguesScriptes::AjouteFichier(fichier);
    DonneesDepart(QStringLiteral("Essai"));
    ASSERT_TRUE(QFileInfo::exists(fichier));

    // Print every option: each item is a document of its own, headed with the file the study
    // was written to (no title asked).
    ImprimanteScriptee::Enregistre();
    // Clears the recorded messages so the loop below sees only those raised while printing, none
    // of which may be Texte(175).
    DialoguesScriptes::Efface();
    RouteImpression(OptionsImpression{true, true, true, true, true, true, true});
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("Essai.Ang"));
    for (const auto& m : DialoguesScriptes::Messages())
        EXPECT_NE(m.texte, Texte(175));
    // Seven options are set, each printed as a document of its own, so at least seven documents
    // are expected.
    EXPECT_GE(ImprimanteScriptee::Documents().size(), 7u);

    // Open the saved study again: the same cam, ready to print but not to save.
    Etat.Came->RayonMaxi = 0;
    // RayonMaxi has just been zeroed, so the comparisons below pass only if opening reloads it
    // from the file; the path is queued again for the open dialog.
    DialoguesScriptes::AjouteFichier(fichier);
    RouteOuvrir();
    ASSERT_TRUE(Etat.Document->Calculee());
    // A study just read from its file is not flagged for saving.
    EXPECT_FALSE(EtudeAEnregistrer());
    const Instantane relu = Prend();
    EXPECT_EQ(relu.NbPoints, calcule.NbPoints);
    // Tolerance is relative with an absolute floor: for a value of 50 it is 1e-6 × 51 = 5.1e-5,
    // and near zero it stays 1e-6.
    for (auto champ : {&Instantane::RayonMaxi, &Instantane::RayonMini, &Instantane::VitesseMaxi,
                       &Instantane::AccelerationMaxi, &Instantane::ForceMaxi, &Instantane::CoupleMaxi,
                       &Instantane::AnglePressionMaxi, &Instantane::Rayon100, &Instantane::X100, &Instantane::Y100})
        EXPECT_NEAR(relu.*champ, calcule.*champ, 1e-6 * (1 + std::abs(calcule.*champ)));
    // The results window title is Texte(118), a space, then the saved file's name.
    EXPECT_EQ(Resultat::Instance()->windowTitle(), Texte(118) + QStringLiteral(" Essai.Ang"));
}

} // namespace
