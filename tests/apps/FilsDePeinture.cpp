// Qt's raster engine splits a large fill across the global thread pool and waits for it.
// Under the address sanitizer each of those threads makes every unmapping of the process
// interrupt the other cores, and their wake-ups cost more than the fills: one helper thread
// paints the same pixels with the same code, for less time in the kernel.
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

struct UnFilDePeinture : ::testing::Environment {
    void SetUp() override { QThreadPool::globalInstance()->setMaxThreadCount(1); }
};

[[maybe_unused]] const auto* const environnement = ::testing::AddGlobalTestEnvironment(new UnFilDePeinture);

} // namespace
