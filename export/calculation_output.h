#pragma once
// One calculation as the command line answers it, from the calculator state
// that the inputs were typed into as the window types them:
//
//   CCalcState -> CalculationText  aligned for a terminal
//              -> CalculationJson  numbers as numbers, units named
//              -> CalculationCsv   what "Save Table As…" writes; for a
//                                  conversion, the quantity in every unit
//
// Every figure is the text the window shows for the same inputs and
// precision: the three quantities in every unit (the panes), and, when the
// estimate was asked for, its 19 rows. A column that cannot have figures
// says why once (FiguresNote, CostNote) instead of spelling it down the
// cells.

#include <string>

#include "core/calc_state.h"

namespace vorn {

// What the command line asked for besides the state's own inputs.
struct CalculationRequest {
    bool m_bEstimate = false; // the 19-row estimate is part of the answer
};

std::string CalculationText(const CCalcState& state, const CalculationRequest& request);
std::string CalculationJson(const CCalcState& state, const CalculationRequest& request);
// A conversion: "Quantity,Value,Unit,Note" and a record for each unit, the
// rows of the text. Anything else: EstimateCsv, byte for byte.
std::string CalculationCsv(const CCalcState& state, const CalculationRequest& request);

// The names the command line and the batch file use for the supplies:
// "dc", "1ph", "3ph"; empty outside the table.
std::string_view SupplyOptionName(SupplyType supply);
// "auto", "scientific", "fixed"; empty outside the table.
std::string_view NotationOptionName(PrecisionType type);

} // namespace vorn
