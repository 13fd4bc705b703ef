// A digit typed at once after a dialog: what the window × dialog tables check of the marked field.
#pragma once

#include "ChampsFenetres.h"
#include "platform/Champs.h"
#include "support/Evenements.h"

#include <QApplication>
#include <QColor>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// A digit typed at once, no Tab first, sent as the display sends it: it replaces the whole text
// of the one marked field, whose text the program selected as the dialog went. The field is
// then put back as it was by Ctrl+Z, as a person would.
inline void VerifieChiffreSansTab(QWidget* fenetre, const std::vector<QWidget*>& champs, char chiffre)
{
    QWindow* w = fenetre->window()->windowHandle();
    ASSERT_NE(w, nullptr);
    std::map<QWidget*, QString> avant;
    QWidget* marque = nullptr;
    int marques = 0;
    for (QWidget* c : champs) {
        avant[c] = TexteDe(c);
        if (CouleurChamp(c) == QColor(0, 255, 255)) {
            marque = c;
            ++marques;
        }
    }
    EXPECT_EQ(marques, 1) << "fields marked as the dialog went";
    // A digit the marked field does not hold already, so that the change shows.
    if (marque && TexteDe(marque) == QString(QLatin1Char(chiffre)))
        chiffre = chiffre == '9' ? '7' : static_cast<char>(chiffre + 1);
    QTest::keyClick(w, chiffre);
    QApplication::processEvents();
    QWidget* frappe = nullptr;
    for (QWidget* c : champs)
        if (TexteDe(c) != avant[c]) {
            EXPECT_EQ(frappe, nullptr) << "a second field changed: " << c->objectName().toStdString();
            frappe = c;
        }
    ASSERT_NE(frappe, nullptr) << "the digit typed at once went to no field; the keys are in "
                               << (Focus() ? Focus()->objectName().toStdString() : std::string("none"));
    EXPECT_EQ(frappe, marque) << frappe->objectName().toStdString() << " took the digit unmarked";
    EXPECT_EQ(TexteDe(frappe), QString(QLatin1Char(chiffre)))
        << frappe->objectName().toStdString() << " held \"" << avant[frappe].toStdString() << "\": the digit did not replace it";
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(TexteDe(frappe), avant[frappe]) << "undone";
}
