#pragma once
// CCalcState: everything the calculator knows, and the operations the window
// calls for each user action. It never touches a window: the window reads its
// controls into the state, calls one operation, and copies every text back.
//
//   edit text -> On...Edited -> ParseNumber -> Recalculate
//   Recalculate: solve the third quantity -> speed panes -> torque panes
//                -> power panes (sets m_dOutputWatts) -> RebuildEstimate
//
// Values are doubles in the selected unit; a unit change reinterprets the
// number, it never converts it. Only texts are rounded.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/estimate.h"
#include "core/number_format.h"
#include "core/units.h"

namespace vorn {

enum class CalcMode : int {
    SpeedAndTorque = 0,
    SpeedAndPower = 1,
    TorqueAndPower = 2,
    UnitConversion = 3,
    EstimationOnly = 4,
};
enum class CalcField : int { Speed = 0, Torque = 1, Power = 2 };

bool IsValid(CalcMode mode);

// Both texts are marked for translation in the context "Core" and stay
// English here; the window and the exports translate them where they show
// them.
struct ModeInfo {
    int m_nButtonId;
    std::string_view m_strCaption; // with its mnemonic: "&Speed and Torque"
    std::string_view m_strName;    // as words: "Speed and Torque"
};
extern const std::array<ModeInfo, 5> kModeTable;

// The mode's caption as words, without its mnemonic mark ("Speed and
// Torque"); empty for a mode outside the table.
std::string ModeName(CalcMode mode);

// Shows a message to the user (a message box with an OK button).
using NotifyUser = std::function<void(const std::string&)>;

// Solution constants: hp x K = lb-ft x rpm, and watts per horsepower.
inline constexpr double kK = 5252.113122032546;
inline constexpr double kH = 745.6998715822702;

// The third quantity from the two known ones, each value in its selected
// unit and the result in the selected unit of the solved quantity. The
// divisor's value (the torque, the speed, either) must not be 0.
double SolveSpeed(double power, double torque, SpeedUnit speedUnit, TorqueUnit torqueUnit,
                  PowerUnit powerUnit);
double SolveTorque(double power, double speed, SpeedUnit speedUnit, TorqueUnit torqueUnit,
                   PowerUnit powerUnit);
double SolvePower(double speed, double torque, SpeedUnit speedUnit, TorqueUnit torqueUnit,
                  PowerUnit powerUnit);

class CCalcState {
public:
    explicit CCalcState(NotifyUser notify = {});

    // Mechanical calculation.
    void Recalculate();
    void SetMode(CalcMode mode);
    bool IsReadOnly(CalcField field) const;
    std::optional<CalcField> NextInputField(std::optional<CalcField> focused) const;
    void OnSpeedEdited(std::string_view text);
    void OnTorqueEdited(std::string_view text);
    void OnPowerEdited(std::string_view text);
    void Clear();
    void SetPrecision(std::optional<PrecisionSettings> precision);

    // Units.
    void UpdateUnitLabels();
    void UpdateSpeedPanes();
    void UpdateTorquePanes();
    void UpdatePowerPanes();
    void SetSpeedUnit(SpeedUnit unit);
    void SetTorqueUnit(TorqueUnit unit);
    void SetPowerUnit(PowerUnit unit);

    // Electrical estimate.
    void SetSupply(SupplyType supply);
    void OnVoltageEdited(std::string_view text);
    void OnPowerFactorEdited(std::string_view text);
    void OnScheduleEdited(std::string_view hrDay, std::string_view dayWk, std::string_view wkYr,
                          std::string_view dollarKw);
    void UpdateSchedule();
    void RebuildEstimate();

    CalcMode m_nMode = CalcMode::SpeedAndTorque;
    SpeedUnit m_nSpeedUnit = SpeedUnit::Rpm;
    TorqueUnit m_nTorqueUnit = TorqueUnit::LbIn;
    PowerUnit m_nPowerUnit = PowerUnit::W;

    double m_dSpeed = 0;
    double m_dTorque = 0;
    double m_dPower = 0;
    std::string m_strSpeed;
    std::string m_strTorque;
    std::string m_strPower;

    std::string m_strSpeedLabel;
    std::string m_strTorqueLabel;
    std::string m_strPowerLabel;
    std::array<std::string, kSpeedUnits> m_strSpeedPane;
    std::array<std::string, kTorqueUnits> m_strTorquePane;
    std::array<std::string, kPowerUnits> m_strPowerPane;

    PrecisionSettings m_precision;

    SupplyType m_nSupply = SupplyType::DC;
    std::string m_strVoltage;
    std::string m_strPowerFactor;
    std::string m_strDCVoltage;
    std::string m_strOneVoltage;
    std::string m_strOnePF;
    std::string m_strThreeVoltage;
    std::string m_strThreePF;
    double m_dVoltage = 0;
    double m_dPowerFactor = 0;
    double m_dOutputWatts = 0;

    OperatingSchedule m_schedule;
    std::vector<EstimateRow> m_rows;

    std::string m_strTitle;
    std::string m_strNotes;

private:
    bool EstimateHasValues() const;

    NotifyUser m_notify;
};

} // namespace vorn
