// libFuzzer harness for the whole start of the calculator's state from a
// settings file: any bytes as Vorn.ini on the disk, loaded as the window
// loads it, then recalculated, typed into and saved. Besides crashes, leaks
// and undefined behaviour it checks that whatever the file holds, the state
// holds only values the window can show, and that what is saved loads back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "core/calc_state.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/window_position.h"
#include "tests/fuzz/check.h"

using vorn::fuzz::Check;

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, inside $VORN_FUZZ_FOLDER (scripts/fuzz makes
// one in memory and removes it afterwards; libFuzzer ends the process without
// running destructors), else in the temporary folder.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const char* parent = std::getenv("VORN_FUZZ_FOLDER");
        std::string pattern = ((parent && *parent) ? fs::path(parent) : fs::temp_directory_path()) /
                              "vorn-fuzz-XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr);
        return fs::path(pattern);
    }();
    return folder;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        Check(written > 0);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
}

void CheckShowable(const vorn::CCalcState& state, const vorn::WindowSettings& window) {
    Check(vorn::IsValid(state.m_nMode) && vorn::IsValid(state.m_nTorqueUnit) &&
          vorn::IsValid(state.m_nPowerUnit) && vorn::IsValid(state.m_nSpeedUnit) &&
          vorn::IsValid(state.m_precision.m_nType) && vorn::IsValid(state.m_nSupply));
    Check(state.m_precision.m_nPlaces >= 0 && state.m_precision.m_nPlaces <= vorn::kMaxPlaces);
    Check(window.m_bExpanded == 0 || window.m_bExpanded == 1);
    for (const std::string* text :
         {&state.m_strDCVoltage, &state.m_strOneVoltage, &state.m_strOnePF,
          &state.m_strThreeVoltage, &state.m_strThreePF, &state.m_schedule.m_strHrDay,
          &state.m_schedule.m_strDayWk, &state.m_schedule.m_strWkYr,
          &state.m_schedule.m_strDollarKw, &window.m_strRatePage})
        Check(text->size() <= vorn::IniText::kMaxValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = Folder() / "Vorn.ini";
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    vorn::SettingsFile file(path);
    vorn::CCalcState state([](const std::string& message) { Check(!message.empty()); });
    vorn::WindowSettings window;
    vorn::LoadSettings(file, state, window);
    CheckShowable(state, window);
    const auto position = vorn::LoadWindowPosition(file, vorn::kPositionKey, 531, 412);
    Check(position && position->m_nShowCmd > vorn::SW_HIDE);

    // What the window does next, and a few keystrokes.
    state.Recalculate();
    state.UpdateUnitLabels();
    state.UpdateSchedule();
    state.Clear();
    state.RebuildEstimate();
    state.OnSpeedEdited("1750");
    state.OnTorqueEdited("12.5");
    state.OnPowerEdited("745.7");
    state.OnVoltageEdited(std::string(state.m_strVoltage));

    // The close saves; the next start finds the same choices.
    Check(vorn::SaveSettings(file, state, window));
    vorn::CCalcState again;
    vorn::WindowSettings againWindow;
    vorn::LoadSettings(vorn::SettingsFile(path), again, againWindow);
    Check(again.m_nMode == state.m_nMode && again.m_nTorqueUnit == state.m_nTorqueUnit &&
          again.m_nPowerUnit == state.m_nPowerUnit && again.m_nSpeedUnit == state.m_nSpeedUnit &&
          again.m_precision == state.m_precision && again.m_nSupply == state.m_nSupply &&
          againWindow.m_bExpanded == window.m_bExpanded);
    return 0;
}
