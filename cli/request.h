#pragma once
// The options checked, and typed into a calculator state as the window
// would take them from a person: the mode from which quantities are given,
// the units, the precision, the supply with its voltage and power factor,
// the schedule, the title and the notes.
//
//   Options + settings (the first start's, or the stored ones with
//   --use-settings) -> MakeRequest -> a Request, or one line that says what
//   is wrong and what is accepted
//
// Scripts get errors, not guesses: a value the window would read only in
// part (trailing characters, an empty text) or correct silently (a power
// factor above 1) is refused here, with the window's own words where it has
// them. A schedule beyond its limits is no error: the answer says why it has
// no costs.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "cli/options.h"
#include "core/calc_state.h"
#include "export/batch.h"
#include "export/calculation_output.h"
#include "settings/settings_file.h"

namespace vorn::cli {

// A file named on the command line: as typed, for messages, and as a path.
struct NamedFile {
    std::string m_strName; // UTF-8
    std::filesystem::path m_path;
};

// "-" for standard input or output.
bool IsStandardStream(const NamedFile& file);

struct Request {
    OutputFormat m_nFormat = OutputFormat::Text;
    bool m_bFormatGiven = false;
    std::optional<NamedFile> m_output;
    std::optional<NamedFile> m_report;

    // One calculation: the state after the typing, and whether the
    // estimate is part of the answer.
    CCalcState m_state;
    CalculationRequest m_calculation;

    // A batch: its file, or "-", and what its missing cells take.
    std::optional<NamedFile> m_batch;
    BatchDefaults m_batchDefaults;
    bool m_bSkipBadRows = false; // the good rows go to --output although rows failed
};

// The state of the window's first start: the settings' defaults on a state
// that has never been typed into.
CCalcState FirstStartState();

// The options checked against each other and typed in; `settings` gives
// the precision, supply texts and schedule (an empty file gives those of a
// first start). On a mistake, the line that says what it is.
std::variant<Request, std::string> MakeRequest(const Options& options,
                                               const SettingsFile& settings);

} // namespace vorn::cli
