// Faulty law point files sent through every window that reads one: a cam segment in the
// data window, the drum and globoidal indexers, the globoidal oscillator, and File > Open of
// a study whose law is saved beside it. Each is refused in the window's language, naming
// the file, the line and the column; the typed work stays as it was and the keys go back to
// the law list. The sound law each path was built from is taken.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/DatoCama.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "frame/MdiCamA.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "laws/ColonnesLoi.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/EtudeTambour.h"
#include "support/EtudesGlobiques.h"
#include "support/Evenements.h"
#include "support/LangueRetablie.h"
#include "support/Support.h"
#include "support/TravailFactice.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Ligne {
    double p = 0, v = 0, a = 0;
};

// Cycloidal rise over `montee` rows (half degrees) from row 0, a dwell at 1 over `palier`,
// a cycloidal return over `descente` (none: the law stays at 1), then rest; velocity and
// acceleration d/dx and d2/dx2 per unit of the motion's span, as the law windows write them.
std::vector<Ligne> Cycloides(int montee, int palier, int descente)
{
    const double pi = std::numbers::pi;
    const int etendue = descente > 0 ? montee + palier + descente : montee;
    std::vector<Ligne> l(721);
    for (int r = 0; r <= 720; ++r) {
        if (r <= montee) {
            const double x = static_cast<double>(r) / montee, k = static_cast<double>(etendue) / montee;
            l[r] = {x - std::sin(2 * pi * x) / (2 * pi), k * (1 - std::cos(2 * pi * x)), k * k * 2 * pi * std::sin(2 * pi * x)};
        } else if (descente == 0 || r <= montee + palier) {
            l[r] = {1, 0, 0};
        } else if (r <= etendue) {
            const double x = static_cast<double>(r - montee - palier) / descente, k = static_cast<double>(etendue) / descente;
            l[r] = {1 - (x - std::sin(2 * pi * x) / (2 * pi)), -k * (1 - std::cos(2 * pi * x)),
                    -k * k * 2 * pi * std::sin(2 * pi * x)};
        }
    }
    return l;
}

int Etendue(const std::vector<Ligne>& l)
{
    int k = 720;
    while (k > 0 && l[k - 1].p == l[720].p)
        --k;
    return k;
}

// Each value with 15 significant digits, or with `decimales` decimals as a sheet writes them.
QByteArray Ecrit(double x, int decimales) { return decimales > 0 ? QByteArray::number(x, 'f', decimales) : QByteArray::number(x, 'g', 15); }

QList<QByteArray> Lignes(const std::vector<Ligne>& l, int decimales = 0)
{
    QList<QByteArray> lignes;
    for (const Ligne& x : l)
        lignes << Ecrit(x.p, decimales) + ';' + Ecrit(x.v, decimales) + ';' + Ecrit(x.a, decimales);
    return lignes;
}

QByteArray Fichier(const QList<QByteArray>& lignes) { return lignes.isEmpty() ? QByteArray() : lignes.join("\r\n") + "\r\n"; }

// The first row whose position lies outside 0..1.
int HorsPlage(const std::vector<Ligne>& l)
{
    for (int r = 0; r <= 720; ++r)
        if (l[r].p < -1e-9 || l[r].p > 1 + 1e-9)
            return r;
    return -1;
}

// A faulty file made from a sound law: its bytes, the text that refuses it, the column
// (0: none), the line or the range of lines where the fault shows, and a text the refusal
// says too (0: none). A sound file (texte 0): the rows its motion spans, where it ends.
struct Faute {
    QByteArray octets;
    int texte, colonne, ligneMini, ligneMaxi;
    int aussi = 0;
    int etendue = 0;
};

struct CasFichier {
    const char* nom;
    // From the path's sound law (a rise over 240 rows for an indexer, else out and back);
    // empty: the sound law itself.
    std::function<Faute(const std::vector<Ligne>&)> faute;
};

// The sound law as a sheet writes it, with `decimales` decimals: its motion ends where the law
// does, however its last rows round.
Faute Saine(const std::vector<Ligne>& l, int decimales) { return {Fichier(Lignes(l, decimales)), 0, 0, 0, 0, 0, Etendue(l)}; }

// A cycloidal rise over 240 rows, whatever the path: the faults near the check's bounds are
// sized for it.
const std::vector<Ligne>& Montee()
{
    static const std::vector<Ligne> l = Cycloides(240, 0, 0);
    return l;
}

// One value of the rise changed, the other values as the law writes them.
QList<QByteArray> Change(int rang, int colonne, const QByteArray& valeur)
{
    QList<QByteArray> t = Lignes(Montee());
    QList<QByteArray> champs = t[rang].split(';');
    champs[colonne - 1] = valeur;
    t[rang] = champs.join(';');
    return t;
}

std::vector<Ligne> Echelle(std::vector<Ligne> l, double p, double v, double a)
{
    for (Ligne& x : l)
        x = {x.p * p, x.v * v, x.a * a};
    return l;
}

Faute HorsDePlage(const std::vector<Ligne>& l)
{
    const int r = HorsPlage(l);
    return {Fichier(Lignes(l)), TexteLoiPositionHorsPlage, 1, r + 1, r + 1};
}

const CasFichier Fichiers[] = {
    {"sound", nullptr},
    {"velocity and acceleration per degree",
     [](const std::vector<Ligne>& l) {
         const double d = Etendue(l) / 2.0;
         return Faute{Fichier(Lignes(Echelle(l, 1, 1 / d, 1 / (d * d)))), TexteLoiVitesseDiscordante, 2, 2, Etendue(l) + 1};
     }},
    {"zero columns",
     [](const std::vector<Ligne>& l) {
         return Faute{Fichier(Lignes(Echelle(l, 1, 0, 0))), TexteLoiVitesseDiscordante, 2, 2, Etendue(l) + 1};
     }},
    {"positions in millimetres", [](const std::vector<Ligne>& l) { return HorsDePlage(Echelle(l, 20, 20, 20)); }},
    {"positions 0 to -1 to 0", [](const std::vector<Ligne>& l) { return HorsDePlage(Echelle(l, -1, -1, -1)); }},
    {"a law beyond 1", [](const std::vector<Ligne>& l) { return HorsDePlage(Echelle(l, 1.05, 1.05, 1.05)); }},
    {"a line with a missing column",
     [](const std::vector<Ligne>& l) {
         QList<QByteArray> t = Lignes(l);
         t[300] = t[300].left(t[300].lastIndexOf(';'));
         return Faute{Fichier(t), TexteLoiLigneColonne, 3, 301, 301};
     }},
    {"a value that is no number",
     [](const std::vector<Ligne>& l) {
         QList<QByteArray> t = Lignes(l);
         t[200] = QByteArray::number(l[200].p, 'g', 15) + ";abc;" + QByteArray::number(l[200].a, 'g', 15);
         return Faute{Fichier(t), TexteLoiLigneColonne, 2, 201, 201};
     }},
    {"an empty file", [](const std::vector<Ligne>&) { return Faute{QByteArray(), 705, 0, 0, 0}; }},
    {"the sound law with 8 decimals", [](const std::vector<Ligne>& l) { return Saine(l, 8); }},
    {"the sound law with 4 decimals", [](const std::vector<Ligne>& l) { return Saine(l, 4); }},
    {"the sound law with 3 decimals", [](const std::vector<Ligne>& l) { return Saine(l, 3); }},
    // A rise over 150 degrees, or out over 80 and back by 200, at rest to the last line: with
    // 4 decimals its last rows round to the end before the motion reaches it.
    {"a motion that ends well before the last line, 4 decimals",
     [](const std::vector<Ligne>& l) { return Saine(l[720].p > 0.5 ? Cycloides(300, 0, 0) : Cycloides(160, 80, 160), 4); }},
    // Half the rise is 0.5 exactly: written "0,5" it was read as 0.
    {"a position with a decimal comma",
     [](const std::vector<Ligne>&) { return Faute{Fichier(Change(120, 1, "0,5")), TexteLoiLigneColonne, 1, 121, 121, 1963}; }},
    {"a letter after a velocity",
     [](const std::vector<Ligne>&) {
         return Faute{Fichier(Change(100, 2, Ecrit(Montee()[100].v, 0) + 'x')), TexteLoiLigneColonne, 2, 101, 101};
     }},
    {"one stray position, 0.003 of the stroke",
     [](const std::vector<Ligne>&) {
         return Faute{Fichier(Change(100, 1, Ecrit(Montee()[100].p + 0.003, 0))), TexteLoiPositionDiscordante, 1, 101, 101};
     }},
    // About one and a half times what the digits and the rows' step leave of the rows about it.
    {"one stray position just beyond the check",
     [](const std::vector<Ligne>&) {
         return Faute{Fichier(Change(100, 1, Ecrit(Montee()[100].p + 1e-6, 0))), TexteLoiPositionDiscordante, 1, 101, 101};
     }},
    // The rise starts at rest: its first acceleration is 0, not a tenth of its peak.
    {"the first row's acceleration off by a tenth of the peak",
     [](const std::vector<Ligne>&) { return Faute{Fichier(Change(0, 3, "0.628")), TexteLoiAccelerationDiscordante, 3, 1, 1}; }},
    {"the first row's acceleration just beyond the check",
     [](const std::vector<Ligne>&) { return Faute{Fichier(Change(0, 3, "0.00025")), TexteLoiAccelerationDiscordante, 3, 1, 1}; }},
    // The rise ends at rest too (row 240, line 241).
    {"the last row's acceleration off",
     [](const std::vector<Ligne>&) { return Faute{Fichier(Change(240, 3, "-0.5")), TexteLoiAccelerationDiscordante, 3, 241, 241}; }},
};

enum class Chemin { SegmentDeCame, Tambour, IndexeurGlobique, Oscillateur, Ouverture };
const char* Nom(Chemin c)
{
    switch (c) {
    case Chemin::SegmentDeCame: return "cam segment";
    case Chemin::Tambour: return "drum indexer";
    case Chemin::IndexeurGlobique: return "globoidal indexer";
    case Chemin::Oscillateur: return "globoidal oscillator";
    case Chemin::Ouverture: return "File > Open";
    }
    return "";
}

// What a window holds as typed: every line field and list text, by name, in order.
std::string Saisie(QWidget* f)
{
    QStringList s;
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        s << e->objectName() + '=' + e->text();
    for (QComboBox* c : f->findChildren<QComboBox*>())
        s << c->objectName() + '=' + c->currentText();
    return s.join(QStringLiteral(" | ")).toStdString();
}

class LoisFautives : public TornavelLance<::testing::Test> {
protected:
    QString Profil(const QString& nom) const { return dossier->Fichier(QStringLiteral("Profils/") + nom); }
};

} // namespace

TEST_F(LoisFautives, ChaqueCheminRefuseLeFichierEnNommantLigneEtColonne)
{
    LangueRetablie langue;
    MdiCamA* principale = FenetrePrincipale();
    ASSERT_NE(principale, nullptr);
    const QStringList langues{QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")};
    // A law that goes out and comes back, as the oscillator and an out-and-back cam take it;
    // a rise that stays, as an indexer takes it.
    const std::vector<Ligne> allerRetour = Cycloides(240, 120, 240), montee = Cycloides(240, 0, 0);
    int n = 0;
    for (const Chemin chemin : {Chemin::SegmentDeCame, Chemin::Tambour, Chemin::IndexeurGlobique, Chemin::Oscillateur,
                                Chemin::Ouverture}) {
        const bool indexeur = chemin == Chemin::Tambour || chemin == Chemin::IndexeurGlobique;
        const std::vector<Ligne>& sain = indexeur ? montee : allerRetour;
        for (const CasFichier& cas : Fichiers) {
            ++n;
            Etat.LangueTravail = langues[n % 3];
            ChargeTextes();
            SCOPED_TRACE(std::string(Nom(chemin)) + ", " + cas.nom + ", " + Etat.LangueTravail.toStdString());
            // One case: a fatal failure ends it alone, and the windows are closed after it.
            [&] {
            const Faute faute = cas.faute ? cas.faute(sain) : Saine(sain, 0);
            ASSERT_TRUE(faute.texte != TexteLoiPositionHorsPlage || faute.ligneMini >= 1);
            const QString etude = Profil(QStringLiteral("etude%1.Ang").arg(n));
            const QString loi = chemin == Chemin::Ouverture ? FichierLoiJoint(etude) : Profil(QStringLiteral("loi%1.Lmi").arg(n));
            EcritFichier(loi, faute.octets);
            DialoguesScriptes::Efface();

            QWidget* fenetre = nullptr;  // the window whose typed work must stay
            QWidget* champLoi = nullptr; // where the keys go back
            std::function<bool()> prise; // the sound law taken
            switch (chemin) {
            case Chemin::SegmentDeCame: {
                Services.ChoixCameType(QStringLiteral("Angulaire"));
                QApplication::processEvents();
                DatoCama* f = DatoCama::Chargee();
                ASSERT_NE(f, nullptr);
                MontreActive(f);
                const std::pair<QLineEdit*, const char*> mecanisme[] = {
                    {f->Text1, "100"}, {f->Text2, "0"},   {f->Text3, "60"}, {f->Text4, "80"}, {f->Text5, "0"},
                    {f->Text6, "10"},  {f->Text18, "60"}, {f->Text7, "2"},  {f->Text8, "1"},  {f->Text9, "20"},
                    {f->Text10, "1"},  {f->Text11, "0"},  {f->Text12, "0"}};
                for (const auto& [champ, texte] : mecanisme)
                    Saisit(champ, QString::fromLatin1(texte));
                SaisitEtQuitte(f->Text13, QStringLiteral("1"));
                Saisit(f->ChampDebut(), QStringLiteral("5"));
                Saisit(f->ChampFin(), QStringLiteral("5.001"));
                Saisit(f->ChampDuree(), QStringLiteral("360"));
                SaisitListe(f->Combo1, QStringLiteral("Fichier"));
                Saisit(f->ChampC(), QStringLiteral("0.5"));
                fenetre = f;
                champLoi = f->Combo1;
                prise = [loi] { return Etat.NomFichierLoi == loi && Etat.Came->NbSegments == 1; };
                break;
            }
            case Chemin::Tambour: {
                Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
                QApplication::processEvents();
                CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
                ASSERT_NE(f, nullptr);
                MontreActive(f);
                TambourTape(f);
                Saisit(f->Text7, QStringLiteral("120"));
                ChoisitALaSouris(f->DerouleLois, Texte(TexteLoiFichierMessages));
                fenetre = f;
                champLoi = f->DerouleLois;
                prise = [] { return TravailCourant(CylindriqueIndexeur::Chargee()); };
                break;
            }
            case Chemin::IndexeurGlobique: {
                principale->findChild<QAction*>(QStringLiteral("NouveauGlobiqueIndexeur"))->trigger();
                QApplication::processEvents();
                GlobiqueIndexeur* f = GlobiqueIndexeur::Chargee();
                ASSERT_NE(f, nullptr);
                MontreActive(f);
                IndexeurRempli();
                // The file is asked for as the law list is left.
                DialoguesScriptes::AjouteFichier(loi);
                ChoisitALaSouris(f->DerouleLois, Texte(TexteLoiFichierMessages));
                f->SSTab1->setCurrentIndex(0);
                fenetre = f;
                champLoi = f->DerouleLois;
                prise = [] { return TravailCourant(GlobiqueIndexeur::Chargee()); };
                break;
            }
            case Chemin::Oscillateur: {
                principale->findChild<QAction*>(QStringLiteral("NouveauGlobiqueOscillateur"))->trigger();
                QApplication::processEvents();
                GlobiqueOscillateur* f = GlobiqueOscillateur::Chargee();
                ASSERT_NE(f, nullptr);
                MontreActive(f);
                OscillateurRempli();
                // A sound file's motion is its own: its zones typed, out, rest and back in
                // 2, 1 and 2 parts of its span, the swing as steep as over the whole law's.
                if (faute.texte == 0)
                    for (const auto& [champ, part] :
                         {std::pair{f->Text7, 5.0}, {f->Text19, 10.0}, {f->Text22, 5.0}, {f->Text5, 10.0}})
                        SaisitEtQuitte(champ, QString::number(faute.etendue / part));
                ChoisitALaSouris(f->DerouleLois1, Texte(TexteLoiFichierMessages));
                f->SSTab1->setCurrentIndex(0);
                fenetre = f;
                champLoi = f->DerouleLois1;
                prise = [] { return TravailCourant(GlobiqueOscillateur::Chargee()); };
                break;
            }
            case Chemin::Ouverture: {
                // Three segments, the last one the law saved beside the study, over 30 degrees.
                QStringList l{QStringLiteral("Essai"), QStringLiteral("01/01/2026")};
                for (const char* v : {"100", "0", "60", "80", "0", "10", "60", "0", "2", "1", "20", "1", "0", "0"})
                    l << QString::fromLatin1(v);
                l << QStringLiteral("3");
                const QStringList pages[3] = {{"5", "25", "180", "MS"}, {"25", "5", "150", "MS"}, {"5", "5.001", "30", "Fichier"}};
                for (int k = 0; k < 3; ++k)
                    l << QStringLiteral("Segment %1").arg(k + 1) << pages[k] << QStringLiteral("0.5");
                l << QStringLiteral("2");
                EcritFichier(etude, (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
                // A study being typed in its window, which a refused file leaves as it is.
                Services.ChoixCameType(QStringLiteral("Angulaire"));
                QApplication::processEvents();
                DatoCama* f = DatoCama::Chargee();
                ASSERT_NE(f, nullptr);
                MontreActive(f);
                Saisit(f->Text1, QStringLiteral("120"));
                Saisit(f->Text3, QStringLiteral("55"));
                fenetre = f;
                prise = [etude] { return Etat.NomFichier == QFileInfo(etude).fileName() && Etat.Document->Calculee(); };
                break;
            }
            }
            const std::string avant = Saisie(fenetre);
            DialoguesScriptes::Efface();
            switch (chemin) {
            case Chemin::SegmentDeCame:
                DialoguesScriptes::AjouteFichier(loi);
                Clique(static_cast<DatoCama*>(fenetre)->Suivante);
                break;
            case Chemin::Tambour:
            case Chemin::Oscillateur:
                DialoguesScriptes::AjouteFichier(loi);
                [[fallthrough]];
            case Chemin::IndexeurGlobique:
                Clique(fenetre->findChild<QPushButton*>(QStringLiteral("Calculer")));
                break;
            case Chemin::Ouverture:
                DialoguesScriptes::AjouteFichier(etude);
                // The typed study let go, once the file is read.
                DialoguesScriptes::AjouteReponse(Reponse::Ok);
                principale->findChild<QAction*>(QStringLiteral("FichierOuvrir"))->trigger();
                break;
            }
            QApplication::processEvents();
            const QString dits = TexteDesMessages();
            if (faute.texte == 0) {
                EXPECT_FALSE(dits.contains(loi)) << dits.toStdString();
                EXPECT_TRUE(prise()) << dits.toStdString() << "\n" << Etat.NomFichier.toStdString();
                // The motion ends where the law does: the cam's velocities per unit of its turn
                // of 720 rows, an indexer's angle half the rows.
                if (chemin == Chemin::SegmentDeCame || chemin == Chemin::Ouverture)
                    EXPECT_DOUBLE_EQ(EchelleFichierLoi(Etat.Came->PointsLoiFichier), 720.0 / faute.etendue);
                if (chemin == Chemin::Tambour)
                    EXPECT_DOUBLE_EQ(Val(static_cast<CylindriqueIndexeur*>(fenetre)->Text7->text()), faute.etendue / 2.0);
                if (chemin == Chemin::IndexeurGlobique)
                    EXPECT_DOUBLE_EQ(Val(static_cast<GlobiqueIndexeur*>(fenetre)->Text7->text()), faute.etendue / 2.0);
            } else {
                EXPECT_FALSE(prise());
                ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << dits.toStdString();
                // The file named, then the line and the column as the language says them.
                EXPECT_TRUE(dits.contains(loi + QStringLiteral("\r\n"))) << dits.toStdString();
                if (chemin == Chemin::Ouverture)
                    EXPECT_TRUE(dits.contains(etude)) << dits.toStdString();
                if (faute.aussi)
                    EXPECT_TRUE(dits.contains(Texte(faute.aussi))) << dits.toStdString();
                if (faute.colonne == 0) {
                    EXPECT_TRUE(dits.contains(Texte(705).arg(0).arg(721))) << dits.toStdString();
                } else {
                    QString forme = faute.texte == TexteLoiLigneColonne
                                        ? Texte(faute.texte)
                                              .replace(QStringLiteral("%2"), QString::number(faute.colonne))
                                              .replace(QStringLiteral("%3"), Texte(TexteLoiColonnePosition + faute.colonne - 1))
                                        : Texte(faute.texte);
                    QStringList parts = forme.section(QLatin1Char(':'), 0, 0).split(QStringLiteral("%1"));
                    for (QString& p : parts)
                        p = QRegularExpression::escape(p);
                    forme = parts.join(QStringLiteral("(\\d+)"));
                    const QRegularExpressionMatch m = QRegularExpression(forme).match(dits);
                    ASSERT_TRUE(m.hasMatch()) << forme.toStdString() << "\n" << dits.toStdString();
                    EXPECT_GE(m.captured(1).toInt(), faute.ligneMini);
                    EXPECT_LE(m.captured(1).toInt(), faute.ligneMaxi);
                }
                // The typed work as it was, the keys back on the law list.
                EXPECT_TRUE(fenetre->isVisible());
                EXPECT_EQ(Saisie(fenetre), avant);
                if (champLoi) {
                    QWidget* focus = Focus();
                    EXPECT_TRUE(focus == champLoi || champLoi->isAncestorOf(focus))
                        << (focus ? focus->objectName().toStdString() : std::string("none"));
                }
            }
            }();
            DialoguesScriptes::Efface();
            FermeFenetresAdmises();
            QApplication::processEvents();
        }
    }
}
