/*
 * Builds the bytes of a computed cam study's files from Etat.Came and writes them: the cam data
 * file, the point file and the drawing scripts. The cam data file is laid out per cam type by a
 * table of header fields and masks. The point file holds a polar angle and a radius for each
 * point. The scripts hold lines, circles and polylines, with the profile turned by the cam's
 * rotation. Each Contenu function first checks the stored segment or point lists against their
 * counts and throws ErreurExecution when they are short. The Ecrit functions hand the bytes to the
 * file writers, and only EcritFichierCame notes the document as saved.
 */
#include "FichiersCame.h"

#include "platform/Erreurs.h"
#include "platform/EcritureFichier.h"
#include "platform/Nombres.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/ListesLois.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

namespace {

// One header value of the cam data file and the mask it is written with.
struct ValeurEntete {
    // Pointer to a member of DonneesEtudeCame, read through (*Etat.Came).*champ, so that one table
    // serves every cam type.
    double DonneesEtudeCame::*champ;
    const char* masque;
};

struct DispositionCame {
    TypeCame type;
    int texteType;
    const char* litteral;
    std::vector<ValeurEntete> entete; // NbSegments follows with masqueSegments
    const char* masqueSegments;
    bool angles; // segment values: arm angles, or follower positions
};

const std::vector<DispositionCame>& Dispositions()
{
    using E = DonneesEtudeCame;
    // Built once, on the first call. The order of each entete list is the order of the lines in
    // the file.
    static const std::vector<DispositionCame> d = {
        {TypeCame::Angulaire, 85, " : Ang",
         {{&E::PivotX, "###.##"}, {&E::PivotY, "###.##"}, {&E::LongueurBrasA, "###.##"},
          {&E::LongueurBras, "###.##"}, {&E::AnglePO1A, "###.##"}, {&E::RayonGalet, "###.##"},
          {&E::VitesseCame, "###.##"}, {&E::AngleMontage, "###.##"}, {&E::MasseBrasA, "###.##"},
          {&E::MasseBras, "###.##"}, {&E::EpaisseurCame, "###.##"}, {&E::MasseExterieure, "###.##"},
          {&E::ForceExterieureX, "####.##"}, {&E::ForceExterieureY, "####.##"}},
         "####.##", true},
        {TypeCame::Lineaire, 86, " : Lin ",
         {{&E::RayonGalet, "###.##"}, {&E::VitesseCame, "###.##"}, {&E::AngleMontage, "###.##"},
          {&E::EpaisseurCame, "###.##"}, {&E::MasseExterieure, "###.##"}, {&E::ForceExterieureY, "####.##"}},
         "####.##", false},
        {TypeCame::Cylindrique, 87, " : Cyl",
         {{&E::RayonGalet, "###.##"}, {&E::VitesseCame, "###.##"}, {&E::AngleMontage, "###.##"},
          {&E::DiametreCylindre, "###.##"}, {&E::MasseExterieure, "###.##"},
          {&E::ForceExterieureY, "####.##"}},
         "####.##", false},
        {TypeCame::Oscillation, 527, " : Osc",
         {{&E::RayonGalet, "###.##"}, {&E::VitesseCame, "###.##"}, {&E::DiametreCylindre, "###.##"},
          {&E::PivotX, "###.##"}, {&E::LongueurBras, "###.##"}, {&E::InertieO1, "###.##"},
          {&E::CoupleO1, "###.##"}},
         "####.##", true},
        {TypeCame::ConjuguesOscillation, 642, " : Cjg",
         {{&E::PivotX, "###.###"}, {&E::PivotY, "###.###"}, {&E::LongueurBrasGuide, "###.###"},
          {&E::RayonGaletGuide, "###.###"}, {&E::LongueurBrasSuiveur, "###.###"},
          {&E::RayonGaletSuiveur, "###.###"}, {&E::AngleBrasConjugues, "###.###"},
          {&E::VitesseCame, "###.###"}, {&E::InertieO1, "###.###"}, {&E::CoupleO1, "####.###"}},
         "####.###", true},
    };
    return d;
}

// Throws ErreurExecution naming the type when it has no row, where ExtensionFichierCame returns an
// empty string instead.
const DispositionCame& Disposition(TypeCame typeCame)
{
    for (const auto& d : Dispositions())
        if (typeCame == d.type)
            return d;
    throw ErreurExecution(Texte(686) + QStringLiteral(" \"%1\"").arg(NomTypeCame(typeCame)));
}

// The general form, with all 17 digits where 15 would not read back the same value.
QString ChiffresFideles(double v)
{
    const QString t = Chiffres(v);
    // Keeps the short form when reading it back with Val gives the same double; otherwise writes
    // 17 significant digits, which always read back exactly.
    return Val(t) == v ? t : QString::number(v, 'g', 17);
}

QString FormeImpression(double v)
{
    // A minus sign or a space, then the digits of |v|, then a space, so that positive and negative
    // values line up after the sign.
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + Chiffres(std::fabs(v)) + ' ';
}

// Turning a point leaves rounding noise (6e-15 for an exact 0); far below a micron, it
// would only write long digit strings into the script.
double SansBruit(double v) { return std::fabs(v) < 1e-9 ? 0 : v; }

// The "x,y" pair the scripts take, with each coordinate cleared of rounding noise first.
QString Point(double x, double y) { return Chiffres(SansBruit(x)) + ',' + Chiffres(SansBruit(y)); }

QString PointTourne(double x, double y, double r)
{
    // Turns (x, y) through -r in ordinary axes: for r = pi/2 the point (1, 0) becomes (0, -1).
    return Point(x * std::cos(r) + y * std::sin(r), -x * std::sin(r) + y * std::cos(r));
}

// The study file keeps the single byte per character its readers expect; the point file,
// read by other programs, is UTF-8 as the program's other text files are.
QByteArray Octets(const QStringList& lignes, QByteArray (QString::*code)() const & = &QString::toLatin1)
{
    // Every line ends in CR LF, the last one included. An empty QString gives the blank line that
    // ends a script command.
    QByteArray o;
    for (const QString& l : lignes) {
        o += (l.*code)();
        o += "\r\n";
    }
    return o;
}


// The polar angle of roller centre i as the files write it, in degrees: the cam angle plus
// the turn of the roller's stored direction since point 0, folded within half a turn.
double AnglePolaireBras(int i, double PointProfil::*direction)
{
    const auto& q = Etat.Came->PointsProfil;
    const double pi = std::numbers::pi;
    // d is the turn since point 0, wrapped into (-pi, pi]. For a direction of 3.0 at i and -3.0 at
    // 0: d = 6.0 becomes 6.0 - 2pi ≈ -0.283 rad, or -16.2°. With AngleCame = 90, the result is
    // about 73.8.
    double d = q[i].*direction - q[0].*direction;
    while (d > pi)
        d -= 2 * pi;
    while (d <= -pi)
        d += 2 * pi;
    return Etat.Came->PointsLoi[i].AngleCame + d * 180 / pi;
}

// The angle round the drum of the roller centre of an oscillating arm, in degrees.
double AngleAutourTambour(int i)
{
    const std::optional<double> angle = AngleGaletAutourTambour(*Etat.Came, i);
    // No angle for this point is reported with the same message as short point lists.
    if (!angle)
        throw ErreurExecution(Texte(23));
    return *angle;
}

void VerifiePoints()
{
    // Points run from 0 to NbPoints inclusive, hence the + 1. The max keeps a negative count from
    // wrapping in the size_t cast; that count is then refused by the test below.
    const auto n = static_cast<size_t>(std::max(Etat.Came->NbPoints, 0)) + 1;
    if (Etat.Came->NbPoints < 0 || Etat.Came->PointsLoi.size() < n || Etat.Came->PointsProfil.size() < n)
        throw ErreurExecution(Texte(23));
}

QStringList CroixCentre()
{
    // Two 10-unit lines crossing at the cam centre (the origin), each followed by the blank line
    // that ends _LINE.
    return {QStringLiteral("_LINE -5,0 5,0"), QString(), QStringLiteral("_LINE 0,-5 0,5"), QString()};
}

QStringList CroixPivot(double px, double py)
{
    // The same cross, drawn at the arm pivot. Each _LINE takes its start on the command line and
    // its end on the next line.
    return {QStringLiteral("_LINE ") + Point(px - 5, py), Point(px + 5, py), QString(),
            QStringLiteral("_LINE ") + Point(px, py - 5), Point(px, py + 5), QString()};
}

QString Cercle(double x, double y, double diametre)
{
    // The _D option takes a diameter, so callers pass twice the roller radius.
    return QStringLiteral("_CIRCLE ") + Point(x, y) + QStringLiteral(" _D ") + Chiffres(diametre);
}

// Arm and roller of an "Angulaire" cam at the start of its law, not turned.
QStringList TraceBras()
{
    // The cam centre is the origin, so the pivot lies at minus its stored offsets.
    const double px = -Etat.Came->PivotX, py = -Etat.Came->PivotY;
    // Segments are numbered from 1, so segment 1 gives the start angle of the law; the angle is 0
    // when there is none.
    const double a0 = Etat.Came->Segments.size() > 1 ? Etat.Came->Segments[1].AngleDebut : 0;
    const double a = (a0 + Etat.Came->AnglePO1A) * std::numbers::pi / 180;
    const double ax = px + Etat.Came->LongueurBras * std::cos(a), ay = py + Etat.Came->LongueurBras * std::sin(a);
    QStringList l = CroixPivot(px, py);
    l << QStringLiteral("_LINE ") + Point(px, py) << Point(ax, ay) << QString()
      << Cercle(ax, ay, 2 * Etat.Came->RayonGalet);
    return l;
}

// Oscillation scripts are drawn unturned. The other types use the RotationProfil last set by the
// drawing code.
double RotationScripts() { return Etat.Came->Type == TypeCame::Oscillation ? 0 : Etat.Came->RotationProfil; }

} // namespace

QString ExtensionFichierCame(TypeCame typeCame)
{
    for (const auto& d : Dispositions())
        if (typeCame == d.type)
            return QString::fromLatin1(d.litteral).trimmed().mid(2);
    return QString();
}

QByteArray ContenuFichierCame(const QDate& date)
{
    const DispositionCame& d = Disposition(Etat.Came->Type);
    const bool conjugues = Etat.Came->Type == TypeCame::ConjuguesOscillation;
    const auto& segments = conjugues ? Etat.Came->SegmentsConjugues : Etat.Came->Segments;
    // Segments 1 to NbSegments are read, so the list needs NbSegments + 1 entries; a study with no
    // segment is refused.
    if (Etat.Came->NbSegments < 1 || segments.size() < static_cast<size_t>(Etat.Came->NbSegments) + 1)
        throw ErreurExecution(Texte(23));

    QStringList l;
    l << Texte(d.texteType) + QLatin1String(d.litteral);
    l << Texte(387) + QStringLiteral(" : ") + DateFichier(date);
    for (const auto& v : d.entete)
        l << Format((*Etat.Came).*(v.champ), QLatin1String(v.masque), Relecture::Exacte);
    l << Format(Etat.Came->NbSegments, QLatin1String(d.masqueSegments), Relecture::Exacte);
    // Each segment takes six lines: a numbered heading, start, end, duration, law name and CoefS
    // in full digits.
    for (int i = 1; i <= Etat.Came->NbSegments; ++i) {
        const SegmentLoi& s = segments[i];
        l << Texte(187) + QStringLiteral(" : ") + Format(i, QStringLiteral("##"));
        l << Format(d.angles ? s.AngleDebut : s.PositionDebut, QStringLiteral("###.##"), Relecture::Exacte);
        l << Format(d.angles ? s.AngleFin : s.PositionFin, QStringLiteral("###.##"), Relecture::Exacte);
        l << Format(s.Duree, QStringLiteral("###.##"), Relecture::Exacte);
        l << s.NomLoi;
        l << ChiffresFideles(s.CoefS);
    }
    l << QString::number(Etat.Came->PointsParDegre);
    // Latin-1 by default.
    return Octets(l);
}

double AnglePolairePoint(int i)
{
    // Only "Angulaire" adds the arm's turn, and only "Oscillation" uses the angle round the drum.
    // Every other type writes the plain cam angle.
    if (Etat.Came->Type == TypeCame::Angulaire)
        return AnglePolaireBras(i, &PointProfil::DirectionGalet);
    if (Etat.Came->Type == TypeCame::Oscillation)
        return AngleAutourTambour(i);
    return Etat.Came->PointsLoi[i].AngleCame;
}

double AnglePolaireGuide(int i) { return AnglePolaireBras(i, &PointProfil::DirectionGaletGuide); }

double AnglePolaireSuiveur(int i) { return AnglePolaireBras(i, &PointProfil::DirectionGaletSuiveur); }

QByteArray ContenuFichierPoints()
{
    VerifiePoints();
    // Every value keeps its "0" before the point, so that any reader takes it as a number.
    const QString masque = QStringLiteral("##0.######");
    QStringList l;
    // A conjugate pair gives two blocks, guide then follower. Each has a roller radius line, a
    // title and a " " line, then one "angle,radius" line per point. A " " line separates the two
    // blocks.
    if (Etat.Came->Type == TypeCame::ConjuguesOscillation) {
        l << QStringLiteral("Rayon du galet guide ,") + FormeImpression(Etat.Came->RayonGaletGuide)
          << QStringLiteral("Point à point came guide") << QStringLiteral(" ");
        for (int i = 0; i <= Etat.Came->NbPoints; ++i)
            l << Chiffres(AnglePolaireGuide(i)) + ',' + Format(Etat.Came->PointsLoi[i].RayonGuide, masque);
        l << QStringLiteral(" ") << QStringLiteral("Rayon du galet suiveur ,") + FormeImpression(Etat.Came->RayonGaletSuiveur)
          << QStringLiteral("Point à point came suiveuse") << QStringLiteral(" ");
        for (int i = 0; i <= Etat.Came->NbPoints; ++i)
            l << Chiffres(AnglePolaireSuiveur(i)) + ',' + Format(Etat.Came->PointsLoi[i].RayonSuiveur, masque);
    } else {
        l << QStringLiteral("Rayon du galet ,") + FormeImpression(Etat.Came->RayonGalet);
        for (int i = 0; i <= Etat.Came->NbPoints; ++i)
            l << Chiffres(AnglePolairePoint(i)) + ',' + Format(Etat.Came->PointsLoi[i].Position, masque);
    }
    // UTF-8, so that the "à" of the titles is written as readers of UTF-8 expect.
    return Octets(l, &QString::toUtf8);
}

QByteArray ContenuScriptExterieur()
{
    VerifiePoints();
    const double r = RotationScripts();
    const auto& p = Etat.Came->PointsProfil;
    QStringList l = CroixCentre();
    // A line from the centre to the first outer point marks where the profile starts.
    l << QStringLiteral("_LINE 0,0 ") + PointTourne(p[0].XExterieur, p[0].YExterieur, r) << QString()
      << QStringLiteral("_PLINE");
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        l << PointTourne(p[i].XExterieur, p[i].YExterieur, r);
    l << QString(); // the blank line that ends the polyline
    return Octets(l);
}

QByteArray ContenuScriptInterieur()
{
    VerifiePoints();
    const double r = RotationScripts();
    const auto& p = Etat.Came->PointsProfil;
    QStringList l = CroixCentre();
    // Only "Angulaire" draws its arm and roller before the profile.
    if (Etat.Came->Type == TypeCame::Angulaire)
        l << TraceBras();
    l << QStringLiteral("_PLINE");
    for (int i = 0; i <= Etat.Came->NbPoints; ++i)
        l << PointTourne(p[i].XInterieur, p[i].YInterieur, r);
    l << QString(); // the blank line that ends the polyline
    return Octets(l);
}

std::array<QByteArray, 3> ContenuScriptsConjugues()
{
    VerifiePoints();
    const auto& p = Etat.Came->PointsProfil;
    const double pi = std::numbers::pi;
    const double px = -Etat.Came->PivotX, py = -Etat.Came->PivotY;
    const double a1deg = Etat.Came->SegmentsConjugues.size() > 1 ? Etat.Came->SegmentsConjugues[1].AngleDebut : 0;
    // The guide arm lies at segment 1's start angle, and the follower arm AngleBrasConjugues
    // degrees behind it, both from the same pivot.
    const double a1 = a1deg * pi / 180, a2 = (a1deg - Etat.Came->AngleBrasConjugues) * pi / 180;
    const double gx = px + Etat.Came->LongueurBrasGuide * std::cos(a1), gy = py + Etat.Came->LongueurBrasGuide * std::sin(a1);
    const double sx = px + Etat.Came->LongueurBrasSuiveur * std::cos(a2), sy = py + Etat.Came->LongueurBrasSuiveur * std::sin(a2);

    QStringList mecanisme = CroixCentre();
    mecanisme << CroixPivot(px, py);
    mecanisme << QStringLiteral("_LINE ") + Point(px, py) << Point(gx, gy) << QString();
    mecanisme << QStringLiteral("_LINE ") + Point(px, py) << Point(sx, sy) << QString();
    mecanisme << Cercle(gx, gy, 2 * Etat.Came->RayonGaletGuide) << Cercle(sx, sy, 2 * Etat.Came->RayonGaletSuiveur);
    mecanisme << QStringLiteral("_LINE 0,0 ") + PointTourne(p[0].XGuide, p[0].YGuide, Etat.Came->RotationGuide) << QString();

    QStringList guide{QStringLiteral("_PLINE")}, suiveuse{QStringLiteral("_PLINE")};
    for (int i = 0; i <= Etat.Came->NbPoints; ++i) {
        // Each cam is turned by its own rotation, RotationGuide or RotationSuiveuse, not by
        // RotationScripts.
        guide << PointTourne(p[i].XGuide, p[i].YGuide, Etat.Came->RotationGuide);
        suiveuse << PointTourne(p[i].XSuiveur, p[i].YSuiveur, Etat.Came->RotationSuiveuse);
    }
    guide << QString();
    suiveuse << QString();
    // The order matches quel in EcritScriptConjugue: 0 mechanism, 1 guide, 2 follower.
    return {Octets(mecanisme), Octets(guide), Octets(suiveuse)};
}

void EcritFichierTexte(const QString& chemin, const QByteArray& contenu) { EcritFichierSur(chemin, contenu); }

void EcritFichierCame(const QString& chemin, const QDate& date)
{
    // The study file names the law "Fichier" only: its points go beside it, with the record
    // of the pair, all three in one commit, so that no save, refused, failed or killed,
    // leaves a study beside a law it was not saved with.
    const DonneesEtudeCame& c = *Etat.Came;
    const auto& segments = c.Type == TypeCame::ConjuguesOscillation ? c.SegmentsConjugues : c.Segments;
    // The study is built before anything is written, so a refused study leaves every file
    // untouched.
    const QByteArray etude = ContenuFichierCame(date);
    if (UtiliseLoiFichier(segments, c.NbSegments)) {
        // The law needs exactly DerniereLigneFichierLoi + 1 points; otherwise the error names the
        // law and nothing is written.
        if (c.PointsLoiFichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1)
            throw ErreurExecution(Texte(103) + QStringLiteral(" ' ") + Texte(TexteLoiFichier) + QStringLiteral(" ' ")
                                  + Texte(521));
        const QByteArray loi = ContenuFichierLoiJoint(c.PointsLoiFichier);
        // One call writes the law beside the study, the study itself, and the record built from
        // both their contents.
        EcritFichiersSurs({{FichierLoiJoint(chemin), loi},
                           {chemin, etude},
                           {EmpreinteLoiJointe(chemin), ContenuEmpreinteLoiJointe(etude, loi)}});
    } else {
        EcritFichierSur(chemin, etude);
    }
    // Saved means the study file itself was written, not a point file or a script.
    Etat.Document->NoteEnregistrement(chemin);
}
void EcritFichierPoints(const QString& chemin) { EcritFichierTexte(chemin, ContenuFichierPoints()); }
void EcritScriptExterieur(const QString& chemin) { EcritFichierTexte(chemin, ContenuScriptExterieur()); }
void EcritScriptInterieur(const QString& chemin) { EcritFichierTexte(chemin, ContenuScriptInterieur()); }

void EcritScriptConjugue(int quel, const QString& chemin)
{
    // Any other value is refused before the scripts are built.
    if (quel < 0 || quel > 2)
        throw ErreurExecution(QStringLiteral("Unknown conjugate-cam script."));
    // All three scripts are built, and then the one asked for is written.
    EcritFichierTexte(chemin, ContenuScriptsConjugues()[static_cast<size_t>(quel)]);
}
