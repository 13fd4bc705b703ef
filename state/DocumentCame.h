// The open cam study as one document: the study the program holds (Etat.Came, what was typed
// and accepted), the inputs its last calculation came from, the inputs its file holds, and
// that file. "Changed since saved" and "results current" are comparisons of these values,
// so no window sets or clears them and none can forget to: a command that closes, opens or
// replaces the study asks the document.
#pragma once

#include "camdesign/calc/EtudeCame.h"

#include <QString>
#include <optional>

// What a cam study is, as it is computed and saved: its inputs and the law point file named.
struct ValeurEtudeCame {
    DonneesEtudeCame donnees;
    QString loiFichier;
    bool operator==(const ValeurEtudeCame&) const = default;
};

class DocumentCame {
public:
    // The study as the program holds it now.
    static ValeurEtudeCame Maintenant();

    // The study held now has just been computed: its results are those of these inputs.
    void NoteCalcul();
    // Its results were let go (the results window closed): nothing computed is kept, its file is.
    void OublieCalcul();
    // The study held now was written to `chemin` (its study file, not a point file or a script).
    void NoteEnregistrement(const QString& chemin);
    // The study held now was read from `chemin` and computed: nothing new to save.
    void NoteOuverture(const QString& chemin);
    // No study any more: closed, or another begun.
    void Ferme();

    // A calculation is kept: there are results to print and to save.
    bool Calculee() const { return calcul.has_value(); }
    // Kept, and the study held now is still the one computed.
    bool ResultatsCourants() const { return calcul && *calcul == Maintenant(); }
    // The computed study is not the one its file holds (or it has none): closing loses it.
    bool ModifieeDepuisEnregistrement() const { return calcul && calcul != enregistre; }
    // The file the study was last read from or written to; empty when it has none.
    const QString& Fichier() const { return fichier; }

private:
    std::optional<ValeurEtudeCame> calcul;
    std::optional<ValeurEtudeCame> enregistre;
    QString fichier;
};
