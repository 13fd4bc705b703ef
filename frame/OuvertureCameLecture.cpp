#include "OuvertureCameLecture.h"

#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "platform/LibellePlage.h"
#include "platform/Plages.h"
#include "state/ListesLois.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Disposition {
    TypeCame type;
    const char* extension;
    std::vector<double DonneesEtudeCame::*> entete; // NbSegments follows
    bool angles;                                 // segment values: arm angles, or positions
};

const std::vector<Disposition>& Dispositions()
{
    using E = DonneesEtudeCame;
    static const std::vector<Disposition> d = {
        {TypeCame::Angulaire, "ANG",
         {&E::PivotX, &E::PivotY, &E::LongueurBrasA, &E::LongueurBras, &E::AnglePO1A, &E::RayonGalet, &E::VitesseCame,
          &E::AngleMontage, &E::MasseBrasA, &E::MasseBras, &E::EpaisseurCame, &E::MasseExterieure,
          &E::ForceExterieureX, &E::ForceExterieureY},
         true},
        {TypeCame::Lineaire, "LIN",
         {&E::RayonGalet, &E::VitesseCame, &E::AngleMontage, &E::EpaisseurCame, &E::MasseExterieure,
          &E::ForceExterieureY},
         false},
        {TypeCame::Cylindrique, "CYL",
         {&E::RayonGalet, &E::VitesseCame, &E::AngleMontage, &E::DiametreCylindre, &E::MasseExterieure,
          &E::ForceExterieureY},
         false},
        {TypeCame::Oscillation, "OSC",
         {&E::RayonGalet, &E::VitesseCame, &E::DiametreCylindre, &E::PivotX, &E::LongueurBras, &E::InertieO1,
          &E::CoupleO1},
         true},
        {TypeCame::ConjuguesOscillation, "CJG",
         {&E::PivotX, &E::PivotY, &E::LongueurBrasGuide, &E::RayonGaletGuide, &E::LongueurBrasSuiveur,
          &E::RayonGaletSuiveur, &E::AngleBrasConjugues, &E::VitesseCame, &E::InertieO1, &E::CoupleO1},
         true},
    };
    return d;
}

const Disposition* DispositionDe(TypeCame typeCame)
{
    for (const auto& d : Dispositions())
        if (typeCame == d.type)
            return &d;
    return nullptr;
}

// Two ends written by the save dialog are the same number; a hand edit that differs by
// less than a field shows is taken as the same end.
constexpr double EcartJonctionAdmis = 0.001;

Libelle Ligne(int numero) { return Intitule(685, numero); }

// The arms the calculation divides by, with the caption of their field in the type's
// window: a zero one is refused here, where its line is known.
struct BrasFichier {
    TypeCame type;
    double DonneesEtudeCame::*variable;
    int legende;
};
const BrasFichier Bras[] = {
    {TypeCame::Oscillation, &DonneesEtudeCame::LongueurBras, 206},
    {TypeCame::ConjuguesOscillation, &DonneesEtudeCame::LongueurBrasGuide, 644},
    {TypeCame::ConjuguesOscillation, &DonneesEtudeCame::LongueurBrasSuiveur, 645},
};

const BrasFichier* BrasDe(TypeCame typeCame, double DonneesEtudeCame::*variable)
{
    for (const BrasFichier& b : Bras)
        if (typeCame == b.type && b.variable == variable)
            return &b;
    return nullptr;
}

// Whole-number lines (segment count, points per degree): a fraction is not rounded to a
// count the file does not give; false for it, for no number and out of 16 bits.
bool Entier(const QString& ligne, int& valeur)
{
    const std::optional<double> v = NombreDeTete(ligne);
    if (!v || *v != std::trunc(*v) || std::fabs(*v) > 32767)
        return false;
    valeur = static_cast<int>(*v);
    return true;
}

// A law the table names, or "Fichier" when its points are there.
bool LoiExiste(const QString& nom, std::span<const DefinitionLoi> lois, bool loiFichier)
{
    if (nom == QLatin1String("Fichier") && loiFichier)
        return true;
    return std::any_of(lois.begin(), lois.end(), [&nom](const DefinitionLoi& l) { return l.NomLoi == nom; });
}

// The law read from a point file, named as the windows name it.
Libelle NomLoiLu(const QString& nom) { return nom == QLatin1String("Fichier") ? Tx(TexteLoiFichier) : Libelle(nom); }

// A refusal, or nothing.
using Motif = std::optional<Libelle>;

Motif MotifLoi(const QString& nom, std::span<const DefinitionLoi> lois, bool loiFichier)
{
    const int p = nom.indexOf(QLatin1String("Spe"));
    if (p >= 1) {
        // A special law carries its parameter after "Spe_", 1 to 99 as the windows accept it.
        const int q = nom.indexOf(QLatin1String("Spe_"));
        const double v = q < 0 ? 0 : Val(nom.mid(q + 4));
        return v >= 1 && v <= 99 ? Motif() : Tx(416);
    }
    if (!LoiExiste(nom, lois, loiFichier))
        return Tx(103) + QStringLiteral(" ' ") + NomLoiLu(nom) + QStringLiteral(" ' ") + Tx(521);
    if (LoiAllerRetour(nom))
        return RefusLoiAllerRetour(nom);
    return std::nullopt;
}

// The lines of the file, their ends taken off. One byte per character, as the program
// writes it: a file saved as UTF-16 or UTF-32 (a byte order mark, or nul bytes between the
// characters) is no such text, whatever line would first fail to read: no value then.
std::optional<QStringList> LignesDuFichier(const QByteArray& contenu)
{
    if (contenu.startsWith("\xFF\xFE") || contenu.startsWith("\xFE\xFF") || contenu.contains('\0'))
        return std::nullopt;
    QStringList lignes = QString::fromLatin1(contenu).split('\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast(); // the line end of the last line
    for (QString& l : lignes)
        if (l.endsWith('\r'))
            l.chop(1);
    return lignes;
}

// The header values of the type, in file order, and the first refusal of each kind: a
// line with no number is refused once the line count is known sound; a number out of its
// range after the checks that say more precisely what is wrong with a zero or negative
// speed or diameter.
struct EnteteLue {
    std::vector<std::pair<double DonneesEtudeCame::*, double>> valeurs;
    Motif pasNombre, horsPlage;
};

EnteteLue LitEntete(const Disposition& d, TypeCame typeCame, const QStringList& lignes)
{
    EnteteLue entete;
    Motif &pasNombre = entete.pasNombre, &horsPlage = entete.horsPlage;
    const int h = static_cast<int>(d.entete.size());
    for (int i = 0; i < h; ++i) {
        const auto variable = d.entete[static_cast<size_t>(i)];
        const QString& ligne = lignes[2 + i];
        const std::optional<double> v = NombreDeTete(ligne);
        if (const BrasFichier* b = BrasDe(typeCame, variable);
            b && (!v || *v == 0 || !DansPlage(*v, PlageDe(GrandeurDe(variable))))) {
            const Libelle m = Ligne(3 + i) + Tx(b->legende) + Tx(808) + QStringLiteral(" ")
                              + LibellePlage(ligne, GrandeurDe(variable));
            if (!v && !pasNombre)
                pasNombre = m;
            else if (v && !horsPlage)
                horsPlage = m;
        } else if (!v && !pasNombre)
            pasNombre = Ligne(3 + i) + LibellePlage(ligne, GrandeurDe(variable));
        else if (v && !horsPlage && !DansPlage(*v, PlageDe(GrandeurDe(variable))))
            horsPlage = Ligne(3 + i) + LibellePlage(ligne, GrandeurDe(variable));
        entete.valeurs.emplace_back(variable, v.value_or(0));
    }
    return entete;
}

// The segment count on its line `numero`, 1 to the most a cam holds.
Motif LitNbSegments(const QString& ligne, int numero, DonneesFichierCame& donnees)
{
    // A count past the most a cam holds is told so, however large (not read as a 16-bit count first).
    const std::optional<double> nbLu = NombreDeTete(ligne);
    if (nbLu && *nbLu >= NbSegmentsMaxiFichier + 1)
        return Ligne(numero) + Tx(688) + QStringLiteral(" %1.").arg(NbSegmentsMaxiFichier);
    if (nbLu && *nbLu != std::trunc(*nbLu))
        return Ligne(numero) + Tx(2253).arg(Libelle(TexteNombre(*nbLu)));
    if (!Entier(ligne, donnees.NbSegments) || donnees.NbSegments < 1)
        return Ligne(numero) + Tx(72);
    if (donnees.NbSegments > NbSegmentsMaxiFichier)
        return Ligne(numero) + Tx(688) + QStringLiteral(" %1.").arg(NbSegmentsMaxiFichier);
    return std::nullopt;
}

// The file's length for n segments: up to the points per degree on line `ligneParDegre`
// (a study saved before the step was kept ends just before it: 1 point per degree), and
// nothing but blank lines after it.
Motif ControleLongueur(const QStringList& lignes, int ligneParDegre, int n)
{
    const int nbLignes = static_cast<int>(lignes.size());
    if (nbLignes < ligneParDegre - 1)
        return Tx(689).arg(nbLignes).arg(n).arg(ligneParDegre);
    for (int i = ligneParDegre; i < nbLignes; ++i)
        if (!lignes[i].trimmed().isEmpty())
            return Ligne(i + 1) + Tx(690).arg(n);
    return std::nullopt;
}

// The header's refusals, once the line count is known sound.
Motif ControleEntete(const EnteteLue& entete, const DonneesFichierCame& donnees)
{
    const TypeCame typeCame = donnees.Type;
    if (entete.pasNombre)
        return entete.pasNombre;
    const double vitesse = donnees.Valeur(&DonneesEtudeCame::VitesseCame);
    if (vitesse == 0)
        return Tx(691);
    if ((typeCame == TypeCame::Cylindrique || typeCame == TypeCame::Oscillation)
        && donnees.Valeur(&DonneesEtudeCame::DiametreCylindre) <= 0)
        return Tx(419);
    if (typeCame == TypeCame::ConjuguesOscillation && donnees.Valeur(&DonneesEtudeCame::PivotX) == 0
        && donnees.Valeur(&DonneesEtudeCame::PivotY) == 0)
        return Tx(657);
    if (entete.horsPlage)
        return entete.horsPlage;
    return std::nullopt;
}

// The points per degree on line `numero`: one of 1, 2, 4, 5, 8 or 10.
Motif LitPointsParDegre(const QString& pas, int numero, DonneesFichierCame& donnees)
{
    int ppd = 0;
    if (!Entier(pas, ppd) || !(ppd == 1 || ppd == 2 || ppd == 4 || ppd == 5 || ppd == 8 || ppd == 10))
        return Ligne(numero) + Tx(519) + QStringLiteral("\r\n") + Tx(520);
    donnees.PointsParDegre = ppd;
    return std::nullopt;
}

// The segments, one after the other, six lines each after the count on line
// `ligneNbSegments`.
struct LectureSegments {
    const Disposition& d;
    const QStringList& lignes;
    int ligneNbSegments;
    std::span<const DefinitionLoi> lois;
    bool loiFichier;
    DonneesFichierCame& donnees;
    // The points of the calculation as it counts them, on the running sum.
    double totalPoints = 0, cumul = 0;

    Motif Lit();
    Motif Segment(int k);
    Motif ControlePlages(int debut, const Libelle& segment) const;
    Motif ControleJonction(int k, int debut, double v1, const Libelle& segment) const;
    Motif ComptePoints(int k, const SegmentLoi& s, int debut, const Libelle& segment);
};

Motif LectureSegments::Lit()
{
    const int n = donnees.NbSegments;
    donnees.Segments.assign(static_cast<size_t>(n) + 1, SegmentLoi{});
    for (int k = 1; k <= n; ++k)
        if (Motif m = Segment(k))
            return m;
    if (totalPoints < 1)
        return Tx(694);
    return std::nullopt;
}

// Each value within the range of its quantity before any of the checks of the segment.
Motif LectureSegments::ControlePlages(int debut, const Libelle& segment) const
{
    const GrandeurPhysique position = d.angles ? GrandeurPhysique::Angle : GrandeurPhysique::Coordonnee;
    // (C has its own complete check; a rotation of 0 or less keeps its own text.)
    const std::pair<int, GrandeurPhysique> plages[] = {
        {debut + 1, position}, {debut + 2, position}, {debut + 3, GrandeurPhysique::DureeSegment}};
    for (const auto& [l, g] : plages) {
        const std::optional<double> v = NombreDeTete(lignes[l]);
        const bool rotationNulle = v && g == GrandeurPhysique::DureeSegment && *v <= 0;
        if (!v || (!rotationNulle && !DansPlage(*v, PlageDe(g))))
            return Ligne(l + 1) + segment + LibellePlage(lignes[l], g);
    }
    return std::nullopt;
}

// Each segment starts where the one before ended: the follower cannot jump in no time.
Motif LectureSegments::ControleJonction(int k, int debut, double v1, const Libelle& segment) const
{
    const SegmentLoi& avant = donnees.Segments[static_cast<size_t>(k) - 1];
    const double fin = d.angles ? avant.AngleFin : avant.PositionFin;
    const double ecart = v1 - fin;
    if (!(std::fabs(ecart) < EcartJonctionAdmis)) {
        const QString unite = d.angles ? QStringLiteral("°") : QStringLiteral(" mm");
        return Ligne(debut + 2) + segment
               + Tx(850).arg({TexteNombre(v1) + unite, QString::number(k - 1), TexteNombre(fin) + unite,
                              TexteNombre(std::fabs(ecart)) + unite});
    }
    return std::nullopt;
}

// The points of the calculation are counted as it counts them, on the running sum; a
// segment whose rotation gives no whole point there is not a segment.
Motif LectureSegments::ComptePoints(int k, const SegmentLoi& s, int debut, const Libelle& segment)
{
    const double avantPoints = totalPoints;
    cumul += s.Duree * donnees.PointsParDegre;
    totalPoints = std::nearbyint(cumul);
    if (!(totalPoints - avantPoints >= 1))
        return Ligne(debut + 4) + segment
               + Tx(851).arg({TexteNombre(s.Duree), QString::number(donnees.PointsParDegre)});
    // Refused as the calculation refuses it, the line named: never opened on other spans.
    if (std::optional<Libelle> refus = RefusRotationHorsPoints(k, s.Duree, donnees.PointsParDegre))
        return Ligne(debut + 4) + *refus;
    if (!(totalPoints <= 32767))
        return Ligne(debut + 4) + segment + Tx(693).arg(donnees.PointsParDegre);
    return std::nullopt;
}

Motif LectureSegments::Segment(int k)
{
    const int debut = ligneNbSegments + 6 * (k - 1); // index of the heading line
    SegmentLoi& s = donnees.Segments[static_cast<size_t>(k)];
    const Libelle segment = Intitule(187, k);
    if (Motif m = ControlePlages(debut, segment))
        return m;
    const double v1 = Val(lignes[debut + 1]), v2 = Val(lignes[debut + 2]);
    if (d.angles) {
        s.AngleDebut = v1;
        s.AngleFin = v2;
    } else {
        s.PositionDebut = v1;
        s.PositionFin = v2;
    }
    s.Duree = Val(lignes[debut + 3]);
    s.NomLoi = lignes[debut + 4];
    s.CoefS = Val(lignes[debut + 5]);
    if (!(s.Duree > 0))
        return Ligne(debut + 4) + segment + Tx(692);
    if (!(s.CoefS > 0 && s.CoefS < 1))
        return Ligne(debut + 6) + segment + Tx(779);
    if (const Motif loi = MotifLoi(s.NomLoi, lois, loiFichier))
        return Ligne(debut + 5) + segment + *loi;
    // After a segment with a law point file the follower ends where the file's last row
    // leaves it, which only the file read with the study tells: the calculation checks
    // that junction.
    if (k > 1 && donnees.Segments[static_cast<size_t>(k) - 1].NomLoi != QLatin1String("Fichier"))
        if (Motif m = ControleJonction(k, debut, v1, segment))
            return m;
    if (Motif m = ComptePoints(k, s, debut, segment))
        return m;
    s.Temps = s.Duree / donnees.Valeur(&DonneesEtudeCame::VitesseCame) / 6;
    s.SegmentValide = true;
    return std::nullopt;
}

// The file's lines read into the data, the type's layout known.
Motif LitContenu(const Disposition& d, const QByteArray& contenu, std::span<const DefinitionLoi> lois, bool loiFichier,
                 DonneesFichierCame& donnees)
{
    const std::optional<QStringList> lu = LignesDuFichier(contenu);
    if (!lu)
        return Tx(TexteFichierPasTexte);
    const QStringList& lignes = *lu;
    const int nbLignes = static_cast<int>(lignes.size());
    const int h = static_cast<int>(d.entete.size());
    const int ligneNbSegments = 2 + h + 1; // lines counted from 1
    if (nbLignes < ligneNbSegments)
        return Tx(687).arg(nbLignes).arg(ligneNbSegments);
    EnteteLue entete = LitEntete(d, donnees.Type, lignes);
    donnees.Valeurs = std::move(entete.valeurs);
    if (Motif m = LitNbSegments(lignes[ligneNbSegments - 1], ligneNbSegments, donnees))
        return m;
    const int ligneParDegre = ligneNbSegments + 6 * donnees.NbSegments + 1;
    if (Motif m = ControleLongueur(lignes, ligneParDegre, donnees.NbSegments))
        return m;
    if (Motif m = ControleEntete(entete, donnees))
        return m;
    if (nbLignes >= ligneParDegre)
        if (Motif m = LitPointsParDegre(lignes[ligneParDegre - 1], ligneParDegre, donnees))
            return m;
    return LectureSegments{d, lignes, ligneNbSegments, lois, loiFichier, donnees}.Lit();
}

} // namespace

double DonneesFichierCame::Valeur(double DonneesEtudeCame::*champ) const
{
    for (const auto& [c, v] : Valeurs)
        if (c == champ)
            return v;
    return 0;
}

QString TypeCameParExtension(const QString& chemin)
{
    const QString extension = QFileInfo(chemin).suffix().toUpper();
    for (const auto& d : Dispositions())
        if (extension == QLatin1String(d.extension))
            return NomTypeCame(d.type);
    return QString();
}

LectureFichierCame LitFichierCame(const QByteArray& contenu, const QString& typeCame,
                                  std::span<const DefinitionLoi> lois, bool loiFichier)
{
    LectureFichierCame lu;
    const std::optional<TypeCame> type = TypeCameDeNom(typeCame);
    const Disposition* d = type ? DispositionDe(*type) : nullptr;
    if (!d) {
        lu.Refus = Tx(686) + QStringLiteral(" \"%1\".").arg(typeCame);
        return lu;
    }
    DonneesFichierCame donnees;
    donnees.Type = *type;
    if (const Motif refus = LitContenu(*d, contenu, lois, loiFichier, donnees)) {
        lu.Refus = *refus;
        return lu;
    }
    lu.Donnees = std::move(donnees);
    return lu;
}
