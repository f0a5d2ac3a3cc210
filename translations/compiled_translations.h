#pragma once
// The program's own translations as lrelease compiled them (Qt's .qm
// format), built into the program: the window hands them to QTranslator,
// the command line reads them without Qt.

#include <cstddef>
#include <span>
#include <string_view>

namespace vorn::translations {

// The compiled translation of `language` ("de", "pt_BR", ...), valid for the
// whole process; empty for English and for a language the program does not
// ship.
std::span<const unsigned char> Compiled(std::string_view language);

// The table the build writes from the .qm files.
struct EmbeddedTranslation {
    std::string_view m_language;
    std::span<const unsigned char> m_bytes;
};
extern const EmbeddedTranslation kEmbedded[];
extern const std::size_t kEmbeddedCount;

} // namespace vorn::translations
