// The two picture menus of the motion laws: the standard laws (opened in the standard
// law window) and the special laws (the sine-harmonic laws in the standard law window,
// the four others in their own windows). A click closes every study window, the menu
// included, and opens the chosen law.
#pragma once

#include "laws/TypesLois.h"
#include "platform/Textes.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

// One law picture: the law's curves; a single-line border while pointed at.
class ImageLoi : public QWidget {
    Q_OBJECT
public:
    ImageLoi(const QString& nom, std::vector<PointCinematique> points, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {92, 62}; }
    void DefinitBordure(bool oui);
    bool Bordure() const { return bordure; }
    const std::vector<PointCinematique>& Points() const { return points; }

signals:
    void Survol();
    void Presse();
    void Clic();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::vector<PointCinematique> points;
    bool bordure = false;
};

class QuelLoi : public QDialog {
    Q_OBJECT
public:
    explicit QuelLoi(QWidget* parent = nullptr);
    ~QuelLoi() override;
    static QuelLoi* Ouverte();
    static void Decharge();

    static void Image1_Click();
    static void Image2_Click();
    static void Image3_Click();
    static void Image6_Click();
    static void Image7_Click();
    static void Image8_Click();
    static void Image9_Click();
    static void Image10_Click();
    static void Image11_Click();
    static void Image13_Click();
    static void Image15_Click();
    void Quitter_Click();
    void Picture1_MouseMove();

    QWidget* Picture1;
    std::vector<ImageLoi*> Images; // in the order of the table of laws
    QLabel *Image4, *Image5;       // hidden: the two pointer shapes
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    QPushButton* Quitter;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

class QuelLoiSpe : public QDialog {
    Q_OBJECT
public:
    explicit QuelLoiSpe(QWidget* parent = nullptr);
    ~QuelLoiSpe() override;
    static QuelLoiSpe* Ouverte();
    static void Decharge();

    static void Image1_Click();
    static void Image2_Click();
    static void Image3_Click();
    static void Image4_Click();
    static void Image5_Click();
    static void Image6_Click();
    static void Image7_Click();
    static void Image10_Click();
    void Quitter_Click();
    void Picture1_MouseMove();

    QWidget* Picture1;
    std::vector<ImageLoi*> Images;
    QLabel *Image8, *Image9; // hidden: the two pointer shapes
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QPushButton* Quitter;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

// The main window's entries: the menus (modal or not) and the toolbar's law menus, by key
// ("MS", "MSC15", ... "MSPerso", "Harmonique", "Cycloide", "MT", "MTC50"; "MSH", "MSHC20",
// "MSHC33", "MSHC50", "MSHDissyme", "Liquides", "AvanceRapide", "Hesser").
void AfficheQuelLoi(bool modal);
void AfficheQuelLoiSpe();
void ChoixQuelLoi(const QString& cle);
void ChoixQuelLoiSpe(const QString& cle);
