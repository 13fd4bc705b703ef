/*
 * Builds and drives the data window of the cylindrical cam with an oscillating roller arm. The
 * constructor lays out seven mechanism fields, the sketch, the shared segment panel and the
 * buttons, then hands them to the base class's wiring. Edits to the diameter, speed and roller
 * radius store the speed in the state and enable or disable the segment panel at once. At
 * Calculate the base class copies the fields; this class then offers a distance 'a' from the
 * swing's angle range before running the oscillation calculation.
 */
#include "DoCylOsc.h"

#include "Fenetres.h"
#include "TraduitCamDesign.h"
#include "calc/Calcul.h"
#include "calc/Geometrie.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"
#include "study/CalculEtat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The segment fields take this window's own names, Text8 to Text12. Start and end are arm angles,
// so Next fills AngleDebut and AngleFin. C is cleared each time the entry starts over.
FenetreDonnees::DispositionSegments Disposition()
{
    auto d = FenetreDonnees::DispositionCommune();
    d.nomNb = QStringLiteral("Text8");
    d.nomDebut = QStringLiteral("Text9");
    d.nomFin = QStringLiteral("Text10");
    d.nomDuree = QStringLiteral("Text11");
    d.nomC = QStringLiteral("Text12");
    d.formatGrille = QStringLiteral("Dép   |Fin      |Rot C.   |Loi                           | S. ");
    d.videCAuDepart = true;
    d.enAngles = true;
    return d;
}
} // namespace

DoCylOsc* DoCylOsc::Instance() { return ChargeFenetreUnique<DoCylOsc>(); }
DoCylOsc* DoCylOsc::Chargee() { return FenetreUnique<DoCylOsc>(); }
void DoCylOsc::Decharge() { DechargeFenetreUnique<DoCylOsc>(); }

DoCylOsc::DoCylOsc()
{
    setObjectName(QStringLiteral("DoCylOsc"));
    Text1 = NouveauChamp(QStringLiteral("Text1"));
    Text2 = NouveauChamp(QStringLiteral("Text2"));
    Text3 = NouveauChamp(QStringLiteral("Text3"));
    Text4 = NouveauChamp(QStringLiteral("Text4"));
    Text5 = NouveauChamp(QStringLiteral("Text5"));
    Text6 = NouveauChamp(QStringLiteral("Text6"));
    Text7 = NouveauChamp(QStringLiteral("Text7"));

    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    auto* g = new QGridLayout(Picture3);
    auto titre = [this](const QString& nom) {
        QLabel* l = NouvelleEtiquette(nom);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    struct Ligne {
        QLineEdit* champ;
        const char* etiquette;
        const char* unite;
        const char* texteUnite;
    };
    int r = 0;
    g->addWidget(titre(QStringLiteral("Label1")), r++, 0, 1, 3);
    // Each call makes one grid row: caption tied to its field, the field, then its unit. r is
    // captured by reference, so rows follow any title placed between calls.
    auto ajoute = [&](const Ligne& l) {
        g->addWidget(LieLegende(NouvelleEtiquette(QString::fromLatin1(l.etiquette)), l.champ), r, 0);
        g->addWidget(l.champ, r, 1);
        g->addWidget(NouvelleEtiquette(QString::fromLatin1(l.unite), QString::fromUtf8(l.texteUnite)), r, 2);
        ++r;
    };
    ajoute({Text1, "Label3", "Label5", " mm"});
    ajoute({Text2, "Label8", "Label6", " mm"});
    ajoute({Text3, "Label17", "Label20", "mm"});
    ajoute({Text4, "Label42", "Label26", ""});
    ajoute({Text5, "Label12", "Label10", " mm"});
    g->addWidget(titre(QStringLiteral("Label14")), r++, 0, 1, 3);
    ajoute({Text6, "Label15", "Label18", "kg·m²"});
    ajoute({Text7, "Label16", "Label19", "N·m"});

    Picture7 = new Croquis(DessineCameCylindriqueOscillante, this);
    Picture7->setObjectName(QStringLiteral("Picture7"));

    // The panel creates the base's count and page fields, so the TextN aliases can be taken only
    // after this call.
    QWidget* segments = ConstruitPanneauSegments(Disposition());
    Text8 = champNb;
    Text9 = champDebut;
    Text10 = champFin;
    Text11 = champDuree;
    Text12 = champC;
    QWidget* boutons = ConstruitBoutons();

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Picture3);
    gauche->addWidget(Picture7, 1);
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche);
    haut->addWidget(segments, 1);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut, 1);
    tout->addWidget(boutons);

    BrancheSegments();
    BrancheMecanisme({Text1, Text2, Text3, Text4, Text5, Text6, Text7});
    // The speed and the roller as they are typed: accepted pages stay, their times follow.
    for (QLineEdit* c : {Text3, Text4, Text5}) {
        SurEdition(c, [this] { Commande([this] { LitDonneesMecanisme(); }); });
        // Only while visible, so that closing the window does not re-read the fields.
        SurEvenement(c, QEvent::FocusOut, [this] {
            if (isVisible())
                Commande([this] { LitDonneesMecanisme(); });
        });
    }

    Frame1->setTitle(Texte(187) + QStringLiteral(" 1"));
    RemplitListesSegments(Combo1, Combo2);
    TraduitDoCylOsc(*this);
}

void DoCylOsc::LitDonneesMecanisme()
{
    Etat.Came->VitesseCame = Val(Text4->text());
    Etat.Came->RayonGalet = Val(Text5->text());
    // Diameter times speed times roller: any zero gives false and disables the segment panel, for
    // example 80 × 100 × 0 = 0. A zero speed in the state makes SuitVitesse do nothing.
    SuitVitesse(Val(Text3->text()) * Val(Text4->text()) * Val(Text5->text()) != 0);
}

// Used by the base class to judge each field's range as it is left, at Enter, and before Next or
// Calculate.
std::vector<std::pair<QLineEdit*, GrandeurPhysique>> DoCylOsc::Grandeurs() const
{
    using E = DonneesEtudeCame;
    return {{Text1, GrandeurDe(&E::PivotX)},     {Text2, GrandeurDe(&E::LongueurBras)},
            {Text3, GrandeurDe(&E::DiametreCylindre)}, {Text4, GrandeurDe(&E::VitesseCame)},
            {Text5, GrandeurDe(&E::RayonGalet)}, {Text6, GrandeurDe(&E::InertieO1)},
            {Text7, GrandeurDe(&E::CoupleO1)}};
}

// The speed is left out: Calculer_Click sets it from ChampVitesse right after this call.
void DoCylOsc::CopieChamps()
{
    Etat.Came->PivotX = Val(Text1->text());
    Etat.Came->LongueurBras = Val(Text2->text());
    Etat.Came->DiametreCylindre = Val(Text3->text());
    Etat.Came->RayonGalet = Val(Text5->text());
    Etat.Came->InertieO1 = Val(Text6->text());
    Etat.Came->CoupleO1 = Val(Text7->text());
}

void DoCylOsc::ProposeCoteA()
{
    // The swing runs from the first segment's start through every segment's end.
    double mini = 0, maxi = 0;
    // k keeps within both NbSegments and the vector's size. With no segment, the range stays 0 to
    // 0. Example: a start at 0, then ends at 30 and -10, give mini -10 and maxi 30.
    for (int k = 1; k <= Etat.Came->NbSegments && k < static_cast<int>(Etat.Came->Segments.size()); ++k) {
        const SegmentLoi& s = Etat.Came->Segments[static_cast<size_t>(k)];
        if (k == 1)
            mini = maxi = s.AngleDebut;
        mini = std::min(mini, s.AngleFin);
        maxi = std::max(maxi, s.AngleFin);
    }
    const double a = CoteACentree(Etat.Came->LongueurBras, mini, maxi);
    // The rounded text is what the question shows and, read back with Val, what is stored, so the
    // two agree.
    const QString p = Format(a, QStringLiteral("###.##"));
    const QString question = Texte(528) + QStringLiteral(" 'a' ") + Texte(529) + QStringLiteral("\r\n\r\na = ") + p +
                             QStringLiteral("\r\n\r\n") + Texte(530) + QStringLiteral(" : ") + Str(Etat.Came->PivotX) +
                             QLatin1Char(' ') + Texte(531) + QLatin1Char(' ') +
                             Format(Val(p), QStringLiteral("#####.##"));
    // Enter keeps the distance typed.
    if (Question(question, Boutons::OuiNon, Reponse::Non) == Reponse::Oui) {
        Etat.Came->PivotX = Val(p);
        Text1->setText(NombreChamp(Etat.Came->PivotX));
    }
}

bool DoCylOsc::AvantCalcul()
{
    // Never blocks the calculation. LongueurBras comes from CopieChamps, which Calculer_Click runs
    // before this.
    ProposeCoteA();
    return true;
}

bool DoCylOsc::Calcule()
{
    Etat.Came->Type = TypeCame::Oscillation;
    const IssueCame issue = CalculeCameOscillation();
    MontreAvis(issue.Messages);
    return issue.Reussi;
}
