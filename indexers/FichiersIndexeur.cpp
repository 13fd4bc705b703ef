#include "FichiersIndexeur.h"

#include "indexers/calc/CalculIndexeur.h"
#include "indexers/calc/DonneesIndexeurs.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "platform/EcritureFichier.h"
#include "state/Etat.h"
#include "state/ListesLois.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace {

// The description and the point file in UTF-8, as the programs' other text files, so that
// every language reads back; the script in 8 bits, as AutoCAD reads its French commands.
QByteArray Lignes(const QStringList& lignes, bool utf8 = true)
{
    QByteArray o;
    for (const QString& l : lignes) {
        o += utf8 ? l.toUtf8() : l.toLatin1();
        o += "\r\n";
    }
    return o;
}

QString Etiquette(const QString& label, const QString& valeur)
{
    return label + QStringLiteral(" : ") + valeur;
}

QString N(double v) { return TexteNombreFichier(v); }

void Ecrit(const QString& chemin, const QByteArray& contenu) { EcritFichierSur(chemin, contenu); }

} // namespace

QString TexteAnglePression(double angle, double bout)
{
    const auto degres = [](double a) { return NombreEcran(ArrondiPair(a, 2), QStringLiteral("#.##")); };
    return degres(angle) + QStringLiteral("° (") + Texte(1815).arg(TexteNombre(AnglePressionLimite), degres(bout))
           + QLatin1Char(')');
}

QByteArray TexteCameTambour(const ChampsIndexeur& c, const QDate& date)
{
    QStringList l;
    // A description for people: worded in the working language.
    l << Texte(664);
    l << Etiquette(Texte(387), DateFichier(date));
    l << Etiquette(Texte(554), c.Modele);
    l << Etiquette(Texte(171), c.Text1);
    l << Etiquette(Texte(555), c.Text2);
    l << Etiquette(Texte(557) + QLatin1Char(' ') + Texte(558), c.Text3);
    l << Etiquette(Texte(560), c.Text12);
    l << Etiquette(Texte(575), c.Text20);
    l << Etiquette(Texte(576) + QStringLiteral(" (Maxi)"), c.Text21);
    l << Etiquette(Texte(269), c.Text5);
    l << Etiquette(Texte(596), c.Text6);
    l << Etiquette(Texte(270), c.Text7);
    l << Etiquette(Texte(595), c.Galet);
    l << Etiquette(Texte(218), c.Text8);
    l << Etiquette(Texte(744) + QStringLiteral(" (") + Texte(289) + QStringLiteral(")"), c.Text9);
    l << Etiquette(Texte(565) + QStringLiteral(" (") + Texte(289) + QStringLiteral(")"), c.Text10);
    l << Etiquette(Texte(566) + QStringLiteral(" (") + Texte(289) + QStringLiteral(")"), c.Text11);
    l << Etiquette(Texte(105), NomLoiAffiche(c.Loi));
    // The special law is its three zone widths: without them the cam cannot be made again.
    if (c.Loi == QStringLiteral("MS_Spe"))
        l << Etiquette(Texte(568), c.Text14) << Etiquette(Texte(569), c.Text15) << Etiquette(Texte(570), c.Text16);
    l << Etiquette(Texte(522), c.Text13);
    l << Etiquette(Texte(79), Texte(c.CameGauche ? 672 : 671));
    // Read by people only: the margin to the pressure angle's limit travels with the cam.
    if (const MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique; d.AnglePressionMaxi > 0)
        l << Etiquette(Texte(1814), TexteAnglePression(d.AnglePressionMaxi, d.AnglePressionBout));
    return Lignes(l);
}

namespace {
// The headings of the point file, as the window's grid words them.
QString EnteteFichierPoints(int colonne, int colonnes)
{
    if (colonne == 0)
        return Texte(770);
    if (colonne == colonnes - 1)
        return Texte(771) + QStringLiteral(" (mm)");
    return Texte(289) + QLatin1Char(' ') + QString::number(colonne);
}
} // namespace

QByteArray TexteFichierPoints(const ModeleGrille& grille)
{
    QStringList l;
    // A list for people, worded in the working language as the results tab is.
    l << Texte(669);
    const double fin = Etat.Indexeurs->DonneesIndexeurCylindrique.DureeLoi + 1;
    for (int r = 0; r < grille.Lignes() && r <= fin; ++r) {
        QStringList cellules;
        for (int c = 0; c < grille.Colonnes(); ++c)
            cellules << (r == 0 ? EnteteFichierPoints(c, grille.Colonnes()) : grille.Cellule(r, c));
        l << cellules.join(QLatin1Char(';'));
    }
    return Lignes(l);
}

QByteArray TexteScriptDessin(const ModeleGrille& grille)
{
    const MecanismeIndexeurCylindrique& d = Etat.Indexeurs->DonneesIndexeurCylindrique;
    const double L = std::numbers::pi * d.CameDiam, w = d.LargeurBande, R = d.RayonTourelle;
    const double D = Etat.Indexeurs->GaletChoisi.DiametreGalet;
    const double a = std::numbers::pi * d.AngleEntreGalets / 360;
    const double x = ArrondiPair(R * std::cos(a), 3), y = ArrondiPair(R * std::sin(a), 3);
    // The turret folded into the development: its two rollers at rest on the origin, where
    // the roller centres of the first row stand, its axis R·cos(P/2) before it.
    const QString axe = N(-x) + QStringLiteral(",0");
    QStringList l;
    l << QStringLiteral("_LINE 0,0 ") + N(L) + QStringLiteral(",0") << QString();
    l << QStringLiteral("_LINE 0,") + N(-w / 2) + ' ' + N(L) + ',' + N(-w / 2) << QString();
    l << QStringLiteral("_LINE 0,") + N(w / 2) + ' ' + N(L) + ',' + N(w / 2) << QString();
    l << QStringLiteral("_LINE 0,-10 0,10") << QString();
    l << QStringLiteral("_LINE ") + axe + QStringLiteral(" 0,") + N(y) << QString();
    l << QStringLiteral("_LINE ") + axe + QStringLiteral(" 0,") + N(-y) << QString();
    l << QStringLiteral("_CIRCLE ") + axe + QStringLiteral(" _D ") + N(2 * R);
    l << QStringLiteral("_CIRCLE 0,") + N(y) + QStringLiteral(" _D ") + N(D);
    l << QStringLiteral("_CIRCLE 0,") + N(-y) + QStringLiteral(" _D ") + N(D);
    // Every roller column, the neighbours of the rollers in mesh included: the last is the rib's.
    const int derniereColonneGalet = grille.Colonnes() - 2;
    for (int r = 1; r < grille.Lignes(); ++r) {
        for (int c = 1; c <= derniereColonneGalet && c < grille.Colonnes(); ++c) {
            const QString& cellule = grille.Cellule(r, c);
            const int s = cellule.indexOf(QStringLiteral(" , "));
            if (s < 0)
                continue;
            l << QStringLiteral("_CIRCLE ") + cellule.left(s) + ',' + cellule.mid(s + 3) + QStringLiteral(" _D ") + N(D);
        }
    }
    return Lignes(l, false);
}

namespace {

// Offers one file under a name with the filter's extension; a name typed without
// extension gets it too, so that no two files of the save take the same name.
QString DemandeFichier(const QString& titre, const QString& dossier, const QString& description,
                       const QString& extension, const QString& nom)
{
    return DialogueEnregistrerSous(titre, dossier, description, extension, nom.isEmpty() ? nom : nom + '.' + extension);
}

} // namespace

bool SauvegardeIndexeur(const ChampsIndexeur& champs, const ModeleGrille& grille)
{
    const QString titre = Texte(1120);
    // The proposed name is the study's (the law file read), in its own folder.
    const QFileInfo propose(Etat.NomFichier);
    const QString dossier = propose.isAbsolute() ? propose.absolutePath()
                                                 : QDir(Etat.CheminAppli + QStringLiteral("Profils")).absolutePath();
    const QString nom = propose.completeBaseName();

    const QString tam = DemandeFichier(titre, dossier, Texte(767), QStringLiteral("Tam"), nom);
    if (tam.isEmpty())
        return false;
    Ecrit(tam, TexteCameTambour(champs, QDate::currentDate()));

    // The other files are offered beside the description, under its name with their own
    // extension.
    const QFileInfo description(tam);
    const QString dossierSuite = description.absolutePath();
    const QString nomSuite = description.completeBaseName();
    if (Etat.SauvePoints) {
        const QString pnt = DemandeFichier(titre, dossierSuite, Texte(124), QStringLiteral("Pnt"), nomSuite);
        // The dialogs give no empty name but for a cancel, which ends the save.
        if (pnt.isEmpty())
            return true;
        Ecrit(pnt, TexteFichierPoints(grille));
    }
    if (Etat.SauveScripts) {
        const QString scr = DemandeFichier(titre, dossierSuite, Texte(513), QStringLiteral("Scr"), nomSuite);
        if (scr.isEmpty())
            return true;
        Ecrit(scr, TexteScriptDessin(grille));
    }
    return true;
}
