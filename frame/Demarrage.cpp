#include "Demarrage.h"

#include "Routage.h"

#include "Configuration.h"
#include "ControleBase.h"
#include "Divers.h"
#include "MdiCamA.h"
#include "ProgrammeOuvert.h"
#include "laws/Lois.h"
#include "localisation/Textes.h"
#include "TraduitCadre.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/EcritureSure.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "study/LoisEtat.h"

#include <QDir>
#include <cmath>
#include <exception>
#include <numbers>

using Programme = ProgrammeOuvert<MdiCamA>;

bool Demarrage(const QString& dossier)
{
    ArreteProgramme();
    Etat.CheminAppli = CheminProgramme(dossier);

    const Configuration configuration = LitConfiguration(Etat.CheminAppli + FichierConfiguration());
    if (!OuvreBaseProgramme(Programme::Instance().base, TablesTornavel(), configuration.Langue, [&configuration] {
            // The texts first: a damaged row of the law table is said in the working language.
            Etat.LangueTravail = configuration.Langue;
            ChargeTextes();
            ChargeLois();
        }))
        return false;

    // The folder of study and law files, where every file dialog starts.
    QDir(Etat.CheminAppli).mkpath(QStringLiteral("Profils"));
    // What a save killed there left (a commit half made, a temporary) is settled now.
    RangeDossier(Etat.CheminAppli + QStringLiteral("Profils"));

    MdiCamA* fenetre = new MdiCamA;
    Programme::Instance().fenetre = fenetre;
    fenetre->DecocheOptions(configuration.Options);
    AvertitProfils();
    if (!configuration.Refus.Vide())
        MsgBox(MessageConfigurationNonLue(Etat.CheminAppli + FichierConfiguration(), configuration.Refus), Icone::Exclamation);
    SansErreur(TexteMenuLanguesEchoue, [fenetre] { RemplitMenuLangues(fenetre->ElementsLangues()); });
    SansErreur(TexteTraductionEchouee, [fenetre] { TraduitMdiCamA(*fenetre); });
    SansErreur(TexteAideEchouee, ChoisitAide);
    return true;
}

void FinDemarrage()
{
    if (MdiCamA* fenetre = Programme::Principale()) {
        DefinitParentDialogues(fenetre);
        fenetre->show();
    }
}

MdiCamA* FenetrePrincipale() { return Programme::Principale(); }

void EnregistreFrame()
{
    // Offered before a computed study is closed.
    Services.EnregistreEtude = RouteSauvegarde;
    Services.AfficheFenetreEtude = [](QWidget* fenetre) {
        if (MdiCamA* principale = Programme::Principale())
            principale->AfficheFenetreEtude(fenetre);
        else if (fenetre)
            fenetre->show();
    };
}

void ArreteProgramme() { Programme::Instance().Ferme(); }
