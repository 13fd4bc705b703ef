// The shared database: one SQLite file opened for the exclusive use of one program,
// read through table recordsets kept in memory (the tables are small) and written
// back row by row with bound parameters. Table and column names come from the
// database's own schema and are always quoted.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

#include "Erreurs.h"

struct sqlite3;
class Recordset;

// Why a database could not be opened; the English message is the default text, the
// start-up shows it in the configured language.
class ErreurOuvertureBase : public ErreurExecution {
public:
    enum class Cause { Absente, Vide, EnUsage, Illisible, PasUnFichier };
    ErreurOuvertureBase(Cause cause, const QString& chemin, const QString& detail, const QString& message)
        : ErreurExecution(message), cause(cause), chemin(chemin), detail(detail) {}
    Cause cause;
    QString chemin;
    QString detail;
};

// "%1 was not added to the catalogue: the database %2 could not be written."
inline constexpr int TexteAjoutCatalogueRefuse = 1082;

class Base {
public:
    // Opens an existing database file for exclusive use. A missing or empty file, a file
    // in use by another program or a damaged file raises ErreurOuvertureBase. The file is
    // never created.
    static std::unique_ptr<Base> Ouvre(const QString& chemin);
    ~Base();
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    QString Chemin() const { return chemin; }
    QStringList Tables() const;
    QStringList Colonnes(const QString& table) const;

    // The recordset of a table, created on first use and owned by the database.
    Recordset* OuvreTable(const QString& table);
    // Forgets a recordset; the pointer is no longer valid.
    void FermeTable(Recordset* recordset);

    // Text columns added or deleted by the language editor.
    void AjouteColonneTexte(const QString& table, const QString& colonne);
    void SupprimeColonne(const QString& table, const QString& colonne);

    void DebutTransaction();
    void ValideTransaction();
    void AnnuleTransaction();

    // Runs one statement with bound values; raises ErreurExecution on failure.
    void Execute(const QString& sql, const std::vector<QVariant>& valeurs = {});

    bool Ouverte() const { return db != nullptr; }

    // Reads every row of a table once (a damaged page shows here, not later): the rows
    // read, and the database's message when the reading stopped on an error, else empty.
    QString LectureEntiere(const QString& table, int& lignes) const;

    // The first defect, in number order, of a table of texts (column "Numero") as the
    // texts load from `colonne`: a number that is no whole number; among numbers 1 to
    // `numeroMaxi`, a text that is empty (NULL or "") or stored as binary data; a number of
    // `requis` (in increasing order) that no row has.
    struct DefautTexte {
        enum class Genre { Aucun, NumeroPasEntier, TexteVide, TexteBinaire, TexteAbsent, NumeroEnDouble } genre = Genre::Aucun;
        QString numeroLu; // the number as stored (NumeroPasEntier), "NULL" when none
        qlonglong numero = 0;
    };
    DefautTexte PremierDefautTexte(const QString& table, const QString& colonne, int numeroMaxi,
                                   const std::vector<int>& requis = {}) const;

private:
    explicit Base(sqlite3* db, QString chemin, int verrou);
    QString TableVerifiee(const QString& table) const;

    sqlite3* db = nullptr;
    QString chemin;
    // Advisory lock held on the file while it is open: it excludes a second program
    // whatever the folder's permissions.
    int verrou = -1;
    std::vector<std::unique_ptr<Recordset>> recordsets;
    friend class Recordset;
};

class Recordset {
public:
    Recordset(Base* base, QString table);
    // A table held in memory, its rows as the database would give them: read, never
    // written (the fuzzing of what reads a table, without a database per input).
    Recordset(QString table, QStringList colonnes, std::vector<std::vector<QVariant>> valeurs);

    QString Table() const { return table; }

    // Sets the index by a column name ("Numero", "NomLoi"...) or "PrimaryKey";
    // the records then run in the order of that column.
    void SetIndex(const QString& index);
    // Back to no index: the records run in table order again.
    void SansIndex();
    // Seek "=": moves to the first record, in index order, whose index column equals the value.
    void Seek(const QString& comparaison, const QVariant& valeur);
    bool NoMatch() const { return noMatch; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    bool Eof() const;
    int RecordCount() const { return static_cast<int>(lignes.size()); }
    int Position() const { return courant; }

    int NbChamps() const { return static_cast<int>(colonnes.size()); }
    QString NomChamp(int index) const;
    int IndexChamp(const QString& nom) const; // -1 when absent
    QVariant Champ(const QString& nom) const;
    QVariant Champ(int index) const;
    // A catalogue's number, as Champ gives it (empty stays empty); a text there that is no
    // number (a damaged row) raises ErreurExecution naming the row `ligne`, the column and
    // what it holds, where the conversion would read 0.
    QVariant ChampNombre(const QString& nom, const QString& ligne) const;

    // Editing: AddNew or Edit, set fields, Update writes the row.
    void AddNew();
    void Edit();
    void SetChamp(const QString& nom, const QVariant& valeur);
    void SetChamp(int index, const QVariant& valeur);
    void Update();
    // Update of a row added to a catalogue (a model, a roller named `nom`): when the
    // database refuses it, the row is dropped and the error says that `nom` was not added,
    // names the database file and tells why.
    void UpdateCatalogue(const QString& nom);
    void CancelUpdate();

    // Reads the table again (after a change of its columns).
    void Relit();

private:
    void Trie();
    void EcritureAdmise() const;
    const std::vector<QVariant>& LigneCourante() const;

    Base* base;
    QString table;
    QStringList colonnes;
    struct Ligne {
        qint64 rowid = 0;
        std::vector<QVariant> valeurs;
    };
    std::vector<Ligne> lignes;
    int colonneIndex = -1;
    int courant = 0;
    bool noMatch = false;
    enum class Mode { Aucun, Ajout, Edition } mode = Mode::Aucun;
    std::vector<QVariant> tampon;
};
