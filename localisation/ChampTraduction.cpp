#include "ChampTraduction.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <algorithm>

namespace {
constexpr int LignesVisibles = 3; // a text of the table's longest length shows whole
}

ChampTraduction::ChampTraduction(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    const QFontMetrics m(font());
    const int marges = 2 * (frameWidth() + static_cast<int>(document()->documentMargin())) + 2;
    setFixedHeight(m.lineSpacing() * LignesVisibles + marges);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Limite(); });
}

void ChampTraduction::setText(const QString& texte)
{
    setPlainText(texte);
    moveCursor(QTextCursor::End);
}

void ChampTraduction::setMaxLength(int longueur)
{
    longueurMaxi = longueur;
    Limite();
}

// A text is one line of the table: Enter belongs to the window (it moves on), never to
// the text.
void ChampTraduction::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void ChampTraduction::insertFromMimeData(const QMimeData* source)
{
    QString texte = source->text();
    texte.replace(QLatin1String("\r\n"), QLatin1String(" "));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    insertPlainText(texte);
}

// The colour of the field (cyan while it has the focus) is the one its text shows on.
void ChampTraduction::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        viewport()->setPalette(palette());
}

// As a line edit: nothing beyond the row's length is kept.
void ChampTraduction::Limite()
{
    const QString texte = toPlainText();
    if (texte.size() <= longueurMaxi)
        return;
    const int position = std::min(textCursor().position(), longueurMaxi);
    const QSignalBlocker bloque(this);
    setPlainText(texte.left(longueurMaxi));
    QTextCursor c = textCursor();
    c.setPosition(position);
    setTextCursor(c);
}
