#include "cli/window_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/exit_status.h"
#include "language/translate.h"
#include "system/error_text.h"
#include "system/standard_streams.h"

namespace vorn::cli {

namespace {

namespace fs = std::filesystem;

// This program's own file, whatever name and folder it was started by.
fs::path OwnFile(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        return self;
    // Without /proc: the name it was started by, when that has a folder.
    const std::string name = argv0 ? argv0 : "";
    if (name.find('/') == std::string::npos)
        return {};
    return fs::weakly_canonical(fs::path(name), error);
}

} // namespace

int HandOverToWindow(int, char* argv[]) {
    const fs::path folder = OwnFile(argv[0]).parent_path();
    // As installed (bin/vorn and lib/vorn/vorn-gui), then as built (both
    // in one folder).
    const fs::path candidates[] = {
        folder / VORN_WINDOW_FROM_CLI / VORN_WINDOW_PROGRAM,
        folder / VORN_WINDOW_PROGRAM,
    };
    int error = ENOENT;
    for (const fs::path& program : candidates) {
        if (access(program.c_str(), X_OK) != 0)
            continue;
        execv(program.c_str(), argv);
        error = errno;
    }
    //: %1 the window program's name, %2 the system's words for the error
    const std::string line =
        "vorn: " +
        language::Arg(
            language::Tr("Start", "cannot start the window program %1: %2"),
            {VORN_WINDOW_PROGRAM, os::ErrorText(std::error_code(error, std::generic_category()))}) +
        "\n";
    os::WriteText(stderr, line);
    return kExitFailed;
}

} // namespace vorn::cli
