#include "ImpressionCames.h"
#include "TextesImpression.h"

#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "state/ListesLois.h"

#include <algorithm>
#include <vector>

namespace {

const QString Marge = QStringLiteral("               ");

void Vide(int n = 1)
{
    for (int i = 0; i < n; ++i)
        ImprimeLigneListe(QString());
}

void Section(int n, bool gras = true)
{
    ImprimeLigneListe(Marge + Texte(n), gras);
}

// Label cut or filled to its field, unit literal (with the colon), value text.
void Valeur(const QString& libelle, int k, int w, const QString& unite, const QString& valeur, bool gras = false)
{
    ImprimeLigneListe(Marge + Coupe(QString(), libelle, k, w) + unite + valeur, gras);
}

void Valeur(int texte, int k, int w, const QString& unite, double valeur)
{
    Valeur(Texte(texte), k, w, unite, NombreImprime(valeur, false));
}

// Label, blanks and the unit text share 24 columns; a pair of texts longer than
// that gets no blank rather than a negative count.
void Angle(int texte, double valeur)
{
    const int p = 24 - Texte(texte).size() - Texte(173).size();
    ImprimeLigneListe(Marge + Texte(texte).left(18) + Blancs(p) + QStringLiteral("(") + Texte(173)
                      + QStringLiteral(") : ") + NombreImprime(valeur, false));
}

void Vitesse()
{
    const int p = 24 - Texte(74).size() - Texte(401).size();
    ImprimeLigneListe(Marge + Texte(74) + Blancs(p) + QStringLiteral("(") + Texte(401) + QStringLiteral(") : ")
                      + NombreImprime(EtudeImprimee().VitesseCame, false));
}

// The direction gravity acts in, as the data window's dial gives it: it sets the weight's
// share of every force the results print. The label is never cut, one blank at least
// before its unit.
void Gravite()
{
    const int p = std::max(1, 24 - static_cast<int>(Texte(201).size()) - static_cast<int>(Texte(173).size()));
    ImprimeLigneListe(Marge + Texte(201) + Blancs(p) + QStringLiteral("(") + Texte(173) + QStringLiteral(") : ")
                      + NombreImprime(EtudeImprimee().AngleMontage, false));
}

const QString Mm = QStringLiteral("(mm) : ");
const QString Kg = QStringLiteral("(kg) : ");
// One character longer than the others: its label field one shorter, the value in line.
const QString Kgm2 = QStringLiteral("(kg·m²) : ");
const QString N = QStringLiteral("(N) : ");

QString Inertie(double v)
{
    return NombrePapier(v, QStringLiteral("##.#####"));
}

struct Colonne {
    int texte;
    int largeur;
};

struct Cellule {
    QString texte;
    int largeur;
};

enum class Table { Angulaire, Lineaire, Cylindrique, Oscillation, Conjuguees };

// The law's name and S at the end of a segment row. A name longer than its cell moves S
// on; where that would run S off the page (the law file's name in some languages), the
// name goes on below under its column, broken at a blank, so that both read whole.
void ImprimeLoiEtS(const QString& debut, int finLoi, const QString& loi, const QString& coef)
{
    const double largeur = Printer().ScaleWidth();
    auto tient = [&](const QString& l) { return largeur <= 0 || Printer().TextWidth(l) <= largeur; };
    const QString entiere = FermeZone(debut + loi, finLoi) + coef;
    if (tient(entiere) || !loi.contains(QLatin1Char(' '))) {
        ImprimeLigneListe(FermeZone(debut + loi, finLoi) + coef);
        return;
    }
    const QString sousLoi = QString(debut.size(), QLatin1Char(' '));
    QStringList mots = loi.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The first line keeps as many words as leave room for S.
    QString premiere = mots.takeFirst();
    while (!mots.isEmpty() && tient(FermeZone(debut + premiere + QLatin1Char(' ') + mots.first(), finLoi) + coef))
        premiere += QLatin1Char(' ') + mots.takeFirst();
    ImprimeLigneListe(FermeZone(debut + premiere, finLoi) + coef);
    if (!mots.isEmpty())
        ImprimeLigneListe(sousLoi + mots.join(QLatin1Char(' ')));
}

void TableSegments(Table table)
{
    Section(455);
    Vide();
    std::vector<Colonne> colonnes;
    QString fin;
    switch (table) {
    case Table::Angulaire:
        colonnes = {{403, 6}, {457, 8}, {458, 5}, {459, 10}, {460, 10}, {197, 11}, {103, 8}};
        fin = Blancs(3) + QStringLiteral(" S.");
        break;
    case Table::Lineaire: colonnes = {{403, 6}, {459, 10}, {460, 10}, {197, 11}, {103, 8}}; break;
    case Table::Cylindrique: colonnes = {{403, 6}, {459, 10}, {461, 10}, {462, 11}, {103, 18}}; break;
    case Table::Oscillation: colonnes = {{403, 6}, {459, 10}, {457, 10}, {458, 11}, {103, 18}}; break;
    case Table::Conjuguees: colonnes = {{403, 6}, {457, 8}, {458, 5}, {459, 10}, {103, 10}}; break;
    }
    if (fin.isEmpty())
        fin = QStringLiteral(" S.");
    QString entete = Marge;
    for (const Colonne& c : colonnes)
        entete += (Texte(c.texte) + Blancs(c.largeur)).left(c.largeur);
    ImprimeLigneListe(entete + fin, true);

    const std::vector<SegmentLoi>& segments = table == Table::Conjuguees ? EtudeImprimee().SegmentsConjugues : EtudeImprimee().Segments;
    const QString m = QStringLiteral("###.##");
    for (int i = 1; i <= EtudeImprimee().NbSegments && i < static_cast<int>(segments.size()); ++i) {
        // Where the follower really ends: an out-and-back file law returns to its start.
        const SegmentLoi s = SegmentParcouru(segments[i], EtudeImprimee().PointsLoiFichier);
        const QString numero = QStringLiteral(" ") + NombreImprime(i, false);
        std::vector<Cellule> cellules;
        switch (table) {
        case Table::Angulaire:
            cellules = {{numero, 6}, {NombreImprime(s.AngleDebut, false), 7}, {NombreImprime(s.AngleFin, false), 7},
                        {NombreImprime(s.Duree, false), 9},
                        {NombrePapier(s.PositionDebut, m), 9}, {NombrePapier(s.PositionFin, m), 12}, {NomLoiAffiche(s.NomLoi), 10}};
            break;
        case Table::Lineaire:
            cellules = {{numero, 6}, {NombreImprime(s.Duree, false), 13}, {NombrePapier(s.PositionDebut, m), 9},
                        {NombrePapier(s.PositionFin, m), 8}, {NomLoiAffiche(s.NomLoi), 10}};
            break;
        case Table::Cylindrique:
            cellules = {{numero, 6}, {NombreImprime(s.Duree, false), 13}, {NombrePapier(s.PositionDebut, m), 9},
                        {NombrePapier(s.PositionFin, m), 8}, {NomLoiAffiche(s.NomLoi), 20}};
            break;
        case Table::Oscillation:
            cellules = {{numero, 6}, {NombreImprime(s.Duree, false), 13}, {NombrePapier(s.AngleDebut, m), 9},
                        {NombrePapier(s.AngleFin, m), 8}, {NomLoiAffiche(s.NomLoi), 20}};
            break;
        case Table::Conjuguees:
            cellules = {{numero, 6}, {NombreImprime(s.AngleDebut, false), 7}, {NombreImprime(s.AngleFin, false), 7},
                        {NombreImprime(s.Duree, false), 9},
                        {NomLoiAffiche(s.NomLoi), 10}};
            break;
        }
        // The law is the last cell: what goes before it, then the law and S.
        QString ligne = Marge;
        int colonne = static_cast<int>(Marge.size());
        for (size_t k = 0; k + 1 < cellules.size(); ++k) {
            colonne += cellules[k].largeur;
            ligne = FermeZone(ligne + cellules[k].texte, colonne);
        }
        ImprimeLoiEtS(ligne, colonne + cellules.back().largeur, cellules.back().texte, NombreImprime(s.CoefS, false));
    }
}

void Debut()
{
    CommenceImpressionSansTableau();
    EntetePage(Texte(384));
    Vide();
    Section(202);
}

// The sketch goes on a page of its own, its lines counted from the top of it.
void PageCroquis(void (*croquis)())
{
    Vide(4);
    Section(456, false);
    Printer().NewPage();
    Etat.LigneImpression = 0;
    croquis();
    Printer().EndDoc();
}

} // namespace

void ImprimeDonneesAngulaire()
{
    Debut();
    Valeur(203, 22, 22, Mm, EtudeImprimee().PivotX);
    Valeur(204, 22, 22, Mm, EtudeImprimee().PivotY);
    Valeur(205, 22, 22, Mm, EtudeImprimee().LongueurBrasA);
    Valeur(206, 22, 22, Mm, EtudeImprimee().LongueurBras);
    Angle(207, EtudeImprimee().AnglePO1A);
    Valeur(199, 22, 22, Mm, EtudeImprimee().RayonGalet);
    Vitesse();
    Gravite();
    Vide();
    Section(209);
    Vide();
    Valeur(299, 20, 22, Kg, EtudeImprimee().MasseBrasA);
    Valeur(300, 20, 22, Kg, EtudeImprimee().MasseBras);
    Valeur(110, 20, 22, Mm, EtudeImprimee().EpaisseurCame);
    Valeur(Texte(234), 20, 19, Kgm2, Inertie(EtudeImprimee().InertieCame));
    Vide();
    Section(451);
    Vide();
    Valeur(452, 20, 22, Kg, EtudeImprimee().MasseExterieure);
    Valeur(453, 20, 23, N, EtudeImprimee().ForceExterieureX);
    Valeur(454, 20, 23, N, EtudeImprimee().ForceExterieureY);
    Vide(4);
    TableSegments(Table::Angulaire);
    PageCroquis(DessinAngulaire);
}

void ImprimeDonneesLineaire()
{
    Debut();
    Valeur(199, 30, 22, Mm, EtudeImprimee().RayonGalet);
    Vitesse();
    Gravite();
    Vide();
    Section(209);
    Vide();
    Valeur(110, 30, 22, Mm, EtudeImprimee().EpaisseurCame);
    Valeur(Texte(234), 30, 19, Kgm2, Inertie(EtudeImprimee().InertieCame));
    Vide();
    Section(239);
    Vide();
    Valeur(452, 30, 22, Kg, EtudeImprimee().MasseExterieure);
    Valeur(454, 23, 23, N, EtudeImprimee().ForceExterieureY);
    Vide(4);
    TableSegments(Table::Lineaire);
    Printer().EndDoc();
}

void ImprimeDonneesCylindrique()
{
    Debut();
    Valeur(219, 20, 22, Mm, EtudeImprimee().DiametreCylindre);
    // The drum's length, the one its inertia is weighed on.
    Valeur(110, 20, 22, Mm, EtudeImprimee().EpaisseurCalculee);
    Valeur(Texte(234), 20, 19, Kgm2, Inertie(EtudeImprimee().InertieCame));
    Valeur(199, 20, 22, Mm, EtudeImprimee().RayonGalet);
    Vitesse();
    Gravite();
    Vide();
    Section(239);
    Vide();
    Valeur(452, 20, 22, Kg, EtudeImprimee().MasseExterieure);
    Valeur(454, 22, 23, N, EtudeImprimee().ForceExterieureY);
    Vide(4);
    TableSegments(Table::Cylindrique);
    Printer().EndDoc();
}

void ImprimeDonneesOscillation()
{
    Debut();
    Valeur(203, 22, 22, Mm, EtudeImprimee().PivotX);
    Valeur(206, 22, 22, Mm, EtudeImprimee().LongueurBras);
    Valeur(219, 20, 22, Mm, EtudeImprimee().DiametreCylindre);
    Valeur(110, 20, 22, Mm, EtudeImprimee().EpaisseurCalculee);
    Valeur(199, 22, 22, Mm, EtudeImprimee().RayonGalet);
    Vitesse();
    Vide(4);
    Section(209);
    Vide();
    Valeur(523, 20, 22, QStringLiteral("(kg·m²): "), EtudeImprimee().InertieO1);
    Valeur(524, 20, 23, QStringLiteral("(N·m) : "), EtudeImprimee().CoupleO1);
    Vide(4);
    TableSegments(Table::Oscillation);
    PageCroquis(DessinOscillation);
}

void ImprimeDonneesConjuguees()
{
    Debut();
    Vide();
    Valeur(643, 22, 22, Mm, EtudeImprimee().PivotX);
    Valeur(649, 22, 22, Mm, EtudeImprimee().PivotY);
    Angle(646, EtudeImprimee().AngleBrasConjugues);
    Vide();
    Vitesse();
    Vide();
    Valeur(Texte(647), 22, 22, QString(), QString(), true);
    Valeur(644, 22, 22, Mm, EtudeImprimee().LongueurBrasGuide);
    Valeur(Texte(199) + QStringLiteral(" G1 "), 22, 22, Mm, NombreImprime(EtudeImprimee().RayonGaletGuide, false));
    Vide();
    Valeur(Texte(648), 22, 22, QString(), QString(), true);
    Valeur(645, 22, 22, Mm, EtudeImprimee().LongueurBrasSuiveur);
    Valeur(Texte(199) + QStringLiteral(" G2 "), 22, 22, Mm, NombreImprime(EtudeImprimee().RayonGaletSuiveur, false));
    Vide(2);
    Section(209);
    Vide();
    Valeur(Texte(523), 20, 19, Kgm2, Inertie(EtudeImprimee().InertieO1));
    Valeur(524, 20, 21, QStringLiteral("(N·m) : "), EtudeImprimee().CoupleO1);
    Vide(4);
    TableSegments(Table::Conjuguees);
    // DessinConjuguees ends the document itself; the end that follows finds none open.
    PageCroquis(DessinConjuguees);
}
