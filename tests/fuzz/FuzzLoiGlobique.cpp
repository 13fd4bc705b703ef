// Fuzz target of the globoidal law file reader: any bytes are refused with the file named and
// a reason that fits them (a line and column named for a value out of range or missing, a count
// of rows short of 721, no text of the expected encoding, a line whose columns say no one
// motion), or give 721 rows of finite values.
#include "Fuzz.h"

#include "laws/ColonnesLoi.h"

#include "globoidal/calc/CalculGlobique.h"
#include "state/Etat.h"

#include <QRegularExpression>
#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int i = 0; i <= 2200; ++i)
        Etat.Textes << QStringLiteral("T") + QString::number(i) + QStringLiteral(" %1 %2 %3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString chemin = FichierEntree(QStringLiteral("loi.txt"), data, size);
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool pasTexte = octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF") || octets.contains('\0');
    std::vector<LigneLoiGlobique> lignes(2);
    if (const auto refus = LitFichierLoiGlobique(chemin, lignes)) {
        Exige(lignes.size() == 2);
        const QString texte = refus->Texte();
        Exige(texte.startsWith(chemin + QStringLiteral("\r\n")));
        const std::vector<int> n = refus->texte.Numeros();
        Exige(!n.empty());
        // Bytes of another encoding are said so, whatever row would fail first.
        Exige((n.front() == TexteFichierLoiPasTexte) == pasTexte);
        // The row, or the count of rows, the refusal names.
        const auto nombre = [&texte](const QString& motif) {
            const QRegularExpressionMatch m = QRegularExpression(motif).match(texte);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        switch (n.front()) {
        case TexteLoiLigneColonne: {
            // A value missing or out of range: its line among the 721 and its column, named.
            const int ligne = nombre(QStringLiteral("^.*\\r\\nT2071 (\\d+) "));
            Exige(ligne >= 1 && ligne <= 721);
            Exige(n.size() >= 3 && n[1] >= TexteLoiColonnePosition && n[1] <= TexteLoiColonnePosition + 2);
            // What is wrong with it; a value written with a decimal comma is told the separator too.
            const bool plage = n.size() >= 3 && (n[2] == 712 || n[2] == 713 || n[2] == 714 || n[2] == 803);
            Exige((n.size() == 3 && (n[2] == TexteLoiValeurManquante || plage)) ||
                  (n.size() == 4 && plage && n[3] == 1963));
            break;
        }
        case TexteFichierLoiCourt: {
            const int lues = nombre(QStringLiteral("^.*\\r\\nT705 (\\d+) 721 %3$"));
            Exige(lues >= 0 && lues < 721);
            break;
        }
        case TexteFichierLoiIllisible:
        case TexteFichierLoiPasTexte:
        case TexteLoiDebutNonNul:
            break;
        case TexteLoiPositionHorsPlage:
        case TexteLoiPositionDiscordante:
        case TexteLoiVitesseDiscordante:
        case TexteLoiAccelerationDiscordante:
        case TexteLoiEtendueDiscordante: {
            // The columns disagree: the line named is one of the file's 721.
            const int ligne = nombre(QStringLiteral("^.*\\r\\nT%1 (\\d+) ").arg(n.front()));
            Exige(ligne >= 1 && ligne <= 721);
            break;
        }
        default:
            Exige(false); // a file that exists is never "unknown", and the reader judges no motion
        }
        return 0;
    }
    Exige(!pasTexte);
    Exige(lignes.size() == 721);
    for (const LigneLoiGlobique& l : lignes)
        Exige(std::isfinite(l.s) && std::isfinite(l.v) && std::isfinite(l.a));
    return 0;
}
