#include "core/estimate.h"

namespace vorn {

const std::array<SupplyInfo, 3> kSupplyTable = {{
    {1056, "DC"},
    {1054, "1 Ph AC"},
    {1055, "3 Ph AC"},
}};

bool IsValid(SupplyType supply) {
    const int i = static_cast<int>(supply);
    return i >= 0 && i < static_cast<int>(kSupplyTable.size());
}

namespace {

// "%6.1lf" of each row's efficiency, made without printf so that no locale
// can turn the point into a comma.
using EffText = std::array<char, 7>;

constexpr std::array<EffText, kEstimateRows> MakeEfficiencyTexts() {
    std::array<EffText, kEstimateRows> texts{};
    for (int r = 0; r < kEstimateRows; ++r) {
        EffText& t = texts[static_cast<std::size_t>(r)];
        int e = 100 - 5 * r;
        for (int i = 3; i >= 0; --i) {
            t[static_cast<std::size_t>(i)] =
                e > 0 || i == 3 ? static_cast<char>('0' + e % 10) : ' ';
            e /= 10;
        }
        t[4] = '.';
        t[5] = '0';
        t[6] = '\0';
    }
    return texts;
}

constexpr std::array<EffText, kEstimateRows> kEfficiencyTexts = MakeEfficiencyTexts();

} // namespace

std::string_view EfficiencyText(int row) {
    if (row < 0 || row >= kEstimateRows)
        return {};
    return {kEfficiencyTexts[static_cast<std::size_t>(row)].data(), 6};
}

std::string_view ScheduleErrorText(int error, int row) {
    if (error < HrDayError || error > WkYrError || row < 0 || row >= 9)
        return kNoValue;
    constexpr std::string_view what[] = {"Hr/Day", "Day/Wk", "Wk/Yr"};
    constexpr std::string_view limit[] = {"24", "7", "53"};
    switch (row) {
    case 1:
        return "**ERROR**";
    case 3:
        return what[error - 1];
    case 5:
        return "Greater Than";
    case 7:
        return limit[error - 1];
    default:
        return {};
    }
}

} // namespace vorn
