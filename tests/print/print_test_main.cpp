// The print tests measure real fonts, so they run inside a QApplication on
// the offscreen platform, with Qt's test mode keeping real settings out.
// Printing loads the module the build made.

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "print/printing.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    vorn::SetPrintingModuleFile(QStringLiteral(VORN_PRINTING_MODULE_FILE));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorn Calculator"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
