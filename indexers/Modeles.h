// The housing models of the drum-cam indexer, table "Table Mecanismes Cylindriques", and
// "save the model" of every indexer window that keeps housings (the drum-cam indexer and
// the two globoidal windows, whose table is "Table Mecanismes Globique").
#pragma once

#include "Galets.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class Recordset;

// A model row as the lookup shows it (field texts; an empty optional value shows "0"), and
// its housing code (empty or out of range: the generic housing 0).
struct FicheModele {
    QString Entraxe, RayonTourelle, InertieTourelle, CapaciteArbreEntree, CameDiam, CameMaxLarg;
    int Boitier = 0;
};

// Opens Etat.RecordsetMecanismesCylindriques from Etat.BaseDonnees.
void OuvreTableModeles();
QStringList NomsModeles();
// The first row whose name equals `modele` exactly (case included).
std::optional<FicheModele> TrouveModele(const QString& modele);
// Seek on the index "Modele" (which stays set).
bool ModeleExiste(const QString& modele);
// Writes a new row; Boitier 0.
void AjouteModeleTable(const QString& modele, double entraxe, double rayonTourelle, double inertieTourelle,
                       double capaciteArbreEntree, double cameDiam, double cameMaxLarg);

// A housing as the catalogue keeps it: its figures (mm, kg·m², N·m) and its code.
struct FicheBoitier {
    double Entraxe = 0, RayonTourelle = 0, InertieTourelle = 0, CapaciteArbreEntree = 0, CameDiam = 0, CameLong = 0;
    int Boitier = 0;
};

// A table of housings: the same figures, the cam's two sizes under the table's own names.
struct CatalogueBoitiers {
    Recordset* Table = nullptr;
    QString ColonneCameDiam, ColonneCameLong;
};
// The drum-cam indexer's table ("CameDiam", "CameMaxLarg").
CatalogueBoitiers CatalogueTambour();

// The lookup of every window that keeps housings: the first row of the table whose name
// equals `nom` exactly (case included).
std::optional<FicheModele> TrouveBoitier(const CatalogueBoitiers& catalogue, const QString& nom);
// True when a row of the table holds this name (seek on the index "Modele", which stays set).
bool BoitierExiste(const CatalogueBoitiers& catalogue, const QString& nom);
// The one writer of a housing row: a table not open is a run-time error; a row the database
// refuses is said by the recordset (Recordset::UpdateCatalogue).
void AjouteBoitier(const CatalogueBoitiers& catalogue, const QString& nom, const FicheBoitier& fiche);

// The controls of one window that "save the model" works on.
struct ControlesModele {
    QComboBox* Deroule = nullptr;              // DerouleModeles: the models, also typed
    QLineEdit* Entraxe = nullptr;              // Text1, mm
    QLineEdit* RayonTourelle = nullptr;        // Text2, mm
    QLineEdit* InertieTourelle = nullptr;      // Text3, kg·m²
    QLineEdit* CapaciteArbreEntree = nullptr;  // Text12, N·m
    QLineEdit* CameDiam = nullptr;             // Text20, mm
    QLineEdit* CameLong = nullptr;             // Text21, mm
    CatalogueBoitiers Catalogue;
    // The window's calculation's own housing rule: shows its refusal and says false. The
    // catalogue keeps only a housing the calculation takes.
    std::function<bool(const FicheBoitier&)> RegleCalcul;
    // The code the housing is kept with (none: 0).
    std::function<int()> Code;
};

using ModeleGarde = GardeCatalogue;
// "Save the model": refuses an empty name (text 546) and a name of several lines, a figure
// out of its range, an empty or zero centre distance, turret radius or turret inertia
// (547 to 549) and what the window's calculation refuses (its RegleCalcul), each with the
// focus on the field to mend; a name the table holds is said (550) and nothing written;
// otherwise writes the row, lists the name and says it is saved (892).
ModeleGarde GardeBoitier(const ControlesModele& controles);
