// The file-system layer on Windows. Paths go to the system as UTF-16 (the W
// functions), never through the ANSI code page.

#include "system/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include <windows.h>

#include <bcrypt.h>

#include "system/temporary_name.h"

namespace vorn::os {

namespace fs = std::filesystem;

namespace {

// FILETIME counts 100 ns steps.
constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;

std::error_code Error(DWORD value) {
    return {static_cast<int>(value), std::system_category()};
}

std::int64_t FileTimeValue(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

std::uint64_t Join(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() {
        if (IsOpen())
            ::CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    // Closes now; false when the system reports an error (a write it could
    // not finish).
    bool Close() {
        const bool ok = ::CloseHandle(m_handle) != 0;
        m_handle = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE m_handle;
};

// Every other program may go on reading, writing, renaming or deleting the
// file while we look at it or read it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileStamp StampOf(const BY_HANDLE_FILE_INFORMATION& info, bool regular) {
    FileStamp stamp;
    stamp.m_bExists = true;
    stamp.m_bRegular = regular;
    stamp.m_nDevice = info.dwVolumeSerialNumber;
    stamp.m_nFile = Join(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.m_nSize = Join(info.nFileSizeHigh, info.nFileSizeLow);
    stamp.m_nModified = FileTimeValue(info.ftLastWriteTime);
    return stamp;
}

bool IsPlainFile(DWORD attributes) {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

ReadResult ReadAll(HANDLE file, std::uintmax_t expected, std::uintmax_t limit, std::string& bytes) {
    bytes.clear();
    // One more for the line end that the text may add.
    bytes.reserve(static_cast<std::size_t>(std::min(expected, limit)) + 1);
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr))
            return ReadResult::Failed;
        if (got == 0)
            return ReadResult::Read;
        if (bytes.size() + got > limit)
            return ReadResult::TooLarge;
        bytes.append(buffer, got);
    }
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Removes the temporaries of our naming in the folder that a crash left:
// plain files not written for kStaleTemporarySeconds. Anything else of a
// similar name (a folder, a link) is not ours to touch.
void RemoveStaleTemporaries(const fs::path& folder, std::string_view prefix) {
    const std::u8string pattern = std::u8string(prefix.begin(), prefix.end()) + u8"*.tmp";
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileExW((folder / pattern).c_str(), FindExInfoBasic, &entry,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FILETIME nowTime{};
    ::GetSystemTimeAsFileTime(&nowTime);
    const std::int64_t now = FileTimeValue(nowTime);
    do {
        const fs::path name(entry.cFileName);
        const std::u8string utf8 = name.u8string();
        if (!IsOurTemporary(std::string(utf8.begin(), utf8.end()), prefix))
            continue;
        if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                                       FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
            now - FileTimeValue(entry.ftLastWriteTime) <=
                kStaleTemporarySeconds * kFileTimeUnitsPerSecond)
            continue;
        ::DeleteFileW((folder / name).c_str());
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
}

// The random part of a temporary's name, from the system's generator.
void RandomBytes(unsigned char (&random)[kTemporaryRandomChars]) {
    if (BCRYPT_SUCCESS(
            ::BCryptGenRandom(nullptr, random, sizeof random, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return;
    // Without it the name is only unique, not secret; CREATE_NEW still keeps
    // the write safe.
    static unsigned s_nCounter = 0;
    const unsigned long long mix =
        (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) ^ ::GetTickCount64() ^
        ++s_nCounter;
    for (std::size_t i = 0; i < sizeof random; ++i)
        random[i] = static_cast<unsigned char>(mix >> (i % 8 * 8));
}

// Writes the whole text over the file's own contents (see
// ReplaceRules::m_bRewriteInPlace).
std::error_code RewriteInPlace(const fs::path& target, std::string_view bytes) {
    // Shared with no one while it is written, so that no reader sees half.
    Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return LastError();
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.Get(), &info) || !IsPlainFile(info.dwFileAttributes))
        return std::make_error_code(std::errc::invalid_argument);
    LARGE_INTEGER size{};
    size.QuadPart = static_cast<LONGLONG>(bytes.size());
    const LARGE_INTEGER start{};
    // The room first: growing the file claims it, so on a full disk the old
    // text stays whole.
    DWORD error = ERROR_SUCCESS;
    if (Join(info.nFileSizeHigh, info.nFileSizeLow) < bytes.size() &&
        (!::SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.Get())))
        error = ::GetLastError();
    if (error == ERROR_SUCCESS && (!::SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN) ||
                                   !WriteAll(file.Get(), bytes) || !::SetEndOfFile(file.Get()) ||
                                   !::FlushFileBuffers(file.Get())))
        error = ::GetLastError();
    if (!file.Close() && error == ERROR_SUCCESS)
        error = ::GetLastError();
    return error != ERROR_SUCCESS ? Error(error) : std::error_code{};
}

} // namespace

FileStamp StampOf(const fs::path& path) {
    if (path.empty())
        return {};
    // Opening for the attributes alone is never refused for sharing and
    // never waits, and tells which file it is as well.
    const Handle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (file.IsOpen() && ::GetFileInformationByHandle(file.Get(), &info))
        return StampOf(info, IsPlainFile(info.dwFileAttributes));
    // What cannot be opened may still be there: its size and time alone.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return {};
    FileStamp stamp;
    stamp.m_bExists = true;
    stamp.m_bRegular = IsPlainFile(data.dwFileAttributes);
    stamp.m_nSize = Join(data.nFileSizeHigh, data.nFileSizeLow);
    stamp.m_nModified = FileTimeValue(data.ftLastWriteTime);
    return stamp;
}

FileStamp StandardInputStamp() {
    // Only a file on a disk has a volume and an index; a console or a pipe
    // is no file that an output could be.
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    BY_HANDLE_FILE_INFORMATION info{};
    if (input == nullptr || input == INVALID_HANDLE_VALUE ||
        ::GetFileType(input) != FILE_TYPE_DISK || !::GetFileInformationByHandle(input, &info))
        return {};
    return StampOf(info, IsPlainFile(info.dwFileAttributes));
}

ReadResult ReadRegularFile(const fs::path& path, std::uintmax_t limit, std::string& bytes,
                           FileStamp& stamp) {
    bytes.clear();
    // A file that another program holds open without sharing it fails here
    // at once (a sharing violation); nothing waits for it.
    const Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.IsOpen())
        return ReadResult::Failed;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.Get(), &info) || !IsPlainFile(info.dwFileAttributes))
        return ReadResult::Failed;
    stamp = StampOf(info, true);
    return stamp.m_nSize > limit ? ReadResult::TooLarge
                                 : ReadAll(file.Get(), stamp.m_nSize, limit, bytes);
}

FileBytes::Block FileBytes::Allocate(std::size_t capacity) {
    char* data = new (std::nothrow) char[capacity];
    return data ? Block{data, capacity, data, capacity} : Block{};
}

void FileBytes::Free(const Block& block) noexcept {
    delete[] static_cast<char*>(block.m_pStart);
}

// Through the C runtime, whose errno names the failure as the POSIX build
// does.
std::error_code ReadWholeFile(const fs::path& path, FileBytes& bytes) {
    bytes = FileBytes();
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return std::make_error_code(std::errc::is_a_directory);
    errno = 0;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {errno != 0 ? errno : ENOENT, std::generic_category()};
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // A file that grows while it is read (a pipe, a device) is read to its end.
    const std::size_t want = size > 0 ? static_cast<std::size_t>(size) + 1 : std::size_t{1} << 16;
    while (in.good()) {
        if (bytes.Room() == 0 && !bytes.Reserve(std::max(want, 2 * bytes.m_block.m_nCapacity)))
            return std::make_error_code(std::errc::not_enough_memory);
        in.read(bytes.End(), static_cast<std::streamsize>(bytes.Room()));
        bytes.m_nSize += static_cast<std::size_t>(in.gcount());
    }
    if (in.bad()) {
        const int error = errno != 0 ? errno : EIO;
        bytes = FileBytes();
        return {error, std::generic_category()};
    }
    return {};
}

std::optional<fs::path> WriteTarget(const fs::path& path) {
    return path;
}

namespace {

// How long a save waits for another program to let the old file go: ten
// tries over about half a second.
constexpr int kMoveAttempts = 10;
constexpr DWORD kMoveRetryMs = 50;

// What a rename meets while another program holds the file open (a read-only
// mark was refused before anything was written).
bool HeldByAnother(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

} // namespace

std::error_code ReplaceWholeFile(const fs::path& target, std::string_view bytes,
                                 const ReplaceRules& rules) {
    if (target.empty() || !target.has_filename())
        return Error(ERROR_FILE_NOT_FOUND);

    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return std::make_error_code(std::errc::is_a_directory);
        if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
            return std::make_error_code(std::errc::invalid_argument);
        if (rules.m_bKeepReadOnly && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
            return Error(ERROR_ACCESS_DENIED);
    }
    // A new file takes the access rights that its folder gives; Windows has
    // no umask, and the user's own folders are the user's alone.
    (void)rules.m_access;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
    const std::string prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(folder, prefix);

    fs::path temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        unsigned char random[kTemporaryRandomChars];
        RandomBytes(random);
        const std::string name = TemporaryName(prefix, random);
        temp = folder / std::u8string(name.begin(), name.end());
        // Hidden while it is being written, and shared with no one.
        created = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_HIDDEN, nullptr);
        const DWORD refused = created == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
        if (refused == ERROR_ACCESS_DENIED && exists && rules.m_bRewriteInPlace)
            return RewriteInPlace(target, bytes);
        if (created == INVALID_HANDLE_VALUE && refused != ERROR_FILE_EXISTS)
            return Error(refused);
    }
    if (created == INVALID_HANDLE_VALUE)
        return Error(ERROR_FILE_EXISTS);

    Handle file(created);
    DWORD error = ERROR_SUCCESS;
    if (!WriteAll(file.Get(), bytes) || !::FlushFileBuffers(file.Get()))
        error = ::GetLastError();
    if (!file.Close() && error == ERROR_SUCCESS)
        error = ::GetLastError();
    // The new file shows as the old one did (a read-only mark aside, which
    // would keep the temporary from being removed), or as a plain file.
    const DWORD shown = exists ? attributes & ~DWORD{FILE_ATTRIBUTE_READONLY} : 0;
    if (error == ERROR_SUCCESS &&
        !::SetFileAttributesW(temp.c_str(), shown != 0 ? shown : FILE_ATTRIBUTE_NORMAL))
        error = ::GetLastError();
    // One rename replaces the name: a reader finds the old file or the new
    // one. It fails, and changes nothing, while another program holds the
    // old file open without sharing its deletion; a virus scanner or an
    // indexer does so for a moment, so it is tried again for a short time.
    for (int attempt = 1; error == ERROR_SUCCESS; ++attempt) {
        if (::MoveFileExW(temp.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            break;
        error = ::GetLastError();
        if (!HeldByAnother(error) || attempt == kMoveAttempts)
            break;
        error = ERROR_SUCCESS;
        ::Sleep(kMoveRetryMs);
    }
    if (error != ERROR_SUCCESS) {
        ::DeleteFileW(temp.c_str());
        return Error(error);
    }
    return {};
}

std::string_view NativeLineEnd() {
    return "\r\n";
}

std::error_code LastError() {
    return Error(::GetLastError());
}

} // namespace vorn::os
