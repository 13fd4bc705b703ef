// The turning of a cam drawing, for the windows that draw a cam at any angle (the results
// window, the conjugate cams): the scroll bar of the cam angle steps by 10 degrees on a
// single-shot timer paced by a monotonic clock, so the speed slider, the sense and Arret
// act between two steps. While it runs, Etat.AnimationEnCours is the guard that another
// study and Quitter read.
#pragma once

#include <QTimer>
#include <functional>

class QPushButton;
class QScrollBar;
class QSlider;
class QString;
class QWidget;

class AnimationCame {
public:
    // The window's controls: what turns, and what shows only while it turns.
    struct Commandes {
        QScrollBar* angle = nullptr;
        QSlider* vitesse = nullptr;
        QWidget* legendeVitesse = nullptr;
        QWidget* sens = nullptr;
        QPushButton* tourner = nullptr;
        QPushButton* arret = nullptr;
    };

    explicit AnimationCame(Qt::TimerType typeMinuterie);
    ~AnimationCame(); // a window closed while it turns releases the guard
    AnimationCame(const AnimationCame&) = delete;
    AnimationCame& operator=(const AnimationCame&) = delete;

    // `redessine` draws the angle the scroll bar shows (its change handler).
    void Branche(const Commandes& commandes, std::function<void()> redessine);
    // Trigonometric sense and the fastest speed, as a window loads.
    void Reinitialise();
    // Starts at a full turn, or at the last angle of a shorter cam; nothing below 1 degree.
    void Demarre();
    void Pas();
    void Arrete();
    // Stops without touching the controls (the window is closing).
    void Interromps();
    void RegleDelai();                  // from the speed slider
    void ChoisitSens(const QString& cle); // "SensTrigo" or "SensHorloge"; others ignored

    bool Lancee() const { return lancee; }
    double DelaiPas() const { return delaiPas; }
    bool SensTrigonometrique() const { return sensTrigonometrique; }

    // The clock that paces the steps, in milliseconds (monotonic); a test sets its own.
    std::function<qint64()> Horloge;
    // The next step, armed on the timer: read and fired by a test rather than waited for.
    bool PasArme() const { return minuterie.isActive(); }
    int AttentePas() const { return minuterie.interval(); }
    void DeclenchePas();

private:
    void ArmeMinuterie();
    void Echeance();

    Commandes c;
    std::function<void()> redessine;
    QTimer minuterie;
    qint64 debutPas = 0; // the clock when the previous step started
    double delaiPas = 0; // seconds between two steps
    bool sensTrigonometrique = true;
    bool lancee = false;
};
