// Runs the GoogleTest suites inside a QApplication on the offscreen platform, with the C locale.

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Plain line ends, as CTest reads the list of tests and the output on every system.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
