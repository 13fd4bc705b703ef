// The inputs of a window's last successful calculation kept beside its results, so that
// nothing shows, prints, saves or lists results beside inputs they did not come from.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The text that refuses a command while the results are not those of the inputs shown.
constexpr int TexteCalculerDAbord = 800;
// The note beside results greyed because the fields have changed since.
constexpr int TexteResultatsPerimes = 801;

// A field as its results depend on it: a number is its value ("1.0" typed over "1" changes
// nothing), any other text is its text.
struct ValeurChamp {
    QString texte;
    bool operator==(const ValeurChamp& autre) const;
};
using EntreesChamps = std::vector<ValeurChamp>;

template <class Entrees, class Resultats>
class CalculGarde {
public:
    // A successful calculation: these results came from these inputs.
    void Garde(const Entrees& entrees, const Resultats& resultats)
    {
        garde.emplace(entrees, resultats);
        ++numero;
    }
    // The inputs changed, were refused or emptied: no result is current any more.
    void Oublie()
    {
        if (garde) {
            garde.reset();
            ++numero;
        }
    }
    bool Present() const { return garde.has_value(); }
    // "Are these results for these inputs?"
    bool Pour(const Entrees& entrees) const { return garde && garde->first == entrees; }
    bool Pour(const std::optional<Entrees>& entrees) const { return entrees && Pour(*entrees); }
    const Entrees& EntreesGardees() const { return garde->first; }
    const Resultats& ResultatsGardes() const { return garde->second; }
    // Counts the calculations kept and forgotten: a consumer compares it with the one it showed.
    unsigned Numero() const { return numero; }

private:
    std::optional<std::pair<Entrees, Resultats>> garde;
    unsigned numero = 0;
};
