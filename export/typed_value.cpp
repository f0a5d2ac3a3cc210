#include "export/typed_value.h"

#include <cmath>

#include "core/number_format.h"

namespace vorn {

namespace {

// "1,500" reads as 1 in the window; say why it is refused here.
std::string NotANumber(std::string_view text) {
    std::string reason = Quoted(text) + " is not a number";
    const std::size_t length = NumberLength(text);
    if (length > 0 && length + 1 < text.size() && text[length] == ',' && text[length + 1] >= '0' &&
        text[length + 1] <= '9')
        reason += ": the decimal point is \".\", and thousands separators are not read";
    return reason;
}

// "1e400" reads as infinity, which no answer can show as a figure.
std::string BeyondTheDoubles(std::string_view text) {
    return Quoted(text) + " is beyond the range of numbers";
}

} // namespace

ReadResult<TypedNumber> ReadNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty())
        return ReadFailure{"no value"};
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
        return ReadFailure{"no value"};
    const std::size_t length = NumberLength(text);
    if (length == 0)
        return ReadFailure{Quoted(text) + " does not start with a number"};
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
        return ReadFailure{Quoted(unit) + " is not a " + std::string(QuantityName(quantity)) +
                           " unit (" + UnitList(quantity) + ")"};
    return typed;
}

} // namespace vorn
