#include "FenetreGlobique.h"

#include "indexers/calc/DonneesIndexeurs.h"
#include "indexers/Galets.h"
#include "indexers/Modeles.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "platform/EcritureFichier.h"
#include "state/Etat.h"
#include "state/ListesLois.h"

#include "state/Services.h"
#include "platform/Etiquettes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <span>
#include <utility>

namespace {
const QString TableModeles = QStringLiteral("Table Mécanismes Globique");
// The turret radius of a housing edited from a catalogue model, read at mid-height or at the base.
constexpr int TexteRayonMilieuModifie = 2081;
constexpr int TexteRayonBaseModifie = 2082;

// The globoidal housings: the cam's two sizes under this table's own names.
CatalogueBoitiers CatalogueGlobique()
{
    return {Etat.RecordsetMecanismesGlobique, QStringLiteral("CameMaxDiam"), QStringLiteral("CameMaxLong")};
}

QColor CouleurTexteFenetre() { return QPalette().color(QPalette::WindowText); }
} // namespace

FenetreGlobique::FenetreGlobique(const QString& nom)
{
    setObjectName(nom);
    SuitSaisie(this, [this] { return SaisieNonCalculee(); });
    // Results are printed, never saved: the results kept are what closing would lose, and
    // what Print reaches (stale ones it refuses).
    SuitResultatsSansFichier(this, [this] { return calcul.Present(); });
    // File > Print in front of it prints its results; nothing of it is saved.
    SuitTravail(this, {[this] { return calcul.Present(); }, {}, [this](const OptionsImpression&) {
                           AppelleService(Oscillateur() ? Services.ImprimeGlobiqueOscillateur
                                                        : Services.ImprimeGlobiqueIndexeur);
                       }, {}, {}});
}

void FenetreGlobique::Commande(const std::function<void()>& action) { ExecuteCommande(action); }

void FenetreGlobique::Focus(QWidget* w)
{
    if (!w || !w->isEnabled())
        return;
    // Mostly after a refusal: selected and alone marked, the next keys retype the value.
    if (w->isVisible())
        RendFocusAuChamp(w);
    else
        w->setFocus(Qt::OtherFocusReason);
}

QGridLayout* FenetreGlobique::CadreModele(int largeurListe)
{
    Frame1 = new QGroupBox(QStringLiteral("Modèle du boîtier "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(Frame1);
    DerouleModeles = new QComboBox(this);
    DerouleModeles->setObjectName(QStringLiteral("DerouleModeles"));
    DerouleModeles->setEditable(true);
    DerouleModeles->setInsertPolicy(QComboBox::NoInsert);
    g1->addWidget(DerouleModeles, 0, 0, 1, largeurListe);
    return g1;
}

QHBoxLayout* FenetreGlobique::Boutons()
{
    auto* boutons = new QHBoxLayout;
    Quitter = new QPushButton(QStringLiteral("<< &Retour"), this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    Calculer = new QPushButton(QStringLiteral("&Calculer"), this);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    Frame8 = new QGroupBox(this);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    auto* g8 = new QHBoxLayout(Frame8);
    GardeModele = new QPushButton(QStringLiteral("Sauver &Châssis"), this);
    GardeModele->setObjectName(QStringLiteral("GardeModele"));
    GardeGalets = new QPushButton(QStringLiteral("Sauver &Galets"), this);
    GardeGalets->setObjectName(QStringLiteral("GardeGalets"));
    g8->addWidget(GardeModele);
    g8->addWidget(GardeGalets);
    Frame8->setEnabled(false);
    ImprimeCapacites = new QPushButton(QStringLiteral("&Imprimer"), this);
    ImprimeCapacites->setObjectName(QStringLiteral("ImprimeCapacites"));
    ImprimeCapacites->hide();
    boutons->addWidget(Quitter);
    boutons->addWidget(Calculer);
    boutons->addWidget(Frame8);
    return boutons;
}

QLabel* FenetreGlobique::Etiquette(const QString& nom, const QString& texte)
{
    auto* l = new QLabel(texte, this);
    l->setObjectName(nom);
    bool numero = false;
    if (const int n = nom.startsWith(QLatin1String("Label")) ? nom.mid(5).toInt(&numero) : 0; numero)
        etiquettes.emplace(n, l);
    return l;
}

void FenetreGlobique::PlaceLignes(QGridLayout* g, const LigneGlobique* lignes, std::size_t n)
{
    const auto etiquette = [this](const char* nom, const char* texte) {
        return nom ? Etiquette(QString::fromLatin1(nom), QString::fromUtf8(texte)) : new QLabel(QString::fromUtf8(texte), this);
    };
    for (const LigneGlobique& l : std::span(lignes, n)) {
        if (!l.controle) {
            g->addWidget(etiquette(l.nom, l.texte), l.ligne, l.colonne, 1, l.etendue);
            continue;
        }
        QWidget* controle = l.resultat ? Valeur(QString::fromLatin1(l.controle))
                                       : findChild<QWidget*>(QString::fromLatin1(l.controle));
        QLabel* legende = etiquette(l.nom, l.texte);
        g->addWidget(legende, l.ligne, l.colonne);
        g->addWidget(controle, l.ligne, l.colonne + 1);
        // A field's refusals name the caption of its line.
        if (qobject_cast<QLineEdit*>(controle) || qobject_cast<QComboBox*>(controle))
            LieLegende(legende, controle);
        if (l.texteUnite)
            g->addWidget(etiquette(l.unite, l.texteUnite), l.ligne, l.colonne + 2);
    }
}

QLabel* FenetreGlobique::EtiquetteNumero(int n) const
{
    const auto i = etiquettes.find(n);
    return i == etiquettes.end() ? nullptr : i->second;
}

QLabel* FenetreGlobique::NoteB10()
{
    QLabel* l = Etiquette(QStringLiteral("NoteB10"));
    EtiquetteSurPlusieursLignes(l);
    return l;
}

QLabel* FenetreGlobique::NoteCouche()
{
    QLabel* l = Etiquette(QStringLiteral("NoteCouche"));
    EtiquetteSurPlusieursLignes(l);
    return l;
}

QLabel* FenetreGlobique::Valeur(const QString& nom)
{
    QLabel* l = Etiquette(nom);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(64);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* FenetreGlobique::Champ(const QString& nom, const QString& texte)
{
    auto* c = new QLineEdit(texte, this);
    c->setObjectName(nom);
    // Wide enough for a catalogue value or a result (9000 N, 0.15244 kgm²) to show whole.
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 12);
    c->setMaximumWidth(90);
    return c;
}

QLineEdit* FenetreGlobique::ChampSortie(const QString& nom)
{
    QLineEdit* c = Champ(nom);
    c->setEnabled(false);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, QPalette().color(QPalette::Button));
    c->setPalette(p);
    return c;
}

QString FenetreGlobique::Legende(const QString& nom) const
{
    if (auto* l = findChild<QLabel*>(nom))
        return l->text();
    if (auto* c = findChild<QLineEdit*>(nom))
        return c->text();
    return QString();
}

bool FenetreGlobique::EnRouge(const QString& nom) const
{
    if (auto* l = findChild<QLabel*>(nom))
        return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    return false;
}

namespace {

void Ecrit(ResultatsGlobiques& champs, const char* nom, double valeur, int decimales, bool rouge = false)
{
    champs[QString::fromLatin1(nom)] = {TexteResultat(valeur, decimales), rouge};
}

void Ecrit(ResultatsGlobiques& champs, const char* nom, const GrandeurLimitee& g, int decimales)
{
    Ecrit(champs, nom, g.valeur, decimales, g.horsLimite);
}

// The labels of the torques: the first of five, one per share of inertia torque.
struct LabelsCouples {
    int DureeMecanismeNitruree, DureeMecanismeTrempee, LimiteMecanismeNitruree, LimiteMecanismeTrempee;
    int CameNitruree;
};

void EcritCommuns(ResultatsGlobiques& champs, const ResultatsCommunsGlobiques& r, const LabelsCouples& labels)
{
    Ecrit(champs, "Label24", r.EpaisseurPied, 3);
    Ecrit(champs, "Label25", r.EpaisseurPrimitive, 3);
    Ecrit(champs, "Label26", r.EpaisseurSommet, 3);
    Ecrit(champs, "Label63", r.AnglePression, 2);
    // Read back by its colour: a radius that rounds to 0 shows 0.
    for (const auto& [nom, g] : {std::pair{"Label29", r.RayonPrimitifMoinsGalet}, std::pair{"Label30", r.RayonSommetMoinsGalet}})
        champs[QString::fromLatin1(nom)] = {TexteResultat(g.valeur, 3, true), g.horsLimite};
    const std::pair<int, const CouplesNiveaux*> couples[] = {
        {labels.DureeMecanismeNitruree, &r.DureeMecanismeNitruree},
        {labels.DureeMecanismeTrempee, &r.DureeMecanismeTrempee},
        {labels.LimiteMecanismeNitruree, &r.LimiteMecanismeNitruree},
        {labels.LimiteMecanismeTrempee, &r.LimiteMecanismeTrempee},
        {74, &r.DureeGalet},
        {79, &r.DureeCameTrempee},
        {91, &r.LimiteGalet},
        {119, &r.ArbreEntree},
        {96, &r.LimiteCameTrempee},
        {labels.CameNitruree, &r.LimiteCameNitruree},
    };
    for (const auto& [premier, valeurs] : couples)
        for (int l = 0; l < NbNiveaux; ++l)
            champs[QStringLiteral("Label%1").arg(premier + l)] = {TexteResultat((*valeurs)[l], 2), false};
    // A B10 row held to the limit torque says so, cell by cell and under the tables.
    for (const auto& [premier, bornes] : {std::pair{labels.DureeMecanismeNitruree, &r.DureeNitrureeBornee},
                                          std::pair{labels.DureeMecanismeTrempee, &r.DureeTrempeeBornee}})
        for (int l = 0; l < NbNiveaux; ++l)
            if ((*bornes)[l])
                champs[QStringLiteral("Label%1").arg(premier + l)].texte += QLatin1Char('*');
    champs[QStringLiteral("NoteB10")] = {r.DureesBornees() ? Texte(1041) : QString(), false};
    // The nitrided cam's limit where its layer's own figure is beyond the cam's bounds.
    for (int l = 0; l < NbNiveaux; ++l)
        if (r.CoucheBornee[l])
            champs[QStringLiteral("Label%1").arg(labels.CameNitruree + l)].texte += MarqueCoucheBornee;
    champs[QStringLiteral("NoteCouche")] = {r.CouchesBornees() ? Texte(TexteNoteCoucheBornee) : QString(), false};
}

} // namespace

ResultatsGlobiques ChampsResultats(const ResultatsIndexeurGlobique& r)
{
    ResultatsGlobiques c;
    Ecrit(c, "Label16", r.DiametreCame, 3);
    Ecrit(c, "Label17", r.LongueurCame, 3);
    Ecrit(c, "Label69", r.EcartPied, 3);
    Ecrit(c, "Label52", r.EcartPrimitif, 3);
    Ecrit(c, "Label51", r.EcartSommet, 3);
    Ecrit(c, "Text17", r.RayonPrimitif, DecimalesNonArrondi);
    Ecrit(c, "Text18", r.Inertie, 5);
    Ecrit(c, "Text19", r.AngleIndexage, DecimalesNonArrondi);
    Ecrit(c, "Label53", r.Type, DecimalesNonArrondi);
    Ecrit(c, "Label73", r.Passages, DecimalesNonArrondi);
    EcritCommuns(c, r, {159, 41, 164, 46, 126});
    return c;
}

ResultatsGlobiques ChampsResultats(const ResultatsOscillateurGlobique& r)
{
    ResultatsGlobiques c;
    Ecrit(c, "Text18", r.Inertie, 5);
    Ecrit(c, "Label16", r.DiametreCame, 2);
    Ecrit(c, "Label17", r.DiametreMiniRogne, 2);
    Ecrit(c, "Label53", r.LargeurCame, 2);
    Ecrit(c, "Label73", r.LargeurMiniRognee, 2);
    EcritCommuns(c, r, {133, 41, 138, 46, 144});
    return c;
}

void FenetreGlobique::AppliqueResultats(const ResultatsGlobiques& champs)
{
    for (const auto& [nom, champ] : champs) {
        if (auto* l = findChild<QLabel*>(nom)) {
            // Active and inactive only: stale results keep the style's grey.
            QPalette p = l->palette();
            const QColor couleur = champ.rouge ? QColor(255, 0, 0) : CouleurTexteFenetre();
            p.setColor(QPalette::Active, QPalette::WindowText, couleur);
            p.setColor(QPalette::Inactive, QPalette::WindowText, couleur);
            l->setPalette(p);
            l->setText(champ.texte);
        } else if (auto* c = findChild<QLineEdit*>(nom)) {
            c->setText(champ.texte);
        }
    }
}

void FenetreGlobique::ChargeCatalogue()
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(QStringLiteral("The database is not open."));
    Etat.RecordsetMecanismesGlobique = Etat.BaseDonnees->OuvreTable(TableModeles);
    OuvreTableGalets();
    Etat.RecordsetLoisIndexeur = Etat.BaseDonnees->OuvreTable(QStringLiteral("Lois"));

    Recordset* r = Etat.RecordsetMecanismesGlobique;
    if (r->RecordCount() > 0)
        for (r->MoveFirst(); !r->Eof(); r->MoveNext())
            DerouleModeles->addItem(r->Champ(QStringLiteral("Modele")).toString());
    DerouleModeles->setCurrentIndex(-1);
    RemplitListeGalets(DerouleGalets);
}

QStringList FenetreGlobique::NomsLois() const
{
    QStringList noms;
    Recordset* r = Etat.RecordsetLoisIndexeur;
    // The recordset is shared with the law engine, whose seeks leave it on the "NomLoi"
    // index: the list is always in table order, whatever was sought before.
    if (r)
        r->SansIndex();
    if (r && r->RecordCount() > 0)
        for (r->MoveFirst(); !r->Eof(); r->MoveNext())
            noms << r->Champ(QStringLiteral("NomLoi")).toString();
    return noms;
}

void FenetreGlobique::DerouleModeles_Click() { porteModele = true; }

void FenetreGlobique::DerouleModeles_KeyPress()
{
    porteModele = true;
    DerouleModeles_LostFocus();
}

void FenetreGlobique::DerouleModeles_LostFocus()
{
    if (RefuseNomSurPlusieursLignes(DerouleModeles, true))
        return;
    if (!porteModele)
        return;
    Recordset* r = Etat.RecordsetMecanismesGlobique;
    if (!r || r->RecordCount() == 0) {
        SuitListe(DerouleModeles, Text1);
        return;
    }
    const QString nom = DerouleModeles->currentText();
    // The row read whole first: a field's change may walk the table (the turret radius's note).
    const auto f = TrouveBoitier(CatalogueGlobique(), nom);
    // A name the catalogue does not hold is a new model: the figures typed stay for "Save
    // the model", and its housing is the one its figures make.
    if (!f) {
        BoitierFiche() = 0;
        SuitListe(DerouleModeles, Text1);
        return;
    }
    const std::vector<QLineEdit*> champs{Text1, Text2, Text3, Text12, Text20, Text21};
    const QStringList valeurs{f->Entraxe, f->RayonTourelle, f->InertieTourelle, f->CapaciteArbreEntree, f->CameDiam,
                              f->CameMaxLarg};
    // A model of the catalogue replaces figures typed only when the user says so; kept
    // figures keep the housing they are (the list names it again).
    if (!RemplacementAdmis(DerouleModeles, champs, valeurs, nom)) {
        BoitierFiche() = BoitierDeLEtude().code;
        SuitListe(DerouleModeles, Text1);
        return;
    }
    BoitierFiche() = f->Boitier;
    for (size_t i = 0; i < champs.size(); ++i)
        champs[i]->setText(valeurs[static_cast<qsizetype>(i)]);
    NoteRemplissage(DerouleModeles, champs);
    MontreSensRayon();
    SuitListe(DerouleModeles, Text4);
}

int FenetreGlobique::CodeBoitierDesCotes(double entraxe, double rayon) const
{
    Recordset* r = Etat.RecordsetMecanismesGlobique;
    if (!r || r->RecordCount() == 0)
        return 0;
    const auto code = [&]() {
        const QVariant c = r->Champ(QStringLiteral("Boitier"));
        const double v = c.isNull() ? 0 : c.toDouble();
        return v >= -32768 && v <= 32767 ? CInt(v) : 0;
    };
    const QString nom = DerouleModeles->currentText();
    int premier = 0;
    for (r->MoveFirst(); !r->Eof(); r->MoveNext()) {
        if (r->Champ(QStringLiteral("Entraxe")).toDouble() != entraxe
            || r->Champ(QStringLiteral("RayonTourelle")).toDouble() != rayon)
            continue;
        const int c = code();
        if (c == 0)
            continue;
        if (r->Champ(QStringLiteral("Modele")).toString() == nom)
            return c;
        if (premier == 0)
            premier = c;
    }
    return premier;
}

FenetreGlobique::BoitierEtude FenetreGlobique::BoitierDeLEtude() const
{
    BoitierEtude b;
    const double entraxe = Val(Text1->text()), rayon = Val(Text2->text());
    // Figures of a coded catalogue housing are that housing, however they came.
    b.code = entraxe > 0 && rayon > 0 ? CodeBoitierDesCotes(entraxe, rayon) : 0;
    if (b.code != 0)
        return b;
    const QString modele = ModeleRempli(DerouleModeles);
    Recordset* r = Etat.RecordsetMecanismesGlobique;
    if (!modele.isEmpty() && r && r->RecordCount() > 0)
        for (r->MoveFirst(); !r->Eof(); r->MoveNext()) {
            if (r->Champ(QStringLiteral("Modele")).toString() != modele)
                continue;
            const QVariant c = r->Champ(QStringLiteral("Boitier"));
            const double v = c.isNull() ? 0 : c.toDouble();
            b.code = v >= -32768 && v <= 32767 ? CInt(v) : 0;
            // Its rules give the pitch radius of its own turret, not of another radius.
            b.reglesPropres = r->Champ(QStringLiteral("RayonTourelle")).toDouble() == rayon;
            b.modele = modele;
            b.modifie = !ChampsCommeRemplis(DerouleModeles, ChampsDuBoitier());
            return b;
        }
    return b;
}

QLabel* FenetreGlobique::NoteRayonTourelle()
{
    noteRayon = Etiquette(QStringLiteral("NoteRayonTourelle"));
    EtiquetteSurPlusieursLignes(noteRayon);
    return noteRayon;
}

void FenetreGlobique::MontreSensRayon()
{
    if (!noteRayon)
        return;
    const double entraxe = Val(Text1->text()), rayon = Val(Text2->text());
    if (!(entraxe > 0 && rayon > 0)) {
        noteRayon->clear();
        return;
    }
    const BoitierEtude b = BoitierDeLEtude();
    const int code = b.code;
    // The catalogue model the fields come from, or else the first of the code the figures take.
    QString modele = b.modele;
    if (modele.isEmpty() && code != 0)
        if (Recordset* r = Etat.RecordsetMecanismesGlobique)
            for (r->MoveFirst(); !r->Eof() && modele.isEmpty(); r->MoveNext())
                if (r->Champ(QStringLiteral("Entraxe")).toDouble() == entraxe
                    && r->Champ(QStringLiteral("RayonTourelle")).toDouble() == rayon
                    && r->Champ(QStringLiteral("Boitier")).toDouble() == code)
                    modele = r->Champ(QStringLiteral("Modele")).toString();
    const bool milieu = RayonTourelleAuMilieuDesGalets(Oscillateur(), code);
    QString note;
    if (modele.isEmpty())
        note = Texte(1261);
    else if (b.modifie)
        note = Texte(milieu ? TexteRayonMilieuModifie : TexteRayonBaseModifie).arg(modele);
    else
        note = Texte(milieu ? 1262 : 1263).arg(modele);
    if (!Oscillateur() && BoitierAReglesPropres(code) && b.reglesPropres)
        note += QLatin1Char(' ') + Texte(1264);
    noteRayon->setText(note);
}

void FenetreGlobique::DerouleGalets_LostFocus()
{
    if (Oscillateur())
        Etat.Indexeurs->GaletChoisi.codemi = 0;
    ChercheGalet({DerouleGalets, Text8, Text9, Text10, Text11, SuivantGalet(), {}});
}

void FenetreGlobique::GardeGalets_Click()
{
    ControlesGalet c{DerouleGalets, Text8, Text9, Text10, Text11, SuivantGalet(), {}};
    // The roller as both globoidal calculations take it, refused in their words.
    c.RegleCalcul = [this](const Galet& g) -> bool {
        auto refus = RefusGaletGlobique(g.DiametreGalet, g.HauteurGalet, g.CapaciteB10, g.CapaciteLimite);
        if (!refus)
            refus = RegleGaletTourelle(g);
        if (!refus)
            return true;
        QLineEdit* champ = Text8;
        switch (refus->Champ<EntreeGlobique>()) {
        case EntreeGlobique::HauteurGalet: champ = Text9; break;
        case EntreeGlobique::CapaciteB10: champ = Text10; break;
        case EntreeGlobique::CapaciteLimite: champ = Text11; break;
        default: break;
        }
        RefuseChamp(champ, refus->Texte(), Icone::Information);
        return false;
    };
    GardeGalet(c, Texte(673));
}

void FenetreGlobique::GardeModele_Click()
{
    ControlesModele c{DerouleModeles, Text1, Text2, Text3, Text12, Text20, Text21, CatalogueGlobique(), {}, {}};
    // The calculation's own housing rule in its words, then its turret must leave room
    // between the roots of two of the window's rollers.
    c.RegleCalcul = [this](const FicheBoitier& f) {
        if (const auto refus = RefusBoitierGlobique(Oscillateur(), f.Entraxe, f.RayonTourelle)) {
            RefuseChamp(refus->Champ<EntreeGlobique>() == EntreeGlobique::Entraxe ? Text1 : Text2, refus->Texte(),
                        Icone::Information);
            return false;
        }
        if (const double diametre = Val(Text8->text()); diametre > 0)
            if (const auto refus = RegleGaletTourelle(Galet{DerouleGalets->currentText(), diametre, Val(Text9->text()), 0, 0, 0})) {
                RefuseChamp(Text2, refus->Texte(), Icone::Information);
                return false;
            }
        return true;
    };
    // The same figures make the same housing: a model saved keeps the code of the catalogue
    // housing it is, so that it computes as that housing does.
    c.Code = [this] { return BoitierDeLEtude().code; };
    if (GardeBoitier(c) == ModeleGarde::DejaAuCatalogue)
        porteModele = false; // the lookup waits for the next pick
}

void FenetreGlobique::BrancheCatalogue()
{
    // A model picked, typed or confirmed with Enter opens the lookup and runs it.
    SurChoix(DerouleModeles, [this] { Commande([this] { DerouleModeles_KeyPress(); }); });
    SurChoix(DerouleGalets, [this] { Commande([this] { DerouleGalets_LostFocus(); }); });
    connect(GardeModele, &QPushButton::clicked, this, [this] { Commande([this] { GardeModele_Click(); }); });
    connect(GardeGalets, &QPushButton::clicked, this, [this] { Commande([this] { GardeGalets_Click(); }); });
    connect(Quitter, &QPushButton::clicked, this, [this] { Commande([this] { Quitter_Click(); }); });
    // The reading of the turret radius follows the figures and the model named as they change.
    connect(DerouleModeles, &QComboBox::currentTextChanged, this, [this] { MontreSensRayon(); });
    // An edited figure makes the model "edited from" it.
    for (QLineEdit* c : ChampsDuBoitier())
        connect(c, &QLineEdit::textChanged, this, [this] { MontreSensRayon(); });
}

void FenetreGlobique::OublieResultats()
{
    // Print and Save of the menu no longer reach the window.
    calcul.Oublie();
}

void FenetreGlobique::closeEvent(QCloseEvent* e)
{
    if (EstChargee()) {
        bool ferme = true;
        Commande([this, &ferme] { ferme = Quitter_Click(); });
        if (!ferme) {
            e->ignore();
            return;
        }
    } else {
        OublieResultats();
    }
    QWidget::closeEvent(e);
}

bool FenetreGlobique::SaisieNonCalculee() const
{
    // Changed since the window opened or last computed, and not the inputs of the results kept.
    return saisie.Modifiee(this) && !(calcul.Present() && calcul.Courant());
}

bool FenetreGlobique::Quitter_Click()
{
    // Results are printed, never saved: once the window closes they are gone.
    if (!AccepteAbandon(SaisieNonCalculee()))
        return false;
    OublieResultats();
    // The recordsets belong to the database, which other windows share: only forgotten here.
    Etat.RecordsetMecanismesGlobique = nullptr;
    Etat.RecordsetGalets = nullptr;
    Etat.RecordsetLoisIndexeur = nullptr;
    SeDecharge();
    return true;
}

void FenetreGlobique::SuitCalcul()
{
    // The lists and the fields the user types (the calculation's own fields are results),
    // and the law point file chosen, an input as much as they are.
    std::vector<QWidget*> champs, resultats;
    for (QLineEdit* c : findChildren<QLineEdit*>())
        (resultatsMontres.count(c->objectName()) ? resultats : champs).push_back(c);
    for (QComboBox* c : findChildren<QComboBox*>())
        champs.push_back(c);
    for (const auto& [nom, champ] : resultatsMontres)
        if (auto* l = findChild<QLabel*>(nom))
            resultats.push_back(l);
    calcul.Suit(champs);
    calcul.Montre(resultats, notePerimes);
    if (!suiviFichier) {
        suiviFichier = true;
        calcul.SuitValeur([this] { return FichierLoiChoisi(); });
    }
}

FeuilleGlobique FenetreGlobique::Feuille() const
{
    FeuilleGlobique f;
    f.oscillateur = Oscillateur();
    // What the calculation took: a model edited since its pick says so.
    f.Modele = NomEtude(DerouleModeles, ChampsDuBoitier());
    f.Loi = CleLoi(ListeLoi());
    if (f.Loi == CleLoiFichier)
        f.FichierLoi = QFileInfo(FichierLoiChoisi()).fileName();
    f.Galet = NomEtude(DerouleGalets, ChampsDuGalet());
    f.Text4 = Text4->text();
    f.Text18 = Text18->text();
    f.RayonPrimitif = rayonPrimitif;
    f.galet = Etat.Indexeurs->GaletChoisi;
    CompleteFeuille(f);
    return f;
}

void FenetreGlobique::GardeCalcul(const ResultatsGlobiques& champs, double rayon)
{
    rayonPrimitif = rayon;
    AppliqueResultats(champs);
    resultatsMontres = champs;
    SuitCalcul();
    // The sheet after the results: it prints the fields the calculation has just written.
    calcul.Garde(Feuille());
    NoteSaisie();
}

void FenetreGlobique::ImprimeCalculGarde()
{
    if (!calcul.VerifieCourant())
        return;
    FeuilleGlobique f = calcul.ResultatsGardes();
    f.legende = [this](const QString& nom) { return Legende(nom); };
    f.rouge = [this](const QString& nom) { return EnRouge(nom); };
    ImprimeCapacitesGlobique(f);
}
