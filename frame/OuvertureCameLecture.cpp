#include "OuvertureCameLecture.h"

#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "platform/Plages.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace {

struct Disposition {
    const char* type;
    const char* extension;
    std::vector<double DonneesEtudeCame::*> entete; // NbSegments follows
    bool angles;                                 // segment values: arm angles, or positions
};

const std::vector<Disposition>& Dispositions()
{
    using E = DonneesEtudeCame;
    static const std::vector<Disposition> d = {
        {"Angulaire", "ANG",
         {&E::PivotX, &E::PivotY, &E::LongueurBrasA, &E::LongueurBras, &E::AnglePO1A, &E::RayonGalet, &E::VitesseCame,
          &E::AngleMontage, &E::MasseBrasA, &E::MasseBras, &E::EpaisseurCame, &E::MasseExterieure,
          &E::ForceExterieureX, &E::ForceExterieureY},
         true},
        {"Lineaire", "LIN",
         {&E::RayonGalet, &E::VitesseCame, &E::AngleMontage, &E::EpaisseurCame, &E::MasseExterieure,
          &E::ForceExterieureY},
         false},
        {"Cylindrique", "CYL",
         {&E::RayonGalet, &E::VitesseCame, &E::AngleMontage, &E::DiametreCylindre, &E::MasseExterieure,
          &E::ForceExterieureY},
         false},
        {"Oscillation", "OSC",
         {&E::RayonGalet, &E::VitesseCame, &E::DiametreCylindre, &E::PivotX, &E::LongueurBras, &E::InertieO1,
          &E::CoupleO1},
         true},
        {"ConjuguesOscillation", "CJG",
         {&E::PivotX, &E::PivotY, &E::LongueurBrasGuide, &E::RayonGaletGuide, &E::LongueurBrasSuiveur,
          &E::RayonGaletSuiveur, &E::AngleBrasConjugues, &E::VitesseCame, &E::InertieO1, &E::CoupleO1},
         true},
    };
    return d;
}

const Disposition* DispositionDe(const QString& typeCame)
{
    for (const auto& d : Dispositions())
        if (typeCame == QLatin1String(d.type))
            return &d;
    return nullptr;
}

// Two ends written by the save dialog are the same number; a hand edit that differs by
// less than a field shows is taken as the same end.
constexpr double EcartJonctionAdmis = 0.001;

QString Ligne(int numero) { return Texte(685) + QStringLiteral(" %1: ").arg(numero); }

// The arms the calculation divides by, with the caption of their field in the type's
// window: a zero one is refused here, where its line is known.
struct BrasFichier {
    const char* type;
    double DonneesEtudeCame::*variable;
    int legende;
};
const BrasFichier Bras[] = {
    {"Oscillation", &DonneesEtudeCame::LongueurBras, 206},
    {"ConjuguesOscillation", &DonneesEtudeCame::LongueurBrasGuide, 644},
    {"ConjuguesOscillation", &DonneesEtudeCame::LongueurBrasSuiveur, 645},
};

const BrasFichier* BrasDe(const QString& typeCame, double DonneesEtudeCame::*variable)
{
    for (const BrasFichier& b : Bras)
        if (typeCame == QLatin1String(b.type) && b.variable == variable)
            return &b;
    return nullptr;
}

// Whole-number lines (segment count, points per degree); false when out of 16 bits.
bool Entier(const QString& ligne, int& valeur)
{
    try {
        valeur = CInt(Val(ligne));
        return true;
    } catch (const ErreurExecution&) {
        return false;
    }
}

// Set while a file is read whose "Fichier" law is the one saved beside it.
bool LoiJointe = false;

bool LoiExiste(const QString& nom)
{
    if (LoiJointe && nom == QLatin1String("Fichier"))
        return true;
    const int derniere = std::min<int>(Etat.Came->NbLois, static_cast<int>(Etat.Came->TableLois.size()) - 1);
    for (int i = 1; i <= derniere; ++i)
        if (Etat.Came->TableLois[static_cast<size_t>(i)].NomLoi == nom)
            return true;
    // A law point file is held apart from the table while one was read.
    return nom == QLatin1String("Fichier") && !Etat.Came->PointsLoiFichier.empty();
}

QString MotifLoi(const QString& nom)
{
    const int p = nom.indexOf(QLatin1String("Spe"));
    if (p >= 1) {
        // A special law carries its parameter after "Spe_", 1 to 99 as the windows accept it.
        const int q = nom.indexOf(QLatin1String("Spe_"));
        const double v = q < 0 ? 0 : Val(nom.mid(q + 4));
        return v >= 1 && v <= 99 ? QString() : Texte(416);
    }
    if (!LoiExiste(nom))
        return Texte(103) + QStringLiteral(" ' ") + nom + QStringLiteral(" ' ") + Texte(521);
    if (LoiAllerRetour(nom))
        return RefusLoiAllerRetour(nom);
    return QString();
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
            return QString::fromLatin1(d.type);
    return QString();
}

bool LitFichierCame(const QByteArray& contenu, const QString& typeCame, DonneesFichierCame& donnees, QString& motif,
                    bool loiJointe)
{
    struct Jointe {
        explicit Jointe(bool j) { LoiJointe = j; }
        ~Jointe() { LoiJointe = false; }
    } jointe(loiJointe);
    donnees = DonneesFichierCame{};
    const Disposition* d = DispositionDe(typeCame);
    if (!d) {
        motif = Texte(686) + QStringLiteral(" \"%1\".").arg(typeCame);
        return false;
    }
    donnees.TypeCame = typeCame;

    // One byte per character, as the program writes it: a file saved as UTF-16 or UTF-32
    // (a byte order mark, or nul bytes between the characters) is no such text, whatever
    // line would first fail to read.
    if (contenu.startsWith("\xFF\xFE") || contenu.startsWith("\xFE\xFF") || contenu.contains('\0')) {
        motif = Texte(TexteFichierPasTexte);
        return false;
    }
    QStringList lignes = QString::fromLatin1(contenu).split('\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast(); // the line end of the last line
    for (QString& l : lignes)
        if (l.endsWith('\r'))
            l.chop(1);
    const int nbLignes = static_cast<int>(lignes.size());

    const int h = static_cast<int>(d->entete.size());
    const int ligneNbSegments = 2 + h + 1; // lines counted from 1
    if (nbLignes < ligneNbSegments) {
        motif = Texte(687)
                    .arg(nbLignes)
                    .arg(ligneNbSegments);
        return false;
    }
    // A line with no number is refused once the line count is known sound; a number out of
    // its range after the checks below, which say more precisely what is wrong with a zero
    // or negative speed or diameter.
    QString pasNombre, horsPlage;
    for (int i = 0; i < h; ++i) {
        const auto variable = d->entete[static_cast<size_t>(i)];
        const QString& ligne = lignes[2 + i];
        const std::optional<double> v = NombreDeTete(ligne);
        if (const BrasFichier* b = BrasDe(typeCame, variable);
            b && (!v || *v == 0 || !DansPlage(*v, PlageDe(GrandeurDe(variable))))) {
            const QString m = Ligne(3 + i) + Texte(b->legende) + Texte(808) + QLatin1Char(' ')
                              + MessagePlage(ligne, GrandeurDe(variable));
            if (!v && pasNombre.isEmpty())
                pasNombre = m;
            else if (v && horsPlage.isEmpty())
                horsPlage = m;
        } else if (!v && pasNombre.isEmpty())
            pasNombre = Ligne(3 + i) + MessagePlage(ligne, GrandeurDe(variable));
        else if (v && horsPlage.isEmpty() && !DansPlage(*v, PlageDe(GrandeurDe(variable))))
            horsPlage = Ligne(3 + i) + MessagePlage(ligne, GrandeurDe(variable));
        donnees.Valeurs.emplace_back(variable, v.value_or(0));
    }

    // A count past the most a cam holds is told so, however large (not read as a 16-bit count first).
    const std::optional<double> nbLu = NombreDeTete(lignes[ligneNbSegments - 1]);
    if (nbLu && *nbLu >= NbSegmentsMaxiFichier + 1) {
        motif = Ligne(ligneNbSegments) + Texte(688) + QStringLiteral(" %1.").arg(NbSegmentsMaxiFichier);
        return false;
    }
    if (!Entier(lignes[ligneNbSegments - 1], donnees.NbSegments) || donnees.NbSegments < 1) {
        motif = Ligne(ligneNbSegments) + Texte(72);
        return false;
    }
    if (donnees.NbSegments > NbSegmentsMaxiFichier) {
        motif = Ligne(ligneNbSegments)
                + Texte(688) + QStringLiteral(" %1.").arg(NbSegmentsMaxiFichier);
        return false;
    }
    const int n = donnees.NbSegments;
    const int ligneParDegre = ligneNbSegments + 6 * n + 1;
    // A study saved before the step was kept ends just before it: 1 point per degree.
    if (nbLignes < ligneParDegre - 1) {
        motif = Texte(689)
                    .arg(nbLignes)
                    .arg(n)
                    .arg(ligneParDegre);
        return false;
    }
    for (int i = ligneParDegre; i < nbLignes; ++i) {
        if (!lignes[i].trimmed().isEmpty()) {
            motif = Ligne(i + 1) + Texte(690).arg(n);
            return false;
        }
    }

    if (!pasNombre.isEmpty()) {
        motif = pasNombre;
        return false;
    }
    const double vitesse = donnees.Valeur(&DonneesEtudeCame::VitesseCame);
    if (vitesse == 0) {
        motif = Texte(691);
        return false;
    }
    if ((typeCame == QLatin1String("Cylindrique") || typeCame == QLatin1String("Oscillation"))
        && donnees.Valeur(&DonneesEtudeCame::DiametreCylindre) <= 0) {
        motif = Texte(419);
        return false;
    }
    if (typeCame == QLatin1String("ConjuguesOscillation") && donnees.Valeur(&DonneesEtudeCame::PivotX) == 0
        && donnees.Valeur(&DonneesEtudeCame::PivotY) == 0) {
        motif = Texte(657);
        return false;
    }
    if (!horsPlage.isEmpty()) {
        motif = horsPlage;
        return false;
    }

    if (nbLignes >= ligneParDegre) {
        const QString pas = lignes[ligneParDegre - 1];
        int ppd = 0;
        if (!Entier(pas, ppd) || !(ppd == 1 || ppd == 2 || ppd == 4 || ppd == 5 || ppd == 8 || ppd == 10)) {
            motif = Ligne(ligneParDegre) + Texte(519) + QStringLiteral("\r\n") + Texte(520);
            return false;
        }
        donnees.PointsParDegre = ppd;
    }

    donnees.Segments.assign(static_cast<size_t>(n) + 1, SegmentLoi{});
    double totalPoints = 0, cumul = 0;
    for (int k = 1; k <= n; ++k) {
        const int debut = ligneNbSegments + 6 * (k - 1); // index of the heading line
        SegmentLoi& s = donnees.Segments[static_cast<size_t>(k)];
        const QString segment = Texte(187) + QStringLiteral(" %1: ").arg(k);
        // Each value within the range of its quantity before any of the checks below.
        const GrandeurPhysique position = d->angles ? GrandeurPhysique::Angle : GrandeurPhysique::Coordonnee;
        // (C has its own complete check; a rotation of 0 or less keeps its own text.)
        const std::pair<int, GrandeurPhysique> plages[] = {
            {debut + 1, position}, {debut + 2, position}, {debut + 3, GrandeurPhysique::DureeSegment}};
        for (const auto& [l, g] : plages) {
            const std::optional<double> v = NombreDeTete(lignes[l]);
            const bool rotationNulle = v && g == GrandeurPhysique::DureeSegment && *v <= 0;
            if (!v || (!rotationNulle && !DansPlage(*v, PlageDe(g)))) {
                motif = Ligne(l + 1) + segment + MessagePlage(lignes[l], g);
                return false;
            }
        }
        const double v1 = Val(lignes[debut + 1]), v2 = Val(lignes[debut + 2]);
        if (d->angles) {
            s.AngleDebut = v1;
            s.AngleFin = v2;
        } else {
            s.PositionDebut = v1;
            s.PositionFin = v2;
        }
        s.Duree = Val(lignes[debut + 3]);
        s.NomLoi = lignes[debut + 4];
        s.CoefS = Val(lignes[debut + 5]);
        if (!(s.Duree > 0)) {
            motif = Ligne(debut + 4) + segment + Texte(692);
            return false;
        }
        if (!(s.CoefS > 0 && s.CoefS < 1)) {
            motif = Ligne(debut + 6) + segment + Texte(779);
            return false;
        }
        const QString loi = MotifLoi(s.NomLoi);
        if (!loi.isEmpty()) {
            motif = Ligne(debut + 5) + segment + loi;
            return false;
        }
        // Each segment starts where the one before ended: the follower cannot jump in no time.
        if (k > 1) {
            const SegmentLoi& avant = donnees.Segments[static_cast<size_t>(k) - 1];
            const double fin = d->angles ? avant.AngleFin : avant.PositionFin;
            const double ecart = v1 - fin;
            if (!(std::fabs(ecart) < EcartJonctionAdmis)) {
                const QString unite = d->angles ? QStringLiteral("°") : QStringLiteral(" mm");
                motif = Ligne(debut + 2) + segment
                        + Texte(850).arg(TexteNombre(v1) + unite, QString::number(k - 1), TexteNombre(fin) + unite,
                                         TexteNombre(std::fabs(ecart)) + unite);
                return false;
            }
        }
        // The points of the calculation are counted as it counts them, on the running sum;
        // a segment whose rotation gives no whole point there is not a segment.
        const double avantPoints = totalPoints;
        cumul += s.Duree * donnees.PointsParDegre;
        totalPoints = std::nearbyint(cumul);
        if (!(totalPoints - avantPoints >= 1)) {
            motif = Ligne(debut + 4) + segment
                    + Texte(851).arg(TexteNombre(s.Duree), QString::number(donnees.PointsParDegre));
            return false;
        }
        if (!(totalPoints <= 32767)) {
            motif = Ligne(debut + 4) + segment
                    + Texte(693).arg(donnees.PointsParDegre);
            return false;
        }
        s.Temps = s.Duree / vitesse / 6;
        s.SegmentValide = true;
    }
    if (totalPoints < 1) {
        motif = Texte(694);
        return false;
    }
    return true;
}
