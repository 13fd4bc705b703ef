#include "ImpressionCames.h"
#include "TextesImpression.h"

#include "camdesign/calc/Conjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr int LignesParPage = 64; // the counter breaks when it passes this
constexpr int LignesEnteteTableau = 3;

QString PiedDePage(int page, int total)
{
    QString pied = Blancs(40) + Texte(413) + NombreImprime(page);
    // Printouts other than the tables do not know their total.
    if (total > 0)
        pied += QStringLiteral(" / ") + NombreImprime(total);
    return pied;
}

// A field chain: each item appends its text and blanks, then cuts the line.
struct Champ {
    QString texte;
    int blancs = -1; // -1: last item, appended whole
    int coupe = 0;
};

QString Chaine(std::initializer_list<Champ> champs)
{
    QString ligne;
    for (const Champ& c : champs)
        ligne = c.blancs < 0 ? ligne + c.texte : Coupe(ligne, c.texte, c.blancs, c.coupe);
    return ligne;
}

bool TableauAEntete()
{
    const TypeCame t = EtudeImprimee().Type;
    return t == TypeCame::Angulaire || t == TypeCame::Lineaire || t == TypeCame::Cylindrique
        || t == TypeCame::Oscillation || t == TypeCame::ConjuguesOscillation;
}

const PointCinematique& PointAngulaire(const std::vector<PointCinematique>& points, int i)
{
    static const PointCinematique vide;
    return i >= 0 && i < static_cast<int>(points.size()) ? points[i] : vide;
}

const PointLoi& PointDeLoi(int i)
{
    static const PointLoi vide;
    return i >= 0 && i < static_cast<int>(EtudeImprimee().PointsLoi.size()) ? EtudeImprimee().PointsLoi[i] : vide;
}

void FinTableau()
{
    Printer().Print();
    Printer().Print(PiedDePage(Etat.PageImpression + 1, Etat.NbPagesImpression));
    Printer().EndDoc();
}

// Steps shared by the three tables up to the first row.
void CommenceTableau(int tableau, int titre)
{
    Etat.TableauImpression = tableau;
    Etat.LigneImpression = 0;
    EntetePage(Texte(titre));
    ImprimeLigneListe(QString());
    ImprimeLigneListe(QString());
    Etat.PageImpression = 0;
    if (tableau == 1)
        EnteteTableauLoi();
    else
        EnteteTableauForces();
    ImprimeLigneListe(QString());
    // The total is counted from the page breaks the rows will really make.
    const int entete = tableau == 1 && !TableauAEntete() ? 0 : LignesEnteteTableau;
    Etat.NbPagesImpression = PagesTableau(Etat.LigneImpression, std::max(0, EtudeImprimee().NbPoints), entete);
}

} // namespace

QString Blancs(int n)
{
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

QString Coupe(const QString& ligne, const QString& texte, int p, int n)
{
    return (ligne + texte + Blancs(p)).left(n);
}

Rangee& Rangee::Cellule(double valeur, const QString& masque, int w)
{
    // Each column ends where its heading stands, whatever the widths before it: a value
    // wider than its cell pushes only itself, the next ones line up again.
    colonne += w;
    ligne = AligneADroite(ligne, NombreColonne(valeur, masque), colonne);
    return *this;
}

void CommenceImpressionSansTableau()
{
    Etat.TableauImpression = 0;
    Etat.PageImpression = 0;
    Etat.NbPagesImpression = 0;
}

const CameEnCalcul& EtudeImprimee() { return *Etat.Came; }

double DirectionGaletDepart(double PointProfil::*direction)
{
    return EtudeImprimee().PointsProfil.empty() ? 0 : EtudeImprimee().PointsProfil[0].*direction;
}

int PagesTableau(int ligneDepart, int lignes, int lignesEntete)
{
    // The row that makes the counter pass the page ends it; each following page
    // starts after its repeated header.
    const int premiere = std::max(1, LignesParPage + 1 - ligneDepart);
    const int suivantes = std::max(1, LignesParPage + 1 - lignesEntete);
    const int sauts = lignes < premiere ? 0 : 1 + (lignes - premiere) / suivantes;
    return 1 + sauts;
}

void ImprimeLigneListe(const QString& Ligne, bool Gras)
{
    Imprimante& P = Printer();
    P.FontBold(false);
    if (Gras)
        P.FontBold(true);
    P.Print(Ligne);
    P.FontBold(false);
    Etat.LigneImpression += 1;
    if (Etat.LigneImpression > LignesParPage) {
        Etat.PageImpression += 1;
        Etat.LigneImpression = 0;
        P.Print();
        P.Print(PiedDePage(Etat.NbPagesImpression > 0 ? Etat.PageImpression : P.Page(), Etat.NbPagesImpression));
        P.NewPage();
        if (Etat.TableauImpression == 1)
            EnteteTableauLoi();
        else if (Etat.TableauImpression == 2)
            EnteteTableauForces();
    }
}

void EntetePage(const QString& TitreSection)
{
    Imprimante& P = Printer();
    ImprimeLigneListe(QString());
    P.FontSize(12);
    P.FontBold(true);
    P.PrintSuite(Blancs(30));
    P.FontUnderline(true);
    P.PrintSuite(Etat.NomFichier);
    P.FontBold(false);
    P.FontUnderline(false);
    P.PrintSuite(Blancs(5));
    P.Print(Texte(383) + QStringLiteral("  ") + DateLongue(QDate::currentDate(), Etat.LangueTravail));
    Etat.LigneImpression += 1;
    ImprimeLigneListe(QString());
    ImprimeLigneListe(Blancs(20) + TitreSection, true);
    P.FontSize(11);
}

// The first column of a single cam's tables is the cam angle: "Cam" over "Angle" over its
// unit, as the arm's angle is headed beside it.
QString ColonneAngleCame(int texte, int largeur)
{
    return (Texte(texte).left(largeur - 1) + Blancs(largeur)).left(largeur);
}

void EnteteTableauLoi()
{
    const TypeCame t = EtudeImprimee().Type;
    QString l1, l2, l3;
    if (t == TypeCame::Angulaire) {
        l1 = (ColonneAngleCame(147, 16) + Texte(289) + Blancs(50)).left(50) + Texte(438);
        l2 = Chaine({{Texte(155), 20, 10}, {Texte(76), 10, 16}, {Texte(157), 10, 24}, {Texte(241), 10, 41},
                     {Texte(246), 20, 48}, {Texte(157), 10, 57}, {Texte(241)}});
        l3 = (ColonneAngleCame(173, 11) + QStringLiteral("mm    m/s     m/s²           ") + Texte(173) + Blancs(30))
                 .left(48)
            + QStringLiteral("rad/s    rad/s²");
    } else if (t == TypeCame::Lineaire) {
        l1 = ColonneAngleCame(147, 16) + Texte(289);
        l2 = Chaine({{Texte(155), 20, 10}, {Texte(76), 10, 18}, {Texte(157), 10, 28}, {Texte(241)}});
        l3 = ColonneAngleCame(173, 11) + QStringLiteral("mm      m/s       m/s²");
    } else if (t == TypeCame::Cylindrique) {
        l1 = ColonneAngleCame(147, 16) + Texte(289);
        l2 = Chaine({{Texte(155), 20, 10}, {Texte(244), 10, 16}, {Texte(157), 10, 24}, {Texte(241)}});
        l3 = ColonneAngleCame(173, 11) + QStringLiteral("mm    m/s     m/s²");
    } else if (t == TypeCame::Oscillation) {
        l1 = ColonneAngleCame(147, 16) + Texte(438);
        l2 = Chaine({{Texte(155), 20, 10}, {Texte(246), 10, 19}, {Texte(157), 10, 27}, {Texte(241)}});
        l3 = ColonneAngleCame(173, 9) + (Texte(173) + Blancs(20)).left(10) + QStringLiteral("rad/s    rad/s²");
    } else if (t == TypeCame::ConjuguesOscillation) {
        // The point's number, then the arm R1; last the distances from the cam centre to
        // each roller centre, headed as the window's grid heads them.
        l1 = (Blancs(18) + Texte(438) + Blancs(50)).left(50) + Texte(147);
        l2 = Chaine({{Texte(439), 20, 7}, {Texte(246), 10, 16}, {Texte(157), 10, 26}, {Texte(241), 10, 43},
                     {QStringLiteral("R G1"), 20, 53}, {QStringLiteral("R G2")}});
        l3 = Blancs(6) + (Texte(173) + Blancs(20)).left(10)
            + QStringLiteral("rad/s       rad/s²           mm        mm");
    } else {
        return;
    }
    ImprimeLigneListe(Blancs(10) + l1);
    ImprimeLigneListe(Blancs(10) + l2);
    ImprimeLigneListe(Blancs(10) + l3);
}

// Column of the roller that carries a conjugate pair's point, as the window's grid has it.
constexpr int ColonneGalet = 44;

void EnteteTableauForces()
{
    ImprimeLigneListe(Blancs(10) + ColonneAngleCame(147, 13).trimmed());
    if (EtudeImprimee().Type == TypeCame::ConjuguesOscillation)
        ImprimeLigneListe(Blancs(10)
                          + Chaine({{Texte(155), 15, 13}, {Texte(77), 20, 24}, {Texte(242), 20, ColonneGalet - 10},
                                    {Texte(123)}}));
    else
        ImprimeLigneListe(Blancs(10) + Chaine({{Texte(155), 15, 13}, {Texte(77), 20, 24}, {Texte(242)}}));
    ImprimeLigneListe(Blancs(10) + ColonneAngleCame(173, 13) + QStringLiteral("  N         N·m"));
}

void ImprimePointsLoi()
{
    CommenceTableau(1, 466);
    const bool angulaire = EtudeImprimee().Type == TypeCame::Angulaire;
    // The oscillating drum cam lists its arm's angular law under its angular header.
    const bool oscillation = EtudeImprimee().Type == TypeCame::Oscillation;
    const QString m = QStringLiteral("###.00");
    for (int i = 1; i <= EtudeImprimee().NbPoints; ++i) {
        const PointLoi& p = PointDeLoi(i);
        Rangee r{Blancs(7)};
        r.Cellule(p.AngleCame, m, 8);
        if (oscillation) {
            const PointCinematique& a = PointAngulaire(EtudeImprimee().PointsAngulaires, i);
            r.Cellule(a.Position, m, 10).Cellule(a.Vitesse, m, 8).Cellule(a.Acceleration, m, 8);
        } else {
            r.Cellule(p.Position, m, 10).Cellule(p.Vitesse, m, 8).Cellule(p.Acceleration, m, 8);
        }
        if (angulaire) {
            const PointCinematique& a = PointAngulaire(EtudeImprimee().PointsAngulaires, i);
            r.Cellule(a.Position, m, 15).Cellule(a.Vitesse, m, 9).Cellule(a.Acceleration, m, 10);
        }
        ImprimeLigneListe(r.ligne);
    }
    FinTableau();
}

void ImprimePointsForces()
{
    CommenceTableau(2, 465);
    const bool conjuguees = EtudeImprimee().Type == TypeCame::ConjuguesOscillation;
    for (int i = 1; i <= EtudeImprimee().NbPoints; ++i) {
        const PointLoi& p = PointDeLoi(i);
        Rangee r{Blancs(7)};
        r.Cellule(p.AngleCame, QStringLiteral("###.00"), 8)
            .Cellule(p.Force, QStringLiteral("#####.00"), 15)
            .Cellule(p.Couple, QStringLiteral("####.00"), 8);
        if (conjuguees)
            r.ligne = FermeZone(r.ligne + QLatin1Char(' '), ColonneGalet) + GaletPorteur(EtudeImprimee(), i);
        ImprimeLigneListe(r.ligne);
    }
    FinTableau();
}

void ImprimePointsLoiConjuguees()
{
    CommenceTableau(1, 466);
    const QString m = QStringLiteral("###.000");
    for (int i = 1; i <= EtudeImprimee().NbPoints; ++i) {
        const PointCinematique& a = PointAngulaire(EtudeImprimee().PointsAngulairesConjugues, i);
        const PointLoi& p = PointDeLoi(i);
        // Left-aligned fields, each opening at its column unless a wider value before it
        // pushes it on.
        QString ligne = Blancs(10) + FermeZone(QString::number(i), 7);
        ligne = FermeZone(ligne + NombreColonne(a.Position, m), 26);
        ligne = FermeZone(ligne + NombreColonne(a.Vitesse, m), 36);
        ligne = FermeZone(ligne + NombreColonne(a.Acceleration, m), 53);
        ligne = FermeZone(ligne + NombreColonne(p.RayonGuide, m), 63);
        ligne += NombreColonne(p.RayonSuiveur, m);
        ImprimeLigneListe(ligne);
    }
    FinTableau();
}
