#pragma once
// The three quantities of a motor and their names, as every text outside the
// window spells them: the options (--speed), the batch file's headings and
// the table's titles ("Speed (rpm)"), the JSON keys and the messages.
//
//   Quantity -> QuantityName  "speed"   options, headings, keys, messages
//            -> QuantityTitle "Speed"   titles of the tables
//            -> UnitName      "lb-in"   the window's unit, without brackets

#include <array>
#include <string>
#include <string_view>

namespace vorn {

enum class Quantity { Speed, Torque, Power };

inline constexpr std::array<Quantity, 3> kQuantities = {Quantity::Speed, Quantity::Torque,
                                                        Quantity::Power};

// "speed", "torque", "power".
constexpr std::string_view QuantityName(Quantity quantity) {
    switch (quantity) {
    case Quantity::Speed:
        return "speed";
    case Quantity::Torque:
        return "torque";
    case Quantity::Power:
        return "power";
    }
    return {};
}

// "Speed", "Torque", "Power".
constexpr std::string_view QuantityTitle(Quantity quantity) {
    switch (quantity) {
    case Quantity::Speed:
        return "Speed";
    case Quantity::Torque:
        return "Torque";
    case Quantity::Power:
        return "Power";
    }
    return {};
}

// The units of the quantity as the window names them, in the order of its
// radio group: "rpm, rad/s".
std::string UnitList(Quantity quantity);
// The unit's name without brackets: "lb-in". Empty outside the table.
std::string_view UnitName(Quantity quantity, int unit);
// The unit named, in any case ("LB-IN", "hp"); -1 for none.
int FindUnit(Quantity quantity, std::string_view name);
// The unit of the quantity that a first start of the window selects.
int FirstStartUnit(Quantity quantity);

} // namespace vorn
