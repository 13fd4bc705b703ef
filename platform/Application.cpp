/*
 * Sets what the program needs before any window opens, then routes every event delivery through
 * ExecuteCommande.
 */
#include "Application.h"

#include "Champs.h"
#include "Dialogues.h"
#include "EcritureSure.h"
#include "Erreurs.h"

#include <csignal>
#include <exception>

void PrepareProgramme()
{
    std::signal(SIGXFSZ, SIG_IGN);
    AttenteEcriture::Debut = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    AttenteEcriture::Fin = [] { QApplication::restoreOverrideCursor(); };
}

ApplicationProgramme::ApplicationProgramme(int& argc, char** argv, const QString& nom)
    : QApplication(argc, argv)
{
    setApplicationName(nom);
    PrepareProgramme();
    SuitLeFocus();
}

bool ApplicationProgramme::notify(QObject* destinataire, QEvent* evenement)
{
    bool traite = false;
    // traite is set only once delivery returns; a delivery stopped inside ExecuteCommande leaves
    // it false.
    ExecuteCommande([&] { traite = QApplication::notify(destinataire, evenement); });
    return traite;
}
