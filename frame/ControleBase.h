// What each program needs of the shared database, checked at start-up before any text
// is read from it: the start-up messages are built in, in the three languages, since
// the table of texts itself may be the damaged part.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Base;

struct TableRequise {
    QString table;
    QStringList colonnes;
    bool avecLignes = false; // refused when it holds no row
};

std::vector<TableRequise> TablesTornavel();
// The numbers of the texts the programs are built with (the rows of data/Idiomas.tsv), in
// increasing order: a database that lacks one is refused at start-up.
const std::vector<int>& NumerosTextesLivres();
std::vector<TableRequise> TablesZezarododod();

// The language of the start-up messages, from the configured working language:
// 0 French, 1 English (also for any other language), 2 Spanish.
int LangueDemarrage(const QString& langueConfiguree);
// Puts Qt's own words (the buttons of a message box) in that language of the start-up
// messages, before the texts are read.
void TraductionsQtDemarrage(int langue);

// Empty when the database holds every table and column needed, readable, and every
// text of the working language's column (or of the fallback one); else the message to
// show, with the database's path.
QString DefautBase(Base& base, const std::vector<TableRequise>& tables, int langue, const QString& langueTravail);

// The message of a database that cannot be opened (ErreurOuvertureBase), or of any
// other start-up error of the database, in the start-up language.
QString MessageOuvertureBase(const std::exception& erreur, const QString& chemin, int langue);

// A plain file named "Profils" where the folder of studies belongs: the user is told
// (once texts are loaded), since no study can be saved there.
void AvertitProfils();

// The start-up of either program's database: opens BaseDatos.Mdb of the program folder,
// checks it holds `tables`, then runs `charge` (the texts and laws the program reads).
// On any failure the user is told why, in the configured language, the database is
// closed and false comes back: the program ends before any window.
bool OuvreBaseProgramme(std::unique_ptr<Base>& base, const std::vector<TableRequise>& tables,
                        const QString& langueConfiguree, const std::function<void()>& charge);
// Closes the program's database; the program state no longer points into it.
void FermeBaseProgramme(std::unique_ptr<Base>& base);
