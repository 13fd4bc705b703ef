// The drum-cam study the window and printing tests type in: housing CI 100, roller KR 19, 16 stops and
// rollers (the MS law within its pressure angle from 69.6 degrees), 90 degrees, law MS, filled in as a
// designer fills them.
#pragma once

#include "indexers/CylindriqueIndexeur.h"

#include "platform/Dialogues.h"
#include "state/Etat.h"
#include "support/Evenements.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>

inline void TambourRempli(CylindriqueIndexeur* f)
{
    f->DerouleModeles_Click();
    f->DerouleModeles->setEditText("CI 100");
    f->DerouleModeles_LostFocus();
    f->DerouleGalets->setEditText("KR 19");
    f->DerouleGalets_LostFocus();
    f->Text5->setText("16");
    f->Text6->setText("16");
    f->Text7->setText("90");
    f->DerouleLois->setCurrentText("MS");
    f->DerouleLois_LostFocus();
}

// The same, its fields typed with real keys (the lists as their own handlers take them).
inline void TambourTape(CylindriqueIndexeur* f)
{
    f->DerouleModeles->setEditText(QStringLiteral("CI 100"));
    f->DerouleModeles_Click();
    f->DerouleModeles_LostFocus();
    f->DerouleGalets->setEditText(QStringLiteral("KR 19"));
    f->DerouleGalets_LostFocus();
    Saisit(f->Text5, QStringLiteral("16"));
    Saisit(f->Text6, QStringLiteral("16"));
    Saisit(f->Text7, QStringLiteral("90"));
    f->DerouleLois->setCurrentText(QStringLiteral("MS"));
    f->DerouleLois_LostFocus();
}

inline void TambourCalcule(CylindriqueIndexeur* f)
{
    TambourRempli(f);
    f->Calculer_Click();
}

// Saved as the main window's Save panel saves it, the description (*.Tam) alone written
// under `chemin`.
inline void TambourEnregistre(CylindriqueIndexeur* f, const QString& chemin)
{
    Etat.SauvePoints = Etat.SauveScripts = false;
    DialoguesScriptes::AjouteFichier(chemin);
    f->Sauvegarde_Click();
}
