// What the indexer tests share: a program folder with its database, texts that name
// their own number, a recording printer.
#pragma once

#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "support/Support.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

class IndexeurTest : public ::testing::Test {
protected:
    std::unique_ptr<DossierProgramme> dossier;
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        TextesNumerotes();
        ImprimanteScriptee::Enregistre();
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        ImprimanteScriptee::Desactive();
        dossier.reset();
    }
    static std::vector<QString> Messages()
    {
        std::vector<QString> m;
        for (const auto& x : DialoguesScriptes::Messages())
            m.push_back(x.texte);
        return m;
    }
    static QString DernierMessage()
    {
        const auto& m = DialoguesScriptes::Messages();
        return m.empty() ? QString() : m.back().texte;
    }
};
