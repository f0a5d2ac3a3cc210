#pragma once
// The calculator's settings: every choice the user makes, kept between runs.
//
//   start: SettingsFile -> LoadSettings -> CCalcState + WindowSettings
//          (the window then shows them in its controls and recalculates)
//   close: CCalcState + WindowSettings -> SaveSettings -> SettingsFile
//          (one atomic replace of the file for all the keys)
//
// One table in settings.cpp names every key with its section, kind, default
// and the member it fills; loading and saving both walk it. The window's
// placement is kept apart, in window_position.h.

#include <string>
#include <string_view>

#include "core/calc_state.h"
#include "settings/settings_file.h"

namespace vorn {

// The two members of the calculator window that the settings file keeps.
struct WindowSettings {
    int m_bExpanded = 0;       // 1 while the estimator part is shown
    std::string m_strRatePage; // the page the "Electric Rate Info" button opens
};

// The page on electricity prices that the rate button opens until the user
// edits the file: the U.S. Energy Information Administration's monthly table
// of the average retail price of electricity by state and sector.
inline constexpr std::string_view kDefaultRatePage =
    "https://www.eia.gov/electricity/monthly/epm_table_grapher.php?t=epmt_5_6_a";

// Fills the mode, the units, the precision, the supply with its kept texts,
// the schedule texts and the two window members from the file. One rule for
// every stored number: it is kept when the program can take it as stored (a
// row of its table; decimal places 0..kMaxPlaces, the most a number is
// written with, so that the precision dialog and the window can tell the
// user about places they do not offer); otherwise, as for an absent key, the
// key's default. A flag is on for any number but 0.
// The voltage and power-factor texts are then set up for the supply read.
void LoadSettings(const SettingsFile& file, CCalcState& state, WindowSettings& window);

// Writes the same keys from the members as they stand, in one replace of the
// file. False when the file could not be written (nothing is lost then but
// this run's values).
bool SaveSettings(SettingsFile& file, const CCalcState& state, const WindowSettings& window);

// The language the user fixed by hand in the file: [Selections] Language,
// a code such as "de" or "pt_BR", trimmed; empty when the file leaves the
// choice to the system's language, as every file did before there were
// translations. The program never writes the key (a save keeps it as it
// stands), and programs older than the translations ignore it.
std::string LanguageSetting(const SettingsFile& file);

} // namespace vorn
