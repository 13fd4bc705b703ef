// The housing models of the drum-cam indexer, table "Table Mecanismes Cylindriques".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A model row as the lookup shows it (field texts; an empty optional value shows "0").
struct FicheModele {
    QString Entraxe, RayonTourelle, InertieTourelle, CapaciteArbreEntree, CameDiam, CameMaxLarg;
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
