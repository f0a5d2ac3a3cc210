/*
 * Picks a language code in two passes: the setting must equal a shipped code or the
 * pseudo-language, whereas a preferred tag goes through Fit, which looks at the language part and,
 * for Chinese, at script and region. An empty answer from Fit moves on to the next tag, and
 * English remains when none fits. The codes returned view static strings, not the arguments, so
 * they outlive both.
 */
#include "language/languages.h"

#include <algorithm>

namespace vorn::language {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal but for the case of ASCII letters and "-" for "_".
bool SameCode(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c == '-' ? '_' : LowerAscii(c); };
    // The sizes are compared first, as std::equal is given no end for b and could read past it.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return fold(x) == fold(y); });
}

bool IsAlpha(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Whether a Chinese tag's script and region say traditional characters.
bool IsTraditionalChinese(std::string_view rest) {
    std::string_view script, region;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("-_");
        const std::string_view subtag = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // A subtag's length and letters tell script from region; the first of each counts and
        // anything else is passed over.
        if (subtag.size() == 4 && IsAlpha(subtag) && script.empty())
            script = subtag;
        else if (subtag.size() == 2 && IsAlpha(subtag) && region.empty())
            region = subtag;
    }
    // A script outranks the region: "Hans-TW" is not traditional, though "TW" alone is.
    if (!script.empty())
        return SameCode(script, "Hant");
    return SameCode(region, "TW") || SameCode(region, "HK") || SameCode(region, "MO");
}

// The shipped language a tag fits: its code, or empty for none.
std::string_view Fit(std::string_view tag) {
    // A POSIX locale name's encoding and modifier ("de_DE.UTF-8@euro").
    tag = tag.substr(0, tag.find_first_of(".@"));
    if (tag == "C" || tag == "POSIX")
        return kEnglish;
    const std::size_t end = tag.find_first_of("-_");
    const std::string_view language = tag.substr(0, end);
    const std::string_view rest =
        end == std::string_view::npos ? std::string_view() : tag.substr(end + 1);
    if (SameCode(language, "pt"))
        return "pt_BR";
    if (SameCode(language, "zh"))
        return IsTraditionalChinese(rest) ? std::string_view() : std::string_view("zh_CN");
    for (const ShippedLanguage& shipped : kLanguages) {
        // Codes with a region are skipped, as pt_BR and zh_CN were settled above; another such
        // code would need its own rule there.
        if (shipped.m_code.find('_') == std::string_view::npos &&
            SameCode(language, shipped.m_code))
            return shipped.m_code;
    }
    return {};
}

} // namespace

std::string_view ChooseLanguage(std::span<const std::string> preferred, std::string_view setting) {
    for (const ShippedLanguage& shipped : kLanguages) {
        if (SameCode(setting, shipped.m_code))
            return shipped.m_code;
    }
    if (SameCode(setting, kPseudoLanguage))
        return kPseudoLanguage;
    for (const std::string& tag : preferred) {
        if (const std::string_view code = Fit(tag); !code.empty())
            return code;
    }
    return kEnglish;
}

} // namespace vorn::language
