#include "Divers.h"

#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "state/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {
QString& Aide()
{
    static QString fichier;
    return fichier;
}

// Whether the desktop has a program for this kind of file; xdg-open itself would
// start and report nothing when there is none.
bool VisionneurInstalle(const QString& fichier)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return QStandardPaths::findExecutable(QStringLiteral("xdg-open")).size() > 0;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fichier);
    QStringList types{type.name()};
    types << type.aliases();
    types << QStringLiteral("application/vnd.ms-htmlhelp") << QStringLiteral("application/x-chm");
    for (const QString& t : types) {
        QProcess p;
        p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), t});
        if (p.waitForFinished(5000) && !p.readAllStandardOutput().trimmed().isEmpty())
            return true;
    }
    return false;
}
} // namespace

void EffaceDrapeauxFenetres()
{
    Etat.CalculGlobiqueIndexeurFait = false;
    Etat.CalculGlobiqueOscillateurFait = false;
    Etat.CalculCylindriqueIndexeurFait = false;
    Etat.CalculMouvFait = false;
    Etat.CalculLiqFait = false;
    Etat.CalculHesFait = false;
    Etat.CalculSpeFait = false;
    Etat.CalculMSHDisFait = false;
    Etat.FenetreLoi.clear();
}

void ChoisitAide()
{
    QString nom;
    if (Etat.LangueTravail == QStringLiteral("Français"))
        nom = QStringLiteral("CamesFr.chm");
    else if (Etat.LangueTravail == QStringLiteral("Español"))
        nom = QStringLiteral("CamesEs.chm");
    else if (Etat.LangueTravail == QStringLiteral("English"))
        nom = QStringLiteral("CamesUk.chm");
    else {
        const QString invite = Etat.LangueTravail + QStringLiteral(" : ") + QStringLiteral("Pas d'aide pour cet idiome")
                               + QStringLiteral("\n\n\n") + QStringLiteral("Selectionnez") + QStringLiteral("\n\n")
                               + QStringLiteral("E para tener ayuda en Español") + QStringLiteral("\n\n")
                               + QStringLiteral("F pour avoir l'aide en Français") + QStringLiteral("\n\n")
                               + QStringLiteral("U for help on English ") + QStringLiteral("\n");
        const auto reponse = InputBox(invite, QString(), QStringLiteral("F"));
        const QString r = reponse.value_or(QString());
        if (r == QStringLiteral("E"))
            nom = QStringLiteral("CamesEs.chm");
        else if (r == QStringLiteral("U"))
            nom = QStringLiteral("CamesUk.chm");
        else
            nom = QStringLiteral("CamesFr.chm");
    }
    Aide() = Etat.CheminAppli + nom;
}

QString FichierAide() { return Aide(); }

void AfficheAide()
{
    const QString fichier = FichierAide();
    if (fichier.isEmpty())
        return;
    if (!QFileInfo::exists(fichier)) {
        MsgBox(Texte(699) + QStringLiteral("\n") + fichier, Icone::Exclamation);
        return;
    }
    const bool scripte = DialoguesScriptes::EstActif();
    if ((!scripte && !VisionneurInstalle(fichier)) || !OuvreAvecBureau(fichier))
        MsgBox(Texte(700) + QStringLiteral("\n") + fichier, Icone::Exclamation);
}

QString CheminProgramme(const QString& dossier)
{
    QString chemin = dossier.isEmpty() ? QCoreApplication::applicationDirPath() : dossier;
    chemin = QDir::fromNativeSeparators(chemin);
    if (!chemin.endsWith('/'))
        chemin += '/';
    return chemin;
}
