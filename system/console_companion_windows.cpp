#include "system/console_companion.h"

#include <windows.h>

namespace vorn::os {

namespace {

// The variable in which vorn.com names the event it waits for besides the
// program's end.
constexpr wchar_t kReleaseVariable[] = L"VORN_CONSOLE_RELEASE";

} // namespace

void ReleaseConsoleCompanion() {
    wchar_t name[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(kReleaseVariable, name, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    // Programs started from here later are no business of the companion's.
    ::SetEnvironmentVariableW(kReleaseVariable, nullptr);
    if (const HANDLE release = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, name)) {
        ::SetEvent(release);
        ::CloseHandle(release);
    }
}

} // namespace vorn::os
