// The real-display tests' main: their own X server first, then an
// application on it for the pictures, then the cases.

#include <cstdio>

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "x_display.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    vorn::desktop::XServer server;
    if (const std::optional<QString> failure = server.Start()) {
        std::fprintf(stderr, "The real-display tests need an X server of their own: %s\n",
                     qPrintable(*failure));
        return 1;
    }
    vorn::desktop::SetDisplay(server.Display());
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    const int result = RUN_ALL_TESTS();
    server.Stop();
    return result;
}
