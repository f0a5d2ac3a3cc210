/*
 * Moves the settings between a SettingsFile and the members of CCalcState and WindowSettings.
 * ForEachKey walks one table of rows and hands each to a visitor: Loader reads the key into the
 * member, Saver writes the member to the key, so both directions share the same names. Loading
 * ends by filling the shown voltage and power factor for the supply just read; saving runs the
 * whole walk inside one batch.
 */
#include "settings/settings.h"

#include <type_traits>

namespace vorn {

namespace {

// Loader and Saver recognize enumerations and texts by the member's C++ type; the kind is
// consulted just for the remaining numbers, to tell a flag from decimal places.
enum class Kind {
    Choice, // an enumeration; a number outside it reads as the default
    Places, // a number of decimal places
    Flag,   // any non-zero number reads as on; written as 1 or 0
    Text,   // kept exactly as the user typed it
};

struct Key {
    std::string_view m_strSection;
    std::string_view m_strKey;
    Kind m_nKind;
};

// Section and key names are the file's format: after a rename the old entry is no longer found,
// and the setting falls back to its default.
constexpr std::string_view kSelections = "Selections";
constexpr std::string_view kPrecision = "Precision";
constexpr std::string_view kCE = "CE";
constexpr std::string_view kAOC = "AOC";

// Every key, in the order a new file gets them. State and Window are const
// when saving and not when loading; visit(key, member, default) is called for
// each row.
template <class State, class Window, class Visit>
void ForEachKey(State& state, Window& window, Visit&& visit) {
    auto& precision = state.m_precision;
    auto& schedule = state.m_schedule;
    // clang-format off
    visit(Key{kSelections, "CalcSorTorW",     Kind::Choice}, state.m_nMode,            CalcMode::SpeedAndTorque);
    visit(Key{kSelections, "TorqueUnits",     Kind::Choice}, state.m_nTorqueUnit,      TorqueUnit::LbIn);
    visit(Key{kSelections, "PowerUnits",      Kind::Choice}, state.m_nPowerUnit,       PowerUnit::W);
    visit(Key{kSelections, "SpeedUnits",      Kind::Choice}, state.m_nSpeedUnit,       SpeedUnit::Rpm);
    visit(Key{kPrecision,  "PrecisionType",   Kind::Choice}, precision.m_nType,        PrecisionType::Auto);
    visit(Key{kPrecision,  "PrecisionNumber", Kind::Places}, precision.m_nPlaces,      0);
    visit(Key{kPrecision,  "CommaSeperation", Kind::Flag},   precision.m_bCommas,      true);
    visit(Key{kCE,         "StrDCVoltage",    Kind::Text},   state.m_strDCVoltage,     "");
    visit(Key{kCE,         "StrOneVoltage",   Kind::Text},   state.m_strOneVoltage,    "");
    visit(Key{kCE,         "StrOnePF",        Kind::Text},   state.m_strOnePF,         "");
    visit(Key{kCE,         "StrThreeVoltage", Kind::Text},   state.m_strThreeVoltage,  "");
    visit(Key{kCE,         "StrThreePF",      Kind::Text},   state.m_strThreePF,       "");
    visit(Key{kCE,         "Phases",          Kind::Choice}, state.m_nSupply,          SupplyType::DC);
    // The 1 here overrides the 0 that WindowSettings starts with, so a file without the key opens
    // with the estimator part shown.
    visit(Key{kCE,         "Expand",          Kind::Flag},   window.m_bExpanded,       1);
    visit(Key{kAOC,        "HrDay",           Kind::Text},   schedule.m_strHrDay,      "8");
    visit(Key{kAOC,        "DayWk",           Kind::Text},   schedule.m_strDayWk,      "5");
    visit(Key{kAOC,        "WkYr",            Kind::Text},   schedule.m_strWkYr,       "50");
    visit(Key{kAOC,        "DollarKw",        Kind::Text},   schedule.m_strDollarKw,   ".10");
    visit(Key{kAOC,        "KWhRate",         Kind::Text},   window.m_strRatePage,     kDefaultRatePage);
    // clang-format on
}

// Places that no number can be written with (below 0, or more than the
// formatter writes) can not be kept as stored.
int Places(int stored, int fallback) {
    // A stored -1 with a default of 0 gives 0, while kMaxPlaces itself is still kept.
    return (stored >= 0 && stored <= kMaxPlaces) ? stored : fallback;
}

class Loader {
public:
    explicit Loader(const SettingsFile& file) : m_file(file) {}

    template <class T, class D> void operator()(const Key& key, T& member, const D& fallback) {
        if constexpr (std::is_enum_v<T>) {
            const auto value = static_cast<T>(
                m_file.GetProfileInt(key.m_strSection, key.m_strKey, static_cast<int>(fallback)));
            // SetUpSupplyFields relies on this check: its switch has no default, so an unlisted
            // supply would leave the shown texts unchanged.
            member = IsValid(value) ? value : fallback;
        } else if constexpr (std::is_same_v<T, std::string>) {
            member = m_file.GetProfileString(key.m_strSection, key.m_strKey, fallback);
        } else {
            const int value =
                m_file.GetProfileInt(key.m_strSection, key.m_strKey, static_cast<int>(fallback));
            member = static_cast<T>(key.m_nKind == Kind::Flag
                                        ? int{value != 0}
                                        : Places(value, static_cast<int>(fallback)));
        }
    }

private:
    const SettingsFile& m_file;
};

class Saver {
public:
    explicit Saver(SettingsFile& file) : m_file(file) {}

    // The default is ignored: a row is written even when the member equals it. The result of the
    // write is dropped here because the batch remembers a failure until EndBatch.
    template <class T, class D> void operator()(const Key& key, const T& member, const D&) {
        if constexpr (std::is_same_v<T, std::string>) {
            m_file.WriteProfileString(key.m_strSection, key.m_strKey, member);
        } else {
            int value = static_cast<int>(member);
            if (key.m_nKind == Kind::Flag)
                value = value != 0 ? 1 : 0;
            m_file.WriteProfileInt(key.m_strSection, key.m_strKey, value);
        }
    }

private:
    SettingsFile& m_file;
};

// The voltage and power-factor fields show the texts kept for the supply.
void SetUpSupplyFields(CCalcState& state) {
    // The shown texts have no rows of their own, so an edit to them is saved only if it has been
    // copied to the supply's kept text.
    switch (state.m_nSupply) {
    case SupplyType::DC:
        state.m_strVoltage = state.m_strDCVoltage;
        state.m_strPowerFactor = kDCPowerFactor;
        break;
    case SupplyType::SinglePhase:
        state.m_strVoltage = state.m_strOneVoltage;
        state.m_strPowerFactor = state.m_strOnePF;
        break;
    case SupplyType::ThreePhase:
        state.m_strVoltage = state.m_strThreeVoltage;
        state.m_strPowerFactor = state.m_strThreePF;
        break;
    }
}

} // namespace

void LoadSettings(const SettingsFile& file, CCalcState& state, WindowSettings& window) {
    ForEachKey(state, window, Loader(file));
    // Must follow the walk: the supply and its texts come from different rows, and the choice
    // between them needs all of them read.
    SetUpSupplyFields(state);
}

bool SaveSettings(SettingsFile& file, const CCalcState& state, const WindowSettings& window) {
    // Outside a batch each row would replace the file by itself, and a failure midway would leave
    // old and new values mixed.
    file.BeginBatch();
    ForEachKey(state, window, Saver(file));
    return file.EndBatch();
}

std::string LanguageSetting(const SettingsFile& file) {
    // Read apart from the table, since a row there would make SaveSettings write the key.
    return file.GetProfileString(kSelections, "Language", "");
}

} // namespace vorn
