/*
 * Keeps the speed, torque and power units in constant tables and answers lookups and conversions
 * from them. A unit's enumeration value is the index everywhere, so the table rows, the matrix
 * rows and the matrix columns must all follow the enumeration's order. Lookups check the value
 * first and fall back to nullptr, 1.0 or 0.0 instead of reading outside an array. There are two
 * routes to a number: the factor in a unit's row relates it to a base unit, while the pane
 * matrices go straight from the selected unit to the pane's unit. Nothing here changes after
 * start-up.
 */
#include "core/units.h"

#include "language/mark.h"

namespace vorn {

using language::TrNoop;

// The names in words are the tooltips of the unit buttons, marked in the
// context "Units"; the symbols are the same in every language.

const std::array<UnitInfo, kSpeedUnits> kSpeedUnitTable = {{
    {1032, "&rpm", 1035, "(rpm)", "rpm:  ", TrNoop("Units", "revolutions per minute"), 1.0},
    {1033, "r&ad/s", 1036, "(rad/s)", "rad/s:  ", TrNoop("Units", "radians per second"),
     0.10471975511965977},
}};

// Info finds a row by position, not by control id, so a new unit needs the same place here and in
// TorqueUnit. A row left out would still compile and leave a zeroed row at the end. The factor is
// lb-ft per unit: 1/192 for oz-in, from 16 ounces times 12 inches.
const std::array<UnitInfo, kTorqueUnits> kTorqueUnitTable = {{
    {1018, "&oz-in", 1023, "(oz-in)", "oz-in:  ", TrNoop("Units", "ounce(force)-inch"),
     0.005208333333333333},
    {1019, "&lb-in", 1024, "(lb-in)", "lb-in:  ", TrNoop("Units", "pound(force)-inch"),
     0.08333333333333333},
    {1020, "l&b-ft", 1025, "(lb-ft)", "lb-ft:  ", TrNoop("Units", "pound(force)-foot"), 1.0},
    {1039, "&g-cm", 1040, "(g-cm)", "g-cm:  ", TrNoop("Units", "gram(force)-centimeter"),
     7.233013851219208e-05},
    {1041, "kg-cm", 1042, "(kg-cm)", "kg-cm:  ", TrNoop("Units", "kilogram(force)-centimeter"),
     0.07233013851219208},
    {1037, "d&yn-cm", 1038, "(dyn-cm)", "dyn-cm:  ", TrNoop("Units", "dyne-centimeter"),
     7.375621492782152e-08},
    {1047, "mN-m", 1048, "(mN-m)", "mN-m:  ", TrNoop("Units", "milli newton-meter"),
     0.0007375621492782152},
    {1021, "&N-cm", 1026, "(N-cm)", "N-cm:  ", TrNoop("Units", "newton-centimeter"),
     0.007375621492782152},
    {1022, "N-&m", 1027, "(N-m)", "N-m:  ", TrNoop("Units", "newton-meter"), 0.7375621492782152},
}};

// The factor is watts per unit, so 2 hp is 2 * 745.69987 = 1491.4 W.
const std::array<UnitInfo, kPowerUnits> kPowerUnitTable = {{
    {1028, "&W", 1030, "(W)", "W:  ", TrNoop("Units", "watts"), 1.0},
    {1044, "&kW", 1045, "(kW)", "kW:  ", TrNoop("Units", "kilowatts"), 1000.0},
    {1029, "&hp", 1031, "(hp)", "hp:  ", TrNoop("Units", "horsepower(international)"),
     745.6998715822702},
}};

namespace {

// N is the size of the unit's table, so passing this check means the value can index it: for
// torque 8 (Nm) passes, 9 and -1 do not.
template <typename Unit, std::size_t N> bool InRange(Unit unit) {
    const int i = static_cast<int>(unit);
    return i >= 0 && static_cast<std::size_t>(i) < N;
}

// Does no check of its own; a run-time value must have passed IsValid first.
template <typename Unit> constexpr std::size_t Index(Unit unit) {
    return static_cast<std::size_t>(unit);
}

// Torque pane divisors D(pane, selected): the quotient of the two base
// factors, except for twelve pairs whose divisors are the exact decimal
// values the published figures were made with (the quotient is off by one
// unit in the last place for these).
using TorqueMatrix = std::array<std::array<double, kTorqueUnits>, kTorqueUnits>;

constexpr TorqueMatrix MakeTorqueDivisors() {
    // Repeats the factors of kTorqueUnitTable in the same order, because that table is not
    // constexpr and cannot be read at compile time. A changed factor must be changed in both
    // places.
    constexpr double f[kTorqueUnits] = {
        0.005208333333333333,  0.08333333333333333,  1.0,
        7.233013851219208e-05, 0.07233013851219208,  7.375621492782152e-08,
        0.0007375621492782152, 0.007375621492782152, 0.7375621492782152,
    };
    TorqueMatrix d{};
    // A value in the selected unit is divided by the entry: for pane lb-in and selected lb-ft it
    // is 0.08333 / 1.0, and 1 lb-ft / 0.08333 gives 12 lb-in.
    for (std::size_t t = 0; t < kTorqueUnits; ++t)
        for (std::size_t s = 0; s < kTorqueUnits; ++s)
            d[t][s] = t == s ? 1.0 : f[t] / f[s];

    using T = TorqueUnit;
    struct Special {
        T pane, selected;
        double divisor;
    };
    // Each entry covers one direction only: lb-ft from g-cm is listed, while g-cm from lb-ft keeps
    // its quotient.
    constexpr Special special[] = {
        {T::LbFt, T::GCm, 13825.495437582196},
        {T::GCm, T::DynCm, 980.665},
        {T::GCm, T::MNm, 0.0980665},
        {T::GCm, T::NCm, 0.00980665},
        {T::GCm, T::Nm, 9.80665e-05},
        {T::KgCm, T::DynCm, 980665.0},
        {T::KgCm, T::Nm, 0.0980665},
        {T::DynCm, T::GCm, 0.0010197162129779282},
        {T::DynCm, T::MNm, 0.0001},
        {T::MNm, T::GCm, 10.197162129779283},
        {T::MNm, T::KgCm, 0.010197162129779282},
        {T::Nm, T::GCm, 10197.162129779283},
    };
    // Has to run after the loops above, which would otherwise overwrite these values with the
    // quotients.
    for (const Special& sp : special)
        d[Index(sp.pane)][Index(sp.selected)] = sp.divisor;
    return d;
}

// Built at compile time, so a lookup is only an index and does not depend on initialization order.
constexpr TorqueMatrix kTorqueDivisors = MakeTorqueDivisors();

// Power pane divisors: row is the pane, column the selected unit.
constexpr double kPowerDivisors[kPowerUnits][kPowerUnits] = {
    {1.0, 0.001, 0.0013410220895950279},
    {1000.0, 1.0, 1.3410220895950278},
    {745.6998715822702, 0.7456998715822702, 1.0},
};

// Speed pane factors: row is the pane, column the selected unit.
constexpr double kSpeedFactors[kSpeedUnits][kSpeedUnits] = {
    {1.0, 9.549296585513721},
    {0.10471975511965977, 1.0},
};

} // namespace

bool IsValid(SpeedUnit unit) {
    return InRange<SpeedUnit, kSpeedUnits>(unit);
}
bool IsValid(TorqueUnit unit) {
    return InRange<TorqueUnit, kTorqueUnits>(unit);
}
bool IsValid(PowerUnit unit) {
    return InRange<PowerUnit, kPowerUnits>(unit);
}

const UnitInfo* Info(SpeedUnit unit) {
    return IsValid(unit) ? &kSpeedUnitTable[Index(unit)] : nullptr;
}
const UnitInfo* Info(TorqueUnit unit) {
    return IsValid(unit) ? &kTorqueUnitTable[Index(unit)] : nullptr;
}
const UnitInfo* Info(PowerUnit unit) {
    return IsValid(unit) ? &kPowerUnitTable[Index(unit)] : nullptr;
}

// Speed runs the opposite way to torque and power: its factor is units per rpm, so 1800 rpm *
// 0.10472 gives 188.5 rad/s, while 12 lb-in * 0.08333 gives 1 lb-ft.
double SpeedFactor(SpeedUnit unit) {
    const UnitInfo* info = Info(unit);
    return info ? info->m_dFactor : 1.0;
}
double TorqueFactor(TorqueUnit unit) {
    const UnitInfo* info = Info(unit);
    return info ? info->m_dFactor : 1.0;
}
double PowerFactor(PowerUnit unit) {
    const UnitInfo* info = Info(unit);
    return info ? info->m_dFactor : 1.0;
}

// The result multiplies, unlike the two divisors below: 1 rad/s * 9.5493 is 9.5493 rpm. An unknown
// pane gives 0.0 just as an unknown selected unit does.
double SpeedPaneFactor(SpeedUnit pane, SpeedUnit selected) {
    return IsValid(pane) && IsValid(selected) ? kSpeedFactors[Index(pane)][Index(selected)] : 0.0;
}
double TorquePaneDivisor(TorqueUnit pane, TorqueUnit selected) {
    return IsValid(pane) && IsValid(selected) ? kTorqueDivisors[Index(pane)][Index(selected)] : 0.0;
}
// With pane W and selected kW the divisor is 0.001, so 1 kW / 0.001 is 1000 W. The 0.0 for an
// unknown unit is a marker to test for before dividing, since a nonzero value divided by it is
// infinite.
double PowerPaneDivisor(PowerUnit pane, PowerUnit selected) {
    return IsValid(pane) && IsValid(selected) ? kPowerDivisors[Index(pane)][Index(selected)] : 0.0;
}

} // namespace vorn
