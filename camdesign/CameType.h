// The cam type chooser: eight study types as pictures on three tabs; pointing at a
// picture names the type, a click closes the chooser and opens the study.
#pragma once

#include "Dessins.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

// One type picture: reports the pointer over it and a click on it.
class ImageType : public QWidget {
    Q_OBJECT
public:
    ImageType(Dessin dessin, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {150, 130}; }

signals:
    void Survol();
    void Clic();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Dessin dessin;
    bool presse = false;
};

class CameType : public QDialog {
    Q_OBJECT
public:
    explicit CameType(QWidget* parent = nullptr);
    // The chooser while it is shown; null otherwise.
    static CameType* Ouverte();
    static void Decharge();

    // Each closes the chooser and opens its study (callable without the chooser shown).
    static void Image1_Click();
    static void Image11_Click();
    static void Image2_Click();
    static void Image3_Click();
    static void Image6_Click();
    static void Image7_Click();
    static void Image8_Click();
    void Quitter_Click();

    QTabWidget* SSTab1;
    QWidget *Picture1, *Picture2, *Picture3;
    ImageType *Image1, *Image2, *Image3, *Image6, *Image7, *Image8, *Image9, *Image11;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QPushButton* Quitter;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Image9_Click();
};

// What a click on a type does: the animation guard, a fresh study, the type's window.
// choix: "Angulaire", "Lineaire", "ConjuguesOscillation", "Cylindrique", "Oscillation",
// "GlobiqueOscillateur", "GlobiqueIndexeur", "CylindriqueIndexeur".
void ChoixCameType(const QString& choix);
// File > Nouveau: the chooser, modal.
void AfficheCameType();
