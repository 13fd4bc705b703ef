#include "Sablier.h"

#include <QApplication>

Sablier::Sablier()
{
    // Calculations also run without a window (tests, benchmarks): no pointer there.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        pose = true;
    }
}

Sablier::~Sablier()
{
    if (pose)
        QApplication::restoreOverrideCursor();
}
