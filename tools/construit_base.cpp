// Builds the shared database from the reviewable files of data/:
//   construit_base OUT.db FILE...
// A .sql file is run as it stands; a .tsv file fills the table of its own name: the
// first line names the columns, each other line is one row ("\n" and "\t" in a cell
// stand for a line break and a tab). The database is written to a temporary file and
// renamed over OUT only when every file went in.
// When OUT already exists, what the users added to it is carried into the new one: the
// language columns they created in "Idiomas" with their texts, and the rows they added to
// the catalogue tables. The law table and the shipped texts come from data/ alone.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file in binary mode, so CR characters and bytes are kept as they are, and throws
// when the file cannot be opened.
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        throw std::runtime_error("cannot read " + chemin);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Splits on every tab, so N tabs give N+1 cells and an empty line gives one empty cell. Each cell
// is then unescaped: "a\tb\\nc" becomes "a" and "b" + line break + "c".
std::vector<std::string> Decoupe(const std::string& ligne)
{
    std::vector<std::string> cellules;
    std::string c;
    for (char ch : ligne) {
        if (ch == '\t') {
            cellules.push_back(c);
            c.clear();
        } else
            c += ch;
    }
    // The last cell is pushed even when empty, so a trailing tab yields a trailing empty cell,
    // which ChargeTsv binds as NULL.
    cellules.push_back(c);
    for (auto& x : cellules) {
        std::string r;
        for (size_t i = 0; i < x.size(); ++i) {
            if (x[i] == '\\' && i + 1 < x.size() && (x[i + 1] == 'n' || x[i + 1] == 't' || x[i + 1] == '\\')) {
                r += x[i + 1] == 'n' ? '\n' : x[i + 1] == 't' ? '\t' : '\\';
                ++i;
            } else
                r += x[i];
        }
        x = r;
    }
    return cellules;
}

// Quotes an SQL identifier by doubling every inner double quote: a"b becomes "a""b". Table and
// column names with spaces or accents then pass unchanged.
std::string Quote(const std::string& id)
{
    std::string q = "\"";
    for (char c : id) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + "\"";
}

// SQLITE_DONE and SQLITE_ROW count as success too, because the same check wraps prepare, exec and
// step results.
void Verifie(sqlite3* db, int rc, const std::string& quoi)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(quoi + ": " + sqlite3_errmsg(db));
}

// The table is the file's stem (Idiomas.tsv fills "Idiomas"). One INSERT with a ? for each header
// column is prepared once and reused for every row.
void ChargeTsv(sqlite3* db, const std::string& chemin)
{
    const std::string table = std::filesystem::path(chemin).stem().string();
    std::istringstream texte(Lit(chemin));
    std::string ligne;
    if (!std::getline(texte, ligne))
        throw std::runtime_error(chemin + ": empty file");
    // Strips CR so that files saved with CRLF line ends give the same names and cells.
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.pop_back();
    const auto colonnes = Decoupe(ligne);
    std::string sql = "INSERT INTO " + Quote(table) + " (";
    for (size_t i = 0; i < colonnes.size(); ++i)
        sql += (i ? ", " : "") + Quote(colonnes[i]);
    sql += ") VALUES (";
    for (size_t i = 0; i < colonnes.size(); ++i)
        sql += (i ? ", ?" : "?");
    sql += ")";
    sqlite3_stmt* st = nullptr;
    Verifie(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), chemin);
    int numero = 1;
    while (std::getline(texte, ligne)) {
        ++numero;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty())
            continue;
        const auto cellules = Decoupe(ligne);
        if (cellules.size() != colonnes.size()) {
            sqlite3_finalize(st);
            throw std::runtime_error(chemin + ":" + std::to_string(numero) + ": " + std::to_string(cellules.size())
                                     + " cells for " + std::to_string(colonnes.size()) + " columns");
        }
        // A statement that has returned SQLITE_DONE must be reset before it can run again with new
        // bindings.
        sqlite3_reset(st);
        for (size_t i = 0; i < cellules.size(); ++i) {
            // An empty cell becomes NULL, so a TSV file cannot store an empty string.
            if (cellules[i].empty())
                sqlite3_bind_null(st, static_cast<int>(i) + 1);
            else
                sqlite3_bind_text(st, static_cast<int>(i) + 1, cellules[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        // Any failure, such as a constraint or a type mismatch, aborts the whole build and names
        // the file and line.
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            const std::string m = sqlite3_errmsg(db);
            sqlite3_finalize(st);
            throw std::runtime_error(chemin + ":" + std::to_string(numero) + ": " + m);
        }
    }
    sqlite3_finalize(st);
}

// Returns the column names in declaration order for the table in the given schema. It returns an
// empty list when that schema has no such table.
std::vector<std::string> Colonnes(sqlite3* db, const std::string& schema, const std::string& table)
{
    std::vector<std::string> colonnes;
    sqlite3_stmt* st = nullptr;
    Verifie(db, sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1, ?2) ORDER BY cid", -1, &st, nullptr),
            "columns of " + table);
    sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, schema.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        colonnes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return colonnes;
}

// Runs one or more SQL statements and turns SQLite's message into an exception, freeing the
// message first.
void Execute(sqlite3* db, const std::string& sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string m = err ? err : "error";
        sqlite3_free(err);
        throw std::runtime_error(m);
    }
}

// Attaches the existing OUT to the same connection as "ancienne", and the caller detaches it.
// SQLite refuses ATTACH inside a transaction, which is why main commits before calling this. The
// statements below each run in their own transaction.
void ConserveAjouts(sqlite3* db, const std::string& ancienne)
{
    sqlite3_stmt* st = nullptr;
    Verifie(db, sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS ancienne", -1, &st, nullptr), "attach");
    sqlite3_bind_text(st, 1, ancienne.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(ancienne + " cannot be read (is a program using it?): " + sqlite3_errmsg(db));

    // Languages added by the users, with their texts.
    const auto nouvelles = Colonnes(db, "main", "Idiomas");
    // Each old column missing from the new table is added as TEXT and filled by matching "Numero".
    // New rows with no matching Numero get NULL.
    for (const std::string& c : Colonnes(db, "ancienne", "Idiomas")) {
        bool presente = false;
        for (const std::string& n : nouvelles)
            presente = presente || n == c;
        if (presente)
            continue;
        Execute(db, "ALTER TABLE main.\"Idiomas\" ADD COLUMN " + Quote(c) + " TEXT");
        Execute(db, "UPDATE main.\"Idiomas\" SET " + Quote(c) + " = (SELECT a." + Quote(c)
                        + " FROM ancienne.\"Idiomas\" AS a WHERE a.\"Numero\" = main.\"Idiomas\".\"Numero\")");
    }

    // Rollers and housing models added by the users (rows the shipped data does not have).
    for (const char* table : {"Table Galets", "Table Mecanismes Cylindriques", "Table Mécanismes Globique",
                              "Table Galets Arbres Paralleles"}) {
        const auto colonnes = Colonnes(db, "main", table);
        // Tables absent from the new database, or whose old columns differ in name or order, are
        // skipped, so the INSERT…SELECT lines up column by column.
        if (colonnes.empty() || Colonnes(db, "ancienne", table) != colonnes)
            continue;
        std::string liste;
        for (size_t i = 0; i < colonnes.size(); ++i)
            liste += (i ? ", " : "") + Quote(colonnes[i]);
        // EXCEPT keeps the old rows not identical to any new row and merges duplicates. A shipped
        // row that a user edited therefore goes in beside the shipped one.
        Execute(db, "INSERT INTO main." + Quote(table) + " (" + liste + ") SELECT " + liste + " FROM ancienne."
                        + Quote(table) + " EXCEPT SELECT " + liste + " FROM main." + Quote(table));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: construit_base OUT.db FILE...\n";
        return 2;
    }
    const std::string sortie = argv[1];
    const std::string temporaire = sortie + ".tmp";
    // Removes any leftover temporary file so the build starts from an empty database.
    std::filesystem::remove(temporaire);
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open(temporaire.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot create " + temporaire);
        // The whole load is one transaction. Any failure throws before COMMIT, and the temporary
        // file is deleted.
        Verifie(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
        for (int i = 2; i < argc; ++i) {
            const std::string chemin = argv[i];
            // Every file that does not end in .tsv, whatever its extension, is run as SQL.
            if (chemin.size() > 4 && chemin.substr(chemin.size() - 4) == ".tsv")
                ChargeTsv(db, chemin);
            else {
                char* err = nullptr;
                if (sqlite3_exec(db, Lit(chemin).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                    const std::string m = err ? err : "error";
                    sqlite3_free(err);
                    throw std::runtime_error(chemin + ": " + m);
                }
            }
        }
        Verifie(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
        // Only an existing OUT is read. It stays untouched until the rename below.
        if (std::filesystem::exists(sortie)) {
            ConserveAjouts(db, sortie);
            Verifie(db, sqlite3_exec(db, "DETACH DATABASE ancienne", nullptr, nullptr, nullptr), "detach");
        }
        // The connection is closed before the rename so that all writes reach the file and the
        // file is released.
        sqlite3_close(db);
        db = nullptr;
        // The rename replaces OUT with the new database.
        std::filesystem::rename(temporaire, sortie);
    } catch (const std::exception& e) {
        if (db)
            sqlite3_close(db);
        // On any error, OUT is left as it was and the partial database is removed.
        std::filesystem::remove(temporaire);
        std::cerr << "construit_base: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
