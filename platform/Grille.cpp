/*
 * A grid widget over a table model that holds its texts row by row in one vector of QStrings. The
 * widget keeps the current cell and checks every index it is given, throwing ErreurExecution when
 * one is outside the grid. The model does the storage, resizing and signalling. Heading rows are
 * centred and trimmed, fixed cells take the button colour, and other cells follow their column's
 * alignment or, when it has none, the number-or-word rule. LargeurTexteMaxi measures a column once
 * for each distinct text shape.
 */
#include "Grille.h"

#include "Erreurs.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <algorithm>

namespace {
const QString TexteVide;

bool EstNombre(const QString& texte)
{
    bool ok = false;
    // The blanks at either end are ignored, so " 12.5 " counts as a number and is aligned right.
    texte.trimmed().toDouble(&ok);
    return ok;
}
} // namespace

ModeleGrille::ModeleGrille(QObject* parent) : QAbstractTableModel(parent) {}

int ModeleGrille::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignes; }
int ModeleGrille::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonnes; }

QVariant ModeleGrille::data(const QModelIndex& index, int role) const
{
    // An index beyond the grid's size yields no data in any role.
    if (!index.isValid() || index.row() >= lignes || index.column() >= colonnes)
        return {};
    // A cell in a fixed row or in a fixed column.
    const bool fixe = index.row() < lignesFixes || index.column() < colonnesFixes;
    switch (role) {
    case Qt::DisplayRole:
        // A heading is centred: the blanks that pad it to its width in the layout are not
        // drawn, so a column as wide as its words shows them whole.
        if (index.row() < lignesFixes)
            return Cellule(index.row(), index.column()).trimmed();
        return Cellule(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        if (index.row() < lignesFixes)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter));
        // alignements has one entry per column, since Redimensionne resizes it with the grid, so
        // this index stays in range.
        Qt::Alignment a = alignements[index.column()];
        if (!(a & Qt::AlignHorizontal_Mask)) // general: numbers right, words left
            a = EstNombre(Cellule(index.row(), index.column())) ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(Qt::Alignment(a | Qt::AlignVCenter));
    }
    case Qt::BackgroundRole:
        // Fixed cells take the palette's button brush; other cells leave the view's own
        // background.
        if (fixe)
            return QApplication::palette().brush(QPalette::Button);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No ItemIsEditable flag, so the view never opens an editor, whatever its triggers.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ModeleGrille::Redimensionne(int l, int c)
{
    l = std::max(0, l);
    c = std::max(0, c);
    // An unchanged size causes no model reset, so the views keep their selection and scroll
    // position.
    if (l == lignes && c == colonnes)
        return;
    beginResetModel();
    // The cells are copied into fresh storage with the new row stride. Growing 2×2 to 3×3 moves
    // cell (1,1) from index 1·2+1=3 to index 1·3+1=4. Cells outside the new size are dropped.
    std::vector<QString> nouvelles(static_cast<size_t>(l) * static_cast<size_t>(c));
    const int lc = std::min(l, lignes), cc = std::min(c, colonnes);
    for (int i = 0; i < lc; ++i)
        for (int j = 0; j < cc; ++j)
            nouvelles[static_cast<size_t>(i) * c + j] = std::move(cellules[static_cast<size_t>(i) * colonnes + j]);
    cellules = std::move(nouvelles);
    // New columns get an empty alignment, which means the general rule in data().
    alignements.resize(static_cast<size_t>(c), Qt::Alignment());
    lignes = l;
    colonnes = c;
    // The fixed counts are clamped so they never exceed the new size.
    lignesFixes = std::min(lignesFixes, lignes);
    colonnesFixes = std::min(colonnesFixes, colonnes);
    endResetModel();
}

const QString& ModeleGrille::Cellule(int ligne, int colonne) const
{
    // Out of range, the result is a shared empty string, so the returned reference always stays
    // valid.
    if (ligne < 0 || ligne >= lignes || colonne < 0 || colonne >= colonnes)
        return TexteVide;
    return cellules[static_cast<size_t>(ligne) * colonnes + colonne];
}

int LargeurTexteMaxi(const ModeleGrille& m, int colonne, const QFontMetrics& fm, int premiere, int fin, bool sansBlancs)
{
    // A negative fin, or one past the end, means up to the last row.
    if (fin < 0 || fin > m.Lignes())
        fin = m.Lignes();
    // Shaping a text is what costs; a digit replaced by '0' leaves its width as it is
    // when every digit of the font is as wide as '0'.
    const int zero = fm.horizontalAdvance(QLatin1Char('0'));
    bool chiffresEgaux = true;
    // The digits count as equal only when every one from '1' to '9' is as wide as '0'.
    for (char c = '1'; c <= '9'; ++c)
        chiffresEgaux = chiffresEgaux && fm.horizontalAdvance(QLatin1Char(c)) == zero;
    std::vector<quint64> formes; // a hash of each shape already measured
    int large = 0;
    for (int r = std::max(premiere, 0); r < fin; ++r) {
        const QString& texte = m.Cellule(r, colonne);
        qsizetype debut = 0, bout = texte.size();
        if (sansBlancs) {
            while (debut < bout && texte[debut].isSpace())
                ++debut;
            while (bout > debut && texte[bout - 1].isSpace())
                --bout;
        }
        // A 64-bit hash seeded with the length and mixed with each code unit. With equal digits,
        // "12" and "34" both hash as "00", so only the first of them is measured.
        quint64 forme = 1469598103934665603ull ^ static_cast<quint64>(bout - debut);
        for (qsizetype i = debut; i < bout; ++i) {
            char16_t u = texte[i].unicode();
            if (chiffresEgaux && u >= u'1' && u <= u'9')
                u = u'0';
            forme = (forme ^ u) * 1099511628211ull;
        }
        // A shape seen already has a width already counted. The lookup is linear, so the cost
        // grows with the number of distinct shapes, not with the number of rows.
        if (std::find(formes.begin(), formes.end(), forme) != formes.end())
            continue;
        formes.push_back(forme);
        // Only the span kept after trimming is measured.
        large = std::max(large, fm.horizontalAdvance(QStringView(texte).mid(debut, bout - debut).toString()));
    }
    return large;
}

void ModeleGrille::DefinitCellule(int ligne, int colonne, const QString& texte)
{
    // There is no bounds check here: callers pass a cell inside the grid, because Grille checks it
    // with Verifie or has just sized the grid to hold it.
    QString& cellule = cellules[static_cast<size_t>(ligne) * colonnes + colonne];
    // An unchanged text emits nothing, so views do not repaint.
    if (cellule == texte)
        return;
    cellule = texte;
    const QModelIndex i = index(ligne, colonne);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ModeleGrille::DefinitAlignement(int colonne, Qt::Alignment alignement)
{
    alignements[static_cast<size_t>(colonne)] = alignement;
    // An empty grid has no index range to signal.
    if (lignes > 0)
        emit dataChanged(index(0, colonne), index(lignes - 1, colonne), {Qt::TextAlignmentRole});
}

Qt::Alignment ModeleGrille::Alignement(int colonne) const { return alignements[static_cast<size_t>(colonne)]; }

void ModeleGrille::DefinitFixes(int lf, int cf)
{
    // Each count is clamped to 0..size, so a fixed count may cover the whole grid.
    lignesFixes = std::clamp(lf, 0, lignes);
    colonnesFixes = std::clamp(cf, 0, colonnes);
    if (lignes > 0 && colonnes > 0)
        emit dataChanged(index(0, 0), index(lignes - 1, colonnes - 1), {Qt::BackgroundRole});
}

void ModeleGrille::Vide()
{
    // Sizes, alignments and fixed counts stay as they are.
    for (auto& c : cellules)
        c.clear();
    if (lignes > 0 && colonnes > 0)
        emit dataChanged(index(0, 0), index(lignes - 1, colonnes - 1), {Qt::DisplayRole});
}

Grille::Grille(QWidget* parent) : QTableView(parent), modele(new ModeleGrille(this))
{
    setModel(modele);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's line height plus 4 pixels, and the user cannot resize
    // them.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A minimum of 0 lets a column width of 0 hide the column.
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // The flex grid starts with two rows and two columns, one of each fixed.
    modele->Redimensionne(2, 2);
    modele->DefinitFixes(1, 1);
    // The current cell starts at the first cell that is not fixed.
    ligne = 1;
    colonne = 1;
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (!i.isValid())
            return;
        // A click on a fixed cell leaves the current cell where it is but still emits Clic.
        if (i.row() >= modele->LignesFixes() && i.column() >= modele->ColonnesFixes()) {
            ligne = i.row();
            colonne = i.column();
        }
        emit Clic(i.row(), i.column());
    });
}

void Grille::Verifie(int r, int c) const
{
    // The ErreurExecution ends the running command rather than the program.
    if (r < 0 || r >= modele->Lignes() || c < 0 || c >= modele->Colonnes())
        throw ErreurExecution(QStringLiteral("Subscript out of range (grid cell %1, %2)").arg(r).arg(c));
}

int Grille::Rows() const { return modele->Lignes(); }
void Grille::setRows(int n)
{
    if (n < 0)
        throw ErreurExecution(QStringLiteral("Invalid grid row count %1").arg(n));
    modele->Redimensionne(n, modele->Colonnes());
    // The current row is kept inside the new size. With n = 0 it becomes 0 although no row exists,
    // so Text throws until rows are added.
    ligne = std::min(ligne, std::max(0, n - 1));
}
int Grille::Cols() const { return modele->Colonnes(); }
void Grille::setCols(int n)
{
    if (n < 0)
        throw ErreurExecution(QStringLiteral("Invalid grid column count %1").arg(n));
    modele->Redimensionne(modele->Lignes(), n);
    colonne = std::min(colonne, std::max(0, n - 1));
}
int Grille::FixedRows() const { return modele->LignesFixes(); }
void Grille::setFixedRows(int n)
{
    // The fixed count may equal the row count, but not exceed it.
    if (n < 0 || n > modele->Lignes())
        throw ErreurExecution(QStringLiteral("Invalid fixed row count %1").arg(n));
    modele->DefinitFixes(n, modele->ColonnesFixes());
}
int Grille::FixedCols() const { return modele->ColonnesFixes(); }
void Grille::setFixedCols(int n)
{
    if (n < 0 || n > modele->Colonnes())
        throw ErreurExecution(QStringLiteral("Invalid fixed column count %1").arg(n));
    modele->DefinitFixes(modele->LignesFixes(), n);
}

void Grille::setRow(int r)
{
    // Checking against column 0 also fails when the grid has no columns.
    Verifie(r, 0);
    ligne = r;
    // The selection is moved only while the current column is still inside the grid.
    if (colonne < modele->Colonnes())
        setCurrentIndex(modele->index(ligne, colonne));
}
void Grille::setCol(int c)
{
    Verifie(0, c);
    colonne = c;
    if (ligne < modele->Lignes())
        setCurrentIndex(modele->index(ligne, colonne));
}

QString Grille::Text() const
{
    Verifie(ligne, colonne);
    return modele->Cellule(ligne, colonne);
}
void Grille::setText(const QString& texte)
{
    Verifie(ligne, colonne);
    modele->DefinitCellule(ligne, colonne, texte);
}

QString Grille::TextMatrix(int r, int c) const
{
    Verifie(r, c);
    return modele->Cellule(r, c);
}
void Grille::setTextMatrix(int r, int c, const QString& texte)
{
    Verifie(r, c);
    modele->DefinitCellule(r, c, texte);
}

int Grille::ColWidth(int c) const
{
    Verifie(0, c);
    // Pixels times 15: a column 100 pixels wide reads as 1500.
    return columnWidth(c) * 15;
}
void Grille::setColWidth(int c, int largeur)
{
    Verifie(0, c);
    // Integer division drops the remainder, so 1510 gives 100 pixels. A negative width gives 0,
    // which hides the column.
    setColumnWidth(c, std::max(0, largeur) / 15);
}

Qt::Alignment Grille::ColAlignment(int c) const
{
    Verifie(0, c);
    return modele->Alignement(c);
}

void Grille::setFormatString(const QString& format)
{
    // Only the first ';' separates the column part from the row part.
    const int pointVirgule = format.indexOf(QLatin1Char(';'));
    const QString partColonnes = pointVirgule < 0 ? format : format.left(pointVirgule);
    const QString partLignes = pointVirgule < 0 ? QString() : format.mid(pointVirgule + 1);

    if (!partColonnes.isEmpty()) {
        const QStringList items = partColonnes.split(QLatin1Char('|'));
        // One column per item: "a|^b|>c" gives 3 columns.
        setCols(static_cast<int>(items.size()));
        // The captions go into row 0, so at least one row must exist.
        if (modele->Lignes() == 0)
            setRows(1);
        for (int c = 0; c < items.size(); ++c) {
            QString texte = items[c];
            // An item without a prefix leaves the alignment empty, so data() applies the general
            // rule.
            Qt::Alignment a;
            if (texte.startsWith(QLatin1Char('<'))) {
                a = Qt::AlignLeft;
                texte.remove(0, 1);
            } else if (texte.startsWith(QLatin1Char('^'))) {
                a = Qt::AlignHCenter;
                texte.remove(0, 1);
            } else if (texte.startsWith(QLatin1Char('>'))) {
                a = Qt::AlignRight;
                texte.remove(0, 1);
            }
            modele->DefinitAlignement(c, a);
            modele->DefinitCellule(0, c, texte);
            // The caption, blanks included, sets the width of its column.
            setColumnWidth(c, fontMetrics().horizontalAdvance(texte) + 10);
        }
    }
    if (!partLignes.isEmpty()) {
        const QStringList items = partLignes.split(QLatin1Char('|'));
        // Each row's caption goes into column 0, row 0 included. For "<a|b;x|y", cell (0,0) ends
        // up holding "x", not "a".
        setRows(static_cast<int>(items.size()));
        if (modele->Colonnes() == 0)
            setCols(1);
        int large = 0;
        for (int r = 0; r < items.size(); ++r) {
            modele->DefinitCellule(r, 0, items[r]);
            large = std::max(large, fontMetrics().horizontalAdvance(items[r]) + 10);
        }
        // Column 0 is only widened here, never narrowed.
        if (large > columnWidth(0))
            setColumnWidth(0, large);
    }
}

// Only the texts are emptied: the size, fixed counts, alignments and current cell stay.
void Grille::Clear() { modele->Vide(); }
