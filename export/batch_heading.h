#pragma once
// A batch file's columns and its heading: the columns it may have, where
// each is and the unit a heading names; and, for a file that separates by
// ';', a number cell with its decimal comma read as the point.
//
//   heading cells -> ReadHeading -> Heading (positions, units), or why not
//   "7,5 kW" in a ';' file -> WithDecimalPoint -> "7.5 kW", or why not
//
// Plain C++; the rest of the batch (batch_motor.h, batch_table.h) reads
// cells by the positions found here.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "export/quantity.h"
#include "export/typed_value.h"

namespace vorn::batch {

// The columns a file may have, in the order the manual lists them.
enum class Column : int {
    Name,
    Speed,
    Torque,
    Power,
    Supply,
    Voltage,
    PowerFactor,
    Efficiency,
    HrDay,
    DayWk,
    WkYr,
    Rate,
};
inline constexpr std::size_t kColumnKinds = 12;

struct ColumnSpec {
    std::string_view m_strName;
    Column m_nColumn;
    std::string_view m_strUnit; // the one unit its heading may name; quantities name any of theirs
};

inline constexpr std::array<ColumnSpec, kColumnKinds> kColumns = {{
    {"name", Column::Name, ""},
    {QuantityName(Quantity::Speed), Column::Speed, ""},
    {QuantityName(Quantity::Torque), Column::Torque, ""},
    {QuantityName(Quantity::Power), Column::Power, ""},
    {"supply", Column::Supply, ""},
    {"voltage", Column::Voltage, "V"},
    {"power_factor", Column::PowerFactor, ""},
    {"efficiency", Column::Efficiency, "%"},
    {"hours_per_day", Column::HrDay, ""},
    {"days_per_week", Column::DayWk, ""},
    {"weeks_per_year", Column::WkYr, ""},
    {"rate", Column::Rate, "$/kWh"},
}};

// The columns that hold numbers, which a file with the decimal comma
// writes with one.
inline constexpr std::array<Column, 10> kNumberColumns = {
    Column::Speed,      Column::Torque, Column::Power, Column::Voltage, Column::PowerFactor,
    Column::Efficiency, Column::HrDay,  Column::DayWk, Column::WkYr,    Column::Rate};

constexpr std::size_t Index(Column c) {
    return static_cast<std::size_t>(c);
}

constexpr Column ColumnOf(Quantity q) {
    return static_cast<Column>(static_cast<int>(Column::Speed) + static_cast<int>(q));
}

constexpr std::string_view ColumnName(Column c) {
    return kColumns[Index(c)].m_strName;
}

// "name, speed, torque, ...".
std::string ColumnList();

// Where each column is, and the unit a quantity's heading names.
struct Heading {
    std::array<int, kColumnKinds> m_position{};
    std::array<int, 3> m_nUnit{-1, -1, -1}; // by quantity; -1: none named
    std::size_t m_nWidth = 0;               // cells in the heading
};

// "Power Factor", "power-factor" and "power_factor" name one column; a unit
// may follow in round or square brackets: "speed (rpm)", "torque [N-m]".
std::variant<Heading, ReadFailure> ReadHeading(const std::vector<std::string_view>& cells);

// A cell of a file that separates by ';', written where the decimal comma is
// the custom, with the number's decimal comma as a point: "7,5 kW" is
// "7.5 kW". A number a reader could take two ways is refused, never
// guessed: "1.750" is 1750 to a German reader and 1.75 to an English one.
std::variant<std::string, ReadFailure> WithDecimalPoint(std::string_view cell);

} // namespace vorn::batch
