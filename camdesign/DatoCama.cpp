/*
 * Holds the data window of the arm cam study, of which only one is loaded at a time. Its
 * constructor builds three titled panels of mechanism, mass and load fields, a segment panel, a
 * gravity field, a sketch and buttons. Editing the arm geometry or speed writes it into Etat.Came
 * at once, and a geometry change recomputes the start and end radii of every valid segment from
 * the arm. AvantCalcul checks that each valid segment's angles are reachable by the arm,
 * CopieChamps copies the remaining fields into the state, and Calcule runs the angular
 * calculation.
 */
#include "DatoCama.h"

#include "Fenetres.h"
#include "TraduitCamDesign.h"
#include "calc/Calcul.h"
#include "calc/Geometrie.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/ListesLois.h"
#include "state/Etat.h"
#include "study/CalculEtat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
// A titled panel of fields: one row per field with its label and unit.
struct LigneChamp {
    QLineEdit* champ;
    const char* etiquette;
    const char* unite;
    const char* texteUnite;
};
} // namespace

DatoCama* DatoCama::Instance() { return ChargeFenetreUnique<DatoCama>(); }
DatoCama* DatoCama::Chargee() { return FenetreUnique<DatoCama>(); }
void DatoCama::Decharge() { DechargeFenetreUnique<DatoCama>(); }

DatoCama::DatoCama(QWidget* parent) : FenetreDonnees(parent)
{
    setObjectName(QStringLiteral("DatoCama"));
    Text1 = NouveauChamp(QStringLiteral("Text1"));
    Text2 = NouveauChamp(QStringLiteral("Text2"));
    Text3 = NouveauChamp(QStringLiteral("Text3"));
    Text4 = NouveauChamp(QStringLiteral("Text4"));
    Text5 = NouveauChamp(QStringLiteral("Text5"));
    Text6 = NouveauChamp(QStringLiteral("Text6"));
    Text18 = NouveauChamp(QStringLiteral("Text18"));
    Text7 = NouveauChamp(QStringLiteral("Text7"));
    Text8 = NouveauChamp(QStringLiteral("Text8"));
    Text9 = NouveauChamp(QStringLiteral("Text9"));
    Text10 = NouveauChamp(QStringLiteral("Text10"));
    Text11 = NouveauChamp(QStringLiteral("Text11"));
    Text12 = NouveauChamp(QStringLiteral("Text12"));

    // Builds a grid whose row 0 is the bold title across three columns; each later entry takes one
    // row, with the label in column 0, the field in column 1 and the unit in column 2. For
    // Picture4 that gives title 0, Text10 on row 1, the sub-title on row 2, then Text11 and Text12
    // on rows 3 and 4.
    auto panneau = [this](const char* nom, const char* titre, std::initializer_list<LigneChamp> lignes) {
        auto* p = new QWidget(this);
        p->setObjectName(QString::fromLatin1(nom));
        auto* g = new QGridLayout(p);
        QLabel* t = NouvelleEtiquette(QString::fromLatin1(titre));
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        g->addWidget(t, 0, 0, 1, 3);
        int r = 1;
        bool sousChamps = false;
        for (const LigneChamp& l : lignes) {
            // An entry without a field is a sub-heading across the three columns, and every field
            // row after it has its label passed through SousChamp.
            if (!l.champ) {
                // A sub-heading over the rows that follow.
                g->addWidget(SousTitre(NouvelleEtiquette(QString::fromLatin1(l.etiquette))), r++, 0, 1, 3);
                sousChamps = true;
                continue;
            }
            // An entry with a null label leaves column 0 of its row empty; the field still goes in
            // column 1.
            if (l.etiquette) {
                QLabel* e = LieLegende(NouvelleEtiquette(QString::fromLatin1(l.etiquette)), l.champ);
                g->addWidget(sousChamps ? SousChamp(e) : e, r, 0);
            }
            g->addWidget(l.champ, r, 1);
            // The unit label is added whenever it has a name, even with an empty text such as
            // Text5's and Text18's.
            if (l.unite)
                g->addWidget(NouvelleEtiquette(QString::fromLatin1(l.unite), QString::fromUtf8(l.texteUnite)), r, 2);
            ++r;
        }
        return p;
    };
    Picture2 = panneau("Picture2", "Label1",
                       {{Text1, "Label3", "Label5", " mm"},
                        {Text2, "Label4", "Label6", " mm"},
                        {Text3, "Label7", "Label9", " mm"},
                        {Text4, "Label8", "Label10", " mm"},
                        {Text5, "Label2", "Label11", ""},
                        {Text6, "Label12", "Label13", " mm"},
                        {Text18, "Label42", "Label26", ""}});
    Picture3 = panneau("Picture3", "Label14",
                       {{Text7, "Label15", "Label18", "kg"},
                        {Text8, "Label16", "Label19", "kg"},
                        {Text9, "Label17", "Label20", "mm"}});
    Picture4 = panneau("Picture4", "Label21",
                       {{Text10, "Label24", "Label25", "kg"},
                        {nullptr, "Label29", nullptr, nullptr}, // the forces sub-title
                        {Text11, "Label27", "Label30", "N"},
                        {Text12, "Label28", "Label31", "N"}});
    // The sketch beside the segments is drawn by DessineCameAngulaire.
    Picture7 = new Croquis(DessineCameAngulaire, this);
    Picture7->setObjectName(QStringLiteral("Picture7"));

    // The common segment layout is given this window's field names. Its grid format has seven
    // columns, matching the columns 0 to 6 that LigneGrille writes.
    DispositionSegments d = DispositionCommune();
    d.nomNb = QStringLiteral("Text13");
    d.nomDebut = QStringLiteral("Text14");
    d.nomFin = QStringLiteral("Text15");
    d.nomDuree = QStringLiteral("Text16");
    d.nomC = QStringLiteral("Text19");
    d.formatGrille = QStringLiteral("Dép|Fin   |Rot C.|R Dep|R Fin|Loi                         | S. ");
    d.offreFichier = true;
    d.enAngles = true;
    QWidget* segments = ConstruitPanneauSegments(d);
    // ConstruitPanneauSegments leaves the fields it built in champNb, champDebut, champFin,
    // champDuree and champC; they are kept under this window's names.
    Text13 = champNb;
    Text14 = champDebut;
    Text15 = champFin;
    Text16 = champDuree;
    Text19 = champC;
    QWidget* gravite = ConstruitGravite(QStringLiteral("Text17"));
    Text17 = champGravite;
    QWidget* boutons = ConstruitBoutons();

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Picture2);
    gauche->addWidget(Picture3);
    gauche->addWidget(Picture4);
    gauche->addStretch();
    auto* droite = new QVBoxLayout;
    droite->addWidget(Picture7, 1);
    droite->addWidget(gravite);
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche);
    haut->addWidget(segments, 1);
    haut->addLayout(droite);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut, 1);
    tout->addWidget(boutons);

    BrancheSegments();
    BrancheMecanisme({Text1, Text2, Text3, Text4, Text5, Text6, Text18, Text7, Text8, Text9, Text10, Text11, Text12});
    // Each edit of these six fields re-reads the mechanism. Only Text18, the speed, passes true,
    // so a speed change leaves the segment radii as they are.
    for (QLineEdit* c : {Text1, Text2, Text3, Text4, Text5, Text18})
        SurEdition(c, [this, c] { Commande([this, c] { LitDonneesMecanisme(c == Text18); }); });
    Frame1->setTitle(Texte(187) + QStringLiteral(" 1"));
    RemplitListesSegments(Combo1, Combo2);
    TraduitDatoCama(*this);
}

// Text6, the roller radius, is required here but is not read by LitDonneesMecanisme: CopieChamps
// reads it.
std::vector<QWidget*> DatoCama::ChampsAttendus() const { return {Text1, Text2, Text3, Text4, Text5, Text6, Text18}; }

void DatoCama::LitDonneesMecanisme(bool vitesse)
{
    Etat.Came->PivotX = Val(Text1->text());
    Etat.Came->PivotY = Val(Text2->text());
    Etat.Came->LongueurBrasA = Val(Text3->text());
    Etat.Came->LongueurBras = Val(Text4->text());
    Etat.Came->AnglePO1A = Val(Text5->text());
    Etat.Came->VitesseCame = Val(Text18->text());
    // The seven expected fields must all be non-empty for complet to be true, and complet is what
    // SuitVitesse receives.
    bool complet = true;
    for (QWidget* c : ChampsAttendus())
        complet = complet && !static_cast<QLineEdit*>(c)->text().isEmpty();
    // The pages given stay, with the points per degree, as in the other windows: the arm's
    // geometry only gives their radii again.
    if (!vitesse)
        RecalculeRayons();
    SuitVitesse(complet);
}

namespace {

// The follower radius at a cam angle, for the arm the study holds; none where it cannot reach.
std::optional<double> RayonDuBras(double angle)
{
    // Works from the pivot, the arm length, the cam angle and AnglePO1A; it gives nullopt when the
    // arm cannot reach that angle.
    const DonneesEtudeCame& e = *Etat.Came;
    return RayonBrasAtteint(e.PivotX, e.PivotY, e.LongueurBras, angle, e.AnglePO1A);
}

} // namespace

void DatoCama::RecalculeRayons()
{
    // The count is capped at the last index of Segments, so a list shorter than NbSegments is
    // never read past its end; an empty list gives -1 and the loop does not run.
    const int n = std::min(Etat.Came->NbSegments, static_cast<int>(Etat.Came->Segments.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        SegmentLoi& s = Etat.Came->Segments[static_cast<size_t>(k)];
        if (!s.SegmentValide)
            continue;
        // An arm being typed may reach no angle yet: the radius waits for one that does,
        // and Calculer asks for the segment again.
        const std::optional<double> debut =
            k > 1 ? Etat.Came->Segments[static_cast<size_t>(k) - 1].PositionFin : RayonDuBras(s.AngleDebut);
        const std::optional<double> fin = RayonDuBras(s.AngleFin);
        // Both radii are stored only when both exist; otherwise the segment keeps its earlier
        // radii until an angle that can be reached is given.
        if (debut && fin) {
            s.PositionDebut = *debut;
            s.PositionFin = *fin;
        }
    }
}

bool DatoCama::AvantCalcul()
{
    // The radii of the arm the fields show, each segment's refusal said as on its page.
    const int n = std::min(Etat.Came->NbSegments, static_cast<int>(Etat.Came->Segments.size()) - 1);
    // Stops at the first valid segment refused; segments not yet marked valid are skipped.
    for (int k = 1; k <= n; ++k)
        if (Etat.Came->Segments[static_cast<size_t>(k)].SegmentValide && !CompleteSegment(k))
            return false;
    return true;
}

bool DatoCama::CompleteSegment(int n)
{
    SegmentLoi& s = Etat.Came->Segments[static_cast<size_t>(n)];
    // The radius of the arm divides by its length.
    if (Etat.Came->LongueurBras == 0) {
        RefuseChamp(Text4, MessageDonneeNulle(Text4));
        return false;
    }
    const std::optional<double> debut =
        n > 1 ? Etat.Came->Segments[static_cast<size_t>(n) - 1].PositionFin : RayonDuBras(s.AngleDebut);
    // The end radius is looked up only when the start exists, so a start the arm cannot reach also
    // leads to the refusal below.
    const std::optional<double> fin = debut ? RayonDuBras(s.AngleFin) : std::nullopt;
    // The start radius is stored even when the end then fails.
    if (debut)
        s.PositionDebut = *debut;
    if (!fin) {
        // Said after the angle the roller cannot reach: the page's start, else its end.
        RefuseChamp(!debut && ChampDebut()->isEnabled() ? ChampDebut() : ChampFin(), Texte(75), Icone::Exclamation);
        return false;
    }
    s.PositionFin = *fin;
    return true;
}

void DatoCama::LigneGrille(int n)
{
    // Where the arm really ends: an out-and-back file law brings it back to its start.
    const SegmentLoi s = SegmentParcouru(Etat.Came->Segments[static_cast<size_t>(n)], Etat.Came->PointsLoiFichier);
    Grille->setTextMatrix(n, 0, NombreEcran(s.AngleDebut));
    Grille->setTextMatrix(n, 1, NombreEcran(s.AngleFin));
    Grille->setTextMatrix(n, 2, NombreEcran(s.Duree));
    // The radii with the data sheet's decimals; a column narrower than its radius widens.
    for (const auto& [colonne, rayon] : {std::pair{3, s.PositionDebut}, std::pair{4, s.PositionFin}}) {
        const QString texte = NombreEcran(rayon, QStringLiteral("###.##"));
        Grille->setTextMatrix(n, colonne, texte);
        const int large = Grille->fontMetrics().horizontalAdvance(texte) + 10;
        if (Grille->columnWidth(colonne) < large)
            Grille->setColumnWidth(colonne, large);
    }
    Grille->setTextMatrix(n, 5, NomLoiAffiche(s.NomLoi));
    Grille->setTextMatrix(n, 6, NombreEcran(s.CoefS));
}

std::vector<std::pair<QLineEdit*, GrandeurPhysique>> DatoCama::Grandeurs() const
{
    using E = DonneesEtudeCame;
    // Pairs each field with the physical quantity of the study member it fills, for the range
    // checks of the fields.
    return {{Text1, GrandeurDe(&E::PivotX)},          {Text2, GrandeurDe(&E::PivotY)},
            {Text3, GrandeurDe(&E::LongueurBrasA)},   {Text4, GrandeurDe(&E::LongueurBras)},
            {Text5, GrandeurDe(&E::AnglePO1A)},       {Text6, GrandeurDe(&E::RayonGalet)},
            {Text18, GrandeurDe(&E::VitesseCame)},    {Text7, GrandeurDe(&E::MasseBrasA)},
            {Text8, GrandeurDe(&E::MasseBras)},       {Text9, GrandeurDe(&E::EpaisseurCame)},
            {Text10, GrandeurDe(&E::MasseExterieure)}, {Text11, GrandeurDe(&E::ForceExterieureX)},
            {Text12, GrandeurDe(&E::ForceExterieureY)}};
}

// Copies the fields that the mechanism edits do not read: the roller, the masses, the thickness
// and the outside loads, plus the segment count rounded by CInt and the mounting angle from the
// gravity field.
void DatoCama::CopieChamps()
{
    Etat.Came->RayonGalet = Val(Text6->text());
    Etat.Came->MasseBrasA = Val(Text7->text());
    Etat.Came->MasseBras = Val(Text8->text());
    Etat.Came->EpaisseurCame = Val(Text9->text());
    Etat.Came->MasseExterieure = Val(Text10->text());
    Etat.Came->ForceExterieureX = Val(Text11->text());
    Etat.Came->ForceExterieureY = Val(Text12->text());
    Etat.Came->NbSegments = CInt(Val(Text13->text()));
    Etat.Came->AngleMontage = Val(Text17->text());
}

bool DatoCama::Calcule()
{
    // The study is marked as an angular cam before it is calculated.
    Etat.Came->Type = TypeCame::Angulaire;
    const IssueCame issue = CalculeCameAngulaire();
    MontreAvis(issue.Messages);
    // Arms that cross are mended in the arm's angle: the keys go there, not back to the
    // step left for Calculate.
    constexpr int TexteBrasCroises = 427;
    // The focus is sent to Text5 only when the calculation failed and one of its messages has
    // number 427.
    if (!issue.Reussi && std::any_of(issue.Messages.begin(), issue.Messages.end(),
                                     [](const Avis& a) { return a.Numero() == TexteBrasCroises; }))
        RendFocusAuChamp(Text5);
    return issue.Reussi;
}
