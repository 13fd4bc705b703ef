// What the conjugate-cam window shows: its grids and result labels with their numbers,
// the arm curves and the cams.
#include "CamesConjuguees.h"
#include "CamesConjugueesAffichage.h"
#include "platform/Plages.h"

#include "CamesConjugeesDessin.h"
#include "Dessins.h"
#include "FenetreDonnees.h"
#include "Fenetres.h"
#include "calc/Conjuguees.h"
#include "platform/Placement.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "camdesign/calc/EtudeCame.h"
#include "state/Etat.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

using namespace Conjuguees;

namespace {

double Arrondi(double valeur, int decimales)
{
    const double k = std::pow(10.0, decimales);
    return std::nearbyint(valeur * k) / k;
}

} // namespace

namespace Conjuguees {

// The conjugate results are rounded to their decimals first, then shown in full.
QString EcranArrondi(double valeur, int decimales) { return NombreEcran(Arrondi(valeur, decimales)); }

// Makes each column as wide as its longest text, heading or value (the blanks that pad a
// heading not counted: they are not drawn), and the grid as wide as all its columns: no
// header or value is cut, no column hides behind a horizontal scroll, and the result
// captions beside the grids keep their room in every language.
void AjusteGrille(::Grille* g)
{
    const QFontMetrics fm(g->font());
    ModeleGrille* m = g->Modele();
    int total = 0;
    for (int c = 0; c < m->Colonnes(); ++c) {
        g->setColWidth(c, (LargeurTexteMaxi(*m, c, fm, 0, -1, true) + 14) * 15);
        total += g->ColWidth(c) / 15;
    }
    g->setMinimumWidth(total + g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth() + 2);
}

} // namespace Conjuguees

// ---------------------------------------------------------------------------------------
// Grids and results

void CamesConjugeesOscillation::RemplitGrille1()
{
    const int n = Etat.Came->NbPoints;
    Grille1->setRows(n + 2);
    for (int i = 0; i <= n; ++i) {
        const PointCinematique& a = Etat.Came->PointsAngulairesConjugues[static_cast<size_t>(i)];
        const PointLoi& p = Etat.Came->PointsLoi[static_cast<size_t>(i)];
        Grille1->setTextMatrix(i + 1, 0, QString::number(i));
        Grille1->setTextMatrix(i + 1, 1, EcranArrondi(a.Position, 3));
        Grille1->setTextMatrix(i + 1, 2, EcranArrondi(a.Vitesse, 3));
        Grille1->setTextMatrix(i + 1, 3, EcranArrondi(a.Acceleration, 3));
        Grille1->setTextMatrix(i + 1, 4, EcranArrondi(p.Couple, 2));
        Grille1->setTextMatrix(i + 1, 5, EcranArrondi(p.Force, 2));
        Grille1->setTextMatrix(i + 1, 6, GaletPorteur(*Etat.Came, i));
    }
    AjusteGrille(Grille1);
}

void CamesConjugeesOscillation::RemplitGrille3()
{
    const int n = Etat.Came->NbPoints;
    Grille3->setRows(2);
    Grille3->setRows(n + 2);
    for (int i = 0; i <= n; ++i) {
        const PointLoi& p = Etat.Came->PointsLoi[static_cast<size_t>(i)];
        Grille3->setTextMatrix(i + 1, 0, QString::number(i));
        Grille3->setTextMatrix(i + 1, 1, EcranArrondi(p.RayonGuide, 3));
        // The follower's column stays empty when its cam was not computed.
        Grille3->setTextMatrix(i + 1, 2, camesCalculees >= 2 ? EcranArrondi(p.RayonSuiveur, 3) : QString());
        Grille3->setTextMatrix(i + 1, 3,
                               EcranArrondi(Etat.Came->PointsAngulairesConjugues[static_cast<size_t>(i)].Position, 3));
    }
    AjusteGrille(Grille3);
}

void CamesConjugeesOscillation::BrasCinematique()
{
    Picture1->Affiche(CourbesBras(Picture1->ScaleWidth(), Picture1->ScaleHeight()));
}

void CamesConjugeesOscillation::BrasDynamique()
{
    Picture2->Affiche(CourbesForces(Picture2->ScaleWidth(), Picture2->ScaleHeight()));
}

void CamesConjugeesOscillation::RemplitResultats()
{
    // The pressure angles are kept as the profile angle; shown as the size of the angle from
    // the radius, in degrees like their unit.
    const auto pression = [](double a) { return EcranArrondi(std::fabs(a - std::numbers::pi / 2) * 180 / std::numbers::pi, 3); };
    Label(31)->setText(NombreEcran(Etat.Came->VitesseCame));
    Label(63)->setText(EcranArrondi(Etat.Came->VitesseAngulaireMaxi, 3));
    // The cam angles where the peaks lie, from the motion between the rows: to the hundredth,
    // as the key-points paper and the other types' results give them.
    const auto position = [](double angle) { return NombreEcran(angle, MasquePosition); };
    Label(59)->setText(position(Etat.Came->PositionVitesseAngulaireMaxi));
    Label(64)->setText(EcranArrondi(Etat.Came->AccelerationAngulaireMaxi, 3));
    Label(58)->setText(position(Etat.Came->PositionAccelerationAngulaireMaxi));
    Label(105)->setText(pression(Etat.Came->AnglePressionMaxiGuide));
    Label(77)->setText(EcranArrondi(Etat.Came->RayonMaxiGuide, 3));
    Label(80)->setText(EcranArrondi(Etat.Came->RayonMiniGuide, 3));
    Label(46)->setText(EcranArrondi(Etat.Came->VitesseGaletGuideMoyenneExacte, 3));
    Label(49)->setText(EcranArrondi(Etat.Came->VitesseGaletGuideMaxiExacte, 3));
    const bool suiveuse = camesCalculees >= 2;
    Label(74)->setText(suiveuse ? pression(Etat.Came->AnglePressionMaxiSuiveuse) : QString());
    Label(83)->setText(suiveuse ? EcranArrondi(Etat.Came->RayonMaxiSuiveuse, 3) : QString());
    Label(86)->setText(suiveuse ? EcranArrondi(Etat.Came->RayonMiniSuiveuse, 3) : QString());
    Label(54)->setText(suiveuse ? EcranArrondi(Etat.Came->VitesseGaletSuiveurMoyenneExacte, 3) : QString());
    Label(52)->setText(suiveuse ? EcranArrondi(Etat.Came->VitesseGaletSuiveurMaxiExacte, 3) : QString());
    // What was computed: a load of 0 everywhere is 0, at no cam angle.
    const auto angle = [this](int legende, int valeur, const QString& texte, bool montre) {
        QSizePolicy garde = Label(legende)->sizePolicy();
        garde.setRetainSizeWhenHidden(true);
        Label(legende)->setSizePolicy(garde);
        Label(legende)->setVisible(montre);
        Label(valeur)->setText(montre ? texte : QString());
    };
    const ForceGalet couple = CoupleMaxiAffiche(*Etat.Came), force = ForceMaxiAffichee(*Etat.Came);
    Label(68)->setText(EcranArrondi(couple.force, 2));
    angle(108, 109, position(couple.angle), couple.porte);
    Label(92)->setText(EcranArrondi(force.force, 2));
    Label(93)->setText(Texte(710) + QLatin1Char(' ') + NomGaletForceMaxi(*Etat.Came));
    angle(94, 95, position(force.angle), force.porte);
    // The other roller's largest force: G1's when G2 carries the pair's largest, and so on.
    const int autre = Etat.Came->GaletForceMaxi == 2 ? 1 : 2;
    const ForceGalet f = ForceMaxiGalet(*Etat.Came, autre);
    const bool porte = f.porte && f.force > 0;
    Label(130)->setText(Texte(710) + (autre == 2 ? QStringLiteral(" G2") : QStringLiteral(" G1")));
    Label(131)->setText(porte ? EcranArrondi(f.force, 2) : QStringLiteral("0"));
    angle(133, 134, position(f.angle), porte);
    Label(24)->setText(QStringLiteral("0"));

    // The scroll bar covers the cam angles computed, in whole degrees.
    const int maxi = static_cast<int>(std::nearbyint(static_cast<double>(Etat.Came->NbPoints) / std::max(1, Etat.Came->PointsParDegre)));
    {
        QSignalBlocker b(HScroll1);
        HScroll1->setRange(0, maxi);
        HScroll1->setSingleStep(10);
        HScroll1->setValue(0);
    }
    Tourner->setEnabled(maxi >= 1);
    DessineCames(0);
    SSTab1->setCurrentIndex(3);
    // Once the grids and the captions (a roller's name after a force) are written: the
    // window grows to them, or they would be cut and drawn over.
    AgranditAuBesoin(this);
}

// ---------------------------------------------------------------------------------------
// Drawing and animation

void CamesConjugeesOscillation::DessineCames(int p)
{
    // A scale refused in its field leaves the drawing at the last one accepted.
    if (const std::optional<double> lue = LitGrandeur(Text14->text(), GrandeurPhysique::EchelleDessin))
        echelleDessin = *lue;
    const double E = echelleDessin;
    Picture3->Affiche(DessinCames(p, E, Picture3->ScaleWidth(), Picture3->ScaleHeight(), camesCalculees));
    if (p == 0 && camesCalculees >= 1 && !Etat.Came->PointsLoi.empty()) {
        Etat.Came->RotationGuide = RotationDepart(*Etat.Came, 1);
        if (camesCalculees >= 2)
            Etat.Came->RotationSuiveuse = RotationDepart(*Etat.Came, 2);
    }
}
