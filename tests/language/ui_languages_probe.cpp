// Prints the system's languages as Qt reads them for the window
// (QLocale::uiLanguages of the system locale), one a line, in UTF-8.

#include <QLocale>
#include <QString>

#include <cstdio>

int main() {
    for (const QString& language : QLocale::system().uiLanguages())
        std::printf("%s\n", language.toUtf8().constData());
    return 0;
}
