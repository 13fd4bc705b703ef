// A law window described as data: its fields, its labels, its rows, the unit
// captions it shows in millimetres and in degrees, the results it clears and
// the parameters it prints. ModeleFenetreLoi turns one description into the
// page, the unit switch and the paper.
#pragma once

#include "ImpressionLoi.h"

#include "platform/Plages.h"

#include <QString>
#include <vector>

class QLabel;
class QLineEdit;

// A caption: a numbered text, two of them joined by a space, or a unit written
// as it stands. brut alone is written as it stands; before a numbered text, it
// leads it.
struct LibelleLoi {
    int texte = 0;
    int suite = 0;
    const char* brut = nullptr;
    QString Ecrit() const;
};
inline LibelleLoi Brut(const char* t) { return {0, 0, t}; }

// How a printed parameter's unit is written.
enum class UniteParametre { Aucune, Degres, Position, EspacePosition, Vitesse, Acceleration, Secondes };
QString EcritUnite(UniteParametre unite, bool millimetres);

template <class F> struct DescriptionFenetreLoi {
    using Champ = QLineEdit* F::*;
    using Etiquette = QLabel* F::*;

    struct ChampSaisi {
        Champ membre;
        const char* nom;
        // The quantity the calculation reads it as: a text that is no number of its range is
        // refused as the field is left, with that range.
        GrandeurPhysique grandeur;
    };
    struct EtiquetteCreee {
        Etiquette membre;
        const char* nom;
        const char* texte = nullptr;
    };
    // A row of the data page: label, field or result, unit; or a gap, or one
    // label alone in a column or across the first three.
    struct Ligne {
        enum Genre { Saisie, Resultat, Ecart, Colonne, Travers } genre;
        int ligne;
        Etiquette libelle = nullptr;
        Champ champ = nullptr;
        Etiquette valeur = nullptr;
        Etiquette unite = nullptr;
        int colonne = 0;
    };
    struct UniteAffichee {
        Etiquette membre;
        LibelleLoi millimetres, degres;
    };
    struct Parametre {
        enum Genre { Valeur, Vide, SousTitre } genre;
        LibelleLoi libelle{};
        Etiquette libelleDe = nullptr; // the caption a label shows now, instead
        bool retrait = false; // set in by five spaces, under a sub-title
        Champ champ = nullptr; // with a mask, its number written as on paper
        Etiquette resultat = nullptr;
        const char* masque = nullptr;
        UniteParametre unite = UniteParametre::Aucune;
        LibelleLoi libelleDegres{}; // the caption in degrees, where it differs
        bool siChampVisible = false; // a blank row while the field is hidden
    };

    static Ligne Saisie(int ligne, Etiquette libelle, Champ champ, Etiquette unite)
    {
        return {Ligne::Saisie, ligne, libelle, champ, nullptr, unite};
    }
    static Ligne Resultat(int ligne, Etiquette libelle, Etiquette valeur, Etiquette unite = nullptr)
    {
        return {Ligne::Resultat, ligne, libelle, nullptr, valeur, unite};
    }
    static Ligne Ecart(int ligne) { return {Ligne::Ecart, ligne}; }
    static Ligne Travers(int ligne, Etiquette libelle) { return {Ligne::Travers, ligne, libelle}; }
    static Parametre Lu(LibelleLoi libelle, Champ champ, UniteParametre unite = UniteParametre::Aucune)
    {
        return {Parametre::Valeur, libelle, nullptr, false, champ, nullptr, nullptr, unite};
    }
    // A field printed under the caption its label shows now (a stroke in mm, an angle in degrees).
    static Parametre LuSous(Etiquette libelleDe, Champ champ, UniteParametre unite = UniteParametre::Aucune)
    {
        return {Parametre::Valeur, {}, libelleDe, false, champ, nullptr, nullptr, unite};
    }
    static Parametre Calcule(LibelleLoi libelle, Etiquette resultat, const char* masque,
                             UniteParametre unite = UniteParametre::Aucune, bool retrait = false)
    {
        return {Parametre::Valeur, libelle, nullptr, retrait, nullptr, resultat, masque, unite};
    }
    static Parametre Vide() { return {Parametre::Vide}; }
    static Parametre SousTitre(int texte) { return {Parametre::SousTitre, {texte}}; }

    std::vector<ChampSaisi> champs; // in their Enter order
    std::vector<EtiquetteCreee> etiquettes;
    Etiquette etiquetteUnites = nullptr; // made by the model, under the name it is given
    const char* nomEtiquetteUnites = nullptr;
    std::vector<Ligne> lignes;
    std::vector<UniteAffichee> unites;
    std::vector<Etiquette> resultats; // cleared when the units change (the fields stay)
    bool effaceAuChangement = true;
    int titre = 0;
    std::vector<Parametre> parametres;
};
