// A timer in the manner the windows use it: an interval in milliseconds, a switch, and
// the routine run at each tick on the event thread.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class Minuterie : public QObject {
    Q_OBJECT
public:
    explicit Minuterie(QObject* parent = nullptr, int intervalle = 50);

    int Intervalle() const { return timer.interval(); }
    void Active(bool actif);
    bool EstActive() const { return timer.isActive(); }

    // The routine run at each tick.
    std::function<void()> Tick;
    // Runs one tick at once (what the timer would do next).
    void Declenche();

private:
    QTimer timer;
};
