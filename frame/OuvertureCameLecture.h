// Reading a cam data file into values apart from the program state: nothing of the
// open study changes until a file has been read whole and found sound. The laws a
// segment may name come from the caller, so it runs alone under a fuzzer.
#pragma once

#include "camdesign/calc/EtudeCame.h"

#include "laws/TypesLois.h"
#include "platform/Libelle.h"
#include "platform/Plages.h"
#include "platform/Textes.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>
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
    QString FichierLoi;

    double Valeur(double DonneesEtudeCame::*champ) const;
};

// Cam type of a file from its extension, any case ("x.ang" is "Angulaire"); empty for
// any other extension.
QString TypeCameParExtension(const QString& chemin);

// What a reading gives: the file's data, whole and sound, or why the file is refused, for
// the caller to word (it adds the file name).
struct LectureFichierCame {
    std::optional<DonneesFichierCame> Donnees;
    Libelle Refus;
};

// Reads the bytes of a cam data file of the given type. A segment's law must be one of
// `lois` (the laws of the table, without the engine's working row), or "Fichier" when
// `loiFichier` says its points are there: the law point file saved beside the study,
// which the caller reads (LoiFichierJointe).
LectureFichierCame LitFichierCame(const QByteArray& contenu, const QString& typeCame,
                                  std::span<const DefinitionLoi> lois, bool loiFichier);
