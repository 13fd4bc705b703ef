// The application object of both programs. Every command handler runs its work through
// ExecuteCommande; this is the last net for an error that escapes an event handler all
// the same (a paint, a timer): it is shown and that event ends, the program and the open
// study live on.
#pragma once

#include <QApplication>

class ApplicationProgramme : public QApplication {
public:
    ApplicationProgramme(int& argc, char** argv, const QString& nom);
    bool notify(QObject* destinataire, QEvent* evenement) override;
};
