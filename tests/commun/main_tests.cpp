// Entry of the test programs that need Qt: one application object for every case.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // ctest sets it; listing the cases for ctest happens without it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
