// The mechanism chooser: eight moving sketches driven by one crank angle, a turning
// emblem, and a click on a sketch opens that mechanism's window.
#pragma once

#include "platform/BandeImages.h"

#include <QDialog>
#include <QString>
#include <array>
#include <utility>
#include <vector>

class ImageDessin;
class Minuterie;
class QLabel;
class QPushButton;

class QuelGene : public QDialog {
    Q_OBJECT
public:
    explicit QuelGene(QWidget* parent = nullptr);

    // Redraws the eight sketches at this crank angle (degrees).
    void MouvementGlobal(int angle);
    void Timer1_Timer();
    void Bouge_Click();
    void Arret_Click();
    void Quitter_Click();
    // A click on a picture: "Picture1" ... "Picture9" (Picture8 is the emblem).
    void Picture_Click(const QString& image);

    bool EnMouvement() const { return enMouvement; }
    int ImageCourante() const { return imageCourante; }
    ImageDessin* Miniature(const QString& image) const;
    QLabel* Picture8 = nullptr;
    // The name over each picture, with its numbered text.
    std::vector<std::pair<QLabel*, int>> Noms;
    QPushButton *Bouge = nullptr, *Arret = nullptr, *Quitter = nullptr;
    Minuterie* Timer1 = nullptr;
    BandeImages PicClip1;

    // The animation angle, kept from one opening of the chooser to the next.
    static int AngleGlobal;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void AnimeImage();
    std::array<ImageDessin*, 10> images{}; // Picture1..Picture9, index 8 unused
    bool enMouvement = false;
    int imageCourante = 1;
};

// The window names opened by a click on each picture.
QString FenetreDeLImage(const QString& image);

void TraduitQuelGene(QuelGene& f);

// Shows the chooser, modal over the main window, without blocking the caller.
void AfficheQuelGene();
// The chooser when it is open.
QuelGene* FenetreQuelGene();
// The emblem strip (7 cells of 232 x 35 pixels times `facteur`) and the two hand pointers.
QPixmap BandeEmbleme(int facteur = 1);
QCursor CurseurMain(bool plie);
// Registers the chooser's closing with the other closers.
void EnregistreQuelGene();
