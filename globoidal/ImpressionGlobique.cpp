#include "ImpressionGlobique.h"

#include "platform/Imprimante.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <QDate>
#include <cmath>

namespace {

// "Zone angles A / B / C / D": the oscillator's cam turn, under the letters of its diagram.
constexpr int TexteAnglesZones = 1961;
// "Actual indexing angle"
constexpr int TexteAngleIndexageReel = 1871;

QString Blancs(int n) { return QString(n, QLatin1Char(' ')); }

// The text followed by blanks and cut to exactly n characters.
QString Cadre(const QString& texte, int n) { return (texte + Blancs(n)).left(n); }

QString N(double v) { return NombreImprime(v); }

void Ligne(const QString& etiquette, const QString& valeurs, bool gras = false)
{
    if (gras)
        Printer().FontBold(true);
    Printer().Print(Blancs(5) + Cadre(etiquette, 35) + QStringLiteral(": ") + valeurs);
    if (gras)
        Printer().FontBold(false);
}

void LigneRetrait(const QString& etiquette, const QString& valeurs)
{
    Printer().Print(Blancs(10) + Cadre(etiquette, 30) + QStringLiteral(": ") + valeurs);
}

void Titre(const QString& texte)
{
    Printer().FontBold(true);
    Printer().Print(Blancs(5) + texte);
    Printer().FontBold(false);
}

QString Marque(const FeuilleGlobique& f, const QString& nom) { return f.rouge(nom) ? QStringLiteral("??") : QString(); }

// A caption read as a number: printed as the window shows it (already rounded there, a
// small value with its significant digits).
double Lu(const FeuilleGlobique& f, const QString& nom) { return Val(f.legende(nom)); }

QString Cellule(const FeuilleGlobique& f, const QString& nom) { return NombreImprime(Lu(f, nom), false) + Marque(f, nom); }

// A note of the window under its table, as it says it, within the page's width.
void Note(const FeuilleGlobique& f, const QString& nom)
{
    const QString note = f.legende(nom);
    if (note.isEmpty())
        return;
    Imprimante& P = Printer();
    P.Print();
    QString ligne;
    for (const QString& mot : note.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!ligne.isEmpty() && ligne.size() + 1 + mot.size() > 70) {
            P.Print(Blancs(5) + ligne);
            ligne.clear();
        }
        ligne += (ligne.isEmpty() ? QString() : QStringLiteral(" ")) + mot;
    }
    P.Print(Blancs(5) + ligne);
}

} // namespace

void ImprimeDonnees(const FeuilleGlobique& f)
{
    Imprimante& P = Printer();
    P.FontBold(true);
    P.PrintSuite(Blancs(10));
    P.FontUnderline(true);
    P.PrintSuite(Texte(592));
    P.FontBold(false);
    P.FontUnderline(false);
    P.FontSize(11);
    P.PrintSuite(Blancs(5));
    P.Print(Texte(383) + QStringLiteral("  ") + DateLongue(QDate::currentDate(), Etat.LangueTravail));
    P.Print();
    P.Print();

    const double entraxe = f.oscillateur ? f.oscillateurFiche.Entraxe : f.indexeur.Entraxe;
    const double diam = f.oscillateur ? f.oscillateurFiche.CameMaxDiam : f.indexeur.CameMaxDiam;
    const double longueur = f.oscillateur ? f.oscillateurFiche.CameMaxLong : f.indexeur.CameMaxLong;
    const double rayon = f.oscillateur ? f.oscillateurFiche.RayonTourelle : f.indexeur.RayonTourelle;
    const double arbre = f.oscillateur ? f.oscillateurFiche.CapaciteArbreEntree : f.indexeur.CapaciteArbreEntree;
    const QString mm = QStringLiteral(" mm");

    Ligne(Texte(593), f.Modele, true);
    Ligne(Texte(171), N(ArrondiGlobique(entraxe, 3)) + mm);
    Ligne(Texte(743), N(ArrondiGlobique(diam, 3)) + mm);
    Ligne(Texte(666), N(ArrondiGlobique(longueur, 3)) + mm);
    Ligne(Texte(555), N(ArrondiGlobique(rayon, 3)) + mm);
    // The radius the rollers' mid-height ran on: the turret radius, or half a roller further
    // out; to the digits the window shows it with.
    Ligne(Texte(556), N(ArrondiGlobique(f.RayonPrimitif, DecimalesNonArrondi)) + mm);
    // The total: the turret's own inertia with its rollers', under the window's caption of it.
    Ligne(Texte(559), N(ArrondiGlobique(Val(f.Text18), 5)) + QStringLiteral(" kg·m²"));
    // The shaft's capacity as typed: the limit the sheet rates the mechanism by.
    Ligne(Texte(560), N(ArrondiGlobique(arbre, 3)) + QStringLiteral(" N·m"));
    Ligne(Texte(561), N(ArrondiGlobique(Val(f.Text4), 2)) + QStringLiteral(" %"));

    int nbGalets;
    if (!f.oscillateur) {
        const auto& d = f.indexeur;
        nbGalets = d.NbGalets;
        Ligne(Texte(562), N(d.NbArrets));
        // The angle typed, then the one the cam turns through per index: they differ when
        // the stops outnumber the rollers (12 stops on 8 rollers: 180 typed gives 120).
        Ligne(Texte(270), N(d.AngleIndexage) + QStringLiteral(" ") + Texte(208));
        // As the window shows it: 181 typed on 12 stops and 8 rollers is 120.666667, not 120.67.
        Ligne(Texte(TexteAngleIndexageReel), N(Val(f.Text19)) + QStringLiteral(" ") + Texte(208));
        P.Print();
        // A law read from a point file is named by its file and has no coefficients.
        if (f.Loi == QStringLiteral("Fichier")) {
            Ligne(Texte(105), Texte(755) + QStringLiteral(" ") + f.FichierLoi, true);
        } else {
            Ligne(Texte(105), f.Loi, true);
            Ligne(Texte(522), N(ArrondiGlobique(Val(f.Text13), 2)));
            // The zone widths as typed and as the law table holds them, under the window's labels.
            LigneRetrait(Texte(568), N(ArrondiGlobique(f.CoefLoiA, 5)));
            LigneRetrait(Texte(569), N(ArrondiGlobique(f.CoefLoiB, 5)));
            LigneRetrait(Texte(570), N(ArrondiGlobique(f.CoefLoiC, 5)));
            LigneRetrait(Texte(594), N(ArrondiGlobique(f.CoefLoiD, 5)));
        }
        P.Print();
    } else {
        const auto& d = f.oscillateurFiche;
        nbGalets = d.NbGalets;
        Ligne(Texte(766), N(d.AngleSortie) + QStringLiteral(" ") + Texte(208));
        const QString barre = QStringLiteral("/");
        Ligne(Texte(TexteAnglesZones), N(d.AngleA) + barre + N(d.AngleB) + barre + N(d.AngleC) + barre + N(d.AngleD)
                              + QStringLiteral(" ") + Texte(208));
        P.Print();
        P.Print();
        const bool fichier = f.Loi == QStringLiteral("Fichier");
        P.FontBold(true);
        P.Print(Blancs(5) + Cadre(Texte(105), 35) + QStringLiteral(": ")
                + (fichier ? Texte(755) + QStringLiteral(" ") + f.FichierLoi : Cadre(f.Loi, 20) + f.Loi2));
        P.FontBold(false);
        if (!fichier) {
            Ligne(Texte(522), FermeZone(NombrePapier(f.CoefS1), 20) + NombrePapier(f.CoefS2));
            const int textes[4] = {568, 569, 570, 594};
            const double z1[4] = {f.CoefA1, f.CoefB1, f.CoefC1, f.CoefD1};
            const double z2[4] = {f.CoefA2, f.CoefB2, f.CoefC2, f.CoefD2};
            for (int i = 0; i < 4; ++i)
                LigneRetrait(Texte(textes[i]),
                             FermeZone(NombrePapier(ArrondiGlobique(z1[i], 5)), 20) + NombrePapier(ArrondiGlobique(z2[i], 5)));
        }
        P.Print();
        P.Print();
    }

    Ligne(Texte(595), f.Galet, true);
    Ligne(Texte(596), N(nbGalets));
    if (f.oscillateur)
        Ligne(Texte(745), N(f.oscillateurFiche.AngleEntreGalets) + QStringLiteral(" ") + Texte(208));
    Ligne(QStringLiteral("Ø"), N(f.galet.DiametreGalet) + mm);
    Ligne(Texte(244), N(f.galet.HauteurGalet) + mm);
    Ligne(Texte(565), N(f.galet.CapaciteB10) + QStringLiteral(" N"));
    Ligne(Texte(566), N(f.galet.CapaciteLimite) + QStringLiteral(" N"));
    P.Print();
    if (f.oscillateur)
        P.Print();
}

void ImprimeGeometrie(const FeuilleGlobique& f)
{
    Imprimante& P = Printer();
    const QString mm = QStringLiteral(" mm");
    P.FontBold(true);
    P.Print(Blancs(5) + Cadre(Texte(574), 35));
    P.FontBold(false);
    const QString L16 = QStringLiteral("Label16"), L17 = QStringLiteral("Label17"), L53 = QStringLiteral("Label53"),
                  L73 = QStringLiteral("Label73"), L63 = QStringLiteral("Label63");
    Ligne(Texte(575), N(Lu(f, L16)) + Marque(f, L16) + mm);
    if (!f.oscillateur) {
        Ligne(Texte(576), N(Lu(f, L17)) + Marque(f, L17) + mm);
        Ligne(Texte(577), N(Lu(f, L53)));
        Ligne(Texte(578), N(Lu(f, L73)));
    } else {
        Ligne(Texte(748), N(Lu(f, L17)) + mm);
        Ligne(Texte(576), N(Lu(f, L53)) + Marque(f, L53) + mm);
        Ligne(Texte(749), N(Lu(f, L73)) + mm);
    }
    Ligne(Texte(585), NombreImprime(Lu(f, L63), false) + Marque(f, L63) + QStringLiteral(" ") + Texte(173));
    P.Print();

    // Root (the rollers' base), centre, head (their free end): the rows of the window.
    P.Print(Cadre(Cadre(Blancs(40) + Texte(581), 55) + Texte(580), 70) + Texte(579));
    auto rangee = [&](int texte, const char* c1, const char* c2, const char* c3) {
        QString l = Cadre(Blancs(5) + Texte(texte), 40);
        if (c1)
            l = FermeZone(l + Cellule(f, QString::fromLatin1(c1)), 55);
        else
            l = Cadre(Blancs(5) + Texte(texte), 55);
        l = FermeZone(l + Cellule(f, QString::fromLatin1(c2)), 70);
        l = FermeZone(l + Cellule(f, QString::fromLatin1(c3)), 80);
        P.Print(l + QStringLiteral("mm"));
    };
    if (!f.oscillateur)
        rangee(582, "Label69", "Label52", "Label51"); // named as the results tab heads it
    rangee(583, "Label24", "Label25", "Label26");
    // The figure is the curvature less the roller's radius: captioned as the window does.
    rangee(584, nullptr, "Label29", "Label30");
    P.Print();
    P.Print();
}

void ImprimeCapaCalcules(const FeuilleGlobique& f)
{
    Imprimante& P = Printer();
    Titre(Texte(586));
    P.Print();
    P.Print(Cadre(Cadre(Cadre(Cadre(Blancs(30) + QStringLiteral("  0%"), 40) + QStringLiteral("  25%"), 50)
                              + QStringLiteral("  50%"),
                          60)
                      + QStringLiteral("  75%"),
                  70)
            + QStringLiteral(" 100%"));
    auto rangee = [&](int texte, int premier) {
        QString l = Cadre(Blancs(5) + Texte(texte), 30);
        for (int k = 0; k < 4; ++k)
            l = FermeZone(l + f.legende(QStringLiteral("Label%1").arg(premier + k)), 40 + 10 * k);
        l += f.legende(QStringLiteral("Label%1").arg(premier + 4));
        P.Print(l);
    };
    const bool o = f.oscillateur;
    Titre(Texte(565) + QStringLiteral(" ") + Texte(600));
    rangee(289, 74);
    rangee(147, 79);
    Titre(Texte(587));
    rangee(289, 91);
    rangee(589, 119);
    rangee(599, 96);
    rangee(641, o ? 144 : 126);
    // Why a nitrided cam's limit is a bound rather than its layer's figure.
    Note(f, QStringLiteral("NoteCouche"));
    P.Print();
    Titre(Texte(588));
    Titre(Texte(641));
    rangee(565, o ? 133 : 159);
    rangee(587, o ? 138 : 164);
    Titre(Texte(599));
    rangee(565, 41);
    rangee(587, 46);
    // Why a B10 cell holds the limit torque, as the window says it.
    Note(f, QStringLiteral("NoteB10"));
}

void ImprimeCapacitesGlobique(const FeuilleGlobique& f)
{
    Imprimante& P = Printer();
    const QString police = P.FontName();
    const double taille = P.FontSize();
    P.FontName(QStringLiteral("Courier New"));
    P.FontSize(12);
    ImprimeDonnees(f);
    ImprimeGeometrie(f);
    ImprimeCapaCalcules(f);
    P.EndDoc();
    P.FontName(police);
    P.FontSize(taille);
}
