/*
 * Puts texts in the working language on the inertia window: its title, menu and option captions,
 * labels and tooltips, each given by a text number. Fixed widgets are paired with their numbers
 * here. The kinds' menu items and the toolbar tooltips come from the tables of Solides.cpp. The
 * window must be fully built first: MenuSolide uses map::at, which throws std::out_of_range for a
 * code that has no menu item.
 */
#include "TraduitInerties.h"

#include "Inerties.h"
#include "Solides.h"
#include "localisation/Traducteur.h"
#include "state/Etat.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

void TraduitInerties(Inerties& f)
{
    Traducteur t(&f);
    t.Titre(Texte(314));
    t.Legendes({{f.M_Inertie, 315},
                {f.M_InertieSolidesCentres, 498},
                {f.M_InertieSolidesEscentres, 500},
                {f.M_InertieSolidesDivers, 499},
                {f.M_InertieImprime, 497},
                {f.M_InertieFinCalcul, 14},
                {f.M_ObjetCentre, 316},
                {f.M_ObjetExcentre, 327},
                {f.M_ObjetDivers, 333},
                {f.Ok, 14},
                {f.MasseTotal, 337},
                {f.MasseSpecifique, 338},
                {f.Label3, 339},
                {f.Label2, 340},
                {f.Label1, 192},
                {f.Label5, 342},
                {f.Label13, 192},
                {f.Label16, 343},
                {f.Label11, 344},
                {f.Label12, 345}});
    // What the ratio is, as the calculation divides by it.
    t.Bulle(f.Label2, Texte(TexteDefinitionRapport));
    // The same tooltip goes on the ratio's label and on its field, so hovering either one explains
    // the division.
    t.Bulle(f.Text2, Texte(TexteDefinitionRapport));
    // The kinds' menu items; the eccentric sphere and rectangle share their twins' texts.
    for (const Solide& s : Solides())
        t.Legende(f.MenuSolide(s.code), Texte(s.texteMenu));
    // Only buttons with both a key and a tooltip get one, so separators and blank buttons are
    // skipped. Bouton takes the 1-based position.
    for (const BoutonBarre& b : BoutonsBarre())
        if (b.cle && b.texteBulle > 0)
            t.Bulle(f.Bouton(b.position), Texte(b.texteBulle));
}
