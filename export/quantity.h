#pragma once
// The three quantities of a motor and their names, as every text outside the
// window spells them: the options (--speed), the batch file's headings and
// the table's titles ("Speed (rpm)"), the JSON keys and the messages.
//
//   Quantity -> QuantityName  "speed"   options, headings, keys, messages
//            -> QuantityTitle "Speed"   titles of the tables
//            -> UnitName      "lb-in"   the window's unit, without brackets

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "language/mark.h"

namespace vorn {

enum class Quantity { Speed, Torque, Power };

inline constexpr std::array<Quantity, 3> kQuantities = {Quantity::Speed, Quantity::Torque,
                                                        Quantity::Power};

// How the texts name each quantity, by Quantity.
struct QuantityWords {
    std::string_view m_strName;  // "speed": options, headings, JSON keys, messages
    std::string_view m_strTitle; // "Speed": titles of the tables
};
// The names are keywords (options, columns, JSON keys) and stay English;
// the titles are marked for translation in the context "Answer", and stay
// English here for the files that hold them (CSV headings).
inline constexpr std::array<QuantityWords, 3> kQuantityWords = {{
    //: the shaft speed, as a title in the answer and its tables
    {"speed", language::TrNoop("Answer", "Speed")},
    //: the torque, as a title in the answer and its tables
    {"torque", language::TrNoop("Answer", "Torque")},
    //: the mechanical power, as a title in the answer and its tables
    {"power", language::TrNoop("Answer", "Power")},
}};

constexpr std::string_view QuantityName(Quantity quantity) {
    const auto i = static_cast<std::size_t>(quantity);
    return i < kQuantityWords.size() ? kQuantityWords[i].m_strName : std::string_view();
}

constexpr std::string_view QuantityTitle(Quantity quantity) {
    const auto i = static_cast<std::size_t>(quantity);
    return i < kQuantityWords.size() ? kQuantityWords[i].m_strTitle : std::string_view();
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
