#include "EntreesOscillateurEtat.h"

#include "indexers/calc/DonneesIndexeurs.h"
#include "state/Etat.h"

EntreesOscillateur EntreesOscillateurDeEtat()
{
    const MecanismeOscillateurGlobique& d = Etat.Indexeurs->DonneesOscillateurGlobique;
    const Galet& g = Etat.Indexeurs->GaletChoisi;
    EntreesOscillateur e;
    e.Entraxe = d.Entraxe;
    e.RayonTourelle = d.RayonTourelle;
    e.InertieTourelle = d.InertieTourelle;
    e.Precontrainte = Etat.Indexeurs->Precontrainte;
    e.DiametreGalet = g.DiametreGalet;
    e.HauteurGalet = g.HauteurGalet;
    e.CapaciteB10 = g.CapaciteB10;
    e.CapaciteLimite = g.CapaciteLimite;
    e.CapaciteArbreEntree = d.CapaciteArbreEntree;
    e.Boitier = d.Boitier;
    e.CodeGalet = g.codemi;
    e.NbGalets = d.NbGalets;
    e.AngleEntreGalets = d.AngleEntreGalets;
    e.AngleSortie = d.AngleSortie;
    e.AngleA = d.AngleA;
    e.AngleB = d.AngleB;
    e.AngleC = d.AngleC;
    e.AngleD = d.AngleD;
    e.LoisDefinies = Etat.LoiEdition.size() >= 3;
    if (e.LoisDefinies) {
        e.LoiA = Etat.LoiEdition[1];
        e.LoiC = Etat.LoiEdition[2];
        if (e.LoiA.NomLoi == QStringLiteral("Fichier"))
            e.Points = Etat.Indexeurs->PointsFichierOscillateur;
    }
    return e;
}
