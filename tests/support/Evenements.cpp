#include "Evenements.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <stdexcept>

void MontreActive(QWidget* fenetre)
{
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    if (!QTest::qWaitForWindowActive(fenetre))
        throw std::runtime_error("the window did not become active");
    QApplication::processEvents();
}

void Clique(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QApplication::processEvents();
}

void ChoisitALaSouris(QComboBox* liste, const QString& texte)
{
    const int index = liste->findText(texte, Qt::MatchExactly);
    if (index < 0)
        throw std::runtime_error("no such entry in the list: " + texte.toStdString());
    // An editable box opens its list from the arrow at its right end only.
    const QPoint ouvre = liste->isEditable() ? QPoint(liste->width() - 6, liste->height() / 2) : liste->rect().center();
    QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, ouvre);
    QApplication::processEvents();
    QAbstractItemView* vue = liste->view();
    if (!vue->isVisible())
        throw std::runtime_error("the list did not open");
    const QModelIndex element = vue->model()->index(index, liste->modelColumn(), vue->rootIndex());
    vue->scrollTo(element);
    const QPoint point = vue->visualRect(element).center();
    QTest::mouseMove(vue->viewport(), point);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QApplication::processEvents();
}

void CliqueElement(QListWidget* liste, const QString& texte)
{
    const auto trouves = liste->findItems(texte, Qt::MatchExactly);
    if (trouves.isEmpty())
        throw std::runtime_error("no such entry in the list: " + texte.toStdString());
    liste->scrollToItem(trouves.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(trouves.first()).center());
    QApplication::processEvents();
}

QWidget* Focus() { return QApplication::focusWidget(); }

namespace {
QWidget* Cible()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        throw std::runtime_error("no widget has the focus");
    return w;
}
} // namespace

void Tape(const QString& texte)
{
    QTest::keyClicks(Cible(), texte);
    QApplication::processEvents();
}

void Entree()
{
    QTest::keyClick(Cible(), Qt::Key_Return);
    QApplication::processEvents();
}

void Tab()
{
    QTest::keyClick(Cible(), Qt::Key_Tab);
    QApplication::processEvents();
}
