#include "ImprimeInerties.h"

#include "Calculateur.h"
#include "Croquis.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "platform/Sablier.h"
#include "state/Etat.h"

#include <QApplication>
#include <QDate>
#include <algorithm>
#include <initializer_list>

namespace {

const QString Marge = QString(10, QLatin1Char(' '));

QString Blancs(int n) { return QString(n, QLatin1Char(' ')); }

// The field rule: the line so far padded to the width at which the field closes. A
// heading as long as its field, or longer ("Cant.", "Frottement"), is never cut and keeps
// one blank before the next, so that no two headings run together in any language.
void Ferme(QString& ligne, int largeur, int blancs)
{
    if (ligne.size() < largeur)
        ligne = (ligne + Blancs(blancs)).left(largeur);
    else
        ligne += QLatin1Char(' ');
}

QString Cellule(const ListeSolides& liste, int r, int c)
{
    if (r < 0 || r >= static_cast<int>(liste.Lignes.size()) || c < 0 || c >= ColonnesListe)
        return QString();
    return liste.Lignes[r][c];
}

// Runs a step when the printer stays on its page, or prints the heading after it.
template <typename F>
void AvecEntete(F imprime)
{
    const int page = Printer().Page();
    imprime();
    if (Printer().Page() != page)
        EntetePageInerties();
}

// One value of a table line: a column of the list (-1 for the conveyor's translating
// mass) and the width at which the field before it closes.
struct Valeur {
    int colonne;
    int fermeture;
};

// First heading line shared by most tables: quantity, ratio and mass labels.
QString PremiereLigne(int coupe, const char* litteral)
{
    QString l = Texte(494);
    Ferme(l, 5, 10);
    l += Texte(495);
    Ferme(l, 16, 10);
    l += Texte(192);
    Ferme(l, coupe, 20);
    return l + QString::fromUtf8(litteral) + Texte(343);
}

QString DebutSecondeLigne(int coupe = 18)
{
    QString l = Blancs(5) + Texte(496);
    Ferme(l, coupe, 30);
    return l;
}

// A total with at least two decimals and all those the window shows: the paper never
// rounds a total further than the screen; a small total keeps its significant digits
// (ten times 0.00075 is 0.0075, not 0.01).
// A total as the window shows it: its own digits, no more ("0" stays "0"), never an exponent.
QString TotalImprime(const QString& total)
{
    const QString t = total.trimmed();
    const int point = static_cast<int>(t.indexOf(QLatin1Char('.')));
    const bool exposant = t.contains(QLatin1Char('E'), Qt::CaseInsensitive);
    const int decimales = exposant ? 15 : point < 0 ? 0 : static_cast<int>(t.size()) - point - 1;
    return NombrePapier(Val(t), QStringLiteral("####.") + QString(decimales, QLatin1Char('#')));
}

QString MasseTranslation(const LigneListe& ligne)
{
    // The carried mass of one conveyor, as typed in its mass field.
    return ligne[8].trimmed();
}

void ImprimeTableau(int figure, double code, int derniere, const ListeSolides& liste, const QString& ligne1,
                    const QString& ligne2, std::initializer_list<Valeur> valeurs)
{
    ImprimeTitreTableau(figure);
    ImprimeLigneInerties(QString());
    ImprimeLigneInerties(ligne1);
    ImprimeLigneInerties(ligne2);
    ImprimeLigneInerties(QString());
    const int fin = std::min(derniere, static_cast<int>(liste.Lignes.size()) - 1);
    for (int r = 1; r <= fin; ++r) {
        if (Val(Cellule(liste, r, 14)) != code)
            continue;
        QString l = QLatin1Char(' ') + Cellule(liste, r, 6);
        for (const Valeur& v : valeurs) {
            // A value is never cut by the field after it.
            l = FermeZone(l, v.fermeture);
            l += v.colonne < 0 ? MasseTranslation(liste.Lignes[r]) : Cellule(liste, r, v.colonne);
        }
        ImprimeLigneInerties(l);
    }
}

} // namespace

std::vector<int> SolidesPresents(const ListeSolides& liste)
{
    std::vector<int> presents;
    for (int r = 1; r < static_cast<int>(liste.Lignes.size()); ++r) {
        const double lu = Val(liste.Lignes[r][14]);
        // An empty kind cell reads 0 and adds nothing; so does a value no kind has.
        if (lu == 0 || lu != std::nearbyint(lu) || std::fabs(lu) > 32767)
            continue;
        const int code = static_cast<int>(lu);
        if (std::find(presents.begin(), presents.end(), code) == presents.end())
            presents.push_back(code);
    }
    return presents;
}

void EntetePageInerties()
{
    Imprimante& p = Printer();
    p.PrintSuite(Marge);
    p.FontBold(true);
    p.PrintSuite(Texte(437));
    p.FontBold(false);
    p.ZoneSuivante();
    // Dated as every other paper, the month named in the working language.
    p.PrintSuite(DateLongue(QDate::currentDate(), Etat.LangueTravail));
    p.ZoneSuivante();
    p.Print(Texte(413) + QLatin1Char(' ') + NombreImprime(p.Page()));
    p.Print();
    p.FontUnderline(false);
}

void ImprimeLigneGras(const QString& texte)
{
    AvecEntete([&] {
        Imprimante& p = Printer();
        p.PrintSuite(Marge);
        p.FontBold(true);
        p.Print(texte);
        p.FontBold(false);
    });
}

void ImprimeLigneSoulignee(const QString& texte)
{
    AvecEntete([&] {
        Imprimante& p = Printer();
        p.PrintSuite(Marge);
        p.FontUnderline(true);
        p.FontBold(true);
        p.Print(texte);
        p.FontUnderline(false);
        p.FontBold(false);
    });
}

void ImprimeLigneInerties(const QString& texte)
{
    AvecEntete([&] {
        Imprimante& p = Printer();
        p.FontUnderline(false);
        p.FontBold(false);
        if (texte.isEmpty())
            p.Print();
        else
            p.Print(Marge + texte);
    });
}

void ImprimeFeuilleInerties(const ListeSolides& liste)
{
    const std::vector<int> presents = SolidesPresents(liste);
    // Masses typed before any kind ("+" writes kind 0) have no sketch, but they are
    // solids of the list.
    bool sansGenre = false;
    for (size_t r = 1; r < liste.Lignes.size(); ++r)
        sansGenre = sansGenre || liste.Lignes[r][14] == QLatin1String("0");
    if (presents.empty() && !sansGenre) {
        MsgBox(Texte(360), Icone::Exclamation);
        return;
    }
    Sablier sablier;
    Imprimante& p = Printer();
    p.FontName(QStringLiteral("Courier New"));
    p.FontSize(11);
    p.FontBold(false);
    p.FontUnderline(false);
    p.ScaleMode(EchelleImpression::Millimetres);
    p.CurrentX(0);
    p.CurrentY(0);
    EntetePageInerties();

    // The sketch area: three boxes to a row, 48 mm from one row to the next. A row
    // that would pass the foot of the page goes on a new page, under its heading.
    LargeurCroquis = 50;
    HauteurCroquis = 38;
    p.DrawWidth(1);
    int rangee = 0;
    for (size_t n = 1; n <= presents.size(); ++n) {
        const int colonne = static_cast<int>((n - 1) % 3);
        if (n > 1 && colonne == 0) {
            ++rangee;
            if (10 + rangee * (10 + HauteurCroquis) + HauteurCroquis > p.ScaleHeight()) {
                p.NewPage();
                p.CurrentX(0);
                p.CurrentY(0);
                EntetePageInerties();
                rangee = 0;
            }
        }
        XCroquis = 10 + colonne * (10 + LargeurCroquis + 5);
        YCroquis = 10 + rangee * (10 + HauteurCroquis);
        p.Rectangle(XCroquis, YCroquis, XCroquis + LargeurCroquis, YCroquis + HauteurCroquis);
        p.FontBold(true);
        p.PSet(XCroquis + LargeurCroquis / 2 - 5, YCroquis + HauteurCroquis - 5, Qt::white);
        p.Print(QStringLiteral("Fig") + Str(static_cast<double>(n)));
        p.FontBold(false);
        SurfaceCourante surface(SurfaceImprimante());
        DessineCroquis(presents[n - 1]);
    }

    // The totals, under the last box.
    p.PSet(XCroquis + LargeurCroquis, YCroquis + HauteurCroquis, Qt::white);
    p.Print();
    p.Print();
    p.FontSize(12);
    ImprimeLigneInerties(QString());
    ImprimeLigneSoulignee(Texte(490));
    ImprimeLigneInerties(QString());
    p.FontSize(11);
    const struct {
        int texte;
        int colonne;
        const char* unite;
    } totaux[] = {{337, 1, " kg"}, {492, 2, " kg·m²"}, {491, 3, " N·m"}, {268, 4, " N·m"}};
    ImprimeLigneInerties(QString());
    for (const auto& t : totaux) {
        // Padded to the full width even for a short label, so the equals signs align.
        const QString libelle = Texte(t.texte).leftJustified(30, QLatin1Char(' '), true);
        ImprimeLigneGras(libelle + QStringLiteral(" =  ")
                         + TotalImprime(liste.Totaux[t.colonne])
                         + QString::fromUtf8(t.unite));
    }
    ImprimeLigneInerties(QString());

    const int derniere = static_cast<int>(liste.Lignes.size()) - 1;
    for (size_t n = 1; n <= presents.size(); ++n)
        ImprimeTableauSolide(static_cast<int>(n), presents[n - 1], derniere, liste);
    if (sansGenre)
        ImprimeTableauDiversIner(0, 0, derniere, liste);

    p.NewPage();
    p.EndDoc();
}

void ImprimeTitreTableau(int figure)
{
    ImprimeLigneInerties(QString());
    // Figure 0: the masses typed without a kind, which have no sketch.
    ImprimeLigneSoulignee(figure == 0 ? Texte(802) : Texte(493) + QLatin1Char(' ') + Str(figure));
}

void ImprimeTableauD(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "D      "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm       kg·m²"), {{7, 7}, {1, 14}, {11, 21}, {2, 30}});
}

void ImprimeTableauDH(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "D      H    "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     mm     kg·m²"),
                   {{7, 7}, {1, 17}, {11, 24}, {13, 31}, {2, 38}});
}

void ImprimeTableauDd(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "D      d      "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     mm      kg·m²"),
                   {{7, 5}, {1, 16}, {11, 23}, {12, 30}, {2, 38}});
}

void ImprimeTableauDdH(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "D      d      H    "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     mm     mm     kg·m²"),
                   {{7, 5}, {1, 16}, {11, 23}, {12, 30}, {13, 38}, {2, 44}});
}

void ImprimeTableauDHN(int figure, double code, int derniere, const ListeSolides& liste)
{
    QString cotes = Texte(436);
    Ferme(cotes, 5, 5);
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "D      H       N   "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     mm    ") + cotes + QStringLiteral("  kg·m²"),
                   {{7, 7}, {1, 14}, {11, 21}, {13, 28}, {10, 36}, {2, 42}});
}

void ImprimeTableauR(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "R      "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm      kg·m²"), {{7, 7}, {1, 14}, {10, 21}, {2, 30}});
}

void ImprimeTableauRD(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "R      D    "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     mm    kg·m²"),
                   {{7, 7}, {1, 14}, {10, 21}, {11, 28}, {2, 36}});
}

void ImprimeTableauRDH(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "R      D      H    "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     mm     mm    kg·m²"),
                   {{7, 7}, {1, 14}, {10, 21}, {11, 28}, {13, 35}, {2, 41}});
}

void ImprimeTableauRDdH(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(22, "R      D      d      H    "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     mm     mm     mm     kg·m²"),
                   {{7, 7}, {1, 14}, {10, 21}, {11, 28}, {12, 35}, {13, 41}, {2, 49}});
}

void ImprimeTableauMasseDese(int figure, double code, int derniere, const ListeSolides& liste)
{
    ImprimeTableau(figure, code, derniere, liste, PremiereLigne(24, "R      ß    "),
                   DebutSecondeLigne() + QStringLiteral("kg    mm     ") + Texte(208) + QStringLiteral("    kg·m²"),
                   {{7, 7}, {1, 14}, {10, 21}, {13, 28}, {2, 36}});
}

void ImprimeTableauConvoyeur(int figure, double code, int derniere, const ListeSolides& liste)
{
    QString l = Texte(494);
    Ferme(l, 5, 10);
    l += Texte(495);
    Ferme(l, 16, 10);
    // The two masses in the working language, within their columns (10 and 8 wide).
    l += Texte(773).leftJustified(10, QLatin1Char(' '), true) + Texte(772).leftJustified(8, QLatin1Char(' '), true)
        + QStringLiteral("f      D     ") + Texte(343);
    ImprimeTableau(figure, code, derniere, liste, l,
                   DebutSecondeLigne() + QStringLiteral("kg       kg           mm      kg·m²"),
                   {{7, 5}, {-1, 16}, {12, 25}, {13, 31}, {11, 38}, {2, 46}});
}

void ImprimeTableauDiversIner(int figure, double code, int derniere, const ListeSolides& liste)
{
    QString l = Texte(494);
    Ferme(l, 5, 10);
    l += Texte(495);
    Ferme(l, 16, 20);
    l += Texte(192);
    Ferme(l, 24, 20);
    l += Texte(343);
    Ferme(l, 33, 20);
    l += Texte(344);
    Ferme(l, 43, 20);
    l += Texte(345);
    ImprimeTableau(figure, code, derniere, liste, l, DebutSecondeLigne(16) + QStringLiteral("kg      kg·m²    N·m       N·m"),
                   {{7, 7}, {1, 16}, {2, 24}, {3, 33}, {4, 43}});
}

void ImprimeTableauSolide(int figure, int code, int derniere, const ListeSolides& liste)
{
    using Routine = void (*)(int, double, int, const ListeSolides&);
    static const Routine routines[20] = {
        ImprimeTableauDH,   ImprimeTableauDdH,  ImprimeTableauDH,        ImprimeTableauDdH,
        ImprimeTableauDdH,  ImprimeTableauD,    ImprimeTableauDdH,       ImprimeTableauDHN,
        ImprimeTableauD,    ImprimeTableauRDH,  ImprimeTableauRDdH,      ImprimeTableauRDH,
        ImprimeTableauRDdH, ImprimeTableauRD,   ImprimeTableauRDdH,      ImprimeTableauR,
        ImprimeTableauDiversIner, ImprimeTableauConvoyeur, ImprimeTableauMasseDese, ImprimeTableauDd};
    if (code >= 1 && code <= 20)
        routines[code - 1](figure, code, derniere, liste);
}
