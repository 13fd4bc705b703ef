// Globoidal studies that cannot be made, entered by every way into them: the window driven
// by events, a law point file, a catalogue save. Each is refused naming its field and values;
// the sound study beside it computes or is saved, and says so.
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/calc/CalculGlobique.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "platform/Plages.h"
#include "support/TravailFactice.h"
#include "support/EtudesGlobiques.h"
#include "support/Evenements.h"
#include "support/Support.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {

class RefusGlobiques : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        // The working language's own texts: each refusal is read as the user reads it.
        Etat.LangueTravail = QStringLiteral("English");
        ChargeTextes();
        DialoguesScriptes::Efface();
        ImprimanteScriptee::Enregistre();
        ImprimanteScriptee::Efface();
    }
    void TearDown() override
    {
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
        ImprimanteScriptee::Desactive();
        dossier.reset();
    }
    static std::vector<QString> Messages()
    {
        std::vector<QString> m;
        for (const auto& message : DialoguesScriptes::Messages())
            m.push_back(message.texte);
        DialoguesScriptes::Efface();
        return m;
    }
    QString Profil(const QString& nom) const { return dossier->Fichier(QStringLiteral("Profils/") + nom); }
    std::unique_ptr<DossierProgramme> dossier;
};

void Tape(QLineEdit* champ, const QString& texte)
{
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
}

// A cycloidal swing out over a degrees, a dwell of b, a cycloidal return over c, then rest,
// by half degrees; velocities and accelerations per unit of the a + b + c moved over. The
// return's last row holds `fin`: 0, or the 1.1e-16 that 1 - s leaves.
std::vector<PointCinematique> AllerRetour(double a, double b, double c, double fin)
{
    const double pi = std::numbers::pi, total = a + b + c;
    std::vector<PointCinematique> pts(722);
    for (int r = 0; r <= 720; ++r) {
        const double angle = std::min(r / 2.0, total);
        if (angle <= a) {
            const double x = angle / a, k = total / a;
            pts[r] = {x - std::sin(2 * pi * x) / (2 * pi), k * (1 - std::cos(2 * pi * x)), k * k * 2 * pi * std::sin(2 * pi * x)};
        } else if (angle <= a + b) {
            pts[r] = {1, 0, 0};
        } else {
            const double x = (angle - a - b) / c, k = total / c;
            pts[r] = {1 - (x - std::sin(2 * pi * x) / (2 * pi)), -k * (1 - std::cos(2 * pi * x)),
                      -k * k * 2 * pi * std::sin(2 * pi * x)};
        }
        if (r / 2.0 > total)
            pts[r] = {};
    }
    pts[static_cast<size_t>(2 * total)] = {fin, 0, 0};
    pts[721] = {};
    return pts;
}

void EcritPoints(const QString& chemin, const std::vector<PointCinematique>& pts)
{
    QByteArray b;
    for (int r = 0; r <= 720; ++r)
        b += QByteArray::number(pts[r].Position, 'g', 17) + ';' + QByteArray::number(pts[r].Vitesse, 'g', 17) + ';'
             + QByteArray::number(pts[r].Acceleration, 'g', 17) + "\r\n";
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A cycloidal rise over `angle` degrees, then at rest at 1: as the law windows write it.
void EcritMontee(const QString& chemin, double angle)
{
    const double pi = std::numbers::pi;
    QByteArray b;
    for (int r = 0; r <= 720; ++r) {
        const double x = std::min(r / (2 * angle), 1.0);
        const bool monte = r < 2 * angle;
        b += QByteArray::number(monte ? x - std::sin(2 * pi * x) / (2 * pi) : 1, 'g', 15) + ';'
             + QByteArray::number(monte ? 1 - std::cos(2 * pi * x) : 0, 'g', 15) + ';'
             + QByteArray::number(monte ? 2 * pi * std::sin(2 * pi * x) : 0, 'g', 15) + "\r\n";
    }
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QString Capacite(const QString& texte)
{
    return Texte(713).arg(texte, QStringLiteral("0"), QString::number(PlageDe(GrandeurPhysique::Charge).max, 'g', 15));
}

// A turret too large for its centre distance: both texts, one after the other.
QString MessageGeometrie() { return Texte(535) + QLatin1Char(' ') + Texte(536); }

} // namespace

// The indexer's form: empty, it is asked for its centre distance (not told its turret is too
// large); each required field emptied in turn is named with its range and gets the focus,
// a roller rated 0 included; the study beside them computes.
TEST_F(RefusGlobiques, IndexeurChampVideNommeAvecSaPlage)
{
    using G = GrandeurPhysique;
    GlobiqueIndexeur* f = GlobiqueIndexeur::Instance();
    MontreActive(f);
    Clique(f->Calculer);
    std::vector<QString> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(m[0], MessagePlage(QString(), G::Longueur), f->Text1, &raison)) << raison.toStdString();
    EXPECT_FALSE(m[0].contains(Texte(535)));
    EXPECT_FALSE(TravailCourant(GlobiqueIndexeur::Chargee()));

    IndexeurRempli();
    Messages();
    const struct {
        QLineEdit* champ;
        QString message;
    } cas[] = {{f->Text1, MessagePlage(QString(), G::Longueur)},
               {f->Text2, MessagePlage(QString(), G::Longueur)},
               {f->Text5, MessagePlage(QString(), G::ArretsIndexeurGlobique)},
               {f->Text6, MessagePlage(QString(), G::GaletsIndexeurGlobique)},
               {f->Text7, MessagePlage(QString(), G::AngleTour)},
               {f->Text8, MessagePlage(QString(), G::DimensionGalet)},
               {f->Text9, MessagePlage(QString(), G::DimensionGalet)},
               {f->Text10, MessagePlage(QString(), G::Charge)},
               {f->Text11, MessagePlage(QString(), G::Charge)}};
    const QList<QLineEdit*> champs = f->findChildren<QLineEdit*>();
    for (const auto& k : cas) {
        SCOPED_TRACE(k.champ->objectName().toStdString());
        QStringList textes;
        for (const QLineEdit* c : champs)
            textes << c->text();
        f->SSTab1->setCurrentIndex(0);
        Tape(k.champ, QString());
        Clique(f->Calculer);
        m = Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(RefusNommeLeChamp(m[0], k.message, k.champ, &raison)) << raison.toStdString();
        EXPECT_FALSE(TravailCourant(GlobiqueIndexeur::Chargee()));
        for (qsizetype i = 0; i < champs.size(); ++i)
            champs[i]->setText(textes[i]);
    }
    f->SSTab1->setCurrentIndex(0);
    Clique(f->Calculer);
    m = Messages();
    EXPECT_TRUE(m.empty()) << m[0].toStdString();
    EXPECT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
}

// The calculation itself refuses a roller rated 0 and a turret beyond the centre distance,
// whichever caller hands them over; the catalogue roller computes.
TEST_F(RefusGlobiques, CalculIndexeurRefuseUnGaletNulEtUneTourelleTropGrande)
{
    const EntreesIndexeur e = IndexeurReference();
    const struct {
        void (*change)(EntreesIndexeur&);
        QString refus;
        EntreeGlobique entree;
    } cas[] = {{[](EntreesIndexeur& x) { x.CapaciteB10 = 0; }, Capacite("0"), EntreeGlobique::CapaciteB10},
               {[](EntreesIndexeur& x) { x.CapaciteLimite = 0; }, Capacite("0"), EntreeGlobique::CapaciteLimite},
               {[](EntreesIndexeur& x) { x.RayonTourelle = 250; }, MessageGeometrie(), EntreeGlobique::RayonTourelle},
               {[](EntreesIndexeur&) {}, QString(), EntreeGlobique::Aucune}};
    for (const auto& k : cas) {
        EntreesIndexeur x = e;
        k.change(x);
        TravailIndexeur t;
        const ResultatIndexeur r = CalculaCapaciteIndexador(x, t);
        EXPECT_EQ(r.accepte, k.refus.isEmpty()) << k.refus.toStdString();
        if (!r.accepte) {
            EXPECT_EQ(TexteRefus(r.refus), k.refus);
            EXPECT_EQ(ChampRefus<EntreeGlobique>(r.refus), k.entree);
        }
    }
}

// A new law point file is a new input: picking "Point-by-point file" again and another file
// takes the first file's results off the screen, Print refuses them, and the next
// calculation prints under the new file's name.
TEST_F(RefusGlobiques, UnAutreFichierDeLoiEstUneNouvelleEntree)
{
    const QString a = Profil(QStringLiteral("a120.Lmi")), b = Profil(QStringLiteral("b100.Lmi"));
    EcritMontee(a, 120);
    EcritMontee(b, 100);
    GlobiqueIndexeur* f = IndexeurRempli();
    MontreActive(f);
    DialoguesScriptes::AjouteFichier(a);
    ChoisitALaSouris(f->DerouleLois, Texte(755));
    ASSERT_EQ(f->NomFichierLoi, a);
    Clique(f->Calculer);
    ASSERT_TRUE(Messages().empty());
    ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    QLabel* diametre = f->findChild<QLabel*>(QStringLiteral("Label16"));
    ASSERT_FALSE(diametre->text().isEmpty());
    EXPECT_EQ(f->Text7->text(), "120");

    f->SSTab1->setCurrentIndex(0);
    DialoguesScriptes::AjouteFichier(b);
    ChoisitALaSouris(f->DerouleLois, Texte(755));
    ASSERT_EQ(f->NomFichierLoi, b);
    // The results of the other file stay on show, greyed.
    EXPECT_FALSE(diametre->isEnabled());
    f->ImprimeCapacites_Click();
    EXPECT_EQ(Messages(), std::vector<QString>{Texte(800)});
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty());

    Clique(f->Calculer);
    ASSERT_TRUE(Messages().empty());
    EXPECT_EQ(f->Text7->text(), "100");
    f->ImprimeCapacites_Click();
    const auto& docs = ImprimanteScriptee::Documents();
    ASSERT_EQ(docs.size(), 1u);
    QString feuille;
    for (const auto& page : docs[0].pages)
        for (const auto& l : page.Lignes())
            feuille += l.texte + '\n';
    EXPECT_TRUE(feuille.contains(QStringLiteral("b100.Lmi"))) << feuille.toStdString();
    EXPECT_FALSE(feuille.contains(QStringLiteral("a120.Lmi"))) << feuille.toStdString();
}

// "Save the model" in both windows keeps only a housing that Calculate takes, the values
// shown; "Save the rollers" only a roller a catalogue holds. Each refusal names its field
// and value; each save says it has saved.
TEST_F(RefusGlobiques, LeCatalogueGardeCeQueCalculerPrend)
{
    using G = GrandeurPhysique;
    GlobiqueIndexeur* indexeur = IndexeurRempli();
    MontreActive(indexeur);
    Clique(indexeur->Calculer);
    ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
    Messages();
    struct Cas {
        const char* champ;
        const char* texte;
        const char* champRefuse; // null: saved
        QString message;
    };
    const Cas modeles[] = {{"Text1", "1e300", "Text1", MessagePlage("1e300", G::Longueur)},
                           {"Text3", "1e-300", "Text3", MessagePlage("1e-300", G::InertieTourelle)},
                           {"Text2", "900", "Text2", MessageGeometrie()},
                           {"Text20", "-5", "Text20", MessagePlage("-5", G::Longueur)},
                           {"Text1", "12abc", "Text1", MessagePlage("12abc", G::Longueur)},
                           {"Text12", "999", nullptr, QString()}};
    int n = 0;
    auto garde = [&](FenetreGlobique* f, const Cas& k, std::initializer_list<std::pair<const char*, const char*>> base) {
        const QString nom = QStringLiteral("Essai %1").arg(++n);
        SCOPED_TRACE(nom.toStdString() + " " + k.texte);
        f->SSTab1->setCurrentIndex(0);
        for (auto [champ, texte] : base)
            Tape(f->findChild<QLineEdit*>(QString::fromLatin1(champ)), QString::fromLatin1(texte));
        QLineEdit* champ = f->findChild<QLineEdit*>(QString::fromLatin1(k.champ));
        Tape(champ, QString::fromLatin1(k.texte));
        f->DerouleModeles->setEditText(nom);
        Clique(f->GardeModele);
        const std::vector<QString> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        Recordset* r = Etat.RecordsetMecanismesGlobique;
        r->SetIndex(QStringLiteral("Modele"));
        r->Seek(QStringLiteral("="), nom);
        if (!k.champRefuse) {
            EXPECT_EQ(m[0], Texte(892).arg(nom));
            ASSERT_FALSE(r->NoMatch());
            EXPECT_DOUBLE_EQ(r->Champ(QStringLiteral("Entraxe")).toDouble(), Val(f->Text1->text()));
            EXPECT_DOUBLE_EQ(r->Champ(QStringLiteral("RayonTourelle")).toDouble(), Val(f->Text2->text()));
            // The capacity shown, not the last calculation's.
            EXPECT_DOUBLE_EQ(r->Champ(QStringLiteral("CapacitéArbreEntree")).toDouble(), Val(f->Text12->text()));
            return;
        }
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], k.message, f->findChild<QLineEdit*>(QString::fromLatin1(k.champRefuse)), &raison))
            << raison.toStdString();
        EXPECT_TRUE(r->NoMatch());
    };
    const auto baseIndexeur = {std::pair{"Text1", "100"}, std::pair{"Text2", "70"}, std::pair{"Text3", "0.1"},
                               std::pair{"Text12", "200"}, std::pair{"Text20", "0"}};
    for (const Cas& k : modeles)
        garde(indexeur, k, baseIndexeur);

    // The oscillator's turret stays within the centre distance itself.
    GlobiqueIndexeur::Decharge();
    GlobiqueOscillateur* oscillateur = OscillateurRempli();
    MontreActive(oscillateur);
    Clique(oscillateur->Calculer);
    ASSERT_TRUE(TravailCalcule(GlobiqueOscillateur::Chargee()));
    Messages();
    const auto baseOscillateur = {std::pair{"Text1", "100"}, std::pair{"Text2", "70"}, std::pair{"Text3", "0.1"},
                                  std::pair{"Text12", "200"}, std::pair{"Text20", "0"}};
    const Cas modelesOscillateur[] = {{"Text2", "100", "Text2", MessageGeometrie()},
                                      {"Text3", "1e-300", "Text3", MessagePlage("1e-300", G::InertieTourelle)},
                                      {"Text2", "90", nullptr, QString()}};
    for (const Cas& k : modelesOscillateur)
        garde(oscillateur, k, baseOscillateur);

    // Rollers.
    const struct {
        const char *diametre, *hauteur, *b10, *limite;
        QLineEdit* champ;
        QString message;
    } galets[] = {{"9999", "0.02", "3000", "4000", oscillateur->Text8, MessagePlage("9999", G::DimensionGalet)},
                  {"20", "0.02", "3000", "4000", oscillateur->Text9, MessagePlage("0.02", G::DimensionGalet)},
                  {"20", "11", "3000", "2500", oscillateur->Text11, Texte(894).arg("2500", "3000")},
                  {"20", "11", "3000", "4000", nullptr, QString()}};
    for (const auto& k : galets) {
        const QString nom = QStringLiteral("Galet %1").arg(++n);
        SCOPED_TRACE(nom.toStdString());
        oscillateur->SSTab1->setCurrentIndex(0);
        // Written without leaving the fields (a refused value left is held in its field):
        // the catalogue's own check says what it refuses.
        for (const auto& [champ, texte] : {std::pair{oscillateur->Text8, k.diametre}, std::pair{oscillateur->Text9, k.hauteur},
                                           std::pair{oscillateur->Text10, k.b10}, std::pair{oscillateur->Text11, k.limite}})
            champ->setText(QString::fromLatin1(texte));
        oscillateur->DerouleGalets->setEditText(nom);
        ASSERT_TRUE(oscillateur->GardeGalets->isEnabled());
        ASSERT_TRUE(oscillateur->GardeGalets->isVisible());
        Messages();
        Clique(oscillateur->GardeGalets);
        const std::vector<QString> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        Recordset* r = Etat.RecordsetGalets;
        r->SetIndex(QStringLiteral("ReferenceGalet"));
        r->Seek(QStringLiteral("="), nom);
        if (!k.champ) {
            EXPECT_EQ(m[0], Texte(893).arg(nom));
            EXPECT_FALSE(r->NoMatch());
            continue;
        }
        QString raison;
        EXPECT_TRUE(RefusNommeLeChamp(m[0], k.message, k.champ, &raison)) << raison.toStdString();
        EXPECT_TRUE(r->NoMatch());
    }
}

// A return whose last row is the 1.1e-16 that 1 - s leaves is read as the same law as one
// ending at 0: the same zones, the same capacities; not a degree longer.
TEST_F(RefusGlobiques, UnRetourQuiFinitAUnArrondiPresEstLuCommeZero)
{
    const std::vector<PointCinematique> exact = AllerRetour(120, 60, 120, 0);
    const std::vector<PointCinematique> arrondi = AllerRetour(120, 60, 120, 1.1e-16);
    const ZonesLoiFichier z = ZonesDUneLoiFichier(arrondi);
    EXPECT_EQ(z.A, 120);
    EXPECT_EQ(z.B, 60);
    EXPECT_EQ(z.C, 120);

    // Through the window: both files give the same results.
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleLois1, Texte(755));
    std::map<QString, QString> resultats[2];
    int i = 0;
    for (const auto* pts : {&exact, &arrondi}) {
        const QString chemin = Profil(QStringLiteral("retour%1.Lmi").arg(i));
        EcritPoints(chemin, *pts);
        DialoguesScriptes::AjouteFichier(chemin);
        f->SSTab1->setCurrentIndex(0);
        Clique(f->Calculer);
        const std::vector<QString> m = Messages();
        ASSERT_TRUE(m.empty()) << m[0].toStdString();
        ASSERT_TRUE(TravailCalcule(GlobiqueOscillateur::Chargee()));
        for (const QLabel* l : f->findChildren<QLabel*>())
            if (l->objectName().startsWith(QStringLiteral("Label")))
                resultats[i][l->objectName()] = l->text();
        ++i;
    }
    EXPECT_EQ(resultats[0], resultats[1]);
}

// The oscillator reads what the law windows write (accelerations of some thousands) and,
// when it refuses a file, says why: the line, the value and the range.
TEST_F(RefusGlobiques, LOscillateurLitLesFichiersDesFenetresOuDitPourquoiIlRefuse)
{
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    ChoisitALaSouris(f->DerouleLois1, Texte(755));
    // A swing out over 8 degrees of 300: accelerations of about 8,800.
    std::vector<PointCinematique> vif = AllerRetour(8, 120, 172, 0);
    double pic = 0;
    for (const PointCinematique& p : vif)
        pic = std::max(pic, std::fabs(p.Acceleration));
    ASSERT_GT(pic, 3000);
    std::vector<PointCinematique> demesure = vif;
    demesure[5].Acceleration = 2e6;
    // The file's own zones typed: its motion is timed on them; a swing of 2 degrees in 8
    // is a cam that can be cut.
    for (auto [champ, texte] : {std::pair{f->Text7, "8"}, std::pair{f->Text19, "120"}, std::pair{f->Text22, "172"},
                                std::pair{f->Text5, "2"}}) {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    }
    const struct {
        const char* nom;
        const std::vector<PointCinematique>* pts;
        bool lu;
    } cas[] = {{"demesure.Lmi", &demesure, false}, {"vif.Lmi", &vif, true}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const QString chemin = Profil(QString::fromLatin1(k.nom));
        EcritPoints(chemin, *k.pts);
        DialoguesScriptes::AjouteFichier(chemin);
        f->SSTab1->setCurrentIndex(0);
        Clique(f->Calculer);
        const std::vector<QString> m = Messages();
        if (k.lu) {
            EXPECT_TRUE(m.empty()) << m[0].toStdString();
            EXPECT_TRUE(TravailCourant(GlobiqueOscillateur::Chargee()));
            continue;
        }
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].contains(Texte(2071).arg(6).arg(3).arg(Texte(2074)))) << m[0].toStdString();
        EXPECT_TRUE(m[0].contains(MessagePlage(QStringLiteral("2000000"), GrandeurPhysique::ValeurLoi))) << m[0].toStdString();
        EXPECT_FALSE(TravailCourant(GlobiqueOscillateur::Chargee()));
    }
}

// Every law file either window refuses is named with its path and what is wrong with it:
// its line where one is at fault, the rows it lacks, another encoding, a law that never
// moves, or (for the oscillator) a swing with no return.
TEST_F(RefusGlobiques, UnFichierDeLoiRefuseEstNommeAvecSaRaison)
{
    // A sound law: a swing out, a dwell and a return, as the oscillator needs.
    QByteArray sain;
    const std::vector<PointCinematique> pts = AllerRetour(120, 60, 120, 0);
    for (int r = 0; r <= 720; ++r)
        sain += QByteArray::number(pts[r].Position, 'g', 17) + ';' + QByteArray::number(pts[r].Vitesse, 'g', 17) + ';'
                + QByteArray::number(pts[r].Acceleration, 'g', 17) + "\r\n";
    QList<QByteArray> lignes = sain.split('\n');
    lignes.removeLast();
    const auto avec = [&](int ligne, const char* texte) {
        QList<QByteArray> l = lignes;
        l[ligne - 1] = QByteArray(texte) + '\r';
        return l.join('\n') + '\n';
    };
    QByteArray utf16("\xFF\xFE", 2);
    for (char c : sain) {
        utf16 += c;
        utf16 += '\0';
    }
    QByteArray binaire = sain.left(400);
    binaire[200] = '\0';
    QByteArray montee; // a rise and then rest at 1: what a law window writes for a segment
    for (int r = 0; r <= 720; ++r) {
        const double x = std::min(r / 240.0, 1.0), pi = std::numbers::pi;
        montee += QByteArray::number(x - std::sin(2 * pi * x) / (2 * pi), 'g', 15) + ';'
                  + QByteArray::number(r < 240 ? 1 - std::cos(2 * pi * x) : 0, 'g', 15) + ';'
                  + QByteArray::number(r < 240 ? 2 * pi * std::sin(2 * pi * x) : 0, 'g', 15) + "\r\n";
    }
    QByteArray plat, arrete;
    for (int r = 0; r <= 720; ++r) {
        plat += "0;0;0\r\n";
        arrete += "1;0;0\r\n";
    }
    const QString pasTexte = Texte(950), sansRetour = Texte(1080), immobile = Texte(1081);
    // The line and the column named: its number and what it holds.
    const auto colonne = [](int ligne, int k) { return Texte(2071).arg(ligne).arg(k).arg(Texte(2071 + k)) + ' '; };
    const auto manque = [&](int ligne, int k) { return colonne(ligne, k) + Texte(2075); };
    const struct {
        const char* nom;
        QByteArray octets;
        QString indexeur, oscillateur; // empty: computed
    } cas[] = {
        {"vide.Lmi", QByteArray(), Texte(705).arg(0).arg(721), Texte(705).arg(0).arg(721)},
        {"coupe.Lmi", lignes.mid(0, 100).join('\n') + '\n', Texte(705).arg(100).arg(721), Texte(705).arg(100).arg(721)},
        {"binaire.Lmi", binaire, pasTexte, pasTexte},
        {"utf16.Lmi", utf16, pasTexte, pasTexte},
        {"sans_point_virgule.Lmi", avec(11, "0.5 1 0"), manque(11, 2), manque(11, 2)},
        {"un_point_virgule.Lmi", avec(11, "0.5;1 0"), manque(11, 3), manque(11, 3)},
        {"hors_plage.Lmi", avec(6, "0.5;1;2e6"),
         colonne(6, 3) + MessagePlage(QStringLiteral("2e6"), GrandeurPhysique::ValeurLoi),
         colonne(6, 3) + MessagePlage(QStringLiteral("2e6"), GrandeurPhysique::ValeurLoi)},
        {"montee.Lmi", montee, QString(), sansRetour},
        {"plat.Lmi", plat, immobile, immobile},
        {"arrete.Lmi", arrete, immobile, immobile},
    };
    for (const bool oscillateur : {false, true}) {
        for (const auto& k : cas) {
            SCOPED_TRACE(std::string(k.nom) + (oscillateur ? " oscillateur" : " indexeur"));
            const QString chemin = Profil(QString::fromLatin1(k.nom));
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(k.octets);
            f.close();
            GlobiqueIndexeur::Decharge();
            GlobiqueOscillateur::Decharge();
            FenetreGlobique* fenetre = oscillateur ? static_cast<FenetreGlobique*>(OscillateurRempli())
                                                   : static_cast<FenetreGlobique*>(IndexeurRempli());
            MontreActive(fenetre);
            Messages();
            if (oscillateur) {
                ChoisitALaSouris(static_cast<GlobiqueOscillateur*>(fenetre)->DerouleLois1, Texte(755));
                DialoguesScriptes::AjouteFichier(chemin);
            } else {
                DialoguesScriptes::AjouteFichier(chemin);
                ChoisitALaSouris(static_cast<GlobiqueIndexeur*>(fenetre)->DerouleLois, Texte(755));
            }
            fenetre->SSTab1->setCurrentIndex(0);
            Clique(fenetre->Calculer);
            const std::vector<QString> m = Messages();
            const QString& attendu = oscillateur ? k.oscillateur : k.indexeur;
            if (attendu.isEmpty()) {
                EXPECT_TRUE(m.empty()) << m[0].toStdString();
                continue;
            }
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(m[0].contains(chemin)) << m[0].toStdString();
            EXPECT_TRUE(m[0].contains(attendu)) << m[0].toStdString() << "\n" << attendu.toStdString();
            EXPECT_FALSE(m[0].contains(Texte(708))) << m[0].toStdString();
        }
    }
}

// A catalogue save that the database refuses (read-only, full) says which database, that
// the model or roller was not added, and why; nothing is listed or added.
TEST_F(RefusGlobiques, UnCatalogueQuiNePeutEcrireNommeLaBaseEtNAjouteRien)
{
    enum class Panne { LectureSeule, Pleine };
    enum class Quoi { Modele, Galet };
    const struct {
        bool oscillateur;
        Quoi quoi;
        Panne panne;
    } cas[] = {{false, Quoi::Modele, Panne::LectureSeule}, {false, Quoi::Modele, Panne::Pleine},
               {true, Quoi::Modele, Panne::LectureSeule},  {true, Quoi::Modele, Panne::Pleine},
               {true, Quoi::Galet, Panne::LectureSeule},   {true, Quoi::Galet, Panne::Pleine}};
    int n = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(n) + (c.oscillateur ? " oscillateur" : " indexeur"));
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
        FenetreGlobique* f = c.oscillateur ? static_cast<FenetreGlobique*>(OscillateurRempli())
                                           : static_cast<FenetreGlobique*>(IndexeurRempli());
        MontreActive(f);
        Clique(f->Calculer);
        ASSERT_TRUE(c.oscillateur ? TravailCalcule(GlobiqueOscillateur::Chargee()) : TravailCalcule(GlobiqueIndexeur::Chargee()));
        Messages();
        f->SSTab1->setCurrentIndex(0);
        // A name long enough to need a page of its own, which a full database has not.
        const QString nom = QStringLiteral("Essai %1 ").arg(++n) + QString(9000, QLatin1Char('x'));
        Base* base = Etat.BaseDonnees;
        base->Execute(c.panne == Panne::LectureSeule ? QStringLiteral("PRAGMA query_only = 1")
                                                      : QStringLiteral("PRAGMA max_page_count = 1"));
        QComboBox* liste = c.quoi == Quoi::Modele ? f->DerouleModeles : f->DerouleGalets;
        const int entrees = liste->count();
        if (c.quoi == Quoi::Modele) {
            for (auto [champ, texte] : {std::pair{f->Text1, "100"}, std::pair{f->Text2, "70"},
                                        std::pair{f->Text3, "0.1"}, std::pair{f->Text12, "200"}})
                Tape(champ, QString::fromLatin1(texte));
            f->DerouleModeles->setEditText(nom);
            Clique(f->GardeModele);
        } else {
            Tape(f->Text8, "20");
            Tape(f->Text9, "11");
            Tape(f->Text10, "3000");
            Tape(f->Text11, "4000");
            f->DerouleGalets->setEditText(nom);
            Clique(f->GardeGalets);
        }
        base->Execute(QStringLiteral("PRAGMA query_only = 0"));
        base->Execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        const std::vector<QString> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        const QString attendu = Texte(1082).arg(nom, base->Chemin()) + QStringLiteral("\r\n")
                                + Texte(c.panne == Panne::LectureSeule ? 980 : 781);
        EXPECT_EQ(m[0], attendu);
        EXPECT_EQ(liste->count(), entrees);
        Recordset* r = c.quoi == Quoi::Modele ? Etat.RecordsetMecanismesGlobique : Etat.RecordsetGalets;
        r->SetIndex(c.quoi == Quoi::Modele ? QStringLiteral("Modele") : QStringLiteral("ReferenceGalet"));
        r->Seek(QStringLiteral("="), nom);
        EXPECT_TRUE(r->NoMatch());
        r->Relit();
        r->Seek(QStringLiteral("="), nom);
        EXPECT_TRUE(r->NoMatch());
    }
}

// One rule for a housing, whichever way it comes: saved in the catalogue from a window, then
// computed with by picking it from the list, and handed to the calculation. The turret must
// stay within the centre distance as each mechanism needs it: the indexer's cam lies across
// the turret, so its radius must stay below twice the centre distance; the oscillator's
// turret below the centre distance itself. A hundredth inside the limit is saved and
// computes; at the limit nothing is saved, nothing computes, and all say the same words.
TEST_F(RefusGlobiques, UnBoitierGardeEstUnBoitierQuiCalcule)
{
    const double entraxe = 100, pas = 0.01; // a hundredth: the finest length a field takes
    ASSERT_LE(PlageDe(GrandeurPhysique::Longueur).min, pas);
    const struct {
        bool oscillateur;
        double rayon;
        bool accepte;
    } cas[] = {{false, 2 * entraxe - pas, true}, {false, 2 * entraxe, false},
               {true, entraxe - pas, true},      {true, entraxe, false}};
    int n = 0;
    for (const auto& k : cas) {
        const QString nom = QStringLiteral("Boitier %1").arg(++n);
        const QString rayon = QString::number(k.rayon, 'g', 15);
        SCOPED_TRACE((nom + (k.oscillateur ? " oscillateur R " : " indexeur R ") + rayon).toStdString());
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
        FenetreGlobique* f = k.oscillateur ? static_cast<FenetreGlobique*>(OscillateurRempli())
                                           : static_cast<FenetreGlobique*>(IndexeurRempli());
        const auto fait = [f] { return TravailCourant(f); };
        MontreActive(f);
        Clique(f->Calculer);
        ASSERT_TRUE(fait());
        Messages();

        // Path 1: the catalogue save.
        f->SSTab1->setCurrentIndex(0);
        for (auto [champ, texte] : {std::pair{f->Text1, QString::number(entraxe)}, std::pair{f->Text2, rayon},
                                    std::pair{f->Text3, QStringLiteral("0.1")}})
            Tape(champ, texte);
        f->DerouleModeles->setEditText(nom);
        Clique(f->GardeModele);
        std::vector<QString> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        Recordset* r = Etat.RecordsetMecanismesGlobique;
        r->SetIndex(QStringLiteral("Modele"));
        r->Seek(QStringLiteral("="), nom);
        EXPECT_EQ(!r->NoMatch(), k.accepte);
        if (k.accepte) {
            EXPECT_EQ(m[0], Texte(892).arg(nom));
        } else {
            QString raison;
            EXPECT_TRUE(RefusNommeLeChamp(m[0], MessageGeometrie(), f->Text2, &raison)) << raison.toStdString();
        }

        // Path 2: Calculate with that housing, picked from the list when it was kept, typed
        // by hand when not.
        if (k.accepte) {
            f->Text1->clear();
            f->Text2->clear();
            f->DerouleModeles->setCurrentText(nom);
            f->DerouleModeles_KeyPress();
            EXPECT_DOUBLE_EQ(Val(f->Text1->text()), entraxe);
            EXPECT_DOUBLE_EQ(Val(f->Text2->text()), k.rayon);
        } else {
            Tape(f->Text1, QString::number(entraxe));
            Tape(f->Text2, rayon);
        }
        Clique(f->Calculer);
        m = Messages();
        // The oscillator's rollers a hundredth inside the centre distance run at the cam's
        // axis: the housing is sound, but the grooves of neighbouring rollers meet there.
        const bool nervures = k.accepte && k.oscillateur;
        EXPECT_EQ(fait(), k.accepte && !nervures);
        if (nervures) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE((m[0].contains(Texte(2040).section(QLatin1Char(':'), 0, 0)) || m[0].contains(SuiteApresDeuxPoints(Texte(2040).section(QLatin1Char(':'), 0, 0))))) << m[0].toStdString();
            EXPECT_FALSE(m[0].contains(MessageGeometrie())) << m[0].toStdString();
        } else if (k.accepte) {
            EXPECT_TRUE(m.empty()) << (m.empty() ? "" : m[0].toStdString());
        } else {
            ASSERT_EQ(m.size(), 1u);
            QString raison;
            // Both name the radius, which keeps its typed value and gets the focus.
            EXPECT_TRUE(RefusNommeLeChamp(m[0], MessageGeometrie(), f->Text2, &raison)) << raison.toStdString();
            EXPECT_EQ(f->Text2->text(), rayon);
        }

        // Path 3: the calculation itself, handed the same housing.
        if (!k.oscillateur) {
            EntreesIndexeur e = IndexeurReference();
            e.Entraxe = entraxe;
            e.RayonTourelle = k.rayon;
            e.Boitier = 0;
            TravailIndexeur t;
            const ResultatIndexeur res = CalculaCapaciteIndexador(e, t);
            EXPECT_EQ(res.accepte, k.accepte);
            if (!res.accepte) {
                EXPECT_EQ(TexteRefus(res.refus), MessageGeometrie());
                EXPECT_EQ(ChampRefus<EntreeGlobique>(res.refus), EntreeGlobique::RayonTourelle);
            }
        }
    }
}

// A roller, the same: each measure at 0 is refused by the save and by every calculation; at
// the least each measure's range takes it is saved, and the calculation with it picked from
// the list computes.
TEST_F(RefusGlobiques, UnGaletGardeEstUnGaletQuiCalcule)
{
    const double moindre = PlageDe(GrandeurPhysique::DimensionGalet).min;
    const QString m1 = QString::number(moindre, 'g', 15);
    ASSERT_GT(moindre, 0);
    const struct {
        const char* mesures[4]; // diameter, height, B10, limit
        int champ;              // the field at 0, -1: none
    } cas[] = {{{"0", "11", "3000", "4000"}, 0}, {{"20", "0", "3000", "4000"}, 1},
               {{"20", "11", "0", "4000"}, 2},   {{"20", "11", "3000", "0"}, 3},
               {{"m", "11", "3000", "4000"}, -1}, {{"20", "m", "3000", "4000"}, -1},
               {{"20", "11", "1", "1"}, -1}};
    int n = 0;
    for (const auto& k : cas) {
        for (bool oscillateur : {false, true}) {
            const QString nom = QStringLiteral("Galet %1").arg(++n);
            SCOPED_TRACE(nom.toStdString() + (oscillateur ? " oscillateur" : " indexeur"));
            GlobiqueIndexeur::Decharge();
            GlobiqueOscillateur::Decharge();
            FenetreGlobique* f = oscillateur ? static_cast<FenetreGlobique*>(OscillateurRempli())
                                             : static_cast<FenetreGlobique*>(IndexeurRempli());
            const auto fait = [f] { return TravailCourant(f); };
            MontreActive(f);
            Clique(f->Calculer);
            ASSERT_TRUE(fait());
            Messages();
            QLineEdit* champs[4] = {f->Text8, f->Text9, f->Text10, f->Text11};
            double valeurs[4];
            f->SSTab1->setCurrentIndex(0);
            for (int i = 0; i < 4; ++i) {
                const QString t = QString::fromLatin1(k.mesures[i]) == QLatin1String("m") ? m1 : QString::fromLatin1(k.mesures[i]);
                valeurs[i] = t.toDouble();
                Tape(champs[i], t);
            }
            // Path 1: the save; a measure at 0 is named on its field.
            f->DerouleGalets->setEditText(nom);
            Clique(f->GardeGalets);
            std::vector<QString> m = Messages();
            ASSERT_EQ(m.size(), 1u);
            Recordset* r = Etat.RecordsetGalets;
            r->SetIndex(QStringLiteral("ReferenceGalet"));
            r->Seek(QStringLiteral("="), nom);
            EXPECT_EQ(r->NoMatch(), k.champ >= 0);
            if (k.champ < 0)
                EXPECT_EQ(m[0], Texte(893).arg(nom));
            else // after the caption of the field it names
                EXPECT_TRUE(m[0].endsWith(Texte(808) + QLatin1Char(' ') + SuiteApresDeuxPoints(Texte(542 + k.champ)))) << m[0].toStdString();

            // Path 2: Calculate with it, picked from the list when kept.
            if (k.champ < 0) {
                for (QLineEdit* c : champs)
                    c->clear();
                f->DerouleGalets->setCurrentText(nom);
                f->DerouleGalets_LostFocus();
                for (int i = 0; i < 4; ++i)
                    EXPECT_DOUBLE_EQ(Val(champs[i]->text()), valeurs[i]);
            }
            Clique(f->Calculer);
            m = Messages();
            EXPECT_EQ(fait(), k.champ < 0);
            EXPECT_EQ(m.empty(), k.champ < 0) << (m.empty() ? "" : m[0].toStdString());

            // Path 3: the calculation itself.
            if (!oscillateur) {
                EntreesIndexeur e = IndexeurReference();
                e.DiametreGalet = valeurs[0];
                e.HauteurGalet = valeurs[1];
                e.CapaciteB10 = valeurs[2];
                e.CapaciteLimite = valeurs[3];
                TravailIndexeur t;
                const ResultatIndexeur res = CalculaCapaciteIndexador(e, t);
                EXPECT_EQ(res.accepte, k.champ < 0);
                if (!res.accepte) {
                    const EntreeGlobique attendue[] = {EntreeGlobique::DiametreGalet, EntreeGlobique::HauteurGalet,
                                                       EntreeGlobique::CapaciteB10, EntreeGlobique::CapaciteLimite};
                    EXPECT_EQ(ChampRefus<EntreeGlobique>(res.refus), attendue[k.champ]);
                }
            }
        }
    }
}

// Rollers that overlap at their roots leave no cam between them, whichever way they come:
// the calculation, "Save the rollers" with the window's turret and counts, and "Save the
// model" with the window's roller say the same words. GLB 180 R103 carries KR 80's size on
// its own 103 mm pitch radius; built in space, the two roots' rim points facing each other
// stand (rp − H/2)·sin(π/n) − r·cos(π/n) from the rollers' bisector: 8 rollers overlap,
// 6 leave room (indexing over 240°, so that their grooves keep a rib between them).
TEST_F(RefusGlobiques, DesGaletsQuiSeChevauchentAuPiedNeSontNiGardesNiCalcules)
{
    DonneTexte(1816, QStringLiteral("pied %1 psi %2 D %3 e %4 n %5"));
    enum class Chemin { Calcul, Galet, Modele };
    int n = 0;
    for (int galets : {8, 6}) {
        const double rp = 4.055 * 25.4, pied = rp - 35.0 / 2, a = std::numbers::pi / galets;
        const double ecart = 2 * (pied * std::sin(a) - 40 * std::cos(a));
        const bool refuse = ecart <= 0;
        ASSERT_EQ(refuse, galets == 8);
        const QString attendu = QStringLiteral("pied %1 psi %2 D 80 e %3 n %4")
                                    .arg(TexteNombre(ArrondiGlobique(pied, 3)), TexteNombre(360 / galets),
                                         TexteNombre(ArrondiGlobique(ecart, 3)), QString::number(galets));
        for (Chemin chemin : {Chemin::Calcul, Chemin::Galet, Chemin::Modele}) {
            SCOPED_TRACE(std::to_string(galets) + " chemin " + std::to_string(static_cast<int>(chemin)));
            GlobiqueIndexeur::Decharge();
            GlobiqueIndexeur* f = IndexeurRempli();
            MontreActive(f);
            Messages();
            f->SSTab1->setCurrentIndex(0);
            for (auto [champ, texte] :
                 {std::pair{f->Text1, "180"}, std::pair{f->Text2, "103"}, std::pair{f->Text5, ""},
                  std::pair{f->Text6, ""}, std::pair{f->Text8, "80"}, std::pair{f->Text9, "35"},
                  std::pair{f->Text10, "45000"}, std::pair{f->Text11, "81000"}, std::pair{f->Text7, "240"}})
                Tape(champ, QString::fromLatin1(texte));
            // The catalogue buttons come with a first calculation: 6 rollers computed, then the
            // count of the case typed.
            if (chemin != Chemin::Calcul) {
                Tape(f->Text5, "6");
                Tape(f->Text6, "6");
                Clique(f->Calculer);
                ASSERT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
                ASSERT_TRUE(f->GardeGalets->isEnabled());
                Messages();
                f->SSTab1->setCurrentIndex(0);
            }
            Tape(f->Text5, QString::number(galets));
            Tape(f->Text6, QString::number(galets));
            const QString nom = QStringLiteral("Pied %1").arg(++n);
            if (chemin == Chemin::Calcul) {
                Clique(f->Calculer);
            } else if (chemin == Chemin::Galet) {
                f->DerouleGalets->setEditText(nom);
                Clique(f->GardeGalets);
            } else {
                Tape(f->Text3, "0.12");
                Tape(f->Text12, "420");
                f->DerouleModeles->setEditText(nom);
                Clique(f->GardeModele);
            }
            const std::vector<QString> m = Messages();
            Recordset* r = chemin == Chemin::Modele ? Etat.RecordsetMecanismesGlobique : Etat.RecordsetGalets;
            r->SetIndex(chemin == Chemin::Modele ? QStringLiteral("Modele") : QStringLiteral("ReferenceGalet"));
            r->Seek(QStringLiteral("="), nom);
            const bool garde = !r->NoMatch();
            if (refuse) {
                ASSERT_EQ(m.size(), 1u);
                // Every path names the refused field first.
                EXPECT_TRUE(m[0].endsWith(Texte(808) + QLatin1Char(' ') + attendu)) << m[0].toStdString();
                EXPECT_FALSE(garde);
                if (chemin == Chemin::Calcul)
                    EXPECT_FALSE(TravailCourant(GlobiqueIndexeur::Chargee()));
                EXPECT_EQ(QApplication::focusWidget(), chemin == Chemin::Modele ? f->Text2 : f->Text8);
            } else {
                for (const QString& x : m)
                    EXPECT_NE(x, attendu);
                if (chemin == Chemin::Calcul)
                    EXPECT_TRUE(TravailCalcule(GlobiqueIndexeur::Chargee()));
                else
                    EXPECT_TRUE(garde);
            }
        }
    }
}

// The oscillator refuses the turret the indexer refuses: GLO 160 reads its turret radius at
// the rollers' mid-height, so KR 35 (18 high) has its roots at 112 - 9 mm; three of them 15
// degrees apart overlap there by 2 (103 sin 7.5° - 17.5 cos 7.5°) = -7.81 mm, 40 degrees
// apart they leave room. Calculate and "Save the rollers" say the same words.
TEST_F(RefusGlobiques, LOscillateurRefuseDesGaletsQuiSeChevauchentParChaqueChemin)
{
    DonneTexte(1816, QStringLiteral("pied %1 psi %2 D %3 e %4 n %5"));
    enum class Chemin { Calcul, Galet };
    int n = 0;
    for (int angle : {15, 40}) {
        const double pied = 112 - 18 / 2.0, a = angle / 2.0 * std::numbers::pi / 180;
        const double ecart = 2 * (pied * std::sin(a) - 35 / 2.0 * std::cos(a));
        const bool refuse = ecart <= 0;
        ASSERT_EQ(refuse, angle == 15);
        const QString attendu = QStringLiteral("pied %1 psi %2 D 35 e %3 n 3")
                                    .arg(TexteNombre(pied), TexteNombre(angle), TexteNombre(ArrondiGlobique(ecart, 3)));
        for (Chemin chemin : {Chemin::Calcul, Chemin::Galet}) {
            SCOPED_TRACE(std::to_string(angle) + " chemin " + std::to_string(static_cast<int>(chemin)));
            GlobiqueOscillateur::Decharge();
            GlobiqueOscillateur* f = OscillateurRempli();
            MontreActive(f);
            f->DerouleGalets->setCurrentText(QStringLiteral("KR 35"));
            f->DerouleGalets_LostFocus();
            ASSERT_EQ(f->Text8->text(), QStringLiteral("35"));
            Tape(f->Text6, "3");
            Tape(f->Text27, "40");
            Messages();
            if (chemin == Chemin::Galet) {
                // The catalogue buttons come with a first calculation.
                Clique(f->Calculer);
                ASSERT_TRUE(TravailCourant(f)) << Messages().front().toStdString();
                Messages();
                f->SSTab1->setCurrentIndex(0);
            }
            Tape(f->Text27, QString::number(angle));
            const QString nom = QStringLiteral("Chevauche %1").arg(++n);
            if (chemin == Chemin::Calcul) {
                Clique(f->Calculer);
            } else {
                f->DerouleGalets->setEditText(nom);
                Clique(f->GardeGalets);
            }
            const std::vector<QString> m = Messages();
            Recordset* r = Etat.RecordsetGalets;
            r->SetIndex(QStringLiteral("ReferenceGalet"));
            r->Seek(QStringLiteral("="), nom);
            const bool garde = !r->NoMatch();
            if (refuse) {
                ASSERT_EQ(m.size(), 1u);
                // Both name the refused field first, as the oscillator's refusals do.
                EXPECT_TRUE(m[0].endsWith(QStringLiteral(": ") + attendu)) << m[0].toStdString();
                EXPECT_FALSE(garde);
                EXPECT_FALSE(TravailCourant(f));
                EXPECT_EQ(QApplication::focusWidget(), f->Text8);
            } else {
                for (const QString& x : m)
                    EXPECT_NE(x, attendu);
                if (chemin == Chemin::Calcul)
                    EXPECT_TRUE(TravailCourant(f));
                else
                    EXPECT_TRUE(garde);
            }
        }
    }
    GlobiqueOscillateur::Decharge();
}

// Grooves of neighbouring rollers that meet leave no cam to cut, in both windows alike: the
// housing and the roller picked from the catalogue, the counts and angle typed, Calculate
// clicked. Two layouts on each side of a nil rib: the indexer's GLB 125 with KR 26 and
// 8 stops, 12 rollers 30° apart against 10 rollers 36° apart; the oscillator's GLO 160
// with KR 35, 3 rollers 30° apart against 40° (the rollers' roots clear of each other in
// both). The refusal names a negative rib, its height and the angle; the study beside it
// computes and shows its ribs at the middle and root above nil.
TEST_F(RefusGlobiques, DesGorgesQuiSeRejoignentSontRefuseesDansLesDeuxFenetres)
{
    DonneTexte(2040, QStringLiteral("nervure %1 hauteur %2 angle %3"));
    const struct {
        bool oscillateur;
        const char* galets;
        const char* angle; // the oscillator's angle between rollers
        double psi;        // degrees between neighbours
        bool refuse;
    } cas[] = {{false, "12", nullptr, 30, true},
               {false, "10", nullptr, 36, false},
               {true, "3", "30", 30, true},
               {true, "3", "40", 40, false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(std::string(k.oscillateur ? "oscillateur " : "indexeur ") + k.galets + " galets a "
                     + std::to_string(k.psi));
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
        FenetreGlobique* f = nullptr;
        if (k.oscillateur) {
            GlobiqueOscillateur* o = OscillateurRempli();
            MontreActive(o);
            o->DerouleGalets->setCurrentText(QStringLiteral("KR 35"));
            o->DerouleGalets_LostFocus();
            ASSERT_EQ(o->Text8->text(), QStringLiteral("35"));
            Tape(o->Text6, QString::fromLatin1(k.galets));
            Tape(o->Text27, QString::fromLatin1(k.angle));
            f = o;
        } else {
            GlobiqueIndexeur* x = IndexeurRempli();
            MontreActive(x);
            ChoisitALaSouris(x->DerouleGalets, QStringLiteral("KR 26"));
            // Stops in a whole ratio to the rollers: a cam that can be cut but for its ribs.
            Tape(x->Text5, QString::fromLatin1(k.psi == 30 ? "6" : "10"));
            Tape(x->Text6, QString::fromLatin1(k.galets));
            f = x;
        }
        // Both roots clear: this is no collision of rollers.
        const double rp = Val(f->Text2->text()) + (k.oscillateur ? 0 : 12 / 2.0);
        const double H = k.oscillateur ? 18 : 12, D = k.oscillateur ? 35 : 26;
        ASSERT_GT(EcartEntreGalets(rp - H / 2, k.psi, D), 0);
        Messages();
        f->SSTab1->setCurrentIndex(0);
        Clique(f->Calculer);
        const std::vector<QString> m = Messages();
        if (k.refuse) {
            ASSERT_EQ(m.size(), 1u);
            const QStringList mots = m[0].section(QStringLiteral("nervure "), 1).split(QLatin1Char(' '));
            ASSERT_EQ(mots.size(), 5) << m[0].toStdString();
            EXPECT_LT(Val(mots[0]), 0) << m[0].toStdString();
            EXPECT_TRUE(mots[2] == Texte(580) || mots[2] == Texte(581)) << m[0].toStdString();
            EXPECT_EQ(mots[4], TexteNombre(k.psi));
            EXPECT_FALSE(TravailCourant(f));
            EXPECT_EQ(QApplication::focusWidget(), f->Text8);
        } else {
            EXPECT_TRUE(m.empty()) << m[0].toStdString();
            EXPECT_TRUE(TravailCourant(f));
            for (const char* rangee : {"Label24", "Label25"})
                EXPECT_GT(Val(f->Legende(QString::fromLatin1(rangee))), 0) << rangee;
        }
    }
    GlobiqueIndexeur::Decharge();
    GlobiqueOscillateur::Decharge();
}

// Stops and rollers in no whole ratio make no cam: refused naming both counts, the stops
// marked, by every path that fills the window (typed, a housing picked from the catalogue
// after the counts, a law point file); a whole ratio on the same window computes.
TEST_F(RefusGlobiques, ArretsEtGaletsSansRapportEntierRefusesParChaqueChemin)
{
    DonneTexte(TexteRapportArretsGalets, QStringLiteral("arrets %1 galets %2"));
    const QString fichier = Profil(QStringLiteral("montee120.Lmi"));
    EcritMontee(fichier, 120);
    enum class Chemin { Tape, Catalogue, Fichier };
    for (const Chemin chemin : {Chemin::Tape, Chemin::Catalogue, Chemin::Fichier}) {
        SCOPED_TRACE(static_cast<int>(chemin));
        GlobiqueIndexeur::Decharge();
        GlobiqueIndexeur* f = IndexeurRempli();
        MontreActive(f);
        Tape(f->Text5, QStringLiteral("10"));
        Tape(f->Text6, QStringLiteral("8"));
        if (chemin == Chemin::Catalogue)
            ChoisitALaSouris(f->DerouleModeles, QStringLiteral("GLB 160"));
        if (chemin == Chemin::Fichier) {
            DialoguesScriptes::AjouteFichier(fichier);
            ChoisitALaSouris(f->DerouleLois, Texte(755));
        }
        Clique(f->Calculer);
        const std::vector<QString> refus = Messages();
        ASSERT_EQ(refus.size(), 1u);
        EXPECT_TRUE(refus[0].endsWith(Texte(808) + QStringLiteral(" arrets 10 galets 8"))) << refus[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), f->Text5);
        EXPECT_FALSE(TravailCourant(f));
        // The stops mended: the same window computes.
        Tape(f->Text5, QStringLiteral("16"));
        Tape(f->Text7, QStringLiteral("240"));
        if (chemin == Chemin::Fichier)
            DialoguesScriptes::AjouteFichier(fichier);
        Clique(f->Calculer);
        const std::vector<QString> m = Messages();
        ASSERT_TRUE(m.empty()) << m[0].toStdString();
        EXPECT_TRUE(TravailCourant(f));
    }
}
