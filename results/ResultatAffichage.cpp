// What the results window shows: the sketch, the data fields and value labels with their
// numbers, the grids and the cam drawing.
#include "Resultat.h"
#include "ResultatAffichage.h"
#include "platform/Plages.h"

#include "camdesign/calc/Conjuguees.h"
#include "platform/Placement.h"
#include "platform/Sablier.h"

#include "DessinsResultat.h"
#include "SurfaceDessin.h"
#include "camdesign/Dessins.h"
#include "camdesign/FenetreDonnees.h"
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/ListesLois.h"
#include "state/Services.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Resultats;

namespace {

// Every shown column as wide as its longest value, and the grid as wide as its columns:
// small values written with an exponent are read whole.
void ElargitColonnes(Grille* g)
{
    // Measures with the grid's own font, so the widths match the text as drawn.
    const QFontMetrics fm(g->font());
    const ModeleGrille* m = g->Modele();
    int total = 0;
    for (int c = 0; c < m->Colonnes(); ++c) {
        // A column with no width or a hidden column is left as it is and adds nothing to the
        // total.
        int px = g->columnWidth(c);
        if (px <= 0 || g->isColumnHidden(c))
            continue;
        // Measures every row (0 up to -1, the end) with blanks left out, adds 10 pixels of margin,
        // and only ever widens: a column already wider keeps its width.
        px = std::max(px, MesureColonne(*m, c, fm, 0, -1, true) + 10);
        g->setColumnWidth(c, px);
        total += px;
    }
    // The minimum width is the sum of the columns plus the vertical scroll bar, the frame on both
    // sides and the row header; an earlier, larger minimum is kept.
    g->setMinimumWidth(std::max(g->minimumWidth(), total + g->verticalScrollBar()->sizeHint().width()
                                                       + 2 * g->frameWidth() + g->verticalHeader()->width()));
}

// The pressure angle converted to the form the window shows for the current cam type; every grid
// and label here goes through it.
double AnglePressionAffiche(double anglePression) { return AnglePressionMontre(Etat.Came->Type, anglePression); }

// Fills the cells of a grid in one go: one repaint instead of one per cell.
class RemplissageGrille {
public:
    // The signal blocker silences the model for this object's whole life, so each DefinitCellule
    // call triggers no repaint of its own.
    explicit RemplissageGrille(Grille* g) : grille(g), bloqueur(g->Modele()) {}
    ~RemplissageGrille()
    {
        // Unblocks before emitting; in the other order the single dataChanged would be blocked
        // too.
        bloqueur.unblock();
        ModeleGrille* m = grille->Modele();
        // An empty grid has no valid corner index, so nothing is emitted for it.
        if (m->Lignes() > 0 && m->Colonnes() > 0)
            emit m->dataChanged(m->index(0, 0), m->index(m->Lignes() - 1, m->Colonnes() - 1), {Qt::DisplayRole});
    }
    // Writes through the model directly; the view learns of it only when this object is destroyed.
    void Cellule(int r, int c, const QString& texte) { grille->Modele()->DefinitCellule(r, c, texte); }

private:
    Grille* grille;
    // Declared after grille, so grille is set before the blocker is built from its model.
    QSignalBlocker bloqueur;
};

// Widens every shown column to its longest text, so that no value is elided; a hidden
// column (width 0) stays hidden.
void ElargitAuContenu(Grille* g)
{
    const QFontMetrics fm(g->font());
    const QFontMetrics fmEntete(g->horizontalHeader()->font());
    ModeleGrille* m = g->Modele();
    for (int c = 0; c < m->Colonnes(); ++c) {
        // A width of 0 is how RemplitGrilles hides columns; measuring such a column would bring it
        // back.
        if (g->ColWidth(c) == 0)
            continue;
        // The header rows (0 up to LignesFixes) are measured with the header's font and the other
        // rows with the grid's font; the wider of the two wins.
        const int px = std::max(MesureColonne(*m, c, fmEntete, 0, m->LignesFixes(), false),
                                MesureColonne(*m, c, fm, m->LignesFixes(), -1, false));
        // The text width plus 12 pixels of margin, scaled by 15 into the units ColWidth uses: 40
        // pixels of text give (40 + 12) * 15 = 780.
        const int largeur = (px + 12) * 15;
        // Only widens, so widths set elsewhere are never narrowed.
        if (largeur > g->ColWidth(c))
            g->setColWidth(c, largeur);
    }
}

} // namespace

namespace Resultats {

// Starts as LargeurTexteMaxi; both column-widening routines call it through this pointer, so
// replacing it changes how every grid here is measured.
int (*MesureColonne)(const ModeleGrille&, int, const QFontMetrics&, int, int, bool) = LargeurTexteMaxi;

QString TexteAnglePressionPoint(int i)
{
    // Expects a valid point index; callers check PointsCalcules first.
    return NombreEcran(AnglePressionAffiche(Etat.Came->PointsProfil[static_cast<size_t>(i)].AnglePression),
                       QStringLiteral("0.00"));
}

bool PointsCalcules()
{
    // Points run from 0 to NbPoints, so both vectors need NbPoints + 1 entries: with NbPoints 360,
    // each needs at least 361.
    return Etat.Came->NbPoints >= 1 && Etat.Came->PointsParDegre >= 1 &&
           Etat.Came->PointsLoi.size() > static_cast<size_t>(Etat.Came->NbPoints) &&
           Etat.Came->PointsProfil.size() > static_cast<size_t>(Etat.Came->NbPoints);
}

} // namespace Resultats

// ---------------------------------------------------------------------------------------
// Sketch, fields, grids and drawing

void Resultat::AfficheCroquis()
{
    // Only the four cam types below have a sketch; any other type leaves this null and the label
    // is cleared.
    void (*croquis)(QPainter&, const QRectF&) = nullptr;
    if (Type(TypeCame::Angulaire))
        croquis = DessineCameAngulaire;
    else if (Type(TypeCame::Lineaire))
        croquis = DessineCameLineaire;
    else if (Type(TypeCame::Cylindrique))
        croquis = DessineCameCylindrique;
    else if (Type(TypeCame::Oscillation))
        croquis = DessineCameCylindriqueOscillante;
    if (!croquis) {
        Image1->clear();
        return;
    }
    // The pixmap is sized in device pixels and drawn in logical ones, so the sketch stays sharp on
    // a high-density screen.
    QPixmap image(Image1->size() * Image1->devicePixelRatioF());
    image.setDevicePixelRatio(Image1->devicePixelRatioF());
    image.fill(Qt::white);
    {
        // The painter lives in its own block so it is finished with the image before the pixmap is
        // handed to the label.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        croquis(p, QRectF(QPointF(0, 0), QSizeF(Image1->size())));
    }
    Image1->setPixmap(image);
}

void Resultat::RemplitChamps()
{
    auto e = [this](int n) { return etiquettes.at(n); };
    auto champ = [](double v) { return NombreChamp(v); };
    const bool oscillation = Type(TypeCame::Oscillation);

    // Some values are shown twice: PivotX in labels 16 and 115, LongueurBras in 86 and 116.
    e(16)->setText(NombreEcran(Etat.Came->PivotX));
    e(70)->setText(NombreEcran(Etat.Came->PivotY));
    e(85)->setText(NombreEcran(Etat.Came->LongueurBrasA));
    e(86)->setText(NombreEcran(Etat.Came->LongueurBras));
    e(87)->setText(NombreEcran(Etat.Came->AnglePO1A));
    e(89)->setText(NombreEcran(Etat.Came->MasseBrasA));
    e(90)->setText(NombreEcran(Etat.Came->MasseBras));
    e(115)->setText(NombreEcran(Etat.Came->PivotX));
    e(116)->setText(NombreEcran(Etat.Came->LongueurBras));
    e(119)->setText(NombreEcran(Etat.Came->DiametreCylindre));
    // The mask of the data sheet: the window and the paper give the same digits.
    e(91)->setText(NombreEcran(Etat.Came->InertieCame, QStringLiteral("##.#####")));
    // Label 93 shows the computed thickness for an oscillating cam and the mounting angle for
    // every other type.
    e(93)->setText(NombreEcran(oscillation ? Etat.Came->EpaisseurCalculee : Etat.Came->AngleMontage));
    champs[2]->setText(champ(Etat.Came->MasseExterieure));
    champs[3]->setText(champ(Etat.Came->ForceExterieureX));
    champs[4]->setText(champ(Etat.Came->ForceExterieureY));
    champs[5]->setText(champ(Etat.Came->RayonGalet));
    champs[6]->setText(champ(Etat.Came->VitesseCame));
    // An arm disc's inertia about O1 is computed from its load, another cam's is typed.
    champs[7]->setText(champ(Type(TypeCame::Angulaire) ? Etat.Came->InertieO1Calculee : Etat.Came->InertieO1));
    champs[8]->setText(champ(Etat.Came->CoupleO1));

    // -1 when no points are computed, which clears label 42 instead of reading past the vectors.
    const int i = PointsCalcules() ? IndicePointAngle(HScroll1->value()) : -1;
    e(42)->setText(i >= 0 ? TexteAnglePressionPoint(i) : QString());
    e(105)->setText(NombreEcran(AnglePressionMaxiMontre(Etat.Came->Type, Etat.Came->AnglePressionMaxi), QStringLiteral("##.##")));

    e(8)->setText(NombreEcran(Etat.Came->VitesseCame));
    e(46)->setText(NombreEcran(Etat.Came->VitesseGaletMoyenneExacte, QStringLiteral("###.##")));
    e(49)->setText(NombreEcran(Etat.Came->VitesseGaletMaxiExacte, QStringLiteral("###.##")));
    e(14)->setText(NombreEcran(Etat.Came->VitesseMaxi, QStringLiteral("##.##")));
    e(34)->setText(NombreEcran(Etat.Came->PositionVitesseMaxi, MasquePosition));
    e(15)->setText(NombreEcran(Etat.Came->AccelerationMaxi, QStringLiteral("##.##")));
    e(36)->setText(NombreEcran(Etat.Came->PositionAccelerationMaxi, MasquePosition));
    e(60)->setText(NombreEcran(Etat.Came->VitesseAngulaireMaxi, QStringLiteral("##.##")));
    e(35)->setText(NombreEcran(Etat.Came->PositionVitesseAngulaireMaxi, MasquePosition));
    e(61)->setText(NombreEcran(Etat.Came->AccelerationAngulaireMaxi, QStringLiteral("##.##")));
    e(17)->setText(NombreEcran(Etat.Came->PositionAccelerationAngulaireMaxi, MasquePosition));
    // The signed values of largest size, as the Forces tab gives them.
    const ForceGalet force = ForceMaxiMontree(*Etat.Came), couple = CoupleMaxiMontre(*Etat.Came);
    e(21)->setText(NombreEcran(force.force, QStringLiteral("####.##")));
    e(38)->setText(NombreEcran(force.angle, MasquePosition));
    e(22)->setText(NombreEcran(couple.force, QStringLiteral("###.##")));
    e(109)->setText(NombreEcran(couple.angle, MasquePosition));
    e(31)->setText(NombreEcran(Etat.Came->RayonMini, QStringLiteral("###.###")));
    e(32)->setText(NombreEcran(Etat.Came->RayonMaxi, QStringLiteral("###.###")));
    e(104)->setText(NombreEcran(Etat.Came->RayonCourbureMini, QStringLiteral("##.##")));
    // The point label starts at "0"; HScroll1_Change writes the scroll position into it
    // afterwards.
    e(39)->setText(QStringLiteral("0"));
}

void Resultat::RemplitGrilles()
{
    const int n = Etat.Came->NbSegments;
    const bool angulaire = Type(TypeCame::Angulaire), oscillation = Type(TypeCame::Oscillation);
    const bool translation = Type(TypeCame::Lineaire) || Type(TypeCame::Cylindrique);

    // Row 0 is the header and rows 1 to n hold the segments; with no segments, one row remains.
    grille->setRows(std::max(1, n + 1));
    // Translation cams hide the start and end angle columns and oscillating cams hide the start
    // and end position columns; the width of 0 also keeps ElargitAuContenu from widening them.
    if (translation) {
        grille->setColWidth(1, 0);
        grille->setColWidth(2, 0);
    } else if (oscillation) {
        grille->setColWidth(4, 0);
        grille->setColWidth(5, 0);
    }
    {
        // The block ends before the columns are widened, so the single refresh goes out once every
        // cell is set.
        RemplissageGrille g(grille);
        // Segments are numbered from 1, and the loop stops early if the vector is shorter than
        // NbSegments, leaving those rows blank.
        for (int i = 1; i <= n && static_cast<size_t>(i) < Etat.Came->Segments.size(); ++i) {
            // Where the follower really ends: an out-and-back file law returns to its start.
            const SegmentLoi s = SegmentParcouru(Etat.Came->Segments[i], Etat.Came->PointsLoiFichier);
            g.Cellule(i, 0, QString::number(i));
            g.Cellule(i, 1, NombreEcran(s.AngleDebut));
            g.Cellule(i, 2, NombreEcran(s.AngleFin));
            g.Cellule(i, 3, NombreEcran(s.Duree));
            g.Cellule(i, 4, NombreColonne(s.PositionDebut, QStringLiteral("###.##")));
            g.Cellule(i, 5, NombreColonne(s.PositionFin, QStringLiteral("###.##")));
            g.Cellule(i, 6, NomLoiAffiche(s.NomLoi));
            g.Cellule(i, 7, NombreEcran(s.CoefS));
        }
    }
    ElargitAuContenu(grille);

    // Point grids: one row per computed point under the header.
    const int np = PointsCalcules() ? Etat.Came->NbPoints : -1;
    const QString m2 = QStringLiteral("###.##"), m3 = QStringLiteral("###.###"), m23 = QStringLiteral("##.###");
    grille1->setRows(np + 2);
    {
        RemplissageGrille g(grille1);
        for (int i = 0; i <= np; ++i) {
            const PointLoi& p = Etat.Came->PointsLoi[i];
            g.Cellule(i + 1, 0, NombreEcran(p.AngleCame));
            g.Cellule(i + 1, 1, NombreColonne(p.Position, m23));
            g.Cellule(i + 1, 2, NombreColonne(p.Vitesse, m3));
            g.Cellule(i + 1, 3, NombreColonne(p.Acceleration, m3));
        }
    }
    if ((angulaire || oscillation)) {
        // std::max keeps -1 from being cast to a huge size_t; the grid is filled only if the
        // angular points cover 0 to np, otherwise it keeps just its header.
        const int na = Etat.Came->PointsAngulaires.size() > static_cast<size_t>(std::max(np, 0)) ? np : -1;
        grille2->setRows(na + 2);
        RemplissageGrille g(grille2);
        for (int i = 0; i <= na; ++i) {
            const PointCinematique& a = Etat.Came->PointsAngulaires[i];
            g.Cellule(i + 1, 0, NombreEcran(Etat.Came->PointsLoi[i].AngleCame));
            g.Cellule(i + 1, 1, NombreColonne(a.Position, m2));
            g.Cellule(i + 1, 2, NombreColonne(a.Vitesse, m3));
            g.Cellule(i + 1, 3, NombreColonne(a.Acceleration, m3));
        }
    }
    grille3->setRows(np + 2);
    {
        RemplissageGrille g(grille3);
        for (int i = 0; i <= np; ++i) {
            g.Cellule(i + 1, 0, NombreEcran(Etat.Came->PointsLoi[i].AngleCame));
            // Shown in the same form as label 42 and label 105, through AnglePressionAffiche.
            g.Cellule(i + 1, 1, NombreColonne(AnglePressionAffiche(Etat.Came->PointsProfil[i].AnglePression), m3));
        }
    }
    grille5->setRows(np + 2);
    {
        RemplissageGrille g(grille5);
        for (int i = 0; i <= np; ++i) {
            const PointLoi& p = Etat.Came->PointsLoi[i];
            g.Cellule(i + 1, 0, NombreEcran(p.AngleCame));
            g.Cellule(i + 1, 1, NombreColonne(p.Force, m2));
            g.Cellule(i + 1, 2, NombreColonne(p.Couple, m2));
        }
    }
    // A grid that was never created is skipped.
    for (Grille* g : {grille1, grille2, grille3, grille5})
        if (g)
            ElargitColonnes(g);
    AgranditAuBesoin(this);
}

void Resultat::DessineCame(int angle)
{
    // The drawing is built for the surface's width in millimetres and the current scale.
    const double cote = Picture6->LargeurMm();
    const double e = Echelle();
    // Disc cams and oscillating cams are drawn at the angle passed in; a cylindrical cam always
    // follows the scroll bar's value instead.
    if (Type(TypeCame::Angulaire) || Type(TypeCame::Lineaire))
        Picture6->Affiche(DessinCame(angle, cote, e));
    else if (Type(TypeCame::Cylindrique))
        Picture6->Affiche(DessinProfilCyl(HScroll1->value(), cote, e));
    else if (Type(TypeCame::Oscillation))
        Picture6->Affiche(DessinCameOscillante(angle, cote, e));
}

double Resultat::Echelle() const
{
    // A scale that does not parse or is out of range is ignored: the last accepted scale is
    // returned, so the drawing keeps its size while Text1_LostFocus refuses the field.
    if (const std::optional<double> e = LitGrandeur(champs.at(1)->text(), GrandeurPhysique::EchelleDessin))
        echelleValable = *e;
    return echelleValable;
}
