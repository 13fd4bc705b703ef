// The fields of a window as a person types in them, and the study window on show: what the
// tests of marks and commands look at.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <vector>

// The fields one types in of a window: its lines (not a list's own) and its lists one types
// in, shown and enabled.
inline std::vector<QWidget*> ChampsSaisie(QWidget* fenetre)
{
    std::vector<QWidget*> champs;
    for (QLineEdit* l : fenetre->findChildren<QLineEdit*>())
        if (l->isVisible() && l->isEnabled() && !l->isReadOnly() && !qobject_cast<QComboBox*>(l->parentWidget()))
            champs.push_back(l);
    for (QComboBox* c : fenetre->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->isEditable())
            champs.push_back(c);
    return champs;
}

inline QString TexteDe(QWidget* champ)
{
    if (auto* l = qobject_cast<QLineEdit*>(champ))
        return l->text();
    return static_cast<QComboBox*>(champ)->currentText();
}

// The study window shown last in a work area.
inline QWidget* FenetreEtude(QMdiArea* zone)
{
    QWidget* f = nullptr;
    for (QMdiSubWindow* cadre : zone->subWindowList())
        if (cadre->isVisible() && cadre->widget())
            f = cadre->widget();
    return f;
}

// The page of its tab widgets that holds `w`, shown by a click on its tab, as a person brings
// a field on screen before clicking it.
inline void MontrePageDe(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* onglets = qobject_cast<QTabWidget*>(p)) {
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->widget(i)->isAncestorOf(w) && onglets->currentIndex() != i)
                    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
            QApplication::processEvents();
        }
}
