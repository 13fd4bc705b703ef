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

void FermeZezarododod()
{
    ActiveFicImprimer(true);
    ActiveBoutonImprime(true);
    // A copy: a closer may register or drop others while it runs.
    const auto fermetures = Services.FermeturesFenetres;
    for (const auto& ferme : fermetures) {
        try {
            if (ferme)
                ferme();
        } catch (const std::exception&) {
        }
    }
}

bool OuvreMecanisme(const QString& nom)
{
    const auto it = ServicesGene.Ouvertures.find(nom);
    if (it == ServicesGene.Ouvertures.end() || !it->second)
        return false;
    FermeZezarododod();
    it->second();
    return true;
}
