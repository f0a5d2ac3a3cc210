// libFuzzer harness for the settings reader: any bytes as a settings file.
// Besides crashes and undefined behaviour it checks that the text is written
// back as it was read, and that a value written is read back as the profile
// functions promise.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ini_text.h"

namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// What a lookup must give for a value written: one line, trimmed, one pair
// of quotes off, at most the limit.
std::string Expected(std::string_view written) {
    written = written.substr(0, written.find_first_of(std::string_view("\r\n\0", 3)));
    const auto first = written.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    written = written.substr(first, written.find_last_not_of(kBlanks) - first + 1);
    if (written.size() >= 2 && written.front() == written.back() &&
        (written.front() == '"' || written.front() == '\''))
        written = written.substr(1, written.size() - 2);
    return std::string(written.substr(0, vorn::IniText::kMaxValue));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    vorn::IniText text{std::string(bytes)};
    for (const auto* key : {"CalcSorTorW", "PrecisionNumber", "StrDCVoltage", "position"})
        for (const auto* section : {"Selections", "Precision", "CE", "Window"})
            if (const auto value = text.Value(section, key)) {
                Check(value->size() <= vorn::IniText::kMaxValue);
                (void)vorn::IniText::ToInt(*value);
            }

    // Written text reads back to the same lines.
    const std::string once = text.Text();
    Check(vorn::IniText(once).Text() == once);

    // The last bytes of the input are written as a value into the text.
    const std::string_view value = bytes.substr(size > 64 ? size - 64 : 0);
    Check(text.Set("CE", "StrDCVoltage", value));
    Check(text.Set("Window", "position", value));
    const vorn::IniText reread(text.Text());
    Check(reread.Value("CE", "StrDCVoltage") == Expected(value));
    Check(reread.Value("Window", "position") == Expected(value));
    return 0;
}
