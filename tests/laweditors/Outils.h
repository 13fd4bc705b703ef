// What the law-window tests share: numbered texts that name their number, and a program
// folder with the law table loaded.
#pragma once

#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "support/Evenements.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QStringList>
#include <memory>

// The refusals of an empty value, of a C outside 0 < C < 1 and of a share outside 0 <= p < 100,
// with their markers.
inline void TextesDesRefus()
{
    DonneTexte(1920, QStringLiteral("T1920"));
    DonneTexte(1922, QStringLiteral("T1922 %1 %2 %3"));
    DonneTexte(1981, QStringLiteral("T1981 %1 %2 %3"));
    DonneTexte(1963, QStringLiteral("T1963"));
}

// A program folder with its database open, the law table and the texts loaded.
struct ProgrammeLois {
    DossierProgramme dossier;
    ProgrammeLois()
    {
        dossier.OuvreBase();
        ChargeLois();
        TextesNumerotes();
        TextesDesRefus();
        DialoguesScriptes::Efface();
    }
};

// Numbered texts that carry values, given their markers ("T1751 %1 %2"), so that a test
// reads the values a refusal says.
inline void TextesAValeurs()
{
    const std::pair<int, int> marqueurs[] = {{1201, 3}, {1202, 2}, {1750, 3}, {1751, 2},
                                             {1752, 2}, {1753, 3}, {1754, 1}, {2232, 2}, {2234, 2}};
    for (const auto& [n, k] : marqueurs) {
        QString t = QStringLiteral("T") + QString::number(n);
        for (int i = 1; i <= k; ++i)
            t += QStringLiteral(" %") + QString::number(i);
        DonneTexte(n, t);
    }
}
