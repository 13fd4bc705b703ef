/*
 * Gives each test a program folder of its own and the shared state around it. DossierProgramme
 * resets Etat, points CheminAppli at its temporary folder, copies in the built database and turns
 * the scripted dialogues on; its destructor closes the database, turns the dialogues off and
 * resets again. A test has a database in Etat only after OuvreBase, and FermeBase undoes it. The
 * other helpers fill the text table and read or write files.
 */
#include "Support.h"

#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <stdexcept>
#include <numbers>

DossierProgramme::DossierProgramme(bool avecBase)
{
    // The reset comes first so it cannot clear the path set just after.
    ReinitialiseEtat();
    Etat.CheminAppli = Chemin();
    QDir(dossier.path()).mkpath(QStringLiteral("Profils"));
    if (avecBase && !QFile::copy(QStringLiteral(TORNAVEL_BASE_CONSTRUITE), Fichier(QStringLiteral("BaseDatos.Mdb"))))
        throw std::runtime_error("the built database could not be copied");
    DialoguesScriptes::Active();
}

DossierProgramme::~DossierProgramme()
{
    // The database is closed while the state still points at it, before the reset.
    FermeBase();
    DialoguesScriptes::Desactive();
    ReinitialiseEtat();
}

QString DossierProgramme::Chemin() const { return dossier.path() + '/'; }
QString DossierProgramme::Fichier(const QString& nom) const { return Chemin() + nom; }

Base* DossierProgramme::OuvreBase()
{
    base = Base::Ouvre(Fichier(QStringLiteral("BaseDatos.Mdb")));
    Etat.BaseDonnees = base.get();
    return base.get();
}

void DossierProgramme::FermeBase()
{
    // OublieBase is given the pointer before reset frees the object.
    OublieBase(base.get());
    base.reset();
}

void TextesNumerotes(int dernier, const QString& forme)
{
    Etat.Textes.clear();
    // This makes dernier + 1 texts: with 1500, the table holds T0 to T1500 while NbTextes is 1500.
    for (int n = 0; n <= dernier; ++n)
        Etat.Textes << forme.arg(n);
    Etat.NbTextes = dernier;
}

void DonneTexte(int numero, const QString& texte)
{
    // Missing entries before numero become empty strings.
    if (Etat.Textes.size() <= numero)
        Etat.Textes.resize(numero + 1);
    Etat.Textes[numero] = texte;
}

QString FichierTest(const QString& relatif)
{
    return QStringLiteral(TORNAVEL_SOURCES) + QStringLiteral("/tests/") + relatif;
}

QByteArray LitFichier(const QString& chemin)
{
    QFile f(chemin);
    // A missing or unreadable file reads as empty, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void EcritFichier(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    f.write(contenu);
}

QString TexteDesMessages()
{
    QString t;
    for (const auto& m : DialoguesScriptes::Messages())
        t += m.texte + QStringLiteral("\n---\n");
    return t;
}
