/*
 * Moves the globoidal oscillator's inputs between the program state, a SaisieOscillateur value and
 * the EntreesOscillateur the calculation takes. SaisieOscillateurDeEtat reads the state,
 * GardeSaisieOscillateur writes it back, and EntreesOscillateurDe copies the value field by field.
 * The two zone laws sit at LoiEdition indices 1 and 2, and the law point rows go along only when
 * law A is named "Fichier".
 */
#include "EntreesOscillateurEtat.h"

#include "state/Etat.h"

SaisieOscillateur SaisieOscillateurDeEtat()
{
    SaisieOscillateur s;
    s.Mecanisme = Etat.Indexeurs->DonneesOscillateurGlobique;
    s.GaletChoisi = Etat.Indexeurs->GaletChoisi;
    s.Precontrainte = Etat.Indexeurs->Precontrainte;
    // LoiEdition must reach index 2; with fewer than three entries the laws count as undefined,
    // and LoiA, LoiC and Points keep their defaults.
    s.LoisDefinies = Etat.LoiEdition.size() >= 3;
    if (s.LoisDefinies) {
        s.LoiA = Etat.LoiEdition[1];
        s.LoiC = Etat.LoiEdition[2];
        if (s.LoiA.NomLoi == QStringLiteral("Fichier"))
            s.Points = Etat.Indexeurs->PointsFichierOscillateur;
    }
    return s;
}

void GardeSaisieOscillateur(const SaisieOscillateur& s)
{
    Etat.Indexeurs->DonneesOscillateurGlobique = s.Mecanisme;
    Etat.Indexeurs->GaletChoisi = s.GaletChoisi;
    Etat.Indexeurs->Precontrainte = s.Precontrainte;
    // Laws are written only when the value holds them and the state still has slots 1 and 2 to
    // take them.
    if (s.LoisDefinies && Etat.LoiEdition.size() >= 3) {
        Etat.LoiEdition[1] = s.LoiA;
        Etat.LoiEdition[2] = s.LoiC;
    }
    if (s.LoiA.NomLoi == QStringLiteral("Fichier"))
        Etat.Indexeurs->PointsFichierOscillateur = s.Points;
}

EntreesOscillateur EntreesOscillateurDe(const SaisieOscillateur& s)
{
    const MecanismeOscillateurGlobique& d = s.Mecanisme;
    const Galet& g = s.GaletChoisi;
    EntreesOscillateur e;
    e.Entraxe = d.Entraxe;
    e.RayonTourelle = d.RayonTourelle;
    e.InertieTourelle = d.InertieTourelle;
    e.Precontrainte = s.Precontrainte;
    e.DiametreGalet = g.DiametreGalet;
    e.HauteurGalet = g.HauteurGalet;
    e.CapaciteB10 = g.CapaciteB10;
    e.CapaciteLimite = g.CapaciteLimite;
    e.CapaciteArbreEntree = d.CapaciteArbreEntree;
    e.Boitier = d.Boitier;
    e.NbGalets = d.NbGalets;
    e.AngleEntreGalets = d.AngleEntreGalets;
    e.AngleSortie = d.AngleSortie;
    e.AngleA = d.AngleA;
    e.AngleB = d.AngleB;
    e.AngleC = d.AngleC;
    e.AngleD = d.AngleD;
    e.LoisDefinies = s.LoisDefinies;
    if (e.LoisDefinies) {
        e.LoiA = s.LoiA;
        e.LoiC = s.LoiC;
        if (e.LoiA.NomLoi == QStringLiteral("Fichier"))
            e.Points = s.Points;
    }
    return e;
}
