#pragma once
// The "position" value of section "Window": where the calculator window stood
// when it closed and how it was shown, as six numbers.
//
//   close: the window's placement -> PositionToStore -> FormatPosition
//          -> SettingsFile          (SaveWindowPosition does all three)
//   start: SettingsFile -> ParsePosition with the window's current size
//          -> the window is moved and shown   (LoadWindowPosition)
//
// The numbers are those of the Windows placement record, so that a settings
// file means the same wherever it was written; the window maps them onto its
// toolkit. Everything here is pure except the two settings-file helpers.

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

class SettingsFile;

// Show commands and the placement flag that the stored value uses.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_MAX = 11; // highest show command there is
inline constexpr int WPF_RESTORETOMAXIMIZED = 2;

inline constexpr std::string_view kWindowSection = "Window";
inline constexpr std::string_view kPositionKey = "position";
inline constexpr std::string_view kDefaultPosition = "0,1,400,400,400,400";

// Only the first this many characters of a stored value are read.
inline constexpr std::size_t kMaxPositionText = 199;

struct WindowPosition {
    int m_nFlags = 0;
    int m_nShowCmd = SW_SHOWNORMAL;
    // The window's normal (restored) rectangle in workspace coordinates.
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;

    friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// "flags,show,left,top,right,bottom" in decimal, no spaces.
std::string FormatPosition(const WindowPosition& position);

// What to store for a window whose placement was found as given: flags and
// show command follow from the show command found (a normal window is stored
// with normalShowCmd, a minimized one as SW_SHOWMINNOACTIVE and keeps the
// restore-to-maximized flag when the placement had flags); the rectangle is
// the one found.
WindowPosition PositionToStore(const WindowPosition& found, int normalShowCmd);

// Reads a stored value: numbers separated by commas, CRs or LFs (a run of
// them counts as one), each a signed decimal integer saturated at the limits
// of int, a missing one 0. Only flags, show command, left and top are read;
// right and bottom follow from the window's current width and height, so the
// window keeps the size it has. A show command that would not show the
// window (missing, 0, or no show command at all) becomes SW_SHOWNORMAL.
WindowPosition ParsePosition(std::string_view text, int width, int height);

// The stored position under the key of section "Window" (the default when it
// is absent), or nothing for an empty key.
std::optional<WindowPosition> LoadWindowPosition(const SettingsFile& file, std::string_view key,
                                                 int width, int height);

// Stores PositionToStore(found, normalShowCmd) under the key of section
// "Window"; false for an empty key or a failed write.
bool SaveWindowPosition(SettingsFile& file, std::string_view key, const WindowPosition& found,
                        int normalShowCmd);

} // namespace vorn
