/*
 * Turns a window placement into a line of six numbers and back. Saving first reduces the placement
 * found to the few flags and show commands worth storing, then formats it. Loading takes four of
 * the numbers and works out the right and bottom edges from the size the caller passes.
 */
#include "settings/window_position.h"

#include <algorithm>
#include <array>
#include <climits>

#include "settings/ini_text.h"
#include "settings/settings_file.h"

namespace vorn {

namespace {

int SaturatingAdd(int a, int b) {
    // Added in the wider type because overflow of int is undefined; INT_MAX plus 800 stays
    // INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace

std::string FormatPosition(const WindowPosition& position) {
    // The order is the stored format: ParsePosition takes the first four numbers by their place.
    const std::array<int, 6> numbers = {position.m_nFlags, position.m_nShowCmd, position.m_nLeft,
                                        position.m_nTop,   position.m_nRight,   position.m_nBottom};
    std::string text;
    for (const int number : numbers) {
        if (!text.empty())
            text += ',';
        text += std::to_string(number);
    }
    return text;
}

WindowPosition PositionToStore(const WindowPosition& found, int normalShowCmd) {
    WindowPosition stored = found;
    switch (found.m_nShowCmd) {
    case SW_SHOWNORMAL:
        stored.m_nFlags = 0;
        stored.m_nShowCmd = normalShowCmd;
        break;
    case SW_SHOWMAXIMIZED:
        stored.m_nFlags = WPF_RESTORETOMAXIMIZED;
        stored.m_nShowCmd = SW_SHOWMAXIMIZED;
        break;
    case SW_SHOWMINIMIZED:
        // Any non-zero flags are reduced to the one flag, so 3 is stored as 2.
        stored.m_nFlags = found.m_nFlags != 0 ? WPF_RESTORETOMAXIMIZED : 0;
        stored.m_nShowCmd = SW_SHOWMINNOACTIVE;
        break;
    default:
        stored.m_nFlags = 0;
        stored.m_nShowCmd = SW_SHOWNORMAL;
        break;
    }
    return stored;
}

WindowPosition ParsePosition(std::string_view text, int width, int height) {
    text = text.substr(0, kMaxPositionText);
    std::array<int, 4> numbers{};
    std::size_t count = 0;
    while (count < numbers.size()) {
        // Empty entries are skipped and do not count as 0: "0,,3" gives flags 0 and show command
        // 3.
        const auto start = text.find_first_not_of(",\r\n");
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const auto end = text.find_first_of(",\r\n");
        // For the last number end is npos, and substr then takes all the remaining text.
        numbers[count++] = IniText::ToInt(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }

    WindowPosition position;
    position.m_nFlags = numbers[0];
    position.m_nShowCmd = numbers[1];
    position.m_nLeft = numbers[2];
    position.m_nTop = numbers[3];
    // The default "0,1,400,400,400,400" with a size of 800 by 600 gives right 1200 and bottom
    // 1000; its last two numbers are not used.
    position.m_nRight = SaturatingAdd(position.m_nLeft, width);
    position.m_nBottom = SaturatingAdd(position.m_nTop, height);
    // SW_HIDE would leave the program running without a window to close.
    if (position.m_nShowCmd <= SW_HIDE || position.m_nShowCmd > SW_MAX)
        position.m_nShowCmd = SW_SHOWNORMAL;
    return position;
}

std::optional<WindowPosition> LoadWindowPosition(const SettingsFile& file, std::string_view key,
                                                 int width, int height) {
    if (key.empty())
        return std::nullopt;
    return ParsePosition(file.GetProfileString(kWindowSection, key, kDefaultPosition), width,
                         height);
}

bool SaveWindowPosition(SettingsFile& file, std::string_view key, const WindowPosition& found,
                        int normalShowCmd) {
    if (key.empty())
        return false;
    return file.WriteProfileString(kWindowSection, key,
                                   FormatPosition(PositionToStore(found, normalShowCmd)));
}

} // namespace vorn
