// The about box: a small animation, the version, the about page of the program folder
// and a link to the project's web page.
#pragma once

#include "platform/BandeImages.h"

#include <QDialog>
#include <QLabel>

class Minuterie;
class QTextBrowser;

// The project's home page, opened by the link of the about box.
inline constexpr const char* AdressePageProjet = "https://github.com/tornavel/tornavel";
// The largest about page shown, bytes: far above the page delivered, far below what would
// hold the program.
inline constexpr qint64 TailleMaxiPropos = 1 << 20;

// The about page keeps one part per language (<div lang="fr">…</div>): the part of the working
// language, English for a language without its own part; a page without parts stays whole.
QString PageProposDansLaLangue(const QString& page, const QString& langue);

// A label that acts on a click.
class LabelLien : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clique();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class Propos : public QDialog {
    Q_OBJECT
public:
    // Which program's box: Zezarododod's has its own title and no cam-design line.
    enum class Programme { Tornavel, Zezarododod };
    explicit Propos(QWidget* parent = nullptr, Programme programme = Programme::Tornavel);

    // Number of the cell shown (0 to 5) and the animation switch (1 = animate).
    int Cellule() const { return cellule; }
    int Animation() const { return animation; }
    void Timer1_Timer();
    void Label4_Click();
    void Ok_Click();

    QLabel* Picture1 = nullptr;
    BandeImages PicClip1;
    Minuterie* Timer1 = nullptr;
    QLabel* Label2 = nullptr;
    LabelLien* Label4 = nullptr;
    QLabel *Label3 = nullptr, *Label10 = nullptr, *Label12 = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;

private:
    void AnimeImage();
    void MontreCellule(int numero);

    int cellule = 0;
    int animation = 0;
};
