#include "Calculateur.h"

#include "inertia/calc/Calcul.h"
#include "Solides.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/Etat.h"
#include "platform/Plages.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// "The inner diameter d must be smaller than the outer diameter D."
constexpr int TexteAlesageTropLarge = 778;
// "Choose the kind of solid first ...": "+" before any kind.
constexpr int TexteGenreManquant = 2290;
// "This required value is empty".
constexpr int TexteDonneeVide = 1920;
// The kinds whose mass field is no solid's mass: a part given by its inertia, and the
// conveyor (its translating mass).
constexpr int CodeInertieDonnee = 17;
constexpr int CodeConvoyeur = 18;

// The numbers of a list row: as computed, or read from its texts.
std::array<double, 4> ValeursLigne(const ListeSolides& l, size_t r)
{
    if (r < l.Valeurs.size())
        return l.Valeurs[r];
    std::array<double, 4> v{};
    for (int k = 0; k < 4; ++k)
        v[k] = Val(l.Lignes[r][k + 1]);
    return v;
}

// The totals of the rows, each summed from the numbers: a list emptied again totals 0.
std::array<double, 4> SommeLignes(const ListeSolides& l)
{
    std::array<double, 4> t{};
    for (size_t r = 1; r < l.Lignes.size(); ++r) {
        const std::array<double, 4> v = ValeursLigne(l, r);
        for (int k = 0; k < 4; ++k)
            t[k] += v[k];
    }
    return t;
}

// The totals as the list shows them: the sum of the rows' values, shown as a row's value
// is, not the sum of their rounded texts.
std::array<QString, 4> TotauxDesValeurs(const ListeSolides& l)
{
    const std::array<double, 4> somme = SommeLignes(l);
    std::array<QString, 4> t;
    for (int k = 0; k < 4; ++k)
        t[k] = TexteResultat(somme[k], k);
    return t;
}

// The panel's values as the calculation reads them.
DonneesSolide DonneesPanneau(const PanneauInerties& p)
{
    DonneesSolide donnees;
    // A kind from an earlier opening is no kind of this panel until it shows it.
    donnees.code = p.Image1.isEmpty() ? 0 : Etat.TypeObjet;
    // A density only when chosen: with neither option selected (a window just opened) the
    // field is a mass.
    donnees.densite = p.MasseSpecifique;
    donnees.X = Val(p.Text3.texte);
    for (int k = 0; k < 4; ++k) {
        donnees.champs[k] = Val(p.Dimensions[k].texte);
        donnees.textes[k] = p.Dimensions[k].texte;
    }
    return donnees;
}

} // namespace

QString TexteResultat(double valeur, int k)
{
    // Shown alike in the results, the list and on paper: kilograms and torques to the
    // hundredth, inertia to the thousandth as the list's mask has it; a value below a
    // hundred of the last place keeps three significant digits (0.1125 kgm² is not 0.11).
    static const int decimales[4] = {2, 3, 2, 2};
    int d = decimales[k];
    if (std::isfinite(valeur) && std::fabs(valeur) >= 1e-9)
        d = std::max(d, 2 - static_cast<int>(std::floor(std::log10(std::fabs(valeur)))));
    // The list keeps this text and sums it back: "." always.
    return NombreChamp(valeur, QStringLiteral("#####.") + QString(d, QLatin1Char('#')));
}

QString TexteDouble(double valeur)
{
    if (valeur == 0)
        return QStringLiteral("0");
    return QString::number(valeur, 'g', 15).replace(QLatin1Char('e'), QLatin1Char('E'));
}

QString CheminImage(const QString& nom)
{
    const QString chemin = Etat.CheminAppli + nom;
    if (QFileInfo(chemin).isFile())
        return chemin;
    const QFileInfo cible(chemin);
    const QDir dossier = cible.absoluteDir();
    for (const QString& f : dossier.entryList(QDir::Files))
        if (f.compare(cible.fileName(), Qt::CaseInsensitive) == 0)
            return dossier.filePath(f);
    throw ErreurExecution(QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(chemin)));
}

Calculateur::Calculateur()
{
    LigneListe titres;
    const char* fixes[] = {"", "M. Tot", nullptr, nullptr, nullptr, "T M", "Qté", "Ap/In", "U. M.", "µ",
                           "R", "D", "d", "H", "N"};
    for (int c = 0; c < ColonnesListe; ++c)
        titres[c] = fixes[c] ? QString::fromUtf8(fixes[c]) : QString();
    // The shown headings in the working language; the hidden columns keep their keys.
    titres[1] = Texte(192);
    titres[6] = Texte(494);
    titres[7] = Texte(495);
    titres[2] = Texte(343);
    titres[3] = Texte(344);
    titres[4] = Texte(345);
    Liste.Lignes.push_back(titres);
    Liste.Icones.push_back(0);
    Liste.Totaux[0] = Texte(1121);
    Panneau.Label1.legende = Texte(192);
    // A number by its value: "1.0" typed over "1" is no change.
    Calcul.SuitValeur([this] { return Panneau.Text1.texte; });
    Calcul.SuitValeur([this] { return Panneau.Text2.texte; });
    Calcul.SuitValeur([this] { return Panneau.Text3.texte; });
    for (size_t k = 0; k < Panneau.Dimensions.size(); ++k)
        Calcul.SuitValeur([this, k] { return Panneau.Dimensions[k].texte; });
    Calcul.SuitValeur([this] { return Panneau.MasseTotal ? QStringLiteral("MasseTotal") : QStringLiteral("Densite"); });
    Calcul.SuitValeur([] { return QStringLiteral("Type%1").arg(Etat.TypeObjet); });
}

const Solide* Calculateur::SolidePanneau() const
{
    // The panel shows a kind once one was chosen or taken back: it has its picture.
    return Panneau.Image1.isEmpty() ? nullptr : SolideDeCode(Etat.TypeObjet);
}

QString Calculateur::LegendeMasse() const
{
    // The conveyor's mass field is its translating mass.
    const Solide* s = SolidePanneau();
    return Texte(s && s->code == CodeConvoyeur ? 354 : 192);
}

void Calculateur::InitialisePanneau()
{
    PanneauInerties& p = Panneau;
    p.Label1.legende = LegendeMasse();
    for (EtiquettePanneau& l : p.Lettres)
        l.legende.clear();
    EffaceResultats();
    p.Text1.texte = QStringLiteral("1");
    p.Text2.texte = QStringLiteral("1");
    p.Text3.texte.clear();
    for (ChampPanneau& c : p.Dimensions)
        c.texte.clear();
    // The density only for a kind with a volume: with no kind, or a kind given by its
    // mass, the field is a mass.
    const Solide* s = SolidePanneau();
    p.MasseSpecifiqueVisible = s && DensiteAdmise(s->code);
    p.MasseTotalVisible = true;
    SelectionneMasseTotal();
    for (int k = 0; k < 4; ++k) {
        p.Dimensions[k].visible = false;
        p.UnitesVisibles[k] = false;
    }
}

void Calculateur::MasseTotal_Click()
{
    PanneauInerties& p = Panneau;
    p.Label1.legende = LegendeMasse();
    p.Label6 = QStringLiteral("kg");
    p.Text3.texte.clear();
    // Results of the other option stay greyed until the field gives new ones.
    CalculeObjet();
    if (p.Text1.visible)
        p.Focus = QStringLiteral("Text1");
}

void Calculateur::MasseSpecifique_Click()
{
    PanneauInerties& p = Panneau;
    p.Label1.legende = Texte(338);
    p.Label6 = QStringLiteral("kg/m³");
    p.Text3.texte = QStringLiteral("7850");
    CalculeObjet();
    if (p.Text1.visible)
        p.Focus = QStringLiteral("Text1");
}

void Calculateur::SelectionneMasseTotal()
{
    const bool change = Panneau.MasseSpecifique;
    Panneau.MasseTotal = true;
    Panneau.MasseSpecifique = false;
    if (change)
        MasseTotal_Click();
}

void Calculateur::SelectionneMasseSpecifique()
{
    const bool change = Panneau.MasseTotal;
    Panneau.MasseSpecifique = true;
    Panneau.MasseTotal = false;
    if (change)
        MasseSpecifique_Click();
}

QString Calculateur::SuivantEntree(const QString& champ) const
{
    const PanneauInerties& p = Panneau;
    const QString plus = QStringLiteral("Plus");
    // The dimension rows after row k that are shown, first one wins.
    auto dimensionApres = [&](int k) {
        for (int j = k; j < 4; ++j)
            if (p.Dimensions[j].visible)
                return QStringLiteral("Text%1").arg(j + 5);
        return plus;
    };
    if (champ == QLatin1String("Text1"))
        return p.Text2.visible ? QStringLiteral("Text2") : plus;
    if (champ == QLatin1String("Text2"))
        return p.Text3.visible ? QStringLiteral("Text3") : plus;
    if (champ == QLatin1String("Text3"))
        return dimensionApres(0);
    if (champ == QLatin1String("Text5"))
        return dimensionApres(1);
    if (champ == QLatin1String("Text6"))
        return dimensionApres(2);
    if (champ == QLatin1String("Text7"))
        return dimensionApres(3);
    return plus;
}

void Calculateur::PrepareSolide(int code)
{
    const Solide* s = SolideDeCode(code);
    if (!s)
        return;
    PanneauInerties& p = Panneau;
    p.Image1 = CheminImage(QString::fromLatin1(s->image));
    Etat.TypeObjet = code;
    InitialisePanneau();
    for (int k = 0; k < 4; ++k)
        if (s->lignes[k].Utilisee()) {
            p.Lettres[k] = {s->lignes[k].Legende(), true};
            p.Dimensions[k].visible = true;
            p.UnitesVisibles[k] = true;
            p.Unites[k] = QString::fromUtf8(s->lignes[k].unite);
        }
    if (s->masse == ModeMasse::DensiteChoisie)
        SelectionneMasseSpecifique();
}

void Calculateur::ChoisitSolide(int code)
{
    if (const Solide* s = SolideDeCode(code)) {
        // The first kind keeps what was typed before it (the panel already showed its mass):
        // the quantity, the ratio and the mass, unless the kind asks for a density instead.
        const bool premier = !SolidePanneau();
        const QString quantite = Panneau.Text1.texte, rapport = Panneau.Text2.texte, masse = Panneau.Text3.texte;
        Panneau.Image3 = s->icone;
        PrepareSolide(code);
        if (premier) {
            Panneau.Text1.texte = quantite;
            Panneau.Text2.texte = rapport;
            if (Panneau.MasseTotal)
                Panneau.Text3.texte = masse;
        }
        // The kind chosen, the quantity is what is typed next.
        if (Panneau.Text1.visible)
            Panneau.Focus = QStringLiteral("Text1");
    }
}

GrandeurPhysique Calculateur::GrandeurLigne(int k) const
{
    // Before any kind the rows are sizes; after, each holds what its kind says (a length,
    // an inertia, a torque, a mass, a friction coefficient, an angle, a count of sides).
    const Solide* s = SolideDeCode(Etat.TypeObjet);
    return s ? s->lignes[static_cast<size_t>(k)].grandeur : GrandeurPhysique::Longueur;
}

std::pair<QString, QString> Calculateur::ChampHorsPlage() const
{
    const PanneauInerties& p = Panneau;
    std::vector<std::tuple<QString, const ChampPanneau*, GrandeurPhysique>> champs = {
        {QStringLiteral("Text1"), &p.Text1, GrandeurPhysique::Quantite},
        {QStringLiteral("Text2"), &p.Text2, GrandeurPhysique::RapportReduction},
        {QStringLiteral("Text3"), &p.Text3, p.MasseSpecifique ? GrandeurPhysique::MasseVolumique : GrandeurPhysique::Masse}};
    for (int k = 0; k < 4; ++k)
        champs.emplace_back(QStringLiteral("Text%1").arg(5 + k), &p.Dimensions[static_cast<size_t>(k)], GrandeurLigne(k));
    for (const auto& [nom, champ, g] : champs)
        if (champ->visible && !LitGrandeur(champ->texte, g))
            return {nom, MessagePlage(champ->texte, g)};
    return {};
}

QString Calculateur::RefusDuChamp(const QString& nom) const
{
    if (!SolidePanneau() || !ChampHorsPlage().first.isEmpty())
        return {};
    const ResultatSolide r = CalculeSolide(DonneesPanneau(Panneau));
    // A rule between two dimensions is told as either is left: the one left last is the
    // one that breaks it, whichever the message names.
    bool enCause = false;
    for (DimensionSolide d : DimensionsEnCause(r))
        enCause = enCause || QStringLiteral("Text%1").arg(4 + static_cast<int>(d)) == nom;
    if (!enCause)
        return {};
    if (r.issue == IssueCalcul::Efface)
        return Texte(TexteAlesageTropLarge);
    return r.refus->Texte();
}

bool Calculateur::RefusEntreDimensions() const
{
    if (!SolidePanneau() || !ChampHorsPlage().first.isEmpty())
        return false;
    const std::vector<DimensionSolide> d = DimensionsEnCause(CalculeSolide(DonneesPanneau(Panneau)));
    return d.size() >= 2 && std::any_of(d.begin(), d.end(), [&d](DimensionSolide x) { return x != d.front(); });
}

std::pair<QString, QString> Calculateur::ChampManquant() const
{
    const PanneauInerties& p = Panneau;
    const Solide* s = SolideDeCode(Etat.TypeObjet);
    // Before any kind the size rows have no caption and are no input.
    if (!s)
        return {};
    QString premier;
    for (int k = 0; k < 4; ++k) {
        const ChampPanneau& c = p.Dimensions[static_cast<size_t>(k)];
        if (!c.visible)
            continue;
        const QString nom = QStringLiteral("Text%1").arg(5 + k);
        if (premier.isEmpty())
            premier = nom;
        if (Val(c.texte) == 0)
            return {nom, MessagePlage(c.texte, GrandeurLigne(k))};
    }
    if (premier.isEmpty())
        return {};
    // No size missing: the dimensions disagree in sign (a lever arm against its angle).
    return {premier, MessagePlage(p.Dimensions[0].texte, GrandeurLigne(0))};
}

bool Calculateur::CalculeObjet(const QString& saisi)
{
    const SuiviCalcul::EnCours enCours(Calcul);
    const bool dit = CalculeResultats(saisi);
    // Whatever stopped the calculation (a value refused, cut, emptied or out of range, a
    // part not yet typed), the last results stay on show, greyed as of other values: never
    // blanked unsaid, and "+" will not list them.
    if (!Calcul.Courant())
        Calcul.Oublie();
    return dit;
}

bool Calculateur::CalculeResultats(const QString& saisi)
{
    PanneauInerties& p = Panneau;
    // A value out of its range computes nothing, as an incomplete one (the message comes
    // when the solid is added).
    if (!ChampHorsPlage().first.isEmpty())
        return false;
    const double Q = Val(p.Text1.texte), i = Val(p.Text2.texte);
    if (!(Q * i > 0))
        return false;
    const ResultatSolide r = CalculeSolide(DonneesPanneau(p));
    switch (r.issue) {
    case IssueCalcul::Arret:
        return false;
    case IssueCalcul::Efface:
        // No solid left (a bore as wide as the outside): nothing new, as for a part missing.
        return false;
    case IssueCalcul::Refuse: {
        // While a field is typed in, a refusal only leaves the results greyed: what is typed
        // stays as typed ("1" on the way to "12" sides), and the refusal is said as the field
        // is left (RefusDuChamp) or by "+".
        if (!saisi.isEmpty())
            return false;
        const Avis& refus = *r.refus;
        // Said after the caption of the dimension it names, Text5 to Text8, which keeps what
        // was typed.
        p.Refus = refus.Texte();
        p.RefusIcone = refus.icone;
        p.Focus = QStringLiteral("Text%1").arg(4 + refus.champ);
        return true;
    }
    case IssueCalcul::Calcule:
        break;
    }
    const double masse = r.M * Q, inertie = r.J * Q / (i * i), frottement = r.Tf * Q / i, travail = r.Tw * Q / i;
    // A ratio so small that its square vanishes would show infinities: nothing new is shown.
    for (double v : {masse, inertie, frottement, travail})
        if (!std::isfinite(v))
            return false;
    AfficheResultats({masse, inertie, frottement, travail});
    // No kind yet: the mass of the quantity typed is a figure whatever the shape, the inertia
    // and the torques are none until the shape is known (not a zero).
    if (!SolidePanneau()) {
        p.Label17.clear();
        p.Label21.clear();
        p.Label22.clear();
    }
    Calcul.Garde(p.Resultats);
    return false;
}

void Calculateur::AfficheResultats(const std::array<double, 4>& valeurs)
{
    PanneauInerties& p = Panneau;
    p.Resultats = valeurs;
    QString* labels[4] = {&p.Label14, &p.Label17, &p.Label21, &p.Label22};
    for (int k = 0; k < 4; ++k)
        *labels[k] = TexteResultat(valeurs[k], k);
}

void Calculateur::EffaceResultats()
{
    PanneauInerties& p = Panneau;
    QString* labels[4] = {&p.Label14, &p.Label17, &p.Label21, &p.Label22};
    for (int k = 0; k < 4; ++k) {
        labels[k]->clear();
        p.Resultats[k] = 0;
    }
    Calcul.Efface();
}

void Calculateur::AjouteObjet()
{
    PanneauInerties& p = Panneau;
    // No kind chosen: what is missing is said; the keys go back to the field the person was in.
    if (!SolidePanneau()) {
        MsgBox(Texte(TexteGenreManquant), Icone::Information);
        return;
    }
    // The first field the kind needs, in tab order, that is out of its range or empty. The
    // mass of a solid given by its mass reads empty as 0, which leaves no solid: it is needed
    // as a field whose range has no 0 (only the part given by its inertia and the conveyor
    // may go without it).
    auto [champ, message] = ChampHorsPlage();
    const Solide* genre = SolidePanneau();
    const bool masseManquante = p.MasseTotal && p.Text3.visible && genre->code != CodeInertieDonnee &&
                              genre->code != CodeConvoyeur && p.Text3.texte.trimmed().isEmpty();
    if (masseManquante && champ != QLatin1String("Text1") && champ != QLatin1String("Text2")) {
        champ = QStringLiteral("Text3");
        message = Texte(TexteDonneeVide);
    }
    if (!champ.isEmpty()) {
        p.Refus = message;
        p.Focus = champ;
        return;
    }
    // A bore as wide as the outside leaves no solid: said here, as the results only vanish.
    if (CalculeSolide(DonneesPanneau(p)).issue == IssueCalcul::Efface) {
        p.Refus = Texte(TexteAlesageTropLarge);
        p.Focus = QStringLiteral("Text7");
        return;
    }
    // Only results of the fields as they read are listed. This window has no Calculate:
    // "+" computes the fields as they read, and what stops it is said, its field named.
    if (!Calcul.Courant()) {
        const bool dit = CalculeObjet();
        if (dit)
            return;
        if (!Calcul.Courant()) {
            if (const auto [champ, message] = ChampManquant(); !champ.isEmpty()) {
                p.Refus = message;
                p.Focus = champ;
            }
            return;
        }
    }
    const std::array<double, 4> valeurs = Calcul.ResultatsGardes();
    // Nothing to add only when every result is zero: a mass with an opposite torque
    // of the same size is a solid all the same.
    if (valeurs[0] == 0 && valeurs[1] == 0 && valeurs[2] == 0 && valeurs[3] == 0) {
        // An empty mass reads as 0 (a part given by its torques only): with nothing else
        // typed, what is missing is said all the same, its field named. A typed mass is the
        // mass shown: when that is zero, the mass is what is missing, not a size the kind
        // does not need with a mass (a disc's thickness).
        const Solide* s = SolidePanneau();
        const bool masseEnCause = p.MasseTotal && s && s->code != CodeInertieDonnee && s->code != CodeConvoyeur &&
                                  Val(p.Text3.texte) == 0;
        auto [champ, message] = masseEnCause ? std::pair<QString, QString>{} : ChampManquant();
        if (champ.isEmpty() && p.Text3.visible) {
            champ = QStringLiteral("Text3");
            // Its range allows 0: the text says a value other than zero is needed.
            constexpr int TexteDonneeNulle = 69;
            message = Texte(TexteDonneeNulle);
        }
        if (!champ.isEmpty()) {
            p.Refus = message;
            p.Focus = champ;
        }
        return;
    }
    // The rows' own ranges keep mass, inertia and friction from going negative; a working
    // total below zero is a load that drives, a result like any other.
    LigneListe ligne;
    for (int k = 0; k < 4; ++k)
        ligne[k + 1] = TexteResultat(valeurs[k], k);
    ligne[5] = p.MasseTotal ? QStringLiteral("True") : QStringLiteral("False");
    ligne[6] = p.Text1.texte;
    ligne[7] = p.Text2.texte;
    ligne[8] = p.Text3.texte;
    ligne[9] = QStringLiteral("1");
    for (int k = 0; k < 4; ++k)
        ligne[10 + k] = p.Dimensions[k].texte;
    ligne[14] = QString::number(Etat.TypeObjet);
    // Rows listed without their numbers read their texts.
    while (Liste.Valeurs.size() < Liste.Lignes.size())
        Liste.Valeurs.push_back(ValeursLigne(Liste, Liste.Valeurs.size()));
    Liste.Lignes.push_back(ligne);
    Liste.Valeurs.push_back(valeurs);
    const std::array<QString, 4> textes = TotauxDesValeurs(Liste);
    for (int k = 0; k < 4; ++k)
        Liste.Totaux[k + 1] = textes[k];
    Liste.Icones.push_back(p.Image3);
    Liste.Ligne = static_cast<int>(Liste.Lignes.size()) - 1;

    // Ready for the next solid of the same kind.
    std::array<bool, 4> visibles, unites;
    std::array<QString, 4> lettres;
    for (int k = 0; k < 4; ++k) {
        visibles[k] = p.Dimensions[k].visible;
        unites[k] = p.UnitesVisibles[k];
        lettres[k] = p.Lettres[k].legende;
    }
    InitialisePanneau();
    for (int k = 0; k < 4; ++k) {
        p.Dimensions[k].visible = visibles[k];
        p.UnitesVisibles[k] = unites[k];
        p.Lettres[k].legende = lettres[k];
    }
}

void Calculateur::ReprendObjet()
{
    const int r = Liste.Ligne;
    if (r < 1 || r >= static_cast<int>(Liste.Lignes.size()))
        return; // the headings, or no row
    const LigneListe ligne = Liste.Lignes[r];
    const std::array<double, 4> valeurs = ValeursLigne(Liste, static_cast<size_t>(r));
    if (valeurs[0] == 0 && valeurs[1] == 0 && valeurs[2] == 0 && valeurs[3] == 0)
        return;
    // Everything that may fail is checked before the totals change, so a failure
    // leaves the list and its totals as they were.
    // The solid's code the list keeps; one no int holds is no solid's.
    const double codeLu = Val(ligne[14]);
    const int code = std::fabs(codeLu) <= 1e9 ? static_cast<int>(std::nearbyint(codeLu)) : 0;
    const Solide* s = SolideDeCode(code);
    if (s)
        CheminImage(QString::fromLatin1(s->image));

    Etat.TypeObjet = code;
    Panneau.Image3 = Liste.Icones[r];
    RechargeObjet();
    // The mode the solid was given in, with its caption and unit. A kind that takes
    // a mass only (or no kind) was given by its mass, whatever option was in force.
    if (ligne[5] == QLatin1String("True") || !s || s->masse == ModeMasse::MasseSeule)
        SelectionneMasseTotal();
    else
        SelectionneMasseSpecifique();
    Panneau.Text1.texte = ligne[6];
    Panneau.Text2.texte = ligne[7];
    Panneau.Text3.texte = ligne[8];
    CalculeObjet();
    Liste.Lignes.erase(Liste.Lignes.begin() + r);
    if (static_cast<size_t>(r) < Liste.Valeurs.size())
        Liste.Valeurs.erase(Liste.Valeurs.begin() + r);
    Liste.Icones.erase(Liste.Icones.begin() + r);
    const std::array<QString, 4> totaux = TotauxDesValeurs(Liste);
    for (int k = 0; k < 4; ++k)
        Liste.Totaux[k + 1] = totaux[k];
    Liste.Ligne = std::min(r, static_cast<int>(Liste.Lignes.size()) - 1);
}

void Calculateur::RechargeObjet()
{
    const int r = Liste.Ligne;
    const Solide* s = SolideDeCode(Etat.TypeObjet);
    if (r < 0 || r >= static_cast<int>(Liste.Lignes.size()))
        return;
    if (!s) {
        // A mass typed before any kind: the panel of no kind, no picture of another.
        Panneau.Image1.clear();
        InitialisePanneau();
        return;
    }
    const LigneListe ligne = Liste.Lignes[r];
    PrepareSolide(s->code);
    for (int k = 0; k < 4; ++k)
        if (s->lignes[k].Utilisee())
            Panneau.Dimensions[k].texte = ligne[10 + k];
}
