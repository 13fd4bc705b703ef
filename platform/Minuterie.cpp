/*
 * Wraps a QTimer whose timeout calls Declenche, which runs Tick if one is set; Active starts or
 * stops it.
 */
#include "Minuterie.h"

Minuterie::Minuterie(QObject* parent, int intervalle) : QObject(parent)
{
    timer.setInterval(intervalle);
    connect(&timer, &QTimer::timeout, this, &Minuterie::Declenche);
}

void Minuterie::Active(bool actif)
{
    if (actif)
        timer.start();
    else
        timer.stop();
}

void Minuterie::Declenche()
{
    if (Tick)
        Tick();
}
