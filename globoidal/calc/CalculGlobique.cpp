#include "globoidal/calc/CalculGlobique.h"
#include "laws/ColonnesLoi.h"

#include "platform/EcritureFichier.h"
#include "platform/Nombres.h"
#include "platform/Plages.h"
#include "platform/SectionDoree.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

double ArrondiGlobique(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        return valeur;
    const double echelle = std::pow(10.0, decimales);
    const double y = valeur * echelle;
    if (!std::isfinite(y) || std::fabs(y) > 9e15)
        return valeur; // already beyond the decimals a double holds
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(y);
    std::fesetround(mode);
    return r / echelle;
}

QString TexteResultat(double valeur, int decimales, bool zeroLu)
{
    const QString masque = QStringLiteral("#.") + QString(decimales, QLatin1Char('#'));
    const double arrondi = ArrondiGlobique(valeur, decimales);
    // Read back from the labels by the printout and written to the files: "." always.
    if (arrondi == 0 && zeroLu)
        return NombreChamp(0.0, masque);
    // A small value is not rounded first: the screen's rule gives it its significant
    // digits, as it does to its neighbours (0.0062 is not shown 0.01 beside 0.00481).
    return NombreChamp(std::fabs(valeur) < std::pow(10.0, 1 - decimales) ? valeur : arrondi, masque);
}

void ZonesSinusModifie::CalculeConstantes()
{
    using std::numbers::pi;
    K1 = w1 / pi;
    K2 = w1 / pi - w1 / 2;
    K3 = w1 / pi + w2 / 2;
    K4 = K3 + w3 / pi;
    K5 = w1 * w1 / 8 - w1 * w1 / (pi * pi);
    K6 = w1 * w1 / 8 + (w3 * w3 - w1 * w1) / (pi * pi) - (w1 + w2) * (w1 + w2) / 8;
    K7 = K6 - w3 * (w1 + w2 + w3) / (2 * pi);
}

Avis RefusGlobique(int texte, EntreeGlobique entree) { return Avis(Tx(texte)).Sur(entree); }

Avis RefusPlageGlobique(double valeur, GrandeurPhysique grandeur, EntreeGlobique entree)
{
    return Avis(LibellePlage(TexteNombre(valeur), grandeur)).Sur(entree);
}

Avis RefusGeometrieGlobique(EntreeGlobique entree) { return Avis(Tx(535) + Libelle(" ") + Tx(536)).Sur(entree); }

Avis RefusFichierGlobique(const QString& chemin, const Libelle& raison, EntreeGlobique entree)
{
    // A law file refusal names its file first, as every file reader does.
    const Libelle fichier = chemin.isEmpty() ? Libelle() : Libelle(chemin + QStringLiteral("\r\n"));
    return Avis(fichier + raison).Sur(entree);
}

Libelle FichierLoiCourt(int lignes) { return Tx(TexteFichierLoiCourt).arg(lignes).arg(721); }

std::optional<Avis> LitFichierLoiGlobique(const QString& chemin, std::vector<LigneLoiGlobique>& lignes)
{
    const auto refus = [&chemin](const Libelle& raison) { return RefusFichierGlobique(chemin, raison, EntreeGlobique::LoiA); };
    // The system's reason, under the heading that the law cannot be read.
    const auto illisible = [&refus](const QString& lu) {
        return refus(Tx(TexteFichierLoiIllisible) + Libelle(QStringLiteral("\r\n")) + MotifLecture(lu));
    };
    QFile f(chemin);
    if (chemin.isEmpty() || !f.exists())
        return refus(Tx(TexteFichierInconnu));
    // Only a file is read: a pipe or a device would wait for bytes that never come.
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly))
        return illisible(f.errorString());
    // 721 rows of three values hold well under this; a larger file is no law point file.
    constexpr qint64 TailleMaxi = 1 << 20;
    // What the file holds, not the bound: a buffer of the bound for every file is slow.
    const QByteArray contenu = f.read(std::min(f.size(), TailleMaxi));
    if (f.error() != QFileDevice::NoError)
        return illisible(f.errorString());
    // As the law windows write it, one byte per character: UTF-16 or UTF-32 (a byte order
    // mark, or nul bytes between the characters) is no such text.
    if (contenu.startsWith("\xFF\xFE") || contenu.startsWith("\xFE\xFF") || contenu.contains('\0'))
        return refus(Tx(TexteFichierLoiPasTexte));
    QList<QByteArray> octets = contenu.split('\n');
    if (!octets.isEmpty() && octets.last().isEmpty())
        octets.removeLast(); // the end of the last line
    std::vector<LigneLoiGlobique> lues;
    lues.reserve(721);
    for (const QByteArray& o : octets) {
        if (lues.size() >= 721)
            break;
        PointCinematique p;
        if (const Libelle faute = LitLigneLoi(QString::fromLatin1(o), static_cast<int>(lues.size()) + 1, p); !faute.Vide())
            return refus(faute);
        lues.push_back({p.Position, p.Vitesse, p.Acceleration});
    }
    if (lues.size() < 721)
        return refus(FichierLoiCourt(static_cast<int>(lues.size())));
    // The columns say one motion, as every reader of law point files holds them to.
    std::vector<PointCinematique> points(lues.size());
    for (size_t r = 0; r < lues.size(); ++r)
        points[r] = {lues[r].s, lues[r].v, lues[r].a};
    if (const Libelle desaccord = RefusColonnesLoi(points); !desaccord.Vide())
        return refus(desaccord);
    lignes = std::move(lues);
    return std::nullopt;
}

LigneLoiGlobique EntreLignesFichier(const std::function<LigneLoiGlobique(int)>& ligne, int dernier, double rang,
                                    double pas)
{
    rang = std::clamp(rang, 0.0, static_cast<double>(dernier));
    const int i = std::min(static_cast<int>(std::floor(rang)), dernier);
    const double t = rang - i;
    if (t == 0 || i == dernier)
        return ligne(i);
    const LigneLoiGlobique l0 = ligne(i), l1 = ligne(i + 1);
    // Cubic Hermite on [0, 1]: values y0, y1 and slopes d0, d1 per unit of t.
    const double h00 = (1 + 2 * t) * (1 - t) * (1 - t), h10 = t * (1 - t) * (1 - t), h01 = t * t * (3 - 2 * t),
                 h11 = t * t * (t - 1);
    const auto hermite = [&](double y0, double y1, double d0, double d1) {
        return h00 * y0 + h10 * d0 + h01 * y1 + h11 * d1;
    };
    // The acceleration through rows i - 1 .. i + 2 (three at an end of the file).
    const int a = std::max(i - 1, 0), b = std::min(a + 3, dernier);
    double acc = 0;
    for (int k = a; k <= b; ++k) {
        double poids = 1;
        for (int m = a; m <= b; ++m)
            if (m != k)
                poids *= (rang - m) / (k - m);
        acc += poids * ligne(k).a;
    }
    return {hermite(l0.s, l1.s, l0.v * pas, l1.v * pas), hermite(l0.v, l1.v, l0.a * pas, l1.a * pas), acc};
}

double RapportEchelleFichier(const std::function<LigneLoiGlobique(int)>& ligne, int fin)
{
    const double h = 1.0 / fin;
    double integrale = 0, course = 0;
    LigneLoiGlobique l0 = ligne(0);
    for (int r = 0; r < fin; ++r) {
        const LigneLoiGlobique l1 = ligne(r + 1);
        // The trapezoid corrected by the slopes at both ends: exact for a cubic velocity, so
        // that a law of a few rows is judged by its scale, not by the rule's error.
        integrale += std::fabs(h * (l0.v + l1.v) / 2 + h * h * (l0.a - l1.a) / 12);
        course += std::fabs(l1.s - l0.s);
        l0 = l1;
    }
    return course > 0 ? integrale / course : 1;
}

std::optional<Avis> RefusEchelleFichier(const std::function<LigneLoiGlobique(int)>& ligne, int fin,
                                        const QString& chemin, EntreeGlobique entree)
{
    const double rapport = RapportEchelleFichier(ligne, fin);
    if (std::fabs(rapport - 1) <= EcartEchelleFichier)
        return std::nullopt;
    return RefusFichierGlobique(chemin, Tx(TexteFichierLoiEchelle).arg(Libelle(QString::number(rapport, 'g', 4))),
                                entree);
}

bool RayonTourelleAuMilieuDesGalets(bool oscillateur, int boitier)
{
    return boitier == 0 || (!oscillateur && (boitier == 7 || boitier == 8));
}

bool BoitierAReglesPropres(int boitier) { return boitier == 5 || boitier == 13; }

bool TourelleTropGrande(bool oscillateur, double entraxe, double rayon)
{
    return oscillateur ? !(rayon < entraxe) : !(rayon / 2 < entraxe);
}

std::optional<Avis> RefusCapacitesGalet(double b10, double limite)
{
    // The range of a capacity takes in 0, which no roller has: the message says more than 0.
    const auto refus = [](double valeur, EntreeGlobique entree) {
        return Avis(Tx(713).arg({TexteNombre(valeur), QStringLiteral("0"),
                                 QString::number(PlageDe(GrandeurPhysique::Charge).max, 'g', 15)}))
            .Sur(entree);
    };
    if (!(b10 > 0))
        return refus(b10, EntreeGlobique::CapaciteB10);
    if (!(limite > 0))
        return refus(limite, EntreeGlobique::CapaciteLimite);
    return std::nullopt;
}

std::optional<Avis> RefusBoitierGlobique(bool oscillateur, double entraxe, double rayon)
{
    using E = EntreeGlobique;
    for (const auto& [valeur, entree] : {std::pair{entraxe, E::Entraxe}, std::pair{rayon, E::RayonTourelle}}) {
        if (!DansPlage(valeur, PlageDe(GrandeurPhysique::Longueur)))
            return RefusPlageGlobique(valeur, GrandeurPhysique::Longueur, entree);
        if (!(valeur > 0))
            return RefusGlobique(69, entree);
    }
    if (TourelleTropGrande(oscillateur, entraxe, rayon))
        return RefusGeometrieGlobique(E::RayonTourelle);
    return std::nullopt;
}

double EcartEntreGalets(double rayon, double angle, double D)
{
    const double demi = angle / 2 * std::numbers::pi / 180;
    return 2 * (rayon * std::sin(demi) - (D / 2) * std::cos(demi));
}

std::optional<Avis> RefusGaletsSeTouchent(double rayonPrimitif, double angle, double diametre, double hauteur,
                                          double nbGalets)
{
    // The rollers stand radially: neighbours come closest at their roots. Touching or
    // overlapping there, no cam passes between them.
    const double pied = rayonPrimitif - hauteur / 2;
    const double ecart = EcartEntreGalets(pied, angle, diametre);
    if (ecart > 0)
        return std::nullopt;
    return Avis(Tx(1816).arg({Libelle(TexteNombre(ArrondiGlobique(pied, 3))),
                              Libelle(TexteNombre(ArrondiGlobique(angle, 3))), Libelle(TexteNombre(diametre)),
                              Libelle(TexteNombre(ArrondiGlobique(ecart, 3))), Libelle(TexteNombre(nbGalets))}))
        .Sur(EntreeGlobique::DiametreGalet);
}

std::optional<Avis> RefusNervuresSeRejoignent(const ExtremesGeometrie& EG, double angle)
{
    // Over the rollers' own height, by the rows' captions. The head's row is taken beyond the
    // roller's free end, in the clearance at the groove's bottom, nearest the cam's axis: no
    // roller runs there, and it stays a limit shown in red.
    const std::pair<double, int> hauteurs[2] = {{EG.EpaisseurPrimitive, 580}, {EG.EpaisseurPied, 581}};
    const auto plusMince = *std::min_element(std::begin(hauteurs), std::end(hauteurs),
                                             [](const auto& a, const auto& b) { return a.first < b.first; });
    if (plusMince.first > 0)
        return std::nullopt;
    return Avis(Tx(2040).arg({Libelle(TexteNombre(ArrondiGlobique(plusMince.first * PouceMm, 3))),
                              Tx(plusMince.second), Libelle(TexteNombre(ArrondiGlobique(angle, 3)))}))
        .Sur(EntreeGlobique::DiametreGalet);
}

std::optional<Avis> RefusGaletGlobique(double diametre, double hauteur, double b10, double limite)
{
    if (!(diametre > 0))
        return RefusGlobique(542, EntreeGlobique::DiametreGalet);
    if (!(hauteur > 0))
        return RefusGlobique(543, EntreeGlobique::HauteurGalet);
    return RefusCapacitesGalet(b10, limite);
}

double CourbureFlanc(double accRayon, double diviseur, double distance, double pression, double sinGalet)
{
    const double c = -std::cos(pression);
    const double s = std::sin(pression);
    const double k = (c / distance) * ((accRayon * c * c) / (diviseur * distance) - sinGalet * (s * s + 1));
    return k == 0 ? 1e-5 : k;
}

double ExtremeAffine(const std::function<double(double)>& g, double debut, double fin, bool plusGrand)
{
    // Signs turned so that the search always looks for the least.
    const auto h = [&](double x) { return plusGrand ? -g(x) : g(x); };
    constexpr int Pas = 24;
    const double largeur = (fin - debut) / Pas;
    int meilleur = 0;
    double valeur = h(debut);
    for (int i = 1; i <= Pas; ++i) {
        const double v = h(debut + i * largeur);
        if (v < valeur) {
            valeur = v;
            meilleur = i;
        }
    }
    const double a = debut + std::max(meilleur - 1, 0) * largeur;
    const double b = debut + std::min(meilleur + 1, Pas) * largeur;
    const EncadrementMinimum e = MinimumSectionDoree(h, a, b, 60, [](double u, double v) {
        return v - u > 1e-12 * (1 + std::fabs(u));
    });
    valeur = std::min(valeur, e.valeur);
    return plusGrand ? -valeur : valeur;
}

double PicEntre(const std::function<double(double)>& g, double debut, double fin, int n)
{
    const double pas = (fin - debut) / n;
    std::vector<std::pair<double, int>> valeurs;
    valeurs.reserve(n + 1);
    for (int i = 0; i <= n; ++i)
        valeurs.emplace_back(g(debut + i * pas), i);
    // A close second may hide the peak between its rows: the best few are refined.
    const std::size_t retenus = std::min<std::size_t>(4, valeurs.size());
    std::partial_sort(valeurs.begin(), valeurs.begin() + retenus, valeurs.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    double pic = valeurs.front().first;
    for (std::size_t k = 0; k < retenus; ++k) {
        const int i = valeurs[k].second;
        const double a = debut + std::max(i - 1, 0) * pas, b = debut + std::min(i + 1, n) * pas;
        pic = std::max(pic, ExtremeAffine(g, a, b, true));
    }
    return pic;
}

double PicFacteur(const std::function<std::pair<double, double>(double)>& loi, double f, double picAcc,
                  double debut, double fin, int n)
{
    const auto facteur = [&](double x) {
        const auto [v, a] = loi(x);
        return std::fabs(v) * (1 - f) + f * v * a / picAcc;
    };
    return std::max(0.0, PicEntre(facteur, debut, fin, n));
}

bool ChargeAuPoint(const PointBalayage& p, double charge, double precontrainte, double D, double H,
                   const RegleRayons& regle, ChargesPassage& c, ExtremesGeometrie& EG)
{
    double k1 = p.courbureMilieu, k2 = p.courbureSommet;
    const bool deuxFlancs = p.flancRecul && p.flancAvance;
    double chargeGalet;
    if (deuxFlancs) {
        chargeGalet = std::fabs(charge);
        if (charge < 0) {
            k1 = -k1;
            k2 = -k2;
        }
    } else if (p.flancRecul && charge <= precontrainte) {
        chargeGalet = precontrainte - charge;
        k1 = -k1;
        k2 = -k2;
    } else if (p.flancAvance && charge >= -precontrainte) {
        chargeGalet = charge + precontrainte;
    } else {
        return false;
    }
    const double effort = chargeGalet / p.rayon / p.cosPression;
    if (effort > c.effort)
        c.effort = effort;
    const double rcSommet = 1 / std::fabs(k2);
    double rEq;
    if (std::fabs(k1) < 1e-5) {
        rEq = D / 2;
    } else {
        const double rc = 1 / std::fabs(k1);
        const double rCame = 1 / k1 - D / 2;
        if (chargeGalet == 0)
            return false;
        if (regle.convexeSelonRayonCame ? rCame >= 0 : k1 >= 0) {
            EG.RayonConvexePrimitif = std::min(EG.RayonConvexePrimitif, rc);
            EG.RayonConvexeSommet = std::min(EG.RayonConvexeSommet, rcSommet);
        }
        if (deuxFlancs || !regle.plusPetitsRayonsDeuxFlancs) {
            EG.RayonMiniPrimitif = std::min(EG.RayonMiniPrimitif, rc);
            EG.RayonMiniSommet = std::min(EG.RayonMiniSommet, rcSommet);
        }
        rEq = rCame * (D / 2) / (rCame + D / 2);
    }
    const double pression = effort / H / rEq;
    if (pression > c.pression)
        c.pression = pression;
    const double indice = effort * rEq / H;
    if (indice > c.indice)
        c.indice = indice;
    if (chargeGalet != 0) {
        const double tours = p.distance * p.pasCame / D / std::numbers::pi / p.cosPression;
        c.cycles += std::pow(effort, 10.0 / 3) * tours;
    }
    return chargeGalet > 0;
}

void CapacitesPasse::GardePlusFaibles(const CapacitesPasse& autre)
{
    for (double CapacitesPasse::*c :
         {&CapacitesPasse::DureeGalet, &CapacitesPasse::DureeCameTrempee, &CapacitesPasse::DureeCameNitruree,
          &CapacitesPasse::LimiteGalet, &CapacitesPasse::LimiteCameTrempee, &CapacitesPasse::LimiteCameNitruree,
          &CapacitesPasse::CoucheNitruree})
        if (autre.*c < this->*c)
            this->*c = autre.*c;
}

CapacitesPasse CapacitesPassage(const ChargesPassage& charges, double b10Galet, double limiteGalet,
                                double diviseurCycles, double facteurB10, double lambda)
{
    // The loads as the formulas take them; the pass's own stay as they were.
    const auto pasNul = [](double v) { return v == 0 ? 1e-9 : v; };
    const ChargesPassage c{pasNul(charges.pression), pasNul(charges.effort), pasNul(charges.indice),
                           pasNul(charges.cycles)};
    CapacitesPasse T;
    T.DureeGalet = b10Galet * 100 / std::pow(24 * c.cycles / diviseurCycles, 0.3) * facteurB10;
    const double gain = std::pow(lambda, 0.3);
    T.DureeCameTrempee = 38.5 * CapaciteCameTrempee / c.pression * gain;
    T.DureeCameNitruree = 38.5 * CapaciteCameNitruree / c.pression * gain;
    T.LimiteGalet = limiteGalet * 100 / c.effort;
    T.LimiteCameTrempee = 100 * CapaciteCameTrempee / c.pression;
    T.LimiteCameNitruree = 100 * CapaciteCameNitruree / c.pression;
    T.CoucheNitruree = CapaciteCoucheNitruree / c.indice;
    return T;
}

void CapacitesMecanisme(CapacitesNiveau& T, bool arbreNulIgnore)
{
    const CapacitesPasse& p = T.parties;
    const bool arbre = !arbreNulIgnore || T.ArbreEntree != 0;
    T.LimiteTrempee = p.LimiteGalet;
    if (p.LimiteCameTrempee < T.LimiteTrempee)
        T.LimiteTrempee = p.LimiteCameTrempee;
    if (arbre && T.ArbreEntree < T.LimiteTrempee)
        T.LimiteTrempee = T.ArbreEntree;
    // The nitrided cam: the greater of its own limit and its layer's, the layer's taken no
    // further than the hardened cam's.
    double X;
    if (p.CoucheNitruree > p.LimiteCameTrempee)
        X = p.LimiteCameTrempee;
    else if (p.LimiteCameNitruree < p.CoucheNitruree)
        X = p.CoucheNitruree;
    else
        X = p.LimiteCameNitruree;
    T.CameNitruree = X;
    T.CoucheBornee = X != p.CoucheNitruree;
    T.LimiteNitruree = p.LimiteGalet;
    if (X < T.LimiteNitruree)
        T.LimiteNitruree = X;
    if (arbre && T.ArbreEntree < T.LimiteNitruree)
        T.LimiteNitruree = T.ArbreEntree;
    T.DureeTrempee = p.DureeCameTrempee;
    if (p.DureeGalet < T.DureeTrempee)
        T.DureeTrempee = p.DureeGalet;
    // A cam's B10 torque is the same share of its limit whatever its surface (the hardened
    // cam's to its limit, the nitrided cam's to its contact limit): the nitrided cam's life
    // follows the limit that governs it, at every share of inertia alike.
    T.DureeNitruree = p.DureeCameNitruree * (X / p.LimiteCameNitruree);
    if (p.DureeGalet < T.DureeNitruree)
        T.DureeNitruree = p.DureeGalet;
}

double InertieTourelleGlobique(double nbGalets, double D, double H, double rayon, double inertieBoitier)
{
    return nbGalets * 6.30168e-05 * D * D * H * (rayon * rayon + D * D / 8 + H * H / 12) + inertieBoitier;
}

void ResultatsCommunsGlobiques::Remplit(const ExtremesGeometrie& EG, double D,
                                        const std::array<CapacitesNiveau, NbNiveaux>& niveaux)
{
    EpaisseurPied = {EG.EpaisseurPied * PouceMm, EG.EpaisseurPied < D / 4 || EG.EpaisseurPied < 0.25};
    EpaisseurPrimitive = {EG.EpaisseurPrimitive * PouceMm, EG.EpaisseurPrimitive < D / 4 || EG.EpaisseurPrimitive < 0.28};
    EpaisseurSommet = {EG.EpaisseurSommet * PouceMm, EG.EpaisseurSommet < D / 4 || EG.EpaisseurSommet < 0.28};
    AnglePression = {EG.AnglePressionMaxi * DegresParRadian, EG.AnglePressionMaxi * DegresParRadian > 53};
    // At the limit as shown: a radius that shows 0 leaves no flank.
    auto rayonMoinsGalet = [&](double a, double b) {
        const double valeur = (std::min(a, b) - D / 2) * PouceMm;
        return GrandeurLimitee{valeur, Val(TexteResultat(valeur, 3, true)) <= 0};
    };
    RayonPrimitifMoinsGalet = rayonMoinsGalet(EG.RayonMiniPrimitif, EG.RayonConvexePrimitif);
    RayonSommetMoinsGalet = rayonMoinsGalet(EG.RayonMiniSommet, EG.RayonConvexeSommet);
    for (int l = 0; l < NbNiveaux; ++l) {
        const CapacitesNiveau& n = niveaux[l];
        DureeGalet[l] = n.parties.DureeGalet * NmParLbfPouceGlobique;
        DureeCameTrempee[l] = n.parties.DureeCameTrempee * NmParLbfPouceGlobique;
        LimiteGalet[l] = n.parties.LimiteGalet * NmParLbfPouceGlobique;
        LimiteCameTrempee[l] = n.parties.LimiteCameTrempee * NmParLbfPouceGlobique;
        LimiteCameNitruree[l] = n.CameNitruree * NmParLbfPouceGlobique;
        CoucheBornee[l] = n.CoucheBornee;
        ArbreEntree[l] = n.ArbreEntree * NmParLbfPouceGlobique;
        DureeTrempeeBornee[l] = n.DureeTrempee > n.LimiteTrempee;
        DureeNitrureeBornee[l] = n.DureeNitruree > n.LimiteNitruree;
        DureeMecanismeTrempee[l] = std::min(n.DureeTrempee, n.LimiteTrempee) * NmParLbfPouceGlobique;
        DureeMecanismeNitruree[l] = std::min(n.DureeNitruree, n.LimiteNitruree) * NmParLbfPouceGlobique;
        LimiteMecanismeTrempee[l] = n.LimiteTrempee * NmParLbfPouceGlobique;
        LimiteMecanismeNitruree[l] = n.LimiteNitruree * NmParLbfPouceGlobique;
    }
}

bool ResultatsCommunsGlobiques::DureesBornees() const
{
    for (int l = 0; l < NbNiveaux; ++l)
        if (DureeTrempeeBornee[l] || DureeNitrureeBornee[l])
            return true;
    return false;
}

bool ResultatsCommunsGlobiques::CouchesBornees() const
{
    for (bool b : CoucheBornee)
        if (b)
            return true;
    return false;
}

bool ResultatsCommunsGlobiques::Finis() const
{
    for (const GrandeurLimitee* g : {&EpaisseurPied, &EpaisseurPrimitive, &EpaisseurSommet, &AnglePression,
                                     &RayonPrimitifMoinsGalet, &RayonSommetMoinsGalet})
        if (!std::isfinite(g->valeur))
            return false;
    for (const CouplesNiveaux* c : {&DureeGalet, &DureeCameTrempee, &LimiteGalet, &LimiteCameTrempee, &LimiteCameNitruree,
                                    &ArbreEntree, &DureeMecanismeTrempee, &DureeMecanismeNitruree,
                                    &LimiteMecanismeTrempee, &LimiteMecanismeNitruree})
        for (double v : *c)
            if (!std::isfinite(v))
                return false;
    return true;
}
