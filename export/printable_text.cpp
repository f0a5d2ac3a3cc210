#include "export/printable_text.h"

#include "export/utf8.h"

namespace vorn {

namespace {

// The length of the well-formed UTF-8 sequence of a character that is no
// control at the start of the text, or 0: C0 controls, DEL and the C1
// controls (U+0080 to U+009F, C2 80 to C2 9F) drive terminals.
std::size_t PrintableSequence(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text);
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1 && (byte(0) < 0x20 || byte(0) == 0x7F))
        return 0;
    if (length == 2 && byte(0) == 0xC2 && byte(1) < 0xA0)
        return 0;
    return length;
}

} // namespace

std::string PrintableText(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = PrintableSequence(text);
        if (length > 0) {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        const auto c = static_cast<unsigned char>(text.front());
        out.append("\\x").append(1, kHex[c >> 4]).append(1, kHex[c & 0xF]);
        text.remove_prefix(1);
    }
    return out;
}

} // namespace vorn
