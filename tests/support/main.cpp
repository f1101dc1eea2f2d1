// Main of the core tests: a Qt application without widgets, on Qt's offscreen
// platform unless a test run asks for a real display. Pictures, fonts and
// painters need no more; a core that reaches for a widget fails to link here.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
