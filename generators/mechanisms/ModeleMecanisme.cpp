#include "ModeleMecanisme.h"

#include "platform/Placement.h"
#include "TableauMouvement.h"
#include "generators/frame/ImageDessin.h"
#include "generators/frame/ServicesGene.h"
#include "localisation/Traducteur.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Minuterie.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>
#include <map>

namespace {
constexpr double PixelsParMm = 4;
// The least width of a label that shows a figure, kept on the label.
constexpr const char* ProprieteChiffre = "largeurChiffre";
// Degrees of crank angle the animation advances at each tick (one sketch per tick).
constexpr int PasParTick = 5;

std::map<QString, QPointer<FenetreMecanisme>>& Ouvertes()
{
    static std::map<QString, QPointer<FenetreMecanisme>> fenetres;
    return fenetres;
}

QString Blancs(int n) { return QString(n, ' '); }
// A caption padded with blanks and cut to a width.
QString Cadre(const QString& texte, int largeur) { return (texte + Blancs(largeur)).left(largeur); }

// A value for reading: the rounding residue of a computed zero (1e-15) reads 0.
QString Ecran(double valeur, const QString& masque)
{
    return NombreEcran(std::fabs(valeur) < 1e-9 ? 0.0 : valeur, masque);
}

// A crank angle of the engagement as the grid and the paper show it: to the thousandth
// of a degree, so that an angle such as 180 / 7 fits its column.
QString AngleEngagementTexte(double angle)
{
    const double arrondi = std::nearbyint(angle * 1000) / 1000;
    return TexteNombre(arrondi == 0 ? 0.0 : arrondi);
}

// The first column of a row: its crank angle, an engagement's to the thousandth, a turn's
// whole.
QString AngleLigne(const Plage& plage, const PasAngulaire& pas)
{
    return plage.engagement ? AngleEngagementTexte(pas.angle) : QString::number(std::lround(pas.angle));
}

// The refusal of a field's text, empty when it is accepted: a number of its quantity's range, a
// zero refused by that range too (every length and speed of a linkage drives it). An empty
// field waits for Calculer, which asks for it.
QString RefusValeur(const QString& texte, GrandeurPhysique g)
{
    if (texte.trimmed().isEmpty())
        return {};
    PlagePhysique plage = PlageDe(g);
    plage.zeroLaisse = false;
    const std::optional<double> v = NombreStrict(texte);
    return v && DansPlage(*v, plage) ? QString() : MessagePlage(texte, g);
}

QColor CouleurDe(Grandeur g)
{
    switch (g) {
    case Grandeur::Position: return QColor(0, 0, 0);
    case Grandeur::Vitesse: return QColor(0, 0, 255);
    default: return QColor(255, 0, 0);
    }
}
} // namespace

FenetreMecanisme::FenetreMecanisme(const DescriptionMecanisme& description, std::shared_ptr<EtatMecanisme> etat_,
                                   QWidget* parent)
    : QWidget(parent), d(description), etat(std::move(etat_)), e(*etat)
{
    setObjectName(d.nom);
    setAttribute(Qt::WA_DeleteOnClose);
    Construit();
    // Load: the print switches off, the texts, the key, the sketch at rest, the axes.
    ActiveFicImprimer(false);
    ActiveBoutonImprime(false);
    Traduit();
    PlaceEtiquettesImage1();
    Image1->Cls();
    if (d.dessineDepart)
        d.dessineDepart(*Image1);
    else
        d.dessine(*Image1, e, d.angleDepart);
    InitialiseCourbes();
    // The first field waits with the focus, so it shows cyan until the user leaves it.
    if (!champs.empty())
        champs.front()->setFocus(Qt::OtherFocusReason);
    Grille1->setColWidth(0, 550);
    Grille1->setColWidth(1, 600);
    Grille1->setColWidth(2, 650);
    Grille1->setColWidth(3, 650);
    saisie.Note(this);
    SuitSaisie(this, [this] { return SaisieNonCalculee(); });
    // Its Print and Save are its own menu's (Zezarododod): nothing for the Tornavel menu.
    // File > Print and File > Save in front of it act on its linkage, which judges its results.
    SuitTravail(this, {[this] { return !fermee && suivi.Present(); }, [this] { return LiaisonHorsFichier(); },
                       [this](const OptionsImpression&) { Imprimer_Click(); }, [this] { Sauvegarde_Click(); }, {}});
}

FenetreMecanisme::~FenetreMecanisme()
{
    auto it = Ouvertes().find(d.nom);
    if (it != Ouvertes().end() && it->second == this)
        Ouvertes().erase(it);
}

void FenetreMecanisme::Construit()
{
    Image1 = new ImageDessin(45, 66, PixelsParMm, Qt::black, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new ImageDessin(112, 66, PixelsParMm, Qt::white, this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Grille1 = new Grille(this);
    Grille1->setObjectName(QStringLiteral("Grille"));
    Grille1->setCols(4);
    Grille1->setRows(2);
    Grille1->setFixedRows(1);
    Grille1->setFixedCols(1);
    Grille1->setFixedSize(Image1->size());
    Grille1->hide();

    // The legend on one row at the bottom of the curves, the print button at their corner.
    const QColor couleurs[3] = {QColor(0, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0)};
    for (int k = 0; k < 3; ++k) {
        legende[k] = new QLabel(Image2);
        legende[k]->setObjectName(QStringLiteral("Label%1").arg(k + 2));
        QPalette p = legende[k]->palette();
        p.setColor(QPalette::WindowText, couleurs[k]);
        legende[k]->setPalette(p);
        legende[k]->setGeometry(8 + k * 100, Image2->height() - 22, 96, 18);
    }
    for (const auto& [nom, texte] : d.etiquettesImage1) {
        auto* l = new QLabel(Image1);
        l->setObjectName(nom);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
        l->setPalette(p);
        EtiquetteSurPlusieursLignes(l);
        legendesImage1.push_back(l);
    }
    Imprimer = new QPushButton(Image2);
    Imprimer->setObjectName(QStringLiteral("Imprimer"));
    Imprimer->setGeometry(Image2->width() - 88, Image2->height() - 28, 84, 24);

    auto* images = new QHBoxLayout;
    auto* place1 = new QGridLayout;
    place1->addWidget(Image1, 0, 0);
    place1->addWidget(Grille1, 0, 0);
    place1->setRowStretch(1, 1); // the sketch level with the curves, the note's line below both
    images->addLayout(place1);
    // The note on stale results has a line of its own under the curves.
    notePerimes = new QLabel(this);
    notePerimes->setObjectName(QStringLiteral("NotePerimes"));
    EtiquetteSurPlusieursLignes(notePerimes);
    notePerimes->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    notePerimes->setFixedWidth(Image2->width());
    notePerimes->setMinimumHeight(2 * notePerimes->fontMetrics().lineSpacing());
    notePerimes->hide();
    auto* colonne2 = new QVBoxLayout;
    colonne2->addWidget(Image2);
    colonne2->addWidget(notePerimes);
    colonne2->addStretch();
    images->addLayout(colonne2);
    images->addStretch();

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame1);
    auto label = [frame1](const QString& nom, const QString& texte = QString()) {
        auto* l = new QLabel(texte, frame1);
        l->setObjectName(nom);
        return l;
    };
    int ligne = 0;
    for (const ChampEntree& c : d.champs) {
        legendesChamps.push_back(label(c.legende));
        g->addWidget(legendesChamps.back(), ligne, 0);
        auto* champ = new QLineEdit(frame1);
        champ->setObjectName(c.champ);
        champ->setFixedWidth(80);
        ColoreAuFocus(champ);
        // A value out of its range, a zero among them, is said as the field is left, not first
        // at Calculate.
        ControleALaSortie(champ, [g = c.grandeur](const QString& texte) { return RefusValeur(texte, g); });
        champs.push_back(champ);
        g->addWidget(champ, ligne, 1);
        // A refusal names the field by the caption of its own row.
        legendesChamps.back()->setBuddy(champ);
        unitesChamps.push_back(label(c.unite, c.uniteFixe));
        g->addWidget(unitesChamps.back(), ligne, 2);
        ++ligne;
    }
    ligne = d.premiereLigneExtremes;
    for (const LigneExtremes& x : d.extremes) {
        QLabel* ls[5] = {label(x.labelUnite, x.uniteFixe), label(x.legendeMax, x.texteMax), label(x.labelMax),
                         label(x.legendeMin, x.texteMin), label(x.labelMin)};
        unitesExtremes.push_back(ls[0]);
        legendesExtremes.emplace_back(ls[1], ls[3]);
        for (int k = 0; k < 5; ++k) {
            if (x.couleur.isValid()) {
                // Disabled keeps the grey of stale results.
                QPalette p = ls[k]->palette();
                p.setColor(QPalette::Active, QPalette::WindowText, x.couleur);
                p.setColor(QPalette::Inactive, QPalette::WindowText, x.couleur);
                ls[k]->setPalette(p);
            }
            if (k == 2 || k == 4)
                MarqueChiffre(ls[k]);
            g->addWidget(ls[k], ligne, 4 + k);
        }
        ++ligne;
    }
    g->setColumnMinimumWidth(3, 16);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* b = new QVBoxLayout(frame2);
    auto bouton = [frame2, b](const QString& nom) {
        auto* p = new QPushButton(frame2);
        p->setObjectName(nom);
        b->addWidget(p);
        return p;
    };
    Calculer = bouton(QStringLiteral("Calculer"));
    Quitter = bouton(QStringLiteral("Quitter"));
    Valeurs = bouton(QStringLiteral("Valeurs"));
    Schema = bouton(QStringLiteral("Schema"));
    Schema->hide();
    // Reached through the main window's Save command only.
    Sauvegarde = new QPushButton(QStringLiteral("&Sauvegarder"), this);
    Sauvegarde->setObjectName(QStringLiteral("Sauvegarde"));
    Sauvegarde->hide();

    auto* bas = new QHBoxLayout;
    bas->addWidget(frame1, 1);
    bas->addWidget(frame2);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(images);
    tout->addLayout(bas);

    for (size_t i = 0; i < champs.size(); ++i)
        if (!d.champs[i].entreePropre)
            EntreeVers(champs[i], i + 1 < champs.size() ? static_cast<QWidget*>(champs[i + 1]) : Calculer);
    if (d.complete)
        d.complete(*this, g);
    if (d.regle) {
        std::vector<QWidget*> nommes;
        for (size_t i : d.champsRegle)
            if (i < champs.size()) {
                nommes.push_back(champs[i]);
                SurEvenement(champs[i], QEvent::FocusOut, [this] { JugeRegle(); });
            }
        regle.Champs(nommes);
    }

    suivi.Suit({champs.begin(), champs.end()});
    std::vector<QWidget*> resultats;
    for (const LigneExtremes& x : d.extremes) {
        resultats.push_back(Label(x.labelMax));
        resultats.push_back(Label(x.labelMin));
    }
    resultats.push_back(Grille1);
    suivi.Montre(resultats, notePerimes);
    connect(Calculer, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Calculer_Click(); }); });
    // The user's Quit asks about a computed linkage, as every command that drops it does;
    // the closers that call Quitter_Click have asked already.
    connect(Quitter, &QPushButton::clicked, this, [this] {
        bool ferme = false;
        ExecuteCommande([this, &ferme] { ferme = AccepteAbandon(SaisieNonCalculee()); });
        if (ferme)
            Quitter_Click();
    });
    connect(Valeurs, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Valeurs_Click(); }); });
    connect(Schema, &QPushButton::clicked, this, [this] { Schema_Click(); });
    connect(Imprimer, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Imprimer_Click(); }); });
    connect(Sauvegarde, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Sauvegarde_Click(); }); });

    Timer1 = new Minuterie(this, 50);
    Timer1->Tick = [this] { PasAnimation(); };
}

// Each caption as high as its wrapped text, stacked up from the bottom of the sketch,
// so that a long wording neither overlaps the one above nor runs out of the picture.
void FenetreMecanisme::PlaceEtiquettesImage1()
{
    int bas = Image1->height() - 2;
    for (auto it = legendesImage1.rbegin(); it != legendesImage1.rend(); ++it) {
        QLabel* l = *it;
        const int largeur = Image1->width() - 4;
        const int hauteur = std::max(l->heightForWidth(largeur), l->fontMetrics().height());
        l->setGeometry(2, bas - hauteur, largeur, hauteur);
        bas -= hauteur + 2;
    }
}

void FenetreMecanisme::Traduit()
{
    Traducteur t(this);
    t.Titre(Texte(d.texteTitre))
        .Legendes({{legende[0], 166},
                   {legende[1], 167},
                   {legende[2], 168},
                   {Imprimer, 21},
                   {Calculer, 174},
                   {Quitter, 14},
                   {Schema, 176},
                   {Valeurs, 177}});
    for (size_t i = 0; i < d.etiquettesImage1.size(); ++i)
        t.Legende(legendesImage1[i], Texte(d.etiquettesImage1[i].second));
    for (size_t i = 0; i < d.champs.size(); ++i) {
        t.Legende(legendesChamps[i], Texte(d.champs[i].texte));
        if (d.champs[i].texteUnite)
            t.Legende(unitesChamps[i], Texte(d.champs[i].texteUnite));
    }
    for (size_t i = 0; i < d.extremes.size(); ++i) {
        const LigneExtremes& x = d.extremes[i];
        if (x.texteUnite)
            t.Legende(unitesExtremes[i], Texte(x.texteUnite));
        if (x.texteLegendeMax)
            t.Legende(legendesExtremes[i].first, Texte(x.texteLegendeMax));
        if (x.texteLegendeMin)
            t.Legende(legendesExtremes[i].second, Texte(x.texteLegendeMin));
    }
}

QLineEdit* FenetreMecanisme::Champ(const QString& nom) const
{
    for (QLineEdit* c : champs)
        if (c->objectName() == nom)
            return c;
    return nullptr;
}

QLabel* FenetreMecanisme::Label(const QString& nom) const { return findChild<QLabel*>(nom); }

double FenetreMecanisme::Extreme(Grandeur g, bool max) const
{
    const ResultatMecanisme& r = e.resultat;
    switch (g) {
    case Grandeur::Position: return max ? r.PositionMax : r.PositionMin;
    case Grandeur::Vitesse: return max ? r.VitesseMax : r.VitesseMin;
    default: return max ? r.AccelerationMax : r.AccelerationMin;
    }
}

void FenetreMecanisme::InitialiseCourbes()
{
    Timer1->Active(false);
    animation = false;
    Image2->Cls();
    Image2->DrawWidth(1);
    const QColor trait = palette().color(QPalette::WindowText);
    Image2->Line(8, 30, 110, 30, trait);
    Image2->Line(8, 5, 8, 55, trait);
    for (int k = 1; k <= 4; ++k)
        Image2->Line(8 + 90.0 / 4 * k, 5, 8 + 90.0 / 4 * k, 55, trait);
    Image2->Refresh();
    for (auto& p : pointPrecedent)
        p.reset();
    for (QLabel* l : legende)
        l->hide();
    for (const LigneExtremes& x : d.extremes) {
        Label(x.labelMax)->clear();
        Label(x.labelMin)->clear();
    }
    Imprimer->setEnabled(false);
    Valeurs->setEnabled(false);
    Grille1->hide();
}

std::vector<PasAngulaire> FenetreMecanisme::Pas(const Plage& p) const
{
    if (p.engagement)
        return PasEngagement(e.resultat);
    std::vector<PasAngulaire> pas;
    for (int theta = p.debut; theta <= p.fin; ++theta) {
        const int j = p.Ligne(theta);
        if (j >= 0 && j <= DerniereLigneCinematique)
            pas.push_back({static_cast<double>(theta), j});
    }
    return pas;
}

double FenetreMecanisme::Debut(const Plage& p) const { return p.engagement ? e.resultat.AngleEngagement : p.debut; }
double FenetreMecanisme::Fin(const Plage& p) const { return p.engagement ? e.resultat.AngleDegagement : p.fin; }

void FenetreMecanisme::TracePointCourbes(const PasAngulaire& pas)
{
    const Plage& p = d.animation;
    const PointCinematique& v = e.resultat.Cinematique[pas.ligne];
    const ResultatMecanisme& r = e.resultat;
    Image2->DrawWidth(1);
    const double etendue = Fin(p) - Debut(p);
    const double x = 8 + (etendue > 0 ? std::fabs((pas.angle - Debut(p)) * 90 / etendue) : 0);
    const std::pair<double, double> points[3] = {{v.Position, r.EchellePosition},
                                                 {v.Vitesse, r.EchelleVitesse},
                                                 {v.Acceleration, r.EchelleAcceleration}};
    const Grandeur grandeurs[3] = {Grandeur::Position, Grandeur::Vitesse, Grandeur::Acceleration};
    // Each point joined to the one before, so that a short sweep still reads as a curve.
    for (int k = 0; k < 3; ++k) {
        if (points[k].second == 0)
            continue;
        const QPointF point(x, 30 - 25 * points[k].first / points[k].second);
        if (pointPrecedent[k])
            Image2->Line(pointPrecedent[k]->x(), pointPrecedent[k]->y(), point.x(), point.y(), CouleurDe(grandeurs[k]));
        else
            Image2->PSet(point.x(), point.y(), CouleurDe(grandeurs[k]));
        pointPrecedent[k] = point;
    }
}

void FenetreMecanisme::AfficheExtremes()
{
    for (const LigneExtremes& x : d.extremes) {
        Label(x.labelMax)->setText(Ecran(Extreme(x.grandeur, true), d.masqueExtremes));
        Label(x.labelMin)->setText(Ecran(Extreme(x.grandeur, false), d.masqueExtremes));
    }
    MontreChiffres();
}

void FenetreMecanisme::MontreChiffres()
{
    // A minimum width is what the layout keeps a label to, whatever its text: each figure
    // asks the room of its whole text, and the window follows.
    for (QLabel* l : findChildren<QLabel*>())
        ElargitAuChiffre(l);
    AgranditAuBesoin(this);
}

void ElargitAuChiffre(QLabel* label)
{
    if (const int mini = label->property(ProprieteChiffre).toInt(); mini > 0)
        label->setMinimumWidth(std::max(mini, label->sizeHint().width()));
}

void MarqueChiffre(QLabel* label, int largeurMini)
{
    label->setProperty(ProprieteChiffre, largeurMini);
    label->setMinimumWidth(largeurMini);
}

void FenetreMecanisme::Calculer_Click()
{
    // What the calculation writes in the fields is judged once it is over.
    const SuiviCalcul::EnCours enCours(suivi);
    FinitAnimation();
    if (d.avantCalcul)
        d.avantCalcul(*this);
    // Letters, "nan", "inf", a zero or a value no mechanism can have: refused with its range, in
    // the words its leaving said; then the first empty field in tab order is asked for.
    ChampsGrandeurs lus;
    for (size_t i = 0; i < champs.size() && i < d.champs.size(); ++i) {
        if (const QString refus = RefusValeur(champs[i]->text(), d.champs[i].grandeur); !refus.isEmpty()) {
            RefuseCommeALaSortie(champs[i], refus);
            return;
        }
        lus.emplace_back(champs[i], d.champs[i].grandeur);
    }
    if (!ControleVides(lus))
        return;
    e.entrees.clear();
    for (QLineEdit* c : champs)
        e.entrees.push_back(Val(c->text()));
    ResultatMecanisme r;
    const std::optional<Avis> refus = d.calcule(e.entrees, r);
    if (refus) {
        if (d.refuse) {
            d.refuse(*this, *refus);
            return;
        }
        RefuseCalcul(*refus);
        return;
    }
    e.resultat = r;
    e.entreesCalculees = e.entrees;
    suivi.Garde(r);
    // The motion plays in the sketch: from the table of values, back to it.
    if (!Grille1->isHidden())
        Schema_Click();
    InitialiseCourbes();
    // The table is complete: the results are offered at once, while the sketch and the
    // curves unroll on the timer.
    for (QLabel* l : legende)
        l->show();
    AfficheExtremes();
    Imprimer->setEnabled(true);
    Valeurs->setEnabled(true);
    ActiveBoutonImprime(true);
    pasAnimation = Pas(d.animation);
    pasSuivant = 0;
    animation = !pasAnimation.empty();
    PasAnimation();
    Timer1->Active(animation);
}

std::pair<QLineEdit*, QString> FenetreMecanisme::RefusDuCalcul(const Avis& refus) const
{
    if (refus.Numero() == TexteDonneeNulle)
        for (QLineEdit* c : champs)
            if (Val(c->text()) == 0)
                return {c, MessageDonneeNulle(c)};
    QString message = refus.Texte();
    QLineEdit* champ = champs.front();
    if (refus.Numero() == TexteGeometrieImpossible) {
        // The lengths the geometry is made of (the speed is none of it), all when it names none.
        std::vector<QLineEdit*> enCause;
        for (size_t i : d.champsRegle)
            if (i < champs.size())
                enCause.push_back(champs[i]);
        if (enCause.empty())
            enCause = champs;
        QStringList valeurs;
        for (QLineEdit* c : enCause)
            valeurs << LegendeChamp(c) + QStringLiteral(" = ") + c->text().trimmed();
        message += QLatin1Char('\n') + Texte(810).arg(valeurs.join(QStringLiteral(", ")));
        if (QLineEdit* c = Champ(d.champGeometrie))
            champ = c;
    }
    if (d.champDuRefus)
        if (QLineEdit* c = Champ(d.champDuRefus(refus)))
            champ = c;
    return {champ, message};
}

void FenetreMecanisme::RefuseCalcul(const Avis& refus)
{
    if (champs.empty()) {
        MsgBox(refus.Texte(), Icone::Exclamation);
        return;
    }
    const auto [champ, message] = RefusDuCalcul(refus);
    RefuseChamp(champ, message);
    // The rule said by Calculer: left again unchanged, its field lets the person go unsaid.
    if (d.regle)
        if (const std::optional<Avis> r = d.regle(e.entrees); r && r->Texte() == refus.Texte())
            regle.Dite(message);
}

void FenetreMecanisme::JugeRegle()
{
    // Not while a refusal is on its way, nor as the window closes.
    if (!d.regle || !isVisible() || RefusEnCours() || Etat.SortieEnJugement)
        return;
    // Judged once every field it names holds a value of its range: an empty one waits, a
    // refused one has its own refusal.
    std::vector<double> valeurs(champs.size(), 0);
    for (size_t i : d.champsRegle) {
        if (i >= champs.size() || i >= d.champs.size())
            return;
        const std::optional<double> v = LitGrandeur(champs[i]->text(), d.champs[i].grandeur);
        if (champs[i]->text().trimmed().isEmpty() || !v || *v <= 0)
            return;
        valeurs[i] = *v;
    }
    const std::optional<Avis> refus = d.regle(valeurs);
    if (!refus) {
        regle.Oublie();
        return;
    }
    const auto [champ, message] = RefusDuCalcul(*refus);
    regle.Sortie(champ, message);
}

void FenetreMecanisme::PasAnimation()
{
    if (!animation)
        return;
    const size_t fin = std::min(pasSuivant + PasParTick, pasAnimation.size());
    for (; pasSuivant < fin; ++pasSuivant) {
        const PasAngulaire& pas = pasAnimation[pasSuivant];
        // Every 5 degrees; a sweep of angles that are not whole draws on its rows.
        if (pas.ligne % 5 == 0) {
            Image1->Cls();
            d.dessine(*Image1, e, pas.angle);
            Image1->Refresh();
        }
        TracePointCourbes(pas);
    }
    Image2->Refresh();
    if (pasSuivant >= pasAnimation.size()) {
        animation = false;
        Timer1->Active(false);
    }
}

void FenetreMecanisme::FinitAnimation()
{
    while (animation)
        PasAnimation();
}

bool FenetreMecanisme::AnimationEnCours() const { return animation; }

void FenetreMecanisme::Valeurs_Click()
{
    Grille1->show();
    Schema->show();
    Image1->hide();
    Valeurs->hide();
    Grille1->setTextMatrix(0, 0, Texte(155));
    Grille1->setTextMatrix(0, 1, Texte(156));
    Grille1->setTextMatrix(0, 2, Texte(157));
    Grille1->setTextMatrix(0, 3, Texte(158));
    const std::vector<PasAngulaire> pas = Pas(d.animation);
    Grille1->setRows(static_cast<int>(pas.size()) + 1);
    int k = 1;
    for (const PasAngulaire& a : pas) {
        const PointCinematique& v = e.resultat.Cinematique[a.ligne];
        // Every row under the crank angle it belongs to.
        Grille1->setTextMatrix(k, 0, AngleLigne(d.animation, a));
        // Each column to its mask's decimals: a residue of a zero reads 0 like its neighbours.
        Grille1->setTextMatrix(k, 1, NombreColonne(v.Position, QStringLiteral("###.#")));
        Grille1->setTextMatrix(k, 2, NombreColonne(v.Vitesse, QStringLiteral("###.##")));
        Grille1->setTextMatrix(k, 3, NombreColonne(v.Acceleration, QStringLiteral("###.##")));
        ++k;
    }
    // Headings and values read whole: a column narrower than its longest text widens,
    // and the grid with it.
    const QFontMetrics fm = Grille1->fontMetrics();
    int total = 0;
    for (int c = 0; c < Grille1->Cols(); ++c) {
        int largeur = Grille1->columnWidth(c);
        for (int r = 0; r < Grille1->Rows(); ++r)
            largeur = std::max(largeur, fm.horizontalAdvance(Grille1->TextMatrix(r, c)) + 12);
        Grille1->setColWidth(c, largeur * 15);
        total += Grille1->columnWidth(c);
    }
    const int cadre = 2 * Grille1->frameWidth() + Grille1->verticalScrollBar()->sizeHint().width() + 2;
    Grille1->setFixedWidth(std::max(Image1->width(), total + cadre));
    // The window widens with its grid, so the curves and their print button stay in view.
    AgranditAuBesoin(this);
}

void FenetreMecanisme::Schema_Click()
{
    Grille1->hide();
    Schema->hide();
    Image1->show();
    Valeurs->show();
}

void FenetreMecanisme::Oublie()
{
    Timer1->Active(false);
    ActiveFicImprimer(true);
    ActiveBoutonImprime(true);
    fermee = true;
    Ouvertes().erase(d.nom);
}

void FenetreMecanisme::closeEvent(QCloseEvent* evenement)
{
    if (!fermeturePrevue) {
        bool admise = false;
        ExecuteCommande([this, &admise] { admise = AccepteAbandon(SaisieNonCalculee()); });
        if (!admise) {
            evenement->ignore();
            return;
        }
        Oublie();
    }
    QWidget::closeEvent(evenement);
}

bool FenetreMecanisme::SaisieNonCalculee() const
{
    // Computed: the fields against the linkage on show; else against the fields as opened.
    return suivi.Present() ? !suivi.Courant() : saisie.Modifiee(this);
}

bool FenetreMecanisme::LiaisonHorsFichier() const
{
    // The table last written holds the rows of these inputs: computed again from the same
    // values, the linkage is still the one in its file.
    return !fermee && suivi.Present() && (!entreesEnregistrees || *entreesEnregistrees != suivi.EntreesGardees());
}

void FenetreMecanisme::FermeDuDehors()
{
    fermeturePrevue = true;
    fermee = true;
    Timer1->Active(false);
    Ouvertes().erase(d.nom);
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}

void FenetreMecanisme::Quitter_Click()
{
    fermeturePrevue = true;
    Oublie();
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}

bool FenetreMecanisme::ResultatsCourants(int texteSansCalcul) const
{
    // Results greyed because the fields differ from their inputs: calculate first.
    if (suivi.Present())
        return suivi.VerifieCourant();
    // Nothing computed in this run; or reopened, the fields and curves empty, an earlier
    // calculation not on show.
    if (e.entreesCalculees.empty())
        MsgBox(Texte(texteSansCalcul), Icone::Information);
    else
        MsgBox(Texte(TexteCalculerDAbord), Icone::Exclamation);
    return false;
}

void FenetreMecanisme::Sauvegarde_Click()
{
    // No calculation of the fields shown: no table to write.
    if (!ResultatsCourants(23))
        return;
    // A name typed without an extension gets ".Txt", under which the file is listed again.
    const QString chemin = DialogueEnregistrerSous(Texte(763), Etat.CheminAppli + QStringLiteral("Profils"), Texte(762),
                                                   QStringLiteral("Txt"), e.dernierFichier);
    if (chemin.isEmpty())
        return;
    // The header names the inputs of the rows below, as they were typed for them.
    QStringList entete;
    QString vitesse;
    for (size_t i = 0; i < d.champs.size(); ++i) {
        const ChampEntree& c = d.champs[i];
        const EntreesChamps& textes = suivi.EntreesGardees();
        const QString tape = i < textes.size() ? textes[i].texte : QString();
        if (c.vitesse)
            vitesse = Texte(172) + QStringLiteral(" = ") + tape + ' ' + Texte(401);
        else if (c.texteFichier)
            entete << Texte(c.texteFichier) + QStringLiteral(" = ") + tape
                    + (c.uniteFixe.isEmpty() ? QString() : QLatin1Char(' ') + c.uniteFixe);
    }
    entete << vitesse;
    QByteArray contenu;
    if (d.tableau.engagement) {
        // Each row under its crank angle, as the grid and the paper head them.
        contenu = TexteTableauMouvement(entete, suivi.ResultatsGardes(), PasEngagement(suivi.ResultatsGardes()));
    } else {
        // A turn's rows under their whole crank angles, as the grid and the paper head them.
        contenu = TexteTableauMouvement(entete, suivi.ResultatsGardes(), d.tableau.debut, d.tableau.fin,
                                        d.tableau.conversion);
    }
    EcritTableauMouvement(chemin, contenu);
    e.dernierFichier = QFileInfo(chemin).fileName();
    entreesEnregistrees = suivi.EntreesGardees();
}

void FenetreMecanisme::Imprimer_Click()
{
    if (!ResultatsCourants(24))
        return;
    Imprimante& p = Printer();
    p.FontName(QStringLiteral("Courier New"));
    p.FontSize(11);
    ImprimeMecanisme();
    ImprimeValeurs();
}

void FenetreMecanisme::ImprimeMecanisme()
{
    Imprimante& p = Printer();
    const ResultatMecanisme& r = e.resultat;
    p.Print();
    p.Print(Blancs(30) + Texte(387) + Blancs(2) + QDate::currentDate().toString(QStringLiteral("dd / MM / yy")));
    for (int i = 0; i < 30; ++i)
        p.Print();
    p.Print(Blancs(20) + Texte(d.texteTitreDonnees));
    p.Print();
    // The inputs of the printed results, not those of a refused press since.
    for (const LigneDonneeImprimee& l : d.donnees) {
        QString ligne = Blancs(10) + Cadre(Texte(l.texte), l.largeur) + l.valeur(e.entreesCalculees) + l.unite;
        if (l.texteUnite)
            ligne += ' ' + Texte(l.texteUnite);
        p.Print(ligne);
    }
    p.Print();
    p.Print();
    p.Print(Blancs(20) + (d.titreResultats ? d.titreResultats() : Texte(d.texteTitreResultats)));
    p.Print();
    // The units in one column after the longest value, whatever the values' lengths.
    std::vector<QString> resultats;
    int colonneUnites = 0;
    for (const LigneResultatImprimee& l : d.resultats) {
        resultats.push_back(Blancs(10) + Cadre(Texte(l.texte), l.largeur)
                            + (l.deuxPoints ? QStringLiteral(" : ") : QString()) + l.valeur(r));
        colonneUnites = std::max(colonneUnites, static_cast<int>(resultats.back().size()) + 2);
    }
    for (size_t i = 0; i < resultats.size(); ++i) {
        const LigneResultatImprimee& l = d.resultats[i];
        p.Print(resultats[i] + Blancs(colonneUnites - static_cast<int>(resultats[i].size()))
                + (l.texteUnite ? Texte(l.texteUnite) : l.unite));
    }

    // The graph, in millimetres.
    p.ScaleMode(EchelleImpression::Millimetres);
    p.DrawWidth(1);
    const double axe = d.axeGraphe;
    const double pleines[3] = {45, 40, 35};
    const int noms[3] = {156, 157, 241};
    const Grandeur grandeurs[3] = {Grandeur::Position, Grandeur::Vitesse, Grandeur::Acceleration};
    const double echelles[3] = {r.EchellePosition, r.EchelleVitesse, r.EchelleAcceleration};
    for (int k = 0; k < 3; ++k) {
        const double max = Extreme(grandeurs[k], true), min = Extreme(grandeurs[k], false);
        const bool toujours = (k == 0 && d.positionDessus) || (k == 1 && d.vitesseDessus);
        // Equal magnitudes (a symmetric swing, up to the last digit of a double) go below.
        const bool egales = std::fabs(std::fabs(max) - std::fabs(min)) <= 1e-9 * std::max(std::fabs(max), std::fabs(min));
        const bool dessus = toujours || (!egales && std::fabs(max) > std::fabs(min));
        // The line is drawn where the curve reaches its extreme and carries that extreme: a
        // shaper's curve is scaled by the whole swing, so its lever's ±A lie half way up.
        const double extreme = dessus ? max : min;
        const double hauteur = std::fabs(extreme) == echelles[k] || echelles[k] == 0
                                   ? pleines[k]
                                   : pleines[k] * std::fabs(extreme) / echelles[k];
        const double y = dessus ? axe - hauteur : axe + hauteur;
        // Its figure ends short of the frame's line, whatever its length.
        const QString echelle = NombrePapier(extreme, QStringLiteral("###.##"));
        p.CurrentX(std::min(20.0, 34 - p.TextWidth(echelle)));
        p.CurrentY(y - 2);
        p.PrintSuite(echelle);
        for (int x = 35; x <= 160; ++x)
            p.PSet(x, y);
        p.CurrentX(161);
        p.CurrentY(y - 2);
        p.PrintSuite(Texte(noms[k]));
    }
    p.Line(35, axe, 160, axe);
    p.Line(35, 10, 35, d.basCadre);
    p.Line(155, 10, 155, d.basCadre);
    p.DrawWidth(5);
    const Plage& g = d.graphe;
    const double etendue = Fin(g) - Debut(g);
    for (const PasAngulaire& a : Pas(g)) {
        const PointCinematique& v = r.Cinematique[a.ligne];
        const double x = 35 + (etendue > 0 ? (a.angle - Debut(g)) * 120 / etendue : 0);
        const std::pair<double, double> points[3] = {{v.Position * 45, r.EchellePosition},
                                                     {v.Vitesse * 40, r.EchelleVitesse},
                                                     {v.Acceleration * 35, r.EchelleAcceleration}};
        for (const auto& [valeur, echelle] : points)
            if (echelle != 0)
                p.PSet(x, axe - valeur / echelle);
    }
    p.DrawWidth(1);
    p.ScaleMode(EchelleImpression::Twips);
    p.NewPage();
}

void FenetreMecanisme::ImprimeValeurs()
{
    Imprimante& p = Printer();
    auto entete = [&p] {
        p.PrintSuite(Blancs(10));
        for (int t : {155, 156, 157, 241}) {
            p.ZoneSuivante();
            p.PrintSuite(Texte(t));
        }
        p.Print();
    };
    entete();
    p.Print();
    int lignes = 1, page = 1;
    for (const PasAngulaire& a : Pas(d.tableau)) {
        ++lignes;
        if (lignes == 65) {
            p.Print();
            p.Print(Blancs(50) + Texte(413) + d.blancsPied + NombreImprime(page));
            ++page;
            p.NewPage();
            p.Print();
            entete();
            p.Print();
            lignes = 2;
        }
        const PointCinematique& v = e.resultat.Cinematique[a.ligne];
        // Every item after the margin starts a print zone, as the headings do.
        p.PrintSuite(Blancs(10));
        p.ZoneSuivante();
        // Under the crank angle of the row, as the grid shows it.
        p.PrintSuite(AngleLigne(d.tableau, a));
        for (double x : {v.Position, v.Vitesse, v.Acceleration}) {
            p.ZoneSuivante();
            p.PrintSuite(NombreColonne(x, QStringLiteral("###.###")));
        }
        p.Print();
    }
    p.Print();
    p.Print();
    p.Print(Blancs(50) + Texte(400));
    p.EndDoc();
}

FenetreMecanisme* FenetreOuverte(const QString& nom)
{
    const auto it = Ouvertes().find(nom);
    return it == Ouvertes().end() ? nullptr : it->second.data();
}

void EnregistreMecanisme(const DescriptionMecanisme& description)
{
    // Kept as long as the registration (the run): a window closed and opened again finds
    // its last calculation.
    auto etat = std::make_shared<EtatMecanisme>();
    const QString nom = description.nom;
    const DescriptionMecanisme* d = &description;
    ServicesGene.Ouvertures[nom] = [d, nom, etat] {
        auto* f = new FenetreMecanisme(*d, etat);
        Ouvertes()[nom] = f;
        AfficheFenetreGenerateur(f);
        CentreUneFois(f);
    };
    Services.FermeturesFenetres.push_back([nom] {
        if (FenetreMecanisme* f = FenetreOuverte(nom))
            f->FermeDuDehors();
    });
}
