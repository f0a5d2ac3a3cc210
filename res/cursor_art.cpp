#include "res/cursor_art.h"

#include "res/resource_ids.h"

namespace vorn::res {
namespace {

// clang-format off

// The arrow: its tip, the hot spot, is the top-left pixel.
constexpr CursorArt kArrow = {kIdcArrow, 0, 0, {
    "X",
    "XX",
    "XoX",
    "XooX",
    "XoooX",
    "XooooX",
    "XoooooX",
    "XooooooX",
    "XoooooooX",
    "XooooooooX",
    "XoooooooooX",
    "XooooooooooX",
    "XooooooXXXXXX",
    "XoooXooX",
    "XooX.XooX",
    "XoX..XooX",
    "XX....XooX",
    "X.....XooX",
    ".......XooX",
    ".......XooX",
    "........XX",
}};

// The pointing hand: the hot spot sits on the top edge of the index finger.
constexpr CursorArt kHand = {kIdcHand, 12, 0, {
    "...........XX",
    "..........XooX",
    "..........XooX",
    "..........XooX",
    "..........XooX",
    "..........XooXXX",
    "..........XooXooXXX",
    "..........XooXooXooXX",
    ".......XX.XooXooXooXoX",
    "......XooXXooooooooooX",
    "......XoooXooooooooooX",
    ".......XoooooooooooooX",
    "........XooooooooooooX",
    "........XooooooooooooX",
    ".........XoooooooooooX",
    ".........XooooooooooX",
    "..........XoooooooooX",
    "..........XoooooooooX",
    "...........XooooooooX",
    "...........XXXXXXXXXX",
}};

// clang-format on

constexpr std::array<const CursorArt*, 2> kCursors = {&kArrow, &kHand};

} // namespace

const CursorArt* FindCursorArt(int id) {
    for (const CursorArt* art : kCursors) {
        if (art->m_nId == id) {
            return art;
        }
    }
    return nullptr;
}

} // namespace vorn::res
