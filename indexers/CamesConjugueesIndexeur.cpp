#include "CamesConjugueesIndexeur.h"

#include "indexers/Galets.h"
#include "indexers/calc/CalculIndexeur.h"
#include "platform/Base.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Grille.h"
#include "localisation/Textes.h"
#include "localisation/Traducteur.h"

#include <QFont>
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "state/FenetresEtude.h"
#include "platform/Etiquettes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>
#include <numbers>

namespace {

const QString TableParalleles = QStringLiteral("Table Galets Arbres Paralleles");

// The report is one text for the window's list and the paper: rounded to k decimals
// (halves to even) first when k is given.
QString G(double v) { return NombreEcran(v); }
QString G(double v, int k) { return NombreEcran(ArrondiPair(v, k)); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }
// A whole number as every figure is shown: rounded, never cut.
QString Entier(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e15 ? QString::number(static_cast<long long>(ArrondiPair(v, 0))) : G(v);
}

// A report line on paper. One wider than the page (the longest captions of some
// languages) goes on below at its words, one blank further in than it began, rather than
// running off the edge.
void ImprimeDansLaPage(Imprimante& p, QString ligne)
{
    const qsizetype retrait = std::find_if(ligne.begin(), ligne.end(), [](QChar c) { return c != QLatin1Char(' '); })
                              - ligne.begin();
    const double largeur = p.ScaleWidth();
    while (p.TextWidth(ligne) > largeur) {
        qsizetype tient = retrait + 1;
        while (tient < ligne.size() && p.TextWidth(ligne.left(tient + 1)) <= largeur)
            ++tient;
        const qsizetype blanc = ligne.lastIndexOf(QLatin1Char(' '), tient);
        const qsizetype coupe = blanc > retrait ? blanc : tient;
        p.Print(ligne.left(coupe));
        const QString reste = ligne.mid(coupe).trimmed();
        if (reste.isEmpty())
            return;
        ligne = B(static_cast<int>(retrait) + 1) + reste;
    }
    p.Print(ligne);
}

// An input of the report, named as its field names it; a caption longer than its column
// keeps a blank before the symbol.
QString LibelleSymbole(int texte, const char* symbole)
{
    const QString libelle = Texte(texte);
    return (libelle.size() < 29 ? libelle.leftJustified(29) : libelle + QLatin1Char(' ')) + QString::fromLatin1(symbole)
        + QStringLiteral(" =");
}

// The report's own texts.
constexpr int TexteCourbures = 1160;            // max. and min. radius of curvature
constexpr int TexteInfini = 1290;               // a radius without bound
constexpr int TexteExplication = 1161;          // the heading of the symbols' legend
constexpr int TexteSymboles = 1162;             // T, PAD, RSD, PA, RCF, SR, FU, BLR: 1162 to 1169
constexpr int TexteContreDepouille = 1170;
constexpr int TexteLimiteSurface = 1171;        // at the dwell, for the hardness %1
constexpr int TexteLimiteSurfaceT = 1172;       // at the extreme acceleration
constexpr int TexteLimiteStatique = 1173;
constexpr int TexteLimiteDynamique = 1174;
constexpr int TexteDureeB10 = 1175;
constexpr int TexteDureeB50 = 1176;
constexpr int TexteTitresCapacites = 1177;      // the three heading lines of the table: 1177 to 1179

QLineEdit* Champ(QWidget* parent, const char* nom)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nom));
    e->setMaximumWidth(110);
    return e;
}

template <typename F>
auto Commande(F f)
{
    return [f] { ExecuteCommande(f); };
}

} // namespace

CamesConjugueesIndexeur* CamesConjugueesIndexeur::Instance() { return ChargeFenetreUnique<CamesConjugueesIndexeur>(); }
CamesConjugueesIndexeur* CamesConjugueesIndexeur::Chargee() { return FenetreUnique<CamesConjugueesIndexeur>(); }
void CamesConjugueesIndexeur::Decharge() { DechargeFenetreUnique<CamesConjugueesIndexeur>(); }

CamesConjugueesIndexeur::CamesConjugueesIndexeur()
{
    setObjectName(QStringLiteral("CamesConjugueesIndexeur"));
    Construit();
    Charge();
    TraduitCamesConjugueesIndexeur(*this);
}

CamesConjugueesIndexeur::~CamesConjugueesIndexeur()
{
    if (FenetreUnique<CamesConjugueesIndexeur>() == this)
        FenetreUnique<CamesConjugueesIndexeur>() = nullptr;
}

void CamesConjugueesIndexeur::Construit()
{
    auto* principal = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    principal->addWidget(SSTab1);

    auto* donnees = new QWidget;
    auto* g = new QGridLayout(donnees);
    // Captions are written by the loader; units are the same in every language.
    auto legende = [](QWidget* parent, QLabel*& label, const char* nom) {
        label = new QLabel(parent);
        label->setObjectName(QString::fromLatin1(nom));
        return label;
    };
    auto ligne = [&](int r, QLabel*& label, const char* nom, QWidget* champ, QWidget* unite = nullptr) {
        g->addWidget(LieLegende(legende(donnees, label, nom), champ), r, 0);
        g->addWidget(champ, r, 1);
        if (unite)
            g->addWidget(unite, r, 2);
    };
    auto unite = [&](const char* texte) { return new QLabel(QString::fromLatin1(texte), donnees); };
    Text1 = Champ(donnees, "Text1");
    Text2 = Champ(donnees, "Text2");
    Text3 = Champ(donnees, "Text3");
    Text4 = Champ(donnees, "Text4");
    Text5 = Champ(donnees, "Text5");
    Text11 = Champ(donnees, "Text11");
    Text12 = Champ(donnees, "Text12");
    Combo2 = new QComboBox(donnees);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    ligne(0, Label1, "Label1", Text1, unite("mm"));
    ligne(1, Label2, "Label2", Text2, unite("mm"));
    ligne(2, Label3, "Label3", Text3);
    ligne(3, Label4, "Label4", Text4, legende(donnees, Label5, "Label5"));
    g->addWidget(legende(donnees, Label6, "Label6"), 4, 0, 1, 3);
    ligne(5, Label7, "Label7", Text5);
    ligne(6, Label8, "Label8", Combo2);
    ligne(7, Label9, "Label9", Text11);
    ligne(8, Label10, "Label10", Text12, unite("1/min"));
    g->addWidget(legende(donnees, Label11, "Label11"), 9, 0, 1, 3);
    // The notes are one sentence each: they wrap to the width of the data column.
    EtiquetteSurPlusieursLignes(Label6);
    EtiquetteSurPlusieursLignes(Label11);

    Frame1 = new QGroupBox(donnees);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* gf = new QGridLayout(Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Text6 = Champ(Frame1, "Text6");
    Text7 = Champ(Frame1, "Text7");
    Text8 = Champ(Frame1, "Text8");
    Text9 = Champ(Frame1, "Text9");
    Text10 = Champ(Frame1, "Text10");
    GardeGalet = new QPushButton(Frame1);
    GardeGalet->setObjectName(QStringLiteral("GardeGalet"));
    GardeGalet->hide();
    gf->addWidget(LieLegende(legende(Frame1, Label12, "Label12"), Combo1), 0, 0);
    gf->addWidget(Combo1, 0, 1, 1, 2);
    const std::tuple<QLabel**, const char*, QLineEdit*> champs[] = {{&Label13, "Label13", Text6},
                                                                    {&Label14, "Label14", Text7},
                                                                    {&Label15, "Label15", Text8},
                                                                    {&Label16, "Label16", Text9},
                                                                    {&Label17, "Label17", Text10}};
    int r = 1;
    for (const auto& [label, nom, champ] : champs) {
        gf->addWidget(LieLegende(legende(Frame1, *label, nom), champ), r, 0);
        gf->addWidget(champ, r, 1);
        ++r;
    }
    gf->addWidget(legende(Frame1, Label18, "Label18"), 5, 2);
    gf->addWidget(legende(Frame1, Label19, "Label19"), 6, 0, 1, 3);
    gf->addWidget(GardeGalet, 7, 1);
    g->addWidget(Frame1, 0, 3, 10, 1);

    auto* boutons = new QHBoxLayout;
    Calculer = new QPushButton(donnees);
    Calculer->setObjectName(QStringLiteral("Calculer"));
    Quitter = new QPushButton(donnees);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    Imprimer = new QPushButton(donnees);
    Imprimer->setObjectName(QStringLiteral("Imprimer"));
    // The report goes to the printer as it is computed; this button has nothing to add.
    Imprimer->setEnabled(false);
    boutons->addWidget(Calculer);
    boutons->addWidget(Imprimer);
    boutons->addWidget(Quitter);
    g->addLayout(boutons, 10, 0, 1, 4);
    SSTab1->addTab(donnees, QString());

    auto* rapport = new QWidget;
    auto* gr = new QVBoxLayout(rapport);
    Grille1 = new Grille(rapport);
    Grille1->setObjectName(QStringLiteral("Grille"));
    Grille1->setRows(5000);
    Grille1->setCols(2);
    Grille1->setFixedRows(1);
    Grille1->setFixedCols(1);
    Grille1->setColWidth(1, 12000);
    // The report lines are laid out in columns of characters, as on paper: a fixed pitch
    // keeps each value under its heading.
    QFont fixe(QStringLiteral("Courier New"));
    fixe.setStyleHint(QFont::TypeWriter);
    fixe.setFixedPitch(true);
    Grille1->setFont(fixe);
    gr->addWidget(Grille1);
    SSTab1->addTab(rapport, QString());

    SurChoix(Combo1, Commande([this] { Combo1_LostFocus(); }));
    connect(GardeGalet, &QPushButton::clicked, this, Commande([this] { GardeGalet_Click(); }));
    connect(Calculer, &QPushButton::clicked, this, Commande([this] { Calculer_Click(); }));
    // Each value judged as it is left, with the range Calculate gives it.
    ControleALaSortie(Grandeurs());
    ControleALaSortie(Text11, [](const QString& texte) { return RefusPartConstante(texte); });
    connect(Quitter, &QPushButton::clicked, this, [this] { Quitter_Click(); });
}

ChampsGrandeurs CamesConjugueesIndexeur::Grandeurs() const
{
    return {{Text1, GrandeurPhysique::Longueur},  {Text2, GrandeurPhysique::Longueur},
            {Text3, GrandeurPhysique::NbArrets},  {Text4, GrandeurPhysique::AngleTour},
            {Text5, GrandeurPhysique::NbGalets},  {Text12, GrandeurPhysique::VitesseRotation},
            {Text6, GrandeurPhysique::Longueur},  {Text7, GrandeurPhysique::Longueur},
            {Text8, GrandeurPhysique::Charge},    {Text9, GrandeurPhysique::Charge},
            {Text10, GrandeurPhysique::VitesseGalet}};
}

QString CamesConjugueesIndexeur::RefusPartConstante(const QString& texte)
{
    // The share W of the indexing angle at constant velocity: 0 is the basic law alone, 1
    // would leave no angle to accelerate in. An empty field reads 0, as the others.
    constexpr int TexteAuMoinsEtInferieur = 1981;
    const std::optional<double> w = texte.trimmed().isEmpty() ? std::optional<double>(0) : NombreStrict(texte);
    if (w && *w >= 0 && *w < 1)
        return {};
    return Texte(TexteAuMoinsEtInferieur).arg(texte.trimmed().left(40), QStringLiteral("0"), QStringLiteral("1"))
        + NoteVirgule(texte).Redige();
}

void CamesConjugueesIndexeur::Charge()
{
    // The program folder and the database are start-up's; this window keeps them.
    if (!Etat.CheminAppli.endsWith('/') && !Etat.CheminAppli.endsWith('\\'))
        Etat.CheminAppli += QDir::separator();
    if (!Etat.BaseDonnees)
        throw ErreurExecution(QStringLiteral("The database is not open."));
    Etat.RecordsetGaletsParalleles = Etat.BaseDonnees->OuvreTable(TableParalleles);
    Recordset* r = Etat.RecordsetGaletsParalleles;
    for (r->MoveFirst(); !r->Eof(); r->MoveNext())
        Combo1->addItem(r->Champ(QStringLiteral("ReferenceGalet")).toString());
    Combo1->setCurrentIndex(-1);
    Combo2->addItems({QStringLiteral("MS"), QStringLiteral("MT")});
    Combo2->setCurrentIndex(-1);
}

bool CamesConjugueesIndexeur::Combo1_LostFocus()
{
    // A name of several lines is no catalogue name: refused, nothing looked up nor emptied.
    if (RefuseNomSurPlusieursLignes(Combo1, true))
        return false;
    Recordset* r = Etat.RecordsetGaletsParalleles;
    QLineEdit* const champs[] = {Text6, Text7, Text8, Text9, Text10};
    const char* const colonnes[] = {"DiametreGalet", "HauteurGalet", "CapaciteB10", "CapaciteLimite", "VitesseGraise"};
    if (r) {
        for (r->MoveFirst(); !r->Eof(); r->MoveNext()) {
            if (r->Champ(QStringLiteral("ReferenceGalet")).toString() != Combo1->currentText())
                continue;
            for (int i = 0; i < 5; ++i) {
                const QVariant v = r->Champ(QString::fromLatin1(colonnes[i]));
                champs[i]->setEnabled(false);
                champs[i]->setText(v.isNull() ? QString() : NombreChamp(v.toDouble()));
            }
            GardeGalet->hide();
            return true;
        }
    }
    for (QLineEdit* c : champs) {
        c->setEnabled(true);
        c->clear();
    }
    GardeGalet->show();
    MsgBox(Texte(799), Icone::Information);
    RendFocusAuChamp(Text6);
    return false;
}

void CamesConjugueesIndexeur::GardeGalet_Click()
{
    double v[5] = {};
    const auto controle = [this, &v] {
        // A figure no roller can have is refused with its range; a missing one is said below.
        ChampsGrandeurs figures;
        for (const auto& [champ, g] : Grandeurs())
            if (champ->parentWidget() == Frame1 && !champ->text().trimmed().isEmpty())
                figures.push_back({champ, g});
        if (!ControleChamps(figures))
            return false;
        QLineEdit* const champs[] = {Text6, Text7, Text8, Text9, Text10};
        for (int i = 0; i < 5; ++i)
            v[i] = Val(champs[i]->text());
        // The first measure that is zero or empty, named.
        for (int i = 0; i < 5; ++i)
            if (v[i] == 0) {
                RefuseChamp(champs[i], MessageDonneeNulle(champs[i]), Icone::Critique);
                return false;
            }
        return true;
    };
    const auto ecrit = [&v](const QString& reference) {
        Recordset* r = Etat.RecordsetGaletsParalleles;
        if (!r)
            throw ErreurExecution(QStringLiteral("The roller table is not open."));
        r->AddNew();
        r->SetChamp(QStringLiteral("ReferenceGalet"), reference);
        r->SetChamp(QStringLiteral("DiametreGalet"), v[0]);
        r->SetChamp(QStringLiteral("HauteurGalet"), v[1]);
        r->SetChamp(QStringLiteral("CapaciteB10"), v[2]);
        r->SetChamp(QStringLiteral("CapaciteLimite"), v[3]);
        r->SetChamp(QStringLiteral("VitesseGraise"), v[4]);
        r->UpdateCatalogue(reference);
    };
    const auto existe = [](const QString& reference) {
        return NomAuCatalogue(Etat.RecordsetGaletsParalleles, QStringLiteral("ReferenceGalet"), reference);
    };
    // The same steps as every catalogue save, the drum's duplicate message included.
    if (GardeAuCatalogue({Combo1, 541, controle, existe, MessageGaletExistant(), ecrit, 893}) == GardeCatalogue::Garde)
        GardeGalet->hide();
}

void CamesConjugueesIndexeur::ImprimeGrille(const QString& ligne)
{
    // Counted in an int: a long session passes 32,767 lines.
    ++NumeroLigne;
    // A long session fills the grid: it grows rather than losing lines.
    if (NumeroLigne >= Grille1->Rows())
        Grille1->setRows(NumeroLigne + 1000);
    Grille1->setTextMatrix(NumeroLigne, 0, QString::number(NumeroLigne));
    Grille1->setTextMatrix(NumeroLigne, 1, ligne);
    ImprimeDansLaPage(Printer(), ligne);
}

bool CamesConjugueesIndexeur::Echec(const QString& message)
{
    MsgBox(message, Icone::Critique);
    return false;
}

bool CamesConjugueesIndexeur::Calculer_Click()
{
    Printer().FontName(QStringLiteral("courier new"));
    Printer().FontSize(11);
    // A field left empty (the first in tab order), then values no mechanism can have, are
    // refused with their range before anything is reported.
    if (!ControleVides(Grandeurs()) || !ControleChamps(Grandeurs()))
        return false;
    if (const QString refus = RefusPartConstante(Text11->text()); !refus.isEmpty()) {
        RefuseChamp(Text11, refus);
        return false;
    }
    DonneesParallele d;
    d.Q = Val(Text1->text());
    d.R = Val(Text2->text());
    d.M = CInt(Val(Text5->text()));
    d.N = Val(Text3->text());
    d.A = Val(Text4->text());
    d.W = Val(Text11->text());
    d.Cvu = LoiIndexeur::CoefVitesse(Combo2->currentText() != QStringLiteral("MS"));
    d.Ipm = Val(Text12->text());
    d.D = Val(Text6->text());
    d.BLR = Val(Text8->text());
    d.CL = Val(Text9->text());
    d.VG = 1.3 * Val(Text10->text());
    d.F = Val(Text7->text());
    // The law and the geometry divide by these: refused before anything is reported.
    if (!CalculParallele::DonneesValides(d)) {
        // The first of the values it divides by that is zero, named.
        for (QWidget* w : OrdreTabulation({Text1, Text2, Text3, Text4, Text5, Text12, Text6}))
            if (auto* champ = static_cast<QLineEdit*>(w); !(Val(champ->text()) > 0)) {
                RefuseChamp(champ, MessageDonneeNulle(champ));
                return false;
            }
        MsgBox(Texte(775), Icone::Critique);
        return false;
    }

    ImprimeGrille(LibelleSymbole(171, "(Q)") + G(d.Q, 2) + QStringLiteral(" mm"));
    ImprimeGrille(LibelleSymbole(785, "(R)") + G(d.R, 2) + QStringLiteral(" mm"));
    ImprimeGrille(LibelleSymbole(596, "(M)") + QString::number(d.M));
    ImprimeGrille(LibelleSymbole(562, "(N)") + G(d.N));
    ImprimeGrille(LibelleSymbole(270, "(A)") + G(d.A) + QLatin1Char(' ') + Texte(173));
    ImprimeGrille(LibelleSymbole(218, "(D)") + G(d.D) + QStringLiteral(" mm"));
    ImprimeGrille(LibelleSymbole(744, "(F)") + G(d.F) + QStringLiteral(" mm"));
    ImprimeGrille(LibelleSymbole(788, "(W)") + G(d.W));
    ImprimeGrille(LibelleSymbole(281, "(Cvu)") + G(d.Cvu, 3));
    ImprimeGrille(LibelleSymbole(789, "(Ipm)") + G(d.Ipm));

    CalculParallele c(d, Loi);
    c.Prepare();
    if (const auto m = c.ControleLooping())
        return Echec(m->Texte());
    if (const auto m = c.ControleCourbure())
        return Echec(m->Texte());
    const ResultatsParallele& r = c.Resultats();
    // With fewer rollers than stops no track is checked: there is no radius to report.
    if (r.PointsCourbure == 0)
        ImprimeGrille(Texte(711));
    else
        // A path straight at its inflection has no largest radius: said, not cut off.
        ImprimeGrille(Texte(TexteCourbures).arg(r.rhoMaxInfini ? Texte(TexteInfini) : G(r.rhoMax, 2), G(r.rhoMin, 2)));
    c.GeometrieArret();
    c.GeometrieT();
    if (const auto m = c.ControleVitesseGalets())
        return Echec(m->Texte());
    c.Limites();

    ImprimeGrille(B(2));
    ImprimeGrille(B(2));
    ImprimeGrille(Texte(TexteExplication));
    ImprimeGrille(B(2));
    int symbole = TexteSymboles;
    for (const char* s : {"T", "PAD", "RSD", "PA", "RCF", "SR", "FU", "BLR"})
        ImprimeGrille(QLatin1Char(' ') + QString::fromLatin1(s).leftJustified(3) + QStringLiteral(" = ") + Texte(symbole++));
    ImprimeGrille(B(3));
    ImprimeGrille(B(2));
    const QString entete = QStringLiteral("  PAD     RDS     PA   @ T = ") + G(r.T, 2)
        + QLatin1Char(' ') + Texte(173) + QStringLiteral("  RCF      SR     FU      BLR");
    ImprimeGrille(entete);
    // Each value under its heading, never glued to the one before.
    QString valeurs;
    int depuis = 0;
    const std::pair<const char*, QString> colonnes[] = {{"PAD", G(r.PAD, 2)}, {"RDS", G(r.RSD, 1)}, {"PA ", G(r.PA, 2)},
                                                        {"RCF", G(r.RCF, 1)}, {"SR ", G(r.SR, 3)},  {"FU ", G(r.FU, 3)},
                                                        {"BLR", G(d.BLR)}};
    for (const auto& [titre, valeur] : colonnes) {
        const int colonne = static_cast<int>(entete.indexOf(QLatin1String(titre), depuis));
        depuis = colonne + 3;
        valeurs += B(std::max(valeurs.isEmpty() ? 0 : 1, colonne - static_cast<int>(valeurs.size()))) + valeur;
    }
    ImprimeGrille(valeurs);
    if (r.delta2 <= 0)
        ImprimeGrille(B(16) + G(r.PA2, 2) + B(18) + G(r.RCF2, 1));
    ImprimeGrille(B(2));
    ImprimeGrille(Texte(TexteContreDepouille));
    ImprimeGrille(QStringLiteral(" PMIN = ") + G(r.PMIN, 1));
    ImprimeGrille(B(2));
    // Each limit at the dwell, then at the extreme acceleration, the two colons one above the other.
    const auto limites = [this](const char* durete, double arret, double t) {
        const QString aLArret = Texte(TexteLimiteSurface).arg(QLatin1String(durete));
        const QString enT = Texte(TexteLimiteSurfaceT);
        const int largeur = static_cast<int>(std::max(aLArret.size() + 2, enT.size() + 1));
        ImprimeGrille(aLArret.leftJustified(largeur) + QStringLiteral(": ") + G(arret, 1) + QStringLiteral(" N·m"));
        ImprimeGrille(enT.rightJustified(largeur - 1) + QStringLiteral(" : ") + G(t, 1) + QStringLiteral(" N·m"));
    };
    limites("RC55", r.RC55Arret, r.RC55T);
    ImprimeGrille(B(2));
    limites("RC60", r.RC60Arret, r.RC60T);
    if (r.delta2 < 0) {
        ImprimeGrille(B(38) + G(r.RC55Suiveur, 1) + QStringLiteral(" N·m"));
        ImprimeGrille(B(38) + G(r.RC60Suiveur, 1) + QStringLiteral(" N·m"));
    }
    ImprimeGrille(B(2));
    ImprimeGrille(Texte(TexteLimiteStatique) + QStringLiteral(" : ") + G(r.LimiteStatique, 1) + QStringLiteral(" N·m"));

    ImprimeGrille(B(2));
    ImprimeGrille(Texte(TexteLimiteDynamique) + QStringLiteral(" :  ") + G(r.TB10, 1) + QStringLiteral(" N·m"));
    if (r.delta2 < 0)
        ImprimeGrille(B(16) + G(r.TB10Suiveur, 1) + QStringLiteral(" N·m"));
    ImprimeGrille(QLatin1Char(' ') + Texte(TexteDureeB10).arg(G(8000, 1), G(d.Ipm, 1)));
    ImprimeGrille(B(2));
    ImprimeGrille(Texte(TexteLimiteDynamique) + QStringLiteral(" : ") + G(r.TB50, 1) + QStringLiteral(" N·m"));
    if (r.delta2 < 0)
        ImprimeGrille(B(16) + G(r.TB50Suiveur, 1) + QStringLiteral(" N·m"));
    ImprimeGrille(QLatin1Char(' ') + Texte(TexteDureeB50).arg(G(8000, 1), G(8000.0 / 4, 1)));
    ImprimeGrille(B(2));
    ImprimeGrille(B(2));
    ImprimeGrille(B(14) + Texte(TexteTitresCapacites));
    ImprimeGrille(B(3) + Texte(TexteTitresCapacites + 1));
    ImprimeGrille(B(3) + Texte(TexteTitresCapacites + 2));
    const QString unites = QStringLiteral("                 [N·m]       [N·m]       [N·m]   [N·m]    [N·m]    [N·m]");
    ImprimeGrille(unites);
    // Each number ends where its column's heading ends ("per min", then each "[N·m]"),
    // whatever its width, never glued to the one before.
    std::vector<int> fins = {10};
    const QString unite = QStringLiteral("[N·m]");
    for (int p = static_cast<int>(unites.indexOf(unite)); p >= 0;
         p = static_cast<int>(unites.indexOf(unite, p + unite.size())))
        fins.push_back(p + static_cast<int>(unite.size()));
    for (const LigneCapacite& l : c.TableCapacites()) {
        const QString nombres[] = {Entier(l.i),    Entier(l.RC60T),   Entier(l.TB10),  Entier(l.TB50),
                                   Entier(l.ancien), Entier(l.nouveau), Entier(l.propre)};
        QString ligne;
        for (size_t k = 0; k < std::size(nombres) && k < fins.size(); ++k)
            ligne += B(std::max(1, fins[k] - static_cast<int>(ligne.size()) - static_cast<int>(nombres[k].size())))
                + nombres[k];
        ImprimeGrille(ligne);
    }
    Printer().EndDoc();
    return true;
}

void CamesConjugueesIndexeur::Quitter_Click()
{
    // As File > Quitter: the program ends, nothing is saved.
    QCoreApplication::quit();
}

void TraduitCamesConjugueesIndexeur(CamesConjugueesIndexeur& f)
{
    Traducteur t(&f);
    t.Titre(Texte(784))
        .Onglet(f.SSTab1, 0, Texte(797))
        .Onglet(f.SSTab1, 1, Texte(553))
        .Legendes({{f.Frame1, 791}, {f.GardeGalet, 796}, {f.Calculer, 174}, {f.Quitter, 14}, {f.Imprimer, 51}})
        .Legendes({{f.Label1, 171},  {f.Label2, 785},  {f.Label3, 562},  {f.Label4, 270},  {f.Label5, 173},
                   {f.Label6, 786},  {f.Label7, 596},  {f.Label8, 787},  {f.Label9, 788},  {f.Label10, 789},
                   {f.Label11, 790}, {f.Label12, 792}, {f.Label13, 793}, {f.Label14, 744}, {f.Label15, 565},
                   {f.Label16, 566}, {f.Label17, 794}, {f.Label18, 401}, {f.Label19, 795}});
    f.Grille1->setTextMatrix(0, 0, Texte(685));
    f.Grille1->setTextMatrix(0, 1, Texte(798));
}
