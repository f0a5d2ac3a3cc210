#pragma once
// The figures of the manual that the program itself computes: the unit
// factors, the notation examples, the worked example of the estimate, the
// schedule's error column and the window's mnemonics. Each figure is a piece
// of Markdown under a key; a chapter names the key as {{key}} and the
// renderer puts the piece in its place, so no number is typed by hand.
//
//   core tables, CCalcState, dialog template 102 -> Figures() -> {{key}}
//
// The worked example is one motor, typed into the calculator as a user
// would; its state also feeds the pictures of the window and the report.

#include <map>
#include <string>
#include <string_view>

#include "core/calc_state.h"

namespace vorn::manual {

using FigureMap = std::map<std::string, std::string, std::less<>>;

// Every figure by its key.
FigureMap Figures();

// The worked example: a conveyor motor whose speed and power are known,
// on a three-phase supply, with the default schedule and precision.
struct WorkedExample {
    CalcMode m_nMode = CalcMode::SpeedAndPower;
    SpeedUnit m_nSpeedUnit = SpeedUnit::Rpm;
    TorqueUnit m_nTorqueUnit = TorqueUnit::LbIn;
    PowerUnit m_nPowerUnit = PowerUnit::Hp;
    std::string_view m_strSpeed = "1750";
    std::string_view m_strPower = "1";
    SupplyType m_nSupply = SupplyType::ThreePhase;
    std::string_view m_strVoltage = "480";
    std::string_view m_strPowerFactor = ".85";
    std::string_view m_strHrDay = "8";
    std::string_view m_strDayWk = "5";
    std::string_view m_strWkYr = "50";
    std::string_view m_strDollarKw = ".10";
    int m_nRow = 4; // the row the text works through (80 %)
    std::string_view m_strTitle = "Conveyor drive, line 3";
    std::string_view m_strNotes =
        "Main belt conveyor: 1 hp at 1750 rpm on the 480 V three-phase supply.";
};

inline constexpr WorkedExample kExample;

// The same motor on the other two supplies, for the comparison of currents.
struct SupplyCase {
    SupplyType m_nSupply;
    std::string_view m_strVoltage;
    std::string_view m_strPowerFactor; // not typed for DC
};

inline constexpr SupplyCase kSupplyCases[] = {
    {SupplyType::DC, "180", ""},
    {SupplyType::SinglePhase, "230", ".8"},
    {SupplyType::ThreePhase, "480", ".85"},
};

// The calculator state after the example has been typed in, with the
// settings' default precision (Auto, separators on), on the given supply.
CCalcState ExampleState(const SupplyCase& supply);
CCalcState ExampleState();

// The text with every character escaped that Markdown would take for
// emphasis, a link, HTML or a table cell.
std::string MarkdownText(std::string_view text);

// The shortest decimal text that reads back as exactly this double.
std::string ExactText(double value);

} // namespace vorn::manual
