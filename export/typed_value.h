#pragma once
// Values typed outside the window (an option of the command line, a cell of
// a batch file), read strictly: the window reads as much of a field as
// looks like a number and takes the rest as nothing, but a script deserves
// an error instead of a guess. A value is read whole by ParseNumber or not
// at all; a quantity is such a number with a unit after it, with or without
// a blank, the unit named as the window names it, in any case.
//
//   "1750rpm", "10 lb-in", "1 HP", "0.5" -> ReadQuantity -> value, unit
//   "480", ".85", "1e3"                  -> ReadNumber   -> value
//
// A failure gives a reason in a few words that names what is accepted, for
// the caller to put after the name of the option or column. A number beyond
// the finite doubles ("1e400") is refused: no answer could show it.

#include <string>
#include <string_view>
#include <variant>

#include "core/units.h"

namespace vorn {

enum class Quantity { Speed, Torque, Power };

// "speed", "torque", "power".
std::string_view QuantityName(Quantity quantity);
// The units of the quantity as the window names them, in the order of its
// radio group: "rpm, rad/s".
std::string UnitList(Quantity quantity);
// The unit's name without brackets: "lb-in". Empty outside the table.
std::string_view UnitName(Quantity quantity, int unit);
// The unit named, in any case ("LB-IN", "hp"); -1 for none.
int FindUnit(Quantity quantity, std::string_view name);
// The unit of the quantity that a first start of the window selects.
int FirstStartUnit(Quantity quantity);

struct ReadFailure {
    std::string m_strReason;
};

template <class T> using ReadResult = std::variant<T, ReadFailure>;

// The whole text (blanks around it aside) as ParseNumber reads it.
struct TypedNumber {
    double m_dValue = 0;
    std::string m_strText; // the number as typed, blanks trimmed
};
ReadResult<TypedNumber> ReadNumber(std::string_view text);

// A number and, after it, a unit of the quantity or none: then
// `defaultUnit`.
struct TypedQuantity {
    double m_dValue = 0;
    std::string m_strNumber; // the number as typed, without its unit
    int m_nUnit = 0;
    bool m_bUnitTyped = false;
};
ReadResult<TypedQuantity> ReadQuantity(std::string_view text, Quantity quantity, int defaultUnit);

// The same word in any case of its ASCII letters: "HP" and "hp", "V" and
// "v"; units and supplies are named so.
bool SameWord(std::string_view a, std::string_view b);

// The text without blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

// An ASCII letter in lower case; any other byte as it is.
char LowerAscii(char c);

// The text in single quotes, as the messages name what was given.
std::string Quoted(std::string_view text);

} // namespace vorn
