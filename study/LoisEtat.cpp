// The law table of the program's database, read into the program's law catalogue.
#include "LoisEtat.h"

#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <cmath>
#include <utility>

namespace {

// Falls back to the built-in English text when the language's text table has nothing for that
// number, since Texte then gives an empty string.
QString Message(const QString& texte, const char* secours)
{
    return texte.isEmpty() ? QString::fromUtf8(secours) : texte;
}

// A value of the table converted to a number; an empty or unreadable one stops the load.
double ChampNumerique(const Recordset* rs, const QString& champ)
{
    const QVariant v = rs->Champ(champ);
    bool ok = false;
    // A null value skips the conversion; ok stays false for text that is not a number, and
    // isfinite refuses infinities and NaN, so each case raises the same error naming the field and
    // the 1-based record (Position() + 1).
    const double d = v.isNull() ? 0 : v.toDouble(&ok);
    if (v.isNull() || !ok || !std::isfinite(d))
        throw ErreurExecution(Message(Texte(719), "Table \"Lois\": the field \"%1\" of record %2 is empty or not a number.")
                                  .arg(champ)
                                  .arg(rs->Position() + 1));
    return d;
}

// A row whose values are numbers but no law: the row, its law and the column out of its
// physical range, as a damaged table is refused.
void ControleLigne(const DefinitionLoi& l, int ligne)
{
    const std::optional<ColonneLoiHorsPlage> c = ControleLigneLoi(l);
    // ControleLigneLoi gives nothing for a row whose values are all in range; otherwise every path
    // below throws.
    if (!c)
        return;
    const QString valeur = QString::number(c->Valeur, 'g', 15);
    // An empty column name means the fault is the sum of the zone widths, not a single field.
    if (c->Colonne.isEmpty())
        throw ErreurExecution(Message(Texte(1757), "Table \"Lois\": the zone widths CoefA to CoefD of the law \"%1\" "
                                                   "(record %2) add up to %3, not 1.")
                                  .arg(l.NomLoi, QString::number(ligne), valeur));
    const QString min = QString::number(c->Min, 'g', 15), max = QString::number(c->Max, 'g', 15);
    // Exclus means the bounds themselves are not allowed, so this message says "greater than …
    // less than" rather than "from … to".
    if (c->Exclus)
        throw ErreurExecution(Message(Texte(1756), "Table \"Lois\": the field \"%1\" of the law \"%2\" (record %3) "
                                                   "holds %4; it must be greater than %5 and less than %6.")
                                  .arg(c->Colonne, l.NomLoi, QString::number(ligne), valeur, min, max));
    throw ErreurExecution(Message(Texte(1755), "Table \"Lois\": the field \"%1\" of the law \"%2\" (record %3) "
                                               "holds %4; it must be from %5 to %6.")
                              .arg(c->Colonne, l.NomLoi, QString::number(ligne), valeur, min, max));
}

} // namespace

std::vector<DefinitionLoi> LitTableLois(Recordset* rs)
{
    if (rs->RecordCount() == 0)
        throw ErreurExecution(Message(Texte(722), "The table \"Lois\" holds no motion law."));
    // The count used for sizing is read only after going to the last record and back to the first,
    // where the read loop starts.
    rs->MoveLast();
    rs->MoveFirst();
    const int nb = rs->RecordCount();

    // Slot 0 stays default so that law n sits at index n: 12 records give 13 entries, and
    // ChargeLois then sets NbLois to 12.
    std::vector<DefinitionLoi> table(static_cast<size_t>(nb) + 1);
    int n = 0;
    while (!rs->Eof()) {
        ++n;
        DefinitionLoi& l = table[static_cast<size_t>(n)];
        const QVariant nom = rs->Champ(QStringLiteral("NomLoi"));
        if (nom.isNull() || nom.toString().isEmpty())
            throw ErreurExecution(Message(Texte(723), "Table \"Lois\": the field \"NomLoi\" of record %1 is empty.").arg(n));
        l.NomLoi = nom.toString();
        l.Ca = ChampNumerique(rs, QStringLiteral("Ca"));
        l.Cv = ChampNumerique(rs, QStringLiteral("Cv"));
        l.CoefA = ChampNumerique(rs, QStringLiteral("CoefA"));
        l.CoefB = ChampNumerique(rs, QStringLiteral("CoefB"));
        l.CoefC = ChampNumerique(rs, QStringLiteral("CoefC"));
        l.CoefD = ChampNumerique(rs, QStringLiteral("CoefD"));
        l.CoefS = ChampNumerique(rs, QStringLiteral("CoefS"));
        ControleLigne(l, n);
        rs->MoveNext();
    }
    return table;
}

void ChargeLois()
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(Message(Texte(721), "The database is not open: the motion laws cannot be read."));
    Recordset* rs = Etat.BaseDonnees->OuvreTable(QStringLiteral("Lois"));
    Etat.RecordsetLois = rs;
    // The catalogue is built aside and moved into Etat.Lois only after LitTableLois returns, so a
    // throw keeps the previous catalogue, although Etat.RecordsetLois already holds the new
    // recordset.
    auto lois = std::make_shared<CatalogueLois>();
    lois->TableLois = LitTableLois(rs);
    lois->NbLois = static_cast<int>(lois->TableLois.size()) - 1;
    Etat.Lois = std::move(lois);
}
