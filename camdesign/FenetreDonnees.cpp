#include "FenetreDonnees.h"

#include "Fenetres.h"
#include "calc/Calcul.h"
#include "calc/Conjuguees.h"
#include "calc/FichierLoi.h"
#include "camdesign/calc/EtudeCame.h"
#include "laws/Lois.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "state/ListesLois.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "state/TravailCame.h"
#include "study/FichierLoiEtat.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QPushButton>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The stored name of a law point file; the list shows it in the working language.
const QString& LoiFichier = CleLoiFichier;
// "\"%1\": this law is not in the list; choose one from the list."
constexpr int TexteLoiHorsListe = 2190;

// The law typed or picked: the file's shown name, or its stored one typed, is the file.
QString NomLoiSaisi(const QComboBox* liste)
{
    const QString nom = liste->currentText();
    return nom == Texte(755) ? LoiFichier : nom;
}
// The press that entered the law box, once the box has put its default there selected.
class PressionAvalee : public QObject {
public:
    PressionAvalee(QObject* parent, bool* drapeau) : QObject(parent), avale(drapeau) {}
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (!*avale)
            return false;
        const QEvent::Type t = evenement->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
            *avale = false;
            return true;
        }
        // Anything else first (a key, the focus gone): the press was not this one.
        if (t == QEvent::KeyPress || t == QEvent::FocusOut)
            *avale = false;
        return false;
    }

private:
    bool* avale;
};
} // namespace

bool PasAdmis(const QString& pas)
{
    // The one rule of both windows' steps.
    return PasConjugueAdmis(pas);
}

namespace {
// C of a page: strictly between 0 and 1; an empty C waits for Next.
QString RefusC(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return {};
    const std::optional<double> c = NombreStrict(texte);
    return c && *c > 0 && *c < 1 ? QString() : Texte(779) + NoteVirgule(texte).Redige();
}
} // namespace

QString RefusPas(const QString& pas)
{
    return PasAdmis(pas) ? QString() : Texte(519) + QLatin1Char(' ') + Texte(520) + NoteVirgule(pas).Redige();
}

void ControlePageALaSortie(const PageSegment& page, GrandeurPhysique position, QComboBox* pas)
{
    ControleALaSortie({{page.debut, position}, {page.fin, position}, {page.duree, GrandeurPhysique::RotationSegment}});
    ControleALaSortie(page.c, RefusC);
    if (pas)
        ControleALaSortie(pas, RefusPas);
}

void RegleRotationPas::Branche(QWidget* f, const PageSegment& p, QComboBox* liste)
{
    fenetre = f;
    page = p;
    pas = liste;
    regle.Champs({page.duree, pas});
    for (QWidget* champ : std::initializer_list<QWidget*>{page.duree, pas})
        SurEvenement(champ, QEvent::FocusOut, [this, champ] {
            // Not while a refusal takes the focus back, nor as the window closes.
            if (!fenetre->isVisible() || RefusEnCours() || Etat.SortieEnJugement)
                return;
            ExecuteCommande([this, champ] { regle.Sortie(champ, Refus(true, true), Icone::Exclamation, false); });
        });
}

QString RegleRotationPas::Refus(bool tapee, bool acceptees) const
{
    // A step that is none, or a rotation out of its range, is its own field's refusal.
    const QString texte = pas->currentText();
    if (!PasAdmis(texte))
        return {};
    const int p = CInt(Val(texte));
    const int courant = std::max(Etat.SegmentCourant, 1);
    const bool pageTapee = tapee && page.cadre->isEnabled() && !page.duree->text().trimmed().isEmpty();
    const int nb = std::min(Etat.Came->NbSegments, static_cast<int>(Etat.Came->Segments.size()) - 1);
    // Segment by segment: the page on screen as it is typed, the others as accepted.
    for (int k = 1; k <= std::max(nb, courant); ++k) {
        std::optional<double> degres;
        if (pageTapee && k == courant)
            degres = LitGrandeur(page.duree->text(), GrandeurPhysique::RotationSegment);
        else if (acceptees && k <= nb && Etat.Came->Segments[static_cast<size_t>(k)].SegmentValide)
            degres = Etat.Came->Segments[static_cast<size_t>(k)].Duree;
        if (degres)
            if (const std::optional<Libelle> refus = RefusRotationHorsPoints(k, *degres, p))
                return refus->Redige();
    }
    return {};
}

bool RegleRotationPas::Suivante()
{
    const QString refus = Refus(true, false);
    if (refus.isEmpty())
        return true;
    // The button says it, whatever leaving the field said before.
    regle.Oublie();
    regle.Sortie(page.duree, refus, Icone::Exclamation, false);
    RendFocusAuChamp(page.duree);
    return false;
}

bool RegleRotationPas::Calcule()
{
    const QString refus = Refus(false, true);
    if (refus.isEmpty())
        return true;
    regle.Oublie();
    regle.Sortie(pas, refus, Icone::Exclamation, false);
    RendFocusAuChamp(pas);
    return false;
}

QLabel* SousTitre(QLabel* etiquette)
{
    QFont f = etiquette->font();
    f.setUnderline(true);
    etiquette->setFont(f);
    etiquette->setContentsMargins(0, 6, 0, 0);
    return etiquette;
}

QLabel* SousChamp(QLabel* etiquette)
{
    etiquette->setIndent(14);
    return etiquette;
}

FenetreDonnees::FenetreDonnees(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    SuitSaisie(this, [this] { return saisie.Modifiee(this); });
    // File > Print and File > Save in front of it act on the cam study.
    SuitTravailCame(this);
}

void FenetreDonnees::showEvent(QShowEvent* evenement)
{
    // Shown by the program (opened, read from a file, back from the results): what the
    // fields hold now is the study's, not typing to ask about.
    if (!evenement->spontaneous())
        saisie.Note(this);
    ElargitGrille();
    QWidget::showEvent(evenement);
}

void FenetreDonnees::ElargitGrille()
{
    if (!Grille)
        return;
    int largeur = 2 * Grille->frameWidth() + Grille->verticalScrollBar()->sizeHint().width();
    if (!Grille->verticalHeader()->isHidden())
        largeur += Grille->verticalHeader()->width();
    for (int c = 0; c < Grille->Cols(); ++c)
        largeur += Grille->columnWidth(c);
    Grille->setMinimumWidth(largeur);
}

void FenetreDonnees::Commande(const std::function<void()>& action) { ExecuteCommande(action); }

void FenetreDonnees::closeEvent(QCloseEvent* evenement)
{
    if (FermetureAdmise(this)) {
        evenement->accept();
        return;
    }
    // The close box goes back as Retour does, asking about what was typed.
    Commande([this] { Retour_Click(); });
    if (FermetureAdmise(this))
        evenement->accept();
    else
        evenement->ignore();
}

PageSegment FenetreDonnees::Page() const
{
    return {Frame1, champDebut, champFin, champDuree, champC, Combo1, Suivante, Calculer};
}

// ---------------------------------------------------------------------------------------
// Segment entry

void RemplitListesSegments(QComboBox* lois, QComboBox* pas)
{
    // The sine-harmonic laws rise and return in one segment: a cam segment refuses them.
    const int dernier = std::min(Etat.Lois->NbLois, static_cast<int>(Etat.Lois->TableLois.size()) - 1);
    for (int i = 1; i <= dernier; ++i) {
        const QString& nom = Etat.Lois->TableLois[static_cast<size_t>(i)].NomLoi;
        if (!LoiAllerRetour(nom))
            lois->addItem(nom);
    }
    lois->setCurrentIndex(-1);
    lois->setEditText(QString());
    for (const char* p : {"1", "2", "4", "5", "8", "10"})
        pas->addItem(QString::fromLatin1(p));
    pas->setEditText(QStringLiteral("1"));
}

bool PageComplete(const PageSegment& page)
{
    // The first field of the page left empty, in tab order; then what is wrong, in the same
    // order: nothing stops Next unsaid. A rotation that is no number is said with its range,
    // not read as a zero.
    // Its start and end read empty as 0, as they always have.
    if (!ControleVides({page.duree, page.loi, page.c}))
        return false;
    if (!ControleChamp(page.duree, GrandeurPhysique::RotationSegment))
        return false;
    // C read as it is judged when left ("0,5" is no number, said with the separator), in the
    // same words, its field named.
    if (const QString refus = RefusC(page.c->text()); !refus.isEmpty()) {
        RefuseCommeALaSortie(page.c, refus);
        return false;
    }
    return true;
}

bool AccepteLoiSegment(SegmentLoi& segment, QComboBox* loi)
{
    const QString nom = segment.NomLoi;
    if (nom.indexOf(QStringLiteral("Spe")) >= 1) {
        const std::optional<QString> reponse = InputBox(Texte(309), Texte(73), QStringLiteral("50"));
        const double v = reponse ? Val(*reponse) : 0;
        if (!reponse || v < 1 || v > 99) {
            RefuseChamp(loi, Texte(416), Icone::Information);
            return false;
        }
        segment.NomLoi = nom + QLatin1Char('_') + Str(v);
        return true;
    }
    // Refused in the words the box says as it is left; left again unchanged, it lets the
    // person go unsaid.
    if (const QString refus = RefusNomLoi(nom, loi->currentText(), false); !refus.isEmpty()) {
        RefuseCommeALaSortie(loi, refus, Icone::Information);
        return false;
    }
    return true;
}

QString RefusNomLoi(const QString& nom, const QString& tape, bool fichierOffert)
{
    // An empty box waits for Next, which asks for a law; a special law asks its percentage there.
    if (nom.trimmed().isEmpty() || nom.indexOf(QStringLiteral("Spe")) >= 1)
        return {};
    if (fichierOffert && nom == LoiFichier)
        return {};
    // Every law of the table counts, the hidden ones too.
    bool connue = false;
    const int dernier = std::min(Etat.Lois->NbLois, static_cast<int>(Etat.Lois->TableLois.size()) - 1);
    for (int i = 1; i <= dernier; ++i)
        if (Etat.Lois->TableLois[static_cast<size_t>(i)].NomLoi == nom)
            connue = true;
    if (!connue)
        return Texte(TexteLoiHorsListe).arg(tape);
    // A rise-and-return law would compute as another in a segment.
    if (LoiAllerRetour(nom))
        return RefusLoiAllerRetour(nom).Redige();
    return {};
}

bool PassePage(const PageSegment& page, int n, double fin)
{
    if (n + 1 <= Etat.Came->NbSegments) {
        Etat.SegmentCourant = n + 1;
        page.cadre->setTitle(Texte(187) + QLatin1Char(' ') + NombreEcran(n + 1));
        page.debut->setEnabled(false);
        page.debut->setText(NombreChamp(fin));
        page.fin->clear();
        page.duree->clear();
        page.loi->setEditText(QString());
        page.fin->setFocus(Qt::TabFocusReason);
        return true;
    }
    page.cadre->setEnabled(false);
    page.suivante->setEnabled(false);
    page.calculer->setEnabled(true);
    page.calculer->setFocus(Qt::OtherFocusReason);
    return false;
}

int SegmentsAcceptes(int nb)
{
    const std::vector<SegmentLoi>& s = Etat.Came->Segments;
    int k = 0;
    while (k < nb && static_cast<size_t>(k) + 1 < s.size() && s[static_cast<size_t>(k) + 1].SegmentValide)
        ++k;
    return k;
}

namespace {
// "Remove the segments after segment %1, and what was entered in them?"
constexpr int TexteRetireSegments = 1470;
} // namespace

bool RecompteSegments(const PageSegment& page, ::Grille* grille, QLineEdit* champNb, int avant, int n, bool enAngles)
{
    CameEnCalcul& c = *Etat.Came;
    if (n == avant)
        return true;
    const int acceptes = SegmentsAcceptes(avant);
    // The page on screen while the entry goes on: typed when any of its own fields holds text.
    const bool pageTapee = acceptes < avant
                           && ((page.debut->isEnabled() && !page.debut->text().isEmpty()) || !page.fin->text().isEmpty()
                               || !page.duree->text().isEmpty() || !page.loi->currentText().isEmpty());
    if (n < avant && (acceptes > n || (pageTapee && acceptes + 1 > n))) {
        ClicRetenu clic;
        if (Question(Texte(TexteRetireSegments).arg(n), Boutons::OkAnnuler, Reponse::Annuler) != Reponse::Ok) {
            champNb->setText(NombreChamp(avant));
            RendFocusAuChamp(champNb);
            return false;
        }
        // Removed as asked: the click that left the count goes where it was aimed.
        clic.Rend();
    }
    c.NbSegments = n;
    const size_t taille = static_cast<size_t>(n) + 1;
    for (std::vector<SegmentLoi>* liste : {&c.Segments, &c.SegmentsConjugues})
        if (n < avant ? liste->size() > taille : liste->size() < taille)
            liste->resize(taille);
    grille->setRows(std::max(2, n + 1));
    const int gardes = std::min(acceptes, n);
    if (gardes == n) {
        // Every page left was accepted: on to the calculation.
        Etat.SegmentCourant = n;
        page.cadre->setEnabled(false);
        page.suivante->setEnabled(false);
        page.calculer->setEnabled(true);
        return true;
    }
    if (acceptes < avant)
        return true; // the page being typed is still one of the study's: it stays as it is
    // The entry was over: it goes on at the first page added, where the last one ends.
    const SegmentLoi& dernier = c.Segments[static_cast<size_t>(gardes)];
    Etat.SegmentCourant = gardes + 1;
    page.cadre->setEnabled(true);
    page.cadre->setTitle(Texte(187) + QLatin1Char(' ') + NombreEcran(gardes + 1));
    page.debut->setEnabled(false);
    page.debut->setText(NombreChamp(enAngles ? dernier.AngleFin : dernier.PositionFin));
    page.fin->clear();
    page.duree->clear();
    page.loi->setEditText(QString());
    page.suivante->setEnabled(true);
    page.calculer->setEnabled(false);
    return true;
}

void EcritLigneSegment(::Grille* grille, int n, double debut, double fin, const SegmentLoi& s)
{
    grille->setTextMatrix(n, 0, NombreEcran(debut));
    grille->setTextMatrix(n, 1, NombreEcran(fin));
    grille->setTextMatrix(n, 2, NombreEcran(s.Duree));
    grille->setTextMatrix(n, 3, NomLoiAffiche(s.NomLoi));
    grille->setTextMatrix(n, 4, NombreEcran(s.CoefS));
}

// ---------------------------------------------------------------------------------------
// Data window

FenetreDonnees::DispositionSegments FenetreDonnees::DispositionCommune()
{
    DispositionSegments d;
    d.titre = {QStringLiteral("Label32"), {}};
    d.nb = {QStringLiteral("Label33"), {}};
    d.pasAvant = {QStringLiteral("Label47"), {}};
    d.pasApres = {QStringLiteral("Label48"), {}};
    d.debut = {QStringLiteral("Label34"), {}};
    d.uniteDebut = {QStringLiteral("Label36"), {}};
    d.fin = {QStringLiteral("Label35"), {}};
    d.uniteFin = {QStringLiteral("Label37"), {}};
    d.duree = {QStringLiteral("Label40"), {}};
    d.uniteDuree = {QStringLiteral("Label41"), {}};
    d.loi = {QStringLiteral("Label38"), {}};
    d.c = {QStringLiteral("Label49"), {}};
    d.intervalleC = {QStringLiteral("Label50"), QStringLiteral("0 < C < 1")};
    d.titreGrille = {QStringLiteral("Label39"), {}};
    d.numeroPremierePage = QStringLiteral(" 1");
    return d;
}

QLabel* FenetreDonnees::NouvelleEtiquette(const QString& nom, const QString& texte)
{
    auto* l = new QLabel(texte, this);
    l->setObjectName(nom);
    bool numero = false;
    if (const int n = nom.startsWith(QLatin1String("Label")) ? nom.mid(5).toInt(&numero) : 0; numero)
        etiquettes.emplace(n, l);
    return l;
}

QLabel* FenetreDonnees::EtiquetteNumero(int n) const
{
    const auto i = etiquettes.find(n);
    return i == etiquettes.end() ? nullptr : i->second;
}

QLabel* FenetreDonnees::NouvelleEtiquette(const Etiquette& e) { return NouvelleEtiquette(e.nom, e.texte); }

QLineEdit* FenetreDonnees::NouveauChamp(const QString& nom, const QString& texte)
{
    auto* c = new QLineEdit(texte, this);
    c->setObjectName(nom);
    c->setMaximumWidth(110);
    return c;
}

QWidget* FenetreDonnees::ConstruitPanneauSegments(const DispositionSegments& d)
{
    disposition = d;
    Picture5 = new QWidget(this);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    auto* v = new QVBoxLayout(Picture5);
    QLabel* titre = NouvelleEtiquette(d.titre);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    v->addWidget(titre);

    auto* haut = new QGridLayout;
    champNb = NouveauChamp(d.nomNb);
    haut->addWidget(LieLegende(NouvelleEtiquette(d.nb), champNb), 0, 0);
    haut->addWidget(champNb, 0, 1);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    auto* pas = new QHBoxLayout;
    pas->addWidget(LieLegende(NouvelleEtiquette(d.pasAvant), Combo2));
    pas->addWidget(Combo2);
    pas->addWidget(NouvelleEtiquette(d.pasApres));
    pas->addStretch();
    haut->addLayout(pas, 1, 0, 1, 2);
    v->addLayout(haut);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* page = new QGridLayout(Frame1);
    champDebut = NouveauChamp(d.nomDebut);
    champFin = NouveauChamp(d.nomFin);
    champDuree = NouveauChamp(d.nomDuree);
    champC = NouveauChamp(d.nomC, d.cDepart);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumContentsLength(14);
    int ligne = 0;
    auto ajoute = [&](const Etiquette& e, QWidget* champ, const Etiquette* unite) {
        page->addWidget(LieLegende(NouvelleEtiquette(e), champ), ligne, 0);
        page->addWidget(champ, ligne, 1);
        if (unite)
            page->addWidget(NouvelleEtiquette(*unite), ligne, 2);
        ++ligne;
    };
    ajoute(d.debut, champDebut, &d.uniteDebut);
    ajoute(d.fin, champFin, &d.uniteFin);
    ajoute(d.duree, champDuree, &d.uniteDuree);
    ajoute(d.loi, Combo1, nullptr);
    ajoute(d.c, champC, &d.intervalleC);
    // Tab follows the page from top to bottom: the law comes before C, though made after it.
    setTabOrder(champDuree, Combo1);
    setTabOrder(Combo1, champC);
    v->addWidget(Frame1);

    Suivante = new QPushButton(this);
    Suivante->setObjectName(QStringLiteral("Suivante"));
    auto* ligneSuivante = new QHBoxLayout;
    ligneSuivante->addStretch();
    ligneSuivante->addWidget(Suivante);
    v->addLayout(ligneSuivante);

    v->addWidget(NouvelleEtiquette(d.titreGrille));
    Grille = new ::Grille(this);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setFixedCols(0);
    Grille->setFormatString(d.formatGrille);
    Grille->setRows(2);
    Grille->setMinimumHeight(110);
    v->addWidget(Grille, 1);

    Picture5->setEnabled(false);
    return Picture5;
}

QWidget* FenetreDonnees::ConstruitGravite(const QString& nomChamp)
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* g = new QGridLayout(Picture1);
    g->addWidget(NouvelleEtiquette(QStringLiteral("Label22")), 0, 0, 1, 3);
    g->addWidget(NouvelleEtiquette(QStringLiteral("Label44"), QStringLiteral(" 90")), 1, 1, Qt::AlignHCenter);
    g->addWidget(NouvelleEtiquette(QStringLiteral("Label45"), QStringLiteral("180")), 2, 0, Qt::AlignRight);
    Picture6 = new CadranGravite(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    g->addWidget(Picture6, 2, 1);
    g->addWidget(NouvelleEtiquette(QStringLiteral("Label43"), QStringLiteral("  0")), 2, 2, Qt::AlignLeft);
    g->addWidget(NouvelleEtiquette(QStringLiteral("Label46"), QStringLiteral(" 270")), 3, 1, Qt::AlignHCenter);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, 360);
    g->addWidget(HScroll1, 4, 0, 1, 3);
    auto* l = new QHBoxLayout;
    champGravite = NouveauChamp(nomChamp);
    // Its range said as it is left ("12,5" is no angle), as Next says it.
    ControleALaSortie({{champGravite, GrandeurPhysique::Angle}});
    l->addWidget(LieLegende(NouvelleEtiquette(QStringLiteral("Label23")), champGravite));
    l->addWidget(champGravite);
    g->addLayout(l, 5, 0, 1, 3);

    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Commande([&] { HScroll1_Change(v); }); });
    connect(Picture6, &CadranGravite::Pointe, this, [this](double a) { Commande([&] { Picture6_MouseMove(a); }); });
    // The dial follows what is typed, the text never rewritten ("12." on the way to 12.5,
    // "-" on the way to -90): a text that is no angle yet moves nothing, and is judged as the
    // field is left.
    SurEdition(champGravite, [this] {
        Commande([this] {
            const std::optional<double> v = LitGrandeur(champGravite->text(), GrandeurPhysique::Angle);
            if (!v || champGravite->text().trimmed().isEmpty())
                return;
            double angle = std::fmod(*v, 360.0);
            if (angle < 0)
                angle += 360;
            const QSignalBlocker b(HScroll1);
            HScroll1->setValue(CInt(angle) % 360);
            Picture6->DessineSchema(angle);
        });
    });
    // The dial starts on gravity pointing down the window.
    HScroll1->setValue(270);
    return Picture1;
}

QWidget* FenetreDonnees::ConstruitBoutons()
{
    auto* boutons = new QWidget(this);
    auto* h = new QHBoxLayout(boutons);
    Retour = new QPushButton(this);
    Retour->setObjectName(QStringLiteral("Retour"));
    Calculer = new QPushButton(this);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    h->addWidget(Retour);
    h->addStretch();
    h->addWidget(Calculer);
    return boutons;
}

void FenetreDonnees::BrancheSegments()
{
    Suivante->setEnabled(false);
    Calculer->setEnabled(false);
    ColoreAuFocus(champNb, champDebut, champFin, champDuree, champC);

    // The count: accepted on leaving the field, or on Enter (which then moves on without
    // accepting it a second time).
    // Leaving a field counts only while the window is on screen (not as it closes).
    // An empty count is asked for where it is used (Enter, Next, Calculate), never by
    // holding the person in the field: Back, the close box and the other fields stay open.
    SurEvenement(champNb, QEvent::FocusOut, [this] {
        if (!accepteParEntree && isVisible() && !champNb->text().trimmed().isEmpty())
            Commande([this] { AccepteNbSegments(); });
    });
    EntreeLance(champNb, [this] {
        accepteParEntree = true;
        Commande([this] { AccepteNbSegments(); });
        accepteParEntree = false;
    });

    connect(Combo2, &QComboBox::activated, this, [this] { Commande([this] { Combo2_Click(); }); });
    EntreeLance(Combo2, [this] { Commande([this] { Combo2_Click(); }); });

    ChaineEntree({champDebut, champFin, champDuree, Combo1});
    ControlePageALaSortie(Page(), GrandeurPosition(), Combo2);
    regleRotation.Branche(this, Page(), Combo2);
    SurEvenement(Combo1, QEvent::FocusIn, [this] {
        loiALEntree = Combo1->currentText();
        if (!RefusEnCours())
            Commande([this] { Combo1_GotFocus(); });
    });
    // Not while another field's refusal takes the focus back through the box: the box is
    // not being left by the person then.
    SurEvenement(Combo1, QEvent::FocusOut, [this] {
        if (!isVisible() || RefusEnCours() || Etat.SortieEnJugement)
            return;
        const QScopedValueRollback<bool> jugement(Etat.SortieEnJugement, true);
        Commande([this] { Combo1_LostFocus(); });
    });
    if (QLineEdit* ligne = Combo1->lineEdit())
        ligne->installEventFilter(new PressionAvalee(ligne, &clicEntree));
    EntreeLance(Combo1, [this] { Combo1_KeyPress(Qt::Key_Return); });
    // A law picked in the list brings its C at once: the list closing may move the focus
    // before the box sees it leave.
    connect(Combo1, &QComboBox::activated, this, [this] {
        Commande([this] {
            Combo1_LostFocus();
            VersC();
        });
    });
    EntreeVers(champC, Suivante);
    // The last page gives Calculer the focus: Enter then computes.
    EntreeClique(Calculer);

    connect(Suivante, &QPushButton::clicked, this, [this] { Commande([this] { Suivante_Click(); }); });
    connect(Calculer, &QPushButton::clicked, this, [this] { Commande([this] { Calculer_Click(); }); });
    connect(Retour, &QPushButton::clicked, this, [this] { Commande([this] { Retour_Click(); }); });
}

void FenetreDonnees::BrancheMecanisme(const std::vector<QWidget*>& champs)
{
    for (QWidget* champ : champs)
        ColoreAuFocus(champ);
    // A value out of its field's range is said as the field is left, however it is left;
    // an empty field waits for the step that needs it.
    for (QWidget* champ : champs)
        if (auto* ligne = qobject_cast<QLineEdit*>(champ))
            SurEvenement(ligne, QEvent::FocusOut, [this, ligne] {
                if (isVisible())
                    Commande([this, ligne] { SortieMecanisme(ligne); });
            });
    ChaineEntree(champs, [this, champs] {
        if (Picture5->isEnabled()) {
            champNb->setFocus(Qt::TabFocusReason);
            return;
        }
        // The segment panel waits for the mechanism: the field that holds it back gets the
        // focus, a value refused with its range, else the first field left empty.
        for (const auto& [champ, g] : Grandeurs())
            if (!champ->text().trimmed().isEmpty() && !ControleChamp(champ, g))
                return;
        if (!ChampVitesse()->text().trimmed().isEmpty() && Val(ChampVitesse()->text()) == 0) {
            RefuseChamp(ChampVitesse(), MessageDonneeNulle(ChampVitesse()));
            return;
        }
        for (QWidget* champ : champs)
            if (auto* ligne = qobject_cast<QLineEdit*>(champ); ligne && ligne->text().trimmed().isEmpty()) {
                RendFocusAuChamp(ligne);
                return;
            }
        champs.front()->setFocus(Qt::TabFocusReason);
    });
}

void FenetreDonnees::SortieMecanisme(QLineEdit* champ)
{
    if (refusEnCours)
        return;
    const QScopedValueRollback<bool> refus(refusEnCours, true);
    for (const auto& [ligne, g] : Grandeurs()) {
        if (ligne != champ)
            continue;
        const QString texte = champ->text();
        RefusSortie(champ, texte.trimmed().isEmpty() || LitGrandeur(texte, g) ? QString() : MessagePlage(texte, g));
        return;
    }
}

void FenetreDonnees::RelanceSaisie(bool complet)
{
    if (Etat.Came->VitesseCame == 0)
        return;
    InitialiseSegments();
    Picture5->setEnabled(complet);
    Suivante->setEnabled(complet);
}

void FenetreDonnees::SuitVitesse(bool complet)
{
    if (Etat.Came->VitesseCame == 0)
        return;
    if (!saisieCommencee || Etat.SegmentCourant == 0) {
        RelanceSaisie(complet);
        return;
    }
    // The accepted pages: those before the current one, and the last when all are given.
    // The page frame counts as closed only when the entry closed it, not while its panel
    // waits for the mechanism's fields (the segments in the state are then another study's).
    const int derniere = Frame1->isEnabledTo(Picture5) ? Etat.SegmentCourant - 1 : Etat.SegmentCourant;
    const int n = std::min({derniere, Etat.Came->NbSegments, static_cast<int>(Etat.Came->Segments.size()) - 1});
    for (int k = 1; k <= n; ++k) {
        SegmentLoi& s = Etat.Came->Segments[static_cast<size_t>(k)];
        if (!s.SegmentValide)
            continue;
        s.Temps = s.Duree / Etat.Came->VitesseCame / 6;
        LigneGrille(k);
    }
    Picture5->setEnabled(complet);
    Suivante->setEnabled(complet && Frame1->isEnabled());
}

void FenetreDonnees::InitialiseSegments()
{
    saisieCommencee = true;
    Etat.SegmentCourant = 1;
    // The pages start again: none of those before counts as accepted any more.
    for (size_t k = 1; k < Etat.Came->Segments.size(); ++k)
        Etat.Came->Segments[k].SegmentValide = false;
    Frame1->setEnabled(true);
    Frame1->setTitle(Texte(187) + disposition.numeroPremierePage);
    champDebut->setEnabled(true);
    champDebut->clear();
    champFin->clear();
    champDuree->clear();
    Combo1->setEditText(QString());
    if (disposition.videCAuDepart)
        champC->clear();
    Combo2->setEditText(QStringLiteral("1"));
    Suivante->setEnabled(true);
    Calculer->setEnabled(false);
    Grille->setRows(2);
    for (int c = 0; c < Grille->Cols(); ++c)
        Grille->setTextMatrix(1, c, QString());
    // As many rows as this window's own count: until it is given, the count in the state
    // is that of the study before.
    const bool compte = !champNb->text().trimmed().isEmpty();
    Grille->setRows(std::max(2, compte ? Etat.Came->NbSegments + 1 : 2));
}

void FenetreDonnees::AccepteNbSegments()
{
    // Out of its range: said once as it is left, as every field; Next and Calculate say it again.
    if (const QString texte = champNb->text(); !LitGrandeur(texte, GrandeurPhysique::NbSegments)) {
        RefusSortie(champNb, MessagePlage(texte, GrandeurPhysique::NbSegments));
        return;
    }
    const int n = CInt(Val(champNb->text()));
    if (n < 1) {
        // Said once as the field is left (by Enter too): left again unchanged, it lets the person
        // go. An empty count is said to be empty.
        RefusSortie(champNb, champNb->text().trimmed().isEmpty() ? Texte(TexteDonneeVide) : Texte(72),
                    Icone::Information);
        return;
    }
    // An entry under way keeps its pages: the count only adds or removes pages at the end.
    const bool enCours = saisieCommencee && Etat.SegmentCourant >= 1 && compteSaisi >= 1;
    if (enCours && n == compteSaisi) {
        if (accepteParEntree)
            Combo2->setFocus(Qt::TabFocusReason);
        return;
    }
    if (enCours) {
        if (!RecompteSegments(Page(), Grille, champNb, compteSaisi, n, disposition.enAngles))
            return;
        compteSaisi = n;
        MetLoiFichierALaListe(n);
        // Enter goes on where the entry stands; a click elsewhere keeps the focus it gave.
        if (accepteParEntree) {
            if (!Frame1->isEnabled())
                Calculer->setFocus(Qt::OtherFocusReason);
            else
                (champDebut->isEnabled() ? champDebut : champFin)->setFocus(Qt::TabFocusReason);
        }
        return;
    }
    Etat.Came->NbSegments = compteSaisi = n;
    MetLoiFichierALaListe(n);
    Etat.Came->Segments.assign(static_cast<size_t>(n) + 1, SegmentLoi{});
    // A first page typed before the count keeps what it holds: the count only says how many
    // pages follow it.
    if (saisieCommencee && Etat.SegmentCourant == 1 && Frame1->isEnabled() && PremierePageTapee()) {
        Grille->setRows(std::max(2, n + 1));
        Calculer->setEnabled(false);
        if (accepteParEntree)
            Combo2->setFocus(Qt::TabFocusReason);
        return;
    }
    InitialiseSegments();
    Combo2->setFocus(Qt::TabFocusReason);
}

bool FenetreDonnees::PremierePageTapee() const
{
    return (champDebut->isEnabled() && !champDebut->text().trimmed().isEmpty()) || !champFin->text().trimmed().isEmpty()
           || !champDuree->text().trimmed().isEmpty() || !Combo1->currentText().trimmed().isEmpty();
}

void FenetreDonnees::MetLoiFichierALaListe(int n)
{
    if (disposition.offreFichier) {
        // "Fichier" stands for a whole turn, so only a one-segment study offers it, once.
        const int i = Combo1->findData(LoiFichier);
        if (n == 1 && i < 0)
            AjouteLoiFichier(Combo1);
        for (int j = Combo1->count() - 1; n != 1 && j >= 0; --j)
            if (Combo1->itemData(j).toString() == LoiFichier)
                Combo1->removeItem(j);
        if (n != 1 && Combo1->currentText() == Texte(755))
            Combo1->setEditText(QString());
    }
}

void FenetreDonnees::Combo1_GotFocus()
{
    // A law typed or picked stays: only an empty box shows the list's own, selected, so that
    // a law typed replaces it.
    if (!Combo1->currentText().isEmpty())
        return;
    Combo1->setEditText(Combo1->itemText(1));
    if (QLineEdit* ligne = Combo1->lineEdit()) {
        ligne->selectAll();
        // Entered by a click, the press that gave the focus would put the caret in the
        // text and unselect it: it goes no further ("CYC" typed then is CYC, not SHMCYC).
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            clicEntree = true;
            QMetaObject::invokeMethod(this, [this] { clicEntree = false; }, Qt::QueuedConnection);
        }
    }
}

void FenetreDonnees::RetourLoi(const QString& garde)
{
    // After a message box or a file dialog the focus comes back with the window's
    // activation, which runs no handler: the entry is put here, selected, so that the
    // next keys retype the law.
    const auto rend = [this, garde] {
        RendFocusAuChamp(Combo1);
        // The law chosen stays to be corrected; only an empty box shows the list's own.
        if (!garde.isEmpty())
            Combo1->setEditText(garde);
        else if (Combo1->currentText().isEmpty())
            Combo1_GotFocus();
        if (Combo1->lineEdit())
            Combo1->lineEdit()->selectAll();
    };
    if (!Combo1->hasFocus() || QApplication::focusWidget() != Combo1) {
        // Refused as the law box was left, the focus is on its way to the next field (C),
        // where it lands once that move ends: given back then, else that move would leave
        // the law box a second time and look up the entry put there.
        QMetaObject::invokeMethod(
            Combo1,
            [this, rend] {
                if (Combo1->isVisible() && Combo1->isEnabled())
                    rend();
            },
            Qt::QueuedConnection);
        return;
    }
    rend();
}

void FenetreDonnees::Combo1_KeyPress(int touche)
{
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
        VersC();
}

void FenetreDonnees::VersC()
{
    // As Tab does: C's text selected, so that a C typed replaces the law's own.
    if (champC->isEnabled())
        champC->setFocus(Qt::TabFocusReason);
    SelectionneC();
}

void FenetreDonnees::SelectionneC()
{
    if (champC->hasFocus())
        champC->selectAll();
}

void FenetreDonnees::Combo1_LostFocus()
{
    const QString nom = NomLoiSaisi(Combo1);
    // The law's own C fills C only for another law or an empty C: a law left as it was
    // keeps the C the person typed.
    const bool memeLoi = Combo1->currentText() == loiALEntree && !champC->text().trimmed().isEmpty();
    loiALEntree = Combo1->currentText();
    // Typed or picked: a law point file, also in a study of several segments, which it
    // turns into one whole turn.
    if (disposition.offreFichier && nom == LoiFichier) {
        if (memeLoi)
            return;
        champC->setText(QStringLiteral("0.5"));
        SelectionneC();
        return;
    }
    // Judged as a number is: refused once for the text it holds, in the words Next uses, the
    // name kept selected to be corrected; left again unchanged, it lets the person go unsaid
    // and nothing is looked up.
    if (!RefusSortie(Combo1, RefusNomLoi(nom, Combo1->currentText(), disposition.offreFichier), Icone::Information))
        return;
    Recordset* lois = Etat.RecordsetLois;
    if (!lois || nom.trimmed().isEmpty())
        return;
    lois->SetIndex(QStringLiteral("NomLoi"));
    lois->Seek(QStringLiteral("="), nom);
    if (lois->NoMatch() || memeLoi)
        return;
    champC->setText(NombreChamp(lois->Champ(QStringLiteral("CoefS")).toDouble()));
    SelectionneC();
}

void FenetreDonnees::Combo2_Click()
{
    // Enter judges the step as leaving it does: refused, said once; Enter on it again moves
    // nothing on (Tab or a click goes).
    if (!RefusSortie(Combo2, RefusPas(Combo2->currentText())))
        return;
    if (champDebut->isEnabled() && Picture5->isEnabled())
        champDebut->setFocus(Qt::TabFocusReason);
}

std::vector<QWidget*> FenetreDonnees::ChampsMecanisme() const
{
    ChampsGrandeurs champs = Grandeurs();
    champs.push_back({champNb, GrandeurPhysique::NbSegments});
    champs.push_back({champGravite, GrandeurPhysique::Angle});
    std::vector<QWidget*> requis = ChampsRequis(champs);
    for (QWidget* champ : ChampsAttendus())
        if (std::find(requis.begin(), requis.end(), champ) == requis.end())
            requis.push_back(champ);
    return requis;
}

void FenetreDonnees::Suivante_Click()
{
    int n = Etat.SegmentCourant;
    if (n == 0)
        return;
    // The first field left empty in tab order, the mechanism's and the count before the
    // page's: the pages wait for their count.
    std::vector<QWidget*> requis = ChampsMecanisme();
    // The start and end as their quantity reads them: a radius is needed, an angle reads 0.
    for (QWidget* champ : ChampsRequis({{champDebut, GrandeurPosition()}, {champFin, GrandeurPosition()}}))
        requis.push_back(champ);
    for (QWidget* champ : std::initializer_list<QWidget*>{champDuree, Combo1, champC})
        requis.push_back(champ);
    if (!ControleVides(requis))
        return;
    if (!PageComplete(Page()))
        return;
    if (n > Etat.Came->NbSegments)
        return;
    if (!ControleGrandeurs())
        return;
    // The segment time divides by the speed, which may have been set to 0 after the
    // panel was enabled: the mechanism is said before the page.
    if (Etat.Came->VitesseCame == 0) {
        RefuseChamp(ChampVitesse(), MessageDonneeNulle(ChampVitesse()));
        return;
    }
    if (!ControlePage() || !regleRotation.Suivante())
        return;
    if (Etat.Came->Segments.size() < static_cast<size_t>(Etat.Came->NbSegments) + 1)
        Etat.Came->Segments.resize(static_cast<size_t>(Etat.Came->NbSegments) + 1);

    // Each page starts where the previous one ended, exactly.
    double SegmentLoi::*debut = disposition.enAngles ? &SegmentLoi::AngleDebut : &SegmentLoi::PositionDebut;
    double SegmentLoi::*fin = disposition.enAngles ? &SegmentLoi::AngleFin : &SegmentLoi::PositionFin;
    SegmentLoi& s = Etat.Came->Segments[static_cast<size_t>(n)];
    s.*debut = n == 1 ? Val(champDebut->text()) : Etat.Came->Segments[static_cast<size_t>(n) - 1].*fin;
    s.*fin = Val(champFin->text());
    s.Duree = Val(champDuree->text());
    s.NomLoi = NomLoiSaisi(Combo1);
    s.CoefS = Val(champC->text());

    if (disposition.offreFichier && s.NomLoi == LoiFichier) {
        // The law chosen stays chosen: a file refused or not picked leaves it to pick again.
        if (!ChercheFichier()) {
            RetourLoi(Combo1->currentText());
            return;
        }
        // The study is now the one segment of the file: its grid holds that row alone and
        // its list offers the file, as for a study typed with one segment.
        Etat.SegmentCourant = n = 1;
        Grille->setRows(2);
        for (int c = 0; c < Grille->Cols(); ++c)
            Grille->setTextMatrix(1, c, QString());
        if (Combo1->findData(LoiFichier) < 0)
            AjouteLoiFichier(Combo1);
        Combo1->setEditText(Texte(755));
    } else if (!AccepteLoiSegment(s, Combo1)) {
        RetourLoi();
        return;
    }

    if (!CompleteSegment(n))
        return;
    SegmentLoi& t = Etat.Came->Segments[static_cast<size_t>(n)];
    t.Temps = t.Duree / Etat.Came->VitesseCame / 6;
    t.SegmentValide = true;
    LigneGrille(n);
    if (!PassePage(Page(), n, t.*fin))
        Etat.SegmentCourant = n;
}

bool FenetreDonnees::CompleteSegment(int) { return true; }

bool FenetreDonnees::ControleGrandeurs()
{
    for (const auto& [champ, g] : Grandeurs())
        if (!ControleChamp(champ, g))
            return false;
    return ControleChamp(champNb, GrandeurPhysique::NbSegments) && ControleChamp(champGravite, GrandeurPhysique::Angle);
}

GrandeurPhysique FenetreDonnees::GrandeurPosition() const
{
    return disposition.enAngles ? GrandeurPhysique::Angle : disposition.position;
}

bool FenetreDonnees::ControlePage()
{
    const GrandeurPhysique position = GrandeurPosition();
    return ControleChamp(champDebut, position) && ControleChamp(champFin, position)
           && ControleChamp(champDuree, GrandeurPhysique::RotationSegment)
           && ControleChamp(champC, GrandeurPhysique::CoefficientC);
}

void FenetreDonnees::LigneGrille(int n)
{
    // Where the follower really ends: an out-and-back file law returns to its start.
    const SegmentLoi s = SegmentParcouru(Etat.Came->Segments[static_cast<size_t>(n)], Etat.Came->PointsLoiFichier);
    if (disposition.enAngles)
        EcritLigneSegment(Grille, n, s.AngleDebut, s.AngleFin, s);
    else
        EcritLigneSegment(Grille, n, s.PositionDebut, s.PositionFin, s);
}

bool FenetreDonnees::ChercheFichier()
{
    const QString chemin =
        DialogueOuvrir(Texte(125), Etat.CheminAppli + QStringLiteral("Profils"), Texte(279) + QStringLiteral(" (*.Lmi)"));
    if (chemin.isEmpty())
        return false;
    // The law is read apart from the law table; a failed read changes nothing.
    const QString raison = ChargeFichierLoi(chemin);
    if (!raison.isEmpty()) {
        MsgBox(raison, Icone::Exclamation);
        return false;
    }
    // The page being typed, whichever segment it is: the study is rebuilt from a copy.
    const size_t k = static_cast<size_t>(std::clamp(Etat.SegmentCourant, 1, std::max(1, Etat.Came->NbSegments)));
    const SegmentLoi page = k < Etat.Came->Segments.size() ? Etat.Came->Segments[k] : SegmentLoi{};
    EtudeFichierLoi(page);
    champNb->setText(QStringLiteral("1"));
    champDuree->setText(QStringLiteral("360"));
    Combo2->setEditText(QStringLiteral("2"));
    Frame1->setTitle(Texte(187) + QStringLiteral(" 1"));
    return true;
}

bool FenetreDonnees::Calculer_Click()
{
    std::vector<QWidget*> requis = ChampsMecanisme();
    requis.push_back(Combo2);
    if (!ControleVides(requis))
        return false;
    const QString pas = Combo2->currentText();
    // Refused with the words it was refused with as it was left.
    if (!PasAdmis(pas)) {
        RefuseChamp(Combo2, RefusPas(pas));
        return false;
    }
    if (!ControleGrandeurs() || !regleRotation.Calcule())
        return false;
    CopieChamps();
    // The speed as its field shows it, with the segments' times: a recalculation in the
    // results window may have left another one in the state.
    Etat.Came->VitesseCame = Val(ChampVitesse()->text());
    Etat.Came->PointsParDegre = CInt(Val(pas));
    // The calculation reads segments 1..NbSegments: a count typed but never accepted
    // must not send it past the array.
    if (Etat.Came->NbSegments >= 0 && Etat.Came->Segments.size() < static_cast<size_t>(Etat.Came->NbSegments) + 1)
        Etat.Came->Segments.resize(static_cast<size_t>(Etat.Came->NbSegments) + 1);
    for (int k = 1; k <= Etat.Came->NbSegments && Etat.Came->VitesseCame != 0; ++k)
        Etat.Came->Segments[static_cast<size_t>(k)].Temps = Etat.Came->Segments[static_cast<size_t>(k)].Duree / Etat.Came->VitesseCame / 6;
    if (!AvantCalcul())
        return false;
    if (!Calcule())
        return false;
    if (Services.AfficheResultat) {
        CacheFenetreEtude(this);
        Services.AfficheResultat();
    } else {
        // No results window in this build: the study stays on screen.
        AppelleService(Services.AfficheResultat);
    }
    return true;
}

void FenetreDonnees::Retour_Click()
{
    if (!AccepteAbandon(saisie.Modifiee(this)))
        return;
    Etat.SegmentCourant = 0;
    Etat.Document->Ferme();
    SeDecharge();
}

void FenetreDonnees::HScroll1_Change(int valeur)
{
    if (valeur >= 360) {
        HScroll1->setValue(0); // runs this again through the change signal
        return;
    }
    champGravite->setText(QString::number(valeur));
    Picture6->DessineSchema(valeur);
}

void FenetreDonnees::Picture6_MouseMove(double angle) { HScroll1->setValue(CInt(angle)); }
