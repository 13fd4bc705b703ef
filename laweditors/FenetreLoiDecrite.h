// The page, the unit switch and the printed parameters of a law window, made
// from its description.
#pragma once

#include "DescriptionFenetreLoi.h"
#include "ModeleFenetreLoi.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Makes every field and label into the window's members by name, finds the units label among the
// children already made, then places each row in the grid. Rows may come in any order. The row
// just below the highest row number stretches, so with rows 0..9 row 10 takes the spare height.
// With no rows, row 0 stretches.
template <class F> void ModeleFenetreLoi::Construit(const DescriptionFenetreLoi<F>& d)
{
    F& f = static_cast<F&>(*this);
    auto nom = [](const char* n) { return QString::fromLatin1(n); };
    for (const auto& c : d.champs)
        f.*c.membre = NouveauChamp(nom(c.nom));
    for (const auto& e : d.etiquettes)
        f.*e.membre = NouvelleEtiquette(nom(e.nom), e.texte ? QString::fromUtf8(e.texte) : QString());
    if (d.etiquetteUnites)
        f.*d.etiquetteUnites = findChild<QLabel*>(nom(d.nomEtiquetteUnites));
    // A null member gives no widget, so a row can leave its caption or unit cell empty.
    auto etiquette = [&f](typename DescriptionFenetreLoi<F>::Etiquette m) { return m ? f.*m : nullptr; };
    int derniere = -1;
    for (const auto& l : d.lignes) {
        using L = typename DescriptionFenetreLoi<F>::Ligne;
        switch (l.genre) {
        case L::Saisie:
            // A Saisie row must name a field: its member is read unchecked.
            LigneSaisie(l.ligne, etiquette(l.libelle), f.*l.champ, etiquette(l.unite));
            break;
        case L::Resultat:
            LigneSaisie(l.ligne, etiquette(l.libelle), etiquette(l.valeur), etiquette(l.unite));
            break;
        case L::Ecart:
            Disposition()->setRowMinimumHeight(l.ligne, 12);
            break;
        case L::Colonne:
            Disposition()->addWidget(etiquette(l.libelle), l.ligne, l.colonne);
            break;
        case L::Travers:
            Disposition()->addWidget(etiquette(l.libelle), l.ligne, 0, 1, 3);
            break;
        }
        derniere = std::max(derniere, l.ligne);
    }
    Disposition()->setRowStretch(derniere + 1, 1);
}

// Enter moves through the fields in the description's order, and the last field leads to
// Calculate. With fields A, B and C, Enter on C goes to Calculer. Every field is then registered
// with its quantity so it can be judged as it is left.
template <class F> void ModeleFenetreLoi::EnchaineEntree(const DescriptionFenetreLoi<F>& d)
{
    const F& f = static_cast<const F&>(*this);
    for (size_t i = 0; i < d.champs.size(); ++i)
        EntreeVers(f.*d.champs[i].membre,
                   i + 1 < d.champs.size() ? static_cast<QWidget*>(f.*d.champs[i + 1].membre) : Calculer);
    // Each value judged as it is left, with the range Calculate would give it.
    ChampsGrandeurs plages;
    for (const auto& c : d.champs)
        plages.emplace_back(f.*c.membre, c.grandeur);
    ControleALaSortie(plages);
}

// Changes captions only; the values stay as they are.
template <class F> void ModeleFenetreLoi::AfficheUnites(const DescriptionFenetreLoi<F>& d, bool millimetres)
{
    F& f = static_cast<F&>(*this);
    for (const auto& u : d.unites)
        (f.*u.membre)->setText((millimetres ? u.millimetres : u.degres).Ecrit());
}

template <class F> void ModeleFenetreLoi::ChangeUnites(const DescriptionFenetreLoi<F>& d, bool millimetres)
{
    F& f = static_cast<F&>(*this);
    AfficheUnites(d, millimetres);
    // What was typed stays: the results of the other unit go, and Print and Save wait for
    // a Calculate in the new one.
    if (d.effaceAuChangement) {
        for (auto r : d.resultats)
            Efface(f.*r);
        VideGrille();
        Picture1->Efface();
        // The focus goes back to the first field, so the description must list at least one field.
        RendFocusAuChamp(f.*d.champs.front().membre);
    }
    // Degrees when the second option was chosen.
    SortieEnDegres = !millimetres;
    // Back in the unit the law was computed in: its figures with it.
    RemetResultatsGardes();
}

// Option1 checked means millimetres. Each parameter gives one printed line, in the description's
// order: a blank, a sub-title, or a caption with its value and unit.
template <class F> DocumentLoi ModeleFenetreLoi::DocumentDecrit(const DescriptionFenetreLoi<F>& d) const
{
    const F& f = static_cast<const F&>(*this);
    const bool mm = Option1->isChecked();
    DocumentLoi doc;
    doc.titre = d.titre ? Texte(d.titre) : QString();
    using P = typename DescriptionFenetreLoi<F>::Parametre;
    for (const P& p : d.parametres) {
        if (p.genre == P::Vide) {
            doc.parametres.push_back({LigneParametre::Vide, {}, {}, {}});
            continue;
        }
        // A parameter tied to a hidden field prints a blank line in its place.
        if (p.siChampVisible && (f.*p.champ)->isHidden()) {
            doc.parametres.push_back({LigneParametre::Vide, {}, {}, {}});
            continue;
        }
        // The label's current text wins. Otherwise, in degrees, a separate degree caption is used
        // when one is given, and the plain caption in every other case.
        QString libelle = p.libelleDe      ? (f.*p.libelleDe)->text()
            : !mm && p.libelleDegres.texte ? p.libelleDegres.Ecrit()
                                           : p.libelle.Ecrit();
        if (p.retrait)
            libelle.prepend(QString(5, QLatin1Char(' ')));
        if (p.genre == P::SousTitre) {
            doc.parametres.push_back({LigneParametre::SousTitre, libelle, {}, {}});
            continue;
        }
        // A field with a mask is read as a number and rewritten through the mask. A field without
        // one is printed as typed. A result is printed through its mask from its label.
        const QString valeur = p.champ
            ? (p.masque ? NombrePapier(Val((f.*p.champ)->text()), QString::fromLatin1(p.masque)) : (f.*p.champ)->text())
            : ValeurMasque(f.*p.resultat, QString::fromLatin1(p.masque));
        doc.parametres.push_back({LigneParametre::Valeur, libelle, valeur, EcritUnite(p.unite, mm)});
    }
    return doc;
}

// Construit, EnchaineEntree and the option handlers run in this order because each needs the
// members the earlier step made. The handlers hold d by reference, so the description must outlive
// the window.
template <class F> void ModeleFenetreLoi::OuvreSpeciale(const DescriptionFenetreLoi<F>& d)
{
    Construit(d);
    EnchaineEntree(d);
    connect(Option1, &QRadioButton::clicked, this,
            [this, &d] { ExecuteCommande([this, &d] { ChangeUnites(d, true); }); });
    connect(Option2, &QRadioButton::clicked, this,
            [this, &d] { ExecuteCommande([this, &d] { ChangeUnites(d, false); }); });
    InitialiseSpeciale();
}
