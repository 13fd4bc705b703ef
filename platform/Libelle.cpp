/*
 * Builds messages as lists of pieces and words them only when Redige is called. Each piece is a
 * raw text, a numbered text or a nested group message, and each carries its pending QString::arg
 * calls. arg wraps a message of several pieces into one group piece, so its markers are replaced
 * across the whole worded message, and then appends the substitution. += joins piece lists. Redige
 * and Numeros walk the same structure recursively: one builds the string with a text lookup, the
 * other lists the numbered texts.
 */
#include "Libelle.h"

#include "Textes.h"

#include <utility>

Libelle::Libelle(QString brut)
{
    // An empty raw text adds no piece, so Libelle("") is Vide() and equals Libelle().
    if (!brut.isEmpty())
        morceaux.push_back({0, std::move(brut), {}, {}});
}

Libelle Libelle::Numero(int n)
{
    Libelle l;
    l.morceaux.push_back({n, QString(), {}, {}});
    return l;
}

Libelle Libelle::arg(const Libelle& a) const { return arg({a}); }

Libelle Libelle::arg(std::initializer_list<Libelle> valeurs) const
{
    // The markers are those of the whole message: several pieces become one first.
    Libelle l;
    // With exactly one piece the substitution attaches to it; with zero or several, the whole
    // message becomes the one group of a new piece. So (Tx(712) + Libelle(" %1")).arg(x) finds %1
    // after both pieces are worded together.
    if (morceaux.size() == 1)
        l = *this;
    else
        l.morceaux.push_back({0, QString(), {*this}, {}});
    // A second arg on the result adds another entry to the same piece, applied after the first, as
    // chained QString::arg calls would be.
    l.morceaux.back().substitutions.emplace_back(valeurs);
    return l;
}

Libelle& Libelle::operator+=(const Libelle& suite)
{
    morceaux.insert(morceaux.end(), suite.morceaux.begin(), suite.morceaux.end());
    return *this;
}

QString Libelle::Redige() const { return Redige(&Texte); }

namespace {
QString Remplace(const QString& s, const std::vector<QString>& v)
{
    // QString::arg takes at most nine string arguments here, so values past the ninth are not
    // used.
    switch (v.size()) {
    case 0: return s;
    case 1: return s.arg(v[0]);
    case 2: return s.arg(v[0], v[1]);
    case 3: return s.arg(v[0], v[1], v[2]);
    case 4: return s.arg(v[0], v[1], v[2], v[3]);
    case 5: return s.arg(v[0], v[1], v[2], v[3], v[4]);
    case 6: return s.arg(v[0], v[1], v[2], v[3], v[4], v[5]);
    case 7: return s.arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    case 8: return s.arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    default: return s.arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    }
}
} // namespace

QString Libelle::Redige(QString (*texte)(int)) const
{
    QString s;
    for (const Morceau& m : morceaux) {
        // A group is worded first as a whole message; a numbered text with no lookup function
        // words as an empty string.
        QString piece = !m.groupe.empty() ? m.groupe.front().Redige(texte)
                        : m.numero != 0   ? (texte ? texte(m.numero) : QString())
                                          : m.brut;
        for (const std::vector<Libelle>& appel : m.substitutions) {
            std::vector<QString> v;
            v.reserve(appel.size());
            for (const Libelle& a : appel)
                v.push_back(a.Redige(texte));
            // Arguments are worded with the same lookup, so numbered texts inside them come out in
            // the same language as the message.
            piece = Remplace(piece, v);
        }
        s += piece;
    }
    return s;
}

std::vector<int> Libelle::Numeros() const
{
    std::vector<int> n;
    for (const Morceau& m : morceaux) {
        if (!m.groupe.empty()) {
            // Numbers come in reading order: the group's or the piece's own, then those of each
            // substitution argument in turn.
            const std::vector<int> g = m.groupe.front().Numeros();
            n.insert(n.end(), g.begin(), g.end());
        } else if (m.numero != 0)
            n.push_back(m.numero);
        for (const std::vector<Libelle>& appel : m.substitutions)
            for (const Libelle& a : appel) {
                const std::vector<int> g = a.Numeros();
                n.insert(n.end(), g.begin(), g.end());
            }
    }
    return n;
}
