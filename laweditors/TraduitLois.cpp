/*
 * Puts the working language's captions onto the five law windows and the two law menus. Each
 * loader wraps its window in a Traducteur and sets captions by text number through Texte, chaining
 * Legende, Onglet and Titre. The law windows first get their shared buttons, options, frame, tabs
 * and step-list captions through Commun, then their own labels through Legendes. The menus skip
 * Commun and get only a title, their Quitter button and their labels.
 */
#include "TraduitLois.h"

#include "Choix.h"
#include "LoiMouv.h"
#include "LoisParticulieres.h"
#include "localisation/Traducteur.h"
#include "platform/Grille.h"
#include "state/Etat.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
// Used wherever a label's caption is built from two text numbers rather than one.
QString Joint(int a, int b) { return Texte(a) + QLatin1Char(' ') + Texte(b); }

// The rows every law window shares.
void Commun(Traducteur& t, ModeleFenetreLoi& f, int ongletDonnees)
{
    // ongletDonnees is the data tab's text number: 311 for the motion-law window and 263 for the
    // four special ones. The curve tab always gets 312.
    t.Legende(f.Calculer, Texte(174))
        .Legende(f.Retour, QStringLiteral("<< ") + Texte(308))
        .Legende(f.Option2, Texte(173))
        .Legende(f.Frame1, Texte(636))
        .Legende(f.Option4, Texte(639))
        .Legende(f.Option3, Texte(640))
        .Onglet(f.SSTab1, 0, Texte(ongletDonnees))
        .Onglet(f.SSTab1, 1, Texte(312))
        .Legende(f.Label47, Texte(507))
        .Legende(f.Label48, Texte(508))
        // Shown once the law is calculated.
        .Legende(f.Enregistrer, Texte(50))
        .Legende(f.Imprimer, Texte(64));
}
} // namespace

void TraduitLoiMouv(LoiMouv& f)
{
    Traducteur t(&f);
    Commun(t, f, 311);
    t.Legendes({{f.Label1, 270},  {f.Label2, 404},  {f.Label3, 405},  {f.Label4, 172},  {f.Label5, 173},
                {f.Label7, 401},  {f.Label9, 421},  {f.Label10, 384}, {f.Label11, 420}, {f.Label14, 281},
                {f.Label15, 280}, {f.Label18, 223}, {f.Label19, 222}, {f.Label22, 119}, {f.Label23, 522}});
    // A sine-harmonic law rises and returns over its indexing angle: its coefficients are
    // those of one half, so the maxima are 2 x Cv and 4 x Ca times the whole angle's terms.
    if (f.property("variante").toString() == QLatin1String("MSH"))
        t.Legende(f.Label11, Joint(420, 823));
    // The grid's label column; its current cell is left on the last one written.
    f.Grille1->setCol(0);
    // Captions for the grid's first four rows, written one row at a time because setText acts on
    // the current cell.
    const int libelles[] = {155, 240, 157, 241};
    for (int r = 0; r < 4; ++r) {
        f.Grille1->setRow(r);
        f.Grille1->setText(Texte(libelles[r]));
    }
}

void TraduitLoiHes(LoiHes& f)
{
    Traducteur t(&f);
    // Each special window sets its title before the shared rows; the motion-law window sets none
    // here.
    t.Titre(Texte(635));
    Commun(t, f, 263);
    t.Legendes({{f.Label1, 270}, {f.Label2, 615}, {f.Label3, 172}, {f.Label4, 173}, {f.Label5, 401},
                {f.Label7, 173}, {f.Label8, 280}, {f.Label9, 281}, {f.Label13, 222}, {f.Label19, 119},
                {f.Label27, 223}});
}

void TraduitLoisLiq(LoisLiq& f)
{
    Traducteur t(&f);
    t.Titre(Texte(619));
    Commun(t, f, 263);
    t.Legendes({{f.Label1, 270},  {f.Label2, 615},  {f.Label3, 172},  {f.Label4, 173},  {f.Label5, 401},
                {f.Label6, 616},  {f.Label7, 173},  {f.Label8, 280},  {f.Label9, 281},  {f.Label13, 222},
                {f.Label14, 223}, {f.Label19, 119}, {f.Label27, 617}, {f.Label28, 618}});
}

void TraduitLoiSpe(LoiSpe& f)
{
    Traducteur t(&f);
    t.Titre(Texte(620));
    Commun(t, f, 263);
    // These four captions join two texts each, so they go through Legende with Joint rather than
    // through the list below.
    t.Legende(f.Label1, Joint(270, 385))
        .Legende(f.Label2, Joint(615, 385))
        .Legende(f.Label6, Joint(615, 612))
        .Legende(f.Label19, Joint(270, 612));
    t.Legendes({{f.Label3, 172},  {f.Label4, 173},  {f.Label5, 401},  {f.Label7, 173},  {f.Label8, 280},
                {f.Label9, 281},  {f.Label10, 173}, {f.Label13, 222}, {f.Label14, 223}, {f.Label20, 173},
                {f.Label21, 222}, {f.Label24, 223}, {f.Label27, 612}, {f.Label28, 621}, {f.Label29, 119}});
}

void TraduitLoiMSHDis(LoiMSHDis& f)
{
    Traducteur t(&f);
    t.Titre(Texte(610));
    Commun(t, f, 263);
    t.Legendes({{f.Label1, 626},  {f.Label2, 627}, {f.Label3, 172}, {f.Label4, 173},  {f.Label5, 401},
                {f.Label6, 615},  {f.Label7, 173}, {f.Label8, 280}, {f.Label9, 281},  {f.Label10, 173},
                {f.Label14, 223}, {f.Label22, 222}, {f.Label29, 119}});
    // This caption wraps its text as "( > text )", so it cannot come from the list of plain text
    // numbers.
    t.Legende(f.Label13, QStringLiteral("( > ") + Texte(628) + QStringLiteral(" )"));
}

void TraduitQuelLoi(QuelLoi& f)
{
    Traducteur t(&f);
    t.Titre(Texte(162)).Legende(f.Quitter, Texte(14));
    t.Legendes({{f.Label1, 108}, {f.Label2, 107},  {f.Label3, 230},  {f.Label4, 229},  {f.Label5, 163},
                {f.Label6, 164}, {f.Label7, 408},  {f.Label8, 409},  {f.Label9, 233},  {f.Label10, 232},
                {f.Label11, 165}, {f.Label12, 231}, {f.Label13, 280}, {f.Label14, 281}});
}

void TraduitQuelLoiSpe(QuelLoiSpe& f)
{
    Traducteur t(&f);
    // Both menus use the same title text, 162, and the same Quitter caption, 14.
    t.Titre(Texte(162)).Legende(f.Quitter, Texte(14));
    t.Legendes({{f.Label2, 611}, {f.Label3, 610}, {f.Label4, 606}, {f.Label5, 620}, {f.Label6, 607},
                {f.Label7, 608}, {f.Label8, 609}});
}
