/*
 * Sets up the data window of the disc cam with a translating follower on the translating-follower
 * base. It relabels the step and C, and reads start and end as nonzero lengths. It stores Text10's
 * text as the cam thickness and runs the linear calculation.
 */
#include "DoProfil.h"

#include "Fenetres.h"
#include "TraduitCamDesign.h"
#include "calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "study/CalculEtat.h"

#include <QLineEdit>

namespace {
FenetreDonnees::DispositionSegments Disposition()
{
    auto d = FenetreTranslation::DispositionTranslation();
    d.titre = {QStringLiteral("Label32"), QStringLiteral("Données pour le tracé du profil de la came")};
    d.pasAvant = {QStringLiteral("Label47"), QStringLiteral("Calculer")};
    d.c = {QStringLiteral("Label3"), {}};
    d.intervalleC = {QStringLiteral("Label2"), QStringLiteral("0 < C < 1")};
    d.formatGrille = QStringLiteral("R Dép|R Fin   |Rot C.|Loi                         | S. ");
    // Appended after Texte(187) as the page frame's title whenever the entry starts again.
    d.numeroPremierePage = QStringLiteral("  1");
    // The roller centre's distance from the cam centre.
    d.position = GrandeurPhysique::LongueurNonNulle;
    return d;
}
} // namespace

DoProfil* DoProfil::Instance() { return ChargeFenetreUnique<DoProfil>(); }
DoProfil* DoProfil::Chargee() { return FenetreUnique<DoProfil>(); }
void DoProfil::Decharge() { DechargeFenetreUnique<DoProfil>(); }

DoProfil::DoProfil()
    : FenetreTranslation(QStringLiteral("DoProfil"), Disposition(), DessineCameLineaire, QStringLiteral("Label17"))
{
    TraduitDoProfil(*this);
}

// Here the size field is the thickness, matching VariableTaille's EpaisseurCame.
void DoProfil::CopieTaille() { Etat.Came->EpaisseurCame = Val(Text10->text()); }

bool DoProfil::Calcule()
{
    // A false issue makes Calculer_Click return with this window still shown.
    Etat.Came->Type = TypeCame::Lineaire;
    const IssueCame issue = CalculeCameLineaire();
    MontreAvis(issue.Messages);
    return issue.Reussi;
}
