#pragma once
// The two-colour pictures of the program's cursors, one text row per pixel
// row: 'X' black, 'o' white, anything else transparent. Rows shorter than the
// cursor are transparent to the right; missing rows are transparent.

#include <array>
#include <string_view>

namespace vorn::res {

inline constexpr int kCursorSize = 32;

struct CursorArt {
    int m_nId;
    int m_nHotX;
    int m_nHotY;
    std::array<std::string_view, kCursorSize> m_rows;
};

// The picture of cursor `id`, or nullptr.
const CursorArt* FindCursorArt(int id);

} // namespace vorn::res
