// The reports of the seven linkages printed to PDF and read back as a person reads
// them: headings over their columns, the window's values, curves inside their frame.
#include "FenetreOuverte.h"
#include "platform/Grille.h"
#include "support/Pdf.h"

#include <QRegularExpression>
#include <QTest>
#include <set>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

class ImpressionMecanismes : public FenetreOuverteTest {};

struct CasRapport {
    const char* nom;
    std::vector<std::pair<const char*, const char*>> saisie;
};

const std::vector<CasRapport>& Rapports()
{
    static const std::vector<CasRapport> cas = {
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "1000"}}},
        {"Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "1000"}}},
        {"Etaulim", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "60"}}},
        {"Excentr", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}}},
        {"Croixmal", {{"Text1", "50"}, {"Text2", "4"}, {"Text3", "60"}}},
        {"ManBiMan", {{"Text1", "20"}, {"Text2", "60"}, {"Text3", "40"}, {"Text4", "60"}, {"Text5", "100"}}},
        {"Bielcre", {{"Text1", "10"}, {"Text2", "20"}, {"Text4", "50"}, {"Text5", "100"}}},
    };
    return cas;
}

// The window shown, its fields typed as a user types them (a click in the field, its keys
// one by one), Calculer clicked and the animation run to its end.
void CalculeAuClavier(FenetreMecanisme* f, const std::vector<std::pair<const char*, const char*>>& saisie)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (const auto& [nom, texte] : saisie) {
        QLineEdit* champ = f->Champ(QString::fromLatin1(nom));
        QTest::mouseClick(champ, Qt::LeftButton);
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
    QTest::mouseClick(f->Calculer, Qt::LeftButton);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty());
    f->FinitAnimation();
}

// Decimals of a window's text ("193.6" has 1).
int Decimales(const QString& t)
{
    const int p = t.indexOf('.');
    return p < 0 ? 0 : static_cast<int>(t.size()) - p - 1;
}

// The units of a linkage read alike on its window and its report in every working
// language: "m/s", "m/s²", "rad/s", "rad/s²", never "m/sec", "rad/sec" nor "m/ sec²".
TEST_F(ImpressionMecanismes, LesUnitesSontLesMemesPartoutDansLesTroisLangues)
{
    struct Retour {
        QString langue = Etat.LangueTravail;
        ~Retour()
        {
            Etat.LangueTravail = langue;
            ChargeTextes();
        }
    } retour;
    static const QRegularExpression ancienne(QStringLiteral("/\\s*sec"));
    for (const char* langue : {"Français", "English", "Español"}) {
        Etat.LangueTravail = QString::fromUtf8(langue);
        ChargeTextes();
        for (const CasRapport& c : Rapports()) {
            SCOPED_TRACE(std::string(langue) + " " + c.nom);
            ImpressionPdf pdf;
            FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
            ASSERT_NE(f, nullptr);
            ASSERT_NO_FATAL_FAILURE(CalculeAuClavier(f, c.saisie));
            QStringList unites;
            for (const QLabel* l : f->findChildren<QLabel*>()) {
                EXPECT_FALSE(l->text().contains(ancienne)) << l->objectName().toStdString() << " " << l->text().toStdString();
                if (l->isVisibleTo(f) && l->text().contains(QLatin1String("/s")))
                    unites << l->text();
            }
            // Each window shows its velocity and acceleration units.
            const bool angulaire = unites.contains(QStringLiteral("rad/s"));
            EXPECT_TRUE(unites.contains(angulaire ? QStringLiteral("rad/s²") : QStringLiteral("m/s²")))
                << unites.join(' ').toStdString();
            EXPECT_TRUE(angulaire || unites.contains(QStringLiteral("m/s"))) << unites.join(' ').toStdString();
            QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Imprimer")), Qt::LeftButton);
            ASSERT_EQ(pdf.Fichiers().size(), 1);
            const QString papier = LignesLues(pdf.Fichiers()[0]).join('\n');
            EXPECT_FALSE(papier.contains(ancienne)) << papier.toStdString();
            EXPECT_TRUE(papier.contains(angulaire ? QStringLiteral(" rad/s²") : QStringLiteral(" m/s²"))) << papier.toStdString();
            FermeZezarododod();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(ImpressionMecanismes, LesTitresDeTableSontAuDessusDeLeursColonnesEtLesValeursSontCellesDeLaFenetre)
{
    for (const CasRapport& c : Rapports()) {
        SCOPED_TRACE(c.nom);
        ImpressionPdf pdf;
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        ASSERT_NO_FATAL_FAILURE(CalculeAuClavier(f, c.saisie));
        f->Valeurs_Click();
        QPushButton* imprimer = f->findChild<QPushButton*>(QStringLiteral("Imprimer"));
        ASSERT_TRUE(imprimer->isVisible());
        QTest::mouseClick(imprimer, Qt::LeftButton);
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const auto pages = PagesLues(pdf.Fichiers()[0]);
        ASSERT_GE(pages.size(), 2u);

        // The first table page: the heading line, then rows "0", "1", ...
        const QStringList& table = pages[1];
        const QStringList entetes = {Texte(155), Texte(156), Texte(157), Texte(241)};
        const int ligneEntete = LigneAvec(table, entetes);
        ASSERT_GE(ligneEntete, 0);
        std::vector<int> colonnes;
        int depuis = 0;
        for (const QString& e : entetes) {
            colonnes.push_back(static_cast<int>(table[ligneEntete].indexOf(e, depuis)));
            depuis = colonnes.back() + static_cast<int>(e.size());
        }
        int rangees = 0;
        int decimales[4] = {0, 0, 0, 0};
        const Grille* g = f->findChild<Grille*>(QStringLiteral("Grille"));
        ASSERT_NE(g, nullptr);
        for (int i = ligneEntete + 1; i < table.size() && rangees < 5; ++i) {
            const QString& l = table[i];
            if (l.trimmed().isEmpty())
                continue;
            const QStringList champs = l.simplified().split(' ');
            ASSERT_EQ(champs.size(), 4) << l.toStdString();
            // Position, velocity and acceleration to the thousandth, trailing zeros dropped.
            for (int k = 1; k < 4; ++k) {
                EXPECT_LE(Decimales(champs[k]), 3) << l.toStdString();
                decimales[k] = std::max(decimales[k], Decimales(champs[k]));
            }
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(ColonneChamp(l, k), colonnes[k]) << l.toStdString();
            // A row of the window's grid shows the same values at its own decimals
            // (the grid may sweep other angles than the table: any of its rows).
            // Every row under its crank angle: the engagement's from 45, a turn's from the
            // start of its range (-90 or 0).
            const int n = champs[0].toInt();
            const Plage& plage = f->Description().tableau;
            EXPECT_EQ(n, rangees + (plage.engagement ? 45 : plage.debut));
            bool trouvee = false;
            for (int r = 1; r < g->Rows() && !trouvee; ++r) {
                bool memes = true;
                for (int k = 1; k < 4; ++k) {
                    const QString ecran = g->TextMatrix(r, k);
                    const double tolerance = 0.5 * std::pow(10.0, -Decimales(ecran)) + 0.0005 + 1e-9;
                    memes = memes && !ecran.isEmpty() && std::fabs(champs[k].toDouble() - ecran.toDouble()) <= tolerance;
                }
                trouvee = memes;
            }
            EXPECT_TRUE(trouvee) << l.toStdString();
            ++rangees;
        }
        EXPECT_EQ(rangees, 5);
        for (int k = 1; k < 4; ++k)
            EXPECT_EQ(decimales[k], 3) << "column " << k;

        // The results' units stand in one column, after the longest value.
        {
            // The results block closes the page: its lines from the bottom up, each ending in a unit.
            std::vector<int> unites;
            for (int i = static_cast<int>(pages[0].size()) - 1; i >= 0; --i) {
                const QString l = pages[0][i];
                if (l.trimmed().isEmpty() && unites.empty())
                    continue;
                int u = -1;
                for (const char* unite : {" m/s²", " m/s", " mm", " rad/s²", " rad/s", " deg", " °"})
                    if (u < 0 && l.trimmed().endsWith(QString::fromUtf8(unite)))
                        u = static_cast<int>(l.lastIndexOf(QString::fromUtf8(unite).trimmed()));
                if (u < 0)
                    break;
                unites.push_back(u);
            }
            ASSERT_GE(unites.size(), 4u);
            for (int u : unites)
                EXPECT_EQ(u, unites.front()) << pages[0].join('\n').toStdString();
        }
        // Inputs and extremes on the first page are the window's texts.
        const QString premiere = pages[0].join('\n');
        for (const QLabel* l : f->findChildren<QLabel*>()) {
            const QString t = l->text();
            if (l->isVisibleTo(f) && l->objectName().startsWith(QLatin1String("Label")) && !t.isEmpty()
                && (t[0].isDigit() || t[0] == '-') && t.count('.') <= 1 && !premiere.contains(t))
                ADD_FAILURE() << l->objectName().toStdString() << " " << t.toStdString();
        }
    }
}

// Every linkage's three curves stay between the top and the foot of their frame (the
// slider-crank's velocity runs as far below the axis as above it).
TEST_F(ImpressionMecanismes, LesCourbesRestentDansLeurCadre)
{
    for (const CasRapport& c : Rapports()) {
        SCOPED_TRACE(c.nom);
        ImprimanteScriptee::Efface();
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        Saisit(f, c.saisie);
        f->Calculer_Click();
        f->Imprimer_Click();
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
        const PageImprimee& page = ImprimanteScriptee::Documents()[0].pages[0];
        double haut = 1e9, bas = -1e9;
        for (const OperationImprimee& o : page.operations)
            if (o.genre == OperationImprimee::Trait && o.a.x() == o.b.x() && std::fabs(o.a.x() - 35) < 1e-9) {
                haut = std::min(o.a.y(), o.b.y());
                bas = std::max(o.a.y(), o.b.y());
            }
        ASSERT_LT(haut, bas);
        int points = 0;
        double plusHaut = 1e9, plusBas = -1e9;
        for (const OperationImprimee& o : page.operations)
            if (o.genre == OperationImprimee::Point && o.largeur == 5) {
                ++points;
                plusHaut = std::min(plusHaut, o.a.y());
                plusBas = std::max(plusBas, o.a.y());
            }
        EXPECT_GT(points, 0);
        EXPECT_GE(plusHaut, haut - 1e-6);
        EXPECT_LE(plusBas, bas + 1e-6);
        if (std::string(c.nom) == "BielPist") {
            EXPECT_EQ(points, 3 * 361);
            EXPECT_GT(plusBas, 70); // the velocity does go below the old frame's foot
        }
    }
}

// The scale's figure of each curve stands left of the frame's line (at 35 mm), however
// long it is; the inputs' values start in one column, the Geneva wheel's centre distance
// (a number of its own form) included.
TEST_F(ImpressionMecanismes, LesEchellesRestentHorsDuCadreEtLesDonneesAlignees)
{
    const std::vector<CasRapport> cas = {
        {"Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "1000"}}},
        {"Croixmal", {{"Text1", "50"}, {"Text2", "4"}, {"Text3", "60"}}},
        {"BielPist", {{"Text1", "50"}, {"Text2", "200"}, {"Text3", "3000"}}},
    };
    for (const CasRapport& c : cas) {
        SCOPED_TRACE(c.nom);
        ImprimanteScriptee::Efface();
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        Saisit(f, c.saisie);
        f->Calculer_Click();
        ASSERT_TRUE(DialoguesScriptes::Messages().empty());
        f->Imprimer_Click();
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
        const PageImprimee& page = ImprimanteScriptee::Documents()[0].pages[0];
        Imprimante& p = Printer();
        p.ScaleMode(EchelleImpression::Millimetres);
        int echelles = 0;
        for (const OperationImprimee& o : page.operations) {
            bool nombre = false;
            o.texte.trimmed().toDouble(&nombre);
            if (o.genre != OperationImprimee::Texte || !nombre || o.a.x() >= 35 || o.a.x() < 5)
                continue;
            ++echelles;
            p.FontName(o.police);
            p.FontSize(o.taille);
            EXPECT_LE(o.a.x() + p.TextWidth(o.texte), 35 - 0.5) << o.texte.toStdString() << " at " << o.a.x();
        }
        EXPECT_EQ(echelles, 3);
        p.ScaleMode(EchelleImpression::Twips);

        // Each input line: its value's first figure in the same column.
        std::set<qsizetype> colonnes;
        for (const QString& l : Textes(page)) {
            if (!l.contains(Texte(389)) && !l.contains(Texte(171)) && !l.contains(Texte(172)))
                continue;
            static const QRegularExpression chiffre(QStringLiteral("\\s[-0-9]"));
            const qsizetype k = l.indexOf(chiffre, 12 + 20);
            ASSERT_GT(k, 0) << l.toStdString();
            colonnes.insert(k);
        }
        EXPECT_GE(colonnes.size(), 1u);
        EXPECT_EQ(colonnes.size(), 1u) << c.nom;
    }
}

// In the table the velocity's heading is not the caption of the crank's speed in rpm.
TEST_F(ImpressionMecanismes, LaVitesseDeRotationEtLaColonneDeVitessePortentDeuxNoms)
{
    for (const QString langue : {QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        ImprimanteScriptee::Efface();
        FenetreMecanisme* f = Ouvre(QStringLiteral("BielPist"));
        ASSERT_NE(f, nullptr);
        Saisit(f, Rapports()[0].saisie);
        f->Calculer_Click();
        f->Imprimer_Click();
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
        const auto& pages = ImprimanteScriptee::Documents()[0].pages;
        ASSERT_GE(pages.size(), 2u);
        QString rpm, entete;
        for (const QString& l : Textes(pages[0]))
            if (l.contains(Texte(401)))
                rpm = l.simplified();
        for (const QString& l : Textes(pages[1]))
            if (l.contains(Texte(155)) && l.contains(Texte(241)))
                entete = l.simplified();
        ASSERT_FALSE(rpm.isEmpty());
        ASSERT_FALSE(entete.isEmpty());
        const QStringList titres = entete.split(QLatin1Char(' '));
        // The speed's caption is the line's first word(s): none of them heads a column.
        const QString legende = rpm.section(QLatin1Char(' '), 0, 0);
        EXPECT_FALSE(titres.contains(legende)) << rpm.toStdString() << " / " << entete.toStdString();
        FermeZezarododod();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

namespace {

// The dotted scale lines of each report carry the curve's extreme and stand where a point of
// that value is drawn. The shaper's lever-angle curve is scaled by the whole swing (twice the
// extreme): its line stands half way, at the lever's real extreme; both of its extremes have
// one magnitude, so it goes below.
TEST_F(ImpressionMecanismes, ChaqueLigneDePleineEchellePorteLaValeurQuElleRepresente)
{
    std::vector<CasRapport> cas = Rapports();
    cas.push_back({"Etaulim", {{"Text1", "100"}, {"Text4", "101"}, {"Text5", "200"}}});
    for (const CasRapport& c : cas) {
        SCOPED_TRACE(c.nom);
        ImprimanteScriptee::Efface();
        FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
        ASSERT_NE(f, nullptr);
        Saisit(f, c.saisie);
        f->Calculer_Click();
        ASSERT_TRUE(DialoguesScriptes::Messages().empty());
        f->Imprimer_Click();
        ASSERT_EQ(ImprimanteScriptee::Documents().size(), 1u);
        const PageImprimee& page = ImprimanteScriptee::Documents()[0].pages[0];
        const ResultatMecanisme& r = f->EtatFenetre().resultat;
        const double axe = f->Description().axeGraphe;
        // The three figures left of the frame, top to bottom of the page as printed.
        std::vector<const OperationImprimee*> echelles;
        for (const OperationImprimee& o : page.operations) {
            bool nombre = false;
            o.texte.trimmed().toDouble(&nombre);
            if (o.genre == OperationImprimee::Texte && nombre && o.a.x() < 35 && o.a.x() >= 5)
                echelles.push_back(&o);
        }
        ASSERT_EQ(echelles.size(), 3u);
        const double pleines[3] = {45, 40, 35};
        const double valeurs[3] = {r.EchellePosition, r.EchelleVitesse, r.EchelleAcceleration};
        const double maxs[3] = {r.PositionMax, r.VitesseMax, r.AccelerationMax};
        const double mins[3] = {r.PositionMin, r.VitesseMin, r.AccelerationMin};
        for (int k = 0; k < 3; ++k) {
            const OperationImprimee& o = *echelles[static_cast<size_t>(k)];
            const double lu = o.texte.trimmed().toDouble();
            // Its dotted line: 2 mm below the figure's top, above or below the axis.
            const double ligne = o.a.y() + 2;
            const bool dessus = ligne < axe;
            // The figure is the curve's extreme on that side.
            EXPECT_NEAR(lu, dessus ? maxs[k] : mins[k], 0.006) << k << " " << o.texte.toStdString();
            // The line at that value: a curve point of that value is drawn there.
            EXPECT_NEAR(std::fabs(ligne - axe), pleines[k] * std::fabs(lu) / valeurs[k], 0.6) << o.texte.toStdString();
            if (k == 0 && c.nom == std::string("Etaulim")) {
                // The lever swings ±asin(R/d): square to the crank where it turns back.
                double rayon = 0, entraxe = 0;
                for (const auto& [champ, texte] : c.saisie) {
                    if (std::string(champ) == "Text1")
                        rayon = std::atof(texte);
                    if (std::string(champ) == "Text4")
                        entraxe = std::atof(texte);
                }
                const double a = std::asin(rayon / entraxe) * 180 / std::numbers::pi;
                EXPECT_NEAR(lu, -a, 0.006);
                EXPECT_NEAR(ligne - axe, 22.5, 0.6);
            }
            // Equal magnitudes put the line below.
            if (std::fabs(std::fabs(maxs[k]) - std::fabs(mins[k])) < 1e-6 * valeurs[k]
                && !(k == 0 && f->Description().positionDessus) && !(k == 1 && f->Description().vitesseDessus))
                EXPECT_FALSE(dessus) << k << " " << o.texte.toStdString();
        }
    }
}

} // namespace

namespace {

// Read alone, a paper names and places what its window shows, in each language: the
// Geneva table under the crank angles of the grid, the shaper's centre distance under the
// window's caption, the eccentric's inputs in one column and its results in another.
TEST_F(ImpressionMecanismes, LesPapiersNommentEtPlacentCeQueMontreLaFenetre)
{
    for (const QString langue : {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")}) {
        SCOPED_TRACE(langue.toStdString());
        Etat.LangueTravail = langue;
        ChargeTextes();
        const struct {
            const char* nom;
            std::vector<std::pair<const char*, const char*>> saisie;
        } cas[] = {
            {"Croixmal", {{"Text1", "50"}, {"Text2", "8"}, {"Text3", "60"}}},
            {"Etaulim", {{"Text1", "50"}, {"Text4", "150"}, {"Text5", "60"}}},
            {"Excentr", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}}},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            ImpressionPdf pdf;
            FenetreMecanisme* f = Ouvre(QString::fromLatin1(c.nom));
            ASSERT_NE(f, nullptr);
            ASSERT_NO_FATAL_FAILURE(CalculeAuClavier(f, c.saisie));
            QTest::mouseClick(f->Valeurs, Qt::LeftButton);
            QTest::mouseClick(f->Imprimer, Qt::LeftButton);
            ASSERT_EQ(pdf.Fichiers().size(), 1);
            const auto pages = PagesLues(pdf.Fichiers()[0]);
            ASSERT_GE(pages.size(), 2u);
            const QString nom = QString::fromLatin1(c.nom);
            if (nom == QLatin1String("Croixmal")) {
                // Every printed row starts with the crank angle of the grid's row: 22.5 to 157.5.
                QStringList angles;
                for (size_t p = 1; p < pages.size(); ++p)
                    for (const QString& l : pages[p]) {
                        const QStringList champs = l.simplified().split(' ');
                        bool nombre = false;
                        champs[0].toDouble(&nombre);
                        if (champs.size() == 4 && nombre)
                            angles << champs[0];
                    }
                const Grille* g = f->Grille1;
                ASSERT_EQ(angles.size(), g->Rows() - 1);
                for (int r = 1; r < g->Rows(); ++r)
                    EXPECT_EQ(angles[r - 1], g->TextMatrix(r, 0)) << r;
                EXPECT_EQ(angles.front(), QStringLiteral("22.5"));
                EXPECT_EQ(angles.back(), QStringLiteral("157.5"));
            } else if (nom == QLatin1String("Etaulim")) {
                // The centre distance under the window's caption, not a bare "length".
                const QString legende = f->Label(QStringLiteral("Label19"))->text();
                EXPECT_EQ(legende, Texte(171));
                int trouve = 0;
                for (const QString& l : pages[0])
                    if (l.contains(QRegularExpression(QStringLiteral("^\\s*") + QRegularExpression::escape(legende)
                                                      + QStringLiteral("\\s+150 mm"))))
                        ++trouve;
                EXPECT_EQ(trouve, 1) << pages[0].join('\n').toStdString();
                EXPECT_EQ(LigneAvec(pages[0], {Texte(391)}), -1);
                // The lever-angle line carries the lever's real extreme, -asin(50/150), not
                // the whole swing the curve is scaled by.
                const QString extreme = QString::number(-std::asin(50.0 / 150) * 180 / std::numbers::pi, 'f', 2);
                const QString swing = QString::number(-2 * std::asin(50.0 / 150) * 180 / std::numbers::pi, 'f', 2);
                EXPECT_EQ(extreme, QStringLiteral("-19.47"));
                const QString page = pages[0].join('\n');
                EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(extreme)
                                                             + QStringLiteral("\\s"))))
                    << page.toStdString();
                EXPECT_FALSE(page.contains(swing)) << page.toStdString();
            } else {
                // The four inputs' values in one column, the six results' in another.
                std::set<qsizetype> entrees, resultats;
                for (const QString& l : pages[0]) {
                    static const QRegularExpression valeur(QStringLiteral("\\s(-?[0-9.]+)\\s*(mm|m/sec²?|"
                                                                          "tr/min|rpm)?\\s*$"));
                    const QRegularExpressionMatch m = valeur.match(l);
                    if (!m.hasMatch())
                        continue;
                    const bool entree = l.contains(Texte(414)) || l.contains(Texte(415)) || l.contains(Texte(199))
                                        || l.contains(Texte(172));
                    const bool resultat = l.contains(Texte(238)) || l.contains(Texte(237)) || l.contains(Texte(222))
                                          || l.contains(Texte(398)) || l.contains(Texte(223)) || l.contains(Texte(399));
                    // A result's caption holds the speed's word ("Vitesse maxi"): results first.
                    if (resultat)
                        resultats.insert(m.capturedStart(1));
                    else if (entree)
                        entrees.insert(m.capturedStart(1));
                }
                EXPECT_EQ(entrees.size(), 1u) << pages[0].join('\n').toStdString();
                EXPECT_EQ(resultats.size(), 1u) << pages[0].join('\n').toStdString();
            }
            FermeZezarododod();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
