#include "Application.h"

#include "Champs.h"
#include "Dialogues.h"
#include "Erreurs.h"

#include <exception>

ApplicationProgramme::ApplicationProgramme(int& argc, char** argv, const QString& nom)
    : QApplication(argc, argv)
{
    setApplicationName(nom);
    SuitLeFocus();
}

bool ApplicationProgramme::notify(QObject* destinataire, QEvent* evenement)
{
    bool traite = false;
    ExecuteCommande([&] { traite = QApplication::notify(destinataire, evenement); });
    return traite;
}
