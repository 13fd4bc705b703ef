#include "Indexeur.h"

#include "generators/mechanisms/calc/Cinematique.h"
#include "ModeleMecanisme.h"

#include "platform/Placement.h"
#include "generators/frame/ImageDessin.h"
#include "generators/frame/ServicesGene.h"
#include "localisation/Traducteur.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/Minuterie.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace {
constexpr double PixelsParMm = 4;
constexpr int TexteInertieAjoutee = 821;
constexpr int TexteValeurCalculee = 1100; // "(worked out)"
// "The results of the open study are kept in no file ... Close the study?"
constexpr int TexteResultatsSansFichier = 1400;
// "Mean power over the index": the paper says what the mean is taken over, as the help does.
constexpr int TextePuissanceMoyenneIndexage = 1870;

// A worked-out value to four significant digits, no exponent, no trailing zeros.
QString ChiffresLisibles(double v)
{
    if (v == 0 || !std::isfinite(v))
        return Chiffres(v);
    const int decimales = std::clamp(3 - static_cast<int>(std::floor(std::log10(std::fabs(v)))), 0, 12);
    QString t = QString::number(v, 'f', decimales);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}
// Law points plotted at each tick of the curve's timer.
constexpr int PointsParTick = 4;
// More slots than this would not show on a turret 15 mm across.
constexpr int ArretsDessinesMax = 360;

// The quantity of each field (below).
GrandeurPhysique GrandeurChamp(const QString& nom);

QPointer<Indexeur>& Ouvert()
{
    static QPointer<Indexeur> fenetre;
    return fenetre;
}

QString Blancs(int n) { return QString(n, ' '); }

// A field's focus-out with its reason: a click on a button is told apart from a Tab or an
// Enter. The focus lent to a message box or a popup is no leaving.
class SortieChamp : public QObject {
public:
    SortieChamp(QObject* parent, std::function<void(Qt::FocusReason)> a) : QObject(parent), action(std::move(a)) {}
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::FocusOut && !FocusHorsSaisie(evenement))
            action(static_cast<QFocusEvent*>(evenement)->reason());
        return false;
    }

private:
    std::function<void(Qt::FocusReason)> action;
};
// The lines the red line of refusal keeps, shown or not: its longest text at the frame's width.
constexpr int LignesRefusGardees = 4;
QString Cadre(const QString& texte, int largeur) { return (texte + Blancs(largeur)).left(largeur); }

// Input rows: field, caption, caption text, unit label, fixed unit, unit text.
struct LigneEntree {
    const char* champ;
    const char* legende;
    int texte;
    const char* unite;
    const char* uniteFixe;
    int texteUnite;
};
// In the order of the Enter chain.
constexpr LigneEntree Entrees[] = {
    {"Text1", "Label3", 266, "Label8", "kg·m²", 0}, {"Text2", "Label6", 267, "Label9", "N·m", 0},
    {"Text3", "Label7", 268, "Label10", "N·m", 0},  {"Text4", "Label2", 269, nullptr, nullptr, 0},
    {"Text5", "Label5", 270, "Label11", nullptr, 173}, {"Text9", "Label41", 271, nullptr, nullptr, 0},
    {"Text6", "Label1", 272, "Label12", nullptr, 287}, {"Text7", "Label4", 273, "Label13", nullptr, 401},
    {"Text8", "Label33", 274, nullptr, nullptr, 0}};

// Result rows: caption, caption text, value label, unit label, unit.
struct LigneResultat {
    const char* legende;
    int texte;
    const char* valeur;
    const char* unite;
    const char* uniteFixe;
};
constexpr LigneResultat Resultats[] = {{"Label15", 275, "Label26", "Label27", "N·m"},
                                       {"Label16", 245, "Label28", "Label29", "N·m"},
                                       {"Label25", 276, "Label30", "Label31", "N·m"},
                                       {"Label17", 277, "Label34", "Label35", "kW"},
                                       {"Label18", 278, "Label37", "Label36", "kW"}};
struct ValeurResultat {
    const char* label;
    double valeur;
    const char* masque;
};
std::array<ValeurResultat, 5> ValeursResultats(const CouplesIndexeur& c)
{
    return {{{"Label26", c.CoupleSortie, "#####.##"},
             {"Label28", c.CoupleEntree, "####.##"},
             {"Label34", c.PuissancePointe, "##.##"},
             {"Label37", c.PuissanceMoyenne, "##.##"},
             {"Label30", c.CoupleFatigue, "####.##"}}};
}

} // namespace

Indexeur::Indexeur(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Indexeur"));
    setAttribute(Qt::WA_DeleteOnClose);
    Construit();
    // The commands that close every window ask as Quit does: typed values first, then
    // results that no file keeps.
    SuitSaisie(this, [this] { return calcul.Perimes() || (!calcul.Present() && saisie.Modifiee(this)); });
    SuitResultatsSansFichier(this, [this] { return calcul.Present() && !calcul.Perimes(); });
    // File > Print in front of it prints the drive, which judges its results; it saves nothing.
    SuitTravail(this, {[this] { return !fermetureAdmise && calcul.Present(); }, {},
                       [this](const OptionsImpression&) { Imprimer_Click(); }, {}, {}});
    ActiveFicImprimer(false);
    ActiveBoutonImprime(false);
    regleDeparts.Champs({Champ(QStringLiteral("Text5")), Champ(QStringLiteral("Text9")), Champ(QStringLiteral("Text6")),
                         Champ(QStringLiteral("Text7")), Champ(QStringLiteral("Text8"))});
    Traduit();
    MontreLoi();
    // The first field waits with the focus, so it shows cyan until the user leaves it.
    Champ(QStringLiteral("Text1"))->setFocus(Qt::OtherFocusReason);
    saisie.Note(this);
    // The texts as opened are read: the cam type's 1 is k.
    for (const auto& [nom, champ] : champs)
        lus[nom] = champ->text();
}

void Indexeur::Construit()
{
    auto label = [](QWidget* parent, const char* nom, const QString& texte = QString()) {
        auto* l = new QLabel(texte, parent);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };

    auto* frame2 = Frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g2 = new QGridLayout(frame2);
    std::vector<QWidget*> chaine;
    int ligne = 0;
    for (const LigneEntree& e : Entrees) {
        legendesEntrees.push_back(label(frame2, e.legende));
        g2->addWidget(legendesEntrees.back(), ligne, 0);
        auto* champ = new QLineEdit(frame2);
        champ->setObjectName(QString::fromLatin1(e.champ));
        champ->setFixedWidth(80);
        ColoreAuFocus(champ);
        champs[champ->objectName()] = champ;
        chaine.push_back(champ);
        g2->addWidget(champ, ligne, 1);
        // A refusal names the field by the caption of its own row.
        legendesEntrees.back()->setBuddy(champ);
        unitesEntrees.push_back(
            e.unite ? label(frame2, e.unite, e.uniteFixe ? QString::fromUtf8(e.uniteFixe) : QString()) : nullptr);
        if (e.unite)
            g2->addWidget(unitesEntrees.back(), ligne, 2);
        ++ligne;
    }
    Champ(QStringLiteral("Text9"))->setText(QStringLiteral("1"));

    auto* frame1 = Frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(frame1);
    g1->addWidget(Label14 = label(frame1, "Label14"), 0, 0, 1, 3);
    ligne = 1;
    for (const LigneResultat& r : Resultats) {
        legendesResultats.push_back(label(frame1, r.legende));
        g1->addWidget(legendesResultats.back(), ligne, 0);
        QLabel* valeur = label(frame1, r.valeur);
        MarqueChiffre(valeur, 70);
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g1->addWidget(valeur, ligne, 1);
        g1->addWidget(label(frame1, r.unite, QString::fromUtf8(r.uniteFixe)), ligne, 2);
        ++ligne;
    }

    // Why the results are withdrawn, when the inputs are all there.
    LabelRefus = label(frame1, "LabelRefus");
    EtiquetteSurPlusieursLignes(LabelRefus);
    {
        QPalette p = LabelRefus->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        LabelRefus->setPalette(p);
    }
    // Its place is kept while it is hidden: the line appearing never grows nor moves the
    // window under the pointer (a click aimed at a field would land beside it).
    {
        QSizePolicy garde = LabelRefus->sizePolicy();
        garde.setRetainSizeWhenHidden(true);
        LabelRefus->setSizePolicy(garde);
        LabelRefus->setMinimumHeight(LabelRefus->fontMetrics().lineSpacing() * LignesRefusGardees);
    }
    LabelRefus->hide();
    g1->addWidget(LabelRefus, ligne, 0, 1, 3);

    auto* frame3 = Frame3 = new QGroupBox(this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g3 = new QGridLayout(frame3);
    // The law drawn is the law the drive is sized with: its name and its own coefficients.
    g3->addWidget(Label19 = label(frame3, "Label19"), 0, 0);
    g3->addWidget(label(frame3, "Label42"), 0, 1);
    g3->addWidget(Label20 = label(frame3, "Label20"), 1, 0);
    g3->addWidget(label(frame3, "Label22"), 1, 1);
    g3->addWidget(Label21 = label(frame3, "Label21"), 2, 0);
    g3->addWidget(label(frame3, "Label23"), 2, 1);
    g3->addWidget(Label39 = label(frame3, "Label39"), 3, 0);
    g3->addWidget(label(frame3, "Label40", QStringLiteral("1.4")), 3, 1);
    g3->addWidget(Label32 = label(frame3, "Label32"), 4, 0, 1, 2);
    g3->addWidget(Label38 = label(frame3, "Label38"), 5, 0, 1, 2);
    // The calculation adds the inertia of the drive's own output to the load's.
    g3->addWidget(Label43 = label(frame3, "Label43"), 6, 0, 1, 2);
    EtiquetteSurPlusieursLignes(Label43);

    Picture1 = new ImageDessin(17, 15, PixelsParMm, Qt::black, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    Picture2 = new ImageDessin(87, 38, PixelsParMm, Qt::white, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Dessin = new QPushButton(QStringLiteral("...."), this);
    Dessin->setObjectName(QStringLiteral("Dessin"));
    Imprimer = new QPushButton(this);
    Imprimer->setObjectName(QStringLiteral("Imprimer"));
    Imprimer->setEnabled(false);
    Quitter = new QPushButton(this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    // Enter leaves a field as Tab does: it is read, then checked; refused, the focus stays
    // on it (a check that waited for the focus to go out would miss it while a box had
    // taken the window's activation). Enter in the last field reads and checks it and
    // stays, never reaching Quit. A value said refused, unchanged, goes as an accepted one.
    for (size_t i = 0; i < chaine.size(); ++i) {
        auto* champ = static_cast<QLineEdit*>(chaine[i]);
        QPointer<QWidget> suivant(i + 1 < chaine.size() ? chaine[i + 1] : nullptr);
        EntreeLance(
            champ,
            [this, champ, suivant] {
                const QString nom = champ->objectName();
                ExecuteCommande([this, &nom] { LitChamp(nom); });
                if (!SortieAdmise(champ->objectName()))
                    return;
                if (suivant && suivant->isEnabled())
                    suivant->setFocus(Qt::TabFocusReason);
                else
                    champ->selectAll();
            },
            suivant ? suivant.data() : champ);
    }
    chaine.push_back(Quitter);
    EntreeClique(Quitter);
    for (size_t i = 0; i + 1 < chaine.size(); ++i)
        setTabOrder(chaine[i], chaine[i + 1]);

    auto* courbe = new QHBoxLayout;
    courbe->addWidget(Picture2);
    auto* cote = new QVBoxLayout;
    cote->addWidget(Picture1);
    cote->addWidget(Dessin);
    cote->addStretch();
    courbe->addLayout(cote);
    auto* droite = new QVBoxLayout;
    droite->addWidget(frame1);
    droite->addWidget(frame3);
    droite->addLayout(courbe);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Imprimer);
    boutons->addWidget(Quitter);
    droite->addLayout(boutons);
    auto* tout = new QHBoxLayout(this);
    tout->addWidget(frame2);
    tout->addLayout(droite);

    // Any change of a field's text (a key, a paste, the context menu, the program): results
    // of other values are greyed and do not print.
    for (const LigneEntree& l : Entrees)
        calcul.Suit({Champ(QString::fromLatin1(l.champ))});
    // The data as read, with the digits a derived time or speed has beyond its field's.
    calcul.SuitValeur([this] {
        const DonneesIndexeur& d = donnees;
        QStringList t;
        for (double v : {d.MomentInertie, d.CoupleFriction, d.CoupleTravail, d.NombreStops, d.AngleIndexageCame,
                         d.FacteurTypeCame, d.TempsIndexage, d.VitesseEntreeIndexeur, d.DemarragesMinute})
            t << QString::number(v, 'g', 17);
        return t.join(QLatin1Char(' '));
    });
    {
        std::vector<QWidget*> resultats;
        for (const LigneResultat& r : Resultats)
            resultats.push_back(Label(QString::fromLatin1(r.valeur)));
        calcul.Montre(resultats);
    }
    calcul.ApresMarque([this](bool perimes) {
        Imprimer->setEnabled(!perimes && calcul.Present() && calcul.ResultatsGardes().donnees.DemarragesMinute > 0);
    });
    for (const auto& [nom, champ] : champs)
        champ->installEventFilter(new SortieChamp(champ, [this, n = nom](Qt::FocusReason r) { Champ_LostFocus(n, r); }));
    connect(Dessin, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Dessin_Click(); }); });
    connect(Imprimer, &QPushButton::clicked, this, [this] { ExecuteCommande([this] { Imprimer_Click(); }); });
    connect(Quitter, &QPushButton::clicked, this, [this] { Quitter_Click(); });

    Timer1 = new Minuterie(this, 50);
    Timer1->Tick = [this] { PasAnimation(); };
}

void Indexeur::Traduit()
{
    Traducteur t(this);
    t.Titre(Texte(144))
        .Legendes({{Frame1, 215}, {Frame2, 263}, {Frame3, 265}, {Label14, 288}});
    for (size_t i = 0; i < std::size(Entrees); ++i) {
        t.Legende(legendesEntrees[i], Texte(Entrees[i].texte));
        if (Entrees[i].texteUnite)
            t.Legende(unitesEntrees[i], Texte(Entrees[i].texteUnite));
    }
    for (size_t i = 0; i < std::size(Resultats); ++i)
        t.Legende(legendesResultats[i], Texte(Resultats[i].texte));
    t.Legendes({{Label19, 279},
                {Label20, 280},
                {Label21, 281},
                {Label39, 282},
                {Label32, 283},
                {Label38, 284},
                {Label43, TexteInertieAjoutee},
                {Imprimer, 21},
                {Quitter, 14}});
}

QLineEdit* Indexeur::Champ(const QString& nom) const
{
    const auto it = champs.find(nom);
    return it == champs.end() ? nullptr : it->second;
}

QLabel* Indexeur::Label(const QString& nom) const { return findChild<QLabel*>(nom); }

void Indexeur::MontreLoi()
{
    if (loiCouples.Points.empty() && MontreRefus(LoiCouplesDessinee(*Etat.Lois, loiCouples)))
        return;
    Label(QStringLiteral("Label42"))->setText(loiCouples.NomLoi);
    Label(QStringLiteral("Label22"))->setText(NombreEcran(loiCouples.Ca, QStringLiteral("##.###")));
    Label(QStringLiteral("Label23"))->setText(NombreEcran(loiCouples.Cv, QStringLiteral("##.###")));
}

void Indexeur::CalculCouples()
{
    MontreLoi();
    // A field that holds a refused value has given nothing: no results from the value it
    // held before.
    // The stops, the angle, the time and the speed left empty are only not given yet.
    bool lisibles = true;
    QString raison; // a value typed that is not one of its field: the results say why they went
    for (const LigneEntree& l : Entrees) {
        const QString nom = QString::fromLatin1(l.champ);
        const QString texte = Champ(nom)->text();
        const bool attendu = texte.trimmed().isEmpty()
                             && (nom == QLatin1String("Text4") || nom == QLatin1String("Text5")
                                 || nom == QLatin1String("Text6") || nom == QLatin1String("Text7"));
        if (!attendu && !LitGrandeur(texte, GrandeurChamp(nom))) {
            lisibles = false;
            if (raison.isEmpty() && !texte.trimmed().isEmpty())
                raison = MessageDuChamp(LegendeChamp(Champ(nom)), MessagePlage(texte, GrandeurChamp(nom)));
        }
        // Results on show that a value emptied since withdraws (the stations, the angle)
        // say which: a field never typed yet is only not given.
        if (attendu && raison.isEmpty() && calcul.Affiches())
            raison = MessageDuChamp(LegendeChamp(Champ(nom)), Texte(TexteDonneeVide));
    }
    const std::optional<Avis> refus =
        lisibles ? CalculeCouplesIndexeur(donnees, loiCouples, couples) : Avis(Tx(TexteDonneeNulle));
    // Results withdrawn for a reason the user did not see coming (the speed now below the
    // starts a minute, a value out of its range left by the mouse) say it where they were;
    // missing inputs are only not yet typed.
    if (raison.isEmpty() && refus && refus->Numero() != TexteDonneeNulle)
        raison = refus->Texte();
    if (!raison.isEmpty()) {
        LabelRefus->setText(raison);
        // Its whole text at the frame's width, the window grown to it.
        const int largeur = std::max(LabelRefus->width(), Frame1->contentsRect().width() - 20);
        LabelRefus->setMinimumHeight(std::max(
            LabelRefus->fontMetrics().lineSpacing() * LignesRefusGardees,
            LabelRefus->fontMetrics()
                .boundingRect(QRect(0, 0, std::max(largeur, 100), 10000), Qt::TextWordWrap, LabelRefus->text())
                .height()));
        LabelRefus->show();
        AgranditAuBesoin(this);
    } else
        LabelRefus->hide();
    if (refus) {
        calcul.Oublie();
        return;
    }
    calcul.Garde({donnees, couples, Derives(), loiCouples.NomLoi, loiCouples.Ca, loiCouples.Cv});
    for (const auto& [label, valeur, masque] : ValeursResultats(couples))
        Label(QString::fromLatin1(label))->setText(NombreEcran(valeur, QString::fromLatin1(masque)));
    // No starts per minute, no fatigue torque (a zero would read as no load at all).
    if (!(donnees.DemarragesMinute > 0))
        Label(QStringLiteral("Label30"))->clear();
    // A large torque widens its label, and the window with it.
    for (const LigneResultat& r : Resultats)
        ElargitAuChiffre(Label(QString::fromLatin1(r.valeur)));
    AgranditAuBesoin(this);
    if (donnees.DemarragesMinute > 0) {
        Imprimer->setEnabled(true);
        ActiveBoutonImprime(true);
    }
}

namespace {
// The quantity of each field of the indexing drive. Friction only holds back: never negative.
GrandeurPhysique GrandeurChamp(const QString& nom)
{
    static const std::map<QString, GrandeurPhysique> grandeurs = {
        {QStringLiteral("Text1"), GrandeurPhysique::Inertie},      {QStringLiteral("Text2"), GrandeurPhysique::CoupleCapacite},
        {QStringLiteral("Text3"), GrandeurPhysique::Couple},       {QStringLiteral("Text4"), GrandeurPhysique::NbArrets},
        {QStringLiteral("Text5"), GrandeurPhysique::AngleIndexage},    {QStringLiteral("Text6"), GrandeurPhysique::Temps},
        {QStringLiteral("Text7"), GrandeurPhysique::VitesseRotation},
        {QStringLiteral("Text8"), GrandeurPhysique::VitesseRotation},
        {QStringLiteral("Text9"), GrandeurPhysique::TypeCame}};
    const auto i = grandeurs.find(nom);
    return i == grandeurs.end() ? GrandeurPhysique::Coordonnee : i->second;
}
// A time, a number of stops or a number of starts a minute of 0 typed is none: refused like
// any value out of its range (their ranges start above 0).
bool ZeroRefuse(const QString& nom)
{
    return nom == QLatin1String("Text6") || nom == QLatin1String("Text4") || nom == QLatin1String("Text8");
}
} // namespace

bool Indexeur::ControlePlages()
{
    for (int k = 1; k <= 9; ++k) {
        const QString nom = QStringLiteral("Text%1").arg(k);
        if (QLineEdit* champ = Champ(nom); champ && !ControleChamp(champ, GrandeurChamp(nom)))
            return false;
    }
    return true;
}

void Indexeur::LitSaisie()
{
    for (const LigneEntree& l : Entrees)
        LitChamp(QString::fromLatin1(l.champ));
}

void Indexeur::LitChamp(const QString& nom)
{
    QLineEdit* champ = Champ(nom);
    if (!champ)
        return;
    // Left untouched (or as the window wrote it): nothing new is read. A time or speed the
    // window worked out keeps the unrounded value it shows rounded, and stays worked out.
    // Typed again, even to the same text, it is the user's value once more.
    if (const auto l = lus.find(nom); l != lus.end() && l->second == champ->text() && !champ->isModified())
        return;
    lus[nom] = champ->text();
    champ->setModified(false);
    // Whatever was read, results computed from other values are greyed once it is over.
    const SuiviCalcul::EnCours enCours(calcul);
    ecrits.erase(nom);
    if (nom == champEcrit)
        champEcrit.clear();
    // A value that is no number of its range computes nothing; leaving the field, the
    // drawing and the printout refuse it with its range. A time or speed worked out from the
    // value before does not stay.
    DonneesIndexeur& d = donnees;
    if (!LitGrandeur(champ->text(), GrandeurChamp(nom))) {
        // The stops, the angle, the time and the speed are taken only as the field gives them:
        // a value refused or emptied keeps none behind it, nor what was worked out from it.
        if (nom == QLatin1String("Text4"))
            d.NombreStops = 0;
        else if (nom == QLatin1String("Text5")) {
            d.AngleIndexageCame = 0;
            OublieDerive(QStringLiteral("Text6"));
            OublieDerive(QStringLiteral("Text7"));
        } else if (nom == QLatin1String("Text6")) {
            d.TempsIndexage = 0;
            OublieDerive(QStringLiteral("Text7"));
        } else if (nom == QLatin1String("Text7")) {
            d.VitesseEntreeIndexeur = 0;
            OublieDerive(QStringLiteral("Text6"));
        }
        CalculCouples();
        return;
    }
    const double v = Val(champ->text());
    auto ecrit = [this](const char* nomChamp, double valeur) {
        QLineEdit* c = Champ(QString::fromLatin1(nomChamp));
        c->setText(NombreChamp(valeur, QStringLiteral("###.##")));
        champEcrit = c->objectName();
        ecrits[champEcrit] = c->text();
        lus[champEcrit] = c->text();
    };
    if (nom == QLatin1String("Text1")) {
        d.MomentInertie = v;
        CalculCouples();
    } else if (nom == QLatin1String("Text2")) {
        d.CoupleFriction = v;
        CalculCouples();
    } else if (nom == QLatin1String("Text3")) {
        d.CoupleTravail = v;
        CalculCouples();
    } else if (nom == QLatin1String("Text8")) {
        d.DemarragesMinute = v;
        CalculCouples();
    } else if (nom == QLatin1String("Text4")) {
        // None or 0 stops: no stops kept, so no results from an earlier count.
        d.NombreStops = v > 0 ? v : 0;
        CalculCouples();
        if (v > 0)
            MontreTourelle(1 / v);
    } else if (nom == QLatin1String("Text5")) {
        if (v > 0) {
            d.AngleIndexageCame = v;
            LieTempsEtVitesse(ecrit);
        } else {
            d.AngleIndexageCame = 0;
            OublieDerive(QStringLiteral("Text6"));
            OublieDerive(QStringLiteral("Text7"));
        }
        CalculCouples();
    } else if (nom == QLatin1String("Text6")) {
        d.TempsIndexage = v;
        if (d.FacteurTypeCame * d.TempsIndexage * d.AngleIndexageCame > 0) {
            d.VitesseEntreeIndexeur = VitesseDeTempsIndexage(d.AngleIndexageCame, d.TempsIndexage, d.FacteurTypeCame);
            ecrit("Text7", d.VitesseEntreeIndexeur);
            CalculCouples();
        }
    } else if (nom == QLatin1String("Text7")) {
        d.VitesseEntreeIndexeur = v;
        if (d.FacteurTypeCame * d.VitesseEntreeIndexeur * d.AngleIndexageCame > 0) {
            d.TempsIndexage = TempsIndexageDeVitesse(d.AngleIndexageCame, d.VitesseEntreeIndexeur, d.FacteurTypeCame);
            ecrit("Text6", d.TempsIndexage);
            CalculCouples();
        }
    } else if (nom == QLatin1String("Text9")) {
        d.FacteurTypeCame = v;
        if (d.FacteurTypeCame * d.AngleIndexageCame > 0) {
            LieTempsEtVitesse(ecrit);
            CalculCouples();
        }
    }
}

void Indexeur::LieTempsEtVitesse(const std::function<void(const char*, double)>& ecrit)
{
    // What the user typed stays, the other follows, and the torques come from that pair:
    // a typed speed gives the time, a typed time gives the speed. Neither typed yet: the
    // one given gives the other.
    DonneesIndexeur& d = donnees;
    const double k = d.FacteurTypeCame, angle = d.AngleIndexageCame;
    const bool tempsCalcule = ecrits.count(QStringLiteral("Text6")) > 0;
    if (tempsCalcule && k * d.VitesseEntreeIndexeur * angle > 0) {
        d.TempsIndexage = TempsIndexageDeVitesse(angle, d.VitesseEntreeIndexeur, k);
        ecrit("Text6", d.TempsIndexage);
    } else if (k * d.TempsIndexage * angle > 0) {
        d.VitesseEntreeIndexeur = VitesseDeTempsIndexage(angle, d.TempsIndexage, k);
        ecrit("Text7", d.VitesseEntreeIndexeur);
    } else if (k * d.VitesseEntreeIndexeur * angle > 0) {
        d.TempsIndexage = TempsIndexageDeVitesse(angle, d.VitesseEntreeIndexeur, k);
        ecrit("Text6", d.TempsIndexage);
    }
}

void Indexeur::OublieDerive(const QString& nom)
{
    if (!ecrits.count(nom))
        return;
    ecrits.erase(nom);
    if (champEcrit == nom)
        champEcrit.clear();
    Champ(nom)->clear();
    lus[nom] = QString();
    if (nom == QLatin1String("Text6"))
        donnees.TempsIndexage = 0;
    else
        donnees.VitesseEntreeIndexeur = 0;
}

void Indexeur::Champ_LostFocus(const QString& nom, Qt::FocusReason raison)
{
    // Only when the user moves on within the window: to another field, or by the keyboard
    // to a button (Enter from the last field goes to Quitter). A click on a button is the
    // button's own check; a message box taking the focus is no leaving.
    QLineEdit* champ = Champ(nom);
    QWidget* suivant = QApplication::focusWidget();
    // The focus a refusal sends back passes through the field the user was going to: that
    // field is not being left by the user.
    if (!champ || refusEnCours || RefusEnCours() || suivant == champ)
        return;
    // Left, however and for wherever: what it holds is read, and the results follow.
    ExecuteCommande([this, &nom] { LitChamp(nom); });
    if (!suivant || !isAncestorOf(suivant))
        return;
    bool versChamp = false;
    for (const auto& [autre, c] : champs)
        versChamp = versChamp || c == suivant;
    if (!versChamp && raison == Qt::MouseFocusReason)
        return;
    SortieAdmise(nom);
}

bool Indexeur::SortieAdmise(const QString& nom)
{
    QLineEdit* champ = Champ(nom);
    if (!champ || refusEnCours)
        return true;
    const QScopedValueRollback<bool> refus(refusEnCours, true);
    const QString texte = champ->text();
    const GrandeurPhysique g = GrandeurChamp(nom);
    // The stops, the angle, the time, the speed and the starts left empty wait: the time
    // for the speed to give it, the others for the drawing and the printout, which need
    // them and name them. The inertia, the torques and the cam type count in every result.
    const bool attend = nom == QLatin1String("Text4") || nom == QLatin1String("Text5") || nom == QLatin1String("Text6")
                        || nom == QLatin1String("Text7") || nom == QLatin1String("Text8");
    if (texte.trimmed().isEmpty() && attend)
        return RefusSortie(champ, QString());
    if (!LitGrandeur(texte, g) || (ZeroRefuse(nom) && Val(texte) == 0))
        return RefusSortie(champ, MessagePlage(texte, g));
    // The starts a minute against k N: told once by whichever field left breaks it, the
    // starts or the angle, the cam type, the time or the speed that lowered N below them;
    // the person then goes where they went (the starts or the speed mend it).
    if (nom == QLatin1String("Text8") || nom == QLatin1String("Text5") || nom == QLatin1String("Text9")
        || nom == QLatin1String("Text6") || nom == QLatin1String("Text7")) {
        regleDeparts.Sortie(champ, RefusDeparts(), Icone::Critique, false);
        return true;
    }
    return RefusSortie(champ, QString());
}

std::set<QString> Indexeur::Derives() const
{
    std::set<QString> d;
    for (const auto& [nom, texte] : ecrits)
        d.insert(nom);
    return d;
}

std::vector<QWidget*> Indexeur::ChampsIndispensables(bool departs) const
{
    std::vector<QWidget*> champs{Champ(QStringLiteral("Text4")), Champ(QStringLiteral("Text5")),
                                 Champ(QStringLiteral("Text9")), Champ(QStringLiteral("Text6"))};
    if (departs)
        champs.push_back(Champ(QStringLiteral("Text8")));
    return champs;
}

bool Indexeur::ControleIndispensables()
{
    // Without a Calculate button, missing results are said by the field that holds them back.
    const std::pair<const char*, GrandeurPhysique> requis[] = {{"Text4", GrandeurPhysique::NbArrets},
                                                               {"Text5", GrandeurPhysique::AngleIndexage},
                                                               {"Text6", GrandeurPhysique::Temps}};
    for (const auto& [nom, grandeur] : requis) {
        QLineEdit* champ = Champ(QString::fromLatin1(nom));
        if (Val(champ->text()) > 0)
            continue;
        RefuseChamp(champ, MessagePlage(champ->text(), grandeur));
        return false;
    }
    return true;
}

bool Indexeur::ControleDeparts()
{
    QLineEdit* champ = Champ(QStringLiteral("Text8"));
    if (LitGrandeur(champ->text(), GrandeurPhysique::VitesseRotation).value_or(0) > 0)
        return true;
    RefuseChamp(champ, MessagePlage(champ->text(), GrandeurPhysique::VitesseRotation));
    return false;
}

QString Indexeur::RefusDeparts() const
{
    // A value refused by its range has had its message; the speed is the one the torques
    // come from (the time's), or the one typed while no time gives it.
    const DonneesIndexeur& d = donnees;
    if (!LitGrandeur(Champ(QStringLiteral("Text8"))->text(), GrandeurChamp(QStringLiteral("Text8"))))
        return QString();
    // No time nor speed yet: the limit waits for them.
    const double limite = DemarragesMaxiIndexeur(d);
    if (limite > 0 && d.DemarragesMinute > limite)
        return Texte(98) + '\n' + Texte(99) + '\n' + Texte(100);
    return QString();
}

bool Indexeur::Text8_LostFocus()
{
    const QString refus = RefusDeparts();
    if (refus.isEmpty())
        return true;
    RefuseChamp(Champ(QStringLiteral("Text8")), refus, Icone::Critique);
    return false;
}

void Indexeur::DessineTourelle(double angle)
{
    ImageDessin& p = *Picture1;
    p.EgaliseEchelle();
    const double Hs = p.ScaleHeight();
    const double cx = Hs / 2, cy = Hs / 2;
    const double a = -angle * std::numbers::pi / 180;
    p.DrawWidth(5);
    p.Circle(cx, cy, 2.5, QColor(0, 0, 255));
    p.DrawWidth(2);
    const double arrets = Val(Champ(QStringLiteral("Text4"))->text());
    const QColor rouge(255, 0, 0);
    for (int k = 0; k < arrets && k < ArretsDessinesMax; ++k) {
        const double phi = 2 * std::numbers::pi * k / arrets + a;
        const double s = std::sin(phi), c = std::cos(phi);
        const double x0 = cx + 4 * s, y0 = cy + 4 * c;
        const double x1 = x0 - 1.5 * c, y1 = y0 + 1.5 * s;
        const double x3 = x0 + 1.5 * c, y3 = y0 - 1.5 * s;
        const double x2 = x1 + 2 * s, y2 = y1 + 2 * c;
        const double x4 = x3 + 2 * s, y4 = y3 + 2 * c;
        p.Line(x1, y1, x2, y2, rouge);
        p.Line(x1, y1, x3, y3, rouge);
        p.Line(x3, y3, x4, y4, rouge);
        p.Line(x2, y2, x4, y4, rouge);
    }
}

void Indexeur::MontreTourelle(double angle)
{
    Picture1->Cls();
    Picture1->show();
    DessineTourelle(angle);
    Picture1->Refresh();
}

void Indexeur::DessinePoint(int i)
{
    if (i < 0 || i >= static_cast<int>(loi.Points.size()))
        return;
    ImageDessin& p = *Picture2;
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    const PointCinematique& v = loi.Points[static_cast<size_t>(i)];
    const double x = i * W / 360 + 2;
    p.DrawWidth(1);
    // A value at its largest touches the bottom edge: the last row of pixels, not the
    // first one below the picture.
    const double bas = H - 1 / PixelsParMm;
    auto point = [&p, x, bas](double y, const QColor& c) { p.PSet(x, std::clamp(y, 0.0, bas), c); };
    // A law with a zero maximum has nothing to scale its curve by.
    if (loi.PositionLoiMaxi != 0) {
        const double kp = H / loi.PositionLoiMaxi / 2;
        point(kp - v.Position * kp, QColor(0, 0, 0));
    }
    if (loi.VitesseLoiMaxi != 0)
        point(H / 2 - v.Vitesse * H / loi.VitesseLoiMaxi / 2, QColor(0, 0, 255));
    if (loi.AccelerationLoiMaxi != 0)
        point(H / 2 - v.Acceleration * H / loi.AccelerationLoiMaxi / 2, QColor(255, 0, 0));
}

void Indexeur::Dessin_Click()
{
    FinitAnimation();
    // The field being typed in is used as it stands.
    LitSaisie();
    // The curve needs the stops, an angle of at least one law point and a speed (the
    // time's): each one missing or refused is named.
    if (!ControleVides(ChampsIndispensables(false)) || !ControlePlages() || !ControleIndispensables())
        return;
    const double arrets = Val(Champ(QStringLiteral("Text4"))->text());
    const double angle = Val(Champ(QStringLiteral("Text5"))->text());
    const double vitesse = Val(Champ(QStringLiteral("Text7"))->text());
    if (!(arrets > 0) || angle == 0 || vitesse == 0)
        return;
    LoiEntrainement l;
    if (MontreRefus(CalculeLoiIndexeur(*Etat.Lois, angle, l)))
        return;
    loi = l;
    Dessin->hide();
    ImageDessin& p = *Picture2;
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    p.Cls();
    p.DrawWidth(1);
    const QColor trait = palette().color(QPalette::WindowText);
    p.Line(2, H / 2, W, H / 2, trait);
    p.Line(2, -H / 2, 2, 3 * H / 2, trait);
    p.Refresh();
    Picture1->show();
    // The curve unrolls on the timer while the turret turns through one pitch.
    pointSuivant = 1;
    PasAnimation();
    Timer1->Active(pointSuivant > 0);
}

void Indexeur::PasAnimation()
{
    if (pointSuivant <= 0)
        return;
    const int fin = std::min(pointSuivant + PointsParTick - 1, loi.NbPointsLoi);
    for (; pointSuivant <= fin; ++pointSuivant)
        DessinePoint(pointSuivant);
    Picture2->Refresh();
    const double arrets = Val(Champ(QStringLiteral("Text4"))->text());
    if (arrets > 0) {
        Picture1->Cls();
        DessineTourelle(fin * 360.0 / loi.NbPointsLoi / arrets);
        Picture1->Refresh();
    }
    if (pointSuivant > loi.NbPointsLoi) {
        pointSuivant = 0;
        Timer1->Active(false);
        Dessin->show();
    }
}

void Indexeur::FinitAnimation()
{
    while (pointSuivant > 0)
        PasAnimation();
}

void Indexeur::Imprimer_Click()
{
    // The field being typed in is used as it stands (the main window's print command
    // leaves no field).
    LitSaisie();
    if (!ControleVides(ChampsIndispensables(true)) || !ControlePlages() || !ControleIndispensables()
        || !ControleDeparts() || !Text8_LostFocus())
        return;
    // The paper lists the fields the results came from, or nothing.
    if (!calcul.VerifieCourant())
        return;
    const EntreesChamps& entrees = calcul.EntreesGardees();
    auto texteGarde = [&entrees](const char* nom) {
        for (size_t i = 0; i < std::size(Entrees); ++i)
            if (qstrcmp(Entrees[i].champ, nom) == 0)
                return entrees[i].texte;
        return QString();
    };
    Imprimante& p = Printer();
    p.FontName(QStringLiteral("courier new"));
    p.FontSize(11);
    p.Print();
    p.PrintSuite(Blancs(30));
    p.FontBold(true);
    p.FontUnderline(true);
    p.Print(Texte(141));
    p.FontSize(11);
    p.FontBold(false);
    p.FontUnderline(false);
    for (int i = 0; i < 4; ++i)
        p.Print();
    auto ligne = [&p](int texte, const QString& valeur, const QString& unite) {
        p.Print(Blancs(10) + Cadre(Texte(texte), 35) + QStringLiteral(" : ") + valeur + unite);
    };
    // Typed inputs as typed; a time or speed the window worked out to the digits a designer
    // reads, marked as worked out (the results keep every digit it was computed with).
    const CalculIndexeur& garde = calcul.ResultatsGardes();
    const DonneesIndexeur& d = garde.donnees;
    auto saisie = [&](const char* nom, double calculee, const QString& unite) {
        if (garde.derives.count(QString::fromLatin1(nom)))
            return ChiffresLisibles(calculee).replace(QLatin1Char('.'), QLocale().decimalPoint()) + unite + ' '
                   + Texte(TexteValeurCalculee);
        // A field left empty reads 0.
        const QString tape = texteGarde(nom).trimmed();
        return (tape.isEmpty() ? QStringLiteral("0") : tape) + unite;
    };
    p.Print(Blancs(10) + Texte(384));
    p.Print();
    ligne(266, saisie("Text1", d.MomentInertie, QString()), QStringLiteral(" kg·m²"));
    ligne(267, saisie("Text2", d.CoupleFriction, QString()), QStringLiteral(" N·m"));
    ligne(268, saisie("Text3", d.CoupleTravail, QString()), QStringLiteral(" N·m"));
    ligne(269, saisie("Text4", d.NombreStops, QString()), QString());
    ligne(270, saisie("Text5", d.AngleIndexageCame, QString()), ' ' + Texte(173));
    // The cam type divides the speed and so multiplies the input torque.
    ligne(271, saisie("Text9", d.FacteurTypeCame, QString()), QString());
    ligne(272, saisie("Text6", d.TempsIndexage, ' ' + Texte(287)), QString());
    ligne(273, saisie("Text7", garde.couples.VitesseEntreeTrMin, ' ' + Texte(401)), QString());
    ligne(274, saisie("Text8", d.DemarragesMinute, QString()), QString());
    // The law and the assumptions the torques were computed with, as the window states them.
    for (int i = 0; i < 2; ++i)
        p.Print();
    p.Print(Blancs(10) + Texte(265));
    p.Print();
    ligne(279, garde.nomLoi, QString());
    ligne(280, NombrePapier(garde.ca, QStringLiteral("##.###")), QString());
    ligne(281, NombrePapier(garde.cv, QStringLiteral("##.###")), QString());
    ligne(282, QStringLiteral("1.4").replace(QLatin1Char('.'), QLocale().decimalPoint()), QString());
    for (int texte : {283, 284, TexteInertieAjoutee})
        p.Print(Blancs(10) + Texte(texte));
    for (int i = 0; i < 4; ++i)
        p.Print();
    p.Print(Blancs(10) + Texte(295));
    p.Print();
    // The report keeps the masks; the screen labels write their numbers for reading.
    auto resultat = [this](const char* nom) {
        for (const auto& [label, valeur, masque] : ValeursResultats(calcul.ResultatsGardes().couples))
            if (qstrcmp(label, nom) == 0)
                return NombrePapier(valeur, QString::fromLatin1(masque));
        return QString();
    };
    ligne(275, resultat("Label26"), QStringLiteral(" N·m"));
    ligne(245, resultat("Label28"), QStringLiteral(" N·m"));
    ligne(236, resultat("Label30"), QStringLiteral(" N·m"));
    ligne(277, resultat("Label34"), QStringLiteral(" kW"));
    ligne(TextePuissanceMoyenneIndexage, resultat("Label37"), QStringLiteral(" kW"));
    p.EndDoc();
}

bool Indexeur::AccepteFermeture()
{
    // A value typed that gave no results (refused, or left by the mouse) is asked about.
    if (calcul.Perimes() || (!calcul.Present() && saisie.Modifiee(this)))
        return AccepteAbandonSaisie(true);
    // The drive computed is kept in no file: once the window closes it is gone.
    if (calcul.Present())
        return Question(Texte(TexteResultatsSansFichier), Boutons::OuiNon, Reponse::Non) == Reponse::Oui;
    return true;
}

void Indexeur::Oublie()
{
    Timer1->Active(false);
    ActiveFicImprimer(true);
    ActiveBoutonImprime(true);
    if (Ouvert() == this)
        Ouvert() = nullptr;
}

void Indexeur::Quitter_Click()
{
    bool admise = false;
    ExecuteCommande([this, &admise] { admise = AccepteFermeture(); });
    if (!admise)
        return;
    FermeDuDehors();
}

void Indexeur::FermeDuDehors()
{
    fermetureAdmise = true;
    Oublie();
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}

void Indexeur::closeEvent(QCloseEvent* evenement)
{
    if (!fermetureAdmise) {
        bool admise = false;
        ExecuteCommande([this, &admise] { admise = AccepteFermeture(); });
        if (!admise) {
            evenement->ignore();
            return;
        }
        fermetureAdmise = true;
        Oublie();
    }
    QWidget::closeEvent(evenement);
}

Indexeur* IndexeurOuvert() { return Ouvert().data(); }

void EnregistreIndexeur()
{
    const QString cle = QStringLiteral("Indexeur");
    ServicesGene.Ouvertures[cle] = [] {
        auto* f = new Indexeur;
        Ouvert() = f;
        AfficheFenetreGenerateur(f);
        CentreUneFois(f);
    };
    // Closed from outside, the closing command having asked.
    Services.FermeturesFenetres.push_back([] {
        if (Indexeur* f = IndexeurOuvert())
            f->FermeDuDehors();
    });
}
