// Every point table of both programs' papers printed in each built-in language, read
// back from its PDF as a person reads it: each row shows each of its source values
// whole, to the decimals printed (no digit cut by a column, no exponent form). The
// inertia sheet, the drum-cam table, the globoidal sheets, the linkage reports and the
// indexing-drive sheet are printed from their windows and read against what the windows
// show, with each table heading over its column.
#include "camdesign/calc/EtudeCame.h"
#include "support/TravailFactice.h"
#include "support/QuestionEnregistrer.h"
#include "camprint/ImpressionCames.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/calc/CouplesIndexeur.h"
#include "generators/mechanisms/Indexeur.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "indexers/Enregistrement.h"
#include "inertia/Images.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "laweditors/Enregistrement.h"
#include "laweditors/ImpressionLoi.h"
#include "laweditors/LoiMouv.h"
#include "laweditors/LoisParticulieres.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "platform/Placement.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/EtudeTambour.h"
#include "support/EtudesGlobiques.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QStringList Langues = {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")};

// Values wide and narrow: thousands, hundreds below zero, residues near zero.
double Valeur(int i, int colonne)
{
    static const double modeles[] = {1835.68068, -962.82, 3123.04651, -12345.678, 4.68e-5, -0.000187, 0.5, 99.995};
    return modeles[(i * 3 + colonne) % 8] * (colonne % 2 ? -1 : 1);
}

// A law of the law windows: a fast advance whose values pass 1000 and -100.
LoiCalculee LoiListee()
{
    LoiCalculee loi;
    loi.PointsParDegre = 1;
    loi.NbPoints = 120;
    loi.Points.assign(121, PointLoi{});
    for (int i = 0; i <= 120; ++i) {
        PointLoi& p = loi.Points[i];
        p.PositionLoi = Valeur(i, 0);
        p.VitesseLoi = Valeur(i, 1);
        p.AccelerationLoi = Valeur(i, 2);
    }
    return loi;
}

// A point table of `n` rows for a cam of this type.
void PointsDeCame(const QString& type, int n)
{
    Etat.Came->Type = *TypeCameDeNom(QString(type));
    Etat.Came->NbPoints = n;
    Etat.Came->PointsLoi.assign(n + 1, PointLoi{});
    Etat.Came->PointsAngulaires.assign(n + 1, PointCinematique{});
    Etat.Came->PointsAngulairesConjugues.assign(n + 1, PointCinematique{});
    for (int i = 0; i <= n; ++i) {
        PointLoi& p = Etat.Came->PointsLoi[i];
        p.AngleCame = i;
        p.Position = Valeur(i, 0);
        p.Vitesse = Valeur(i, 1);
        p.Acceleration = Valeur(i, 2);
        p.Force = Valeur(i, 3) * 100;
        p.Couple = Valeur(i, 4);
        p.RayonGuide = Valeur(i, 5) + 50;
        p.RayonSuiveur = Valeur(i, 6);
        Etat.Came->PointsAngulaires[i] = {Valeur(i, 7), Valeur(i, 8), Valeur(i, 9)};
        Etat.Came->PointsAngulairesConjugues[i] = {Valeur(i, 10), Valeur(i, 11), Valeur(i, 12)};
    }
}

// One paper: how to print it and, row by row, the source values its table shows.
struct Papier {
    const char* nom;
    std::function<void()> imprime;
    std::function<std::vector<std::vector<double>>()> rangees;
};

std::vector<std::vector<double>> RangeesLoiDeCame(bool angulaire, bool oscillation)
{
    std::vector<std::vector<double>> r;
    for (int i = 1; i <= Etat.Came->NbPoints; ++i) {
        const PointLoi& p = Etat.Came->PointsLoi[i];
        const PointCinematique& a = Etat.Came->PointsAngulaires[i];
        std::vector<double> l = {p.AngleCame};
        if (oscillation)
            l.insert(l.end(), {a.Position, a.Vitesse, a.Acceleration});
        else
            l.insert(l.end(), {p.Position, p.Vitesse, p.Acceleration});
        if (angulaire)
            l.insert(l.end(), {a.Position, a.Vitesse, a.Acceleration});
        r.push_back(l);
    }
    return r;
}

std::vector<std::vector<double>> RangeesForces()
{
    std::vector<std::vector<double>> r;
    for (int i = 1; i <= Etat.Came->NbPoints; ++i)
        r.push_back({Etat.Came->PointsLoi[i].AngleCame, Etat.Came->PointsLoi[i].Force, Etat.Came->PointsLoi[i].Couple});
    return r;
}

std::vector<Papier> Papiers()
{
    std::vector<Papier> papiers;
    for (const char* type : {"Angulaire", "Lineaire", "Cylindrique", "Oscillation"}) {
        const QString t = QString::fromLatin1(type);
        papiers.push_back({type, [t] { PointsDeCame(t, 30); ImprimePointsLoi(); },
                           [t] { return RangeesLoiDeCame(t == "Angulaire", t == "Oscillation"); }});
        papiers.push_back({type, [t] { PointsDeCame(t, 30); ImprimePointsForces(); }, RangeesForces});
    }
    papiers.push_back({"ConjuguesOscillation",
                       [] {
                           PointsDeCame(QStringLiteral("ConjuguesOscillation"), 30);
                           ImprimePointsLoiConjuguees();
                       },
                       [] {
                           std::vector<std::vector<double>> r;
                           for (int i = 1; i <= Etat.Came->NbPoints; ++i) {
                               const PointCinematique& a = Etat.Came->PointsAngulairesConjugues[i];
                               const PointLoi& p = Etat.Came->PointsLoi[i];
                               r.push_back({static_cast<double>(i), a.Position, a.Vitesse, a.Acceleration,
                                            p.RayonGuide, p.RayonSuiveur});
                           }
                           return r;
                       }});
    // The law listing: a fast advance whose values pass 1000 and -100.
    papiers.push_back({"Loi",
                       [] {
                           DocumentLoi d;
                           d.titre = QStringLiteral("MS");
                           d.loi = LoiListee();
                           ImprimeLoi(d);
                       },
                       [] {
                           const LoiCalculee loi = LoiListee();
                           std::vector<std::vector<double>> r;
                           for (int i = 1; i <= loi.NbPoints; ++i) {
                               const PointLoi& p = loi.Points[i];
                               r.push_back({static_cast<double>(i), p.PositionLoi, p.VitesseLoi, p.AccelerationLoi});
                           }
                           return r;
                       }});
    return papiers;
}

// Decimals printed in a number token.
int Decimales(const QString& jeton)
{
    const int point = static_cast<int>(jeton.indexOf(QLatin1Char('.')));
    return point < 0 ? 0 : static_cast<int>(jeton.size()) - point - 1;
}

bool EstNombre(const QString& jeton)
{
    static const QRegularExpression nombre(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return nombre.match(jeton).hasMatch();
}

// Whether a printed line shows exactly these values, in order, each to its decimals.
bool Montre(const QStringList& jetons, const std::vector<double>& valeurs)
{
    if (jetons.size() != static_cast<qsizetype>(valeurs.size()))
        return false;
    for (size_t k = 0; k < valeurs.size(); ++k) {
        const QString& j = jetons[static_cast<qsizetype>(k)];
        if (!EstNombre(j))
            return false;
        const double ecart = std::fabs(j.toDouble() - valeurs[k]);
        if (ecart > 0.5 * std::pow(10.0, -Decimales(j)) * (1 + 1e-9) + 1e-12)
            return false;
    }
    return true;
}

class ChiffresImprimes : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ReinitialiseEtat();
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        Etat.LangueTravail = GetParam();
        ChargeTextes();
        Etat.NomFichier = QStringLiteral("Essai");
        DialoguesScriptes::Active();
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        DialoguesScriptes::Desactive();
        dossier.reset();
    }
    std::unique_ptr<DossierProgramme> dossier;
};

} // namespace

TEST_P(ChiffresImprimes, ChaqueValeurDesTablesEstImprimeeEntiere)
{
    for (const Papier& papier : Papiers()) {
        SCOPED_TRACE(papier.nom);
        ImpressionPdf pdf;
        papier.imprime();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        // No number anywhere in an exponent form.
        static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
        for (const QString& l : lignes)
            EXPECT_FALSE(l.contains(exposant)) << l.toStdString();
        std::vector<QStringList> jetons;
        for (const QString& l : lignes)
            jetons.push_back(l.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // Each source row is one printed line, in order.
        size_t depuis = 0;
        for (const std::vector<double>& rangee : papier.rangees()) {
            size_t i = depuis;
            while (i < jetons.size() && !Montre(jetons[i], rangee))
                ++i;
            if (i == jetons.size()) {
                QString attendu;
                for (double v : rangee)
                    attendu += QString::number(v, 'g', 10) + QLatin1Char(' ');
                ADD_FAILURE() << "row not printed whole: " << attendu.toStdString() << "\nnear: "
                              << (depuis < jetons.size() ? lignes[static_cast<qsizetype>(depuis)].toStdString()
                                                         : std::string());
                break;
            }
            depuis = i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, ChiffresImprimes, ::testing::ValuesIn(Langues.begin(), Langues.end()));

namespace {

// Whether a printed number and a window's text can be roundings of one value, each to
// its own decimals.
bool MemeNombre(const QString& papier, const QString& ecran)
{
    if (!EstNombre(papier) || !EstNombre(ecran))
        return false;
    const double ecart = 0.5 * (std::pow(10.0, -Decimales(papier)) + std::pow(10.0, -Decimales(ecran)));
    return std::fabs(papier.toDouble() - ecran.toDouble()) <= ecart * (1 + 1e-9) + 1e-12;
}

// Typed as a user types: a click in the field, its old text selected, the keys one by one.
void Saisit(QWidget* fenetre, const std::vector<std::pair<const char*, const char*>>& saisie)
{
    for (const auto& [nom, texte] : saisie) {
        auto* champ = fenetre->findChild<QLineEdit*>(QString::fromLatin1(nom));
        ASSERT_NE(champ, nullptr) << nom;
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
}

class ChiffresImprimesGene : public ChiffresImprimes {
protected:
    void SetUp() override
    {
        ChiffresImprimes::SetUp();
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        ChargeLois(); // the indexing drive's law
        EnregistreMecanismes();
    }
    void TearDown() override
    {
        // A computed drive kept in no file is dropped knowingly: no question.
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        ChiffresImprimes::TearDown();
    }
};

} // namespace

TEST_P(ChiffresImprimesGene, ChaqueRapportDeMecanismeMontreLesNombresDeSaFenetre)
{
    const struct {
        const char* nom;
        std::vector<std::pair<const char*, const char*>> saisie;
    } cas[] = {
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "10000"}}},
        {"Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "10000"}}},
        {"Etaulim", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "10000"}}},
        {"Excentr", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "10000"}}},
        {"Croixmal", {{"Text1", "50"}, {"Text2", "4"}, {"Text3", "10000"}}},
        {"ManBiMan", {{"Text1", "20"}, {"Text2", "60"}, {"Text3", "40"}, {"Text4", "60"}, {"Text5", "10000"}}},
        {"Bielcre", {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "10000"}}},
    };
    static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ImpressionPdf pdf;
        ASSERT_TRUE(OuvreMecanisme(QString::fromLatin1(c.nom)));
        FenetreMecanisme* f = FenetreOuverte(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        Saisit(f, c.saisie);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        ASSERT_TRUE(DialoguesScriptes::Messages().empty());
        f->FinitAnimation();
        f->Valeurs_Click();
        QTest::mouseClick(f->Imprimer, Qt::LeftButton);
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const auto pages = PagesLues(pdf.Fichiers()[0]);
        ASSERT_GE(pages.size(), 2u);
        for (const QStringList& page : pages)
            for (const QString& l : page)
                EXPECT_FALSE(l.contains(exposant)) << l.toStdString();

        // Inputs and extremes: each number the window shows stands whole on the first page.
        QStringList premiere;
        for (const QString& l : pages[0])
            premiere += l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QLabel* l : f->findChildren<QLabel*>()) {
            const QString t = l->text();
            if (l->isVisibleTo(f) && l->objectName().startsWith(QLatin1String("Label")) && EstNombre(t))
                EXPECT_TRUE(premiere.contains(t)) << l->objectName().toStdString() << " " << t.toStdString();
        }

        // Every table row: its four numbers under their headings, the last three those of a
        // row of the window's grid.
        const Grille* g = f->Grille1;
        const QStringList entetes = {Texte(155), Texte(156), Texte(157), Texte(241)};
        int rangees = 0;
        for (size_t p = 1; p < pages.size(); ++p) {
            const QStringList& table = pages[p];
            const int ligneEntete = LigneAvec(table, entetes);
            ASSERT_GE(ligneEntete, 0) << table.join('\n').toStdString();
            std::vector<int> colonnes;
            int depuis = 0;
            for (const QString& e : entetes) {
                colonnes.push_back(static_cast<int>(table[ligneEntete].indexOf(e, depuis)));
                depuis = colonnes.back() + static_cast<int>(e.size());
            }
            for (int i = ligneEntete + 1; i < table.size(); ++i) {
                const QStringList champs = table[i].simplified().split(QLatin1Char(' '));
                if (champs.size() != 4 || !EstNombre(champs[0]))
                    continue; // the page's foot
                // Every row under its crank angle: an engagement's from 45, a turn's from the
                // start of its range.
                const Plage& plage = f->Description().tableau;
                EXPECT_EQ(champs[0].toInt(), rangees + (plage.engagement ? 45 : plage.debut))
                    << table[i].toStdString();
                for (int k = 0; k < 4; ++k)
                    EXPECT_EQ(ColonneChamp(table[i], k), colonnes[k]) << table[i].toStdString();
                bool trouvee = false;
                for (int r = 1; r < g->Rows() && !trouvee; ++r)
                    trouvee = MemeNombre(champs[1], g->TextMatrix(r, 1)) && MemeNombre(champs[2], g->TextMatrix(r, 2))
                              && MemeNombre(champs[3], g->TextMatrix(r, 3));
                QString proches;
                for (int r = 1; r < g->Rows() && !trouvee; ++r)
                    if (MemeNombre(champs[1], g->TextMatrix(r, 1)))
                        proches += g->TextMatrix(r, 0) + ' ' + g->TextMatrix(r, 1) + ' ' + g->TextMatrix(r, 2) + ' '
                                   + g->TextMatrix(r, 3) + QLatin1Char('\n');
                EXPECT_TRUE(trouvee) << table[i].toStdString() << "\n" << proches.toStdString();
                ++rangees;
            }
        }
        EXPECT_GE(rangees, 90);
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(ChiffresImprimesGene, LaFicheDeLIndexeurMontreLesNombresDeSaFenetre)
{
    ImpressionPdf pdf;
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
    Indexeur* f = IndexeurOuvert();
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // Large torques and powers: thousands of N·m, tens of kW.
    Saisit(f, {{"Text1", "1234.5"}, {"Text2", "1000"}, {"Text3", "2500"}, {"Text4", "8"}, {"Text5", "120"},
               {"Text6", "0.25"}, {"Text8", "60"}});
    // The last field left, as the drive reads it.
    QTest::keyClick(f->Champ(QStringLiteral("Text8")), Qt::Key_Tab);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty());
    ASSERT_TRUE(f->Imprimer->isEnabled());
    QTest::mouseClick(f->Imprimer, Qt::LeftButton);
    for (const auto& m : DialoguesScriptes::Messages())
        ADD_FAILURE() << m.texte.toStdString();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    // Each result: its caption's line gives the window's number whole, after " : ".
    const std::pair<int, const char*> resultats[] = {
        {275, "Label26"}, {245, "Label28"}, {236, "Label30"}, {277, "Label34"}, {1870, "Label37"}};
    for (const auto& [texte, label] : resultats) {
        const QString ecran = f->Label(QString::fromLatin1(label))->text();
        ASSERT_TRUE(EstNombre(ecran)) << label << " " << ecran.toStdString();
        const QString legende = Texte(texte).left(20).trimmed();
        bool vu = false;
        for (const QString& l : lignes)
            if (l.contains(legende) && l.contains(QStringLiteral(" : "))) {
                const QStringList apres = l.mid(l.lastIndexOf(QStringLiteral(" : ")) + 3).split(' ', Qt::SkipEmptyParts);
                vu = !apres.isEmpty() && MemeNombre(apres[0], ecran);
                EXPECT_TRUE(vu) << l.toStdString() << " / " << ecran.toStdString();
                break;
            }
        EXPECT_TRUE(vu) << label;
    }
    // The inputs, whole: the speed the window wrote, the inertia typed.
    for (const auto& [texte, champ] : {std::pair{273, "Text7"}, {266, "Text1"}, {269, "Text4"}}) {
        const QString ecran = f->Champ(QString::fromLatin1(champ))->text();
        bool vu = false;
        for (const QString& l : lignes)
            if (l.contains(Texte(texte).left(20).trimmed()) && l.contains(QStringLiteral(" : "))) {
                const QStringList apres = l.mid(l.lastIndexOf(QStringLiteral(" : ")) + 3).split(' ', Qt::SkipEmptyParts);
                vu = !apres.isEmpty() && MemeNombre(apres[0], ecran);
                break;
            }
        EXPECT_TRUE(vu) << champ << " " << ecran.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, ChiffresImprimesGene, ::testing::ValuesIn(Langues.begin(), Langues.end()));

namespace {

// Types into a field with real key events.
void Frappe(QLineEdit* champ, const QString& texte)
{
    QTest::mouseClick(champ, Qt::LeftButton);
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Backspace);
    QTest::keyClicks(champ, texte);
}

// Start column of each run of non-blank characters of a line, with its text.
std::vector<std::pair<int, QString>> Champs(const QString& ligne)
{
    std::vector<std::pair<int, QString>> r;
    static const QRegularExpression mot(QStringLiteral("\\S+"));
    for (auto it = mot.globalMatch(ligne); it.hasNext();) {
        const auto m = it.next();
        r.push_back({static_cast<int>(m.capturedStart()), m.captured()});
    }
    return r;
}

} // namespace

// Discs of the inertia calculator, one of them of 0.1125 kg·m²: each mass and inertia the
// window shows is the value to the gram, and the sheet prints the window's numbers whole
// under their headings, its totals those of the window.
TEST_P(ChiffresImprimes, LaFeuilleDInertiesImprimeLesNombresDeLaFenetre)
{
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    Inerties f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.ChoixSolide(1);
    ASSERT_TRUE(f.MasseTotal->isChecked());
    // Mass (kg) and diameter (mm): J = M D² / 8.
    const std::pair<const char*, const char*> disques[] = {
        {"0.9", "1000"}, {"1234.5678", "2000"}, {"0.6", "100"}, {"2.34567", "321"}, {"37.5", "150"}};
    for (const auto& [masse, diametre] : disques) {
        Frappe(f.Text3, QString::fromLatin1(masse));
        Frappe(f.Text6, QString::fromLatin1(diametre));
        const double M = Val(QString::fromLatin1(masse)), D = Val(QString::fromLatin1(diametre)) / 1000;
        // Kilograms to the hundredth, inertia to the thousandth, or three significant digits.
        EXPECT_NEAR(Val(f.Label14->text()), M, std::max(0.005, M * 0.005)) << f.Label14->text().toStdString();
        const double J = M * D * D / 8;
        EXPECT_NEAR(Val(f.Label17->text()), J, std::max(0.0005, J * 0.005)) << f.Label17->text().toStdString();
        QTest::mouseClick(f.Plus, Qt::LeftButton);
    }
    ASSERT_EQ(f.Grille1->Rows(), 1 + static_cast<int>(std::size(disques)));

    ImpressionPdf pdf;
    f.M_InertieImprime_Click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
    for (const QString& l : lignes)
        EXPECT_FALSE(l.contains(exposant)) << l.toStdString();

    // The disc table: its heading line names the mass and the inertia; each row prints the
    // window's mass and inertia whole, the inertia under its heading.
    int entete = -1;
    for (int i = 0; i < lignes.size() && entete < 0; ++i)
        if (lignes[i].contains(Texte(192)) && lignes[i].contains(Texte(343)))
            entete = i;
    ASSERT_GE(entete, 0);
    const int colonneInertie = static_cast<int>(lignes[entete].indexOf(Texte(343)));
    int depuis = entete + 1;
    for (int r = 1; r < f.Grille1->Rows(); ++r) {
        const QString masse = f.Grille1->TextMatrix(r, 1), inertie = f.Grille1->TextMatrix(r, 2);
        int trouvee = -1;
        for (int i = depuis; i < lignes.size() && trouvee < 0; ++i) {
            const auto champs = Champs(lignes[i]);
            if (champs.size() >= 4 && champs[2].second == masse && champs.back().second == inertie)
                trouvee = i;
        }
        ASSERT_GE(trouvee, 0) << "row " << r << ": " << masse.toStdString() << " " << inertie.toStdString();
        const auto champs = Champs(lignes[trouvee]);
        const int debut = champs.back().first, fin = debut + static_cast<int>(inertie.size());
        EXPECT_TRUE(debut <= colonneInertie + Texte(343).size() && fin > colonneInertie)
            << lignes[entete].toStdString() << "\n" << lignes[trouvee].toStdString();
        depuis = trouvee + 1;
    }
    // The totals: the window's numbers, to at least the decimals the window shows.
    for (const auto& [texte, colonne] : {std::pair{337, 1}, std::pair{492, 2}}) {
        const QString total = f.Grille2->TextMatrix(0, colonne);
        const int i = LigneAvec(lignes, {Texte(texte), QStringLiteral("=")});
        ASSERT_GE(i, 0) << Texte(texte).toStdString();
        const QString imprime = lignes[i].section(QLatin1Char('='), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
        EXPECT_TRUE(EstNombre(imprime)) << lignes[i].toStdString();
        EXPECT_EQ(Val(imprime), Val(total)) << lignes[i].toStdString() << " / " << total.toStdString();
        EXPECT_GE(Decimales(imprime), Decimales(total)) << lignes[i].toStdString();
    }
}

// The drum-cam table printed from its window: every cell of the window's grid printed
// whole on its row, and each heading over the column of its values; for CI 125 with KR 30,
// 10 stops over 180 degrees, the rows where a roller whose centre has left the cam still
// cuts it with its body as well.
TEST_P(ChiffresImprimes, LaTableDuTambourImprimeLesCellulesDeLaFenetreSousLeursTitres)
{
    ChargeLois();
    const struct {
        const char *modele, *galet, *arrets, *angle;
    } etudes[] = {{"CI 100", "KR 19", "16", "90"}, {"CI 125", "KR 30", "10", "180"}};
    for (const auto& etude : etudes) {
        SCOPED_TRACE(etude.modele);
        Services = ServicesProgramme{};
        EnregistreIndexeurs();
        Services.AfficheCylindriqueIndexeur();
        CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
        ASSERT_TRUE(f);
        TambourRempli(f);
        f->DerouleModeles->setEditText(QString::fromLatin1(etude.modele));
        f->DerouleModeles_LostFocus();
        f->DerouleGalets->setEditText(QString::fromLatin1(etude.galet));
        f->DerouleGalets_LostFocus();
        f->Text5->setText(QString::fromLatin1(etude.arrets));
        f->Text6->setText(QString::fromLatin1(etude.arrets));
        f->Text7->setText(QString::fromLatin1(etude.angle));
        DialoguesScriptes::Efface();
        f->Calculer_Click();
        for (const auto& m : DialoguesScriptes::Messages())
            ADD_FAILURE() << m.texte.toStdString();
        ASSERT_TRUE(TravailCalcule(CylindriqueIndexeur::Chargee()));
        const ModeleGrille& grille = *f->Grille1->Modele();

        ImpressionPdf pdf;
        DialoguesScriptes::AjouteSaisie(QStringLiteral("Came"));
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        ExecuteCommande([] { Services.ImprimeCylindriqueIndexeur(); });
        FermeFenetres();
        Services = ServicesProgramme{};
        // The drawing, then the table: one document per landscape page of it.
        ASSERT_GE(pdf.Fichiers().size(), 2);
        std::vector<std::pair<QString, int>> feuilles;
        for (qsizetype k = 1; k < pdf.Fichiers().size(); ++k)
            for (int page = 1; page <= static_cast<int>(PagesLues(pdf.Fichiers()[k]).size()); ++page)
                feuilles.push_back({pdf.Fichiers()[k], page});

        QStringList titres;
        for (int c = 0; c < grille.Colonnes(); ++c)
            titres << grille.Cellule(0, c);
        // The indexing rows, angles 0 to the law's duration, as the window holds them.
        const int derniere = std::min(grille.Lignes() - 1, static_cast<int>(Etat.Indexeurs->DonneesIndexeurCylindrique.DureeLoi) + 1);
        std::vector<QStringList> attendues;
        std::vector<std::vector<int>> premiers; // each column's first word in the row, -1 if empty
        for (int r = 1; r <= derniere; ++r) {
            QStringList mots;
            std::vector<int> p;
            for (int c = 0; c < grille.Colonnes(); ++c) {
                const QStringList m = grille.Cellule(r, c).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                p.push_back(m.isEmpty() ? -1 : static_cast<int>(mots.size()));
                mots << m;
            }
            attendues.push_back(mots);
            premiers.push_back(p);
        }
        // Page by page, the words of each printed line from left to right: the heading line
        // gives each column's left edge; each row prints its cells' words whole, in order,
        // each column's first word at its heading's edge (within half a character).
        size_t suivante = 0;
        for (const auto& [fichier, page] : feuilles) {
            std::vector<std::vector<MotPdf>> lignes;
            for (const MotPdf& m : MotsPdf(fichier, page)) {
                auto l = std::find_if(lignes.begin(), lignes.end(), [&m](const std::vector<MotPdf>& x) {
                    return std::fabs(x[0].boite.center().y() - m.boite.center().y()) < 1;
                });
                if (l == lignes.end())
                    lignes.push_back({m});
                else
                    l->push_back(m);
            }
            std::sort(lignes.begin(), lignes.end(),
                      [](const auto& x, const auto& y) { return x[0].boite.top() < y[0].boite.top(); });
            std::vector<double> bords;
            for (std::vector<MotPdf>& l : lignes) {
                std::sort(l.begin(), l.end(), [](const MotPdf& x, const MotPdf& y) { return x.boite.left() < y.boite.left(); });
                QStringList mots;
                for (const MotPdf& m : l)
                    mots << m.texte;
                if (mots.join(' ') == titres.join(' ')) {
                    bords.clear();
                    int k = 0;
                    for (const QString& t : titres) {
                        bords.push_back(l[static_cast<size_t>(k)].boite.left());
                        k += static_cast<int>(t.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
                    }
                    continue;
                }
                if (suivante >= attendues.size() || mots != attendues[suivante])
                    continue;
                ASSERT_EQ(bords.size(), titres.size()) << "a row before its headings on page " << page;
                const double demiCaractere = 0.3 * 7;
                for (size_t c = 0; c < bords.size(); ++c)
                    if (premiers[suivante][c] >= 0)
                        EXPECT_NEAR(l[static_cast<size_t>(premiers[suivante][c])].boite.left(), bords[c], demiCaractere)
                            << titres[static_cast<qsizetype>(c)].toStdString() << " / " << mots.join(' ').toStdString();
                ++suivante;
                if (HasFailure())
                    return;
            }
        }
        EXPECT_EQ(suivante, attendues.size()) << "row not printed whole: "
                                              << (suivante < attendues.size() ? attendues[suivante].join(' ').toStdString()
                                                                              : std::string());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}


namespace {

// A globoidal study typed in and computed as a designer does: one window, shown.
struct EtudeGlobique {
    const char* nom;
    std::function<FenetreGlobique*()> calcule;
    // Data lines of the sheet: the caption's text number and the field it prints.
    std::vector<std::pair<int, QLineEdit*>> (*donnees)(FenetreGlobique*);
    // Result rows of the sheet: the labels of one printed line, left to right.
    std::vector<std::vector<const char*>> rangees;
};

FenetreGlobique* IndexeurCalcule()
{
    GlobiqueIndexeur* f = IndexeurRempli();
    MontreActive(f);
    f->Calculer_Click();
    return f;
}

FenetreGlobique* OscillateurCalcule()
{
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    f->Calculer_Click();
    return f;
}

std::vector<std::pair<int, QLineEdit*>> DonneesCommunes(FenetreGlobique* f)
{
    return {{171, f->Text1}, {743, f->Text20}, {666, f->Text21}, {555, f->Text2}, {559, f->Text18}, {560, f->Text12},
            {561, f->Text4}, {244, f->Text9}, {565, f->Text10}, {566, f->Text11}};
}

std::vector<EtudeGlobique> EtudesGlobiques()
{
    const std::vector<std::vector<const char*>> capacites = {
        {"Label74", "Label75", "Label76", "Label77", "Label78"},      {"Label79", "Label80", "Label81", "Label82", "Label83"},
        {"Label91", "Label92", "Label93", "Label94", "Label95"},      {"Label119", "Label120", "Label121", "Label122", "Label123"},
        {"Label96", "Label97", "Label98", "Label99", "Label100"},     {"Label41", "Label42", "Label43", "Label44", "Label45"},
        {"Label46", "Label47", "Label48", "Label49", "Label50"}};
    EtudeGlobique indexeur{"GlobiqueIndexeur", IndexeurCalcule,
                           [](FenetreGlobique* f) {
                               auto d = DonneesCommunes(f);
                               auto* i = static_cast<GlobiqueIndexeur*>(f);
                               d.insert(d.end(), {{562, i->Text5}, {270, i->Text7}, {1871, i->Text19}, {596, i->Text6}});
                               return d;
                           },
                           capacites};
    indexeur.rangees.insert(indexeur.rangees.end(),
                            {{"Label16"}, {"Label17"}, {"Label63"}, {"Label69", "Label52", "Label51"},
                             {"Label24", "Label25", "Label26"}, {"Label29", "Label30"},
                             {"Label126", "Label127", "Label128", "Label129", "Label130"},
                             {"Label159", "Label160", "Label161", "Label162", "Label163"},
                             {"Label164", "Label165", "Label166", "Label167", "Label168"}});
    EtudeGlobique oscillateur{"GlobiqueOscillateur", OscillateurCalcule,
                              [](FenetreGlobique* f) {
                                  auto d = DonneesCommunes(f);
                                  auto* o = static_cast<GlobiqueOscillateur*>(f);
                                  d.insert(d.end(), {{766, o->Text5}, {596, o->Text6}, {745, o->Text27}});
                                  return d;
                              },
                              capacites};
    oscillateur.rangees.insert(oscillateur.rangees.end(),
                               {{"Label16"}, {"Label17"}, {"Label53"}, {"Label73"}, {"Label63"},
                                {"Label24", "Label25", "Label26"}, {"Label29", "Label30"},
                                {"Label144", "Label145", "Label146", "Label147", "Label148"},
                                {"Label133", "Label134", "Label135", "Label136", "Label137"},
                                {"Label138", "Label139", "Label140", "Label141", "Label142"}});
    return {indexeur, oscillateur};
}

// A printed token read as the number a window shows: the same value, none of its digits
// lost ("??" marks a value out of its limit, as the window's red; "*" a B10 capacity held
// to its limit torque, on paper as on screen).
bool MemeNombreDeFenetre(QString jeton, const QString& fenetre)
{
    if (jeton.endsWith(QStringLiteral("??")))
        jeton.chop(2);
    QString montreTexte = fenetre.trimmed();
    // A mark after the number (a B10 held to its limit, a nitrided cam held to its bounds)
    // printed as shown.
    for (const QString marque : {QStringLiteral("*"), QStringLiteral("\u2020")}) {
        if (jeton.endsWith(marque) != montreTexte.endsWith(marque))
            return false;
        if (jeton.endsWith(marque)) {
            jeton.chop(marque.size());
            montreTexte.chop(marque.size());
        }
    }
    bool lu = false, montre = false;
    const double p = jeton.toDouble(&lu), v = montreTexte.toDouble(&montre);
    return lu && montre && EstNombre(jeton) && std::fabs(p - v) <= 1e-9 * std::max(1.0, std::fabs(v));
}

// The first line after `depuis` where these texts stand as consecutive tokens; their columns.
std::optional<std::pair<int, std::vector<int>>> Rangee(const QStringList& lignes, const QStringList& textes,
                                                        int depuis = 0)
{
    for (int i = depuis; i < lignes.size(); ++i) {
        const auto j = Champs(lignes[i]);
        for (size_t d = 0; d + textes.size() <= j.size(); ++d) {
            bool ok = true;
            for (qsizetype k = 0; k < textes.size() && ok; ++k)
                ok = MemeNombreDeFenetre(j[d + static_cast<size_t>(k)].second, textes[k]);
            if (ok) {
                std::vector<int> colonnes;
                for (qsizetype k = 0; k < textes.size(); ++k)
                    colonnes.push_back(j[d + static_cast<size_t>(k)].first);
                return std::pair{i, colonnes};
            }
        }
    }
    return std::nullopt;
}

// What a control shows that its own box cuts.
bool Coupe(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w))
        return !l->text().isEmpty() && !l->wordWrap() && fm.horizontalAdvance(l->text()) > l->contentsRect().width() + 1;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const int place =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins()).width() - 4;
        return !e->displayText().isEmpty() && fm.horizontalAdvance(e->displayText()) > place;
    }
    return false;
}

} // namespace

// The globoidal windows computed in each language: every number of their fields and results
// shown whole; the sheet printed to PDF and read back shows each of them whole and equal to
// the window's, with every caption whole and each column heading over its column.
TEST_P(ChiffresImprimes, LesFeuillesGlobiquesImprimentLesNombresDeLaFenetre)
{
    for (const EtudeGlobique& etude : EtudesGlobiques()) {
        SCOPED_TRACE(etude.nom);
        FenetreGlobique* f = etude.calcule();
        ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()) || TravailCalcule(GlobiqueOscillateur::Chargee()));
        for (int onglet = 0; onglet < f->SSTab1->count(); ++onglet) {
            f->SSTab1->setCurrentIndex(onglet);
            QApplication::processEvents();
            for (QWidget* w : f->findChildren<QWidget*>())
                if (w->isVisible() && Coupe(w))
                    ADD_FAILURE() << "cut on screen: " << w->objectName().toStdString() << " \""
                                  << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                               : qobject_cast<QLineEdit*>(w)->displayText())
                                         .toStdString()
                                  << "\"";
        }
        ImpressionPdf pdf;
        f->ImprimeCapacites->click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
        for (const QString& l : lignes)
            EXPECT_FALSE(l.contains(exposant)) << l.toStdString();
        // Data: the whole caption, then the field's number.
        for (const auto& [texte, champ] : etude.donnees(f)) {
            const int i = LigneAvec(lignes, {Texte(texte).trimmed()});
            if (i < 0) {
                ADD_FAILURE() << "caption cut or missing: " << Texte(texte).toStdString();
                continue;
            }
            const QString apres = lignes[i].mid(lignes[i].indexOf(QLatin1Char(':')) + 1);
            const auto j = Champs(apres);
            EXPECT_TRUE(!j.empty() && MemeNombreDeFenetre(j[0].second, champ->text()))
                << Texte(texte).toStdString() << ": " << lignes[i].toStdString() << " / window "
                << champ->text().toStdString();
        }
        // Results: each row of labels one printed line, each value the window's.
        for (const auto& rangee : etude.rangees) {
            QStringList textes;
            for (const char* nom : rangee)
                textes << f->Legende(QString::fromLatin1(nom));
            EXPECT_TRUE(Rangee(lignes, textes)) << "not printed whole: " << textes.join(QLatin1Char(' ')).toStdString();
        }
        // Headings over their columns: the inertia shares over the capacity columns, the
        // three thickness places over theirs.
        const auto capacites = Rangee(lignes, [&] {
            QStringList t;
            for (const char* nom : etude.rangees[0])
                t << f->Legende(QString::fromLatin1(nom));
            return t;
        }());
        ASSERT_TRUE(capacites);
        const int tete = LigneAvec(lignes, {QStringLiteral("0%"), QStringLiteral("25%"), QStringLiteral("100%")});
        ASSERT_GE(tete, 0);
        const auto titres = Champs(lignes[tete]);
        ASSERT_EQ(titres.size(), 5u);
        const auto valeurs = Champs(lignes[capacites->first]);
        for (size_t k = 0; k < 5; ++k) {
            const int debut = capacites->second[k];
            const auto v = std::find_if(valeurs.begin(), valeurs.end(), [&](const auto& x) { return x.first == debut; });
            const int fin = debut + static_cast<int>(v->second.size());
            const int t0 = titres[k].first, t1 = t0 + static_cast<int>(titres[k].second.size());
            EXPECT_TRUE(t0 < fin && t1 > debut) << lignes[tete].toStdString() << "\n" << lignes[capacites->first].toStdString();
        }
        const QStringList places = {Texte(581), Texte(580), Texte(579)};
        const int lieux = LigneAvec(lignes, places);
        EXPECT_GE(lieux, 0) << "thickness headings cut: " << places.join(QLatin1Char('|')).toStdString();
        if (lieux >= 0) {
            QStringList tetes;
            for (const char* nom : {"Label24", "Label25", "Label26"})
                tetes << f->Legende(QString::fromLatin1(nom));
            const auto epaisseurs = Rangee(lignes, tetes);
            ASSERT_TRUE(epaisseurs);
            for (int k = 0; k < 3; ++k) {
                const int t0 = static_cast<int>(lignes[lieux].indexOf(places[k]));
                const int t1 = t0 + static_cast<int>(places[k].size());
                const int debut = epaisseurs->second[static_cast<size_t>(k)];
                EXPECT_TRUE(t0 <= debut + 8 && t1 > debut) << lignes[lieux].toStdString() << "\n"
                                                           << lignes[epaisseurs->first].toStdString();
            }
        }
        if (auto* o = qobject_cast<GlobiqueOscillateur*>(f)) {
            // The four zone angles, D among them, under their caption as zones.
            QStringList zones;
            for (const QString& t : {o->Text7->text(), o->Text19->text(), o->Text22->text(), o->Label1->text()})
                zones << t;
            const int i = LigneAvec(lignes, {Texte(1961)});
            ASSERT_GE(i, 0);
            QString l = lignes[i].mid(lignes[i].indexOf(QLatin1Char(':')) + 1);
            l.replace(QLatin1Char('/'), QLatin1Char(' '));
            EXPECT_TRUE(Rangee({l}, zones)) << lignes[i].toStdString();
        }
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
    }
}

namespace {

// The linkage windows hosted in a work area as the program hosts them (a frame that keeps
// its size unless the window asks for more).
class ChiffresMecanismes : public ChiffresImprimesGene {
protected:
    void SetUp() override
    {
        ChiffresImprimesGene::SetUp();
        zone = std::make_unique<QMdiArea>();
        zone->resize(1400, 950);
        zone->show();
        ServicesGene.AfficheFenetre = [z = zone.get()](QWidget* fenetre) {
            auto* cadre = z->addSubWindow(fenetre);
            cadre->setAttribute(Qt::WA_DeleteOnClose);
            fenetre->show();
            cadre->show();
            AgranditAuBesoin(fenetre);
        };
    }
    void TearDown() override
    {
        ChiffresImprimesGene::TearDown();
        zone.reset();
    }
    std::unique_ptr<QMdiArea> zone;
};

// A figure of a value table: a number with no more decimals than its column's mask, and
// no negative zero.
bool CelluleDeColonne(const QString& t, int decimales)
{
    static const QRegularExpression zeroNegatif(QStringLiteral("^-0(\\.0*)?$"));
    return EstNombre(t) && Decimales(t) <= decimales && !zeroNegatif.match(t).hasMatch();
}

} // namespace

// Each linkage computed with large and small figures, in each language: every label of the
// window shows its whole figure, every column of the value grid and of the printed table
// keeps its mask's decimals, and the report's first page shows the window's figures.
TEST_P(ChiffresMecanismes, ChaqueChiffreDesMecanismesEstEntierALEcranEtSurLePapier)
{
    const struct {
        const char* nom;
        std::vector<std::pair<const char*, const char*>> saisie;
    } cas[] = {
        {"Croixmal", {{"Text1", "25"}, {"Text2", "3"}, {"Text3", "10000"}}},
        {"Croixmal", {{"Text1", "1000"}, {"Text2", "40"}, {"Text3", "10000"}}},
        {"Croixmal", {{"Text1", "0.01"}, {"Text2", "4"}, {"Text3", "0.01"}}},
        {"Etaulim", {{"Text1", "100"}, {"Text4", "101"}, {"Text5", "200"}}},
        {"Etaulim", {{"Text1", "0.01"}, {"Text4", "0.02"}, {"Text5", "0.01"}}},
        {"Excentr", {{"Text1", "49.9"}, {"Text2", "40"}, {"Text3", "10"}, {"Text5", "10000"}}},
        {"Excentr", {{"Text1", "0.01"}, {"Text2", "0.02"}, {"Text3", "0.01"}, {"Text5", "0.01"}}},
        {"BielPist", {{"Text1", "500"}, {"Text2", "505"}, {"Text3", "10000"}}},
        {"BielPist", {{"Text1", "0.01"}, {"Text2", "0.02"}, {"Text3", "0.01"}}},
        {"Glissiere", {{"Text1", "5000"}, {"Text2", "5050"}, {"Text3", "10000"}}},
        {"Glissiere", {{"Text1", "0.01"}, {"Text2", "0.02"}, {"Text3", "0.01"}}},
        {"ManBiMan", {{"Text1", "1000"}, {"Text2", "5000"}, {"Text3", "4500"}, {"Text4", "5000"}, {"Text5", "10000"}}},
        {"ManBiMan", {{"Text1", "0.02"}, {"Text2", "0.06"}, {"Text3", "0.04"}, {"Text4", "0.06"}, {"Text5", "0.01"}}},
        {"Bielcre", {{"Text1", "1000"}, {"Text2", "1010"}, {"Text4", "5000"}, {"Text5", "10000"}}},
        {"Bielcre", {{"Text1", "0.01"}, {"Text2", "0.02"}, {"Text4", "0.05"}, {"Text5", "0.01"}}},
    };
    for (const auto& c : cas) {
        QString entrees;
        for (const auto& [champ, texte] : c.saisie)
            entrees += QString::fromLatin1(texte) + QLatin1Char(' ');
        SCOPED_TRACE(std::string(c.nom) + " " + entrees.toStdString());
        ImpressionPdf pdf;
        ASSERT_TRUE(OuvreMecanisme(QString::fromLatin1(c.nom)));
        FenetreMecanisme* f = FenetreOuverte(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        Saisit(f, c.saisie);
        QTest::mouseClick(f->Calculer, Qt::LeftButton);
        for (const auto& m : DialoguesScriptes::Messages())
            ADD_FAILURE() << m.texte.toStdString();
        ASSERT_TRUE(DialoguesScriptes::Messages().empty());
        f->FinitAnimation();
        QApplication::processEvents();

        // Every figure of the window whole: the extremes to every digit of their mask.
        for (const LigneExtremes& x : f->Description().extremes)
            for (const QString& nom : {x.labelMax, x.labelMin}) {
                QLabel* l = f->Label(nom);
                EXPECT_TRUE(EstNombre(l->text())) << nom.toStdString() << " \"" << l->text().toStdString() << "\"";
            }
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->isVisible() && Coupe(l))
                ADD_FAILURE() << "cut on screen: " << l->objectName().toStdString() << " \"" << l->text().toStdString()
                              << "\" in " << l->contentsRect().width() << " px";

        // The grid: each column to its mask's decimals.
        f->Valeurs_Click();
        QApplication::processEvents();
        const Grille* g = f->Grille1;
        const int decimales[4] = {15, 1, 2, 2};
        for (int r = 1; r < g->Rows(); ++r)
            for (int k = 1; k < 4; ++k)
                EXPECT_TRUE(CelluleDeColonne(g->TextMatrix(r, k), decimales[k]))
                    << "row " << r << " column " << k << ": \"" << g->TextMatrix(r, k).toStdString() << "\"";

        QTest::mouseClick(f->Imprimer, Qt::LeftButton);
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const auto pages = PagesLues(pdf.Fichiers()[0]);
        ASSERT_GE(pages.size(), 2u);
        // The first page: every figure the window shows, whole.
        QStringList premiere;
        for (const QString& l : pages[0])
            premiere += l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const LigneExtremes& x : f->Description().extremes)
            for (const QString& nom : {x.labelMax, x.labelMin}) {
                const QString t = f->Label(nom)->text();
                EXPECT_TRUE(premiere.contains(t)) << nom.toStdString() << " " << t.toStdString();
            }
        // The table: position, velocity and acceleration to three decimals at most.
        int rangees = 0;
        for (size_t p = 1; p < pages.size(); ++p)
            for (const QString& ligne : pages[p]) {
                const QStringList champs = ligne.simplified().split(QLatin1Char(' '));
                if (champs.size() != 4 || !EstNombre(champs[0]) || !EstNombre(champs[1]))
                    continue;
                ++rangees;
                for (int k = 1; k < 4; ++k)
                    EXPECT_TRUE(CelluleDeColonne(champs[k], 3)) << ligne.toStdString();
            }
        EXPECT_GE(rangees, 60);
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, ChiffresMecanismes, ::testing::ValuesIn(Langues.begin(), Langues.end()));

// The indexing-drive sheet prints its inputs with every digit its results were computed
// from: a time typed as 0.123456 prints so, a speed the window derived prints whole, and
// the results printed are those of a fresh calculation from the inputs printed.
TEST_P(ChiffresImprimesGene, LaFicheDeLIndexeurImprimeLesEntreesDeSesResultats)
{
    ImpressionPdf pdf;
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
    Indexeur* f = IndexeurOuvert();
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    Saisit(f, {{"Text1", "0.123457"}, {"Text2", "12.3456"}, {"Text3", "7.891"}, {"Text4", "8"}, {"Text5", "120"},
               {"Text9", "2"}, {"Text6", "0.123456"}, {"Text8", "60"}});
    QTest::keyClick(f->Champ(QStringLiteral("Text8")), Qt::Key_Tab);
    for (const auto& m : DialoguesScriptes::Messages())
        ADD_FAILURE() << m.texte.toStdString();
    ASSERT_TRUE(f->Imprimer->isEnabled());
    QTest::mouseClick(f->Imprimer, Qt::LeftButton);
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    // The number after " : " on the line of a caption.
    auto lu = [&lignes](int texte) -> QString {
        const QString legende = (Texte(texte) + QString(35, ' ')).left(35).trimmed();
        for (const QString& l : lignes)
            if (l.contains(legende + QLatin1Char(' ')) && l.contains(QStringLiteral(" : "))) {
                const QStringList apres = l.mid(l.indexOf(QStringLiteral(" : ")) + 3).split(' ', Qt::SkipEmptyParts);
                return apres.isEmpty() ? QString() : apres[0];
            }
        return QString();
    };
    EXPECT_EQ(lu(272), QStringLiteral("0.123456"));
    EXPECT_EQ(lu(266), QStringLiteral("0.123457"));
    EXPECT_EQ(lu(267), QStringLiteral("12.3456"));
    EXPECT_EQ(lu(268), QStringLiteral("7.891"));
    DonneesIndexeur d;
    const std::pair<int, double DonneesIndexeur::*> entrees[] = {
        {266, &DonneesIndexeur::MomentInertie},   {267, &DonneesIndexeur::CoupleFriction},
        {268, &DonneesIndexeur::CoupleTravail},   {269, &DonneesIndexeur::NombreStops},
        {270, &DonneesIndexeur::AngleIndexageCame}, {271, &DonneesIndexeur::FacteurTypeCame},
        {272, &DonneesIndexeur::TempsIndexage},   {273, &DonneesIndexeur::VitesseEntreeIndexeur},
        {274, &DonneesIndexeur::DemarragesMinute}};
    for (const auto& [texte, champ] : entrees) {
        const QString t = lu(texte);
        EXPECT_TRUE(EstNombre(t)) << Texte(texte).toStdString() << ": \"" << t.toStdString() << "\"";
        d.*champ = t.toDouble();
    }
    // The speed printed is the one tied to the time printed: worked out, it is printed to
    // four significant digits and marked so.
    EXPECT_NEAR(d.VitesseEntreeIndexeur, VitesseDeTempsIndexage(d.AngleIndexageCame, d.TempsIndexage, d.FacteurTypeCame),
                5e-4 * d.VitesseEntreeIndexeur);
    EXPECT_GE(LigneAvec(lignes, {Texte(273), Texte(1100)}), 0);
    CouplesIndexeur c;
    ASSERT_EQ(NumeroRefus(CalculeCouplesIndexeur(d, f->LoiDimensionnement(), c)), 0);
    const std::tuple<int, double, const char*, const char*> resultats[] = {
        {275, c.CoupleSortie, "#####.##", "Label26"},   {245, c.CoupleEntree, "####.##", "Label28"},
        {236, c.CoupleFatigue, "####.##", "Label30"},   {277, c.PuissancePointe, "##.##", "Label34"},
        {1870, c.PuissanceMoyenne, "##.##", "Label37"}};
    for (const auto& [texte, valeur, masque, label] : resultats) {
        const QString attendu = NombrePapier(valeur, QString::fromLatin1(masque));
        EXPECT_EQ(lu(texte), attendu) << Texte(texte).toStdString();
        EXPECT_EQ(f->Label(QString::fromLatin1(label))->text(), attendu) << label;
    }
}

// The indexing drive's results at the ends of their inputs' ranges: each label shows its
// whole figure in the work area, however many digits it has.
TEST_P(ChiffresMecanismes, LesResultatsDeLIndexeurSontEntiersALEcran)
{
    const std::vector<std::vector<std::pair<const char*, const char*>>> cas = {
        {{"Text1", "1000000"}, {"Text2", "9000000"}, {"Text3", "9000000"}, {"Text4", "1"}, {"Text5", "1"},
         {"Text6", "0.001"}, {"Text8", "0.01"}},
        {{"Text1", "0.0001"}, {"Text2", "0"}, {"Text3", "0.001"}, {"Text4", "1000"}, {"Text5", "360"},
         {"Text6", "1000"}, {"Text8", "0.01"}},
    };
    for (const auto& saisie : cas) {
        ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
        Indexeur* f = IndexeurOuvert();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        Saisit(f, saisie);
        QTest::keyClick(f->Champ(QStringLiteral("Text8")), Qt::Key_Tab);
        QApplication::processEvents();
        for (const auto& m : DialoguesScriptes::Messages())
            ADD_FAILURE() << m.texte.toStdString();
        for (const char* nom : {"Label26", "Label28", "Label30", "Label34", "Label37"}) {
            QLabel* l = f->Label(QString::fromLatin1(nom));
            EXPECT_TRUE(EstNombre(l->text())) << nom << " \"" << l->text().toStdString() << "\"";
            EXPECT_FALSE(Coupe(l)) << "cut on screen: " << nom << " \"" << l->text().toStdString() << "\" in "
                                   << l->contentsRect().width() << " px";
        }
        // Dropped knowingly (the drive is kept in no file): the next one starts unasked.
        FermeZezarodododAdmis();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The law windows in each language, in both units, at a speed of 10000 rpm (figures of
// many digits) and of 1 rpm (small ones): every grid cell and result shown whole; the paper
// gives each result of the window in the window's unit, never a result of the other unit.
TEST_P(ChiffresImprimes, LesFenetresDeLoiMontrentEtImprimentLeursNombresEntiers)
{
    Services = ServicesProgramme{};
    ChargeLois();
    EnregistreEditeursLois();
    struct Fenetre {
        const char* nom;
        std::function<QWidget*()> ouvre;
        std::vector<std::pair<const char*, const char*>> champs; // the speed's field last
        Commande* imprime;
        const char* vitesse; // the label of the largest velocity
    };
    const Fenetre fenetres[] = {
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
         {{"Text1", "90"}, {"Text2", "45"}, {"Text4", ""}}, &Services.ImprimeLoiHes, "Label15"},
        {"Liquide", [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", ""}}, &Services.ImprimeLoisLiq, "Label15"},
        {"MSHDis", [] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<QWidget*>(LoiMSHDis::Chargee()); },
         {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", ""}}, &Services.ImprimeLoiMSHDis, "Label15"},
        {"AvanceRapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
         {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", ""}},
         &Services.ImprimeLoiSpe, "Label15"},
        {"LoiMouv", [] { QuelLoi::Image13_Click(); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         {{"Text0", "0.5"}, {"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", ""}},
         &Services.ImprimeLoiMouv, "Label17"},
    };
    // Every paper printed first, then all read back by one run of the reader.
    struct PapierLu {
        std::string nom;
        QString ecran;
        bool millimetres;
    };
    std::vector<PapierLu> papiers;
    ImpressionPdf pdf;
    for (const Fenetre& fenetre : fenetres)
        for (const char* vitesse : {"10000", "1"})
            for (const bool millimetres : {true, false}) {
                const std::string nom = std::string(fenetre.nom) + " " + vitesse + (millimetres ? " mm" : " deg");
                SCOPED_TRACE(nom);
                QWidget* f = fenetre.ouvre();
                ASSERT_NE(f, nullptr);
                f->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
                auto* unite = f->findChild<QRadioButton*>(millimetres ? QStringLiteral("Option1") : QStringLiteral("Option2"));
                ASSERT_NE(unite, nullptr);
                QTest::mouseClick(unite, Qt::LeftButton, {}, QPoint(unite->height() / 2, unite->height() / 2));
                auto saisie = fenetre.champs;
                saisie.back().second = vitesse;
                Saisit(f, saisie);
                DialoguesScriptes::Efface();
                QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
                for (const auto& m : DialoguesScriptes::Messages())
                    ADD_FAILURE() << m.texte.toStdString();
                // The window, laid out again: each grid cell whole.
                QApplication::processEvents();
                auto* grille = f->findChild<Grille*>(QStringLiteral("Grille"));
                ASSERT_NE(grille, nullptr);
                ASSERT_GT(grille->Cols(), 2);
                const QFontMetrics fm(grille->font());
                for (int c = 1; c < grille->Cols(); ++c)
                    for (int r = 0; r < 4; ++r)
                        if (fm.horizontalAdvance(grille->TextMatrix(r, c)) + 6 > grille->columnWidth(c)) {
                            ADD_FAILURE() << "grid cuts \"" << grille->TextMatrix(r, c).toStdString() << "\"";
                            r = 4, c = grille->Cols();
                        }
                // The paper: the largest velocity the window shows, whole, in its unit.
                const QString ecran = f->findChild<QLabel*>(QString::fromLatin1(fenetre.vitesse))->text();
                ASSERT_TRUE(EstNombre(ecran)) << ecran.toStdString();
                (*fenetre.imprime)();
                ASSERT_EQ(pdf.Fichiers().size(), papiers.size() + 1);
                papiers.push_back({nom, ecran, millimetres});
                for (const Commande& ferme : Services.FermeturesFenetres)
                    ferme();
                QApplication::processEvents();
            }
    const std::vector<std::vector<QStringList>> lus = PapiersLus(pdf.Fichiers());
    ASSERT_EQ(lus.size(), papiers.size());
    for (size_t i = 0; i < papiers.size(); ++i) {
        const auto& [nom, ecran, millimetres] = papiers[i];
        SCOPED_TRACE(nom);
        QStringList lignes;
        for (const QStringList& page : lus[i])
            lignes += page;
        static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
        for (const QString& l : lignes)
            EXPECT_FALSE(l.contains(exposant)) << l.toStdString();
        bool vu = false;
        for (const QString& l : lignes)
            if (l.contains(Texte(222)) && l.contains(QStringLiteral(" : "))) {
                const QStringList apres = l.section(QStringLiteral(" : "), 1).split(' ', Qt::SkipEmptyParts);
                vu = apres.size() == 2 && MemeNombre(apres[0], ecran)
                     && apres[1] == (millimetres ? QStringLiteral("m/s") : QStringLiteral("rad/s"));
                EXPECT_TRUE(vu) << l.toStdString() << " / " << ecran.toStdString();
                break;
            }
        EXPECT_TRUE(vu);
    }
    Services = ServicesProgramme{};
}

// Every figure a law paper gives beside its caption is one the window shows, digit for
// digit: the slow approach's speed shown 0.01445 is never printed 0.014, the asymmetric MSH's
// velocity coefficient shown 1.65985 never 1.66. At 1 rpm and 10000 rpm, in both units.
TEST_P(ChiffresImprimes, LesPapiersDeLoiImprimentLesChiffresDeLaFenetre)
{
    Services = ServicesProgramme{};
    ChargeLois();
    EnregistreEditeursLois();
    struct Fenetre {
        const char* nom;
        std::function<QWidget*()> ouvre;
        std::vector<std::pair<const char*, const char*>> champs; // the speed's field last
        Commande* imprime;
    };
    const Fenetre fenetres[] = {
        {"Hesser", [] { QuelLoiSpe::Image10_Click(); return static_cast<QWidget*>(LoiHes::Chargee()); },
         {{"Text1", "90"}, {"Text2", "45"}, {"Text4", ""}}, &Services.ImprimeLoiHes},
        {"Liquide", [] { ChoixQuelLoiSpe(QStringLiteral("Liquides")); return static_cast<QWidget*>(LoisLiq::Chargee()); },
         {{"Text1", "120"}, {"Text2", "90"}, {"Text3", "0.5"}, {"Text4", ""}}, &Services.ImprimeLoisLiq},
        {"MSHDis", [] { ChoixQuelLoiSpe(QStringLiteral("MSHDissyme")); return static_cast<QWidget*>(LoiMSHDis::Chargee()); },
         {{"Text1", "60"}, {"Text2", "120"}, {"Text3", "30"}, {"Text4", ""}}, &Services.ImprimeLoiMSHDis},
        {"AvanceRapide", [] { QuelLoiSpe::Image1_Click(); return static_cast<QWidget*>(LoiSpe::Chargee()); },
         {{"Text1", "120"}, {"Text2", "60"}, {"Text3", "45"}, {"Text4", "40.5"}, {"Text5", ""}},
         &Services.ImprimeLoiSpe},
        {"LoiMouv", [] { QuelLoi::Image13_Click(); return static_cast<QWidget*>(LoiMouv::Chargee()); },
         {{"Text0", "0.5"}, {"Text1", "90"}, {"Text2", "0"}, {"Text3", "30"}, {"Text4", ""}},
         &Services.ImprimeLoiMouv},
    };
    // Every paper printed first, then all read back by one run of the reader.
    struct PapierLu {
        std::string nom;
        QStringList montre;
    };
    std::vector<PapierLu> papiers;
    ImpressionPdf pdf;
    for (const Fenetre& fenetre : fenetres)
        for (const char* vitesse : {"10000", "1"})
            for (const bool millimetres : {true, false}) {
                const std::string nom = std::string(fenetre.nom) + " " + vitesse + (millimetres ? " mm" : " deg");
                SCOPED_TRACE(nom);
                QWidget* f = fenetre.ouvre();
                ASSERT_NE(f, nullptr);
                f->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
                auto* unite = f->findChild<QRadioButton*>(millimetres ? QStringLiteral("Option1") : QStringLiteral("Option2"));
                ASSERT_NE(unite, nullptr);
                QTest::mouseClick(unite, Qt::LeftButton, {}, QPoint(unite->height() / 2, unite->height() / 2));
                auto saisie = fenetre.champs;
                saisie.back().second = vitesse;
                Saisit(f, saisie);
                DialoguesScriptes::Efface();
                QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Calculer")), Qt::LeftButton);
                for (const auto& m : DialoguesScriptes::Messages())
                    ADD_FAILURE() << m.texte.toStdString();
                // What the window shows: its results and its fields.
                QStringList montre;
                for (const QLabel* l : f->findChildren<QLabel*>())
                    montre << l->text().trimmed();
                for (const QLineEdit* e : f->findChildren<QLineEdit*>())
                    montre << e->text().trimmed();
                (*fenetre.imprime)();
                ASSERT_EQ(pdf.Fichiers().size(), papiers.size() + 1);
                papiers.push_back({nom, montre});
                for (const Commande& ferme : Services.FermeturesFenetres)
                    ferme();
                QApplication::processEvents();
            }
    const std::vector<std::vector<QStringList>> lus = PapiersLus(pdf.Fichiers());
    ASSERT_EQ(lus.size(), papiers.size());
    int chiffres = 0, auDela = 0;
    for (size_t i = 0; i < papiers.size(); ++i) {
        SCOPED_TRACE(papiers[i].nom);
        for (const QStringList& page : lus[i])
            for (const QString& l : page) {
                if (!l.contains(QStringLiteral(" : ")) || l.contains(Texte(383)))
                    continue; // the date's line is no figure of the window
                const QString valeur = l.section(QStringLiteral(" : "), 1).split(' ', Qt::SkipEmptyParts).value(0);
                if (!EstNombre(valeur))
                    continue;
                ++chiffres;
                auDela += valeur.section(QLatin1Char('.'), 1).size() > 3 ? 1 : 0;
                EXPECT_TRUE(papiers[i].montre.contains(valeur)) << l.toStdString() << ": not a figure the window shows";
            }
    }
    EXPECT_GT(chiffres, 50);
    EXPECT_GT(auDela, 5); // figures beyond the papers' old three decimals are met
    Services = ServicesProgramme{};
}
