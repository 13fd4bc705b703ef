/*
 * Opens one SQLite file under both an exclusive flock and SQLite's exclusive locking, and gives
 * access to its tables in the manner of Jet recordsets. Base owns the connection, the lock
 * descriptor and every Recordset it opened. A Recordset reads a whole table into memory as rows
 * tagged with their rowid, sorts them by rowid or by one column standing for an index, and moves a
 * cursor over them. Writes go through an AddNew/Edit buffer that Update turns into an INSERT or
 * UPDATE through Base::Execute, then copies into the rows held. A refused statement becomes an
 * ErreurExecution worded by ErreurBase.
 */
#include "Base.h"

#include "Erreurs.h"
#include "Textes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Doubles each double quote and wraps the whole in quotes, so a name such as a"b becomes "a""b"
// and can hold any character inside SQL.
QString Quote(const QString& identifiant)
{
    QString q = identifiant;
    q.replace('"', QStringLiteral("\"\""));
    return '"' + q + '"';
}

QString MessageSqlite(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// SQLite says "disk I/O error" or "disk is full" for any refused write. The system's limit
// behind it, named as what it is: the size limit of one file, a full disk or the user's used-up
// quota; empty when none is found.
QString LimiteSysteme(sqlite3* db)
{
    // Only the main database file is looked at. An empty name, as for an in-memory or temporary
    // database, or a failing stat gives no limit.
    const char* nom = sqlite3_db_filename(db, "main");
    struct stat st {};
    if (!nom || !*nom || ::stat(nom, &st) != 0)
        return QString();
    // The next pages or the journal would pass the bound of one file's size.
    rlimit limite{};
    // Example: with a 10 MiB file-size limit and a 9.5 MiB file, 9.5 MiB + 1 MiB passes the bound,
    // so text 985 is given without writing the probe.
    constexpr rlim_t Marge = 1 << 20;
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(st.st_size) + Marge > limite.rlim_cur)
        return TexteNumerote(985);
    // A probe written beside the database meets the disk and the quota its journal meets; it
    // is ours (made here, under a name no other file has) and removed at once.
    QByteArray sonde = QFile::encodeName(QFileInfo(QString::fromUtf8(nom)).absolutePath()) + "/.sonde-base-XXXXXX";
    // mkstemp fills in the XXXXXX and creates the file exclusively. When it fails, its errno is
    // kept, and only the three codes below turn into a text.
    const int fd = ::mkstemp(sonde.data());
    int erreur = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // 64 KiB of zeros asks for fresh blocks, so a full disk or a used-up quota answers either
        // on the write or on the fsync that forces the blocks out.
        static const char zeros[1 << 16] = {};
        // A short write resumes where it stopped, and an interrupted one is retried; the first
        // other error ends the loop.
        for (size_t ecrits = 0; ecrits < sizeof zeros && erreur == 0;) {
            const ssize_t n = ::write(fd, zeros + ecrits, sizeof zeros - ecrits);
            if (n < 0 && errno != EINTR)
                erreur = errno;
            else if (n > 0)
                ecrits += static_cast<size_t>(n);
        }
        // A file system may accept the writes and refuse only when the blocks are forced out, so
        // fsync's error counts as well.
        if (erreur == 0 && ::fsync(fd) != 0)
            erreur = errno;
        ::close(fd);
        ::unlink(sonde.constData());
    }
    // Any other error, or none, gives an empty text, and ErreurBase then falls back on its own
    // wording for the code.
    switch (erreur) {
    case ENOSPC:
        return TexteNumerote(781);
    case EDQUOT:
        return TexteNumerote(2070);
    case EFBIG:
        return TexteNumerote(985);
    default:
        return QString();
    }
}

// A refused statement, said in the working language; SQLite's own words only where no
// text of ours says what happened.
QString ErreurBase(sqlite3* db)
{
    // Until the numbered texts are available (no function set, or text 982 empty), SQLite's
    // English message is used.
    if (!TexteNumerote || TexteNumerote(982).isEmpty())
        return QStringLiteral("Database error: %1").arg(MessageSqlite(db));
    // The low byte drops SQLite's extended code: SQLITE_IOERR_WRITE, for example, counts as
    // SQLITE_IOERR.
    const int code = sqlite3_errcode(db) & 0xff;
    // The probe writes to the disk, so it runs only for the two codes that can stand for a system
    // limit.
    if (code == SQLITE_FULL || code == SQLITE_IOERR)
        if (const QString limite = LimiteSysteme(db); !limite.isEmpty())
            return limite;
    switch (code) {
    case SQLITE_READONLY:
        return TexteNumerote(980);
    case SQLITE_FULL:
        return TexteNumerote(781);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return TexteNumerote(981);
    // The database's own bound on one value, which no disk space or system limit moves.
    case SQLITE_TOOBIG:
        return TexteNumerote(2252);
    default:
        // Any other failure gives text 982 followed by SQLite's own message in parentheses.
        return TexteNumerote(982) + QStringLiteral(" (") + MessageSqlite(db) + QLatin1Char(')');
    }
}

// Owns one prepared statement for as long as it lives. Preparing, binding or stepping throws
// ErreurExecution worded by ErreurBase, and the destructor finalizes the statement even when a
// later step threw.
class Instruction {
public:
    Instruction(sqlite3* db, const QString& sql) : db(db)
    {
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db, u.constData(), u.size(), &st, nullptr) != SQLITE_OK)
            throw ErreurExecution(ErreurBase(db));
    }
    ~Instruction() { sqlite3_finalize(st); }
    // Parameters count from 1. Null or invalid values bind NULL, floating types bind as double,
    // and whole and boolean types bind as 64-bit integers (true as 1). Anything else binds as its
    // text, which SQLITE_TRANSIENT makes SQLite copy before u goes.
    void Lie(int i, const QVariant& v)
    {
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull())
            rc = sqlite3_bind_null(st, i);
        else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            rc = sqlite3_bind_double(st, i, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                 || v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::Short
                 || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong)
            rc = sqlite3_bind_int64(st, i, v.toLongLong());
        else {
            const QByteArray u = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i, u.constData(), u.size(), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            throw ErreurExecution(ErreurBase(db));
    }
    // Returns true while a row is ready and false once done, so callers loop while it holds.
    bool Pas()
    {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw ErreurExecution(ErreurBase(db));
    }
    // Integers come back as qlonglong, reals as double, NULL as an invalid QVariant, and text or
    // blobs as QString. Avant relies on these LongLong and Double types to compare numbers by
    // value.
    QVariant Colonne(int i) const
    {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue<qlonglong>(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(st, i);
        case SQLITE_NULL:
            return QVariant();
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                     sqlite3_column_bytes(st, i));
        }
    }

private:
    sqlite3* db;
    sqlite3_stmt* st = nullptr;
};

// Text order of Jet indexes: case-insensitive; numbers by value.
bool Avant(const QVariant& a, const QVariant& b)
{
    // Only two numbers compare by value: 9 comes before 10, while the texts "9" and "10" compare
    // by their first character, so "10" comes first. A number against a text is also compared as
    // text. A null comes before any non-null value, and of two nulls neither comes first.
    const bool na = a.typeId() == QMetaType::LongLong || a.typeId() == QMetaType::Double;
    const bool nb = b.typeId() == QMetaType::LongLong || b.typeId() == QMetaType::Double;
    if (na && nb)
        return a.toDouble() < b.toDouble();
    if (!a.isValid() || a.isNull())
        return b.isValid() && !b.isNull();
    if (!b.isValid() || b.isNull())
        return false;
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
}

bool Egal(const QVariant& a, const QVariant& b)
{
    // Equal when neither comes first and both or neither are null. Text equality ignores case, so
    // "abc" matches "ABC".
    return !Avant(a, b) && !Avant(b, a) && a.isNull() == b.isNull();
}

} // namespace

std::unique_ptr<Base> Base::Ouvre(const QString& chemin)
{
    using Cause = ErreurOuvertureBase::Cause;
    const QFileInfo info(chemin);
    if (!info.exists())
        throw ErreurOuvertureBase(Cause::Absente, chemin, QString(),
                                  QStringLiteral("The database \"%1\" was not found.").arg(chemin));
    // A pipe or a device in its place would hold the opening until something writes to
    // it: only a regular file (or a link to one) is opened.
    if (!info.isFile())
        throw ErreurOuvertureBase(Cause::PasUnFichier, chemin, QString(),
                                  QStringLiteral("The database \"%1\" is not a regular file.").arg(chemin));
    // SQLite takes an empty file for a new database and would fill it.
    if (info.isFile() && info.size() == 0)
        throw ErreurOuvertureBase(Cause::Vide, chemin, QString(),
                                  QStringLiteral("The database \"%1\" is an empty file.").arg(chemin));
    const QString enUsage =
        QStringLiteral("The database \"%1\" is in use by another program (Tornavel or Zezarododod). "
                       "Close it and start again.")
            .arg(chemin);

    // The advisory lock first: it holds on a read-only file or folder as well.
    const QByteArray u = chemin.toUtf8();
    // Not blocking, and checked again once open: the file may have been replaced since.
    const int verrou = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // The type check runs on the descriptor itself, so it concerns the file actually opened;
    // O_NONBLOCK keeps a pipe that took its place from holding the open.
    if (verrou >= 0) {
        struct stat st {};
        if (::fstat(verrou, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(verrou);
            throw ErreurOuvertureBase(Cause::PasUnFichier, chemin, QString(),
                                      QStringLiteral("The database \"%1\" is not a regular file.").arg(chemin));
        }
    }
    if (verrou < 0) {
        const QString m = QString::fromLocal8Bit(std::strerror(errno));
        throw ErreurOuvertureBase(Cause::Illisible, chemin, m,
                                  QStringLiteral("The database \"%1\" cannot be opened: %2").arg(chemin, m));
    }
    // LOCK_NB fails at once when another open description of this file holds the exclusive flock.
    // The descriptor stays open for the Base's whole life, since closing it releases the lock.
    if (::flock(verrou, LOCK_EX | LOCK_NB) != 0) {
        ::close(verrou);
        throw ErreurOuvertureBase(Cause::EnUsage, chemin, QString(), enUsage);
    }
    // Closes the connection and the lock descriptor, then throws. db is null only when
    // sqlite3_open_v2 could not allocate a handle, hence the out-of-memory text.
    const auto refuse = [&](sqlite3* db, Cause cause, const QString& format) {
        const QString m = db ? MessageSqlite(db) : QStringLiteral("out of memory");
        sqlite3_close(db);
        ::close(verrou);
        throw ErreurOuvertureBase(cause, chemin, m, format.arg(chemin, m));
    };

    sqlite3* db = nullptr;
    // There is no SQLITE_OPEN_CREATE, so a file that vanished after the checks above is not
    // created anew.
    if (sqlite3_open_v2(u.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        refuse(db, Cause::Illisible, QStringLiteral("The database \"%1\" cannot be opened: %2"));
    // Exclusive locking as well: the lock taken by the first write is kept until the
    // file is closed.
    char* err = nullptr;
    // The empty exclusive transaction makes SQLite take its lock now, so a file held by another
    // program answers BUSY or LOCKED here rather than at the first save.
    int rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, &err);
    // The message is only freed; refuse reads the connection's own message instead.
    sqlite3_free(err);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        sqlite3_close(db);
        ::close(verrou);
        throw ErreurOuvertureBase(Cause::EnUsage, chemin, QString(), enUsage);
    }
    if (rc != SQLITE_OK)
        refuse(db, Cause::Illisible, QStringLiteral("The database \"%1\" cannot be opened: %2"));
    // A file that is not a database fails on its first read.
    sqlite3_stmt* st = nullptr;
    // count(*) returns exactly one row for a readable schema, so anything but SQLITE_ROW means the
    // file could not be read.
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW)
        refuse(db, Cause::Illisible, QStringLiteral("The database \"%1\" cannot be read: %2"));
    // From here the Base owns db and verrou, and its destructor closes both.
    return std::unique_ptr<Base>(new Base(db, chemin, verrou));
}

Base::Base(sqlite3* db, QString chemin, int verrou) : db(db), chemin(std::move(chemin)), verrou(verrou) {}

Base::~Base()
{
    // The recordsets go first, while the Base they point to is still whole.
    recordsets.clear();
    sqlite3_close(db);
    // The flock is released only after SQLite's own lock, so no other opening can get in between
    // the two.
    if (verrou >= 0)
        ::close(verrou);
}

QStringList Base::Tables() const
{
    QStringList tables;
    Instruction st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    while (st.Pas())
        tables << st.Colonne(0).toString();
    return tables;
}

// Matches the name against sqlite_master exactly, with case counting, and throws for any other
// name.
QString Base::TableVerifiee(const QString& table) const
{
    for (const QString& t : Tables())
        if (t == table)
            return t;
    throw ErreurExecution(QStringLiteral("The table \"%1\" is not in the database.").arg(table));
}

QStringList Base::Colonnes(const QString& table) const
{
    const QString t = TableVerifiee(table);
    QStringList colonnes;
    Instruction st(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"));
    st.Lie(1, t);
    while (st.Pas())
        colonnes << st.Colonne(0).toString();
    return colonnes;
}

// Steps through every row only to count them in lignes. It returns SQLite's message for the first
// failure (in preparing or in reading a row), or an empty string once all rows were read, an empty
// table included. It reports failures this way and never throws.
QString Base::LectureEntiere(const QString& table, int& lignes) const
{
    QString q = table;
    q.replace('"', QStringLiteral("\"\""));
    const QByteArray sql = (QStringLiteral("SELECT * FROM \"") + q + '"').toUtf8();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    lignes = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++lignes;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
}

// Reads the table in Numero order and reports one defect of its text column colonne. A Numero that
// is not an integer comes first. Otherwise it gives the lower of the first missing required number
// and the first number within 1..numeroMaxi that is duplicated, empty or binary. A statement that
// cannot be prepared, or a table lacking either column, gives a default-constructed DefautTexte.
Base::DefautTexte Base::PremierDefautTexte(const QString& table, const QString& colonne, int numeroMaxi,
                                           const std::vector<int>& requis) const
{
    DefautTexte defaut;
    QString q = table;
    q.replace('"', QStringLiteral("\"\""));
    const QByteArray sql = (QStringLiteral("SELECT * FROM \"") + q + QStringLiteral("\" ORDER BY \"Numero\"")).toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return defaut;
    }
    int numero = -1, texte = -1;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const QString nom = QString::fromUtf8(sqlite3_column_name(st, i));
        // Numero must match exactly, and the first column named colonne is the one used.
        if (nom == QLatin1String("Numero"))
            numero = i;
        else if (nom == colonne && texte < 0)
            texte = i;
    }
    using G = DefautTexte::Genre;
    // A row numbered with no whole number explains any other defect: it comes first. Then the
    // lowest number that is missing or would load wrong.
    DefautTexte texteFautif, absent;
    size_t prochainRequis = 0; // the rows come in number order: a required number passed is missing
    qlonglong precedent = 0;
    bool premiere = true;
    while (numero >= 0 && texte >= 0 && sqlite3_step(st) == SQLITE_ROW) {
        // SQLite sorts NULL before numbers and text after them. Reaching such a row returns at
        // once and drops any defect already found.
        if (sqlite3_column_type(st, numero) != SQLITE_INTEGER) {
            const auto* brut = reinterpret_cast<const char*>(sqlite3_column_text(st, numero));
            defaut.genre = G::NumeroPasEntier;
            defaut.numeroLu = brut ? QString::fromUtf8(brut) : QStringLiteral("NULL");
            sqlite3_finalize(st);
            return defaut;
        }
        const qlonglong n = sqlite3_column_int64(st, numero);
        // requis must be ascending. Example: requis {2, 5, 7} and rows 1, 3, 5. At row 3, 2 < 3,
        // so 2 is recorded as absent, and the loop below moves past it. Row 5 passes 5. The absent
        // number stays 2.
        if (absent.genre == G::Aucun && prochainRequis < requis.size() && requis[prochainRequis] < n)
            absent = {G::TexteAbsent, QString(), requis[prochainRequis]};
        while (prochainRequis < requis.size() && requis[prochainRequis] <= n)
            ++prochainRequis;
        // Two rows for one number: which one the loading keeps is chance.
        const bool enDouble = !premiere && n == precedent;
        premiere = false;
        precedent = n;
        // Rows outside 1..numeroMaxi are not checked for text defects. Once a text defect is
        // found, later rows only serve the required-number check, since the first one found has
        // the lowest number.
        if (n < 1 || n > numeroMaxi || texteFautif.genre != G::Aucun)
            continue;
        if (enDouble)
            texteFautif = {G::NumeroEnDouble, QString(), n};
        else if (sqlite3_column_type(st, texte) == SQLITE_NULL || sqlite3_column_bytes(st, texte) == 0)
            texteFautif = {G::TexteVide, QString(), n};
        else if (sqlite3_column_type(st, texte) == SQLITE_BLOB)
            texteFautif = {G::TexteBinaire, QString(), n};
    }
    sqlite3_finalize(st);
    if (numero < 0 || texte < 0)
        return defaut;
    // Required numbers above the last row are missing too, and the lowest of them is the one kept.
    if (absent.genre == G::Aucun && prochainRequis < requis.size())
        absent = {G::TexteAbsent, QString(), requis[prochainRequis]};
    // The lower number wins. An absent number never equals a row's number, so there are no ties.
    if (absent.genre != G::Aucun && (texteFautif.genre == G::Aucun || absent.numero < texteFautif.numero))
        return absent;
    return texteFautif;
}

// Returns the already open Recordset for that name, so a Base holds one per table. The Base keeps
// ownership, and the pointer stays valid until FermeTable or the Base's end.
Recordset* Base::OuvreTable(const QString& table)
{
    for (auto& r : recordsets)
        if (r->Table() == table)
            return r.get();
    recordsets.push_back(std::make_unique<Recordset>(this, TableVerifiee(table)));
    return recordsets.back().get();
}

// Destroys the recordset, so the pointer must not be used afterwards; a pointer not held here
// removes nothing.
void Base::FermeTable(Recordset* recordset)
{
    recordsets.erase(std::remove_if(recordsets.begin(), recordsets.end(),
                                    [&](const auto& r) { return r.get() == recordset; }),
                     recordsets.end());
}

void Base::AjouteColonneTexte(const QString& table, const QString& colonne)
{
    const QString t = TableVerifiee(table);
    // The recordsets open on the table reread it, so their columns and rows include the new
    // column. Relit also resets their cursor and ends any pending AddNew or Edit.
    Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(Quote(t), Quote(colonne)));
    for (auto& r : recordsets)
        if (r->Table() == t)
            r->Relit();
}

void Base::SupprimeColonne(const QString& table, const QString& colonne)
{
    const QString t = TableVerifiee(table);
    // Checked here so the message names the column and table.
    if (!Colonnes(t).contains(colonne))
        throw ErreurExecution(QStringLiteral("The column \"%1\" is not in table \"%2\".").arg(colonne, t));
    Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(Quote(t), Quote(colonne)));
    for (auto& r : recordsets)
        if (r->Table() == t)
            r->Relit();
}

void Base::DebutTransaction() { Execute(QStringLiteral("BEGIN")); }
void Base::ValideTransaction() { Execute(QStringLiteral("COMMIT")); }
// ROLLBACK runs only while a transaction is open (autocommit off), so a call after a COMMIT or a
// failed BEGIN does not throw. Every open recordset then rereads its table, since the rows it held
// may include writes the rollback undid.
void Base::AnnuleTransaction()
{
    if (!sqlite3_get_autocommit(db))
        Execute(QStringLiteral("ROLLBACK"));
    for (auto& r : recordsets)
        r->Relit();
}

// Binds the values to ?1, ?2, … in order and steps to the end, dropping any rows the statement
// returns.
void Base::Execute(const QString& sql, const std::vector<QVariant>& valeurs)
{
    Instruction st(db, sql);
    for (size_t i = 0; i < valeurs.size(); ++i)
        st.Lie(static_cast<int>(i) + 1, valeurs[i]);
    while (st.Pas()) {
    }
}

Recordset::Recordset(Base* base, QString table) : base(base), table(std::move(table))
{
    Relit();
}

// A table held in memory, with no Base. Rowids are 1, 2, … in the given order, each row is padded
// or cut to the column count, and EcritureAdmise refuses every write.
Recordset::Recordset(QString table, QStringList colonnes, std::vector<std::vector<QVariant>> valeurs)
    : base(nullptr), table(std::move(table)), colonnes(std::move(colonnes))
{
    for (auto& v : valeurs) {
        v.resize(static_cast<size_t>(this->colonnes.size()));
        lignes.push_back({static_cast<qint64>(lignes.size()) + 1, std::move(v)});
    }
}

// In memory there is nothing to reread: the rows are only resorted and the cursor reset. From the
// base, the columns are read again, then every row with its rowid, in rowid order.
void Recordset::Relit()
{
    if (!base) {
        Trie();
        courant = 0;
        mode = Mode::Aucun;
        return;
    }
    colonnes = base->Colonnes(table);
    lignes.clear();
    QString sql = QStringLiteral("SELECT rowid");
    for (const QString& c : colonnes)
        sql += ", " + Quote(c);
    sql += " FROM " + Quote(table) + " ORDER BY rowid";
    Instruction st(base->db, sql);
    while (st.Pas()) {
        Ligne l;
        l.rowid = st.Colonne(0).toLongLong();
        l.valeurs.reserve(static_cast<size_t>(colonnes.size()));
        for (int i = 0; i < colonnes.size(); ++i)
            l.valeurs.push_back(st.Colonne(i + 1));
        lignes.push_back(std::move(l));
    }
    // An index on a column that no longer exists falls back to rowid order.
    if (colonneIndex >= colonnes.size())
        colonneIndex = -1;
    Trie();
    courant = 0;
    mode = Mode::Aucun;
}

void Recordset::EcritureAdmise() const
{
    if (!base)
        throw ErreurExecution(QStringLiteral("The table \"%1\" held in memory cannot be written.").arg(table));
}

void Recordset::Trie()
{
    // Rows already in order (as read, or as the index keeps them) stay as they are: a stable
    // sort would leave them so, after moving every row through its buffer.
    if (colonneIndex < 0) {
        const auto avant = [](const Ligne& a, const Ligne& b) { return a.rowid < b.rowid; };
        if (!std::is_sorted(lignes.begin(), lignes.end(), avant))
            std::stable_sort(lignes.begin(), lignes.end(), avant);
        return;
    }
    const int c = colonneIndex;
    const auto avant = [c](const Ligne& a, const Ligne& b) { return Avant(a.valeurs[c], b.valeurs[c]); };
    if (!std::is_sorted(lignes.begin(), lignes.end(), avant))
        std::stable_sort(lignes.begin(), lignes.end(), avant);
}

void Recordset::SansIndex()
{
    colonneIndex = -1;
    Trie();
    courant = 0;
}

// The index name is looked up as a column name. PrimaryKey, when no column bears that name, takes
// the first column. Setting the index resorts the rows and moves to the first one.
void Recordset::SetIndex(const QString& index)
{
    int c = colonnes.indexOf(index);
    if (c < 0 && index == QStringLiteral("PrimaryKey"))
        c = colonnes.isEmpty() ? -1 : 0;
    if (c < 0)
        throw ErreurExecution(QStringLiteral("The index \"%1\" is not in table \"%2\".").arg(index, table));
    colonneIndex = c;
    Trie();
    courant = 0;
}

// Only "=" on an indexed table is done, as a linear scan for the first equal row in the current
// order. When the index column holds numbers (judged from the first row alone), a text value is
// turned into a number, so seeking "5" finds 5. With no match, noMatch is set and the cursor
// passes the end, so Eof is true.
void Recordset::Seek(const QString& comparaison, const QVariant& valeur)
{
    if (colonneIndex < 0 || comparaison != QStringLiteral("="))
        throw ErreurExecution(QStringLiteral("Seek needs an index on table \"%1\".").arg(table));
    QVariant cherche = valeur;
    const QVariant& exemple = lignes.empty() ? valeur : lignes.front().valeurs[colonneIndex];
    if ((exemple.typeId() == QMetaType::LongLong || exemple.typeId() == QMetaType::Double)
        && valeur.typeId() == QMetaType::QString) {
        bool ok = false;
        const double v = valeur.toString().toDouble(&ok);
        if (ok)
            cherche = v;
    }
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (Egal(lignes[i].valeurs[colonneIndex], cherche)) {
            courant = static_cast<int>(i);
            noMatch = false;
            return;
        }
    }
    noMatch = true;
    courant = static_cast<int>(lignes.size());
}

void Recordset::MoveFirst() { courant = 0; }
// On an empty table the cursor goes to 0, which Eof reports as the end.
void Recordset::MoveLast() { courant = lignes.empty() ? 0 : static_cast<int>(lignes.size()) - 1; }
// Stops at lignes.size(), so the cursor never goes further than one past the last row.
void Recordset::MoveNext()
{
    if (courant < static_cast<int>(lignes.size()))
        ++courant;
}
bool Recordset::Eof() const { return courant >= static_cast<int>(lignes.size()); }

QString Recordset::NomChamp(int index) const
{
    if (index < 0 || index >= colonnes.size())
        throw ErreurExecution(QStringLiteral("Field %1 is not in table \"%2\".").arg(index).arg(table));
    return colonnes.at(index);
}

int Recordset::IndexChamp(const QString& nom) const
{
    return colonnes.indexOf(nom);
}

// Throws once the cursor is at the end, as after a failed Seek.
const std::vector<QVariant>& Recordset::LigneCourante() const
{
    if (courant < 0 || courant >= static_cast<int>(lignes.size()))
        throw ErreurExecution(QStringLiteral("No current record in table \"%1\".").arg(table));
    return lignes[courant].valeurs;
}

QVariant Recordset::Champ(const QString& nom) const
{
    const int i = colonnes.indexOf(nom);
    if (i < 0)
        throw ErreurExecution(QStringLiteral("The field \"%1\" is not in table \"%2\".").arg(nom, table));
    return Champ(i);
}

// While an AddNew or Edit is pending, the value comes from the buffer, so a field set earlier
// reads back before Update.
QVariant Recordset::Champ(int index) const
{
    if (mode != Mode::Aucun && index >= 0 && index < static_cast<int>(tampon.size()))
        return tampon[index];
    const auto& l = LigneCourante();
    if (index < 0 || index >= static_cast<int>(l.size()))
        throw ErreurExecution(QStringLiteral("Field %1 is not in table \"%2\".").arg(index).arg(table));
    return l[index];
}

// Numbers, nulls and blank texts pass as they are. Any other text must read as a number after
// trimming: " 3.5 " passes, while "3,5" throws text 1854 with its first 40 characters.
QVariant Recordset::ChampNombre(const QString& nom, const QString& ligne) const
{
    const QVariant v = Champ(nom);
    if (v.typeId() != QMetaType::QString || v.toString().trimmed().isEmpty())
        return v;
    bool nombre = false;
    v.toString().trimmed().toDouble(&nombre);
    if (!nombre)
        throw ErreurExecution(Texte(1854).arg(ligne, table, nom, v.toString().left(40)));
    return v;
}

// The buffer starts with one null per column.
void Recordset::AddNew()
{
    EcritureAdmise();
    mode = Mode::Ajout;
    tampon.assign(colonnes.size(), QVariant());
}

// The buffer starts as a copy of the current row, and this throws when there is none.
void Recordset::Edit()
{
    EcritureAdmise();
    tampon = LigneCourante();
    mode = Mode::Edition;
}

void Recordset::SetChamp(const QString& nom, const QVariant& valeur)
{
    const int i = colonnes.indexOf(nom);
    if (i < 0)
        throw ErreurExecution(QStringLiteral("The field \"%1\" is not in table \"%2\".").arg(nom, table));
    SetChamp(i, valeur);
}

void Recordset::SetChamp(int index, const QVariant& valeur)
{
    if (mode == Mode::Aucun)
        throw ErreurExecution(QStringLiteral("Update without AddNew or Edit on table \"%1\".").arg(table));
    if (index < 0 || index >= static_cast<int>(tampon.size()))
        throw ErreurExecution(QStringLiteral("Field %1 is not in table \"%2\".").arg(index).arg(table));
    tampon[index] = valeur;
}

// For AddNew with columns A and B, the statement is INSERT INTO "t" ("A", "B") VALUES (?1, ?2).
// The new row is then appended with the rowid SQLite gave it and resorted.
void Recordset::Update()
{
    if (mode == Mode::Aucun)
        throw ErreurExecution(QStringLiteral("Update without AddNew or Edit on table \"%1\".").arg(table));
    if (mode == Mode::Ajout) {
        QString noms, marques;
        for (int i = 0; i < colonnes.size(); ++i) {
            noms += (i ? ", " : "") + Quote(colonnes[i]);
            marques += (i ? ", ?" : "?") + QString::number(i + 1);
        }
        base->Execute(QStringLiteral("INSERT INTO ") + Quote(table) + QStringLiteral(" (") + noms
                          + QStringLiteral(") VALUES (") + marques + ')',
                      tampon);
        Ligne l;
        l.rowid = sqlite3_last_insert_rowid(base->db);
        l.valeurs = tampon;
        lignes.push_back(std::move(l));
        Trie();
    } else {
        // For Edit, the same columns give SET "A" = ?1, "B" = ?2 WHERE rowid = ?3, with the row's
        // rowid bound last.
        QString affectations;
        for (int i = 0; i < colonnes.size(); ++i)
            affectations += (i ? ", " : "") + Quote(colonnes[i]) + " = ?" + QString::number(i + 1);
        std::vector<QVariant> valeurs = tampon;
        valeurs.push_back(QVariant::fromValue<qlonglong>(lignes[courant].rowid));
        // Identifiers are joined, never formatted: a name may hold "%1".
        base->Execute(QStringLiteral("UPDATE ") + Quote(table) + QStringLiteral(" SET ") + affectations
                          + QStringLiteral(" WHERE rowid = ?") + QString::number(colonnes.size() + 1),
                      valeurs);
        lignes[courant].valeurs = tampon;
    }
    // Mode and buffer are cleared only after a write that succeeded. When Execute throws, the edit
    // stays pending for the caller to cancel.
    mode = Mode::Aucun;
    tampon.clear();
}

// On failure the pending edit is dropped, and the error is thrown again worded for the person. %1
// becomes the added name and %2 the database path, with the first error's message on a line after
// it.
void Recordset::UpdateCatalogue(const QString& nom)
{
    try {
        Update();
    } catch (const ErreurExecution& e) {
        CancelUpdate();
        const QString chemin = base ? base->Chemin() : QString();
        const QString texte = TexteNumerote ? TexteNumerote(TexteAjoutCatalogueRefuse) : QString();
        const QString message = texte.isEmpty()
                                    ? QStringLiteral("\"%1\" was not added: the database %2 could not be written.")
                                    : texte;
        throw ErreurExecution(message.arg(nom, chemin) + QStringLiteral("\r\n") + e.Message());
    }
}

// Drops the buffer and the mode; nothing was written, and the rows held are unchanged.
void Recordset::CancelUpdate()
{
    mode = Mode::Aucun;
    tampon.clear();
}

