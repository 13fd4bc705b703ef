#include "TraduitLois.h"

#include "Choix.h"
#include "LoiMouv.h"
#include "LoisParticulieres.h"
#include "localisation/Traducteur.h"
#include "platform/Grille.h"
#include "state/Etat.h"

#include <initializer_list>
#include <utility>

namespace {
using Legendes = std::initializer_list<std::pair<const char*, int>>;

void Etiquettes(Traducteur& t, Legendes legendes)
{
    for (const auto& [nom, texte] : legendes)
        t.Legende(QString::fromLatin1(nom), Texte(texte));
}

QString Joint(int a, int b) { return Texte(a) + QLatin1Char(' ') + Texte(b); }

// The rows every law window shares.
void Commun(Traducteur& t, const char* retour, int ongletDonnees)
{
    t.Legende(QStringLiteral("Calculer"), Texte(174))
        .Legende(QString::fromLatin1(retour), QStringLiteral("<< ") + Texte(308))
        .Legende(QStringLiteral("Option2"), Texte(173))
        .Legende(QStringLiteral("Frame1"), Texte(636))
        .Legende(QStringLiteral("Option4"), Texte(639))
        .Legende(QStringLiteral("Option3"), Texte(640))
        .Onglet(QStringLiteral("SSTab1"), 0, Texte(ongletDonnees))
        .Onglet(QStringLiteral("SSTab1"), 1, Texte(312))
        .Legende(QStringLiteral("Label47"), Texte(507))
        .Legende(QStringLiteral("Label48"), Texte(508))
        // Shown once the law is calculated.
        .Legende(QStringLiteral("Enregistrer"), Texte(50))
        .Legende(QStringLiteral("Imprimer"), Texte(64));
}
} // namespace

void TraduitLoiMouv(LoiMouv& f)
{
    Traducteur t(&f);
    Commun(t, "Quitter", 311);
    Etiquettes(t, {{"Label1", 270},  {"Label2", 404},  {"Label3", 405},  {"Label4", 172},  {"Label5", 173},
                   {"Label7", 401},  {"Label9", 421},  {"Label10", 384}, {"Label11", 420}, {"Label14", 281},
                   {"Label15", 280}, {"Label18", 223}, {"Label19", 222}, {"Label22", 119}, {"Label23", 522}});
    // The grid's label column; its current cell is left on the last one written.
    f.Grille1->setCol(0);
    const int libelles[] = {155, 240, 157, 241};
    for (int r = 0; r < 4; ++r) {
        f.Grille1->setRow(r);
        f.Grille1->setText(Texte(libelles[r]));
    }
}

void TraduitLoiHes(LoiHes& f)
{
    Traducteur t(&f);
    t.Titre(Texte(635));
    Commun(t, "Retour", 263);
    Etiquettes(t, {{"Label1", 270}, {"Label2", 615}, {"Label3", 172}, {"Label4", 173}, {"Label5", 401},
                   {"Label7", 173}, {"Label8", 280}, {"Label9", 281}, {"Label13", 222}, {"Label19", 119},
                   {"Label27", 223}});
}

void TraduitLoisLiq(LoisLiq& f)
{
    Traducteur t(&f);
    t.Titre(Texte(619));
    Commun(t, "Retour", 263);
    Etiquettes(t, {{"Label1", 270},  {"Label2", 615},  {"Label3", 172},  {"Label4", 173},  {"Label5", 401},
                   {"Label6", 616},  {"Label7", 173},  {"Label8", 280},  {"Label9", 281},  {"Label13", 222},
                   {"Label14", 223}, {"Label19", 119}, {"Label27", 617}, {"Label28", 618}});
}

void TraduitLoiSpe(LoiSpe& f)
{
    Traducteur t(&f);
    t.Titre(Texte(620));
    Commun(t, "Retour", 263);
    t.Legende(QStringLiteral("Label1"), Joint(270, 385))
        .Legende(QStringLiteral("Label2"), Joint(615, 385))
        .Legende(QStringLiteral("Label6"), Joint(615, 612))
        .Legende(QStringLiteral("Label19"), Joint(270, 612));
    Etiquettes(t, {{"Label3", 172},  {"Label4", 173},  {"Label5", 401},  {"Label7", 173},  {"Label8", 280},
                   {"Label9", 281},  {"Label10", 173}, {"Label13", 222}, {"Label14", 223}, {"Label20", 173},
                   {"Label21", 222}, {"Label24", 223}, {"Label27", 612}, {"Label28", 621}, {"Label29", 119}});
}

void TraduitLoiMSHDis(LoiMSHDis& f)
{
    Traducteur t(&f);
    t.Titre(Texte(610));
    Commun(t, "Retour", 263);
    Etiquettes(t, {{"Label1", 626},  {"Label2", 627}, {"Label3", 172}, {"Label4", 173},  {"Label5", 401},
                   {"Label6", 615},  {"Label7", 173}, {"Label8", 280}, {"Label9", 281},  {"Label10", 173},
                   {"Label14", 223}, {"Label22", 222}, {"Label29", 119}});
    t.Legende(QStringLiteral("Label13"), QStringLiteral("( > ") + Texte(628) + QStringLiteral(" )"));
}

void TraduitQuelLoi(QuelLoi& f)
{
    Traducteur t(&f);
    t.Titre(Texte(162)).Legende(QStringLiteral("Quitter"), Texte(14));
    Etiquettes(t, {{"Label1", 108}, {"Label2", 107},  {"Label3", 230},  {"Label4", 229},  {"Label5", 163},
                   {"Label6", 164}, {"Label7", 408},  {"Label8", 409},  {"Label9", 233},  {"Label10", 232},
                   {"Label11", 165}, {"Label12", 231}, {"Label13", 280}, {"Label14", 281}});
}

void TraduitQuelLoiSpe(QuelLoiSpe& f)
{
    Traducteur t(&f);
    t.Titre(Texte(162)).Legende(QStringLiteral("Quitter"), Texte(14));
    Etiquettes(t, {{"Label2", 611}, {"Label3", 610}, {"Label4", 606}, {"Label5", 620}, {"Label6", 607},
                   {"Label7", 608}, {"Label8", 609}});
}
