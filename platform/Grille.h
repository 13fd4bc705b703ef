// A text grid with the manners of the old flex grid the windows were designed around:
// a current cell (Row, Col) whose Text is read and written, fixed header rows and
// columns, widths in fifteenths of a pixel (the unit the layouts are written in) and the
// column-layout string
// "<a|^b|>c;r0|r1|r2" (column captions with their alignment, then the captions of
// column 0 row by row). The cells live in a plain model of QStrings, so a grid of a
// few thousand rows fills in one go.
#pragma once

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QString>
#include <QTableView>
#include <vector>

class ModeleGrille : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeleGrille(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Size changes keep the cells that stay inside the grid.
    void Redimensionne(int lignes, int colonnes);
    int Lignes() const { return lignes; }
    int Colonnes() const { return colonnes; }
    const QString& Cellule(int ligne, int colonne) const;
    void DefinitCellule(int ligne, int colonne, const QString& texte);
    void DefinitAlignement(int colonne, Qt::Alignment alignement);
    Qt::Alignment Alignement(int colonne) const;
    void DefinitFixes(int lignesFixes, int colonnesFixes);
    int LignesFixes() const { return lignesFixes; }
    int ColonnesFixes() const { return colonnesFixes; }
    void Vide(); // every text emptied, size kept

private:
    int lignes = 0, colonnes = 0;
    int lignesFixes = 0, colonnesFixes = 0;
    std::vector<QString> cellules; // row by row
    std::vector<Qt::Alignment> alignements;
};

// Width in pixels, measured with fm, of the widest text of column `colonne` of rows
// premiere..fin-1 (fin -1: to the last row), blanks at either end left out when sansBlancs.
// Texts of one shape have one width (the digits alike when the font gives them one width):
// one text of each shape is measured, so a column of thousands of numbers costs a few.
int LargeurTexteMaxi(const ModeleGrille& m, int colonne, const QFontMetrics& fm, int premiere = 0, int fin = -1,
                     bool sansBlancs = false);

class Grille : public QTableView {
    Q_OBJECT
public:
    explicit Grille(QWidget* parent = nullptr);

    int Rows() const;
    void setRows(int n);
    int Cols() const;
    void setCols(int n);
    int FixedRows() const;
    void setFixedRows(int n);
    int FixedCols() const;
    void setFixedCols(int n);

    // The current cell; setting it also shows it as selected.
    int Row() const { return ligne; }
    void setRow(int r);
    int Col() const { return colonne; }
    void setCol(int c);
    QString Text() const;
    void setText(const QString& texte);

    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& texte);

    int ColWidth(int c) const; // fifteenths of a pixel
    void setColWidth(int c, int largeur);
    Qt::Alignment ColAlignment(int c) const;

    void setFormatString(const QString& format);

    // Empties every cell (headers too); the size stays.
    void Clear();

    ModeleGrille* Modele() const { return modele; }

signals:
    // A click on a cell, after Row and Col have moved to it.
    void Clic(int row, int col);

private:
    void Verifie(int r, int c) const;
    ModeleGrille* modele;
    int ligne = 0, colonne = 0;
};
