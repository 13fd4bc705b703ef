// Every point table of both programs' papers printed in each built-in language, read
// back from its PDF as a person reads it: each row shows each of its source values
// whole, to the decimals printed (no digit cut by a column, no exponent form). The
// linkage reports and the indexing-drive sheet, printed from their windows, show the
// window's own numbers, with each table heading over its column.
#include "camprint/ImpressionCames.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Indexeur.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "laweditors/ImpressionLoi.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Pdf.h"
#include "support/Support.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QStringList Langues = {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")};

// Values wide and narrow: thousands, hundreds below zero, residues near zero.
double Valeur(int i, int colonne)
{
    static const double modeles[] = {1835.68068, -962.82, 3123.04651, -12345.678, 4.68e-5, -0.000187, 0.5, 99.995};
    return modeles[(i * 3 + colonne) % 8] * (colonne % 2 ? -1 : 1);
}

// A point table of `n` rows for a cam of this type.
void PointsDeCame(const QString& type, int n)
{
    Etat.TypeCame = type;
    Etat.NbPoints = n;
    Etat.PointsLoi.assign(n + 1, PointLoi{});
    Etat.PointsAngulaires.assign(n + 1, PointCinematique{});
    Etat.PointsAngulairesConjugues.assign(n + 1, PointCinematique{});
    for (int i = 0; i <= n; ++i) {
        PointLoi& p = Etat.PointsLoi[i];
        p.AngleCame = i;
        p.Position = Valeur(i, 0);
        p.Vitesse = Valeur(i, 1);
        p.Acceleration = Valeur(i, 2);
        p.Force = Valeur(i, 3) * 100;
        p.Couple = Valeur(i, 4);
        p.RayonGuide = Valeur(i, 5) + 50;
        p.RayonSuiveur = Valeur(i, 6);
        Etat.PointsAngulaires[i] = {Valeur(i, 7), Valeur(i, 8), Valeur(i, 9)};
        Etat.PointsAngulairesConjugues[i] = {Valeur(i, 10), Valeur(i, 11), Valeur(i, 12)};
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
    for (int i = 1; i <= Etat.NbPoints; ++i) {
        const PointLoi& p = Etat.PointsLoi[i];
        const PointCinematique& a = Etat.PointsAngulaires[i];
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
    for (int i = 1; i <= Etat.NbPoints; ++i)
        r.push_back({Etat.PointsLoi[i].AngleCame, Etat.PointsLoi[i].Force, Etat.PointsLoi[i].Couple});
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
                           for (int i = 1; i <= Etat.NbPoints; ++i) {
                               const PointCinematique& a = Etat.PointsAngulairesConjugues[i];
                               const PointLoi& p = Etat.PointsLoi[i];
                               r.push_back({static_cast<double>(i), a.Position, a.Vitesse, a.Acceleration,
                                            p.RayonGuide, p.RayonSuiveur});
                           }
                           return r;
                       }});
    // The law listing: a fast advance whose values pass 1000 and -100.
    papiers.push_back({"Loi",
                       [] {
                           Etat.PointsParDegre = 1;
                           Etat.NbPoints = 120;
                           Etat.PointsLoi.assign(121, PointLoi{});
                           for (int i = 0; i <= 120; ++i) {
                               PointLoi& p = Etat.PointsLoi[i];
                               p.PositionLoi = Valeur(i, 0);
                               p.VitesseLoi = Valeur(i, 1);
                               p.AccelerationLoi = Valeur(i, 2);
                           }
                           DocumentLoi d;
                           d.titre = QStringLiteral("MS");
                           ImprimeLoi(d);
                       },
                       [] {
                           std::vector<std::vector<double>> r;
                           for (int i = 1; i <= Etat.NbPoints; ++i) {
                               const PointLoi& p = Etat.PointsLoi[i];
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
        FermeZezarododod();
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
                EXPECT_EQ(champs[0].toInt(), rangees) << table[i].toStdString();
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
    ASSERT_TRUE(DialoguesScriptes::Messages().empty());
    ASSERT_TRUE(f->Imprimer->isEnabled());
    QTest::mouseClick(f->Imprimer, Qt::LeftButton);
    for (const auto& m : DialoguesScriptes::Messages())
        ADD_FAILURE() << m.texte.toStdString();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    // Each result: its caption's line gives the window's number whole, after " : ".
    const std::pair<int, const char*> resultats[] = {
        {275, "Label26"}, {245, "Label28"}, {236, "Label30"}, {277, "Label34"}, {278, "Label37"}};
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
