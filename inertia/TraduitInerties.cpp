#include "TraduitInerties.h"

#include "Solides.h"
#include "localisation/Traducteur.h"
#include "state/Etat.h"

void TraduitInerties(QWidget* inerties)
{
    Traducteur t(inerties);
    t.Titre(Texte(314));
    const struct {
        const char* controle;
        int texte;
    } legendes[] = {
        {"M_Inertie", 315},         {"M_InertieSolidesCentres", 498}, {"M_InertieSolidesEscentres", 500},
        {"M_InertieSolidesDivers", 499}, {"M_InertieImprime", 497},   {"M_InertieFinCalcul", 14},
        {"M_ObjetCentre", 316},     {"M_ObjetExcentre", 327},         {"M_ObjetDivers", 333},
        {"Ok", 14},                 {"MasseTotal", 337},              {"MasseSpecifique", 338},
        {"Label3", 339},            {"Label2", 340},                  {"Label1", 192},
        {"Label5", 342},            {"Label13", 192},                 {"Label16", 343},
        {"Label11", 344},           {"Label12", 345},
    };
    for (const auto& l : legendes)
        t.Legende(QString::fromLatin1(l.controle), Texte(l.texte));
    // The kinds' menu items; the eccentric sphere and rectangle share their twins' texts.
    for (const Solide& s : Solides())
        t.Legende(QString::fromLatin1(s.menu), Texte(s.texteMenu));
    for (const BoutonBarre& b : BoutonsBarre())
        if (b.cle && b.texteBulle > 0)
            t.BulleBouton(QStringLiteral("Toolbar2"), QString::fromLatin1(b.cle), Texte(b.texteBulle));
}
