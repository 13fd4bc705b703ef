// The papers whose figures moved last (a force that keeps its sign where the roller path runs
// backwards, a conjugate pair's torque angle between rows, a globoidal housing edited from
// the catalogue, a solid reduced to the shaft): each printed to PDF in each built-in
// language and read back against the window of the same study: every figure whole and
// equal to the window's, each heading over its column, the ink black.
#include "EtudesTapees.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/Enregistrement.h"
#include "camdesign/calc/EtudeCame.h"
#include "camprint/Enregistrement.h"
#include "frame/Routage.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "inertia/Images.h"
#include "inertia/Inerties.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace {

bool EstNombre(const QString& jeton)
{
    static const QRegularExpression nombre(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return nombre.match(jeton).hasMatch();
}

int Decimales(const QString& jeton)
{
    const qsizetype point = jeton.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(jeton.size() - point - 1);
}

// A printed number and a window's text that can be roundings of one value, each to its own
// decimals, the paper keeping at least the window's.
bool MemeNombre(const QString& papier, const QString& ecran)
{
    if (!EstNombre(papier) || !EstNombre(ecran) || Decimales(papier) < Decimales(ecran))
        return false;
    const double ecart = 0.5 * (std::pow(10.0, -Decimales(papier)) + std::pow(10.0, -Decimales(ecran)));
    return std::fabs(papier.toDouble() - ecran.toDouble()) <= ecart * (1 + 1e-9) + 1e-12;
}

// Start column and text of each run of non-blank characters of a line.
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

// What follows " : " (or ": ") on the one line that holds the caption whole; empty when the
// caption stands on no line or on several.
std::optional<QString> ApresLegende(const QStringList& lignes, const QString& legende)
{
    std::optional<QString> trouve;
    for (const QString& l : lignes) {
        const qsizetype i = l.indexOf(legende);
        if (i < 0)
            continue;
        const qsizetype deux = l.indexOf(QLatin1Char(':'), i + legende.size());
        if (deux < 0)
            continue;
        if (trouve)
            return std::nullopt;
        trouve = l.mid(deux + 1).trimmed();
    }
    return trouve;
}

// No number anywhere in an exponent form, none cut into "###" or "*".
void AucunChiffreAbime(const QStringList& lignes)
{
    static const QRegularExpression abime(QStringLiteral("[0-9][eE][-+]?[0-9]|###|\\binf\\b|\\bnan\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& l : lignes)
        EXPECT_FALSE(l.contains(abime)) << l.toStdString();
}

// The ink of every word of a page: black, never a colour or a grey.
void EncreNoire(const QString& fichier, int page, const QStringList& mots)
{
    const int dpi = 100;
    const QImage image = ImagePdf(fichier, page, dpi);
    ASSERT_FALSE(image.isNull());
    int vus = 0;
    for (const MotPdf& m : MotsPdf(fichier, page)) {
        if (!mots.contains(m.texte))
            continue;
        ++vus;
        const QColor c = EncreDans(image, m.boite, dpi);
        EXPECT_LT(c.red() + c.green() + c.blue(), 3 * 60) << m.texte.toStdString();
        EXPECT_LT(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}), 40)
            << m.texte.toStdString() << " in colour";
    }
    EXPECT_GT(vus, 0) << mots.join(' ').toStdString();
}

// Every row of `n` numbers of a table under its headings' line (repeated on each page): each
// number overlaps its heading. The rows seen.
int ValeursSousLeursTitres(const QStringList& table, const QStringList& entetes)
{
    int rangees = 0, entete = -1;
    std::vector<std::pair<int, int>> colonnes;
    for (int i = 0; i < table.size(); ++i) {
        if (LigneAvec({table[i]}, entetes) == 0) {
            entete = i;
            colonnes.clear();
            qsizetype depuis = 0;
            for (const QString& e : entetes) {
                const qsizetype c = table[i].indexOf(e, depuis);
                colonnes.push_back({static_cast<int>(c), static_cast<int>(c + e.size())});
                depuis = c + e.size();
            }
            continue;
        }
        const auto champs = Champs(table[i]);
        if (champs.size() != static_cast<size_t>(entetes.size())
            || !std::all_of(champs.begin(), champs.end(), [](const auto& c) { return EstNombre(c.second); }))
            continue;
        EXPECT_GE(entete, 0) << "a row before its headings: " << table[i].toStdString();
        if (entete < 0)
            return rangees;
        for (size_t k = 0; k < champs.size(); ++k) {
            const int debut = champs[k].first, fin = debut + static_cast<int>(champs[k].second.size());
            EXPECT_TRUE(debut < colonnes[k].second && fin > colonnes[k].first)
                << table[entete].toStdString() << "\n" << table[i].toStdString();
        }
        ++rangees;
    }
    return rangees;
}

class PapiersRevus : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ReinitialiseEtat();
        Services = ServicesProgramme{};
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        Etat.LangueTravail = GetParam();
        ChargeTextes();
        ChargeLois();
        EnregistreCamDesign();
        EnregistreResultat();
        EnregistreFichiersCame();
        EnregistreImpressionCame();
        EnregistreCamesConjuguees();
        DialoguesScriptes::Active();
        DialoguesScriptes::Efface();
        Etat.NomFichier = QStringLiteral("Essai");
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        GlobiqueIndexeur::Decharge();
        for (const Commande& ferme : Services.FermeturesFenetres)
            ferme();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services = ServicesProgramme{};
        DialoguesScriptes::Desactive();
        dossier.reset();
    }

    // The papers of some print options, through the File menu's road: each file's name.
    QStringList Imprime(void (*choisit)(OptionsImpression&))
    {
        OptionsImpression o{false, false, false, false, false, false, false};
        choisit(o);
        RouteImpression(o);
        QApplication::processEvents();
        return pdf.Fichiers();
    }

    std::unique_ptr<DossierProgramme> dossier;
    ImpressionPdf pdf;
};

} // namespace

// An arm disc whose roller path runs backwards round the cam over its rise (120/40/110/100,
// 25 degrees, 0 -> 35 CYC over 60 degrees): the force table prints the results window's
// force and torque at every angle, under their headings, and the force runs on without a
// jump (a sign taken from an angle's branch jumped from +115 N to -125 N there).
TEST_P(PapiersRevus, LaForceDuBrasQuiReculeSImprimeCommeALEcranSansSaut)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = DatoCama::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "120"}, {f->Text2, "40"}, {f->Text3, "110"}, {f->Text4, "100"}, {f->Text5, "25"},
                    {f->Text6, "10"}, {f->Text18, "100"}, {f->Text7, "0.5"}, {f->Text8, "0.5"}, {f->Text9, "10"},
                    {f->Text10, "1"}, {f->Text11, "0"}, {f->Text12, "0"}});
    SaisitEtQuitte(f->Text13, QStringLiteral("4"));
    TapePages(f, {{"35", "60", "CYC"}, {"35", "60", "CYC"}, {"0", "120", "CYC"}, {"0", "120", "CYC"}}, "0");
    DialoguesScriptes::Efface();
    // The 10 mm roller is said to be too large for the outer profile near 10 degrees: a
    // warning, the study is computed.
    Clique(f->Calculer);
    DialoguesScriptes::Efface();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    MontreActive(r);
    const Grille* forces = r->GrilleNommee(QStringLiteral("Grille5"));
    ASSERT_GT(forces->Rows(), 100);

    const QStringList fichiers = Imprime([](OptionsImpression& o) {
        o.PointForces = true;
        o.PointsRemarq = true;
        o.PointLoi = true;
    });
    ASSERT_EQ(fichiers.size(), 3);
    // Each paper known by its title.
    const auto papiers = PapiersLus(fichiers);
    QStringList table, remarquables, loi;
    QString fichierTable;
    for (size_t k = 0; k < papiers.size(); ++k) {
        QStringList lignes;
        for (const QStringList& p : papiers[k])
            lignes += p;
        if (LigneAvec(lignes, {Texte(466)}) >= 0) {
            loi = lignes;
        } else if (LigneAvec(lignes, {Texte(465)}) >= 0) {
            table = lignes;
            fichierTable = fichiers[static_cast<qsizetype>(k)];
        } else {
            remarquables = lignes;
        }
    }
    ASSERT_FALSE(table.isEmpty());
    ASSERT_FALSE(remarquables.isEmpty());
    AucunChiffreAbime(table);
    AucunChiffreAbime(remarquables);

    // The window's rows by cam angle.
    std::map<QString, std::pair<QString, QString>> ecran;
    double forceMaxi = 0;
    for (int i = 1; i < forces->Rows(); ++i) {
        ecran[QString::number(Val(forces->TextMatrix(i, 0)), 'f', 2)] = {forces->TextMatrix(i, 1), forces->TextMatrix(i, 2)};
        forceMaxi = std::max(forceMaxi, std::fabs(Val(forces->TextMatrix(i, 1))));
    }
    ASSERT_GT(forceMaxi, 50);

    // Headings: angle, force, torque, each over the values of its column.
    const QStringList entetes = {Texte(155), Texte(77), Texte(242)};
    int rangees = 0, entete = -1;
    std::vector<std::pair<int, int>> colonnes;
    std::optional<double> precedente;
    for (int i = 0; i < table.size(); ++i) {
        if (LigneAvec({table[i]}, entetes) == 0) {
            entete = i;
            colonnes.clear();
            qsizetype depuis = 0;
            for (const QString& e : entetes) {
                const qsizetype c = table[i].indexOf(e, depuis);
                colonnes.push_back({static_cast<int>(c), static_cast<int>(c + e.size())});
                depuis = c + e.size();
            }
            continue;
        }
        const auto champs = Champs(table[i]);
        if (champs.size() != 3 || !EstNombre(champs[0].second) || !EstNombre(champs[1].second))
            continue;
        ASSERT_GE(entete, 0) << "a row before its headings: " << table[i].toStdString();
        for (size_t k = 0; k < 3; ++k) {
            const int debut = champs[k].first, fin = debut + static_cast<int>(champs[k].second.size());
            EXPECT_TRUE(debut < colonnes[k].second && fin > colonnes[k].first)
                << table[entete].toStdString() << "\n" << table[i].toStdString();
        }
        const auto it = ecran.find(QString::number(champs[0].second.toDouble(), 'f', 2));
        ASSERT_NE(it, ecran.end()) << table[i].toStdString();
        EXPECT_TRUE(MemeNombre(champs[1].second, it->second.first)) << table[i].toStdString() << " / window "
                                                                    << it->second.first.toStdString();
        EXPECT_TRUE(MemeNombre(champs[2].second, it->second.second)) << table[i].toStdString() << " / window "
                                                                     << it->second.second.toStdString();
        // Half a degree on, the force moves by a small share of its largest, never by its size.
        const double force = champs[1].second.toDouble();
        if (precedente)
            EXPECT_LT(std::fabs(force - *precedente), 0.25 * forceMaxi) << table[i].toStdString();
        precedente = force;
        ++rangees;
    }
    EXPECT_EQ(rangees, forces->Rows() - 2);
    // The law table beside it: the cam angle, the pitch radius's law, the arm's, each value
    // under its heading.
    AucunChiffreAbime(loi);
    EXPECT_EQ(ValeursSousLeursTitres(loi, {Texte(155), Texte(76), Texte(157), Texte(241), Texte(246), Texte(157), Texte(241)}),
              forces->Rows() - 2);
    EncreNoire(fichierTable, 1, entetes.join(' ').split(' ', Qt::SkipEmptyParts));

    // The key points: the largest force and torque, and where, as the window gives them.
    for (const auto& [legende, valeur, angle] :
         {std::tuple{484, 21, 38}, std::tuple{485, 22, 109}}) {
        SCOPED_TRACE(Texte(legende).toStdString());
        int i = LigneAvec(remarquables, {Texte(legende)});
        ASSERT_GE(i, 0) << remarquables.join('\n').toStdString();
        const QString v = remarquables[i].section(QStringLiteral(" : "), 1).trimmed();
        EXPECT_TRUE(MemeNombre(v, r->Etiquette(valeur)->text())) << remarquables[i].toStdString() << " / window "
                                                                 << r->Etiquette(valeur)->text().toStdString();
        ASSERT_LT(i + 1, remarquables.size());
        const QString a = remarquables[i + 1].section(QStringLiteral(" : "), 1).trimmed();
        EXPECT_TRUE(remarquables[i + 1].contains(Texte(478))) << remarquables[i + 1].toStdString();
        EXPECT_TRUE(MemeNombre(a, r->Etiquette(angle)->text())) << remarquables[i + 1].toStdString() << " / window "
                                                                << r->Etiquette(angle)->text().toStdString();
    }
}

// An arm disc whose load pulls the roller off the cam for the whole turn (pivot 90/60, O1-A
// 80, O1-P 90, 20 degrees, roller 12, 60 rpm, 1 kg at A, the arm -20 -> -35 degrees CYC):
// every row of the Forces tab is negative, and so are the largest force and torque the
// results and the key points give: the signed values of largest size, never their sizes.
TEST_P(PapiersRevus, LesPlusGrandsEffortsGardentLeurSigne)
{
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* f = DatoCama::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "90"}, {f->Text2, "60"}, {f->Text3, "80"}, {f->Text4, "90"}, {f->Text5, "20"},
                    {f->Text6, "12"}, {f->Text18, "60"}, {f->Text7, "0"}, {f->Text8, "0"}, {f->Text9, "10"},
                    {f->Text10, "1"}, {f->Text11, "0"}, {f->Text12, "0"}});
    SaisitEtQuitte(f->Text13, QStringLiteral("2"));
    TapePages(f, {{"-35", "180", "CYC"}, {"-20", "180", "CYC"}}, "-20");
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    DialoguesScriptes::Efface();
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    MontreActive(r);
    const Grille* forces = r->GrilleNommee(QStringLiteral("Grille5"));
    ASSERT_GT(forces->Rows(), 100);
    // The rows' largest sizes, with their signs.
    double force = 0, couple = 0;
    for (int i = 1; i < forces->Rows(); ++i) {
        const double f1 = Val(forces->TextMatrix(i, 1)), c1 = Val(forces->TextMatrix(i, 2));
        if (std::fabs(f1) > std::fabs(force))
            force = f1;
        if (std::fabs(c1) > std::fabs(couple))
            couple = c1;
    }
    ASSERT_LT(force, -1);
    ASSERT_LT(couple, -0.01);
    // The motion's peak: at least the largest row's size, and of its sign.
    for (const auto& [etiquette, ligne] : {std::pair{21, force}, {22, couple}}) {
        const double montre = Val(r->Etiquette(etiquette)->text());
        EXPECT_LE(montre, ligne + 0.005) << r->Etiquette(etiquette)->text().toStdString();
        EXPECT_GT(montre, 1.01 * ligne - 0.005) << r->Etiquette(etiquette)->text().toStdString();
    }
    const QStringList fichiers = Imprime([](OptionsImpression& o) { o.PointsRemarq = true; });
    ASSERT_EQ(fichiers.size(), 1);
    const QStringList lignes = LignesLues(fichiers[0]);
    AucunChiffreAbime(lignes);
    for (const auto& [legende, valeur] : {std::pair{484, 21}, {485, 22}}) {
        SCOPED_TRACE(Texte(legende).toStdString());
        const int i = LigneAvec(lignes, {Texte(legende)});
        ASSERT_GE(i, 0) << lignes.join('\n').toStdString();
        const QString v = lignes[i].section(QStringLiteral(" : "), 1).trimmed();
        EXPECT_TRUE(v.startsWith(QLatin1Char('-'))) << lignes[i].toStdString();
        EXPECT_TRUE(MemeNombre(v, r->Etiquette(valeur)->text())) << lignes[i].toStdString() << " / window "
                                                                 << r->Etiquette(valeur)->text().toStdString();
    }
}

// A conjugate pair whose guide rises 20 -> 50 degrees by a cycloid over 170 degrees, with its
// inertia alone: the torque peaks a third of the way up, at 170/3 = 56.67 degrees; its key
// points print that angle and that torque as the window shows them.
TEST_P(PapiersRevus, LeCoupleDesConjugueesSImprimeAuTiersDeLaMontee)
{
    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    Services.AfficheCamesConjuguees();
    CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
    ASSERT_TRUE(f);
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "120"}, {f->Text15, "0"}, {f->Text2, "90"}, {f->Text3, "10"}, {f->Text4, "90"},
                    {f->Text5, "10"}, {f->Text6, "70"}, {f->Text7, "60"}, {f->Text13, "0.2"}, {f->Text16, "0"}});
    SaisitEtQuitte(f->Text8, QStringLiteral("2"));
    QTest::keyClick(f->Combo2, Qt::Key_Tab);
    TapePages(f->Text9, f->Text10, f->Text11, f->Combo1, f->Text12, f->Suivante,
              {{"50", "170", "CYC"}, {"20", "190", "CYC"}}, "20");
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    for (const auto& m : DialoguesScriptes::Messages())
        ADD_FAILURE() << m.texte.toStdString();
    ASSERT_GT(f->CamesCalculees(), 0);
    EXPECT_EQ(f->Label(109)->text(), QStringLiteral("56.67"));

    const QStringList fichiers = Imprime([](OptionsImpression& o) { o.PointsRemarq = true; });
    ASSERT_EQ(fichiers.size(), 1);
    const QStringList lignes = LignesLues(fichiers[0]);
    AucunChiffreAbime(lignes);
    const int i = LigneAvec(lignes, {Texte(485)});
    ASSERT_GE(i, 0) << lignes.join('\n').toStdString();
    const QString couple = lignes[i].section(QStringLiteral(" : "), 1).trimmed();
    EXPECT_TRUE(MemeNombre(couple, f->Label(68)->text())) << lignes[i].toStdString() << " / window "
                                                          << f->Label(68)->text().toStdString();
    ASSERT_LT(i + 1, lignes.size());
    EXPECT_TRUE(lignes[i + 1].contains(Texte(478))) << lignes[i + 1].toStdString();
    EXPECT_EQ(lignes[i + 1].section(QStringLiteral(" : "), 1).trimmed(), QStringLiteral("56.67"));
    EncreNoire(fichiers[0], 1, Texte(485).split(' ', Qt::SkipEmptyParts));
}

// GLB 225 with KR 40, 10 stops, 8 rollers, 150 degrees, MS, its centre distance edited to
// 230: the sheet names the housing "edited from GLB 225" whole in the language, prints the
// pitch radius of its convention (turret radius and half a roller: 175) and the cam width
// the window shows beyond its limit, marked as the window's red.
TEST_P(PapiersRevus, LaFeuilleGlobiqueNommeLeBoitierModifieEtSonRayonPrimitif)
{
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 225"));
    ChoisitALaSouris(f->DerouleGalets, QStringLiteral("KR 40"));
    Saisit(f->Text5, QStringLiteral("16"));
    Saisit(f->Text6, QStringLiteral("8"));
    Saisit(f->Text7, QStringLiteral("240"));
    ChoisitALaSouris(f->DerouleLois, QStringLiteral("MS"));
    Saisit(f->Text1, QStringLiteral("230"));
    DialoguesScriptes::Efface();
    f->SSTab1->setCurrentIndex(0);
    Clique(f->Calculer);
    for (const auto& m : DialoguesScriptes::Messages())
        ADD_FAILURE() << m.texte.toStdString();
    // The model's convention: the rollers' mid-height half a roller out from the turret.
    const double R = 165, H = 20, D = 40, rp = R + H / 2;
    EXPECT_DOUBLE_EQ(Val(f->Text17->text()), rp);
    const double ro = std::hypot(D / 2, rp + H / 2);
    const double largeur = 2 * ro * std::sin(2 * std::numbers::pi / 8 - std::atan(D / 2 / (rp + H / 2)));
    EXPECT_NEAR(Val(f->Legende(QStringLiteral("Label17"))), largeur, 0.0005);
    EXPECT_TRUE(f->EnRouge(QStringLiteral("Label17")));

    f->ImprimeCapacites_Click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QString fichier = pdf.Fichiers()[0];
    const QStringList lignes = LignesLues(fichier);
    AucunChiffreAbime(lignes);
    const auto modele = ApresLegende(lignes, Texte(593));
    ASSERT_TRUE(modele) << lignes.join('\n').toStdString();
    EXPECT_EQ(*modele, Texte(2080).arg(QStringLiteral("GLB 225")));
    const auto primitif = ApresLegende(lignes, Texte(556));
    ASSERT_TRUE(primitif);
    EXPECT_EQ(*primitif, f->Text17->text() + QStringLiteral(" mm"));
    const auto entraxe = ApresLegende(lignes, Texte(171));
    ASSERT_TRUE(entraxe);
    EXPECT_EQ(*entraxe, QStringLiteral("230 mm"));
    const auto largeurLue = ApresLegende(lignes, Texte(576));
    ASSERT_TRUE(largeurLue);
    EXPECT_EQ(largeurLue->split(' ', Qt::SkipEmptyParts),
              QStringList({f->Legende(QStringLiteral("Label17")), QStringLiteral("??"), QStringLiteral("mm")}))
        << largeurLue->toStdString();
    // Out of its limit is said by the marks, the ink stays black.
    QStringList mots = Texte(2080).arg(QStringLiteral("GLB 225")).split(' ', Qt::SkipEmptyParts);
    mots << f->Legende(QStringLiteral("Label17")) << QStringLiteral("??");
    EncreNoire(fichier, 1, mots);
}

// Discs on a shaft, one turning at a quarter of the shaft's speed (ratio 4 as the caption's
// tooltip defines it): the window reduces its inertia by 16, and the sheet prints each row's
// ratio, mass and reduced inertia as the window's list shows them, under their headings,
// with the window's totals.
TEST_P(PapiersRevus, LaFeuilleDInertiesImprimeLInertieRameneeALArbre)
{
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    Inerties f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.ChoixSolide(1);
    const struct {
        const char *masse, *diametre, *rapport;
    } disques[] = {{"2", "400", "4"}, {"12.5", "250", "1"}, {"0.75", "1200", "0.5"}};
    double total = 0;
    for (const auto& d : disques) {
        for (const auto& [champ, texte] : {std::pair{f.Text3, d.masse}, {f.Text6, d.diametre}, {f.Text2, d.rapport}}) {
            QTest::mouseClick(champ, Qt::LeftButton);
            champ->selectAll();
            QTest::keyClick(champ, Qt::Key_Backspace);
            QTest::keyClicks(champ, QString::fromLatin1(texte));
        }
        QTest::keyClick(f.Text2, Qt::Key_Tab);
        const double M = Val(QString::fromLatin1(d.masse)), D = Val(QString::fromLatin1(d.diametre)) / 1000;
        const double i = Val(QString::fromLatin1(d.rapport));
        const double J = M * D * D / 8 / (i * i);
        EXPECT_NEAR(Val(f.Label17->text()), J, std::max(0.0005, J * 0.005)) << f.Label17->text().toStdString();
        total += J;
        QTest::mouseClick(f.Plus, Qt::LeftButton);
    }
    ASSERT_EQ(f.Grille1->Rows(), 1 + static_cast<int>(std::size(disques)));
    EXPECT_NEAR(Val(f.Grille2->TextMatrix(0, 2)), total, total * 0.005);

    f.M_InertieImprime_Click();
    ASSERT_EQ(pdf.Fichiers().size(), 1);
    const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
    // Dated as every other paper: the month named in the working language ("17 diciembre
    // 2026"), never the system's English.
    EXPECT_GE(LigneAvec(lignes, {DateLongue(QDate::currentDate(), Etat.LangueTravail)}), 0)
        << lignes.join('\n').toStdString();
    AucunChiffreAbime(lignes);
    int entete = -1;
    for (int i = 0; i < lignes.size() && entete < 0; ++i)
        if (lignes[i].contains(Texte(192)) && lignes[i].contains(Texte(343)))
            entete = i;
    ASSERT_GE(entete, 0) << lignes.join('\n').toStdString();
    const int colonneRapport = static_cast<int>(lignes[entete].indexOf(Texte(495)));
    ASSERT_GE(colonneRapport, 0) << lignes[entete].toStdString();
    const int colonneMasse = static_cast<int>(lignes[entete].indexOf(Texte(192)));
    const int colonneInertie = static_cast<int>(lignes[entete].indexOf(Texte(343)));
    int depuis = entete + 1;
    for (int r = 1; r < f.Grille1->Rows(); ++r) {
        const QString masse = f.Grille1->TextMatrix(r, 1), inertie = f.Grille1->TextMatrix(r, 2);
        SCOPED_TRACE(masse.toStdString() + " " + inertie.toStdString());
        int trouvee = -1;
        for (int i = depuis; i < lignes.size() && trouvee < 0; ++i) {
            const auto champs = Champs(lignes[i]);
            if (champs.size() >= 4 && champs[2].second == masse && champs.back().second == inertie)
                trouvee = i;
        }
        ASSERT_GE(trouvee, 0) << lignes.join('\n').toStdString();
        const auto champs = Champs(lignes[trouvee]);
        EXPECT_EQ(Val(champs[1].second), Val(QString::fromLatin1(disques[r - 1].rapport))) << lignes[trouvee].toStdString();
        for (const auto& [champ, colonne, titre] :
             {std::tuple{champs[1], colonneRapport, Texte(495)}, std::tuple{champs[2], colonneMasse, Texte(192)},
              std::tuple{champs.back(), colonneInertie, Texte(343)}}) {
            const int debut = champ.first, fin = debut + static_cast<int>(champ.second.size());
            EXPECT_TRUE(debut < colonne + titre.size() && fin > colonne)
                << lignes[entete].toStdString() << "\n" << lignes[trouvee].toStdString();
        }
        depuis = trouvee + 1;
    }
    const int i = LigneAvec(lignes, {Texte(492), QStringLiteral("=")});
    ASSERT_GE(i, 0);
    const QString imprime = lignes[i].section(QLatin1Char('='), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    EXPECT_TRUE(MemeNombre(imprime, f.Grille2->TextMatrix(0, 2))) << lignes[i].toStdString();
    EncreNoire(pdf.Fichiers()[0], 1, (Texte(192) + ' ' + Texte(343)).split(' ', Qt::SkipEmptyParts));
}

INSTANTIATE_TEST_SUITE_P(Langues, PapiersRevus,
                         ::testing::Values(QStringLiteral("Français"), QStringLiteral("English"),
                                           QStringLiteral("Español")));
