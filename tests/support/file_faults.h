#pragma once
// The odd files and failing disks that the file tests set up, made the way
// each system makes them (file_faults_posix.cpp, file_faults_windows.cpp),
// and the few things a test cannot do on a system at all.
// A fault that a system cannot have gives the reason instead, and the test
// that needs it skips with that reason, so the test output says what was
// not tried there and why.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vorn::faults {

// Why a fault cannot be made on this system; nothing when it was made.
using Refusal = std::optional<std::string>;

// Whether the tests run on Windows, for the few outcomes that differ.
extern const bool kWindows;

// The system lets this process write where the permissions say no (root).
bool WritesAnywhere();

// The process's id, as a program of earlier versions put it into names.
std::uint64_t ProcessId();

// Marks a file read-only as the system's own tools do: no write permission
// on POSIX, the read-only attribute on Windows.
void MakeReadOnly(const std::filesystem::path& file);

// The file marked hidden, as Explorer hides it.
Refusal MakeHidden(const std::filesystem::path& file);
bool IsHidden(const std::filesystem::path& file);

// A FIFO (named pipe) at the path.
Refusal MakeFifo(const std::filesystem::path& path);
// A symbolic link at `link` to `target` (relative to the link's folder
// unless absolute).
Refusal MakeLink(const std::filesystem::path& target, const std::filesystem::path& link);
// Something at the path that reads without end (a link to /dev/zero).
Refusal MakeEndlessDevice(const std::filesystem::path& path);
// A folder in which no new file can be made, though its files stay writable.
Refusal CloseToNewFiles(const std::filesystem::path& folder);
// The permission bits of a file, exactly (chmod).
Refusal SetMode(const std::filesystem::path& path, std::filesystem::perms mode);

// The file's last-modified time, `seconds` ago; a link itself, not what it
// names.
void SetModifiedAgo(const std::filesystem::path& path, std::int64_t seconds);

// A fault that lasts as long as the object: the file mask of new files, the
// file held open by another program, a disk that fills up.
class Hold {
public:
    virtual ~Hold() = default;
};

// For as long as the hold lives, the system checks this process's access to
// files against their permissions as it does for any user: the power of
// root (CAP_DAC_OVERRIDE and its kin) to write anywhere is set aside, so
// that a folder closed to new files is closed to the test too. Nothing is
// set aside where there is nothing to set aside.
Refusal KeepToPermissions(std::unique_ptr<Hold>& hold);

// New files get at most the permissions the mask leaves (umask).
Refusal MaskNewFiles(unsigned mask, std::unique_ptr<Hold>& hold);
// The file held open as an editor that locks it does: no one else may read,
// write, rename or delete it meanwhile.
Refusal HoldOpenExclusively(const std::filesystem::path& file, std::unique_ptr<Hold>& hold);
// Writes fail once a file would grow beyond `bytes`, as on a full disk.
Refusal LimitFileSize(std::uintmax_t bytes, std::unique_ptr<Hold>& hold);

// A console window of the test's own, as a command prompt gives one: its
// input and output code pages set to `codePage` (850, a Western OEM page,
// say).
class TestConsole {
public:
    virtual ~TestConsole() = default;
    // A stream that writes to the console.
    virtual std::FILE* Stream() = 0;
    // The characters shown on its first line, without the blanks after them.
    virtual std::wstring FirstLine() = 0;
    virtual unsigned InputCodePage() = 0;
    virtual unsigned OutputCodePage() = 0;
    // The keys of the text put into the console's input, as a keyboard
    // types them: a line feed is the Enter key, U+001A is Ctrl+Z, any other
    // character the key that gives it. False when the console took them not.
    virtual bool Type(std::wstring_view keys) = 0;
    // Standard input reads from the console for as long as the hold lives.
    virtual Refusal ReadStandardInputFromHere(std::unique_ptr<Hold>& hold) = 0;
};
Refusal OpenConsole(unsigned codePage, std::unique_ptr<TestConsole>& console);

// Answering the print dialog from a test, as Qt's own dialog can be; the
// reason where the system shows a dialog of its own.
Refusal AnswerPrintDialog();

// The system's answer to a file written into a "folder" that is a file.
std::error_code FolderIsAFileError();
// The system's answer to a file written into a folder that does not exist.
std::error_code MissingFolderError();

} // namespace vorn::faults
