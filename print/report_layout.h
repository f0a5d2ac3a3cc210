#pragma once
// Where the report's fixed texts stand, in twips on the page (y negative
// down the page), and the room each has: the drawing code places its texts
// by these numbers, and the test that proves every translation fits measures
// against the same ones. A translation that does not fit its room is
// shortened; these numbers do not move.

#include <array>

namespace vorn::report_layout {

// The page content's rules run across the page between these two.
inline constexpr int kRuleLeft = 630;
inline constexpr int kRuleRight = 10890;

// The date line, right-aligned to kDateRight, and the title and notes to its
// left: the date and its label keep right of the notes' rectangle.
inline constexpr int kDateTop = -1700;
inline constexpr int kDateRight = 10530;
inline constexpr int kTitleX = 630;
inline constexpr int kTitleTop = -1880;
inline constexpr int kNotesLeft = 810;
inline constexpr int kNotesRight = 7830;

// One of the three result columns (speed, torque, power): where its heading,
// its headline value, its unit labels and its values start, and where the
// column ends (a column separator, or the rules' right end for the last).
struct ResultColumnPlace {
    int m_nHeadingX;
    int m_nHeadlineX;
    int m_nLabelX;
    int m_nValueX;
    int m_nRight;
};

inline constexpr int kHeadingTop = -3518;
inline constexpr std::array<ResultColumnPlace, 3> kResultColumns = {{
    {720, 720, 900, 1980, 4080},
    {4680, 4340, 4350, 5430, 7530},
    {8280, 7920, 7800, 8880, kRuleRight},
}};

// The estimate's two headings side by side: the estimation heading and the
// supply line below it end where the cost heading's rule and the schedule
// lines begin; the cost heading and the schedule lines end at the rules'
// right end.
inline constexpr int kEstimationHeadingX = 720;
inline constexpr int kEstimationRuleRight = 6553;
inline constexpr int kCostHeadingX = 7374;
inline constexpr int kCostRuleLeft = 7284;
inline constexpr int kSupplyX = 630;
inline constexpr int kScheduleX = 7284;

// The estimate table: the efficiency column starts at kEfficiencyX and sets
// the centre of every column by half its title's width; the four value
// columns follow at kColumnPitch, each title centred on its column within
// one pitch.
inline constexpr int kEfficiencyX = 630;
inline constexpr int kColumnPitch = 2008;
inline constexpr std::array<int, 4> kColumnBase = {2638, 4646, 6654, 8662};

} // namespace vorn::report_layout
