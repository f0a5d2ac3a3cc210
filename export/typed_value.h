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

#include "export/quantity.h"
#include "export/text.h"

namespace vorn {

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

} // namespace vorn
