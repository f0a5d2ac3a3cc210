/*
 * Finds the units of a quantity by number or by name, a unit's number being its index in that
 * quantity's table. UnitList and FindUnit both read the names through UnitName, so each name
 * listed is also one that can be found.
 */
#include "export/quantity.h"

#include <span>

#include "core/calc_state.h"
#include "core/units.h"
#include "export/text.h"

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
    // A value outside the enumeration has no units: its list is empty and no name is found.
    return {};
}

} // namespace

std::string_view UnitName(Quantity quantity, int unit) {
    const std::span<const UnitInfo> units = Units(quantity);
    if (unit < 0 || static_cast<std::size_t>(unit) >= units.size())
        return {};
    const std::string_view label = units[static_cast<std::size_t>(unit)].m_strLabel;
    // The label must hold at least its two brackets, as the unsigned size() - 2 would wrap below
    // that.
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
        // The order must match the enumerators of Quantity, whose value is the index below.
        return std::array<int, 3>{static_cast<int>(state.m_nSpeedUnit),
                                  static_cast<int>(state.m_nTorqueUnit),
                                  static_cast<int>(state.m_nPowerUnit)};
    }();
    return units[static_cast<std::size_t>(quantity)];
}

} // namespace vorn
