// What the calculator window holds, apart from its widgets: the input panel with its
// result labels, the list of solids with its totals, and the commands that work on
// them. The window shows this state and passes its events here.
#pragma once

#include "platform/Avis.h"
#include "platform/Plages.h"
#include "state/CalculGardeFenetre.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

struct Solide;

// A text box of the panel.
struct ChampPanneau {
    QString texte;
    bool visible = true;
};

// A label whose caption and visibility the commands change.
struct EtiquettePanneau {
    QString legende;
    bool visible = true;
};

struct PanneauInerties {
    ChampPanneau Text1{QStringLiteral("1")}, Text2{QStringLiteral("1")}, Text3;
    // The dimension rows Text5 to Text8, their letter labels Label7 to Label10 and
    // their unit labels Label4, Label19, Label20, Label25 (each the unit of what its row holds).
    std::array<ChampPanneau, 4> Dimensions;
    std::array<EtiquettePanneau, 4> Lettres{{{QString(), false}, {QString(), false}, {QString(), false},
                                             {QString(), false}}};
    std::array<bool, 4> UnitesVisibles{};
    std::array<QString, 4> Unites{QStringLiteral("mm"), QStringLiteral("mm"), QStringLiteral("mm"), QStringLiteral("mm")};
    EtiquettePanneau Label1; // caption of the mass field
    QString Label6 = QStringLiteral("kg");
    // The two options; neither is selected until a kind is chosen.
    bool MasseTotal = false, MasseSpecifique = false;
    // No kind yet: the field is a mass, no density is offered.
    bool MasseTotalVisible = true, MasseSpecifiqueVisible = false;
    // The results: mass, inertia, friction and working torques, and the numbers they
    // show (the list and its totals take the numbers, not the texts).
    QString Label14, Label17, Label21, Label22;
    std::array<double, 4> Resultats{};
    // The kind's drawing (path of its bitmap) and icon (image list index).
    QString Image1;
    int Image3 = 0;
    // The field that a command gave the focus to ("Text1", "Text5" ...), for the window.
    QString Focus;
    // The refusal of that field, for the window to show with the field's caption, and its icon.
    QString Refus;
    Icone RefusIcone = Icone::Exclamation;
};

// Number of columns of the list.
constexpr int ColonnesListe = 15;
using LigneListe = std::array<QString, ColonnesListe>;

struct ListeSolides {
    // Row 0 holds the headings; rows 1 to n the solids in the order added.
    std::vector<LigneListe> Lignes;
    std::vector<int> Icones; // icon of each row (0 for the headings)
    // The numbers of columns 1 to 4 of each row, as computed (row 0: zeros). A row
    // without them reads its texts.
    std::vector<std::array<double, 4>> Valeurs;
    int Ligne = 0;           // current row
    // The totals row: text 385 then the four totals (empty until a solid is added).
    std::array<QString, 5> Totaux;
};

struct Calculateur {
    PanneauInerties Panneau;
    ListeSolides Liste;
    // The panel's results with the fields they came from (its texts, the mass option and
    // the kind): "+" lists them only together.
    CalculGardeFenetre<std::array<double, 4>> Calcul;

    // The window as it loads: empty list with its headings, empty totals.
    Calculateur();

    // The input panel.
    void InitialisePanneau();
    // The kind the panel shows (none before one is chosen), and its mass field's caption.
    const Solide* SolidePanneau() const;
    QString LegendeMasse() const;
    void MasseTotal_Click();
    void MasseSpecifique_Click();
    // Selecting an option as code does: its Click runs when the other one was selected.
    void SelectionneMasseTotal();
    void SelectionneMasseSpecifique();
    // Enter in a field: the field that takes the focus ("Plus" for the button).
    QString SuivantEntree(const QString& champ) const;

    // The kind setups: picture, reset, code, rows and mass options. The icon is set
    // by the caller (menu handler or take-back). A missing bitmap is ErreurExecution.
    void PrepareSolide(int code);
    // A kind's menu handler: the icon, then the setup.
    void ChoisitSolide(int code);

    // The first panel field whose text is no number of its quantity's range ("Text1",
    // "Text5" ...), with the message that refuses it; empty when all are within range.
    std::pair<QString, QString> ChampHorsPlage() const;
    // The refusal of the solid's calculation when it names field `nom` ("Text5": fewer than
    // three sides, a torus narrower than its section), said as that field is left.
    QString RefusDuChamp(const QString& nom) const;
    // The solid's calculation refuses it for a rule between two of its dimensions (a bore
    // against the outside, a torus against its section).
    bool RefusEntreDimensions() const;
    // The quantity that dimension row k (0 for Text5) holds for the current kind.
    GrandeurPhysique GrandeurLigne(int k) const;
    // The first shown field whose zero or empty value leaves the solid without a size,
    // with the message that asks for it (for "+", where nothing computed says why).
    std::pair<QString, QString> ChampManquant() const;
    // Mass, inertia and torques of the panel's solid into the result labels; what stops it
    // leaves the last results on show, no longer current (the window greys them). True when
    // a message said why nothing new is shown. `saisi` names the field just typed in
    // ("Text6" ...), empty when no key started the calculation: while typing, a refusal is
    // not said, and no text is ever rewritten.
    bool CalculeObjet(const QString& saisi = {});
    bool CalculeResultats(const QString& saisi = {});

    // Sets or empties (a new solid) the result labels and their numbers together.
    void AfficheResultats(const std::array<double, 4>& valeurs);
    void EffaceResultats();

    // The list.
    void AjouteObjet();
    void ReprendObjet();
    void RechargeObjet();
};

// Path of a bitmap of the program folder, its name looked up regardless of case;
// ErreurExecution when the folder has none.
QString CheminImage(const QString& nom);

// A result as the labels, the list, its totals and the sheet show it: mass, inertia,
// friction torque, working torque (k = 0 to 3).
QString TexteResultat(double valeur, int k);

// A double as plain text: 15 significant digits, "." as the point, no trailing zeros.
QString TexteDouble(double valeur);
