#include "ServicesGene.h"

#include "state/Services.h"

#include <QWidget>
#include <exception>

void ActiveFicImprimer(bool actif)
{
    if (ServicesGene.ActiveFicImprimer)
        ServicesGene.ActiveFicImprimer(actif);
}

void ActiveBoutonImprime(bool actif)
{
    if (ServicesGene.ActiveBoutonImprime)
        ServicesGene.ActiveBoutonImprime(actif);
}

void AfficheFenetreGenerateur(QWidget* fenetre)
{
    if (ServicesGene.AfficheFenetre)
        ServicesGene.AfficheFenetre(fenetre);
    else if (fenetre)
        fenetre->show();
}

bool FermeZezarododod()
{
    if (!AccepteFermetureEtude())
        return false;
    FermeZezarodododAdmis();
    return true;
}

void FermeZezarodododAdmis()
{
    ActiveFicImprimer(true);
    ActiveBoutonImprime(true);
    // A copy: a closer may register or drop others while it runs. A closer that fails ends
    // the command (its message shown by the command's wrapper), the linkage kept.
    const auto fermetures = Services.FermeturesFenetres;
    for (const auto& ferme : fermetures)
        if (ferme)
            ferme();
}

bool OuvreMecanisme(const QString& nom)
{
    const auto it = ServicesGene.Ouvertures.find(nom);
    if (it == ServicesGene.Ouvertures.end() || !it->second)
        return false;
    if (!FermeZezarododod())
        return false;
    it->second();
    return true;
}
