// The results window's handlers: point scroll bar, scale field, animation, recalculation
// and the return to the data window.
#include "Resultat.h"
#include "ResultatAffichage.h"
#include "platform/Placement.h"
#include "platform/Sablier.h"

#include "DessinsResultat.h"
#include "SurfaceDessin.h"
#include "camdesign/Dessins.h"
#include "camdesign/DatoCama.h"
#include "camdesign/DoCyl.h"
#include "camdesign/DoCylOsc.h"
#include "camdesign/DoProfil.h"
#include "camdesign/FenetreDonnees.h"
#include "camdesign/calc/Calcul.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "study/CalculEtat.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Resultats;

// ---------------------------------------------------------------------------------------
// Point scroll bar, scale field

void Resultat::HScroll1_Change()
{
    const int position = HScroll1->value();
    etiquettes[39]->setText(QString::number(position));
    if (PointsCalcules()) {
        const int i = IndicePointAngle(position);
        etiquettes[42]->setText(TexteAnglePressionPoint(i));
    }
    DessineCame(position);
}

void Resultat::Text1_KeyPress(int touche)
{
    if (touche == 13 && !HScroll1->isHidden())
        HScroll1->setFocus();
}

void Resultat::Text1_LostFocus()
{
    // Judged as every field is: a scale out of its range (0 included) refused once with
    // that range, the drawing left at the last scale it had.
    QLineEdit* text1 = champs[1];
    const QString texte = text1->text();
    if (!LitGrandeur(texte, GrandeurPhysique::EchelleDessin)) {
        RefusSortie(text1, MessagePlage(texte, GrandeurPhysique::EchelleDessin));
        return;
    }
    if (!RefusSortie(text1, QString()))
        return;
    if (CameDisque())
        DessineCame(0);
    else
        DessineCame(HScroll1->value());
}

bool Resultat::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == champs[1] && evenement->type() == QEvent::FocusOut) {
        const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
            ExecuteCommande([this] { Text1_LostFocus(); });
    }
    return QWidget::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------------------------------
// Closing

void Resultat::Quitter_Click()
{
    if (!ControleAnimation())
        return;
    const QString k = windowTitle().right(3).toUpper();
    const Commande* retour = nullptr;
    // Back to the data window of a typed study, also once it is saved (its title names
    // the file then); a study read from its file has none.
    if (Type(TypeCame::Angulaire) && (k != QLatin1String("ANG") || DatoCama::Chargee()))
        retour = &Services.AfficheDatoCama;
    else if (Type(TypeCame::Lineaire) && (k != QLatin1String("LIN") || DoProfil::Chargee()))
        retour = &Services.AfficheDoProfil;
    else if (Type(TypeCame::Cylindrique) && (k != QLatin1String("CYL") || DoCyl::Chargee()))
        retour = &Services.AfficheDoCyl;
    else if (Type(TypeCame::Oscillation) && (k != QLatin1String("OSC") || DoCylOsc::Chargee()))
        retour = &Services.AfficheDoCylOsc;
    const bool versLesDonnees = retour && *retour;
    // Only the user's Quit and close box come here: the closers have asked already. Back to
    // the data window, only what it will not hold is asked about; closing the study, the
    // study too.
    if (versLesDonnees ? !AccepteRetourAuxDonnees() : !AccepteAbandon(suivi.Perimes()))
        return;
    if (versLesDonnees)
        (*retour)();
    Etat.Document->OublieCalcul();
    Ferme();
}

bool Resultat::AccepteRetourAuxDonnees()
{
    // The data window comes back with the values it holds, those the study was computed
    // from there: its Calculate gives these results again. What this window holds beyond
    // them is lost: values typed and not computed, and values computed again here (unless
    // saved). A study not saved keeps its values but lets its results go: it can be saved
    // only once computed again.
    constexpr int TexteSaisiePerdue = 2340, TexteRecalculNonEnregistre = 2341, TexteSaisieEtRecalculPerdus = 2342,
                  TexteResultatsLaisses = 2343;
    const bool nonEnregistree = Etat.Document->ModifieeDepuisEnregistrement();
    const bool tapees = suivi.Perimes();
    const bool recalculees = nonEnregistree && etudeDesDonnees && DocumentCame::Maintenant() != *etudeDesDonnees;
    if (tapees)
        // Saving is not offered: values not computed would be refused.
        return Question(Texte(recalculees ? TexteSaisieEtRecalculPerdus : TexteSaisiePerdue), Boutons::OkAnnuler,
                        Reponse::Annuler, Icone::Exclamation)
               == Reponse::Ok;
    if (!nonEnregistree || !Services.EnregistreEtude)
        return true;
    // Enter keeps the window and its values.
    switch (Question(Texte(recalculees ? TexteRecalculNonEnregistre : TexteResultatsLaisses), Boutons::OuiNonAnnuler,
                     Reponse::Annuler)) {
    case Reponse::Non:
        return true;
    case Reponse::Oui:
        Services.EnregistreEtude();
        return !Etat.Document->ModifieeDepuisEnregistrement();
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// Animation

void Resultat::Tourner_Click()
{
    if (!suivi.VerifieCourant())
        return;
    if (PointsCalcules())
        animation.Demarre();
}

void Resultat::PasAnimation() { animation.Pas(); }

void Resultat::Arret_Click() { animation.Arrete(); }

void Resultat::Slider1_Scroll() { animation.RegleDelai(); }

void Resultat::Toolbar1_ButtonClick(const QString& cle) { animation.ChoisitSens(cle); }

// ---------------------------------------------------------------------------------------
// Recalculation

ChampsGrandeurs Resultat::Grandeurs()
{
    using E = DonneesEtudeCame;
    return {{champs[2], GrandeurDe(&E::MasseExterieure)}, {champs[3], GrandeurDe(&E::ForceExterieureX)},
            {champs[4], GrandeurDe(&E::ForceExterieureY)}, {champs[5], GrandeurDe(&E::RayonGalet)},
            {champs[6], GrandeurDe(&E::VitesseCame)},      {champs[7], GrandeurDe(&E::InertieO1)},
            {champs[8], GrandeurDe(&E::CoupleO1)}};
}

void Resultat::Recalcul_Click()
{
    // A field left empty (the first in tab order), then new values out of their ranges, are
    // refused before anything is recomputed.
    if (!ControleVides(Grandeurs()) || !ControleChamps(Grandeurs())) {
        suivi.Marque();
        return;
    }
    // The study is computed on a copy: the state takes it only when the new values pass.
    CameEnCalcul c = CameDeLEtat();
    c.MasseExterieure = Val(champs[2]->text());
    c.ForceExterieureX = Val(champs[3]->text());
    c.ForceExterieureY = Val(champs[4]->text());
    c.RayonGalet = Val(champs[5]->text());
    c.VitesseCame = Val(champs[6]->text());
    // An arm disc's is its load's, computed: what the field shows is not an input.
    if (c.Type != TypeCame::Angulaire)
        c.InertieO1 = Val(champs[7]->text());
    c.CoupleO1 = Val(champs[8]->text());
    if (c.RayonGalet * c.VitesseCame == 0) {
        // Refused with the zero field named and the focus on it ("-0" is a zero too), and
        // the results no longer look like those of the fields.
        QLineEdit* nul = Val(champs[5]->text()) == 0 ? champs[5] : champs[6];
        RefuseChamp(nul, MessageDonneeNulle(nul));
        suivi.Marque();
        return;
    }
    for (int i = 1; i <= c.NbSegments && static_cast<size_t>(i) < c.Segments.size(); ++i)
        c.Segments[i].Temps = c.Segments[i].Duree / c.VitesseCame / 6;

    Sablier sablier;
    const QString titre = windowTitle();
    auto recharge = [this, &titre] {
        Form_Load();
        setWindowTitle(titre);
    };
    IssueCame issue;
    dansRecalcul = true;
    try {
        issue = CalculeEnPlace(c, *Etat.Lois);
    } catch (...) {
        dansRecalcul = false;
        recharge();
        throw;
    }
    dansRecalcul = false;
    // What File > Open and the data window accept is computed here too: a check that only
    // informs (the undercut list, a turn left open) is shown and the study goes on. One that
    // stops the calculation is said in its own words, ended as every refused command is,
    // and nothing the user typed is lost: the fields keep the new values, the results those
    // of the study shown, greyed as no longer theirs.
    std::vector<Avis>& avis = issue.Messages;
    if (!issue.Reussi) {
        FinitRefus(avis);
        MontreAvis(avis);
        suivi.Marque();
        return;
    }
    MontreAvis(avis);
    RendALEtat(std::move(c));
    Etat.Document->NoteCalcul();
    recharge();
}
