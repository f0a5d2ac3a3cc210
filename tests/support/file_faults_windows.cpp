/*
 * Makes with Win32 calls the faults that Windows can have, and returns a fixed reason for the
 * others so that their tests skip. Lasting faults rest on open handles or C library descriptors,
 * and the object that owns one undoes the fault when it is destroyed. The console part gives the
 * process a console of its own, then reaches its screen and its input by name, opening a new
 * handle for each use. Ownership passes from handle to descriptor to stream, so each failure path
 * closes only what has not been passed on yet.
 */
#include "file_faults.h"

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace vorn::faults {

namespace fs = std::filesystem;

const bool kWindows = true;

namespace {

class HandleHold : public Hold {
public:
    explicit HandleHold(HANDLE handle) : m_handle(handle) {}
    // Closing the handle ends the exclusive hold, and others can open the file again.
    ~HandleHold() override { ::CloseHandle(m_handle); }

private:
    HANDLE m_handle;
};

// A FILETIME counts steps of 100 nanoseconds, ten million to the second.
constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;

} // namespace

bool WritesAnywhere() {
    // An administrator too is stopped by the read-only attribute.
    return false;
}

std::uint64_t ProcessId() {
    return ::GetCurrentProcessId();
}

// The new attribute is added to those read from the file, because SetFileAttributesW replaces the
// whole set.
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
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing file would
    // count as hidden.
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
    // Backup semantics let a folder be opened too, and the reparse point flag opens a link itself
    // instead of its target. If the open fails, the time silently stays as it was.
    const HANDLE file = ::CreateFileW(
        path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // The two halves are joined so that the subtraction can borrow from the high one. For 60
    // seconds, 600,000,000 units are taken off.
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
    // Share mode 0 is what locks others out. It also makes this call fail when the file is already
    // open elsewhere, and asking for write access makes it fail on a read-only file.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return "the file could not be opened to be held";
    hold = std::make_unique<HandleHold>(handle);
    return std::nullopt;
}

namespace {

// Standard input, fd 0 of the C library, taken from a handle and given back.
class StandardInputHold : public Hold {
public:
    // Takes over `saved`, a duplicate of the former descriptor 0, or -1 if that could not be
    // duplicated.
    explicit StandardInputHold(int saved) : m_saved(saved) {}
    ~StandardInputHold() override {
        if (m_saved >= 0) {
            // _dup2 closes the console's descriptor on 0 before putting the former input there;
            // the spare copy is then no longer needed.
            _dup2(m_saved, 0);
            _close(m_saved);
        } else {
            _close(0);
        }
    }

private:
    int m_saved;
};

// Takes CONIN$ or CONOUT$, which name the input and the active screen of the console the process
// is attached to at that moment. The caller owns the handle and must check for
// INVALID_HANDLE_VALUE.
HANDLE OpenConsoleBuffer(const wchar_t* name) {
    return ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
}

INPUT_RECORD Key(wchar_t character, WORD virtualKey, DWORD controlKeys, bool down) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    record.Event.KeyEvent.uChar.UnicodeChar = character;
    record.Event.KeyEvent.dwControlKeyState = controlKeys;
    return record;
}

class WindowsConsole : public TestConsole {
public:
    explicit WindowsConsole(std::FILE* stream) : m_stream(stream) {}
    ~WindowsConsole() override {
        // The stream is closed first, so that text still in its buffer reaches the console before
        // the process lets go of it. This closes the descriptor and its handle as well.
        std::fclose(m_stream);
        ::FreeConsole();
    }
    std::FILE* Stream() override { return m_stream; }
    // Reads the cells of the screen itself, from the top left corner, so text still buffered in
    // Stream() does not show until it is flushed.
    std::wstring FirstLine() override {
        const HANDLE output = OpenConsoleBuffer(L"CONOUT$");
        wchar_t line[200] = {};
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(output, line, 200, COORD{0, 0}, &read);
        ::CloseHandle(output);
        std::wstring text(line, read);
        // "ab" followed by blanks is cut from index 2. On a blank line the search gives npos, and
        // npos + 1 wraps to 0, which erases everything.
        text.erase(text.find_last_not_of(L' ') + 1);
        return text;
    }
    unsigned InputCodePage() override { return ::GetConsoleCP(); }
    unsigned OutputCodePage() override { return ::GetConsoleOutputCP(); }

    bool Type(std::wstring_view keys) override {
        std::vector<INPUT_RECORD> records;
        for (const wchar_t c : keys) {
            WORD virtualKey = 0;
            DWORD controlKeys = 0;
            wchar_t character = c;
            // The Enter key delivers a carriage return, not a line feed, so the character is
            // changed along with the key code.
            if (c == L'\n') {
                virtualKey = VK_RETURN;
                character = L'\r';
            } else if (c == L'\x1A') {
                virtualKey = 'Z';
                controlKeys = LEFT_CTRL_PRESSED;
            }
            // Each character becomes a press and a release: "a" and a line feed make four records.
            records.push_back(Key(character, virtualKey, controlKeys, true));
            records.push_back(Key(character, virtualKey, controlKeys, false));
        }
        const HANDLE input = OpenConsoleBuffer(L"CONIN$");
        DWORD written = 0;
        // Counts as typed only when the console took every record; a partial write gives false.
        const bool typed = input != INVALID_HANDLE_VALUE &&
                           ::WriteConsoleInputW(input, records.data(),
                                                static_cast<DWORD>(records.size()), &written) &&
                           written == records.size();
        if (input != INVALID_HANDLE_VALUE)
            ::CloseHandle(input);
        return typed;
    }

    Refusal ReadStandardInputFromHere(std::unique_ptr<Hold>& hold) override {
        const HANDLE input = OpenConsoleBuffer(L"CONIN$");
        // On success the descriptor owns the handle, and _close() closes both. Only when no
        // descriptor was made must the handle be closed directly, as below.
        const int descriptor =
            input == INVALID_HANDLE_VALUE
                ? -1
                : _open_osfhandle(reinterpret_cast<intptr_t>(input), _O_RDONLY | _O_BINARY);
        if (descriptor < 0) {
            if (input != INVALID_HANDLE_VALUE)
                ::CloseHandle(input);
            return "the console's input could not be opened";
        }
        // The former input is duplicated before _dup2 replaces it, or there would be nothing to
        // give back.
        const int saved = _dup(0);
        // Microsoft's _dup2 returns 0 on success, not the new descriptor as POSIX does.
        const bool moved = _dup2(descriptor, 0) == 0;
        // Descriptor 0 now has its own duplicate of the handle, so this one can go whether or not
        // the move worked.
        _close(descriptor);
        if (!moved) {
            if (saved >= 0)
                _close(saved);
            return "the console's input could not be made standard input";
        }
        hold = std::make_unique<StandardInputHold>(saved);
        return std::nullopt;
    }

private:
    std::FILE* m_stream;
};

} // namespace

// A process can be attached to only one console, so AllocConsole() fails unless the present one is
// let go first. That one is not given back afterwards.
Refusal OpenConsole(unsigned codePage, std::unique_ptr<TestConsole>& console) {
    ::FreeConsole();
    // Wine makes a console window only where it has a display.
    if (!::AllocConsole() || ::GetConsoleOutputCP() == 0) {
        ::FreeConsole();
        return "no console could be made for the test (Wine needs a display for one)";
    }
    ::SetConsoleCP(codePage);
    ::SetConsoleOutputCP(codePage);
    // Opened as a command prompt hands it to a program: for reading and
    // writing, which asking for its mode needs.
    const HANDLE output = OpenConsoleBuffer(L"CONOUT$");
    // Binary mode keeps the C library from turning line feeds into CR LF, so the console gets the
    // bytes as the test wrote them.
    const int descriptor =
        output == INVALID_HANDLE_VALUE
            ? -1
            : _open_osfhandle(reinterpret_cast<intptr_t>(output), _O_WRONLY | _O_BINARY);
    std::FILE* stream = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
    if (!stream) {
        ::FreeConsole();
        return "the console could not be opened as a stream";
    }
    // From here the object owns both the stream and the console, and its destructor ends them.
    console = std::make_unique<WindowsConsole>(stream);
    return std::nullopt;
}

// Succeeds with the hold left empty, so callers must not take a null hold for a refusal.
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
    // A Win32 code, hence the system category. It is the same answer as for a missing folder, so
    // on Windows the two cases cannot be told apart by their error.
    return {ERROR_PATH_NOT_FOUND, std::system_category()};
}

std::error_code MissingFolderError() {
    return {ERROR_PATH_NOT_FOUND, std::system_category()};
}

} // namespace vorn::faults
