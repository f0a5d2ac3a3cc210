/*
 * Asks Qt for the argument list, drops the program's name when the list is not empty, and converts
 * the rest to UTF-8 in order.
 */
#include "app/application_arguments.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/qt_text.h"

namespace vorn::app {

std::vector<std::string> ApplicationArguments() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(args.size()));
    for (const QString& arg : args)
        out.push_back(platform::Utf8(arg));
    return out;
}

} // namespace vorn::app
