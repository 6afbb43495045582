/*
 * Runs the GoogleTest suites under a single QApplication on Qt's offscreen platform, so the widget
 * tests need no display.
 */
#include <QApplication>
#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

QApplication StartWithoutDisplay(int& argc, char** argv)
{
#ifdef __SANITIZE_ADDRESS__
    // Qt's offscreen platform never frees its screen.
    const __lsan::ScopedDisabler notOurLeak;
#endif
    // QApplication picks its platform while it is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return {argc, argv};
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QApplication application = StartWithoutDisplay(argc, argv);
    return RUN_ALL_TESTS();
}
