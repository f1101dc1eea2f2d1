// Main of every test: Qt on its offscreen platform unless a test run asks for
// a real display. Core tests start Qt without widgets, which pictures, fonts
// and painters do not need, so that a core that reaches for a widget fails to
// link; form tests (built with ZINNA_TESTS_FORMS) start a QApplication for
// their windows.
#ifdef ZINNA_TESTS_FORMS
#include <QApplication>
using Application = QApplication;
#else
#include <QGuiApplication>
using Application = QGuiApplication;
#endif
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recovery copies the windows write stay out of the user's own state.
    const QTemporaryDir etat;
    qputenv("XDG_STATE_HOME", etat.path().toLocal8Bit());
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
