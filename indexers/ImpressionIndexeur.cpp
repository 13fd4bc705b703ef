#include "ImpressionIndexeur.h"
#include "platform/Sablier.h"

#include "DessinDeveloppee.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <algorithm>
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <cmath>

namespace {

int LimitePage(OrientationPage o) { return o == OrientationPage::Portrait ? 102 : 71; }

// Rows of the indexing phase: cam angles 0 to DureeLoi.
int DerniereLigneTableau(const ModeleGrille& grille)
{
    const double duree = Etat.Indexeurs->DonneesIndexeurCylindrique.DureeLoi;
    return std::min(grille.Lignes() - 1, static_cast<int>(std::floor(duree + 1)));
}

// The angle column: wide enough for its heading and a blank.
int LargeurPosition(const ModeleGrille& grille)
{
    return std::max(7, static_cast<int>(grille.Cellule(0, 0).size()) + 1);
}

} // namespace

void ImprimeIndexeurCylindrique(const ModeleGrille& grille, double ordonneeMaxi, bool cameDroite,
                                QString& designation, const CotesCame& cotes)
{
    Imprimante& imp = Printer();
    const QString police = imp.FontName();
    const double taille = imp.FontSize();
    struct RetourPolice {
        Imprimante& imp;
        QString police;
        double taille;
        ~RetourPolice()
        {
            imp.FontName(police);
            imp.FontSize(taille);
        }
    } retour{imp, police, taille};
    imp.FontName(QStringLiteral("Courier New"));
    imp.FontSize(12);

    const auto reponse = InputBox(Texte(774), QString(), Texte(147) + QStringLiteral(" . . . "));
    // Cancel or Escape only cancels; OK with nothing typed is told that nothing is printed.
    if (!reponse)
        return;
    designation = *reponse;
    if (designation.isEmpty()) {
        MsgBox(Texte(674) + '\n' + Texte(675), Icone::Information);
        return;
    }
    {
        Sablier sablier;
        ImprimeDeveloppee(grille, ordonneeMaxi, cameDroite, designation, cotes);
        imp.EndDoc();
    }
    // Enter prints nothing more.
    if (Question(Texte(684), Boutons::OuiNon, Reponse::Non) == Reponse::Oui) {
        Sablier sablier;
        ImprimeTableau(grille, designation);
        imp.EndDoc();
    }
}

void ImprimeDeveloppee(const ModeleGrille& grille, double ordonneeMaxi, bool cameDroite, const QString& designation,
                       const CotesCame& cotes)
{
    Imprimante& imp = Printer();
    imp.ScaleMode(EchelleImpression::Millimetres);
    imp.Orientation(OrientationPage::Paysage);
    SurfaceDeveloppeeImprimante surface(imp);
    DessineDeveloppee(surface, grille, ordonneeMaxi, true);
    imp.DrawWidth(1);
    // The legend goes in the band kept free under the drawing, clear of its lines.
    imp.PSet(7, imp.ScaleHeight() - LegendePageMm + 2);
    imp.Print(QStringLiteral("   ") + designation);
    // The hand, then on the same line the cam's width and dwell thickness, as the window shows them.
    QString main = cameDroite ? Texte(671) : Texte(672);
    for (const auto& [texte, valeur] : {std::pair{576, cotes.largeur}, std::pair{597, cotes.epaisseurArret}})
        if (!valeur.isEmpty())
            main += QStringLiteral("     ") + Texte(texte) + QStringLiteral(": ") + valeur + QStringLiteral(" mm");
    imp.Print(main);
    // The largest pressure angles beside the limit, on a line of their own: too long to share one.
    if (!cotes.pression.isEmpty())
        imp.Print(Texte(1814) + QStringLiteral(": ") + cotes.pression);
    imp.PrintSuite(QStringLiteral("   ") + Texte(670) + QStringLiteral(" "));
    imp.FontBold(true);
    imp.Print(QStringLiteral("<<<-----------"));
    imp.FontBold(false);
}

void EnteteImpression(const ModeleGrille& grille, const QString& designation)
{
    Imprimante& imp = Printer();
    imp.Print();
    imp.PrintSuite(QString(10, QLatin1Char(' ')) + designation);
    imp.ZoneSuivante();
    imp.Print(Texte(383) + QStringLiteral("  ") + DateLongue(QDate::currentDate(), Etat.LangueTravail));
    imp.Print();
    imp.Print(QString(10, QLatin1Char(' ')) + Texte(669));
    imp.Print();
    // Each heading starts where its column's values start; the last one ("Profile
    // thickness (mm)") runs past its 20 characters, printed whole.
    QString entete = FermeZone(grille.Cellule(0, 0), LargeurPosition(grille));
    for (int c = 1; c < grille.Colonnes(); ++c)
        entete = FermeZone(entete + grille.Cellule(0, c), LargeurPosition(grille) + 20 * c);
    imp.Print(QString(5, QLatin1Char(' ')) + entete.trimmed());
    imp.Print();
    Etat.LigneImpression = 7;
}

void ImprimeTableau(const ModeleGrille& grille, const QString& designation)
{
    Imprimante& imp = Printer();
    imp.FontSize(7);
    // Landscape from seven roller columns, the neighbours that cut the cam counted.
    const int colonnesGalets = std::max(Etat.Indexeurs->DonneesIndexeurCylindrique.NbGaletsUtilises, grille.Colonnes() - 2);
    const OrientationPage orientation = colonnesGalets < 7
        ? OrientationPage::Portrait
        : OrientationPage::Paysage;
    imp.Orientation(orientation);
    EnteteImpression(grille, designation);
    const int derniere = DerniereLigneTableau(grille);
    for (int r = 1; r <= derniere; ++r) {
        // A full page is ended only when another row follows, so no page holds a heading alone.
        if (Etat.LigneImpression >= LimitePage(orientation)) {
            imp.EndDoc();
            imp.FontSize(7);
            imp.Orientation(orientation);
            EnteteImpression(grille, designation);
        }
        QString ligne = FermeZone(grille.Cellule(r, 0), LargeurPosition(grille));
        for (int c = 1; c < grille.Colonnes(); ++c)
            ligne = FermeZone(ligne + grille.Cellule(r, c), LargeurPosition(grille) + 20 * c);
        imp.Print(QString(5, QLatin1Char(' ')) + ligne);
        ++Etat.LigneImpression;
    }
}
