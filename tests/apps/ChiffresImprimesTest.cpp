// Every point table of both programs' papers printed in each built-in language, read
// back from its PDF as a person reads it: each row shows each of its source values
// whole, to the decimals printed (no digit cut by a column, no exponent form). The
// inertia sheet and the drum-cam table are printed from their windows and read against
// what the windows show.
#include "camprint/ImpressionCames.h"
#include "indexers/CylindriqueIndexeur.h"
#include "indexers/Enregistrement.h"
#include "inertia/Images.h"
#include "inertia/Inerties.h"
#include "laweditors/ImpressionLoi.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Pdf.h"
#include "support/Support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <algorithm>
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

// Discs of the inertia calculator, one of them of 0.1125 kgm²: each mass and inertia the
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
// whole on its row, and each heading over the column of its values.
TEST_P(ChiffresImprimes, LaTableDuTambourImprimeLesCellulesDeLaFenetreSousLeursTitres)
{
    ChargeLois();
    Services = ServicesProgramme{};
    EnregistreIndexeurs();
    Services.AfficheCylindriqueIndexeur();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    ASSERT_TRUE(f);
    f->DerouleModeles_Click();
    f->DerouleModeles->setEditText("CI 100");
    f->DerouleModeles_LostFocus();
    f->DerouleGalets->setEditText("KR 19");
    f->DerouleGalets_LostFocus();
    f->Text5->setText("8");
    f->Text6->setText("8");
    f->Text7->setText("90");
    f->DerouleLois->setCurrentText("MS");
    f->DerouleLois_LostFocus();
    f->Calculer_Click();
    ASSERT_TRUE(Etat.CalculCylindriqueIndexeurFait);
    const ModeleGrille& grille = *f->Grille1->Modele();

    ImpressionPdf pdf;
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Came"));
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    ExecuteCommande([] { Services.ImprimeCylindriqueIndexeur(); });
    FermeFenetres();
    Services = ServicesProgramme{};
    ASSERT_EQ(pdf.Fichiers().size(), 2);
    const QString fichier = pdf.Fichiers()[1];

    QStringList titres;
    for (int c = 0; c < grille.Colonnes(); ++c)
        titres << grille.Cellule(0, c);
    // The indexing rows, angles 0 to the law's duration, as the window holds them.
    const int derniere = std::min(grille.Lignes() - 1, static_cast<int>(Etat.DonneesIndexeurCylindrique.DureeLoi) + 1);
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
    const int pages = static_cast<int>(PagesLues(fichier).size());
    for (int page = 1; page <= pages; ++page) {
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
}
