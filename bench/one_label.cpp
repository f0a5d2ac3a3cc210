// The smallest Qt Widgets program with a window: one label. The start-up
// benchmark measures the calculator against it.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Vorn Calculator"));
    label.show();
    return app.exec();
}
