#include "export/typed_value.h"

#include <cmath>

#include "core/number_format.h"
#include "language/translate.h"

namespace vorn {

namespace {

using language::Arg;
using language::Tr;

// "1,500" reads as 1 in the window; say why it is refused here.
std::string NotANumber(std::string_view text) {
    const std::size_t length = NumberLength(text);
    if (length > 0 && length + 1 < text.size() && text[length] == ',' && text[length + 1] >= '0' &&
        text[length + 1] <= '9')
        //: %1 the text as typed, in quotes; the "." stays
        return Arg(Tr("Values", "%1 is not a number: the decimal point is \".\", and thousands "
                                "separators are not read"),
                   {Quoted(text)});
    //: %1 the text as typed, in quotes
    return Arg(Tr("Values", "%1 is not a number"), {Quoted(text)});
}

// "1e400" reads as infinity, which no answer can show as a figure.
std::string BeyondTheDoubles(std::string_view text) {
    //: %1 a number as typed, in quotes, too large for the program
    return Arg(Tr("Values", "%1 is beyond the range of numbers"), {Quoted(text)});
}

// A unit that the quantity has not: one sentence per quantity, as the
// quantity's word may change its form in a sentence.
std::string_view QuantityUnitMistake(Quantity quantity) {
    switch (quantity) {
    case Quantity::Speed:
        //: %1 the unit as typed, in quotes; %2 the speed's unit symbols
        return Tr("Values", "%1 is not a speed unit (%2)");
    case Quantity::Torque:
        //: %1 the unit as typed, in quotes; %2 the torque's unit symbols
        return Tr("Values", "%1 is not a torque unit (%2)");
    case Quantity::Power:
        break;
    }
    //: %1 the unit as typed, in quotes; %2 the power's unit symbols
    return Tr("Values", "%1 is not a power unit (%2)");
}

} // namespace

ReadResult<TypedNumber> ReadNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty())
        return ReadFailure{std::string(Tr("Values", "no value"))};
    if (NumberLength(text) != text.size())
        return ReadFailure{NotANumber(text)};
    const double value = ParseNumber(text);
    if (!std::isfinite(value))
        return ReadFailure{BeyondTheDoubles(text)};
    return TypedNumber{value, std::string(text)};
}

ReadResult<TypedQuantity> ReadQuantity(std::string_view text, Quantity quantity, int defaultUnit) {
    text = TrimBlanks(text);
    if (text.empty())
        return ReadFailure{std::string(Tr("Values", "no value"))};
    const std::size_t length = NumberLength(text);
    if (length == 0)
        //: %1 the text as typed, in quotes
        return ReadFailure{Arg(Tr("Values", "%1 does not start with a number"), {Quoted(text)})};
    TypedQuantity typed;
    typed.m_strNumber = text.substr(0, length);
    typed.m_dValue = ParseNumber(typed.m_strNumber);
    if (!std::isfinite(typed.m_dValue))
        return ReadFailure{BeyondTheDoubles(typed.m_strNumber)};
    typed.m_nUnit = defaultUnit;
    const std::string_view unit = TrimBlanks(text.substr(length));
    if (unit.empty())
        return typed;
    if (unit.front() == ',')
        return ReadFailure{NotANumber(text)};
    typed.m_nUnit = FindUnit(quantity, unit);
    typed.m_bUnitTyped = true;
    if (typed.m_nUnit < 0)
        return ReadFailure{Arg(QuantityUnitMistake(quantity), {Quoted(unit), UnitList(quantity)})};
    return typed;
}

} // namespace vorn
