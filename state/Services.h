// What one window or module offers the others. Each module fills its entries when the
// program starts (its Enregistre... function, called from main), so modules need not
// link one another; an entry still empty means that window is not part of this build,
// and the caller says so (AppelleService).
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <vector>

class QWidget;

using Commande = std::function<void()>;

struct ServicesProgramme {
    // Cam design (chooser and data windows).
    Commande AfficheCameType;            // File > Nouveau: the cam type chooser, modal
    std::function<void(const QString& choix)> ChoixCameType; // "Angulaire", "Lineaire", "Cylindrique", "Oscillation", "ConjuguesOscillation", "GlobiqueIndexeur", "GlobiqueOscillateur", "CylindriqueIndexeur"
    Commande AfficheDatoCama;            // the disc-cam data window again, fields as left
    Commande AfficheDoProfil, AfficheDoCyl, AfficheDoCylOsc; // the other data windows again, fields as left

    // Results and save dialog.
    Commande AfficheResultat;            // Resultat.Show after a computed single cam
    std::function<void(const QString& titre)> TitreResultat; // sets the results window's caption (loads it)
    Commande AfficheSeleSauv;            // the save dialog, modal

    // Cam printing: one entry per printed item.
    Commande ImprimeDonneesAngulaire, ImprimeDonneesLineaire, ImprimeDonneesCylindrique,
        ImprimeDonneesOscillation, ImprimeDonneesConjuguees, ImprimePointsRemarquables, ImprimeProfil,
        ImprimeProfilDeveloppe, DessinConjuguees, ImprimeGraphMouvement, ImprimeGraphAngulaire,
        ImprimeGraphForces, ImprimePointsLoi, ImprimePointsLoiConjuguees, ImprimePointsForces;

    // Law windows and choosers.
    std::function<void(bool modal)> AfficheQuelLoi;
    Commande AfficheQuelLoiSpe;
    std::function<void(const QString& cle)> ChoixQuelLoi;    // a toolbar entry key of the standard-law menu
    std::function<void(const QString& cle)> ChoixQuelLoiSpe; // a toolbar entry key of the special-law menu
    Commande EnregistreLoiMouv, EnregistreLoiHes, EnregistreLoisLiq, EnregistreLoiSpe, EnregistreLoiMSHDis;
    Commande ImprimeLoiMouv, ImprimeLoiHes, ImprimeLoisLiq, ImprimeLoiSpe, ImprimeLoiMSHDis;

    // Indexers, globoidal mechanisms, inertia.
    Commande ImprimeGlobiqueIndexeur, ImprimeGlobiqueOscillateur, ImprimeCylindriqueIndexeur;
    // The windows the cam type chooser opens for the indexer studies (modeless, TypeCame kept).
    Commande AfficheGlobiqueIndexeur, AfficheGlobiqueOscillateur, AfficheCylindriqueIndexeur;
    Commande SauvegardeCylindriqueIndexeur;
    Commande AfficheInerties;

    // Language text editor.
    Commande AffichePersona;

    // The conjugate-cam window (filled by the cam-file reader).
    Commande AfficheCamesConjuguees;

    // Cam-file opening: File > Ouvrir (any cam type) and the "Ouvre" drop-down entries
    // (key "ProfilPlatAngulaire", "ProfilPlatLineaire", "ProfilCylindrique",
    // "ProfilCylindriqueOsc", "ProfilConjugueesOsc").
    Commande OuvreFichierCame;
    std::function<void(const QString& cle)> OuvreProfil;

    // The main window: shows a study window as its child, modeless (filled by the frame).
    std::function<void(QWidget* fenetre)> AfficheFenetreEtude;
    // The program's Save command, offered before a computed study is closed (filled by the
    // frame of each program; without it nothing is asked).
    Commande EnregistreEtude;

    // Closing: every study window registers how it closes itself (FermeFenetres runs them all).
    std::vector<Commande> FermeturesFenetres;
    // Brings the window of the running animation forward (animation guard).
    std::vector<std::function<bool()>> MontreAnimationEnCours;
};

inline ServicesProgramme Services;

// Runs a service; when the window behind it is not part of this build, says so and
// returns false so that the caller's sequence stops.
bool AppelleService(const Commande& service);

// Before the open study is dropped: a computed study none of whose files was saved since
// its calculation is offered for saving (Yes), dropping (No) or keeping open (Cancel).
// True when it may be dropped; a save cancelled or refused keeps it.
bool AccepteAbandonEtude();

// Before the open study is let go with the typed work of a window (`saisieEnCours`, said by
// `question`): one question that says all closing loses, each of its answers one that can be
// carried out. Values typed and not computed cannot be saved (Save asks to calculate first):
// only closing or keeping is offered (Cancel the default), naming a computed study not saved
// or results kept in no file that would go with them. With nothing typed, the study alone
// (AccepteAbandonEtude). False when the user keeps it.
bool AccepteAbandon(bool saisieEnCours, int question = 1500);

// Before every study window closes (another study opened or begun, the program's end, a
// language switched): AccepteAbandon with the typed work of every shown window. False when
// the user keeps it: the whole closing stops.
bool AccepteFermetureEtude();

// Closes every study window through the registered closers, once AccepteFermetureEtude
// allows it; false, and nothing closed, when the user keeps the study. A closer that fails
// is skipped. The study is gone afterwards: nothing is left to save or to ask about.
bool FermeFenetres();
// The same without a question: the caller has asked (AccepteFermetureEtude) or the program stops.
void FermeFenetresAdmises();

// True when no animation runs; otherwise text 435, the window whose animation runs
// brought forward, and false: the command asking stops. A window that fails to come
// forward says so (text 1143), and the next one is tried.
bool ControleAnimation();

// Says that a step failed and why (numbered text, then the error's own message); the
// caller goes on without that step.
void DitEchec(int texte, const std::exception& e);
