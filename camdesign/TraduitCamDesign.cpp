#include "TraduitCamDesign.h"

#include "CameType.h"
#include "DatoCama.h"
#include "DoCyl.h"
#include "DoCylOsc.h"
#include "DoProfil.h"
#include "localisation/Traducteur.h"
#include "platform/Grille.h"
#include "state/Etat.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
using Legendes = std::initializer_list<std::pair<const char*, int>>;

void Etiquettes(Traducteur& t, Legendes legendes)
{
    for (const auto& [nom, texte] : legendes)
        t.Legende(QString::fromLatin1(nom), Texte(texte));
}

// Header cells of the segment grid, each column widened to its caption; the grid's
// current cell is left on the last one written (the law column).
void Entetes(FenetreDonnees& f, std::initializer_list<std::pair<int, QString>> cellules)
{
    f.Grille->setRow(0);
    for (const auto& [c, texte] : cellules) {
        f.Grille->setCol(c);
        f.Grille->setText(texte);
        f.Grille->setColumnWidth(c, std::max(f.Grille->columnWidth(c), f.Grille->fontMetrics().horizontalAdvance(texte) + 10));
    }
}

// The rows every data window starts with: title, page frame and the three buttons.
void Commun(Traducteur& t)
{
    t.Titre(Texte(198))
        .Legende(QStringLiteral("Frame1"), Texte(187))
        .Legende(QStringLiteral("Suivante"), Texte(307) + QStringLiteral(" >>"))
        .Legende(QStringLiteral("Retour"), QStringLiteral("<< ") + Texte(308))
        .Legende(QStringLiteral("Calculer"), Texte(174));
}
} // namespace

void TraduitCameType(CameType& f)
{
    Traducteur t(&f);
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
    Commun(t);
    Entetes(f, {{0, Texte(730)}, {1, Texte(731)}, {2, Texte(732)}, {3, Texte(733)}, {4, Texte(734)}, {5, Texte(103)}});
    Etiquettes(t, {{"Label1", 202},  {"Label2", 207},  {"Label3", 203},  {"Label4", 204},  {"Label7", 205},
                   {"Label8", 206},  {"Label11", 208}, {"Label12", 199}, {"Label14", 209}, {"Label15", 299},
                   {"Label16", 300}, {"Label17", 110}, {"Label21", 296}, {"Label22", 201}, {"Label23", 246},
                   {"Label24", 192}, {"Label26", 401}, {"Label27", 297}, {"Label28", 298}, {"Label29", 227},
                   {"Label32", 301}, {"Label33", 184}, {"Label34", 303}, {"Label35", 304}, {"Label36", 208},
                   {"Label37", 208}, {"Label38", 103}, {"Label39", 302}, {"Label40", 305}, {"Label41", 208},
                   {"Label42", 74},  {"Label47", 507}, {"Label48", 508}, {"Label49", 522}});
}

void TraduitDoProfil(DoProfil& f)
{
    Traducteur t(&f);
    Commun(t);
    Entetes(f, {{0, Texte(733)}, {1, Texte(734)}, {2, Texte(732)}, {3, Texte(103)}});
    t.Legende(QStringLiteral("Label32"), Texte(739));
    Etiquettes(t, {{"Label47", 507}, {"Label41", 208}});
    Etiquettes(t, {{"Label1", 202},  {"Label3", 522},  {"Label12", 199}, {"Label17", 110}, {"Label21", 418},
                   {"Label22", 201}, {"Label23", 246}, {"Label24", 192}, {"Label26", 401}, {"Label28", 298},
                   {"Label29", 227}, {"Label33", 184}, {"Label34", 190}, {"Label35", 191}, {"Label38", 103},
                   {"Label39", 302}, {"Label40", 305}, {"Label42", 74},  {"Label48", 508}});
}

void TraduitDoCyl(DoCyl& f)
{
    Traducteur t(&f);
    Commun(t);
    Entetes(f, {{0, Texte(735)}, {1, Texte(736)}, {2, Texte(732)}, {3, Texte(103)}});
    Etiquettes(t, {{"Label41", 208}});
    Etiquettes(t, {{"Label1", 202},  {"Label2", 508},  {"Label3", 507},  {"Label12", 199}, {"Label17", 104},
                   {"Label21", 418}, {"Label22", 201}, {"Label23", 246}, {"Label24", 192}, {"Label26", 401},
                   {"Label28", 298}, {"Label29", 227}, {"Label32", 301}, {"Label33", 184}, {"Label34", 404},
                   {"Label35", 405}, {"Label38", 103}, {"Label39", 302}, {"Label40", 305}, {"Label42", 74},
                   {"Label49", 522}});
}

void TraduitDoCylOsc(DoCylOsc& f)
{
    Traducteur t(&f);
    Commun(t);
    Entetes(f, {{0, Texte(730)}, {1, Texte(731)}, {2, Texte(732)}, {3, Texte(103)}});
    Etiquettes(t, {{"Label1", 202},  {"Label3", 203},  {"Label8", 206},  {"Label12", 199}, {"Label14", 209},
                   {"Label15", 523}, {"Label16", 524}, {"Label17", 104}, {"Label26", 401}, {"Label32", 301},
                   {"Label33", 184}, {"Label34", 188}, {"Label35", 189}, {"Label36", 208}, {"Label37", 208},
                   {"Label38", 103}, {"Label39", 302}, {"Label40", 305}, {"Label41", 208}, {"Label42", 74},
                   {"Label47", 507}, {"Label48", 508}, {"Label49", 522}});
}
