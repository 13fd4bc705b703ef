// The field a translation is typed in: one paragraph that wraps on the width of the texts
// shown above it, so a long text is read whole while it is typed instead of scrolling
// sideways; the line-edit calls the editor uses (text, maximum length).
#pragma once

#include <QPlainTextEdit>

class ChampTraduction : public QPlainTextEdit {
public:
    explicit ChampTraduction(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& texte);
    int maxLength() const { return longueurMaxi; }
    void setMaxLength(int longueur);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void changeEvent(QEvent* e) override;

private:
    void Limite();

    int longueurMaxi = 32767;
};
