#pragma once
// One motor of a batch: the cells of its row, or the defaults where a cell
// or column is missing, read as the window reads its fields, solved as the
// window solves, and estimated at the motor's own efficiency.
//
//   cells -> (a ';' file: decimal commas as points) -> speed, torque, power
//   in their units -> the third solved -> supply, voltage, power factor,
//   efficiency -> EstimateAt -> schedule -> energy and cost -> Motor
//
// Every failure is the reason a row is left out, naming its column.

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/calc_state.h"
#include "core/estimate.h"
#include "export/batch.h"
#include "export/batch_heading.h"
#include "export/text.h"

namespace vorn::batch {

struct Motor {
    int m_nLine = 0;
    std::string m_strName;
    std::optional<Quantity> m_solved;
    std::array<std::optional<double>, 3> m_quantity; // in the output units
    double m_dEfficiency = 0;
    EstimateFigures m_figures;
    std::optional<double> m_energy;
    std::optional<double> m_cost;
    std::string m_strCostNote;
};

class MotorReader {
public:
    MotorReader(const Heading& heading, const BatchDefaults& defaults, bool decimalComma);

    // The unit the table shows the quantity in: its heading's, or the first
    // start's.
    int OutUnit(Quantity q) const { return m_outUnit[static_cast<std::size_t>(q)]; }
    const std::array<int, 3>& OutUnits() const { return m_outUnit; }

    // The motor of one record, or why there is none.
    std::variant<Motor, ReadFailure> Read(const std::vector<std::string_view>& cells);

private:
    // The row's own cell of a column, blanks trimmed; empty when it has none.
    std::string_view Cell(Column c) const {
        const int i = m_heading.m_position[Index(c)];
        if (i < 0 || static_cast<std::size_t>(i) >= m_cells->size())
            return {};
        return TrimBlanks((*m_cells)[static_cast<std::size_t>(i)]);
    }

    std::optional<ReadFailure> ReadMechanical(Motor& motor);
    std::optional<ReadFailure> ReadElectrical(Motor& motor);
    std::optional<ReadFailure> ReadSchedule(Motor& motor);

    const Heading& m_heading;
    const BatchDefaults& m_defaults;
    OperatingSchedule m_schedule;
    std::array<int, 3> m_outUnit{};
    const std::vector<std::string_view>* m_cells = nullptr;
    bool m_bDecimalComma = false;
    std::vector<std::string_view> m_pointCells; // the cells with decimal points
    std::deque<std::string> m_pointTexts;       // the numbers rewritten for them
    double m_dWatts = 0;
};

} // namespace vorn::batch
