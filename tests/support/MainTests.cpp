// Every test program runs inside a QApplication on the offscreen platform, so window
// tests need no display.
#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tornavel"));
    // Qt's raster engine splits a large fill across the global thread pool and waits for it.
    // Under the address sanitizer each of those threads makes every unmapping of the process
    // interrupt the other cores, and their wake-ups cost more than the fills: one helper
    // thread paints the same pixels with the same code, for less time in the kernel.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
