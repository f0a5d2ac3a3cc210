/*
 * Checks, decodes and measures UTF-8 text, with Utf8SequenceLength as the one judge of what is
 * well formed. FirstNonUtf8 steps through a text by its answers and stops at the first 0;
 * FirstCharacter decodes by them but turns a bad byte into a character of its own. DisplayWidth
 * therefore has no failure to report: it adds up the columns of whatever FirstCharacter gives.
 */
#include "export/utf8.h"

#include <cstdint>
#include <cstring>

namespace vorn {

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty())
        return 0;
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 match no branch, as they could only lead overlong forms of ASCII; continuation
    // bytes and leads above 0xF4 also end at 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead == 0xE0) {
        length = 3;
        low = 0xA0; // no overlong form
    } else if (lead == 0xED) {
        length = 3;
        high = 0x9F; // no surrogate
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        length = 3;
    } else if (lead == 0xF0) {
        length = 4;
        low = 0x90;
    } else if (lead == 0xF4) {
        length = 4;
        high = 0x8F; // nothing above U+10FFFF
    } else if (lead > 0xF0 && lead < 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    // The size is tested first, as byte(1) of a text cut short would read past its end. The
    // narrowed range applies to the second byte alone; later ones take 0x80 to 0xBF.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;

std::size_t FirstNonUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Plain ASCII, most of any file: eight bytes at a time while no
        // byte has its high bit set, then a byte at a time without the call.
        std::uint64_t eight;
        if (at + sizeof eight <= text.size()) {
            // Copied because the text may start at any address; the mask is the same in every
            // byte, so byte order does not matter.
            std::memcpy(&eight, text.data() + at, sizeof eight);
            if ((eight & kHighBits) == 0) {
                at += sizeof eight;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

namespace {

struct CodeRange {
    char32_t m_nFirst;
    char32_t m_nLast;
};

// East Asian Width W and F (Unicode's EastAsianWidth.txt), in blocks.
constexpr CodeRange kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Combining marks and characters of no width.
constexpr CodeRange kZero[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

template <std::size_t N> bool In(const CodeRange (&ranges)[N], char32_t c) {
    for (const CodeRange& r : ranges)
        if (c >= r.m_nFirst && c <= r.m_nLast)
            return true;
    return false;
}

} // namespace

int CharacterColumns(char32_t c) {
    // The zero-width table must be asked first, since the two overlap: U+3099 also lies in the
    // wide range 0x3041 to 0x33FF and would count 2.
    if (In(kZero, c))
        return 0;
    return In(kWide, c) ? 2 : 1;
}

DecodedCharacter FirstCharacter(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text);
    if (text.empty())
        return {};
    if (length <= 1)
        return {static_cast<char32_t>(static_cast<unsigned char>(text[0])), 1};
    constexpr unsigned char leadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    // The lead keeps its payload bits and each further byte adds six: E2 82 AC gives 0x2, then
    // 0x82, then 0x20AC.
    char32_t code = static_cast<unsigned char>(text[0]) & leadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return {code, length};
}

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    while (!text.empty()) {
        const DecodedCharacter c = FirstCharacter(text);
        width += static_cast<std::size_t>(CharacterColumns(c.m_nCode));
        // The length is at least 1 for a text that is not empty, so the loop ends.
        text.remove_prefix(c.m_nLength);
    }
    return width;
}

} // namespace vorn
