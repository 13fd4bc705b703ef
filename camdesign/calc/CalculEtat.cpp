// The cam engine run on the program state: the study, its results and its law engine lent
// to it and taken back, for the windows, readers and calculations that keep them there.
#include "Calcul.h"
#include "Conjuguees.h"
#include "Geometrie.h"

#include "state/Etat.h"

#include <utility>

namespace {

// The state's study lent to the engine while it lives, and given back whatever the exit:
// the arrays are moved, not copied, so a step called point by point costs nothing.
struct CameEtat {
    CameEnCalcul c;
    CameEtat()
    {
        c.TypeCame = std::move(Etat.TypeCame);
        c.PointsParDegre = Etat.PointsParDegre;
        c.NbSegments = Etat.NbSegments;
        c.Segments = std::move(Etat.Segments);
        c.SegmentsConjugues = std::move(Etat.SegmentsConjugues);
        c.PivotX = Etat.PivotX;
        c.PivotY = Etat.PivotY;
        c.LongueurBrasA = Etat.LongueurBrasA;
        c.LongueurBras = Etat.LongueurBras;
        c.LongueurBrasGuide = Etat.LongueurBrasGuide;
        c.LongueurBrasSuiveur = Etat.LongueurBrasSuiveur;
        c.AnglePO1A = Etat.AnglePO1A;
        c.AngleBrasConjugues = Etat.AngleBrasConjugues;
        c.RayonGalet = Etat.RayonGalet;
        c.RayonGaletGuide = Etat.RayonGaletGuide;
        c.RayonGaletSuiveur = Etat.RayonGaletSuiveur;
        c.VitesseCame = Etat.VitesseCame;
        c.AngleMontage = Etat.AngleMontage;
        c.MasseBrasA = Etat.MasseBrasA;
        c.MasseBras = Etat.MasseBras;
        c.DiametreCylindre = Etat.DiametreCylindre;
        c.MasseExterieure = Etat.MasseExterieure;
        c.ForceExterieureX = Etat.ForceExterieureX;
        c.ForceExterieureY = Etat.ForceExterieureY;
        c.EpaisseurCame = Etat.EpaisseurCame;
        c.InertieO1 = Etat.InertieO1;
        c.CoupleO1 = Etat.CoupleO1;
        c.PointsLoiFichier = std::move(Etat.PointsLoiFichier);
        c.NbPoints = Etat.NbPoints;
        c.PointsLoi = std::move(Etat.PointsLoi);
        c.PointsProfil = std::move(Etat.PointsProfil);
        c.PointsAngulaires = std::move(Etat.PointsAngulaires);
        c.PointsAngulairesConjugues = std::move(Etat.PointsAngulairesConjugues);
        c.VitesseMaxi = Etat.VitesseMaxi;
        c.AccelerationMaxi = Etat.AccelerationMaxi;
        c.PositionVitesseMaxi = Etat.PositionVitesseMaxi;
        c.PositionAccelerationMaxi = Etat.PositionAccelerationMaxi;
        c.RayonMaxi = Etat.RayonMaxi;
        c.RayonMini = Etat.RayonMini;
        c.RayonMaxiGuide = Etat.RayonMaxiGuide;
        c.RayonMaxiSuiveuse = Etat.RayonMaxiSuiveuse;
        c.RayonMiniGuide = Etat.RayonMiniGuide;
        c.RayonMiniSuiveuse = Etat.RayonMiniSuiveuse;
        c.RayonCourbureMini = Etat.RayonCourbureMini;
        c.VitesseGaletMaxi = Etat.VitesseGaletMaxi;
        c.VitesseGaletMoyenne = Etat.VitesseGaletMoyenne;
        c.VitesseGaletGuideMaxi = Etat.VitesseGaletGuideMaxi;
        c.VitesseGaletSuiveurMaxi = Etat.VitesseGaletSuiveurMaxi;
        c.VitesseGaletGuideMoyenne = Etat.VitesseGaletGuideMoyenne;
        c.VitesseGaletSuiveurMoyenne = Etat.VitesseGaletSuiveurMoyenne;
        c.DeplacementAngulaireMaxi = Etat.DeplacementAngulaireMaxi;
        c.DeplacementAngulaireMini = Etat.DeplacementAngulaireMini;
        c.VitesseAngulaireMaxi = Etat.VitesseAngulaireMaxi;
        c.AccelerationAngulaireMaxi = Etat.AccelerationAngulaireMaxi;
        c.PositionVitesseAngulaireMaxi = Etat.PositionVitesseAngulaireMaxi;
        c.PositionAccelerationAngulaireMaxi = Etat.PositionAccelerationAngulaireMaxi;
        c.ForceMaxi = Etat.ForceMaxi;
        c.CoupleMaxi = Etat.CoupleMaxi;
        c.PositionForceMaxi = Etat.PositionForceMaxi;
        c.PositionCoupleMaxi = Etat.PositionCoupleMaxi;
        c.GaletForceMaxi = Etat.GaletForceMaxi;
        c.AnglePressionMaxi = Etat.AnglePressionMaxi;
        c.AnglePressionMaxiGuide = Etat.AnglePressionMaxiGuide;
        c.AnglePressionMaxiSuiveuse = Etat.AnglePressionMaxiSuiveuse;
        c.MasseCame = Etat.MasseCame;
        c.InertieCame = Etat.InertieCame;
        c.InertieBras = Etat.InertieBras;
        c.CoupleMiseEnVitesse = Etat.CoupleMiseEnVitesse;
        c.AngleMiseEnVitesse = Etat.AngleMiseEnVitesse;
        c.RotationProfil = Etat.RotationProfil;
        c.RotationGuide = Etat.RotationGuide;
        c.RotationSuiveuse = Etat.RotationSuiveuse;
        c.NbLois = Etat.NbLois;
        c.TableLois = std::move(Etat.TableLois);
        c.IndiceLoi = Etat.IndiceLoi;
        c.Dissymetrie = Etat.Dissymetrie;
        c.ComplementDissymetrie = Etat.ComplementDissymetrie;
        c.PointsNormalises = std::move(Etat.PointsNormalises);
        c.Erreur = Etat.Erreur;
    }
    ~CameEtat()
    {
        Etat.TypeCame = std::move(c.TypeCame);
        Etat.PointsParDegre = c.PointsParDegre;
        Etat.NbSegments = c.NbSegments;
        Etat.Segments = std::move(c.Segments);
        Etat.SegmentsConjugues = std::move(c.SegmentsConjugues);
        Etat.PivotX = c.PivotX;
        Etat.PivotY = c.PivotY;
        Etat.LongueurBrasA = c.LongueurBrasA;
        Etat.LongueurBras = c.LongueurBras;
        Etat.LongueurBrasGuide = c.LongueurBrasGuide;
        Etat.LongueurBrasSuiveur = c.LongueurBrasSuiveur;
        Etat.AnglePO1A = c.AnglePO1A;
        Etat.AngleBrasConjugues = c.AngleBrasConjugues;
        Etat.RayonGalet = c.RayonGalet;
        Etat.RayonGaletGuide = c.RayonGaletGuide;
        Etat.RayonGaletSuiveur = c.RayonGaletSuiveur;
        Etat.VitesseCame = c.VitesseCame;
        Etat.AngleMontage = c.AngleMontage;
        Etat.MasseBrasA = c.MasseBrasA;
        Etat.MasseBras = c.MasseBras;
        Etat.DiametreCylindre = c.DiametreCylindre;
        Etat.MasseExterieure = c.MasseExterieure;
        Etat.ForceExterieureX = c.ForceExterieureX;
        Etat.ForceExterieureY = c.ForceExterieureY;
        Etat.EpaisseurCame = c.EpaisseurCame;
        Etat.InertieO1 = c.InertieO1;
        Etat.CoupleO1 = c.CoupleO1;
        Etat.PointsLoiFichier = std::move(c.PointsLoiFichier);
        Etat.NbPoints = c.NbPoints;
        Etat.PointsLoi = std::move(c.PointsLoi);
        Etat.PointsProfil = std::move(c.PointsProfil);
        Etat.PointsAngulaires = std::move(c.PointsAngulaires);
        Etat.PointsAngulairesConjugues = std::move(c.PointsAngulairesConjugues);
        Etat.VitesseMaxi = c.VitesseMaxi;
        Etat.AccelerationMaxi = c.AccelerationMaxi;
        Etat.PositionVitesseMaxi = c.PositionVitesseMaxi;
        Etat.PositionAccelerationMaxi = c.PositionAccelerationMaxi;
        Etat.RayonMaxi = c.RayonMaxi;
        Etat.RayonMini = c.RayonMini;
        Etat.RayonMaxiGuide = c.RayonMaxiGuide;
        Etat.RayonMaxiSuiveuse = c.RayonMaxiSuiveuse;
        Etat.RayonMiniGuide = c.RayonMiniGuide;
        Etat.RayonMiniSuiveuse = c.RayonMiniSuiveuse;
        Etat.RayonCourbureMini = c.RayonCourbureMini;
        Etat.VitesseGaletMaxi = c.VitesseGaletMaxi;
        Etat.VitesseGaletMoyenne = c.VitesseGaletMoyenne;
        Etat.VitesseGaletGuideMaxi = c.VitesseGaletGuideMaxi;
        Etat.VitesseGaletSuiveurMaxi = c.VitesseGaletSuiveurMaxi;
        Etat.VitesseGaletGuideMoyenne = c.VitesseGaletGuideMoyenne;
        Etat.VitesseGaletSuiveurMoyenne = c.VitesseGaletSuiveurMoyenne;
        Etat.DeplacementAngulaireMaxi = c.DeplacementAngulaireMaxi;
        Etat.DeplacementAngulaireMini = c.DeplacementAngulaireMini;
        Etat.VitesseAngulaireMaxi = c.VitesseAngulaireMaxi;
        Etat.AccelerationAngulaireMaxi = c.AccelerationAngulaireMaxi;
        Etat.PositionVitesseAngulaireMaxi = c.PositionVitesseAngulaireMaxi;
        Etat.PositionAccelerationAngulaireMaxi = c.PositionAccelerationAngulaireMaxi;
        Etat.ForceMaxi = c.ForceMaxi;
        Etat.CoupleMaxi = c.CoupleMaxi;
        Etat.PositionForceMaxi = c.PositionForceMaxi;
        Etat.PositionCoupleMaxi = c.PositionCoupleMaxi;
        Etat.GaletForceMaxi = c.GaletForceMaxi;
        Etat.AnglePressionMaxi = c.AnglePressionMaxi;
        Etat.AnglePressionMaxiGuide = c.AnglePressionMaxiGuide;
        Etat.AnglePressionMaxiSuiveuse = c.AnglePressionMaxiSuiveuse;
        Etat.MasseCame = c.MasseCame;
        Etat.InertieCame = c.InertieCame;
        Etat.InertieBras = c.InertieBras;
        Etat.CoupleMiseEnVitesse = c.CoupleMiseEnVitesse;
        Etat.AngleMiseEnVitesse = c.AngleMiseEnVitesse;
        Etat.RotationProfil = c.RotationProfil;
        Etat.RotationGuide = c.RotationGuide;
        Etat.RotationSuiveuse = c.RotationSuiveuse;
        Etat.NbLois = c.NbLois;
        Etat.TableLois = std::move(c.TableLois);
        Etat.IndiceLoi = c.IndiceLoi;
        Etat.Dissymetrie = c.Dissymetrie;
        Etat.ComplementDissymetrie = c.ComplementDissymetrie;
        Etat.PointsNormalises = std::move(c.PointsNormalises);
        Etat.Erreur = c.Erreur;
    }
    CameEtat(const CameEtat&) = delete;
    CameEtat& operator=(const CameEtat&) = delete;
};

template <typename R, typename... A>
R SurEtat(R (*etape)(CameEnCalcul&, A...), A... arguments)
{
    CameEtat etat;
    return etape(etat.c, arguments...);
}

} // namespace

CameEnCalcul CameDeLEtat()
{
    CameEnCalcul c;
    c.TypeCame = Etat.TypeCame;
    c.PointsParDegre = Etat.PointsParDegre;
    c.NbSegments = Etat.NbSegments;
    c.Segments = Etat.Segments;
    c.SegmentsConjugues = Etat.SegmentsConjugues;
    c.PivotX = Etat.PivotX;
    c.PivotY = Etat.PivotY;
    c.LongueurBrasA = Etat.LongueurBrasA;
    c.LongueurBras = Etat.LongueurBras;
    c.LongueurBrasGuide = Etat.LongueurBrasGuide;
    c.LongueurBrasSuiveur = Etat.LongueurBrasSuiveur;
    c.AnglePO1A = Etat.AnglePO1A;
    c.AngleBrasConjugues = Etat.AngleBrasConjugues;
    c.RayonGalet = Etat.RayonGalet;
    c.RayonGaletGuide = Etat.RayonGaletGuide;
    c.RayonGaletSuiveur = Etat.RayonGaletSuiveur;
    c.VitesseCame = Etat.VitesseCame;
    c.AngleMontage = Etat.AngleMontage;
    c.MasseBrasA = Etat.MasseBrasA;
    c.MasseBras = Etat.MasseBras;
    c.DiametreCylindre = Etat.DiametreCylindre;
    c.MasseExterieure = Etat.MasseExterieure;
    c.ForceExterieureX = Etat.ForceExterieureX;
    c.ForceExterieureY = Etat.ForceExterieureY;
    c.EpaisseurCame = Etat.EpaisseurCame;
    c.InertieO1 = Etat.InertieO1;
    c.CoupleO1 = Etat.CoupleO1;
    c.PointsLoiFichier = Etat.PointsLoiFichier;
    c.NbPoints = Etat.NbPoints;
    c.PointsLoi = Etat.PointsLoi;
    c.PointsProfil = Etat.PointsProfil;
    c.PointsAngulaires = Etat.PointsAngulaires;
    c.PointsAngulairesConjugues = Etat.PointsAngulairesConjugues;
    c.VitesseMaxi = Etat.VitesseMaxi;
    c.AccelerationMaxi = Etat.AccelerationMaxi;
    c.PositionVitesseMaxi = Etat.PositionVitesseMaxi;
    c.PositionAccelerationMaxi = Etat.PositionAccelerationMaxi;
    c.RayonMaxi = Etat.RayonMaxi;
    c.RayonMini = Etat.RayonMini;
    c.RayonMaxiGuide = Etat.RayonMaxiGuide;
    c.RayonMaxiSuiveuse = Etat.RayonMaxiSuiveuse;
    c.RayonMiniGuide = Etat.RayonMiniGuide;
    c.RayonMiniSuiveuse = Etat.RayonMiniSuiveuse;
    c.RayonCourbureMini = Etat.RayonCourbureMini;
    c.VitesseGaletMaxi = Etat.VitesseGaletMaxi;
    c.VitesseGaletMoyenne = Etat.VitesseGaletMoyenne;
    c.VitesseGaletGuideMaxi = Etat.VitesseGaletGuideMaxi;
    c.VitesseGaletSuiveurMaxi = Etat.VitesseGaletSuiveurMaxi;
    c.VitesseGaletGuideMoyenne = Etat.VitesseGaletGuideMoyenne;
    c.VitesseGaletSuiveurMoyenne = Etat.VitesseGaletSuiveurMoyenne;
    c.DeplacementAngulaireMaxi = Etat.DeplacementAngulaireMaxi;
    c.DeplacementAngulaireMini = Etat.DeplacementAngulaireMini;
    c.VitesseAngulaireMaxi = Etat.VitesseAngulaireMaxi;
    c.AccelerationAngulaireMaxi = Etat.AccelerationAngulaireMaxi;
    c.PositionVitesseAngulaireMaxi = Etat.PositionVitesseAngulaireMaxi;
    c.PositionAccelerationAngulaireMaxi = Etat.PositionAccelerationAngulaireMaxi;
    c.ForceMaxi = Etat.ForceMaxi;
    c.CoupleMaxi = Etat.CoupleMaxi;
    c.PositionForceMaxi = Etat.PositionForceMaxi;
    c.PositionCoupleMaxi = Etat.PositionCoupleMaxi;
    c.GaletForceMaxi = Etat.GaletForceMaxi;
    c.AnglePressionMaxi = Etat.AnglePressionMaxi;
    c.AnglePressionMaxiGuide = Etat.AnglePressionMaxiGuide;
    c.AnglePressionMaxiSuiveuse = Etat.AnglePressionMaxiSuiveuse;
    c.MasseCame = Etat.MasseCame;
    c.InertieCame = Etat.InertieCame;
    c.InertieBras = Etat.InertieBras;
    c.CoupleMiseEnVitesse = Etat.CoupleMiseEnVitesse;
    c.AngleMiseEnVitesse = Etat.AngleMiseEnVitesse;
    c.RotationProfil = Etat.RotationProfil;
    c.RotationGuide = Etat.RotationGuide;
    c.RotationSuiveuse = Etat.RotationSuiveuse;
    c.NbLois = Etat.NbLois;
    c.TableLois = Etat.TableLois;
    c.IndiceLoi = Etat.IndiceLoi;
    c.Dissymetrie = Etat.Dissymetrie;
    c.ComplementDissymetrie = Etat.ComplementDissymetrie;
    c.PointsNormalises = Etat.PointsNormalises;
    return c;
}

void RendALEtat(CameEnCalcul&& c)
{
    Etat.TypeCame = std::move(c.TypeCame);
    Etat.PointsParDegre = c.PointsParDegre;
    Etat.NbSegments = c.NbSegments;
    Etat.Segments = std::move(c.Segments);
    Etat.SegmentsConjugues = std::move(c.SegmentsConjugues);
    Etat.PivotX = c.PivotX;
    Etat.PivotY = c.PivotY;
    Etat.LongueurBrasA = c.LongueurBrasA;
    Etat.LongueurBras = c.LongueurBras;
    Etat.LongueurBrasGuide = c.LongueurBrasGuide;
    Etat.LongueurBrasSuiveur = c.LongueurBrasSuiveur;
    Etat.AnglePO1A = c.AnglePO1A;
    Etat.AngleBrasConjugues = c.AngleBrasConjugues;
    Etat.RayonGalet = c.RayonGalet;
    Etat.RayonGaletGuide = c.RayonGaletGuide;
    Etat.RayonGaletSuiveur = c.RayonGaletSuiveur;
    Etat.VitesseCame = c.VitesseCame;
    Etat.AngleMontage = c.AngleMontage;
    Etat.MasseBrasA = c.MasseBrasA;
    Etat.MasseBras = c.MasseBras;
    Etat.DiametreCylindre = c.DiametreCylindre;
    Etat.MasseExterieure = c.MasseExterieure;
    Etat.ForceExterieureX = c.ForceExterieureX;
    Etat.ForceExterieureY = c.ForceExterieureY;
    Etat.EpaisseurCame = c.EpaisseurCame;
    Etat.InertieO1 = c.InertieO1;
    Etat.CoupleO1 = c.CoupleO1;
    Etat.PointsLoiFichier = std::move(c.PointsLoiFichier);
    Etat.NbPoints = c.NbPoints;
    Etat.PointsLoi = std::move(c.PointsLoi);
    Etat.PointsProfil = std::move(c.PointsProfil);
    Etat.PointsAngulaires = std::move(c.PointsAngulaires);
    Etat.PointsAngulairesConjugues = std::move(c.PointsAngulairesConjugues);
    Etat.VitesseMaxi = c.VitesseMaxi;
    Etat.AccelerationMaxi = c.AccelerationMaxi;
    Etat.PositionVitesseMaxi = c.PositionVitesseMaxi;
    Etat.PositionAccelerationMaxi = c.PositionAccelerationMaxi;
    Etat.RayonMaxi = c.RayonMaxi;
    Etat.RayonMini = c.RayonMini;
    Etat.RayonMaxiGuide = c.RayonMaxiGuide;
    Etat.RayonMaxiSuiveuse = c.RayonMaxiSuiveuse;
    Etat.RayonMiniGuide = c.RayonMiniGuide;
    Etat.RayonMiniSuiveuse = c.RayonMiniSuiveuse;
    Etat.RayonCourbureMini = c.RayonCourbureMini;
    Etat.VitesseGaletMaxi = c.VitesseGaletMaxi;
    Etat.VitesseGaletMoyenne = c.VitesseGaletMoyenne;
    Etat.VitesseGaletGuideMaxi = c.VitesseGaletGuideMaxi;
    Etat.VitesseGaletSuiveurMaxi = c.VitesseGaletSuiveurMaxi;
    Etat.VitesseGaletGuideMoyenne = c.VitesseGaletGuideMoyenne;
    Etat.VitesseGaletSuiveurMoyenne = c.VitesseGaletSuiveurMoyenne;
    Etat.DeplacementAngulaireMaxi = c.DeplacementAngulaireMaxi;
    Etat.DeplacementAngulaireMini = c.DeplacementAngulaireMini;
    Etat.VitesseAngulaireMaxi = c.VitesseAngulaireMaxi;
    Etat.AccelerationAngulaireMaxi = c.AccelerationAngulaireMaxi;
    Etat.PositionVitesseAngulaireMaxi = c.PositionVitesseAngulaireMaxi;
    Etat.PositionAccelerationAngulaireMaxi = c.PositionAccelerationAngulaireMaxi;
    Etat.ForceMaxi = c.ForceMaxi;
    Etat.CoupleMaxi = c.CoupleMaxi;
    Etat.PositionForceMaxi = c.PositionForceMaxi;
    Etat.PositionCoupleMaxi = c.PositionCoupleMaxi;
    Etat.GaletForceMaxi = c.GaletForceMaxi;
    Etat.AnglePressionMaxi = c.AnglePressionMaxi;
    Etat.AnglePressionMaxiGuide = c.AnglePressionMaxiGuide;
    Etat.AnglePressionMaxiSuiveuse = c.AnglePressionMaxiSuiveuse;
    Etat.MasseCame = c.MasseCame;
    Etat.InertieCame = c.InertieCame;
    Etat.InertieBras = c.InertieBras;
    Etat.CoupleMiseEnVitesse = c.CoupleMiseEnVitesse;
    Etat.AngleMiseEnVitesse = c.AngleMiseEnVitesse;
    Etat.RotationProfil = c.RotationProfil;
    Etat.RotationGuide = c.RotationGuide;
    Etat.RotationSuiveuse = c.RotationSuiveuse;
    Etat.NbLois = c.NbLois;
    Etat.TableLois = std::move(c.TableLois);
    Etat.IndiceLoi = c.IndiceLoi;
    Etat.Dissymetrie = c.Dissymetrie;
    Etat.ComplementDissymetrie = c.ComplementDissymetrie;
    Etat.PointsNormalises = std::move(c.PointsNormalises);
    Etat.Erreur = c.Erreur;
}

namespace {

// A whole calculation on a copy of the state's study, taken back once it has run: an error
// in the middle leaves the state's study and results as they were.
std::vector<Avis> CalculeSurCopie(std::vector<Avis> (*calcul)(CameEnCalcul&))
{
    CameEnCalcul c = CameDeLEtat();
    std::vector<Avis> avis = calcul(c);
    RendALEtat(std::move(c));
    return avis;
}

} // namespace

std::vector<Avis> CalculeCameAngulaire() { return CalculeSurCopie(&CalculeEtudeAngulaire); }
std::vector<Avis> CalculeCameLineaire() { return CalculeSurCopie(&CalculeEtudeLineaire); }
std::vector<Avis> CalculeCameCylindrique() { return CalculeSurCopie(&CalculeEtudeCylindrique); }
std::vector<Avis> CalculeCameOscillation() { return CalculeSurCopie(&CalculeEtudeOscillation); }
bool ControleEtude(const QString& typeCame) { return SurEtat<bool, const QString&>(&ControleEtude, typeCame); }
void CinematiqueAngulaire() { SurEtat(&CinematiqueAngulaire); }
void CinematiqueLineaire() { SurEtat(&CinematiqueLineaire); }
void CinematiqueCylindrique() { SurEtat(&CinematiqueCylindrique); }
void CinematiqueOscillation() { SurEtat(&CinematiqueOscillation); }
void ProfilPlan() { SurEtat(&ProfilPlan); }
void ProfilCylindrique() { SurEtat(&ProfilCylindrique); }
void ControleBras() { SurEtat(&ControleBras); }
void ControleCourbure() { SurEtat(&ControleCourbure); }
int PointsContreDepouille() { return SurEtat(&PointsContreDepouille); }
void ControleRainure() { SurEtat(&ControleRainure); }
void ForcesAngulaire() { SurEtat(&ForcesAngulaire); }
void ForcesLineaire() { SurEtat(&ForcesLineaire); }
void ForcesCylindrique() { SurEtat(&ForcesCylindrique); }
void ForcesOscillation() { SurEtat(&ForcesOscillation); }
void ForcesConjuguees(int i) { SurEtat<void, int>(&ForcesConjuguees, i); }
void ForcesConjugueesSuiveur(int i) { SurEtat<void, int>(&ForcesConjugueesSuiveur, i); }

double RayonBras(double x, double y, double L, double a, double b)
{
    const std::optional<double> r = RayonBrasAtteint(x, y, L, a, b);
    Etat.Erreur = !r;
    return r.value_or(0);
}

double RayonBrasVers(double x, double y, double L, double c, double s)
{
    const std::optional<double> r = RayonBrasAtteintVers(x, y, L, c, s);
    Etat.Erreur = !r;
    return r.value_or(0);
}


CalculConjugue CalculeCamesConjuguees()
{
    Etat.DonneesASauver = false;
    Etat.ResultatsPrets = false;
    const CalculConjugue issue = SurEtat(&CalculeEtudeConjuguee);
    if (issue.Reussi) {
        Etat.DonneesASauver = true;
        Etat.EtudeEnregistree = false;
        Etat.ResultatsPrets = true;
    }
    return issue;
}

QString NomGaletForceMaxi()
{
    const CameEtat etat;
    return NomGaletForceMaxi(etat.c);
}

double RotationDepart(int came)
{
    const CameEtat etat;
    return RotationDepart(etat.c, came);
}

QString GaletPorteur(int i)
{
    const CameEtat etat;
    return GaletPorteur(etat.c, i);
}

ForceGalet ForceMaxiGalet(int galet)
{
    const CameEtat etat;
    return ForceMaxiGalet(etat.c, galet);
}
