/*
 * Turns the cam angle scroll bar in steps of 10 degrees, one step per firing of a single-shot
 * timer. Demarre swaps the controls and sets the first angle; each Pas moves the angle and rearms
 * the timer. Arrete and Interromps, or Etat.AnimationEnCours found false at a step, end the run.
 * The guard Etat.AnimationEnCours is set and cleared together with lancee.
 */
#include "AnimationCame.h"

#include "platform/Dialogues.h"
#include "state/Etat.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QString>
#include <chrono>
#include <cmath>

AnimationCame::AnimationCame(Qt::TimerType typeMinuterie)
    : Horloge([] {
          return static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
      })
{
    minuterie.setSingleShot(true);
    minuterie.setTimerType(typeMinuterie);
    // The timeout goes through Echeance, so a real timeout and DeclenchePas run the step the same
    // way.
    QObject::connect(&minuterie, &QTimer::timeout, &minuterie, [this] { Echeance(); });
}

void AnimationCame::Echeance() { ExecuteCommande([this] { Pas(); }); }

void AnimationCame::DeclenchePas()
{
    // Only an armed step is fired. Stopping the timer first keeps it from firing a second time.
    if (!minuterie.isActive())
        return;
    minuterie.stop();
    Echeance();
}

AnimationCame::~AnimationCame()
{
    // Only a run that is going releases the shared guard, so closing an idle window leaves it
    // untouched.
    if (lancee)
        Etat.AnimationEnCours = false;
}

void AnimationCame::Branche(const Commandes& commandes, std::function<void()> redessin)
{
    c = commandes;
    redessine = std::move(redessin);
}

void AnimationCame::Reinitialise()
{
    sensTrigonometrique = true;
    {
        // The blocker keeps the slider's change handlers quiet; the delay is then set directly. At
        // the slider's maximum it is 0 seconds.
        QSignalBlocker b(c.vitesse);
        c.vitesse->setValue(c.vitesse->maximum());
    }
    RegleDelai();
}

void AnimationCame::Demarre()
{
    if (lancee || c.angle->maximum() < 1)
        return;
    c.angle->hide();
    c.vitesse->show();
    c.legendeVitesse->show();
    c.sens->show();
    c.arret->show();
    c.tourner->hide();
    Etat.AnimationEnCours = true;
    lancee = true;
    const int depart = std::min(360, c.angle->maximum());
    // setValue emits nothing when the value is unchanged, so the drawing is redone by hand.
    if (c.angle->value() == depart)
        redessine();
    else
        c.angle->setValue(depart);
    debutPas = Horloge();
    ArmeMinuterie();
}

void AnimationCame::ArmeMinuterie()
{
    // The wait counts from the start of the previous step; the event loop turns meanwhile.
    const qint64 attente = std::max<qint64>(0, std::llround(delaiPas * 1000) - (Horloge() - debutPas));
    minuterie.start(static_cast<int>(attente));
}

void AnimationCame::Pas()
{
    if (!lancee)
        return;
    // The guard was cleared elsewhere, so the controls are put back as for Arret.
    if (!Etat.AnimationEnCours) {
        Arrete();
        return;
    }
    debutPas = Horloge();
    const int pas = 10;
    if (sensTrigonometrique) {
        // Example: at 355 with a maximum of 360 the bar goes to 0, then to 10.
        if (c.angle->value() + pas > c.angle->maximum())
            c.angle->setValue(0);
        c.angle->setValue(c.angle->value() + pas);
    } else {
        if (c.angle->value() - pas < c.angle->minimum())
            c.angle->setValue(c.angle->maximum());
        c.angle->setValue(c.angle->value() - pas);
    }
    // setValue runs the scroll bar's handlers, which may stop the run. lancee is read again so
    // that a stopped run is not rearmed.
    if (lancee)
        ArmeMinuterie();
}

void AnimationCame::Arrete()
{
    c.angle->show();
    c.vitesse->hide();
    c.legendeVitesse->hide();
    c.sens->hide();
    c.arret->hide();
    c.tourner->show();
    Interromps();
}

void AnimationCame::Interromps()
{
    minuterie.stop();
    if (lancee) {
        lancee = false;
        Etat.AnimationEnCours = false;
    }
}

// The delay grows as the slider moves down from its maximum. With a maximum of 10 and a value of 5
// it is 0.5 s.
void AnimationCame::RegleDelai() { delaiPas = (c.vitesse->maximum() - c.vitesse->value()) / 10.0; }

void AnimationCame::ChoisitSens(const QString& cle)
{
    if (cle == QLatin1String("SensTrigo"))
        sensTrigonometrique = true;
    else if (cle == QLatin1String("SensHorloge"))
        sensTrigonometrique = false;
}
