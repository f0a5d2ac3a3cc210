#pragma once
// The unit sets: two speed, nine torque and three power units, with the
// controls, labels and factors attached to each. A unit's enumeration value
// is its position in its radio group and its index into the pane arrays.

#include <array>
#include <cstddef>
#include <string_view>

namespace vorn {

enum class SpeedUnit : int { Rpm = 0, RadPerSec = 1 };
enum class TorqueUnit : int { OzIn = 0, LbIn, LbFt, GCm, KgCm, DynCm, MNm, NCm, Nm };
enum class PowerUnit : int { W = 0, KW = 1, Hp = 2 };

inline constexpr std::size_t kSpeedUnits = 2;
inline constexpr std::size_t kTorqueUnits = 9;
inline constexpr std::size_t kPowerUnits = 3;

struct UnitInfo {
    int m_nButtonId;
    std::string_view m_strCaption;      // caption of the radio button
    int m_nPaneId;                      // read-only field that shows the quantity in this unit
    std::string_view m_strLabel;        // beside the main field, e.g. "(rpm)"
    std::string_view m_strPrintedLabel; // in the printed report, e.g. "rpm:  "
    std::string_view m_strTooltip;
    double m_dFactor; // rad/s per rpm, lb-ft per unit, or W per unit
};

extern const std::array<UnitInfo, kSpeedUnits> kSpeedUnitTable;
extern const std::array<UnitInfo, kTorqueUnits> kTorqueUnitTable;
extern const std::array<UnitInfo, kPowerUnits> kPowerUnitTable;

// True when the value names a row of its table (a hand-edited settings file
// can hold anything).
bool IsValid(SpeedUnit unit);
bool IsValid(TorqueUnit unit);
bool IsValid(PowerUnit unit);

// The table row of a valid unit, or nullptr.
const UnitInfo* Info(SpeedUnit unit);
const UnitInfo* Info(TorqueUnit unit);
const UnitInfo* Info(PowerUnit unit);

// Solution factors; 1.0 for a unit outside its table.
double SpeedFactor(SpeedUnit unit);
double TorqueFactor(TorqueUnit unit);
double PowerFactor(PowerUnit unit);

// Pane conversions from the selected unit into the pane's unit. For a
// selected unit outside its table the factor or divisor is 0.
double SpeedPaneFactor(SpeedUnit pane, SpeedUnit selected);     // multiplier
double TorquePaneDivisor(TorqueUnit pane, TorqueUnit selected); // divisor
double PowerPaneDivisor(PowerUnit pane, PowerUnit selected);    // divisor

} // namespace vorn
