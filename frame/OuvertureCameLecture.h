// Reading a cam data file into values apart from the program state: nothing of the
// open study changes until a file has been read whole and found sound. Needs only the
// law table of Etat (read, never written), so it runs alone under a fuzzer.
#pragma once

#include "camdesign/calc/EtudeCame.h"

#include "laws/TypesLois.h"
#include "platform/Plages.h"
#include "platform/Textes.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

struct DonneesEtudeCame;

inline constexpr int NbSegmentsMaxiFichier = NbSegmentsMaxi;
// "This file is not text in the expected encoding."
inline constexpr int TexteFichierPasTexte = 950;

struct DonneesFichierCame {
    TypeCame Type = TypeCame::Aucun;
    // The header values of the type, in file order, with the state variable each sets.
    std::vector<std::pair<double DonneesEtudeCame::*, double>> Valeurs;
    int NbSegments = 0;
    std::vector<SegmentLoi> Segments; // 0..NbSegments, Temps computed
    int PointsParDegre = 1;
    // The law point file saved beside the study, for its segments whose law is "Fichier"
    // (filled by the opener, not by LitFichierCame).
    std::vector<PointCinematique> PointsLoiFichier;
    DefinitionLoi LoiFichier;
    QString FichierLoi;

    double Valeur(double DonneesEtudeCame::*champ) const;
};

// Cam type of a file from its extension, any case ("x.ang" is "Angulaire"); empty for
// any other extension.
QString TypeCameParExtension(const QString& chemin);

// Reads the bytes of a cam data file of the given type. On a refusal returns false and
// the reason, worded for the user (the caller adds the file name); the data are then
// partly filled and must not be used.
// With loiJointe, a segment whose law is "Fichier" is accepted: its law is the file saved
// beside the study, which the caller reads (LoiFichierJointe). Without, the law point file
// the open study holds must be there.
bool LitFichierCame(const QByteArray& contenu, const QString& typeCame, DonneesFichierCame& donnees,
                    QString& motif, bool loiJointe = false);
