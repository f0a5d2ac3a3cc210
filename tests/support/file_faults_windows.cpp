#include "file_faults.h"

#include <windows.h>

namespace vorn::faults {

namespace fs = std::filesystem;

const bool kWindows = true;

namespace {

class HandleHold : public Hold {
public:
    explicit HandleHold(HANDLE handle) : m_handle(handle) {}
    ~HandleHold() override { ::CloseHandle(m_handle); }

private:
    HANDLE m_handle;
};

constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;

} // namespace

bool WritesAnywhere() {
    // An administrator too is stopped by the read-only attribute.
    return false;
}

std::uint64_t ProcessId() {
    return ::GetCurrentProcessId();
}

void MakeReadOnly(const fs::path& file) {
    ::SetFileAttributesW(file.c_str(),
                         ::GetFileAttributesW(file.c_str()) | FILE_ATTRIBUTE_READONLY);
}

Refusal MakeHidden(const fs::path& file) {
    if (!::SetFileAttributesW(file.c_str(),
                              ::GetFileAttributesW(file.c_str()) | FILE_ATTRIBUTE_HIDDEN))
        return "the hidden attribute could not be set";
    return std::nullopt;
}

bool IsHidden(const fs::path& file) {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

Refusal MakeFifo(const fs::path&) {
    return "Windows has no FIFOs among the files of a folder; its named pipes live apart";
}

Refusal MakeLink(const fs::path&, const fs::path&) {
    return "symbolic links on Windows need a privilege that users lack by default, and the "
           "program writes through no link there";
}

Refusal MakeEndlessDevice(const fs::path&) {
    return "Windows cannot put a device under a file's name in a folder";
}

Refusal CloseToNewFiles(const fs::path&) {
    return "a Windows folder is closed to new files by access rights alone, and Wine, where "
           "these tests run, does not enforce them";
}

Refusal SetMode(const fs::path&, fs::perms) {
    return "Windows files have no permission bits; their access rights come from the folder";
}

void SetModifiedAgo(const fs::path& path, std::int64_t seconds) {
    const HANDLE file = ::CreateFileW(
        path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER value{};
    value.LowPart = now.dwLowDateTime;
    value.HighPart = now.dwHighDateTime;
    value.QuadPart -= static_cast<ULONGLONG>(seconds * kFileTimeUnitsPerSecond);
    const FILETIME then{value.LowPart, value.HighPart};
    ::SetFileTime(file, nullptr, &then, &then);
    ::CloseHandle(file);
}

Refusal MaskNewFiles(unsigned, std::unique_ptr<Hold>&) {
    return "Windows has no file mask: a new file takes the access rights its folder hands down";
}

Refusal HoldOpenExclusively(const fs::path& file, std::unique_ptr<Hold>& hold) {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return "the file could not be opened to be held";
    hold = std::make_unique<HandleHold>(handle);
    return std::nullopt;
}

Refusal KeepToPermissions(std::unique_ptr<Hold>&) {
    // The read-only attribute and access rights hold for administrators too.
    return std::nullopt;
}

Refusal LimitFileSize(std::uintmax_t, std::unique_ptr<Hold>&) {
    return "a full disk cannot be made on Windows without a volume of the test's own";
}

Refusal AnswerPrintDialog() {
    return "Windows shows its own print dialog, outside Qt's widgets, which no test can answer";
}

std::error_code FolderIsAFileError() {
    return {ERROR_PATH_NOT_FOUND, std::system_category()};
}

std::error_code MissingFolderError() {
    return {ERROR_PATH_NOT_FOUND, std::system_category()};
}

} // namespace vorn::faults
