// What the printout tests share: texts that name their own number, a recording
// printer, and readers of the recorded pages.
#pragma once

#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

// Fixture shared by the printout tests: it resets the state and records what is printed instead of
// sending it to a printer.
class ImpressionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReinitialiseEtat();
        // With the C locale, numbers print with a point, as every expected string is written.
        QLocale::setDefault(QLocale::c());
        TextesNumerotes();
        Etat.NomFichier = QStringLiteral("Essai.Lin");
        Etat.LangueTravail = QStringLiteral("English");
        DialoguesScriptes::Active();
        // From here on, each print lands in `Documents()`.
        ImprimanteScriptee::Enregistre();
        Printer().FontName(QStringLiteral("Courier New"));
        Printer().FontSize(11);
        Printer().ScaleMode(EchelleImpression::Twips);
    }
    void TearDown() override
    {
        // Any document still open is dropped, so the next test starts from an empty recording.
        Printer().AbandonneDocument();
        ImprimanteScriptee::Desactive();
        DialoguesScriptes::Desactive();
    }
    static const std::vector<DocumentImprime>& Documents() { return ImprimanteScriptee::Documents(); }
    // The text lines of one page, as printed.
    static QStringList Lignes(const PageImprimee& page)
    {
        QStringList l;
        for (const LigneImprimee& ligne : page.Lignes())
            l << ligne.texte;
        return l;
    }
    static QString B(int n) { return QString(n, QLatin1Char(' ')); }
    // Table rows: lines of figures only.
    static int Rangees(const QStringList& lignes)
    {
        int n = 0;
        for (const QString& l : lignes) {
            bool lettre = false, chiffre = false;
            for (QChar c : l) {
                lettre |= c.isLetter();
                chiffre |= c.isDigit();
            }
            // The bool adds 0 or 1.
            n += chiffre && !lettre;
        }
        return n;
    }
    // Keeps the page's operations of one kind, in the order they were recorded.
    static std::vector<OperationImprimee> Operations(const PageImprimee& page, OperationImprimee::Genre genre)
    {
        std::vector<OperationImprimee> ops;
        for (const OperationImprimee& op : page.operations)
            if (op.genre == genre)
                ops.push_back(op);
        return ops;
    }
};
