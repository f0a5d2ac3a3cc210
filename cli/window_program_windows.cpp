// vorn.com hands over to vorn.exe, the Windows program (the GUI subsystem)
// beside it. Started from cmd or PowerShell, vorn.exe gets no console of its
// own and the shell would not wait for it, so vorn.com
//
//   starts vorn.exe with the same arguments and this console's standard
//   input, output and error (pipes and files included) -> waits for it ->
//   exits with its status
//
// When vorn.exe opens its window rather than answering on the console, it
// sets the event named in VORN_CONSOLE_RELEASE, and vorn.com ends at once
// with status 0, so the prompt comes back as it does for any Windows
// program. Ctrl+C ends vorn.exe as it would end a console program.

#include "cli/window_program.h"

#include "system/error_text.h"
#include "system/standard_streams.h"
#include "system/wide_text_windows.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <system_error>

#include <windows.h>

#include "cli/exit_status.h"
#include "language/translate.h"

namespace vorn::cli {

namespace {

// Set by Ctrl+C (or Ctrl+Break, or the console closing): the program being
// waited for ends too.
HANDLE g_hChild = nullptr;

BOOL WINAPI OnConsoleControl(DWORD) {
    if (g_hChild)
        ::TerminateProcess(g_hChild, STATUS_CONTROL_C_EXIT);
    return TRUE;
}

// The arguments of this program's own command line, as written, after the
// program's name (which the system's rules end at the closing quote, or at
// the first blank when it is not quoted).
std::wstring ArgumentsAfterProgramName(const wchar_t* line) {
    const wchar_t* p = line;
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    return p;
}

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// One line on standard error, in UTF-8 as every answer of the program:
// `sentence` with %1 for `what` and %2 for the system's words for the error.
void Report(std::string_view sentence, const std::string& what, DWORD error) {
    const std::string line =
        "vorn: " +
        language::Arg(sentence, {what, os::ErrorText(std::error_code(static_cast<int>(error),
                                                                     std::system_category()))}) +
        "\n";
    os::WriteText(stderr, line);
}

} // namespace

int HandOverToWindow(int, char*[]) {
    // vorn.exe beside vorn.com, installed and built alike.
    std::wstring program = ModulePath();
    const std::size_t dot = program.find_last_of(L'.');
    const std::size_t slash = program.find_last_of(L"\\/");
    if (program.empty() || dot == std::wstring::npos ||
        (slash != std::wstring::npos && dot < slash)) {
        //: %2 the system's words for the error
        Report(language::Tr("Start", "cannot find where vorn.com lies: %2"), {}, ::GetLastError());
        return kExitFailed;
    }
    program.replace(dot, std::wstring::npos, L".exe");

    // An event of this run's own: a name that exists already is someone
    // else's, and then the wait is for the exit alone.
    const std::wstring releaseName = L"Local\\Vorn.ConsoleRelease." +
                                     std::to_wstring(::GetCurrentProcessId()) + L"." +
                                     std::to_wstring(::GetTickCount64());
    HANDLE release = ::CreateEventW(nullptr, TRUE, FALSE, releaseName.c_str());
    if (release && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(release);
        release = nullptr;
    }
    if (release)
        ::SetEnvironmentVariableW(L"VORN_CONSOLE_RELEASE", releaseName.c_str());

    std::wstring line = L"\"" + program + L"\"" + ArgumentsAfterProgramName(::GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &child)) {
        //: the window program that cannot be started: %1 its path, %2 the system's words for the
        //: error
        Report(language::Tr("Start", "%1: %2"), os::Utf8(program.c_str()), ::GetLastError());
        if (release)
            ::CloseHandle(release);
        return kExitFailed;
    }
    ::CloseHandle(child.hThread);
    g_hChild = child.hProcess;
    ::SetConsoleCtrlHandler(OnConsoleControl, TRUE);

    DWORD status = 0;
    const HANDLE waits[] = {child.hProcess, release};
    const DWORD count = release ? 2 : 1;
    if (::WaitForMultipleObjects(count, waits, FALSE, INFINITE) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(child.hProcess, &status);

    ::CloseHandle(child.hProcess);
    if (release)
        ::CloseHandle(release);
    return static_cast<int>(status);
}

} // namespace vorn::cli
