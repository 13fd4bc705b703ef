// What a calculation has to tell its user: a refusal or a warning, as numbered texts with
// the values they name (Libelle). The calculation gives it to its caller; the window words
// and shows it (platform/Dialogues: MontreAvis).
#pragma once

#include "platform/Libelle.h"

#include <QString>
#include <utility>
#include <vector>

enum class Icone { Aucune, Information, Exclamation, Critique, Question };

struct Avis {
    Avis(Libelle texte, Icone icone = Icone::Information, Libelle titre = {})
        : texte(std::move(texte)), icone(icone), titre(std::move(titre)) {}
    Avis(QString texte, Icone icone = Icone::Information, QString titre = QString())
        : Avis(Libelle(std::move(texte)), icone, Libelle(std::move(titre))) {}
    Libelle texte;
    Icone icone;
    Libelle titre; // the program's name when empty
    // Worded in the working language.
    QString Texte() const { return texte.Redige(); }
    QString Titre() const { return titre.Redige(); }
};

// The notices of one calculation, in the order they arose. While one lives, Signale adds
// to it (the innermost one, on this thread); its notices not taken when it ends go to the
// one around it, so that nothing said is lost.
class ReleveAvis {
public:
    ReleveAvis();
    ~ReleveAvis();
    ReleveAvis(const ReleveAvis&) = delete;
    ReleveAvis& operator=(const ReleveAvis&) = delete;
    // Takes the notices said so far; the relevé goes on.
    std::vector<Avis> Prend();
    const std::vector<Avis>& Liste() const { return liste; }

private:
    friend void Signale(Avis avis);
    std::vector<Avis> liste;
    ReleveAvis* englobant;
};

// A notice of the calculation in progress, to the innermost ReleveAvis; with none open it
// waits in NonReleves.
void Signale(Avis avis);
// The notices said with no ReleveAvis open, taken.
std::vector<Avis> PrendAvisNonReleves();
