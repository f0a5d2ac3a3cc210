#include "export/typed_value.h"

#include <array>
#include <cmath>
#include <span>

#include "core/calc_state.h"
#include "core/number_format.h"

namespace vorn {

namespace {

std::span<const UnitInfo> Units(Quantity quantity) {
    switch (quantity) {
    case Quantity::Speed:
        return kSpeedUnitTable;
    case Quantity::Torque:
        return kTorqueUnitTable;
    case Quantity::Power:
        return kPowerUnitTable;
    }
    return {};
}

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

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string_view QuantityName(Quantity quantity) {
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

std::string_view UnitName(Quantity quantity, int unit) {
    const std::span<const UnitInfo> units = Units(quantity);
    if (unit < 0 || static_cast<std::size_t>(unit) >= units.size())
        return {};
    const std::string_view label = units[static_cast<std::size_t>(unit)].m_strLabel;
    return label.substr(1, label.size() - 2); // "(lb-in)" -> "lb-in"
}

std::string UnitList(Quantity quantity) {
    std::string list;
    for (int i = 0; i < static_cast<int>(Units(quantity).size()); ++i) {
        if (i > 0)
            list += ", ";
        list += UnitName(quantity, i);
    }
    return list;
}

int FindUnit(Quantity quantity, std::string_view name) {
    for (int i = 0; i < static_cast<int>(Units(quantity).size()); ++i)
        if (SameWord(UnitName(quantity, i), name))
            return i;
    return -1;
}

int FirstStartUnit(Quantity quantity) {
    // The window's first start, as CCalcState starts; asked once a value.
    static const std::array<int, 3> units = [] {
        const CCalcState state;
        return std::array<int, 3>{static_cast<int>(state.m_nSpeedUnit),
                                  static_cast<int>(state.m_nTorqueUnit),
                                  static_cast<int>(state.m_nPowerUnit)};
    }();
    return units[static_cast<std::size_t>(quantity)];
}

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

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).append(1, '\'');
    return quoted;
}

} // namespace vorn
