// What the cam design window tests share: a program folder with its laws, numbered texts
// that name themselves ("T72" for text 72, so a test sees which text was shown without
// depending on its wording), typing into fields, and the record of the results window.
#pragma once

#include "camdesign/CameType.h"
#include "camdesign/DatoCama.h"
#include "camdesign/DoCyl.h"
#include "camdesign/DoCylOsc.h"
#include "camdesign/DoProfil.h"
#include "laws/Lois.h"
#include "platform/Dialogues.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Support.h"
#include "study/LoisEtat.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

inline QString T(int n) { return QStringLiteral("T%1").arg(n); }
// A law name that is no law of the list, as its box and Next refuse it.
inline QString LoiHorsListe(const QString& nom) { return QStringLiteral("T2190 ") + nom; }

// Replaces the text, one key at a time, as the user types it (each key released).
inline void Tape(QLineEdit* champ, const QString& texte)
{
    champ->clear();
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &relache);
    }
    if (texte.isEmpty()) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(champ, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(champ, &relache);
    }
}

class FenetresCame : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        ChargeLois();
        TextesNumerotes();
        DonneTexte(2190, QStringLiteral("T2190 %1"));
        // An empty field is said to be empty in its own words.
        DonneTexte(1920, QStringLiteral("T1920"));
        Services = ServicesProgramme{};
        Services.AfficheResultat = [this] { resultatsAffiches = true; };
        DialoguesScriptes::Efface();
    }
    void TearDown() override
    {
        DatoCama::Decharge();
        DoProfil::Decharge();
        DoCyl::Decharge();
        DoCylOsc::Decharge();
        CameType::Decharge();
        Services = ServicesProgramme{};
        dossier.reset();
    }

    // Texts of the messages shown since the last call (the special-law input box aside).
    std::vector<QString> Messages()
    {
        std::vector<QString> m;
        for (const auto& message : DialoguesScriptes::Messages())
            if (message.texte != T(309))
                m.push_back(message.texte);
        DialoguesScriptes::Efface();
        return m;
    }

    std::unique_ptr<DossierProgramme> dossier;
    bool resultatsAffiches = false;
};

// A rise-return law over one turn, as a law point file writes it.
QByteArray FichierLoiMontee(int lignes);
