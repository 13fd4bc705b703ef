#include "DemarrageGene.h"

#include "ConfigurationGene.h"
#include "MdiGene.h"
#include "QuelGene.h"
#include "ServicesGene.h"
#include "frame/Configuration.h"
#include "frame/ControleBase.h"
#include "frame/Divers.h"
#include "frame/ProgrammeOuvert.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "study/LoisEtat.h"

#include <QDir>
#include <cmath>
#include <numbers>

namespace Zezarododod {
using Programme = ProgrammeOuvert<MdiGene>;

bool Demarrage(const QString& dossier)
{
    ArreteProgramme();
    Etat.CheminAppli = CheminProgramme(dossier);

    Libelle configurationNonLue;
    const QString langueConfiguree = LitLangueGene(Etat.CheminAppli + FichierConfigurationGene(), &configurationNonLue);
    if (!OuvreBaseProgramme(Programme::Instance().base, TablesZezarododod(), langueConfiguree, [&langueConfiguree] {
            Etat.LangueTravail = langueConfiguree;
            ChargeTextes();
            ChargeLois();
        }))
        return false;
    // The folder both programs save in, where the save dialog opens: made when missing;
    // what a save killed there left (a commit half made, a temporary) is settled now, as
    // Tornavel's start does.
    QDir(Etat.CheminAppli).mkpath(QStringLiteral("Profils"));
    RangeDossier(Etat.CheminAppli + QStringLiteral("Profils"));
    // The main window loads here.
    MdiGene* fenetre = new MdiGene;
    Programme::Instance().fenetre = fenetre;
    ServicesGene.ActiveFicImprimer = [](bool actif) {
        if (MdiGene* f = Programme::Principale())
            f->FicImprimer()->setEnabled(actif);
    };
    ServicesGene.ActiveBoutonImprime = [](bool actif) {
        if (MdiGene* f = Programme::Principale())
            f->Bouton(13)->setEnabled(actif);
    };
    // Offered before a computed linkage is closed: saved by its window, whichever is in
    // front (the chooser may be).
    Services.EnregistreEtude = [] {
        if (const std::optional<TravailSuivi> travail = TravailHorsFichier(); travail && travail->enregistre)
            ExecuteCommande(travail->enregistre);
    };
    ServicesGene.AfficheFenetre = [](QWidget* w) {
        if (MdiGene* f = Programme::Principale())
            f->AfficheFenetre(w);
        else if (w)
            w->show();
    };
    AvertitProfils();
    if (!configurationNonLue.Vide())
        MsgBox(MessageConfigurationNonLue(Etat.CheminAppli + FichierConfigurationGene(), configurationNonLue),
               Icone::Exclamation);
    SansErreur(TexteMenuLanguesEchoue, [fenetre] { RemplitMenuLangues(fenetre->ElementsLangues()); });
    SansErreur(TexteTraductionEchouee, [fenetre] { TraduitMdiGene(fenetre); });
    SansErreur(TexteAideEchouee, ChoisitAide);
    return true;
}

void FinDemarrage()
{
    if (MdiGene* fenetre = Programme::Principale()) {
        fenetre->setWindowTitle(Texte(TexteTitreZezarododod));
        fenetre->ActualiseBoutonsMecanismes();
        DefinitParentDialogues(fenetre);
        fenetre->show();
    }
}

MdiGene* FenetrePrincipale() { return Programme::Principale(); }

void ArreteProgramme()
{
    if (Programme::Principale()) {
        // The program stops: Quit has asked what there was to ask.
        FermeZezarodododAdmis();
    }
    Programme::Instance().Ferme();
    ServicesGene.ActiveFicImprimer = nullptr;
    ServicesGene.ActiveBoutonImprime = nullptr;
    ServicesGene.AfficheFenetre = nullptr;
}

} // namespace Zezarododod
