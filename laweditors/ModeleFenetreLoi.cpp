/*
 * Builds the window the law editors share. It has a data tab whose fields the derived windows add
 * through NouveauChamp and LigneSaisie, a curve tab with a picture and a four-row table, and Quit,
 * Calculer, Save and Print buttons. Calculer checks every tracked field for emptiness, then calls
 * the derived Calculer_Click. MontreResultats and TermineCalcul then store the maxima, draw the
 * curves, fill the table and hand calcul the paper and the result widgets. Save and Print read
 * only the law kept in calcul. Form_Unload runs once, from Ferme, closeEvent or the destructor,
 * stopping the animation and forgetting the law.
 */
#include "ModeleFenetreLoi.h"

#include "platform/Placement.h"
#include "Apercus.h"
#include "FichiersLoi.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Minuterie.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>


// ---- Curve picture ------------------------------------------------------------------------
SurfaceCourbes::SurfaceCourbes(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(520, 220);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void SurfaceCourbes::Efface()
{
    generateur = nullptr;
    update();
}

void SurfaceCourbes::Trace(Generateur g)
{
    generateur = std::move(g);
    update();
}

// Pixels to millimetres through 25.4 mm per inch. For example, 520 px at 96 dpi is about 137.6 mm.
double SurfaceCourbes::LargeurMm() const { return width() * 25.4 / logicalDpiX(); }
double SurfaceCourbes::HauteurMm() const { return height() * 25.4 / logicalDpiY(); }

std::vector<TraitCourbe> SurfaceCourbes::Traits() const
{
    // With no generator, before the first Trace or after Efface, nothing is drawn or returned.
    if (!generateur)
        return {};
    // The drawing is laid out in a frame set in by the margin, so that no curve meets the edge.
    std::vector<TraitCourbe> t = generateur(LargeurMm() - 2 * MargeMm, HauteurMm() - 2 * MargeMm);
    const QPointF decalage(MargeMm, MargeMm);
    for (TraitCourbe& trait : t) {
        trait.a += decalage;
        // A point uses only its end a, so b is left where the generator put it.
        if (!trait.point)
            trait.b += decalage;
    }
    return t;
}

void SurfaceCourbes::paintEvent(QPaintEvent*)
{
    if (!generateur)
        return;
    PeintResultats(*this, [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The painter is scaled to dots per millimetre so the millimetre traits land on pixels.
        // Pen widths are divided by kx so they stay 1.2 or 1.5 device pixels wide after scaling.
        const double kx = logicalDpiX() / 25.4, ky = logicalDpiY() / 25.4;
        p.scale(kx, ky);
        for (const TraitCourbe& t : Traits()) {
            // A negative colour index takes the palette's text colour, and any other index takes
            // the printer colour.
            const QColor c = t.couleur < 0 ? palette().color(QPalette::WindowText) : Imprimante::Couleur(t.couleur);
            p.setPen(QPen(c, t.point ? 1.5 / kx : 1.2 / kx));
            if (t.point)
                p.drawPoint(t.a);
            else
                p.drawLine(t.a, t.b);
        }
    });
}

// ---- Window template --------------------------------------------------------------------
ModeleFenetreLoi::ModeleFenetreLoi(const QString& nom, const QString& cleFenetre, bool std,
                                   const QString& nomEtiquetteUnites)
    : QWidget(nullptr), cle(cleFenetre), standard(std)
{
    setObjectName(nom);
    // Closing destroys the widget, so the destructor runs Form_Unload and any QPointer to it
    // becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    // The predicate handed over is whether typed inputs are still uncomputed.
    SuitSaisie(this, [this] { return SaisieNonCalculee(); });
    // File > Print and File > Save in front of it act on its law.
    SuitTravail(this, {[this] { return calcul.Present(); }, [this] { return LoiHorsFichier(); },
                       [this](const OptionsImpression&) { Imprimer_Click(); }, [this] { Enregistrer_Click(); }, {}});

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    PanneauDonnees = new QWidget;
    PanneauDonnees->setObjectName(standard ? QStringLiteral("SSPanel2") : QStringLiteral("Picture2"));
    auto* pageCourbes = new QWidget;
    SSTab1->addTab(PanneauDonnees, QString());
    SSTab1->addTab(pageCourbes, QString());

    Picture1 = new SurfaceCourbes(pageCourbes);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Grille1 = new Grille(pageCourbes);
    Grille1->setObjectName(QStringLiteral("Grille"));
    // The four rows are the angle, position, speed and acceleration that RemplitGrille writes.
    // Fixed column 0 holds the row captions.
    Grille1->setRows(4);
    Grille1->setCols(2);
    Grille1->setFixedRows(0);
    Grille1->setFixedCols(1);
    Grille1->setMaximumHeight(140);
    auto* vCourbes = new QVBoxLayout(pageCourbes);
    vCourbes->addWidget(Picture1, 1);
    vCourbes->addWidget(Grille1);

    // Data page: the window's fields on the left, the shared settings on the right.
    disposition = new QGridLayout;
    auto* droite = new QVBoxLayout;
    ImageAnimee = new QLabel(PanneauDonnees);
    ImageAnimee->setObjectName(standard ? QStringLiteral("Picture2") : QStringLiteral("Picture3"));
    ImageAnimee->setFixedSize(34, 34);
    ImageAnimee->setFrameShape(QFrame::Box);
    droite->addWidget(ImageAnimee, 0, Qt::AlignRight);

    auto* unites = NouvelleEtiquette(nomEtiquetteUnites);
    auto* boiteUnites = new QWidget(PanneauDonnees);
    Option1 = new QRadioButton(QStringLiteral("mm"), boiteUnites);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(boiteUnites);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* hUnites = new QHBoxLayout(boiteUnites);
    hUnites->setContentsMargins(0, 0, 0, 0);
    hUnites->addWidget(Option1);
    hUnites->addWidget(Option2);
    droite->addWidget(unites);
    droite->addWidget(boiteUnites);

    auto* pas = new QHBoxLayout;
    Combo1 = new QComboBox(PanneauDonnees);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label47 = NouvelleEtiquette(QStringLiteral("Label47"));
    Label48 = NouvelleEtiquette(QStringLiteral("Label48"));
    // The step's caption, that its refusals name.
    pas->addWidget(LieLegende(Label47, Combo1));
    pas->addWidget(Combo1);
    pas->addWidget(Label48);
    droite->addLayout(pas);

    Frame1 = new QGroupBox(PanneauDonnees);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option3 = new QRadioButton(Frame1);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4 = new QRadioButton(Frame1);
    Option4->setObjectName(QStringLiteral("Option4"));
    // With Option4 checked, Enregistrer_Click takes the text-table branch. The frame starts
    // disabled, and Form_Unload disables it again.
    Option4->setChecked(true);
    auto* vCadre = new QVBoxLayout(Frame1);
    vCadre->addWidget(Option3);
    vCadre->addWidget(Option4);
    Frame1->setEnabled(false);
    droite->addWidget(Frame1);
    droite->addStretch();

    // Room between the unit column of the fields and the settings on the right.
    disposition->setHorizontalSpacing(10);
    auto* hDonnees = new QHBoxLayout(PanneauDonnees);
    hDonnees->addLayout(disposition, 1);
    hDonnees->addSpacing(24);
    hDonnees->addLayout(droite);

    Calculer = new QPushButton(this);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    Retour = new QPushButton(this);
    Retour->setObjectName(standard ? QStringLiteral("Quitter") : QStringLiteral("Retour"));
    Enregistrer = new QPushButton(QStringLiteral("&Enregistrer"), this);
    Enregistrer->setObjectName(QStringLiteral("Enregistrer"));
    Imprimer = new QPushButton(QStringLiteral("&Imprimer"), this);
    Imprimer->setObjectName(QStringLiteral("Imprimer"));
    // Both buttons stay hidden. Save and print are still reached through the File menu hooks given
    // to SuitTravail.
    Enregistrer->hide();
    Imprimer->hide();
    Imprimer->setEnabled(false);
    auto* bas = new QHBoxLayout;
    bas->addWidget(Retour);
    bas->addStretch();
    bas->addWidget(Calculer);
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1, 1);
    // Passed to calcul.Montre with the result widgets when a law is computed.
    notePerimes = NoteResultatsPerimes(this);
    v->addWidget(notePerimes);
    v->addLayout(bas);

    // The grid's label column.
    Grille1->setCol(0);
    Grille1->setRow(0);
    // Widths are in fifteenths of a pixel, as ElargitLibelles' (pixels + 14) * 15 shows, so 1200
    // is 80 pixels.
    Grille1->setColWidth(0, 1200);
    // Only the non-standard windows get these four captions here.
    if (!standard) {
        const int libelles[] = {155, 240, 157, 241};
        for (int r = 0; r < 4; ++r)
            Grille1->setTextMatrix(r, 0, Texte(libelles[r]));
    }

    // Animation: cell 1 at once, then one cell every 50 ms.
    PicClip1.DefinitImage(BandeAnimationLoi(32));
    // Seven cells in one row, indexed 0 to 6 by AnimeImage.
    PicClip1.Decoupe(7, 1);
    // Cleared while the first cell is drawn, then set so Timer1_Timer animates from cell 1.
    AnimationLancee = 0;
    ImageAnimee->setPixmap(PicClip1.Cellule(1));
    ImageAnimee->repaint();
    CelluleAnimation = 1;
    AnimationLancee = 1;
    Timer1 = new Minuterie(this, 50);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer1->Active(true);

    // The unit is an input like the fields: a law in degrees is no law in millimetres.
    calcul.Suit({Combo1, Option1});
    // The kept inputs are compared as one string of the window's inputs joined by newlines.
    calcul.SuitValeur([this] { return EntreesPropres().join(QLatin1Char('\n')); });
    connect(Calculer, &QPushButton::clicked, this, [this] {
        ExecuteCommande([this] {
            const SuiviCalcul::EnCours enCours(calcul);
            // Every field of the law is read: the first left empty in tab order is named.
            std::vector<QWidget*> requis(champsSaisis.begin(), champsSaisis.end());
            requis.push_back(Combo1);
            // False when a required widget is empty. Combo1 comes last, so the fields are checked
            // before the step.
            if (!ControleVides(requis))
                return;
            Calculer_Click();
        });
    });
    // The user's Quit asks about a computed law; the closers that call Ferme have asked already.
    connect(Retour, &QPushButton::clicked, this, [this] {
        ExecuteCommande([this] {
            if (AccepteAbandon(SaisieNonCalculee()))
                Ferme();
        });
    });
    connect(Enregistrer, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Enregistrer_Click(); }); });
    connect(Imprimer, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Imprimer_Click(); }); });
}

// Runs Form_Unload, which does nothing if Ferme or closeEvent already ran it.
ModeleFenetreLoi::~ModeleFenetreLoi() { Form_Unload(); }

QLineEdit* ModeleFenetreLoi::NouveauChamp(const QString& nom)
{
    auto* c = new QLineEdit(PanneauDonnees);
    c->setObjectName(nom);
    c->setMaximumWidth(110);
    ColoreAuFocus(c);
    // Each field joins the calcul inputs and champsSaisis in creation order. That is the order in
    // which Calculer names the first empty field.
    calcul.Suit({c});
    champsSaisis.push_back(c);
    return c;
}

QLabel* ModeleFenetreLoi::NouvelleEtiquette(const QString& nom, const QString& texte)
{
    auto* l = new QLabel(texte, PanneauDonnees);
    l->setObjectName(nom);
    return l;
}

void ModeleFenetreLoi::LigneSaisie(int ligne, QLabel* libelle, QWidget* champ, QLabel* unite)
{
    if (libelle)
        disposition->addWidget(libelle, ligne, 0);
    if (champ)
        disposition->addWidget(champ, ligne, 1);
    // A field's refusals name the caption of its line.
    if (libelle && (qobject_cast<QLineEdit*>(champ) || qobject_cast<QComboBox*>(champ)))
        LieLegende(libelle, champ);
    if (unite)
        disposition->addWidget(unite, ligne, 2);
}

void ModeleFenetreLoi::RemplitCombo1()
{
    Combo1->clear();
    // One entry for each value in PasPointsParDegre, in that order.
    for (int pas : PasPointsParDegre)
        Combo1->addItem(QString::number(pas));
}

void ModeleFenetreLoi::InitialiseSpeciale()
{
    // Special windows start in degrees on the first step of the list.
    SortieEnDegres = true;
    Option2->setChecked(true);
    RemplitCombo1();
    Combo1->setCurrentIndex(0);
}

void ModeleFenetreLoi::Affiche(QLabel* label, double valeur, const QString& masque)
{
    label->setText(NombreEcran(valeur, masque));
    // The value is kept beside the text. TermineCalcul keeps every label that has one, and
    // ValeurMasque reprints it.
    label->setProperty("valeur", valeur);
    // The paper prints the digits the window shows.
    label->setProperty("masque", masque);
}

void ModeleFenetreLoi::Efface(QLabel* label)
{
    label->clear();
    // With both properties cleared, the label drops out of the results TermineCalcul keeps.
    label->setProperty("valeur", QVariant());
    label->setProperty("masque", QVariant());
}

QString ModeleFenetreLoi::ValeurMasque(const QLabel* label, const QString& masque)
{
    const QVariant v = label->property("valeur"), montre = label->property("masque");
    // A label never filled by Affiche is printed as its text. Otherwise the mask it was shown with
    // wins over the caller's.
    if (!v.isValid())
        return label->text();
    return NombrePapier(v.toDouble(), montre.isValid() ? montre.toString() : masque);
}

void ModeleFenetreLoi::Timer1_Timer()
{
    if (AnimationLancee == 1)
        AnimeImage();
}

void ModeleFenetreLoi::AnimeImage()
{
    CelluleAnimation = CelluleAnimation + 1;
    // Counts 1, 2, …, 6, then wraps to 0, cycling through the seven cells.
    if (CelluleAnimation == 7)
        CelluleAnimation = 0;
    ImageAnimee->setPixmap(PicClip1.Cellule(CelluleAnimation));
}

// Leaving any angle field or Combo1 checks every angle against the chosen points per degree. The
// first refusal goes to that angle's field; otherwise the rule is cleared through the field just
// left.
void ModeleFenetreLoi::RegleAnglesPoints(std::vector<std::pair<QLineEdit*, GrandeurPhysique>> angles)
{
    std::vector<QWidget*> champs;
    for (const auto& [champ, g] : angles)
        champs.push_back(champ);
    champs.push_back(Combo1);
    regleAngles.Champs(champs);
    for (QWidget* quitte : champs)
        SurEvenement(quitte, QEvent::FocusOut, [this, angles, quitte] {
            // No check while the window is hidden, while a refusal is showing, or during
            // Etat.SortieEnJugement.
            if (!isVisible() || RefusEnCours() || Etat.SortieEnJugement)
                return;
            ExecuteCommande([this, &angles, quitte] {
                const int p = PointsParDegreChoisi(Combo1->currentText());
                for (const auto& [champ, g] : angles) {
                    // Empty, or out of its range: its own field's refusal, or none yet.
                    const std::optional<double> v =
                        champ->text().trimmed().isEmpty() ? std::nullopt : LitGrandeur(champ->text(), g);
                    // Zero and negative values are skipped, and so is NaN, since !(*v > 0) holds
                    // for it.
                    if (!v || !(*v > 0))
                        continue;
                    if (const Libelle refus = MessageAngleHorsPoints(*v, p); !refus.Vide()) {
                        regleAngles.Sortie(champ, refus.Redige(), Icone::Exclamation);
                        return;
                    }
                }
                regleAngles.Sortie(quitte, QString());
            });
        });
}

void ModeleFenetreLoi::MontreRefus(const Avis& refus)
{
    // A refusal of a field names it by its caption and gives it the focus back.
    const QString nom = NomChampLoi(refus);
    QWidget* champ = nom.isEmpty() ? nullptr : findChild<QWidget*>(nom);
    // Refusal 69 on a known field gets the field-specific empty-value message instead of its own
    // text.
    const QString message = refus.Numero() == 69 && champ ? MessageDonneeNulle(champ) : refus.Texte();
    const QString titre = refus.Titre();
    // Named by its caption, whatever title the refusal has of its own.
    if (champ && !message.isEmpty()) {
        RefuseChamp(champ, message, refus.icone);
        return;
    }
    if (!message.isEmpty())
        MsgBox(message, refus.icone, Boutons::Ok, titre);
    // The focus goes back only to a field that can take it.
    if (champ && champ->isEnabled() && champ->isVisible())
        RendFocusAuChamp(champ);
}

void ModeleFenetreLoi::TermineCalcul(const LoiCalculee& loi)
{
    // Kept in members because the special branch of DessineCourbes reads these rather than loi.
    PositionLoiMaxi = loi.PositionLoiMaxi;
    VitesseLoiMaxi = loi.VitesseLoiMaxi;
    AccelerationLoiMaxi = loi.AccelerationLoiMaxi;
    DessineCourbes(loi);
    RemplitGrille(loi);
    // The paper is that of these inputs, whatever is typed after.
    DocumentLoi d = Document();
    d.millimetres = Option1->isChecked();
    d.Mp = loi.PositionLoiMaxi;
    d.Mv = loi.VitesseLoiMaxi;
    d.Ma = loi.AccelerationLoiMaxi;
    d.loi = loi;
    std::vector<QWidget*> resultats{Grille1, Picture1, Frame1};
    figuresGardees.clear();
    for (QLabel* l : PanneauDonnees->findChildren<QLabel*>())
        if (l->property("valeur").isValid()) {
            resultats.push_back(l);
            figuresGardees.push_back({l, l->text(), l->property("valeur")});
        }
    calcul.Montre(resultats, notePerimes);
    calcul.Garde(d);
    NoteSaisie();
}

void ModeleFenetreLoi::RemetResultatsGardes()
{
    // Only when a law is kept and it still matches the current inputs.
    if (!calcul.Present() || !calcul.Courant())
        return;
    for (const FigureGardee& f : figuresGardees)
        if (f.label) {
            f.label->setText(f.texte);
            f.label->setProperty("valeur", f.valeur);
        }
    const LoiCalculee& loi = calcul.ResultatsGardes().loi;
    DessineCourbes(loi);
    RemplitGrille(loi);
    calcul.Marque();
}

void ModeleFenetreLoi::ElargitLibelles()
{
    const QFontMetrics mesure(Grille1->font());
    int pixels = 0;
    for (int r = 0; r < Grille1->Rows(); ++r)
        pixels = std::max(pixels, mesure.horizontalAdvance(Grille1->TextMatrix(r, 0)));
    // The cell's padding and grid line on top of the longest caption, never below the design width.
    Grille1->setColWidth(0, std::max(1200, (pixels + 14) * 15));
}

void ModeleFenetreLoi::showEvent(QShowEvent* e)
{
    ElargitLibelles();
    // First shown: the fields read what the window put in them.
    if (!saisieNotee) {
        saisieNotee = true;
        NoteSaisie();
    }
    QWidget::showEvent(e);
}

void ModeleFenetreLoi::VideGrille()
{
    // Back to the caption column plus one empty value column.
    Grille1->setCols(2);
    for (int r = 0; r < 4; ++r)
        Grille1->setTextMatrix(r, 1, QString());
}

void ModeleFenetreLoi::MontreResultats(const LoiCalculee& loi,
                                       std::initializer_list<std::pair<QLabel*, double>> resultats)
{
    Sablier sablier;
    // Each value is rounded to five decimals and shown with up to five.
    for (const auto& [label, valeur] : resultats)
        Affiche(label, Arrondi(valeur, 5), QStringLiteral("#.#####"));
    TermineCalcul(loi);
}

void ModeleFenetreLoi::RemplitGrille(const LoiCalculee& loi)
{
    // Limited by both NbPoints and the last index. With NbPoints 720 and 700 points, nb is 699;
    // with no points, the table is left as it is.
    const int nb = std::min(loi.NbPoints, static_cast<int>(loi.Points.size()) - 1);
    if (nb < 0)
        return;
    // A step of zero or less counts as 1, so the angle is the point index.
    const double ppd = loi.PointsParDegre > 0 ? loi.PointsParDegre : 1;
    auto remplit = [&](int colonne, int i) {
        const PointLoi& p = loi.Points[static_cast<size_t>(i)];
        // The angle is the index over points per degree: index 5 at 2 points per degree is 2.5.
        Grille1->setTextMatrix(0, colonne, TexteGrille(0, i / ppd));
        Grille1->setTextMatrix(1, colonne, TexteGrille(1, p.PositionLoi));
        Grille1->setTextMatrix(2, colonne, TexteGrille(2, p.VitesseLoi));
        Grille1->setTextMatrix(3, colonne, TexteGrille(3, p.AccelerationLoi));
    };
    // Every window lists the law from its start, angle 0, as its table file and its paper do.
    VideGrille();
    // nb + 1 value columns after the caption column.
    Grille1->setCols(nb + 2);
    for (int i = 0; i <= nb; ++i) {
        // Standard windows start each column at 1000. Both kinds widen below.
        if (standard)
            Grille1->setColWidth(i + 1, 1000);
        remplit(i + 1, i);
    }
    // A column as wide as its longest value, as on paper: no digit hidden by the next column.
    const QFontMetrics mesure(Grille1->font());
    for (int c = 1; c < Grille1->Cols(); ++c) {
        const int largeur = (LargeurTexteMaxi(*Grille1->Modele(), c, mesure) + 14) * 15;
        if (largeur > Grille1->ColWidth(c))
            Grille1->setColWidth(c, largeur);
    }
}

void ModeleFenetreLoi::DessineCourbes(const LoiCalculee& loi)
{
    // The points are copied into the generator, which Traits calls again on every paint and
    // resize.
    const std::vector<PointLoi> points = loi.Points;
    const int nb = loi.NbPoints;
    if (standard) {
        const double r = loi.PositionLoiMaxi, v = loi.VitesseLoiMaxi, a = loi.AccelerationLoiMaxi;
        Picture1->Trace([points, nb, r, v, a](double l, double h) {
            return TraceCourbesStandard(points, nb, l, h, r, v, a);
        });
    } else {
        // These members are set by the last TermineCalcul. RemetResultatsGardes redraws with them
        // unchanged.
        const double sp = PositionLoiMaxi, sv = VitesseLoiMaxi, sa = AccelerationLoiMaxi;
        // The Hesser window is picked out by its key for TraceCourbesSpeciales.
        const bool hesser = cle == QLatin1String("LoiHesser");
        Picture1->Trace([points, nb, sp, sv, sa, hesser](double l, double h) {
            return TraceCourbesSpeciales(points, nb, l, h, sp, sv, sa, hesser);
        });
    }
}

void ModeleFenetreLoi::Enregistrer_Click()
{
    // Only the law this window computed is saved, never what another study left.
    if (!calcul.Present()) {
        MsgBox(Texte(23), Icone::Information);
        return;
    }
    // Stops when VerifieCourant refuses.
    if (!calcul.VerifieCourant())
        return;
    const LoiCalculee& loi = calcul.ResultatsGardes().loi;
    const QString dossier = Etat.CheminAppli + QStringLiteral("Profils");
    if (Option3->isChecked()) {
        // This file format is written only at 2 points per degree; any other step is refused on
        // Combo1.
        if (Val(Combo1->currentText()) != 2) {
            RefuseChamp(Combo1, Texte(768), Icone::Information);
            return;
        }
        // What is written here every reader takes back: a value beyond their range is said now.
        if (const QString refus = RefusFichierLoi(loi.Normalises, loi.NbPoints); !refus.isEmpty()) {
            MsgBox(refus, Icone::Exclamation);
            return;
        }
        const QString f = DialogueEnregistrerSous(Texte(764), dossier, Texte(279), QStringLiteral("Lmi"), dernierNom);
        if (f.isEmpty())
            return;
        dernierNom = QFileInfo(f).fileName();
        EcritFichierLoi(f, loi.Normalises, loi.NbPoints);
        // Records the inputs of the saved law, so LoiHorsFichier stays false until a law is
        // computed from other inputs.
        entreesEnregistrees = calcul.EntreesGardees();
    } else {
        const QString f = DialogueEnregistrerSous(Texte(764), dossier, Texte(279), QStringLiteral("Txt"), dernierNom);
        if (f.isEmpty())
            return;
        dernierNom = QFileInfo(f).fileName();
        EcritTableauLoi(f, loi.Points, loi.NbPoints, loi.PointsParDegre);
        entreesEnregistrees = calcul.EntreesGardees();
    }
}

void ModeleFenetreLoi::Imprimer_Click()
{
    const LoiCalculee* loi = LoiGardee();
    // Points must hold at least NbPoints + 1 entries and NbPoints must be at least 1, as the table
    // and the paper read up to index NbPoints.
    if (!loi || loi->NbPoints < 1 || static_cast<int>(loi->Points.size()) <= loi->NbPoints) {
        MsgBox(Texte(24), Icone::Information);
        return;
    }
    if (!calcul.VerifieCourant())
        return;
    ImprimeLoi(calcul.ResultatsGardes());
}

void ModeleFenetreLoi::Form_Unload()
{
    if (decharge)
        return;
    // Set first, so a close that comes back through closeEvent or the destructor returns at once.
    decharge = true;
    Timer1->Active(false);
    // The law goes with the window: nothing of it is left to save or to ask about.
    calcul.Oublie();
    Frame1->setEnabled(false);
}

void ModeleFenetreLoi::closeEvent(QCloseEvent* e)
{
    // Not yet unloaded: the user's close box, which asks as Quit does.
    if (!decharge) {
        bool admise = false;
        ExecuteCommande([this, &admise] { admise = AccepteAbandon(SaisieNonCalculee()); });
        if (!admise) {
            e->ignore();
            return;
        }
    }
    Form_Unload();
    e->accept();
}

bool ModeleFenetreLoi::SaisieNonCalculee() const
{
    // Changed since the window last filled or computed them, and no kept law's inputs.
    return saisie.Modifiee(this) && !(calcul.Present() && calcul.Courant());
}

bool ModeleFenetreLoi::LoiHorsFichier() const
{
    // A law computed again from the values it was saved with is still the one in its file.
    return calcul.Present() && (!entreesEnregistrees || *entreesEnregistrees != calcul.EntreesGardees());
}

void ModeleFenetreLoi::Ferme()
{
    Form_Unload();
    // Inside an MDI frame, the frame is made to delete itself and is closed with the window.
    auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (cadre) {
        cadre->setAttribute(Qt::WA_DeleteOnClose);
        cadre->close();
    }
    close();
}

void MontreFenetreLoi(QWidget* fenetre)
{
    if (!fenetre)
        return;
    // A window without a parent goes through AfficheFenetreEtude when that service is set;
    // otherwise it is simply shown.
    if (fenetre->parentWidget() == nullptr && Services.AfficheFenetreEtude) {
        Services.AfficheFenetreEtude(fenetre);
    } else {
        fenetre->show();
    }
    CentreUneFois(fenetre);
    fenetre->raise();
    fenetre->activateWindow();
}

