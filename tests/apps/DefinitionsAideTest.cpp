// What the help guides say a figure is, held to the window that shows it. Each row names a
// page and the sentence that defines the figure, in each language, with its own figures
// captured (named groups, taken in the order of their names); a scenario types a case in the
// window and compares what the window shows with the value computed here from that
// definition and those figures. A sentence no longer found in its page fails its row, so a
// page reworded is held again; the three languages must state the same figures.
#include "state/ControlesChamps.h"
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/DoProfil.h"
#include "generators/mechanisms/Indexeur.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "laweditors/LoiMouv.h"
#include "laweditors/LoisParticulieres.h"
#include "localisation/Textes.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"
#include "results/FichiersCame.h"
#include "results/Resultat.h"
#include "state/Etat.h"
#include "support/EtudeTambour.h"
#include "support/EtudesGlobiques.h"
#include "support/Evenements.h"
#include "support/ScriptCao.h"
#include "support/TravailFactice.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// The languages of the guides, with their column in the text table.
const struct {
    const char* dossier;
    const char* colonne;
} Langues[] = {{"fr", "Français"}, {"en", "English"}, {"es", "Español"}};

// A page as it reads: tags gone, entities read, typographic apostrophes and hard spaces plain.
QString TexteAide(const char* langue, const char* page)
{
    QFile f(QStringLiteral(TORNAVEL_SOURCES "/docs/help/%1/%2").arg(QLatin1String(langue), QLatin1String(page)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString t = QTextDocumentFragment::fromHtml(QString::fromUtf8(f.readAll())).toPlainText();
    t.replace(QChar(0x2019), QLatin1Char('\''));
    for (QChar espace : {QChar(0x00a0), QChar(0x202f)})
        t.replace(espace, QLatin1Char(' '));
    return t.simplified();
}

// Text `numero` of the text table in a language's column, as a page quotes it.
QString TexteDansLaLangue(int numero, const char* colonne)
{
    static std::map<QString, std::map<int, QString>> table;
    if (table.empty()) {
        QFile f(QStringLiteral(TORNAVEL_SOURCES "/data/Idiomas.tsv"));
        f.open(QIODevice::ReadOnly);
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        const QStringList entetes = lignes.value(0).trimmed().split(QLatin1Char('\t'));
        for (const QString& l : lignes.mid(1)) {
            const QStringList c = l.split(QLatin1Char('\t'));
            for (int i = 2; i < c.size() && i < entetes.size(); ++i)
                table[entetes[i]][c[0].toInt()] = c[i].trimmed();
        }
    }
    QString t = table[QString::fromUtf8(colonne)][numero];
    t.remove(QLatin1Char('&')).replace(QChar(0x2019), QLatin1Char('\''));
    return t.simplified();
}

// A figure as a sentence writes it: digits (thousands apart, the decimal comma of French
// and Spanish prose) or a small number in words.
double Chiffre(QString texte, const char* langue)
{
    static const std::map<QString, double> mots = {{"two", 2},   {"deux", 2},   {"dos", 2},    {"three", 3},
                                                    {"trois", 3}, {"tres", 3},   {"four", 4},   {"quatre", 4},
                                                    {"cuatro", 4}, {"half", 0.5}, {"moitié", 0.5}, {"mitad", 0.5}};
    texte = texte.trimmed().toLower();
    if (const auto m = mots.find(texte); m != mots.end())
        return m->second;
    texte.remove(QLatin1Char(' ')).replace(QChar(0x2212), QLatin1Char('-'));
    if (QLatin1String(langue) == QLatin1String("en"))
        texte.remove(QLatin1Char(','));
    else
        texte.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = texte.toDouble(&ok);
    EXPECT_TRUE(ok) << texte.toStdString();
    return v;
}

// One definition: the page, the sentence in each language (fr, en, es; "{n}" stands for
// text n of the table as that language words it, a caption the window shows, so no
// pattern counts with braces), and the scenario, given the figures the sentence states.
struct Definition {
    const char* nom;
    const char* page;
    const char* motifs[3];
    std::function<void(const std::vector<double>&)> tient;
};

void PrintTo(const Definition& d, std::ostream* os) { *os << d.nom; }

// The figures each language's sentence states; a sentence not found fails.
std::vector<double> ChiffresDeLaPhrase(const Definition& d)
{
    std::vector<double> chiffres, premiers;
    for (size_t l = 0; l < std::size(Langues); ++l) {
        const char* langue = Langues[l].dossier;
        SCOPED_TRACE(langue);
        QString motif = QString::fromUtf8(d.motifs[l]);
        static const QRegularExpression texte(QStringLiteral("\\{(\\d+)\\}"));
        for (auto m = texte.match(motif); m.hasMatch(); m = texte.match(motif))
            motif.replace(m.capturedStart(), m.capturedLength(),
                          QRegularExpression::escape(TexteDansLaLangue(m.captured(1).toInt(), Langues[l].colonne)));
        const QRegularExpression phrase(motif);
        EXPECT_TRUE(phrase.isValid()) << phrase.errorString().toStdString();
        const QString page = TexteAide(langue, d.page);
        const QRegularExpressionMatch m = phrase.match(page);
        if (!m.hasMatch()) {
            ADD_FAILURE() << d.page << " (" << langue << ") no longer says: " << motif.toStdString()
                          << "\nHold the new wording to the window again.";
            continue;
        }
        QStringList noms = phrase.namedCaptureGroups().mid(1);
        noms.removeAll(QString());
        noms.sort();
        chiffres.clear();
        for (const QString& n : noms)
            chiffres.push_back(Chiffre(m.captured(n), langue));
        if (premiers.empty())
            premiers = chiffres;
        else
            EXPECT_EQ(chiffres, premiers) << "the languages state other figures";
    }
    return premiers;
}

// A value a window shows, read as it reads (the point or the computer's separator).
double Montre(const QString& texte)
{
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Val(t);
}

// The largest of f over [a, b], sought over the motion (10^5 steps), with where it lies.
std::pair<double, double> Maximum(const std::function<double(double)>& f, double a, double b)
{
    std::pair<double, double> m{-HUGE_VAL, a};
    for (int i = 0; i <= 100000; ++i) {
        const double x = a + (b - a) * i / 100000.0;
        if (const double v = f(x); v > m.first)
            m = {v, x};
    }
    return m;
}

// ---- Tornavel ----

// The inertia calculator's ratio to the shaft: i = shaft speed / the solid's speed; the
// solid's inertia brought back to the shaft from the kinetic energy, J (w_solid / w_shaft)^2,
// its torques from the power, T w_solid / w_shaft. Given values: 2 kg·m², 3 and 4 N·m.
void RapportALArbre(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 2u);
    const double auQuart = chiffres[0], quatreFois = chiffres[1];
    EXPECT_DOUBLE_EQ(auQuart, 1 / 0.25);
    EXPECT_DOUBLE_EQ(quatreFois, 1 / 4.0);
    Inerties f;
    MontreActive(&f);
    EXPECT_EQ(f.Text2->toolTip(), Texte(2124));
    EXPECT_TRUE(Texte(2124).startsWith(QStringLiteral("i = ")));
    f.ChoixSolide(17);
    const double J = 2, frottement = 3, travail = 4;
    for (const auto& [champ, texte] : {std::pair{f.Text5, "2"}, {f.Text6, "3"}, {f.Text7, "4"}})
        SaisitEtQuitte(champ, QString::fromLatin1(texte));
    for (const double vitesseSolide : {0.25, 4.0}) {
        const double i = 1 / vitesseSolide; // the shaft at speed 1
        SCOPED_TRACE(i);
        SaisitEtQuitte(f.Text2, QString::number(i));
        const double inertie = J * vitesseSolide * vitesseSolide;
        EXPECT_NEAR(Montre(f.Label17->text()), inertie, 0.0006 * std::max(1.0, inertie)) << f.Label17->text().toStdString();
        EXPECT_NEAR(Montre(f.Label21->text()), frottement * vitesseSolide, 0.006) << f.Label21->text().toStdString();
        EXPECT_NEAR(Montre(f.Label22->text()), travail * vitesseSolide, 0.006) << f.Label22->text().toStdString();
    }
    f.Grille1->setRows(1); // nothing to ask about at closing
}

// The liquid law's eccentricity: the two acceleration peaks the window shows, the
// starting one (positive) and the final one (negative). Near the middle value they are
// equal, as the modified sine's; at the small value the start's is the stated multiple of
// the end's; at the large value the end's is the larger.
void ExcentriciteLiquide(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 4u);
    const double milieu = chiffres[0], petite = chiffres[1], fois = chiffres[2], grande = chiffres[3];
    for (const double e : {milieu, petite, grande}) {
        SCOPED_TRACE(e);
        ChoixQuelLoiSpe(QStringLiteral("Liquides"));
        LoisLiq* f = LoisLiq::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        SaisitEtQuitte({{f->Text1, "120"}, {f->Text2, "90"}, {f->Text4, "60"}});
        SaisitEtQuitte(f->Text3, QString::number(e));
        Clique(f->Calculer);
        const double depart = Montre(f->Label16->text()), arrivee = -Montre(f->Label25->text());
        ASSERT_GT(depart, 0) << f->Label16->text().toStdString();
        ASSERT_GT(arrivee, 0) << f->Label25->text().toStdString();
        // Six digits shown: a relative rounding of 1e-5 at most.
        if (e == milieu)
            EXPECT_NEAR(depart / arrivee, 1, 2e-5);
        else if (e == petite)
            EXPECT_NEAR(depart / arrivee, fois, 2e-5 * fois);
        else
            EXPECT_GT(arrivee, depart);
    }
}

// The pressure angle, the contact force, the cam torque and the radii of a disc cam with a
// centred translating follower: the pitch curve r(t) = r0 + h s(t / beta), a cycloidal rise
// from r0 to r0 + h over `montee` degrees and the return over the rest of the turn, steeper
// when the rise is the longer. The roller centre moves along the radius, so the pressure
// angle is atan(r' / r); mass 0, the only load is the force along y, so the force along the
// normal is that load over cos(phi), and the torque, from torque x cam speed = load x
// follower speed, is load x r'.
struct CameTranslation {
    double r0, h, galet, montee = 180;
    // Where t (rad) stands in its segment: x from 0 to 1, the segment's span, rising or not.
    std::tuple<double, double, bool> Segment(double t) const
    {
        const double b = montee * Pi / 180;
        return t <= b ? std::tuple{t / b, b, true} : std::tuple{(t - b) / (2 * Pi - b), 2 * Pi - b, false};
    }
    double Rayon(double t) const
    {
        const auto [x, b, monte] = Segment(t);
        const double s = x - std::sin(2 * Pi * x) / (2 * Pi);
        return r0 + h * (monte ? s : 1 - s);
    }
    double Derivee(double t) const
    {
        const auto [x, b, monte] = Segment(t);
        const double d = h * (1 - std::cos(2 * Pi * x)) / b;
        return monte ? d : -d;
    }
    double Pression(double t) const { return std::atan(Derivee(t) / Rayon(t)) * 180 / Pi; }
    // The follower's acceleration (m/s²) at w rad/s.
    double Acceleration(double t, double w) const
    {
        const auto [x, b, monte] = Segment(t);
        const double a = h * 2 * Pi * std::sin(2 * Pi * x) / (b * b) * w * w / 1000;
        return monte ? a : -a;
    }
};

Resultat* CalculeTranslation(const CameTranslation& c, double forceY, double masse = 0, double gravite = 270)
{
    Etat.Came->Type = TypeCame::Lineaire;
    DoProfil* f = DoProfil::Instance();
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "60"}, {f->Text10, "20"}});
    SaisitEtQuitte(f->Text4, QString::number(masse));
    SaisitEtQuitte(f->Text3, QString::number(gravite));
    SaisitEtQuitte(f->Text2, QString::number(c.galet));
    SaisitEtQuitte(f->Text5, QString::number(forceY));
    SaisitEtQuitte(f->Text6, QStringLiteral("2"));
    const QByteArray bas = QByteArray::number(c.r0), haut = QByteArray::number(c.r0 + c.h),
                     montee = QByteArray::number(c.montee), retour = QByteArray::number(360 - c.montee);
    TapePages(f, {{haut.constData(), montee.constData(), "CYC"}, {bas.constData(), retour.constData(), "CYC"}},
              bas.constData());
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    QApplication::processEvents();
    return Resultat::Instance();
}

// The rows of a results grid over the turn: each 48th, with its cam angle in radians.
template <class F>
void ParcourtLeTour(Grille* g, F&& f)
{
    const int n = g->Rows() - 2; // points over the turn, the first and the last the same
    ASSERT_GE(n, 360);
    for (int i = 0; i <= n; i += n / 48) {
        SCOPED_TRACE(g->TextMatrix(i + 1, 0).toStdString());
        f(i + 1, i * 2 * Pi / n);
    }
}

// The radii the results give are those of the roller centre: the profile's plus the roller.
void RayonsDuCentreDuGalet(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 5u);
    const double profilBas = chiffres[0], profilHaut = chiffres[1], galet = chiffres[2];
    EXPECT_DOUBLE_EQ(chiffres[3], profilBas + galet);
    EXPECT_DOUBLE_EQ(chiffres[4], profilHaut + galet);
    Resultat* r = CalculeTranslation({profilBas + galet, profilHaut - profilBas, galet}, -50);
    ASSERT_TRUE(r);
    EXPECT_NEAR(Montre(r->Etiquette(31)->text()), profilBas + galet, 1e-9) << r->Etiquette(31)->text().toStdString();
    EXPECT_NEAR(Montre(r->Etiquette(32)->text()), profilHaut + galet, 1e-9) << r->Etiquette(32)->text().toStdString();
}

// The pressure angle between the normal and the roller centre's motion, along the radius:
// each row of the grid against atan(r' / r), with its sign.
void AngleDePression(const std::vector<double>&)
{
    const CameTranslation c{50, 30, 10, 240};
    Resultat* r = CalculeTranslation(c, -50);
    ASSERT_TRUE(r);
    Grille* angles = r->GrilleNommee(QStringLiteral("Grille3"));
    ParcourtLeTour(angles, [&](int ligne, double t) {
        EXPECT_NEAR(Montre(angles->TextMatrix(ligne, 1)), c.Pression(t), 0.0006);
    });
}

// The largest pressure angle beside its caption: the largest size on either side (here the
// return's, steeper than the rise), to the hundredth shown, with no cam angle beside it.
void AngleDePressionMaxi(const std::vector<double>&)
{
    const CameTranslation c{50, 30, 10, 240};
    Resultat* r = CalculeTranslation(c, -50);
    ASSERT_TRUE(r);
    const double maxi = Maximum([&c](double t) { return std::fabs(c.Pression(t)); }, 0, 2 * Pi).first;
    ASSERT_GT(maxi, Maximum([&c](double t) { return c.Pression(t); }, 0, 2 * Pi).first + 1);
    EXPECT_EQ(r->Etiquette(107)->text(), Texte(358));
    EXPECT_NEAR(Montre(r->Etiquette(105)->text()), maxi, 0.006) << r->Etiquette(105)->text().toStdString();
    EXPECT_EQ(r->Etiquette(106)->text(), QStringLiteral("deg"));
}

// The contact force's sign and the torque: a force along y pulling the follower up (away
// from the cam) gives a negative contact force, the load over cos(phi) at every row; one
// pressing it down a positive one; the torque is load x r' (N·m, r' in m per radian).
void ForceDeContact(const std::vector<double>&)
{
    const CameTranslation c{50, 30, 10, 240};
    for (const double forceY : {50.0, -50.0}) {
        SCOPED_TRACE(forceY);
        Resultat* r = CalculeTranslation(c, forceY);
        ASSERT_TRUE(r);
        Grille* forces = r->GrilleNommee(QStringLiteral("Grille5"));
        const double charge = -forceY; // what the cam must push against
        ParcourtLeTour(forces, [&](int ligne, double t) {
            EXPECT_NEAR(Montre(forces->TextMatrix(ligne, 1)), charge / std::cos(c.Pression(t) * Pi / 180), 0.006)
                << forces->TextMatrix(ligne, 1).toStdString();
            EXPECT_NEAR(Montre(forces->TextMatrix(ligne, 2)), charge * c.Derivee(t) / 1000, 0.006)
                << forces->TextMatrix(ligne, 2).toStdString();
        });
        Resultat::Instance()->Decharge();
        DoProfil::Decharge();
    }
}

// The follower's load: 1.4 times its inertia, m a, less the weight's share along the dial's
// y axis, m g sin(gravity angle), the dial's 0 to the right and 90 up (g = 9.81). 2 kg, no
// force along y, the cam at 60 rpm; the force on the roller that load over cos(phi).
void PoidsEtInertieDuSuiveur(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 2u);
    const double droite = chiffres[0], haut = chiffres[1];
    // The dial's angles are those of the plane's own: sin(up) = 1, sin(right) = 0.
    EXPECT_EQ(droite, 0);
    EXPECT_EQ(haut, 90);
    const CameTranslation c{50, 30, 10, 240};
    const double m = 2, w = 2 * Pi;
    for (const double gravite : {haut + 180, droite, haut, 210.0}) {
        SCOPED_TRACE(gravite);
        Resultat* r = CalculeTranslation(c, 0, m, gravite);
        ASSERT_TRUE(r);
        Grille* forces = r->GrilleNommee(QStringLiteral("Grille5"));
        const double partDuPoids = m * 9.81 * std::sin(gravite * Pi / 180);
        ParcourtLeTour(forces, [&](int ligne, double t) {
            const double charge = 1.4 * m * c.Acceleration(t, w) - partDuPoids;
            EXPECT_NEAR(Montre(forces->TextMatrix(ligne, 1)), charge / std::cos(c.Pression(t) * Pi / 180), 0.006)
                << forces->TextMatrix(ligne, 1).toStdString();
        });
        Resultat::Instance()->Decharge();
        DoProfil::Decharge();
    }
}

// An empty field: a value that may be 0 reads 0 (the follower's mass left empty gives the
// forces of a massless follower, the force along y alone); one whose 0 is refused is refused
// with its range (the inertia calculator's D).
void ChampVide(const std::vector<double>&)
{
    const CameTranslation c{50, 30, 10, 240};
    Etat.Came->Type = TypeCame::Lineaire;
    DoProfil* d = DoProfil::Instance();
    MontreActive(d);
    SaisitEtQuitte({{d->Text1, "60"}, {d->Text10, "20"}, {d->Text2, "10"}, {d->Text5, "-50"}, {d->Text3, "270"}});
    SaisitEtQuitte(d->Text4, QString());
    SaisitEtQuitte(d->Text6, QStringLiteral("2"));
    TapePages(d, {{"80", "240", "CYC"}, {"50", "120", "CYC"}}, "50");
    DialoguesScriptes::Efface();
    Clique(d->Calculer);
    QApplication::processEvents();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    Resultat* r = Resultat::Instance();
    ASSERT_TRUE(r);
    Grille* forces = r->GrilleNommee(QStringLiteral("Grille5"));
    ParcourtLeTour(forces, [&](int ligne, double t) {
        EXPECT_NEAR(Montre(forces->TextMatrix(ligne, 1)), 50 / std::cos(c.Pression(t) * Pi / 180), 0.006);
    });
    Resultat::Instance()->Decharge();
    DoProfil::Decharge();
    // The inertia calculator's D left empty, the mass before it given: refused with its
    // range at "+".
    Inerties f;
    MontreActive(&f);
    f.ChoixSolide(1);
    SaisitEtQuitte(f.Text3, QStringLiteral("5"));
    SaisitEtQuitte(f.Text8, QStringLiteral("50"));
    Saisit(f.Text6, QString());
    DialoguesScriptes::Efface();
    Clique(f.Plus);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte, MessagePlage(QString(), GrandeurPhysique::Longueur),
                                  f.Text6, &raison))
        << raison.toStdString() << DialoguesScriptes::Messages()[0].texte.toStdString();
    EXPECT_EQ(f.Grille1->Rows(), 1);
}

// The largest force and torque beside their captions: the signed values of largest size,
// as the Forces tab gives them, each with the cam angle where it stands: a load pulling the
// roller off gives a negative force, one pressing it on a positive one, of the same size.
void EffortsMaxi(const std::vector<double>&)
{
    const CameTranslation c{50, 30, 10, 240};
    for (const double forceY : {50.0, -50.0}) {
        SCOPED_TRACE(forceY);
        Resultat* r = CalculeTranslation(c, forceY);
        ASSERT_TRUE(r);
        const double charge = -forceY;
        const auto effort = [&](double t) { return charge / std::cos(c.Pression(t) * Pi / 180); };
        const auto [taille, ouForce] = Maximum([&](double t) { return std::fabs(effort(t)); }, 0, 2 * Pi);
        const double force = effort(ouForce);
        ASSERT_EQ(force < 0, forceY > 0);
        EXPECT_NEAR(Montre(r->Etiquette(21)->text()), force, 0.006) << r->Etiquette(21)->text().toStdString();
        EXPECT_NEAR(Montre(r->Etiquette(38)->text()), ouForce * 180 / Pi, 0.006) << r->Etiquette(38)->text().toStdString();
        const auto moment = [&](double t) { return charge * c.Derivee(t) / 1000; };
        const auto [tailleCouple, ouCouple] = Maximum([&](double t) { return std::fabs(moment(t)); }, 0, 2 * Pi);
        EXPECT_NEAR(Montre(r->Etiquette(22)->text()), moment(ouCouple), 0.006) << r->Etiquette(22)->text().toStdString();
        EXPECT_NEAR(Montre(r->Etiquette(109)->text()), ouCouple * 180 / Pi, 0.006) << r->Etiquette(109)->text().toStdString();
        Resultat::Instance()->Decharge();
        DoProfil::Decharge();
    }
}

// The cam inertia the results give is that of a solid steel disc (the density stated) of
// radius Rmax + k roller radii, Rmax the largest pitch radius, as thick as the cam: a disc
// cam 50 -> 80 mm with a 10 mm roller, 20 mm thick. Its caption says it is the solid cam's.
void InertieDeLaCame(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 2u);
    const double densite = chiffres[0] * 1000, rayons = chiffres[1];
    EXPECT_EQ(densite, 7800);
    EXPECT_EQ(rayons, 2);
    const CameTranslation c{50, 30, 10, 240};
    Resultat* r = CalculeTranslation(c, -50);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Etiquette(74)->text(), Texte(234));
    const double R = (c.r0 + c.h + rayons * c.galet) / 1000, e = 0.020;
    const double masse = densite * Pi * R * R * e;
    EXPECT_NEAR(Montre(r->Etiquette(91)->text()), 0.5 * masse * R * R, 6e-6) << r->Etiquette(91)->text().toStdString();
    Resultat::Instance()->Decharge();
    DoProfil::Decharge();
}

// The drawing scripts speak the international command names, ended by blank lines: those of
// a disc cam computed in the window, read as a CAD program in any language reads them.
void ScriptsInternationaux(const std::vector<double>&)
{
    const CameTranslation c{50, 30, 10, 240};
    Resultat* r = CalculeTranslation(c, -50);
    ASSERT_TRUE(r);
    for (const QByteArray& script : {ContenuScriptExterieur(), ContenuScriptInterieur()}) {
        const DessinScript d = LitScriptCao(script);
        EXPECT_TRUE(d.erreur.isEmpty()) << d.erreur.toStdString();
        EXPECT_EQ(d.polylignes, 1);
        EXPECT_GE(d.points, 361);
    }
    Resultat::Instance()->Decharge();
    DoProfil::Decharge();
}

// The out-of-balance mass: beta places it on the sketch and changes no figure (inertia m R²,
// working torque m g R); with R positive the positive half of the field's range is accepted
// (0 and 360 included), a negative angle refused. 2 kg at 100 mm.
void MasseDesequilibree(const std::vector<double>&)
{
    Inerties f;
    MontreActive(&f);
    f.ChoixSolide(19);
    SaisitEtQuitte(f.Text5, QStringLiteral("100"));
    SaisitEtQuitte(f.Text3, QStringLiteral("2"));
    for (const double beta : {0.0, 30.0, 200.0, 360.0}) {
        SCOPED_TRACE(beta);
        DialoguesScriptes::Efface();
        SaisitEtQuitte(f.Text8, QString::number(beta));
        EXPECT_TRUE(DialoguesScriptes::Messages().empty());
        EXPECT_NEAR(Montre(f.Label17->text()), 2 * 0.1 * 0.1, 0.0006) << f.Label17->text().toStdString();
        EXPECT_NEAR(Montre(f.Label22->text()), 2 * 9.81 * 0.1, 0.006) << f.Label22->text().toStdString();
    }
    DialoguesScriptes::Efface();
    SaisitEtQuitte(f.Text8, QStringLiteral("-30"));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(SuiteApresDeuxPoints(Texte(2010))))
        << DialoguesScriptes::Messages()[0].texte.toStdString();
    f.Grille1->setRows(1); // nothing to ask about at closing
}

// The roller's own speed on its pin, rolling without slip: relative to the cam it turns at
// the speed of its centre along the pitch curve over its radius, N |P'| / r; the cam turns at
// N the other way round and the translating follower does not turn, so on its pin it spins
// at N (|P'| / r - 1), |P'| = sqrt(r(t)^2 + r'(t)^2). Its peak and its mean over the turn.
void VitessesDuGalet(const std::vector<double>&)
{
    const CameTranslation c{50, 30, 10, 240};
    Resultat* r = CalculeTranslation(c, -50);
    ASSERT_TRUE(r);
    const double N = 60;
    const auto vitesse = [&](double t) { return N * (std::hypot(c.Rayon(t), c.Derivee(t)) / c.galet - 1); };
    double somme = 0;
    const int pas = 200000;
    for (int i = 0; i < pas; ++i)
        somme += vitesse((i + 0.5) * 2 * Pi / pas);
    EXPECT_NEAR(Montre(r->Etiquette(49)->text()), Maximum(vitesse, 0, 2 * Pi).first, 0.006) << r->Etiquette(49)->text().toStdString();
    EXPECT_NEAR(Montre(r->Etiquette(46)->text()), somme / pas, 0.006) << r->Etiquette(46)->text().toStdString();
}

// The standard law's peaks: maximum velocity Cv h w / beta and maximum acceleration
// Ca h (w / beta)^2 with the table's coefficients, a segment of D degrees lasting
// D / (6 N) s. The cycloid's coefficients are 2 and 2 pi.
void PicsDeLaLoi(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 2u);
    const double Ca = chiffres[0], Cv = chiffres[1];
    EXPECT_NEAR(Ca, 2 * Pi, 0.0005);
    EXPECT_NEAR(Cv, 2, 0.0005);
    QuelLoi::Image1_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    ASSERT_EQ(Etat.NomLoiChoisie, QStringLiteral("CYC"));
    MontreActive(f);
    // 20 mm over 90 degrees at 100 rpm.
    SaisitEtQuitte({{f->Text0, "0.5"}, {f->Text1, "90"}, {f->Text2, "0"}, {f->Text3, "20"}, {f->Text4, "100"}});
    Clique(f->Calculer);
    const double h = 0.020, w = 100 * 2 * Pi / 60, beta = Pi / 2;
    EXPECT_NEAR(Montre(f->Label17->text()), Cv * h * w / beta, 0.0006) << f->Label17->text().toStdString();
    const double acceleration = Ca * h * (w / beta) * (w / beta);
    EXPECT_NEAR(Montre(f->Label16->text()), acceleration, 0.0006 * acceleration)
        << f->Label16->text().toStdString();
    EXPECT_NEAR(Montre(f->Label13->text()), 2 * Pi, 0.0005) << f->Label13->text().toStdString();
}

// A segment's duration: D degrees at N rpm last D / (6 N) seconds; the law window's peak
// velocity over that time, Cv h / T, holds it.
void DureeDUnSegment(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 3u);
    const double D = chiffres[0], N = chiffres[1], T = chiffres[2];
    EXPECT_NEAR(T, D / (6 * N), 1e-12);
    QuelLoi::Image1_Click();
    LoiMouv* f = LoiMouv::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    SaisitEtQuitte({{f->Text0, "0.5"}, {f->Text2, "0"}, {f->Text3, "10"}});
    SaisitEtQuitte(f->Text1, QString::number(D));
    SaisitEtQuitte(f->Text4, QString::number(N));
    Clique(f->Calculer);
    EXPECT_NEAR(Montre(f->Label17->text()), 2 * 0.010 / T, 0.0006) << f->Label17->text().toStdString();
}

// The globoidal rows: the root is the roller's base on the turret, at the pitch radius less
// half the height; the head its free end, half a height beyond. The window's rows, under the
// captions the page quotes, give the gap between neighbours 2 (r sin(psi/2) - D/2 cos(psi/2))
// at those radii (GLB 125, KR 26: 12 high, 8 rollers).
void BoutsDesGalets(const std::vector<double>&)
{
    GlobiqueIndexeur* f = IndexeurRempli();
    f->Calculer_Click();
    const double rp = Montre(f->Text17->text()), psi = 2 * Pi / 8, H = 12, D = 26;
    const auto ecart = [&](double r) { return 2 * (r * std::sin(psi / 2) - D / 2 * std::cos(psi / 2)); };
    const struct {
        const char *rangee, *valeur;
        int texte;
        double r;
    } rangees[] = {{"Label21", "Label69", 581, rp - H / 2}, {"Label23", "Label51", 579, rp + H / 2}};
    for (const auto& r : rangees) {
        EXPECT_EQ(f->Legende(QString::fromLatin1(r.rangee)), Texte(r.texte));
        EXPECT_NEAR(Montre(f->Legende(QString::fromLatin1(r.valeur))), ecart(r.r), 0.0005) << r.valeur;
    }
    GlobiqueIndexeur::Decharge();
}

// The Hesser law's coefficients as the page gives them, to its two decimals, and its peak
// below the cycloid's (2 pi).
void CoefficientsHesser(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 2u);
    const double Ca = chiffres[0], Cv = chiffres[1];
    ChoixQuelLoiSpe(QStringLiteral("Hesser"));
    LoiHes* f = LoiHes::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f);
    SaisitEtQuitte({{f->Text1, "120"}, {f->Text2, "90"}, {f->Text4, "60"}});
    Clique(f->Calculer);
    EXPECT_NEAR(Montre(f->Label12->text()), Ca, 0.005) << f->Label12->text().toStdString();
    EXPECT_NEAR(Montre(f->Label11->text()), Cv, 0.005) << f->Label11->text().toStdString();
    EXPECT_LT(Montre(f->Label12->text()), 2 * Pi);
}

// The symmetry coefficient C: the share of the segment where the law reaches its largest
// velocity (the law window's grid, one column a degree: row 0 the angle, row 2 the velocity).
// 0.5 gives a symmetric law: the peak in the middle.
void SymetrieC(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 1u);
    for (const double C : {0.25, chiffres[0], 0.7}) {
        SCOPED_TRACE(C);
        QuelLoi::Image1_Click();
        LoiMouv* f = LoiMouv::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        SaisitEtQuitte({{f->Text1, "100"}, {f->Text2, "0"}, {f->Text3, "10"}, {f->Text4, "60"}});
        SaisitEtQuitte(f->Text0, QString::number(C));
        Clique(f->Calculer);
        ASSERT_EQ(f->Grille1->Cols(), 102);
        int pic = 1;
        for (int k = 1; k < f->Grille1->Cols(); ++k)
            if (Montre(f->Grille1->TextMatrix(2, k)) > Montre(f->Grille1->TextMatrix(2, pic)))
                pic = k;
        EXPECT_NEAR(Montre(f->Grille1->TextMatrix(0, pic)), C * 100, 1) << f->Grille1->TextMatrix(2, pic).toStdString();
        if (C == chiffres[0])
            for (int k = 1; k < f->Grille1->Cols(); ++k)
                EXPECT_NEAR(Montre(f->Grille1->TextMatrix(2, k)), Montre(f->Grille1->TextMatrix(2, f->Grille1->Cols() - k)), 0.0011);
    }
}

// The catalogue housing's turret radius given to the rollers' base: the pitch radius the
// indexer computes with is the turret radius plus half the roller's height (GLB 125, KR 26).
void RayonPrimitif(const std::vector<double>&)
{
    GlobiqueIndexeur* f = IndexeurRempli();
    f->Calculer_Click();
    EXPECT_NEAR(Montre(f->Text17->text()), Montre(f->Text2->text()) + 12 / 2.0, 1e-9) << f->Text17->text().toStdString();
    GlobiqueIndexeur::Decharge();
}

// The drum's rows of roller centres: a roller turned by theta from the line of centres stands
// Turret radius x sin(theta) along the cam's axis, and at x = Cam diameter x cam angle / 2 on
// the developed cam. In each row every roller's x is that of the row's cam angle, and two
// neighbours' angles asin(y / R) are one roller pitch apart, 360° / rollers (CI 100, KR 19,
// 16 stops and rollers, 90°, MS).
void LignesDuTambour(const std::vector<double>&)
{
    CylindriqueIndexeur* f = CylindriqueIndexeur::Instance();
    TambourCalcule(f);
    const double D = Montre(f->Text20->text()), R = Montre(f->Text2->text()), pas = 360.0 / Montre(f->Text6->text());
    Grille* g = f->Grille1;
    ASSERT_EQ(g->Rows(), 362);
    int paires = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        const double angle = Montre(g->TextMatrix(r, 0));
        SCOPED_TRACE(angle);
        std::vector<double> ys;
        for (int c = 1; c < g->Cols() - 1; ++c) {
            const QStringList xy = g->TextMatrix(r, c).split(QLatin1Char(','));
            if (xy.size() != 2)
                continue;
            EXPECT_NEAR(Montre(xy[0]), D * angle * Pi / 180 / 2, 0.0005 + 1e-9) << g->TextMatrix(r, c).toStdString();
            ys.push_back(Montre(xy[1]));
        }
        for (size_t i = 1; i < ys.size(); ++i, ++paires)
            EXPECT_NEAR(std::asin(ys[i - 1] / R) - std::asin(ys[i] / R), pas * Pi / 180, 0.002 * Pi / 180) << ys[i - 1] << ' ' << ys[i];
    }
    EXPECT_GT(paires, 361);
    CylindriqueIndexeur::Decharge();
}

// The law window's step: the indexing angle times the points per degree gives each zone
// where the acceleration rises or falls at least one interval. A cycloid has four such
// zones, each a quarter of the motion at C = 0.5; with C the shorter half counts, its zones
// C / 2 of the motion, so it needs 4 x 0.5 / C intervals. Each case on both sides, typed;
// a refusal names the intervals the law has and needs and the least span at the step chosen.
void PasDeLaLoi(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 5u);
    const double cycloide = chiffres[0], C = chiffres[1], avecC = chiffres[2], parDegre = chiffres[3], portee = chiffres[4];
    EXPECT_NEAR(avecC, cycloide * 0.5 / std::min(C, 1 - C), 1e-9);
    EXPECT_NEAR(portee, cycloide / parDegre, 1e-9);
    const struct {
        double C, angle;
        int pas;
        bool accepte;
    } cas[] = {{0.5, cycloide / 2, 2, true}, {0.5, cycloide / 2, 1, false}, {0.5, portee - 1, static_cast<int>(parDegre), false},
               {C, avecC / 10, 10, true},    {C, avecC / 10, 5, false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.C << ' ' << k.angle << "° " << k.pas);
        QuelLoi::Image1_Click();
        LoiMouv* f = LoiMouv::Chargee();
        ASSERT_TRUE(f);
        MontreActive(f);
        // The step chosen with the arrow keys, as a person runs down the list.
        f->Combo1->setFocus(Qt::MouseFocusReason);
        const int cible = f->Combo1->findText(QString::number(k.pas));
        ASSERT_GE(cible, 0);
        while (f->Combo1->currentIndex() != cible)
            QTest::keyClick(f->Combo1, f->Combo1->currentIndex() < cible ? Qt::Key_Down : Qt::Key_Up);
        SaisitEtQuitte({{f->Text2, "0"}, {f->Text3, "10"}, {f->Text4, "60"}});
        SaisitEtQuitte(f->Text0, QString::number(k.C));
        SaisitEtQuitte(f->Text1, QString::number(k.angle));
        DialoguesScriptes::Efface();
        Clique(f->Calculer);
        QApplication::processEvents();
        const double besoin = cycloide * 0.5 / std::min(k.C, 1 - k.C), a = k.angle * k.pas;
        if (k.accepte) {
            EXPECT_TRUE(DialoguesScriptes::Messages().empty());
            continue;
        }
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        const QString m = DialoguesScriptes::Messages()[0].texte;
        EXPECT_TRUE(m.contains(SuiteApresDeuxPoints(Texte(1201).arg(QStringLiteral("CYC")).arg(a).arg(besoin)))) << m.toStdString();
        EXPECT_TRUE(m.contains(Texte(1202).arg(k.pas).arg(besoin / k.pas))) << m.toStdString();
    }
}

// The conjugate pair's results (pivot 120 mm away on the x axis, arms of 90 mm 70° apart,
// the guide arm 20 -> 50 -> 20° by cycloids over half a turn each, 60 rpm): the arm's peaks
// Cv h w / beta at mid-rise and Ca h (w / beta)^2 at its quarter, each with its cam angle;
// each cam's radii those of its roller centre, sqrt(a^2 + L^2 - 2 a L cos(arm angle)), the
// follower arm 70° behind the guide arm; the largest pressure angle with no cam angle.
void ResultatsConjugues(const std::vector<double>&)
{
    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    Services.AfficheCamesConjuguees();
    CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
    ASSERT_TRUE(f);
    MontreActive(f);
    CalculeConjugueesAuClavier(f);
    QApplication::processEvents();
    const auto montre = [f](const char* nom) {
        QLabel* l = f->findChild<QLabel*>(QString::fromLatin1(nom));
        EXPECT_TRUE(l) << nom;
        return l ? Montre(l->text()) : 0.0;
    };
    const double h = 30 * Pi / 180, w = 2 * Pi, beta = Pi;
    EXPECT_NEAR(montre("Label63"), 2 * h * w / beta, 0.0005);
    EXPECT_NEAR(montre("Label59"), 90, 0.005);
    EXPECT_NEAR(montre("Label64"), 2 * Pi * h * (w / beta) * (w / beta), 0.0005);
    EXPECT_NEAR(montre("Label58"), 45, 0.005);
    const double a = 120, L = 90;
    for (const auto& [decalage, mini, maxi] : {std::tuple{0.0, "Label80", "Label77"}, {-70.0, "Label86", "Label83"}}) {
        SCOPED_TRACE(decalage);
        const auto rayon = [&](double psi) { return std::sqrt(a * a + L * L - 2 * a * L * std::cos(psi + decalage * Pi / 180)); };
        EXPECT_NEAR(montre(maxi), Maximum(rayon, 20 * Pi / 180, 50 * Pi / 180).first, 0.0005);
        EXPECT_NEAR(montre(mini), -Maximum([&](double p) { return -rayon(p); }, 20 * Pi / 180, 50 * Pi / 180).first, 0.0005);
    }
    f->Decharge();
}

// The drum's roller clear of the input shaft: at mid-index its end comes to Centre distance
// - Turret radius - half its height from the cam's axis, and must lie outside the shaft that
// carries the input torque T at the stated shear: diameter cbrt(16 T / (pi tau)), T in N·mm.
// The torque where the two meet (CI 100: 100 - 70 - 11 / 2 = 24.5 mm), typed 1 N·m either side.
void ArbreDEntree(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 2u);
    const double tau = chiffres[0];
    EXPECT_EQ(chiffres[1], tau);
    CylindriqueIndexeur* f = CylindriqueIndexeur::Instance();
    TambourRempli(f);
    const double Q = Montre(f->Text1->text()), R = Montre(f->Text2->text()), H = Montre(f->Text9->text());
    const double bout = Q - R - H / 2;
    const double limite = std::pow(2 * bout, 3) * Pi * tau / 16 / 1000; // N·m
    for (const auto& [couple, refuse] : {std::pair{std::floor(limite) - 1, false}, {std::ceil(limite) + 1, true}}) {
        SCOPED_TRACE(couple);
        TambourRempli(f);
        f->Text12->setText(QString::number(couple));
        DialoguesScriptes::Efface();
        f->Calculer_Click();
        EXPECT_EQ(TravailCourant(f), !refuse);
        // Refused by that rule: the message gives the roller end's distance.
        EXPECT_EQ(DialoguesScriptes::Messages().size(), refuse ? 1u : 0u);
        if (refuse && !DialoguesScriptes::Messages().empty())
            EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(QString::number(bout)))
                << DialoguesScriptes::Messages()[0].texte.toStdString();
    }
    CylindriqueIndexeur::Decharge();
}

// The inertia list: a line holds Quantity identical solids, its inertia brought back to the
// shaft over i², its torques over i, its mass as it is; Total adds the lines. Two lines of
// given values: 3 solids of 2 kg, 0.5 kg·m², 3 and 4 N·m at i = 2; one of 1 kg, 2 kg·m², 1
// and -5 N·m at i = 1.
void TotalDeLaListe(const std::vector<double>&)
{
    Inerties f;
    MontreActive(&f);
    const struct {
        double n, i, m, J, frottement, travail;
    } solides[] = {{3, 2, 2, 0.5, 3, 4}, {1, 1, 1, 2, 1, -5}};
    double total[4] = {0, 0, 0, 0};
    int ligne = 0;
    for (const auto& s : solides) {
        f.ChoixSolide(17);
        for (const auto& [champ, v] : {std::pair{f.Text1, s.n}, {f.Text2, s.i}, {f.Text3, s.m}, {f.Text5, s.J},
                                       {f.Text6, s.frottement}, {f.Text7, s.travail}})
            SaisitEtQuitte(champ, QString::number(v));
        Clique(f.Plus);
        ++ligne;
        const double attendu[4] = {s.n * s.m, s.n * s.J / (s.i * s.i), s.n * s.frottement / s.i, s.n * s.travail / s.i};
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(Montre(f.Grille1->TextMatrix(ligne, c + 1)), attendu[c], 1e-9) << ligne << ' ' << c;
            total[c] += attendu[c];
        }
    }
    EXPECT_EQ(f.Grille2->TextMatrix(0, 0), QStringLiteral("Total"));
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(Montre(f.Grille2->TextMatrix(0, c + 1)), total[c], 1e-9) << c;
    f.Grille1->setRows(1); // nothing to ask about at closing
}

const Definition DefinitionsTornavel[] = {
    {"RapportALArbre",
     "inerties.htm",
     {R"(i = vitesse de l'arbre / vitesse de ce solide \((?<a>\d+(?:\.\d+)?) pour un solide qui tourne au quart de la vitesse de l'arbre, (?<b>\d+(?:\.\d+)?) pour un solide quatre fois plus rapide ; la bulle du champ le dit aussi\).*? son inertie est divisée par i², ses couples par i)",
      R"(i = the shaft's speed / this solid's speed \((?<a>\d+(?:\.\d+)?) for a solid turning at a quarter of the shaft's speed, (?<b>\d+(?:\.\d+)?) for one turning four times as fast; the tooltip of the field says it too\).*? its inertia is divided by i², its torques by i)",
      R"(i = velocidad del eje / velocidad de este sólido \((?<a>\d+(?:\.\d+)?) para un sólido que gira a la cuarta parte de la velocidad del eje, (?<b>\d+(?:\.\d+)?) para uno cuatro veces más rápido; la ayuda emergente del campo lo dice también\).*? su inercia se divide por i², sus pares por i)"},
     RapportALArbre},
    {"ExcentriciteLiquide",
     "lois_particulieres.htm",
     {R"(vers (?<a>\d+(?:\.\d+)?) la loi est proche du sinus modifié ; une valeur plus petite déplace l'accélération vers le début et adoucit la décélération \(à (?<b>\d+(?:\.\d+)?) le pic de départ vaut (?<c>\w+) fois celui d'arrivée\), une plus grande la déplace vers la fin \(à (?<d>\d+(?:\.\d+)?) le pic d'arrivée est le plus grand\))",
      R"(near (?<a>\d+(?:\.\d+)?) the law is close to the modified sine; a smaller value shifts the acceleration towards the start and softens the deceleration \(at (?<b>\d+(?:\.\d+)?) the starting peak is (?<c>\w+) times the final one\), a larger one shifts it towards the end \(at (?<d>\d+(?:\.\d+)?) the final peak is the larger\))",
      R"(hacia (?<a>\d+(?:\.\d+)?) la ley es cercana al seno modificado; un valor menor desplaza la aceleración hacia el inicio y suaviza la deceleración \(a (?<b>\d+(?:\.\d+)?) el pico inicial es (?<c>\w+) veces el final\), uno mayor la desplaza hacia el final \(a (?<d>\d+(?:\.\d+)?) el pico final es el mayor\))"},
     ExcentriciteLiquide},
    {"CoefficientsHesser",
     "lois_particulieres.htm",
     {R"(au pic d'accélération plus bas que la cycloïdale et aux bouts doux \(Ca environ (?<a>\d+(?:\.\d+)?), Cv environ (?<b>\d+(?:\.\d+)?)\))",
      R"(with a lower acceleration peak than the cycloidal law and smooth ends \(Ca about (?<a>\d+(?:\.\d+)?), Cv about (?<b>\d+(?:\.\d+)?)\))",
      R"(con un pico de aceleración menor que la cicloidal y extremos suaves \(Ca cerca de (?<a>\d+(?:\.\d+)?), Cv cerca de (?<b>\d+(?:\.\d+)?)\))"},
     CoefficientsHesser},
    {"RayonsDuCentreDuGalet",
     "resultats.htm",
     {R"(la plus petite et la plus grande distance du centre de la came au centre du galet \(pour un profil de (?<a>\d+) et (?<b>\d+) mm avec un galet de (?<c>\d+) mm : (?<d>\d+) et (?<e>\d+)\))",
      R"(the smallest and largest distance from the cam centre to the roller centre \(for a profile of (?<a>\d+) and (?<b>\d+) mm with a (?<c>\d+) mm roller: (?<d>\d+) and (?<e>\d+)\))",
      R"(la menor y la mayor distancia del centro de la leva al centro del rodillo \(para un perfil de (?<a>\d+) y (?<b>\d+) mm con un rodillo de (?<c>\d+) mm: (?<d>\d+) y (?<e>\d+)\))"},
     RayonsDuCentreDuGalet},
    {"AngleDePression",
     "etude.htm",
     {R"(L'angle de pression est l'angle entre la normale au profil au galet et la direction dans laquelle se déplace le centre du galet : le rayon pour un poussoir)",
      R"(The pressure angle is the angle between the normal of the profile at the roller and the direction in which the roller centre moves: along the radius for a translating follower)",
      R"(El ángulo de presión es el ángulo entre la normal al perfil en el rodillo y la dirección en la que se mueve el centro del rodillo: el radio para un seguidor de traslación)"},
     AngleDePression},
    {"ForceDeContact",
     "etude.htm",
     {R"(il vaut la charge divisée par le cosinus de l'angle de pression ; une valeur négative indique que la charge écarte le galet du côté du profil qui le pousse\. Le couple sur la came est le moment de cet effort autour de l'axe de la came : couple × vitesse de la came = charge × vitesse du suiveur)",
      R"(so it is the load divided by the cosine of the pressure angle; a negative value means the load pulls the roller away from the side of the profile that pushes it\. The cam torque is the moment of that force about the cam axis: cam torque × cam speed = load × follower speed)",
      R"(vale la carga dividida por el coseno del ángulo de presión; un valor negativo indica que la carga separa el rodillo del lado del perfil que lo empuja\. El par en la leva es el momento de esa fuerza .*?: par × velocidad de la leva = carga × velocidad del seguidor)"},
     ForceDeContact},
    {"AngleDePressionMaxi",
     "resultats.htm",
     {R"({358} le plus grand angle de pression sur le tour, d'un côté ou de l'autre, en grandeur : l'angle entre l'effort de la came sur le galet \(selon la normale au profil\) et la direction où le galet peut se déplacer\. Son angle de came n'est pas donné\.)",
      R"({358} the largest pressure angle over the turn, on either side, as a size: the angle between the force the cam puts on the roller \(along the profile's normal\) and the direction the roller can move\. Its cam angle is not given\.)",
      R"({358} el mayor ángulo de presión en la vuelta, de un lado o del otro, en magnitud: el ángulo entre la fuerza de la leva sobre el rodillo \(según la normal al perfil\) y la dirección en que el rodillo puede moverse\. Su ángulo de leva no se da\.)"},
     AngleDePressionMaxi},
    {"PoidsEtInertieDuSuiveur",
     "etude.htm",
     {R"(inertie \(avec une marge de 1,4\), poids, efforts extérieurs .*?La pesanteur agit dans la direction que montre le cadran \((?<a>\d+) à droite, (?<b>\d+) en haut, comme sur le dessin\)\. Un poussoir se déplace suivant l'axe y du cadran, vers le haut quand il monte, et ne reçoit que la part du poids suivant cet axe)",
      R"(inertia \(with a margin of 1\.4\), weights, external forces .*?Gravity acts in the direction the dial shows \((?<a>\d+) to the right, (?<b>\d+) up, as drawn\)\. A translating follower moves along the dial's y axis, upwards as it rises, and feels only the weight's share along it)",
      R"(inercia \(con un margen de 1,4\), pesos, fuerzas exteriores .*?La gravedad actúa en la dirección que muestra el cuadrante \((?<a>\d+) a la derecha, (?<b>\d+) arriba, como en el dibujo\)\. Un seguidor de traslación se mueve según el eje y del cuadrante, hacia arriba al subir, y solo recibe la parte del peso según ese eje)"},
     PoidsEtInertieDuSuiveur},
    {"ChampVide",
     "unites.htm",
     {R"(un champ vide vaut 0 là où 0 est admis \(une masse, un effort\) ; là où 0 est refusé \(une longueur, une vitesse\), un champ vide est refusé, avec sa plage ou comme vide \(« {1920} »\))",
      R"(an empty field reads 0 where 0 is accepted \(a mass, a force\); where 0 is refused \(a length, a speed\), an empty field is refused, with its range or as empty \(“{1920}”\))",
      R"(un campo vacío vale 0 donde se admite 0 \(una masa, una fuerza\); donde se rechaza 0 \(una longitud, una velocidad\), un campo vacío se rechaza, con su dominio o como vacío \(«{1920}»\))"},
     ChampVide},
    {"ResultatsConjugues",
     "conjuguees.htm",
     {R"(Mouvement du bras : Vitesse maxi, Accélération maxi du bras \(rad/s, rad/s²\), chacune à son angle came\..*?Pour chaque came \(Came guide, Came suiveuse\) : Rayon maxi, Rayon mini \(du chemin du centre de son galet\), Angle de pression maxi \(sa grandeur ; aucun angle came n'est donné\))",
      R"(Arm angular motion: Maximum velocity, Maximum acceleration of the arm \(rad/s, rad/s²\), each at its cam angle\..*?For each cam \(Guide cam, Follower cam\): Maximum radius, Minimum radius \(of its roller centre's path\), Max\. pressure angle \(its size; no cam angle is given\))",
      R"(Movimiento del brazo: Velocidad máx\., Aceleración máx\. del brazo \(rad/s, rad/s²\), cada una en su ángulo de leva\..*?Para cada leva \(Leva guía, Leva seguidora\): Radio máximo, Radio mínimo \(del camino del centro de su rodillo\), Ángulo de presión máx\. \(su magnitud; no se da ángulo de leva\))"},
     ResultatsConjugues},
    {"TotalDeLaListe",
     "inerties.htm",
     {R"(Quantité – combien de solides identiques.*?la dernière ligne, total, porte Masse totale, l'inertie totale, le couple de frottement et le couple de travail ramenés à l'arbre)",
      R"(Quantity – how many identical solids.*?the last line, Total, holds Total mass, the total inertia, friction torque and working torque brought back to the shaft)",
      R"(Cantidad – cuántos sólidos iguales.*?la última línea, total, lleva Masa total, la inercia total, el par de rozamiento y el par de trabajo reducidos al eje)"},
     TotalDeLaListe},
    {"EffortsMaxi",
     "resultats.htm",
     {R"(l'effort sur le galet et le couple sur la came les plus grands en grandeur sur un tour, avec leur signe, comme l'onglet Efforts les donne, chacun avec l'angle de came où il se trouve : .*? Un effort négatif est une charge qui écarte le galet du profil \(il faut alors un ressort de rappel ou une rainure\), un couple négatif un suiveur qui entraîne la came\.)",
      R"(the force on the roller and the torque on the cam of largest size over a turn, with their sign, as the Forces tab gives them, each with the cam angle where it stands: .*? A negative force is a load that pulls the roller off the profile \(a return spring or a groove is needed then\), a negative torque a follower that drives the cam\.)",
      R"(la fuerza sobre el rodillo y el par sobre la leva de mayor magnitud en una vuelta, con su signo, como los da la pestaña Fuerzas, cada uno con el ángulo de leva donde está: .*? Una fuerza negativa es una carga que separa el rodillo del perfil \(hace falta entonces un resorte de retorno o una ranura\), un par negativo un seguidor que arrastra la leva\.)"},
     EffortsMaxi},
    {"InertieDeLaCame",
     "resultats.htm",
     {R"({234} l'inertie autour de son arbre d'un disque d'acier plein \((?<a>\d+(?:,\d+)?) kg/dm³\) de rayon Rmaxi \+ (?<b>\d+) × rayon du galet \(Rmaxi : le {1602}\), épais de l'{110} : non la came taillée à son profil)",
      R"({234} the inertia about its shaft of a solid steel disc \((?<a>\d+(?:\.\d+)?) kg/dm³\) of radius Rmax \+ (?<b>\d+) × roller radius \(Rmax: the {1602}\), as thick as the {110}: not the cam cut to its profile)",
      R"({234} la inercia respecto a su eje de un disco de acero macizo \((?<a>\d+(?:,\d+)?) kg/dm³\) de radio Rmáx \+ (?<b>\d+) × radio del rodillo \(Rmáx: el {1602}\), tan grueso como el {110}: no la leva tallada a su perfil)"},
     InertieDeLaCame},
    {"MasseDesequilibree",
     "inerties.htm",
     {R"(R étant positif, seule sa moitié positive \(0 compris\) est admise : un angle négatif est refusé .*?β place la masse sur le croquis et ne change aucun chiffre : l'inertie est m × R², le couple de travail le plus grand que donne son poids, m × g × R \(la masse à l'horizontale de l'arbre\), quel que soit β)",
      R"(R being positive, only its positive half \(0 included\) is accepted: a negative angle is refused .*?β places the mass on the sketch and changes no figure: the inertia is m × R², the working torque the largest its weight gives, m × g × R \(the mass level with the shaft\), whatever β)",
      R"(como R es positivo, solo se admite su mitad positiva \(0 incluido\): un ángulo negativo se rechaza .*?β sitúa la masa en el croquis y no cambia ninguna cifra: la inercia es m × R², el par de trabajo el mayor que da su peso, m × g × R \(la masa a la altura del eje\), sea cual sea β)"},
     MasseDesequilibree},
    {"ScriptsInternationaux",
     "fichiers.htm",
     {R"(les scripts de dessin pour AutoCAD, écrits avec ses noms de commande internationaux, chacun précédé de son trait de soulignement \(_LINE, _CIRCLE, _PLINE, l'option _D\), qu'un logiciel de DAO lit quelle que soit sa langue ; une ligne vide termine chaque commande)",
      R"(drawing scripts for AutoCAD, written with its international command names, each with its leading underscore \(_LINE, _CIRCLE, _PLINE, the option _D\), so that a CAD program in any language reads them; a blank line ends each command)",
      R"(los scripts de dibujo para AutoCAD, escritos con sus nombres de comando internacionales, cada uno con su guion bajo delante \(_LINE, _CIRCLE, _PLINE, la opción _D\), que un programa de CAD lee sea cual sea su idioma; una línea vacía termina cada comando)"},
     ScriptsInternationaux},
    {"VitessesDuGalet",
     "resultats.htm",
     {R"(la vitesse de rotation propre du galet sur son axe, roulant sans glisser sur son chemin sur la came \(le mouvement du suiveur compte, et la rotation d'un bras ;.*?\), à son maximum et en moyenne sur le tour)",
      R"(the roller's own rotation speed on its pin, rolling without slip along its path on the cam \(the follower's motion counts, and an arm's turning;.*?\), at its peak and averaged over the turn)",
      R"(la velocidad de giro propia del rodillo sobre su eje, rodando sin deslizar por su camino sobre la leva \(cuenta el movimiento del seguidor, y el giro de un brazo;.*?\), en su máximo y en promedio sobre la vuelta)"},
     VitessesDuGalet},
    {"SymetrieC",
     "came_disque.htm",
     {R"(Coefficient de symétrie C où la loi atteint sa vitesse maximale : (?<a>\d+(?:\.\d+)?) pour une loi symétrique)",
      R"(Symmetry coefficient C where the law reaches its maximum velocity: (?<a>\d+(?:\.\d+)?) for a symmetric law)",
      R"(Coeficiente de simetría C dónde alcanza la ley su velocidad máxima: (?<a>\d+(?:\.\d+)?) para una ley simétrica)"},
     SymetrieC},
    {"RayonPrimitif",
     "globiques.htm",
     {R"(La plupart des boîtiers du catalogue donnent le rayon de la tourelle à la base des galets \(rayon primitif = rayon tourelle \+ hauteur des galets / 2\))",
      R"(Most catalogue housings give the turret radius to the rollers' base \(pitch radius = turret radius \+ roller height / 2\))",
      R"(La mayoría de las cajas del catálogo dan el radio de la torreta en la base de los rodillos \(radio primitivo = radio de torreta \+ altura de los rodillos / 2\))"},
     RayonPrimitif},
    {"LignesDuTambour",
     "tambour.htm",
     {R"(a son centre à Entraxe − Rayon de la tourelle × cos θ de l'axe de la came, et à Rayon de la tourelle × sin θ le long de cet axe .*? x = Diamètre de la came × angle de came / 2 \(angle en radians\), et son y est sa position le long de l'axe de la came)",
      R"(has its centre at Centre distance − Turret radius × cos θ from the cam's axis, and Turret radius × sin θ along it.*? x = Cam diameter × cam angle / 2 \(angle in radians\), and its y is its place along the cam's axis)",
      R"(tiene su centro a Distancia entre ejes − Radio de la torreta × cos θ del eje de la leva, y a Radio de la torreta × sen θ a lo largo de ese eje.*? x = Diámetro de la leva × ángulo de leva / 2 \(ángulo en radianes\), y su y es su posición a lo largo del eje de la leva)"},
     LignesDuTambour},
    {"PasDeLaLoi",
     "lois.htm",
     {R"(l'angle d'indexage multiplié par les points par degré doit donner au moins un intervalle à chaque zone où l'accélération monte ou descend : (?<a>\d+) pour une cycloïde, .*?avec C c'est la moitié la plus courte qui compte \(une cycloïde à C = (?<b>\d+(?:[.,]\d+)?) en demande (?<c>\d+)\)\. Moins est refusé en nommant les intervalles que la loi a et ceux qu'il lui faut, et le plus petit angle qu'elle doit alors avoir au pas choisi \(une cycloïde à (?<d>\d+) point par degré demande (?<e>\d+)°\), ou plus de points par degré)",
      R"(the indexing angle times the points per degree must give each zone where the acceleration rises or falls at least one interval: (?<a>\d+) for a cycloid, .*?with C the shorter half counts \(a cycloid at C = (?<b>\d+(?:[.,]\d+)?) needs (?<c>\d+)\)\. Fewer is refused, naming the intervals the law has and needs and the least span it must then have at the step chosen \(a cycloid at (?<d>\d+) point per degree needs (?<e>\d+)°\), or more points per degree)",
      R"(el ángulo de indexado por los puntos por grado debe dar al menos un intervalo a cada zona donde la aceleración sube o baja: (?<a>\d+) para una cicloide, .*?con C cuenta la mitad más corta \(una cicloide con C = (?<b>\d+(?:[.,]\d+)?) pide (?<c>\d+)\)\. Menos se rechaza indicando los intervalos que tiene la ley y los que necesita, y el menor ángulo que debe tener entonces con el paso elegido \(una cicloide a (?<d>\d+) punto por grado pide (?<e>\d+)°\), o más puntos por grado)"},
     PasDeLaLoi},
    {"ArbreDEntree",
     "tambour.htm",
     {R"(À mi-indexage le bout d'un galet est au plus près de l'axe de la came, à Entraxe − Rayon de la tourelle − demi-hauteur du galet\. Il doit rester hors de l'arbre d'entrée, pris comme l'arbre qui transmet la Capacité maxi de l'arbre d'entrée sous (?<a>\d+(?:\.\d+)?) N/mm² .*?: diamètre ∛\(16 × couple / \(π × (?<b>\d+(?:\.\d+)?)\)\))",
      R"(At mid-index a roller's end comes nearest the cam's axis, at Centre distance − Turret radius − half the roller height\. It must lie outside the input shaft, taken as the shaft that carries Max\. input-shaft torque at (?<a>\d+(?:\.\d+)?) N/mm² .*?: diameter ∛\(16 × torque / \(π × (?<b>\d+(?:\.\d+)?)\)\))",
      R"(A mitad de la indexación el extremo de un rodillo está lo más cerca del eje de la leva, a Distancia entre ejes − Radio de la torreta − media altura del rodillo\. Debe quedar fuera del eje de entrada, tomado como el eje que transmite el Par máx\. del eje de entrada con (?<a>\d+(?:\.\d+)?) N/mm² .*?: diámetro ∛\(16 × par / \(π × (?<b>\d+(?:\.\d+)?)\)\))"},
     ArbreDEntree},
    {"PicsDeLaLoi",
     "lois.htm",
     {R"(vitesse maximale = Cv · h · ω / β et accélération maximale = Ca · h · \(ω / β\)².*?CYC Loi cycloïdale (?<a>\d+(?:\.\d+)?) (?<b>\d+(?:\.\d+)?))",
      R"(maximum velocity = Cv · h · ω / β and maximum acceleration = Ca · h · \(ω / β\)².*?CYC Cycloidal law (?<a>\d+(?:\.\d+)?) (?<b>\d+(?:\.\d+)?))",
      R"(velocidad máxima = Cv · h · ω / β y aceleración máxima = Ca · h · \(ω / β\)².*?CYC Ley cicloidal (?<a>\d+(?:\.\d+)?) (?<b>\d+(?:\.\d+)?))"},
     PicsDeLaLoi},
    {"DureeDUnSegment",
     "unites.htm",
     {R"(À la vitesse N tr/min, un segment de D degrés dure D / \(6 × N\) secondes : (?<a>\d+)° à (?<b>\d+) tr/min durent (?<c>\d+(?:[.,]\d+)?) s)",
      R"(At N rpm, a segment of D degrees lasts D / \(6 × N\) seconds: (?<a>\d+)° at (?<b>\d+) rpm last (?<c>\d+(?:[.,]\d+)?) s)",
      R"(A N rpm, un segmento de D grados dura D / \(6 × N\) segundos: (?<a>\d+)° a (?<b>\d+) rpm duran (?<c>\d+(?:[.,]\d+)?) s)"},
     DureeDUnSegment},
    {"BoutsDesGalets",
     "globiques.htm",
     {R"({581}, {580}, {579} .*? au pied du galet \(sa base sur la tourelle, rayon primitif − hauteur / 2\), en son centre \(le rayon primitif\) et en tête \(son bout libre, rayon primitif \+ hauteur / 2)",
      R"({581}, {580}, {579} .*? at the roller's root \(its base on the turret, pitch radius − height / 2\), middle \(the pitch radius\) and head \(its free end, pitch radius \+ height / 2)",
      R"({581}, {580}, {579} .*? en el pie del rodillo \(su base en la torreta, radio primitivo − altura / 2\), en su centro \(el radio primitivo\) y en la cabeza \(su extremo libre, radio primitivo \+ altura / 2)"},
     BoutsDesGalets},
};

// ---- Zezarododod ----

// The drive's cam type k: t = angle / (6 N k), so the input turns at angle / (6 t k) rpm,
// and a turn holds k indexes: k N a minute at most. Each stated case is typed; the speed the
// window gives, the limit it takes and the next hundredth it refuses.
void TypeDeCame(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 10u);
    for (size_t i = 0; i < 10; i += 5) {
        const double k = chiffres[i], angle = chiffres[i + 1], t = chiffres[i + 2], N = chiffres[i + 3],
                     limite = chiffres[i + 4];
        SCOPED_TRACE(k);
        EXPECT_NEAR(N, angle / (6 * t * k), 1e-9);
        EXPECT_NEAR(limite, k * N, 1e-9);
        for (const auto& [z, refuse] : {std::pair{limite, false}, {limite + 0.01, true}}) {
            FermeZezarodododAdmis();
            ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
            Indexeur* f = IndexeurOuvert();
            MontreActive(f->window());
            const auto champ = [f](const char* nom) { return f->Champ(QString::fromLatin1(nom)); };
            SaisitEtQuitte({{champ("Text1"), "0.5"}, {champ("Text2"), "10"}, {champ("Text3"), "20"}, {champ("Text4"), "8"}});
            SaisitEtQuitte(champ("Text5"), QString::number(angle));
            SaisitEtQuitte(champ("Text9"), QString::number(k));
            SaisitEtQuitte(champ("Text6"), QString::number(t));
            EXPECT_NEAR(Montre(champ("Text7")->text()), angle / (6 * t * k), 1e-9) << champ("Text7")->text().toStdString();
            Saisit(champ("Text8"), QString::number(z, 'f', 2));
            DialoguesScriptes::Efface();
            Tab();
            EXPECT_EQ(DialoguesScriptes::Messages().size(), refuse ? 1u : 0u) << z;
            if (refuse && !DialoguesScriptes::Messages().empty())
                EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.startsWith(Texte(98)));
        }
    }
}

// The slider-crank's output: the slider's distance from the crank axis,
// x = R cos(a) + sqrt(L^2 - R^2 sin^2(a)), from L - R to L + R in the grid; beside the
// sketch the extremes of its velocity and acceleration only (m/s, m/s²), x' and x'' at
// the crank's speed. R 50, L 200, 1000 rpm.
void PositionsDuPiston(const std::vector<double>&)
{
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
    FenetreMecanisme* f = FenetreOuverte(QStringLiteral("BielPist"));
    ASSERT_TRUE(f);
    MontreActive(f->window());
    const double R = 50, L = 200, w = 1000 * 2 * Pi / 60;
    SaisitEtQuitte({{f->Champ(QStringLiteral("Text1")), "50"}, {f->Champ(QStringLiteral("Text2")), "200"},
                    {f->Champ(QStringLiteral("Text3")), "1000"}});
    Clique(f->Calculer);
    const auto x = [&](double a) { return R * std::cos(a) + std::sqrt(L * L - R * R * std::sin(a) * std::sin(a)); };
    const double d = 1e-4;
    const auto v = [&](double a) { return (x(a + d) - x(a - d)) / (2 * d) * w / 1000; };
    const auto acc = [&](double a) { return (x(a + d) - 2 * x(a) + x(a - d)) / (d * d) * w * w / 1000; };
    // The grid's positions (to the tenth).
    QTest::mouseClick(f->Valeurs, Qt::LeftButton);
    double haut = -HUGE_VAL, bas = HUGE_VAL;
    for (int r = 1; r < f->Grille1->Rows(); ++r) {
        haut = std::max(haut, Montre(f->Grille1->TextMatrix(r, 1)));
        bas = std::min(bas, Montre(f->Grille1->TextMatrix(r, 1)));
    }
    EXPECT_NEAR(haut, L + R, 0.05);
    EXPECT_NEAR(bas, L - R, 0.05);
    // The extremes shown: the velocity's and the acceleration's, in their units.
    EXPECT_EQ(f->Label(QStringLiteral("Label11"))->text(), QStringLiteral("m/s"));
    EXPECT_EQ(f->Label(QStringLiteral("Label20"))->text(), QStringLiteral("m/s²"));
    const struct {
        const char* label;
        std::function<double(double)> g;
        double signe;
    } extremes[] = {{"Label14", v, 1}, {"Label19", v, -1}, {"Label15", acc, 1}, {"Label17", acc, -1}};
    for (const auto& e : extremes) {
        const double attendu = e.signe * Maximum([&](double a) { return e.signe * e.g(a); }, 0, 2 * Pi).first;
        EXPECT_NEAR(Montre(f->Label(QString::fromLatin1(e.label))->text()), attendu, 0.006) << e.label;
    }
    // No extreme of the position beside the sketch.
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->isVisible())
            for (const double p : {L + R, L - R})
                EXPECT_NE(Montre(l->text()), p) << l->objectName().toStdString() << ": a position extreme";
    f->FinitAnimation();
}

// The Geneva wheel's centre distance R / sin(180° / N): shown as the field is left, not
// while it is typed. R 50 with 4 then 6 stations.
void EntraxeCroixDeMalte(const std::vector<double>&)
{
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Croixmal")));
    FenetreMecanisme* f = FenetreOuverte(QStringLiteral("Croixmal"));
    ASSERT_TRUE(f);
    MontreActive(f->window());
    QLabel* entraxe = f->Label(QStringLiteral("Label18"));
    SaisitEtQuitte(f->Champ(QStringLiteral("Text2")), QStringLiteral("4"));
    Saisit(f->Champ(QStringLiteral("Text1")), QStringLiteral("50"));
    EXPECT_TRUE(entraxe->text().isEmpty()) << entraxe->text().toStdString();
    Tab();
    EXPECT_NEAR(Montre(entraxe->text()), 50 / std::sin(Pi / 4), 0.0005) << entraxe->text().toStdString();
    Saisit(f->Champ(QStringLiteral("Text2")), QStringLiteral("6"));
    EXPECT_NEAR(Montre(entraxe->text()), 50 / std::sin(Pi / 4), 0.0005) << "changed while typed";
    Tab();
    EXPECT_NEAR(Montre(entraxe->text()), 50 / std::sin(Pi / 6), 0.0005) << entraxe->text().toStdString();
}

// A linkage's output position, row by row in the grid (to the tenth it shows) and its
// extremes beside the sketch, against the page's closed form y(crank angle).
void PositionDuMecanisme(const char* nom, const std::vector<std::pair<const char*, const char*>>& champs,
                         const std::function<double(double)>& y, double haut, double bas)
{
    ASSERT_TRUE(OuvreMecanisme(QString::fromLatin1(nom)));
    FenetreMecanisme* f = FenetreOuverte(QString::fromLatin1(nom));
    ASSERT_TRUE(f);
    MontreActive(f->window());
    for (const auto& [champ, texte] : champs)
        SaisitEtQuitte(f->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
    Clique(f->Calculer);
    QTest::mouseClick(f->Valeurs, Qt::LeftButton);
    ASSERT_EQ(f->Grille1->Rows(), 362);
    for (int r = 1; r < f->Grille1->Rows(); ++r) {
        const double angle = Montre(f->Grille1->TextMatrix(r, 0));
        EXPECT_NEAR(Montre(f->Grille1->TextMatrix(r, 1)), y(angle * Pi / 180), 0.05 + 1e-9) << angle;
    }
    EXPECT_NEAR(Maximum(y, 0, 2 * Pi).first, haut, 1e-6);
    EXPECT_NEAR(-Maximum([&y](double t) { return -y(t); }, 0, 2 * Pi).first, bas, 1e-6);
    EXPECT_NEAR(Montre(f->Label(QStringLiteral("Label24"))->text()), haut, 0.006);
    EXPECT_NEAR(Montre(f->Label(QStringLiteral("Label25"))->text()), bas, 0.006);
    f->FinitAnimation();
}

// The slotted guide's travel: Rg - R cos(a) - sqrt(Rg^2 - R^2 sin^2(a)), from -R to +R
// (R 50, Rg 100).
void CourseDeLaCoulisse(const std::vector<double>&)
{
    const double R = 50, Rg = 100;
    PositionDuMecanisme("Glissiere", {{"Text1", "50"}, {"Text2", "100"}, {"Text3", "1000"}},
                        [&](double a) { return Rg - R * std::cos(a) - std::sqrt(Rg * Rg - R * R * std::sin(a) * std::sin(a)); },
                        R, -R);
}

// The eccentric's roller centre above the axis: sqrt((R + r)^2 - e^2 cos^2(a)) + e sin(a),
// from R + r - e to R + r + e (e 10, R 30, r 10).
void HauteurDuGalet(const std::vector<double>&)
{
    const double e = 10, R = 30, r = 10;
    PositionDuMecanisme("Excentr", {{"Text1", "10"}, {"Text2", "30"}, {"Text3", "10"}, {"Text5", "1000"}},
                        [&](double a) { return std::sqrt((R + r) * (R + r) - e * e * std::cos(a) * std::cos(a)) + e * std::sin(a); },
                        R + r + e, R + r - e);
}

// The modified trapezoid the drive draws, normalised: velocity and acceleration at x.
// Its acceleration peak, Ca = 1 / (1 / (4 pi) + 1 / 8).
double CaTrapeze() { return 1 / (1 / (4 * Pi) + 0.125); }
std::pair<double, double> TrapezeModifie(double x)
{
    const double Ca = CaTrapeze();
    const double u = x > 0.5 ? 1 - x : x;
    double a = 0, v = 0;
    if (u <= 0.125)
        a = std::sin(4 * Pi * u), v = (1 - std::cos(4 * Pi * u)) / (4 * Pi);
    else if (u <= 0.375)
        a = 1, v = 1 / (4 * Pi) + (u - 0.125);
    else
        a = std::cos(4 * Pi * (u - 0.375)), v = 1 / (4 * Pi) + 0.25 + std::sin(4 * Pi * (u - 0.375)) / (4 * Pi);
    return {Ca * v, Ca * (x > 0.5 ? -a : a)};
}

// The drive's output torque: the largest over the index, whatever its sign, of friction +
// work + 1.4 (J + 0.01) times the output's angular acceleration, (2 pi / stations) a(x) / t^2,
// a(x) the drive's law (the modified trapezoid). A work
// torque that helps (negative) makes the braking peak the larger: the stated case is typed.
void CoupleDeSortie(const std::vector<double>& chiffres)
{
    ASSERT_EQ(chiffres.size(), 8u);
    const double J = chiffres[0], frottement = chiffres[1], travail = chiffres[2], arrets = chiffres[3],
                 angle = chiffres[4], t = chiffres[5], freinage = chiffres[6], somme = chiffres[7];
    const double Ca = CaTrapeze();
    const double inertie = 1.4 * (J + 0.01) * (2 * Pi / arrets) * Ca / (t * t);
    const double attendu = std::max(std::fabs(frottement + travail + inertie), std::fabs(frottement + travail - inertie));
    EXPECT_NEAR(freinage, attendu, 0.05);
    EXPECT_NEAR(somme, frottement + travail + inertie, 0.05);
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
    Indexeur* f = IndexeurOuvert();
    MontreActive(f->window());
    const auto champ = [f](const char* nom) { return f->Champ(QString::fromLatin1(nom)); };
    for (const auto& [nom, v] : {std::pair{"Text1", J}, {"Text2", frottement}, {"Text3", travail}, {"Text4", arrets},
                                 {"Text5", angle}, {"Text6", t}, {"Text8", 30.0}})
        SaisitEtQuitte(champ(nom), QString::number(v));
    EXPECT_NEAR(Montre(f->Label(QStringLiteral("Label22"))->text()), Ca, 0.0005);
    EXPECT_NEAR(Montre(f->Label(QStringLiteral("Label26"))->text()), attendu, 0.005 + 1e-9)
        << f->Label(QStringLiteral("Label26"))->text().toStdString();
}

// The input torque from the power balance, input torque x input speed = output torque x
// output speed at every instant, and the power at the input, its peak and the mean of its
// size over the index: J 0.5 kg·m², friction 10, work 20 N·m, 8 stations, 120°, 0.5 s, k 1
// (40 rpm), 30 indexes a minute.
void CoupleDEntreeEtPuissances(const std::vector<double>&)
{
    const double J = 0.5 + 0.01, frottement = 10, travail = 20, pas = 2 * Pi / 8, t = 0.5;
    const double entree = 120 / (6 * t) * 2 * Pi / 60;
    const auto puissance = [&](double x) {
        const auto [v, a] = TrapezeModifie(x);
        return std::fabs((frottement + travail + 1.4 * J * pas * a / (t * t)) * pas * v / t);
    };
    double somme = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i)
        somme += puissance((i + 0.5) / n);
    const double pointe = Maximum(puissance, 0, 1).first;
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("Indexeur")));
    Indexeur* f = IndexeurOuvert();
    MontreActive(f->window());
    const auto champ = [f](const char* nom) { return f->Champ(QString::fromLatin1(nom)); };
    SaisitEtQuitte({{champ("Text1"), "0.5"}, {champ("Text2"), "10"}, {champ("Text3"), "20"}, {champ("Text4"), "8"},
                    {champ("Text5"), "120"}, {champ("Text6"), "0.5"}, {champ("Text8"), "30"}});
    const auto montre = [f](const char* nom) { return Montre(f->Label(QString::fromLatin1(nom))->text()); };
    EXPECT_NEAR(montre("Label28"), pointe / entree, 0.005 + 1e-9);
    EXPECT_NEAR(montre("Label34"), pointe / 1000, 0.005 + 1e-9);
    EXPECT_NEAR(montre("Label37"), somme / n / 1000, 0.00005 + 1e-9);
}

// An empty field whose 0 is refused is refused as empty, naming its field: the
// slider-crank's speed.
void ChampVideRefuse(const std::vector<double>&)
{
    ASSERT_TRUE(OuvreMecanisme(QStringLiteral("BielPist")));
    FenetreMecanisme* f = FenetreOuverte(QStringLiteral("BielPist"));
    ASSERT_TRUE(f);
    MontreActive(f->window());
    SaisitEtQuitte({{f->Champ(QStringLiteral("Text1")), "50"}, {f->Champ(QStringLiteral("Text2")), "200"}});
    Saisit(f->Champ(QStringLiteral("Text3")), QString());
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
    QString raison;
    EXPECT_TRUE(RefusNommeLeChamp(DialoguesScriptes::Messages()[0].texte, Texte(1920), f->Champ(QStringLiteral("Text3")), &raison))
        << raison.toStdString();
}

const Definition DefinitionsZezarododod[] = {
    {"TypeDeCame",
     "indexeur.htm",
     {R"(t = angle / \(6 · N · k\).*?Avec k = (?<a>\d+(?:[.,]\d+)?), (?<b>\d+)° et (?<c>\d+(?:[.,]\d+)?) s \((?<d>\d+) tr/min\) la limite est (?<e>\d+) indexations par minute ; avec k = (?<f>\d+(?:[.,]\d+)?), (?<g>\d+)° et (?<h>\d+(?:[.,]\d+)?) s \((?<i>\d+) tr/min\) elle est aussi (?<j>\d+))",
      R"(t = angle / \(6 · N · k\).*?With k = (?<a>\d+(?:[.,]\d+)?), (?<b>\d+)° and (?<c>\d+(?:[.,]\d+)?) s \((?<d>\d+) rpm\) the limit is (?<e>\d+) indexes a minute; with k = (?<f>\d+(?:[.,]\d+)?), (?<g>\d+)° and (?<h>\d+(?:[.,]\d+)?) s \((?<i>\d+) rpm\) it is (?<j>\d+) as well)",
      R"(t = ángulo / \(6 · N · k\).*?Con k = (?<a>\d+(?:[.,]\d+)?), (?<b>\d+)° y (?<c>\d+(?:[.,]\d+)?) s \((?<d>\d+) rpm\) el límite es (?<e>\d+) indexaciones por minuto; con k = (?<f>\d+(?:[.,]\d+)?), (?<g>\d+)° y (?<h>\d+(?:[.,]\d+)?) s \((?<i>\d+) rpm\) es también (?<j>\d+))"},
     TypeDeCame},
    {"PositionsDuPiston",
     "mecanismes.htm",
     {R"(la position du coulisseau \(mm depuis l'axe de la manivelle, de L − R à L \+ R\), sa vitesse \(m/s\) et son accélération \(m/s²\)\. À côté du croquis la fenêtre montre les extrêmes \(Max, Min\) de la vitesse et de l'accélération seulement ; la position est dans la grille, les courbes et la table de mouvement)",
      R"(the slider position \(mm from the crank axis, from L − R to L \+ R\), its velocity \(m/s\) and acceleration \(m/s²\)\. Beside the sketch the window shows the extremes \(Max, Min\) of the velocity and of the acceleration only; the position is in the grid, the curves and the motion table)",
      R"(la posición de la corredera \(mm desde el eje de la manivela, de L − R a L \+ R\), su velocidad \(m/s\) y su aceleración \(m/s²\)\. Junto al croquis la ventana muestra los extremos \(Max, Min\) de la velocidad y de la aceleración solamente; la posición está en la tabla, las curvas y la tabla de movimiento)"},
     PositionsDuPiston},
    {"EntraxeCroixDeMalte",
     "mecanismes.htm",
     {R"(\(R / sin\(180° / N\)\) ; il s'affiche quand on quitte le champ du rayon ou celui des arrêts, et au Calcul)",
      R"(\(R / sin\(180° / N\)\); it is shown when the radius or the stations field is left, and on Calculate)",
      R"(\(R / sen\(180° / N\)\); se muestra al dejar el campo del radio o el de las estaciones, y al Calcular)"},
     EntraxeCroixDeMalte},
    {"CourseDeLaCoulisse",
     "mecanismes.htm",
     {R"(Sortie : Position : la course de la coulisse \(mm\), Rg − R cos θ − √\(Rg² − R² sin² θ\) à l'angle de manivelle θ \(R le rayon du maneton, Rg celui de la glissière\), de −R \(à 0°\) à \+R \(à 180°\))",
      R"(Output: Position: the guide's travel \(mm\), Rg − R cos θ − √\(Rg² − R² sin² θ\) at the crank angle θ \(R the crank-pin radius, Rg the guide radius\), from −R at 0° to \+R at 180°)",
      R"(Salida: Posición: la carrera de la colisa \(mm\), Rg − R cos θ − √\(Rg² − R² sen² θ\) en el ángulo de manivela θ \(R el radio de la muñequilla, Rg el de la colisa\), de −R \(a 0°\) a \+R \(a 180°\))"},
     CourseDeLaCoulisse},
    {"HauteurDuGalet",
     "mecanismes.htm",
     {R"(Sortie : la hauteur du centre du galet au-dessus de l'axe \(mm\), √\(\(R \+ r\)² − e² cos² θ\) \+ e sin θ à l'angle de manivelle θ, de R \+ r − e à R \+ r \+ e)",
      R"(Output: the height of the roller's centre above the axis \(mm\), √\(\(R \+ r\)² − e² cos² θ\) \+ e sin θ at the crank angle θ, from R \+ r − e to R \+ r \+ e)",
      R"(Salida: la altura del centro del rodillo sobre el eje \(mm\), √\(\(R \+ r\)² − e² cos² θ\) \+ e sen θ en el ángulo de manivela θ, de R \+ r − e a R \+ r \+ e)"},
     HauteurDuGalet},
    {"CoupleDeSortie",
     "indexeur.htm",
     {R"(avec (?<a>\d+(?:\.\d+)?) kg·m², (?<b>\d+) N·m de frottement, (?<c>−\d+) N·m de travail, (?<d>\d+) arrêts, (?<e>\d+)° et (?<f>\d+(?:\.\d+)?) s la sortie freine la charge avec (?<g>\d+(?:\.\d+)?) N·m, là où frottement \+ travail \+ 1\.4 × couple d'inertie donnerait (?<h>\d+(?:\.\d+)?))",
      R"(with (?<a>\d+(?:\.\d+)?) kg·m², (?<b>\d+) N·m of friction, (?<c>−\d+) N·m of work, (?<d>\d+) stops, (?<e>\d+)° and (?<f>\d+(?:\.\d+)?) s the output brakes the load with (?<g>\d+(?:\.\d+)?) N·m, where friction \+ work \+ 1\.4 × inertia torque would give (?<h>\d+(?:\.\d+)?))",
      R"(con (?<a>\d+(?:\.\d+)?) kg·m², (?<b>\d+) N·m de rozamiento, (?<c>−\d+) N·m de trabajo, (?<d>\d+) estaciones, (?<e>\d+)° y (?<f>\d+(?:\.\d+)?) s la salida frena la carga con (?<g>\d+(?:\.\d+)?) N·m, donde rozamiento \+ trabajo \+ 1\.4 × par de inercia daría (?<h>\d+(?:\.\d+)?))"},
     CoupleDeSortie},
    {"CoupleDEntreeEtPuissances",
     "indexeur.htm",
     {R"(par le bilan de puissance sur la loi tracée : couple d'entrée × vitesse d'entrée = couple de sortie × vitesse de sortie à chaque instant\. .*?la puissance de pointe à l'entrée \(kW\) et sa moyenne sur le mouvement d'indexage \(la moyenne de la valeur absolue de la puissance, l'arrêt non compté\))",
      R"(from the power balance over the law it draws: input torque × input speed = output torque × output speed at every instant\. .*?the peak power at the input \(kW\) and its mean over the indexing movement \(the mean of the power's magnitude, the dwell not counted\))",
      R"(por el balance de potencia sobre la ley dibujada: par de entrada × velocidad de entrada = par de salida × velocidad de salida en cada instante\. .*?la potencia de pico en la entrada \(kW\) y su media durante el movimiento de indexado \(la media del valor absoluto de la potencia, sin contar la parada\))"},
     CoupleDEntreeEtPuissances},
    {"ChampVideRefuse",
     "unites.htm",
     {R"(un champ vide vaut 0 là où 0 est admis \(une masse, un effort\) ; là où 0 est refusé \(une longueur, une vitesse\), un champ vide est refusé, avec sa plage ou comme vide \(« {1920} »\))",
      R"(an empty field reads 0 where 0 is accepted \(a mass, a force\); where 0 is refused \(a length, a speed\), an empty field is refused, with its range or as empty \(“{1920}”\))",
      R"(un campo vacío vale 0 donde se admite 0 \(una masa, una fuerza\); donde se rechaza 0 \(una longitud, una velocidad\), un campo vacío se rechaza, con su dominio o como vacío \(«{1920}»\))"},
     ChampVideRefuse},
};

class DefinitionTornavel : public TornavelLance<::testing::TestWithParam<Definition>> {};
class DefinitionZezarododod : public ZezarodododLance<::testing::TestWithParam<Definition>> {};

std::string NomDefinition(const ::testing::TestParamInfo<Definition>& i) { return i.param.nom; }

} // namespace

TEST_P(DefinitionTornavel, LAideDitCeQueLaFenetreMontre)
{
    const std::vector<double> chiffres = ChiffresDeLaPhrase(GetParam());
    if (HasFailure())
        return;
    GetParam().tient(chiffres);
}

TEST_P(DefinitionZezarododod, LAideDitCeQueLaFenetreMontre)
{
    const std::vector<double> chiffres = ChiffresDeLaPhrase(GetParam());
    if (HasFailure())
        return;
    GetParam().tient(chiffres);
}

INSTANTIATE_TEST_SUITE_P(Aide, DefinitionTornavel, ::testing::ValuesIn(DefinitionsTornavel), NomDefinition);
INSTANTIATE_TEST_SUITE_P(Aide, DefinitionZezarododod, ::testing::ValuesIn(DefinitionsZezarododod), NomDefinition);
