#pragma once
// The estimate as a table of texts: the one place of its column titles, its
// cells and the notes on what it cannot show, for everything that shows or
// writes it (the window's list, the clipboard, the saved file, the command
// line and its report).
//
//   CCalcState::m_rows -> EstimateCell -> the list paints a cell
//                      -> EstimateTable -> clipboard, CSV file, terminal
//   CCalcState -> FiguresNote, CostNote -> why a column holds no figures
//
// The cells are the texts the window shows, the schedule's error spelled
// down the cost column included; a writer for files leaves that spelling
// out and gives CostNote once instead.

#include <array>
#include <string>
#include <string_view>

#include "core/calc_state.h"
#include "export/table_text.h"

namespace vorn {

struct EstimateColumn {
    std::string_view m_strTitle;
    CellAlign m_align;
};

enum EstimateColumnIndex : int {
    kEffColumn = 0,
    kCurrentColumn = 1,
    kPowerInColumn = 2,
    kLossColumn = 3,
    kCostColumn = 4,
};

inline constexpr std::array<EstimateColumn, 5> kEstimateColumns = {{
    {"Eff (%)", CellAlign::Right},
    {"Current (Amps)", CellAlign::Center},
    {"Power In (Watts)", CellAlign::Center},
    {"Loss (Watts)", CellAlign::Center},
    {"Cost ($/yr)", CellAlign::Center},
}};

// The text of one cell of a row; empty for a column outside the table.
std::string_view EstimateCell(const EstimateRow& row, int column);

// The titles, the alignments and every row of the state, as the window's
// list shows them.
TableText EstimateTable(const CCalcState& state);

// True when the state's rows carry figures, not dashes.
bool EstimateHasFigures(const CCalcState& state);

// Why the current, input power and loss have no figures, in one line; empty
// when they have.
std::string FiguresNote(const CCalcState& state);

// Whether the schedule's hours a year are a figure: beyond its limits (hours
// above their maximum, or not above 0) the window shows "0" there, which a
// file or an answer must not take for one.
bool HasHoursPerYear(const OperatingSchedule& schedule);

// Why the cost column has no figures while the schedule or the price keeps
// it empty, in one line ("Hr/Day Greater Than 24", the window's words for a
// limit); empty when the schedule and the price give costs.
std::string CostNote(const OperatingSchedule& schedule);

} // namespace vorn
