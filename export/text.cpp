/*
 * Compares and rewrites short texts byte by byte, acting on ASCII alone, so UTF-8 sequences come
 * through whole.
 */
#include "export/text.h"

namespace vorn {

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).append(1, '\'');
    return quoted;
}

std::string OneLine(std::string_view text) {
    std::string line(text);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and become
    // blanks.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return line;
}

} // namespace vorn
