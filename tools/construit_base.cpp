// Builds the shared database from the reviewable files of data/:
//   construit_base OUT.db FILE...
// A .sql file is run as it stands; a .tsv file fills the table of its own name: the
// first line names the columns, each other line is one row ("\n" and "\t" in a cell
// stand for a line break and a tab). The database is written to a temporary file and
// renamed over OUT only when every file went in.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        throw std::runtime_error("cannot read " + chemin);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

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

void Verifie(sqlite3* db, int rc, const std::string& quoi)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(quoi + ": " + sqlite3_errmsg(db));
}

void ChargeTsv(sqlite3* db, const std::string& chemin)
{
    const std::string table = std::filesystem::path(chemin).stem().string();
    std::istringstream texte(Lit(chemin));
    std::string ligne;
    if (!std::getline(texte, ligne))
        throw std::runtime_error(chemin + ": empty file");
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
        sqlite3_reset(st);
        for (size_t i = 0; i < cellules.size(); ++i) {
            if (cellules[i].empty())
                sqlite3_bind_null(st, static_cast<int>(i) + 1);
            else
                sqlite3_bind_text(st, static_cast<int>(i) + 1, cellules[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            const std::string m = sqlite3_errmsg(db);
            sqlite3_finalize(st);
            throw std::runtime_error(chemin + ":" + std::to_string(numero) + ": " + m);
        }
    }
    sqlite3_finalize(st);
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
    std::filesystem::remove(temporaire);
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open(temporaire.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot create " + temporaire);
        Verifie(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
        for (int i = 2; i < argc; ++i) {
            const std::string chemin = argv[i];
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
        sqlite3_close(db);
        db = nullptr;
        std::filesystem::rename(temporaire, sortie);
    } catch (const std::exception& e) {
        if (db)
            sqlite3_close(db);
        std::filesystem::remove(temporaire);
        std::cerr << "construit_base: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
