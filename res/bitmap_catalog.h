#pragma once
// Every bitmap the program ships, with its size in pixels. The drawing tool
// makes exactly these (24 bits per pixel) at build time and the resource
// lookup lists them; a picture of another size is a build error, because the
// window places its bitmap statics and the report scales its pictures by
// these sizes.

#include <array>
#include <string_view>

#include "res/resource_ids.h"

namespace vorn::res {

// Whether a picture carries words of the reader's language.
enum class Words { None, Translated };

struct BitmapSpec {
    int m_nId;
    int m_nWidth;
    int m_nHeight;
    std::string_view m_strRole;
    // Translated: drawn once more in every language the program speaks,
    // besides English (see resources.h).
    Words m_words = Words::None;
};

// clang-format off
inline constexpr std::array<BitmapSpec, 26> kBitmapCatalog = {{
    {kBmpMakerLogo,           636,  140, "report footer: the maker's logo", Words::Translated},
    {kBmpWebAddress,          587,   65, "report footer: the maker's web address"},
    {kBmpHeaderEnd,             2,   16, "list header: end piece of every column"},
    {kBmpHeaderFill,            1,   16, "list header: fill piece"},
    {kBmpHeaderStart,           2,   17, "list header: start piece of the first column"},
    {kBmpHorzLeftArrow,        26,   12, "horizontal bar: left arrow"},
    {kBmpHorzRightArrow,       26,   12, "horizontal bar: right arrow"},
    {kBmpHorzTrack,             1,   12, "horizontal bar: track column"},
    {kBmpHorzThumb,            26,   12, "horizontal bar: thumb"},
    {kBmpVertBottomCorner,     11,   11, "vertical bar: bottom corner"},
    {kBmpVertDownArrow,        12,   26, "vertical bar: down arrow"},
    {kBmpVertTrack,            12,    1, "vertical bar: track row"},
    {kBmpVertThumb,            12,   26, "vertical bar: thumb"},
    {kBmpVertTopCap,           12,   11, "vertical bar: top cap"},
    {kBmpVertUpArrow,          12,   26, "vertical bar: up arrow"},
    {kBmpKnownValues,         174,   26, "heading: Known Values", Words::Translated},
    {kBmpVornCalculation,     151,   31, "heading: Vorn Calculation", Words::Translated},
    {kBmpSpeedUnits,          154,   27, "heading: Speed Units", Words::Translated},
    {kBmpTorqueUnits,         149,   26, "heading: Torque Units", Words::Translated},
    {kBmpPowerUnits,          155,   25, "heading: Power Units", Words::Translated},
    {kBmpAnnualOperatingCost, 191,   23, "heading: Annual Operating Cost", Words::Translated},
    {kBmpElectricalInput,     126,   26, "heading: Electrical Input", Words::Translated},
    {kBmpLogo,                198,   80, "window logo", Words::Translated},
    {kBmpLogoHover,           198,   80, "window logo under the mouse", Words::Translated},
    {kBmpBanner,             2266,  257, "report banner", Words::Translated},
    {kBmpBadge,               858,  600, "report badge", Words::Translated},
}};
// clang-format on

// The catalogue row of a bitmap, or nullptr.
constexpr const BitmapSpec* FindBitmapSpec(int id) {
    for (const BitmapSpec& entry : kBitmapCatalog) {
        if (entry.m_nId == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Icon group 128 holds the program's icon in these sizes (square, pixels);
// the installed tree gives the desktop's icon theme the same sizes.
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

} // namespace vorn::res
