#pragma once
// The program keeps its texts as UTF-8 in standard strings and views; Qt
// wants QString. One conversion each way for all of it. Header only, on Qt
// Core alone, so that the command line uses it without the widgets.

#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>

namespace vorn::platform {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

// An English text kept in a table (marked there with QT_TRANSLATE_NOOP or
// TrNoop in `context`) as the user reads it: through the installed
// translators, or as it is where none translates it.
inline QString Translated(const char* context, std::string_view text) {
    if (text.empty())
        return {};
    const std::string source(text); // translate() wants its end marked
    return QCoreApplication::translate(context, source.c_str());
}

} // namespace vorn::platform
