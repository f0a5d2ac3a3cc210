// The main of the tests that need widgets (the window's, the program's):
// an application on the offscreen platform, with Qt's test mode so that no
// real settings folder is touched. Printing loads the module the build made.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "print/printing.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    vorn::SetPrintingModuleFile(QStringLiteral(VORN_PRINTING_MODULE_FILE));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
