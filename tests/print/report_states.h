#pragma once
// Calculator states for the report tests, made through the state's own
// operations as the window would make them.

#include <string_view>

#include "core/calc_state.h"

struct SupplyInput {
    vorn::SupplyType m_nSupply = vorn::SupplyType::DC;
    std::string_view m_strVoltage;
    std::string_view m_strPowerFactor; // ignored for DC
};

// Speed and torque known; speed in rpm, torque in lb-in, power in W, Auto
// precision with separators (the settings' default), schedule 8, 5, 50, .10.
inline vorn::CCalcState MakeState(std::string_view speed, std::string_view torque,
                                  SupplyInput supply) {
    vorn::CCalcState state([](const std::string&) {});
    state.m_precision = {vorn::PrecisionType::Auto, 4, true};
    state.UpdateUnitLabels();
    state.SetSupply(supply.m_nSupply);
    state.OnVoltageEdited(supply.m_strVoltage);
    if (supply.m_nSupply != vorn::SupplyType::DC) {
        state.OnPowerFactorEdited(supply.m_strPowerFactor);
    }
    state.OnScheduleEdited("8", "5", "50", ".10");
    state.OnSpeedEdited(speed);
    state.OnTorqueEdited(torque);
    return state;
}
