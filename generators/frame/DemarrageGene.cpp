#include "DemarrageGene.h"

#include "ConfigurationGene.h"
#include "MdiGene.h"
#include "QuelGene.h"
#include "ServicesGene.h"
#include "frame/ControleBase.h"
#include "frame/Divers.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "study/LoisEtat.h"

#include <QPointer>
#include <cmath>
#include <memory>
#include <numbers>

namespace Zezarododod {
namespace {

std::unique_ptr<Base>& BaseProgramme()
{
    static std::unique_ptr<Base> base;
    return base;
}

QPointer<MdiGene>& Fenetre()
{
    static QPointer<MdiGene> fenetre;
    return fenetre;
}

void FermeBase() { FermeBaseProgramme(BaseProgramme()); }

} // namespace

bool Demarrage(const QString& dossier)
{
    ArreteProgramme();
    Etat.CheminAppli = CheminProgramme(dossier);

    const QString langueConfiguree = LitLangueGene(Etat.CheminAppli + FichierConfigurationGene());
    if (!OuvreBaseProgramme(BaseProgramme(), TablesZezarododod(), langueConfiguree, [&langueConfiguree] {
            Etat.DonneesASauver = false;
            Etat.TypeMecanisme.clear();
            Etat.LangueTravail = langueConfiguree;
            ChargeTextes();
            ChargeLois();
        }))
        return false;
    // The main window loads here.
    Fenetre() = new MdiGene;
    MdiGene* fenetre = Fenetre();
    ServicesGene.ActiveFicImprimer = [](bool actif) {
        if (MdiGene* f = Fenetre())
            f->FicImprimer()->setEnabled(actif);
    };
    ServicesGene.ActiveBoutonImprime = [](bool actif) {
        if (MdiGene* f = Fenetre())
            f->Bouton(13)->setEnabled(actif);
    };
    // Offered before a computed linkage is closed.
    Services.EnregistreEtude = [] {
        if (MdiGene* f = Fenetre())
            f->FicSauver_Click();
    };
    ServicesGene.AfficheFenetre = [](QWidget* w) {
        if (MdiGene* f = Fenetre())
            f->AfficheFenetre(w);
        else if (w)
            w->show();
    };
    AvertitProfils();
    SansErreur(TexteMenuLanguesEchoue, [fenetre] { RemplitMenuLangues(fenetre->ElementsLangues()); });
    SansErreur(TexteTraductionEchouee, [fenetre] { TraduitMdiGene(fenetre); });
    SansErreur(TexteAideEchouee, ChoisitAide);
    return true;
}

void FinDemarrage()
{
    if (MdiGene* fenetre = Fenetre()) {
        fenetre->setWindowTitle(Texte(TexteTitreZezarododod));
        fenetre->ActualiseBoutonsMecanismes();
        DefinitParentDialogues(fenetre);
        fenetre->show();
    }
}

MdiGene* FenetrePrincipale() { return Fenetre(); }

void ArreteProgramme()
{
    if (MdiGene* fenetre = Fenetre()) {
        // The program stops: Quit has asked what there was to ask.
        Etat.DonneesASauver = false;
        FermeZezarododod();
        if (ParentDialogues() == fenetre)
            DefinitParentDialogues(nullptr);
        delete fenetre;
    }
    Fenetre() = nullptr;
    ServicesGene.ActiveFicImprimer = nullptr;
    ServicesGene.ActiveBoutonImprime = nullptr;
    ServicesGene.AfficheFenetre = nullptr;
    FermeBase();
}

} // namespace Zezarododod
