#include "DoProfil.h"

#include "Fenetres.h"
#include "TraduitCamDesign.h"
#include "calc/Calcul.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<DoProfil>& Unique()
{
    static QPointer<DoProfil> f;
    return f;
}

FenetreDonnees::DispositionSegments Disposition()
{
    auto d = FenetreTranslation::DispositionCommune();
    d.titre = {QStringLiteral("Label32"), QStringLiteral("Données pour le tracé du profil de la came")};
    d.pasAvant = {QStringLiteral("Label47"), QStringLiteral("Calculer")};
    d.pasApres = {QStringLiteral("Label48"), {}};
    d.c = {QStringLiteral("Label3"), {}};
    d.intervalleC = {QStringLiteral("Label2"), QStringLiteral("0 <= C <= 1")};
    d.formatGrille = QStringLiteral("R Dép|R Fin   |Rot C.|Loi                         | S. ");
    d.offreFichier = false;
    d.numeroPremierePage = QStringLiteral("  1");
    return d;
}
} // namespace

DoProfil* DoProfil::Instance()
{
    if (!Unique())
        Unique() = new DoProfil;
    return Unique();
}
DoProfil* DoProfil::Chargee() { return Unique(); }
void DoProfil::Decharge()
{
    if (DoProfil* f = Unique()) {
        Unique() = nullptr;
        FermeFenetreEtude(f);
    }
}

DoProfil::DoProfil()
    : FenetreTranslation(QStringLiteral("DoProfil"), Disposition(), DessineCameLineaire, QStringLiteral("Label17"))
{
    TraduitDoProfil(*this);
}

void DoProfil::CopieTaille() { Etat.EpaisseurCame = Val(Text10->text()); }

void DoProfil::Calcule()
{
    Etat.TypeCame = QStringLiteral("Lineaire");
    CalculeCameLineaire();
}
