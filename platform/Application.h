// The application object of both programs. Every command handler runs its work through
// ExecuteCommande; this is the last net for an error that escapes an event handler all
// the same (a paint, a timer): it is shown and that event ends, the program and the open
// study live on.
#pragma once

#include <QApplication>

// What both programs set before anything else (the application object does it): a file
// grown past a per-file size limit (ulimit -f, a quota, a container) fails its write, which
// the save then refuses with its message, instead of a signal ending the program with every
// open window; a save that waits for another program's save shows the busy pointer.
void PrepareProgramme();

class ApplicationProgramme : public QApplication {
public:
    ApplicationProgramme(int& argc, char** argv, const QString& nom);
    bool notify(QObject* destinataire, QEvent* evenement) override;
};
