/*
 * Sets up the data window of the cylindrical cam with a translating follower. The
 * translating-follower base supplies the fields, the segment entry and the sketch. This class
 * tailors the layout, stores Text10's text as the cylinder diameter, refuses a diameter that is
 * not above zero, and runs the cylindrical calculation.
 */
#include "DoCyl.h"

#include "Fenetres.h"
#include "TraduitCamDesign.h"
#include "calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "study/CalculEtat.h"
#include "state/ControlesChamps.h"

#include <QLineEdit>

namespace {
FenetreDonnees::DispositionSegments Disposition()
{
    auto d = FenetreTranslation::DispositionTranslation();
    d.pasAvant = {QStringLiteral("Label3"), {}};
    d.pasApres = {QStringLiteral("Label2"), {}};
    d.formatGrille = QStringLiteral("H Dép|H Fin   |Rot C.|Loi                         |  S. ");
    d.offreFichier = true;
    d.cDepart = QStringLiteral("0.5");
    return d;
}
} // namespace

DoCyl* DoCyl::Instance() { return ChargeFenetreUnique<DoCyl>(); }
DoCyl* DoCyl::Chargee() { return FenetreUnique<DoCyl>(); }
void DoCyl::Decharge() { DechargeFenetreUnique<DoCyl>(); }

DoCyl::DoCyl()
    : FenetreTranslation(QStringLiteral("DoCyl"), Disposition(), DessineCameCylindrique, QStringLiteral("Label17"))
{
    TraduitDoCyl(*this);
}

void DoCyl::CopieTaille() { Etat.Came->DiametreCylindre = Val(Text10->text()); }

bool DoCyl::AvantCalcul()
{
    // Judges the diameter already in the state, not the field's text. A value of 0 or below makes
    // Calculer_Click stop before any calculation.
    if (Etat.Came->DiametreCylindre <= 0) {
        RefuseChamp(Text10, Texte(419), Icone::Information);
        return false;
    }
    return true;
}

bool DoCyl::Calcule()
{
    // A false issue makes Calculer_Click return without hiding this window or showing results.
    Etat.Came->Type = TypeCame::Cylindrique;
    const IssueCame issue = CalculeCameCylindrique();
    MontreAvis(issue.Messages);
    return issue.Reussi;
}
