/*
 * Fills the shared Services table with the globoidal windows' entry points. The show actions open
 * each window as a study window and centre it. The print actions act only on a window that is
 * already loaded. Each window's Decharge joins the list of window closers.
 */
#include "Enregistrement.h"

#include "platform/Placement.h"
#include "FenetreGlobique.h"
#include "GlobiqueIndexeur.h"
#include "GlobiqueOscillateur.h"
#include "state/FenetresEtude.h"
#include "state/Services.h"

void EnregistreGloboides()
{
    Services.AfficheGlobiqueIndexeur = [] {
        MontreFenetreEtude(GlobiqueIndexeur::Instance());
        CentreUneFois(GlobiqueIndexeur::Instance());
    };
    Services.AfficheGlobiqueOscillateur = [] {
        MontreFenetreEtude(GlobiqueOscillateur::Instance());
        CentreUneFois(GlobiqueOscillateur::Instance());
    };
    Services.ImprimeGlobiqueIndexeur = [] {
        // When Chargee gives no window, printing does nothing.
        if (GlobiqueIndexeur* f = GlobiqueIndexeur::Chargee())
            f->ImprimeCapacites_Click();
    };
    Services.ImprimeGlobiqueOscillateur = [] {
        if (GlobiqueOscillateur* f = GlobiqueOscillateur::Chargee())
            f->ImprimeCapacites_Click();
    };
    Services.FermeturesFenetres.push_back(GlobiqueIndexeur::Decharge);
    Services.FermeturesFenetres.push_back(GlobiqueOscillateur::Decharge);
}
