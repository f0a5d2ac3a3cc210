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
#include "language/mark.h"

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

// The titles are English here: the files keep them (the CSV's headings);
// whoever shows them to a person translates them in the context "Estimate".
inline constexpr std::array<EstimateColumn, 5> kEstimateColumns = {{
    //: a column title of the estimate list, about 9 characters wide: the efficiency in percent
    {language::TrNoop("Estimate", "Eff (%)"), CellAlign::Right},
    //: a column title of the estimate list, about 16 characters wide: the supply current in amperes
    {language::TrNoop("Estimate", "Current (Amps)"), CellAlign::Center},
    //: a column title of the estimate list, about 16 characters wide: the input power in watts
    {language::TrNoop("Estimate", "Power In (Watts)"), CellAlign::Center},
    //: a column title of the estimate list, about 16 characters wide: the loss in watts
    {language::TrNoop("Estimate", "Loss (Watts)"), CellAlign::Center},
    //: a column title of the estimate list, about 16 characters wide: the yearly energy cost
    {language::TrNoop("Estimate", "Cost ($/yr)"), CellAlign::Center},
}};

// The text of one cell of a row; empty for a column outside the table.
std::string_view EstimateCell(const EstimateRow& row, int column);

// The titles, the alignments and every row of the state, as the window's
// list shows them.
TableText EstimateTable(const CCalcState& state);

// True when the state's rows carry figures, not dashes.
bool EstimateHasFigures(const CCalcState& state);

// Why the current, input power and loss have no figures, in one line, in
// English (translated in the context "Estimate" where a person reads it);
// empty when they have.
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
