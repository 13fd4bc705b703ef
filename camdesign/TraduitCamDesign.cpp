/*
 * Puts the working-language texts on the cam design windows. Each loader opens a Traducteur on its
 * window; the data windows get the shared title, page frame and button captions through Commun,
 * their segment grid's header row through Entetes, then captions for their numbered labels from
 * tables of (label number, text number) pairs. Each table lists only labels of that window's
 * layout, and the same label number may carry a different text from one window to another.
 */
#include "TraduitCamDesign.h"

#include "CameType.h"
#include "DatoCama.h"
#include "DoCyl.h"
#include "DoCylOsc.h"
#include "DoProfil.h"
#include "localisation/Traducteur.h"
#include "platform/Grille.h"
#include "state/Etat.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
// Labels given by their number in the window's layout, each with its numbered text.
using Legendes = std::initializer_list<std::pair<int, int>>;

void Etiquettes(Traducteur& t, const FenetreDonnees& f, Legendes legendes)
{
    // Each pair is a label number in the window's layout, then the number of its text.
    for (const auto& [label, texte] : legendes)
        t.Legende(f.EtiquetteNumero(label), Texte(texte));
}

// Header cells of the segment grid, each column widened to its caption; the grid's
// current cell is left on the last one written (the law column).
void Entetes(FenetreDonnees& f, std::initializer_list<std::pair<int, QString>> cellules)
{
    // Row 0 is the header row. Widths only grow: a column 90 wide with a caption of 120 pixels
    // becomes 130, while one already wider than caption plus 10 keeps its width.
    f.Grille->setRow(0);
    for (const auto& [c, texte] : cellules) {
        f.Grille->setCol(c);
        f.Grille->setText(texte);
        f.Grille->setColumnWidth(c, std::max(f.Grille->columnWidth(c), f.Grille->fontMetrics().horizontalAdvance(texte) + 10));
    }
}

// The rows every data window starts with: title, page frame and the three buttons.
void Commun(Traducteur& t, const FenetreDonnees& f)
{
    // Title 198 is shared by every data window; Next and Back get their arrows around the
    // translated words.
    t.Titre(Texte(198))
        .Legende(f.Frame1, Texte(187))
        .Legende(f.Suivante, Texte(307) + QStringLiteral(" >>"))
        .Legende(f.Retour, QStringLiteral("<< ") + Texte(308))
        .Legende(f.Calculer, Texte(174));
}
} // namespace

void TraduitCameType(CameType& f)
{
    Traducteur t(&f);
    // The type chooser is no data window: no Commun and no grid, only its title, quit button, the
    // three tabs of SSTab1 and two labels.
    t.Titre(Texte(79))
        .Legende(f.Quitter, Texte(14))
        .Onglet(f.SSTab1, 0, Texte(525))
        .Onglet(f.SSTab1, 1, Texte(526))
        .Onglet(f.SSTab1, 2, Texte(572))
        .Legendes({{f.Label4, 571}, {f.Label5, 526}});
}

void TraduitDatoCama(DatoCama& f)
{
    Traducteur t(&f);
    Commun(t, f);
    // Six header columns here; the other three data windows write four.
    Entetes(f, {{0, Texte(730)}, {1, Texte(731)}, {2, Texte(732)}, {3, Texte(733)}, {4, Texte(734)}, {5, Texte(103)}});
    // One text may serve several labels: 208 goes on labels 11, 36, 37 and 41.
    Etiquettes(t, f, {{1, 202},  {2, 207},  {3, 203},  {4, 204},  {7, 205},
                   {8, 206},  {11, 208}, {12, 199}, {14, 209}, {15, 299},
                   {16, 300}, {17, 110}, {21, 296}, {22, 201}, {23, 246},
                   {24, 192}, {26, 401}, {27, 297}, {28, 298}, {29, 227},
                   {32, 301}, {33, 184}, {34, 303}, {35, 304}, {36, 208},
                   {37, 208}, {38, 103}, {39, 302}, {40, 305}, {41, 208},
                   {42, 74},  {47, 507}, {48, 508}, {49, 522}});
}

void TraduitDoProfil(DoProfil& f)
{
    Traducteur t(&f);
    Commun(t, f);
    Entetes(f, {{0, Texte(733)}, {1, Texte(734)}, {2, Texte(732)}, {3, Texte(103)}});
    // Label 32 takes text 739 here, where DatoCama, DoCyl and DoCylOsc give it 301.
    t.Legende(f.EtiquetteNumero(32), Texte(739));
    Etiquettes(t, f, {{47, 507}, {41, 208}});
    Etiquettes(t, f, {{1, 202},  {3, 522},  {12, 199}, {17, 110}, {21, 418},
                   {22, 201}, {23, 246}, {24, 192}, {26, 401}, {28, 298},
                   {29, 227}, {33, 184}, {34, 190}, {35, 191}, {38, 103},
                   {39, 302}, {40, 305}, {42, 74},  {48, 508}});
}

void TraduitDoCyl(DoCyl& f)
{
    Traducteur t(&f);
    Commun(t, f);
    Entetes(f, {{0, Texte(735)}, {1, Texte(736)}, {2, Texte(732)}, {3, Texte(103)}});
    Etiquettes(t, f, {{41, 208}});
    // Labels 2 and 3 carry texts 508 and 507, which DatoCama and DoCylOsc put on labels 48 and 47.
    Etiquettes(t, f, {{1, 202},  {2, 508},  {3, 507},  {12, 199}, {17, 104},
                   {21, 418}, {22, 201}, {23, 246}, {24, 192}, {26, 401},
                   {28, 298}, {29, 227}, {32, 301}, {33, 184}, {34, 404},
                   {35, 405}, {38, 103}, {39, 302}, {40, 305}, {42, 74},
                   {49, 522}});
}

void TraduitDoCylOsc(DoCylOsc& f)
{
    Traducteur t(&f);
    Commun(t, f);
    Entetes(f, {{0, Texte(730)}, {1, Texte(731)}, {2, Texte(732)}, {3, Texte(103)}});
    // Labels 15 and 16 take texts 523 and 524 here, where DatoCama uses 299 and 300.
    Etiquettes(t, f, {{1, 202},  {3, 203},  {8, 206},  {12, 199}, {14, 209},
                   {15, 523}, {16, 524}, {17, 104}, {26, 401}, {32, 301},
                   {33, 184}, {34, 188}, {35, 189}, {36, 208}, {37, 208},
                   {38, 103}, {39, 302}, {40, 305}, {41, 208}, {42, 74},
                   {47, 507}, {48, 508}, {49, 522}});
}
