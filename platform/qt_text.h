#pragma once
// The program keeps its texts as UTF-8 in standard strings and views; Qt
// wants QString. One conversion each way for all of it. Header only, on Qt
// Core alone, so that the command line uses it without the widgets.

#include <string>
#include <string_view>

#include <QString>

namespace vorn::platform {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace vorn::platform
