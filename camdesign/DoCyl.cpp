#include "DoCyl.h"

#include "Fenetres.h"
#include "TraduitCamDesign.h"
#include "calc/Calcul.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<DoCyl>& Unique()
{
    static QPointer<DoCyl> f;
    return f;
}

FenetreDonnees::DispositionSegments Disposition()
{
    auto d = FenetreTranslation::DispositionCommune();
    d.titre = {QStringLiteral("Label32"), {}};
    d.pasAvant = {QStringLiteral("Label3"), {}};
    d.pasApres = {QStringLiteral("Label2"), {}};
    d.c = {QStringLiteral("Label49"), {}};
    d.intervalleC = {QStringLiteral("Label50"), QStringLiteral("0 <= C <= 1")};
    d.formatGrille = QStringLiteral("H Dép|H Fin   |Rot C.|Loi                         |  S. ");
    d.offreFichier = true;
    d.numeroPremierePage = QStringLiteral(" 1");
    d.cDepart = QStringLiteral("0.5");
    return d;
}
} // namespace

DoCyl* DoCyl::Instance()
{
    if (!Unique())
        Unique() = new DoCyl;
    return Unique();
}
DoCyl* DoCyl::Chargee() { return Unique(); }
void DoCyl::Decharge()
{
    if (DoCyl* f = Unique()) {
        Unique() = nullptr;
        FermeFenetreEtude(f);
    }
}

DoCyl::DoCyl()
    : FenetreTranslation(QStringLiteral("DoCyl"), Disposition(), DessineCameCylindrique, QStringLiteral("Label17"))
{
    TraduitDoCyl(*this);
}

void DoCyl::CopieTaille() { Etat.DiametreCylindre = Val(Text10->text()); }

bool DoCyl::AvantCalcul()
{
    if (Etat.DiametreCylindre <= 0) {
        MsgBox(Texte(419), Icone::Information);
        Text10->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void DoCyl::Calcule()
{
    Etat.TypeCame = QStringLiteral("Cylindrique");
    CalculeCameCylindrique();
}
