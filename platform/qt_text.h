#pragma once
// The program keeps its texts as UTF-8 in standard strings and views; Qt
// wants QString. One conversion for all of it.

#include <string_view>

#include <QString>

namespace vorn::platform {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vorn::platform
