/*
 * Gives the two globoidal windows their captions from the numbered text table. Each loader builds
 * a Traducteur on its window and applies the captions both windows share through LegendesCommunes.
 * It then sets its own frames and numbered labels, mostly from pairs of label number and text
 * number. Last come the inertia-share labels through Pourcentages. Titre and Legende return the
 * Traducteur, so the calls chain.
 */
#include "TraduitGloboides.h"

#include "GlobiqueIndexeur.h"
#include "GlobiqueOscillateur.h"
#include "localisation/Traducteur.h"
#include "state/Etat.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <initializer_list>
#include <utility>

namespace {

// The captions both globoidal windows share.
template <class Fenetre>
void LegendesCommunes(Traducteur& t, Fenetre& f)
{
    t.Titre(Texte(552))
        .Onglet(f.SSTab1, 0, Texte(512))
        .Onglet(f.SSTab1, 1, Texte(553))
        .Onglet(f.SSTab1, 2, Texte(740))
        .Legende(f.Frame1, Texte(554))
        .Legende(f.Frame4, Texte(563))
        .Legende(f.Frame6, Texte(574))
        .Legende(f.Calculer, Texte(174))
        .Legende(f.Quitter, QStringLiteral("<< ") + Texte(308))
        .Legende(f.GardeModele, Texte(590))
        .Legende(f.GardeGalets, Texte(591))
        .Legende(f.ImprimeCapacites, Texte(64));
    // The typed lists have their frame's title for caption.
    f.DerouleModeles->setProperty("legende", Texte(554));
    f.DerouleGalets->setProperty("legende", Texte(563));
}

// The inertia share from 0% to 100% over five labels, in that order.
template <class Fenetre>
void Pourcentages(Traducteur& t, Fenetre& f, std::initializer_list<int> etiquettes)
{
    // The k-th label in the list gets the k-th prefix, so the caller's order decides which label
    // reads 0% and which 100%. Every caller passes exactly five labels.
    const char* parts[5] = {"0% ", "25% ", "50% ", "75% ", "100% "};
    int k = 0;
    for (int label : etiquettes)
        t.Legende(f.EtiquetteNumero(label), QString::fromLatin1(parts[k++]) + Texte(343));
}

} // namespace

void TraduitGlobiqueIndexeur(GlobiqueIndexeur& f)
{
    Traducteur t(&f);
    LegendesCommunes(t, f);
    t.Legende(f.Frame5, Texte(103))
        .Legende(f.Frame2, Texte(599))
        .Legende(f.Frame3, Texte(641))
        .Legende(f.EtiquetteNumero(28), Texte(743));
    // Each pair is a label number and then a text number. One text may caption several labels,
    // such as 587 and 565 for both 34/35 and 157/158.
    const std::initializer_list<std::pair<int, int>> etiquettes = {
        {37, 666}, {34, 587}, {35, 565}, {157, 587}, {158, 565}, {108, 641}, {112, 565},
        {1, 562},   {2, 171},   {3, 555},   {4, 561},   {8, 563},   {9, 270},   {10, 173},  {11, 557},
        {12, 559},  {14, 575},  {15, 576},  {20, 583},  {21, 581},  {22, 580},  {23, 579},  {27, 584},
        {38, 522},  {39, 599},  {40, 568},  {55, 244},  {56, 565},  {57, 566},
        {62, 585},  {64, 173},  {65, 600},  {66, 569},  {67, 570},  {68, 567},  {70, 582},  {71, 577},
        {72, 578},  {89, 147},  {90, 587},  {101, 289}, {103, 565}, {104, 289}, {109, 556}, {110, 564},
        {111, 173}, {114, 560}, {115, 558}, {118, 589}};
    // Structured bindings unpack each pair, so the first number picks the label and the second
    // picks its text.
    for (const auto& [label, texte] : etiquettes)
        t.Legende(f.EtiquetteNumero(label), Texte(texte));
    // With the list {88, 87, 86, 85, 84}, label 88 reads "0% " plus text 343 and label 84 reads
    // "100% " plus text 343. The numbers run downward here, while the second set runs upward.
    Pourcentages(t, f, {88, 87, 86, 85, 84});
    Pourcentages(t, f, {142, 143, 144, 145, 146});
}

void TraduitGlobiqueOscillateur(GlobiqueOscillateur& f)
{
    Traducteur t(&f);
    LegendesCommunes(t, f);
    t.Legende(f.Frame5, Texte(741))
        .Legende(f.Frame2, Texte(742))
        .Legende(f.Label126, Texte(751))
        .Legende(f.EtiquetteNumero(238), QStringLiteral("Mr ") + Texte(600));
    // Both special-law caption arrays get the same four texts in positions 0 to 3, so each array
    // must hold at least four labels.
    for (const auto& legendes : {f.LegendesLoiSpeciale1, f.LegendesLoiSpeciale2})
        t.Legende(legendes[0], Texte(747))
            .Legende(legendes[1], Texte(568))
            .Legende(legendes[2], Texte(569))
            .Legende(legendes[3], Texte(570));
    const std::initializer_list<std::pair<int, int>> etiquettes = {
        {201, 171}, {203, 555}, {204, 560}, {206, 666}, {207, 557}, {208, 558}, {209, 559}, {210, 561},
        {212, 565}, {213, 566}, {214, 596}, {216, 208}, {227, 575}, {229, 576}, {231, 583}, {232, 584},
        {233, 581}, {234, 580}, {235, 579}, {236, 585}, {237, 208}, {251, 565}, {252, 587}, {253, 641},
        {254, 565}, {255, 587}, {256, 565}, {257, 587}, {258, 289}, {259, 147}, {260, 289}, {261, 589},
        {262, 599}, {263, 641}};
    for (const auto& [label, texte] : etiquettes)
        t.Legende(f.EtiquetteNumero(label), Texte(texte));
    // Labels 217 and 218 both take text 746.
    t.Legende(f.EtiquetteNumero(205), Texte(743))
        .Legende(f.EtiquetteNumero(211), Texte(744))
        .Legende(f.EtiquetteNumero(215), Texte(745))
        .Legende(f.EtiquetteNumero(217), Texte(746))
        .Legende(f.EtiquetteNumero(218), Texte(746))
        .Legende(f.EtiquetteNumero(219), Texte(766))
        .Legende(f.EtiquetteNumero(228), Texte(748))
        .Legende(f.EtiquetteNumero(230), Texte(749))
        .Legende(f.EtiquetteNumero(250), Texte(750));
    // The law lists have their frame's title for caption.
    f.DerouleLois1->setProperty("legende", Texte(741));
    f.DerouleLois2->setProperty("legende", Texte(742));
    // The inertia share over each column of the results and details tables.
    Pourcentages(t, f, {240, 241, 242, 243, 244});
    // These are the same five shares as the results columns above, in the same rising order of
    // label numbers.
    Pourcentages(t, f, {245, 246, 247, 248, 249});
}
