#include "settings/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace fs = std::filesystem;

namespace {

// A new file is the user's own business; a replaced one keeps its mode.
constexpr mode_t kNewFileMode = 0600;
// As many links in a chain as the system itself follows.
constexpr int kMaxLinkHops = 40;
// Temporary names: ".Vorn.ini." + this many random letters and digits +
// ".tmp". Nobody can guess one in time to block it.
constexpr std::size_t kTemporaryRandomChars = 16;
constexpr std::string_view kTemporarySuffix = ".tmp";
// Longest middle part that counts as a temporary of ours; earlier versions
// put the process id and a counter there.
constexpr std::size_t kMaxTemporaryMiddle = 64;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

enum class ReadResult { Read, TooLarge, Failed };

// Reads the whole file into bytes, unless it holds more than the limit.
ReadResult ReadAll(int fd, std::uintmax_t expected, std::uintmax_t limit, std::string& bytes) {
    bytes.clear();
    // One more for the line end that the text may add.
    bytes.reserve(static_cast<std::size_t>(std::min(expected, limit)) + 1);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadResult::Failed;
        }
        if (got == 0)
            return ReadResult::Read;
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            return ReadResult::TooLarge;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

void ReportTooLarge(const fs::path& path) {
    // One line, whatever the path holds.
    std::string name = path.string();
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    std::fprintf(stderr,
                 "Vorn: %s is larger than %ju bytes, too large to be settings; it is not read "
                 "and not replaced, and the settings start from their defaults\n",
                 name.c_str(), SettingsFile::kMaxFileBytes);
}

// The rename below makes the new file durable only once the folder's entry
// is on the disk too. Best effort: some file systems refuse to sync a folder.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Hidden and named after the file, so a leftover is easy to tell and never
// taken for the settings.
std::string TemporaryPrefix(const fs::path& target) {
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

bool IsOurTemporary(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix))
        return false;
    const std::size_t fixed = prefix.size() + kTemporarySuffix.size();
    if (name.size() <= fixed || name.size() - fixed > kMaxTemporaryMiddle)
        return false;
    const std::string_view middle = name.substr(prefix.size(), name.size() - fixed);
    return std::all_of(middle.begin(), middle.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '.';
    });
}

// Removes the temporaries of our naming in the folder that a crash left:
// plain files of this user, not written for kStaleTemporarySeconds. Anything
// else of a similar name is not ours to touch.
void RemoveStaleTemporaries(const fs::path& folder, std::string_view prefix) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsOurTemporary(entry->d_name, prefix))
            continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtim.tv_sec <= SettingsFile::kStaleTemporarySeconds)
            continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string RandomName() {
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[kTemporaryRandomChars];
    std::size_t got = 0;
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // Without the kernel's randomness (a very old kernel) the name is only
    // unique, not secret; O_EXCL still keeps the write safe.
    static unsigned s_nCounter = 0;
    unsigned long long mix = (static_cast<unsigned long long>(::getpid()) << 32) ^
                             static_cast<unsigned long long>(std::time(nullptr)) ^ ++s_nCounter;
    std::string name;
    for (std::size_t i = 0; i < sizeof random; ++i) {
        unsigned value = i < got ? random[i] : static_cast<unsigned>(mix >> (i % 8 * 8));
        name += kAlphabet[value % kAlphabet.size()];
    }
    return name;
}

// Writes the bytes to a new file beside the target, flushes it to the disk
// and renames it over the target. On failure the target is untouched and the
// new file is removed. The new file is created with the target's mode (or
// kNewFileMode), less what the umask takes away; bits of the old file's mode
// that the umask took are then given back, so that at no moment is the new
// file open to more people than the old one.
bool ReplaceFile(const fs::path& target, std::string_view bytes, std::optional<mode_t> keepMode) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(folder, prefix);

    const mode_t createMode = keepMode ? (*keepMode & 0777) : kNewFileMode;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = prefix;
        name += RandomName();
        name += kTemporarySuffix;
        temp = folder / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                    createMode);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    // Failing to copy the mode exactly is no reason to lose the settings.
    if (keepMode)
        (void)::fchmod(fd, *keepMode);
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

// The file a write replaces: the end of a chain of symbolic links (a link
// into a folder of dotfiles, say), so that the links survive and the file
// is replaced in its own folder; a dangling link's target is created. The
// path itself when it is no link; nothing for a loop.
std::optional<fs::path> WriteTarget(const fs::path& path) {
    fs::path current = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return std::nullopt;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}

} // namespace

SettingsFile::SettingsFile(fs::path path) : m_path(std::move(path)) {}

SettingsFile::Stamp SettingsFile::StampOf(const struct stat& info) {
    Stamp stamp;
    stamp.m_bExists = true;
    stamp.m_bRegular = S_ISREG(info.st_mode);
    stamp.m_nDevice = info.st_dev;
    stamp.m_nInode = info.st_ino;
    stamp.m_nSize = static_cast<std::uintmax_t>(info.st_size);
    stamp.m_nModifiedSec = info.st_mtim.tv_sec;
    stamp.m_nModifiedNsec = info.st_mtim.tv_nsec;
    return stamp;
}

SettingsFile::Stamp SettingsFile::StampOf(const fs::path& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return {};
    return StampOf(info);
}

void SettingsFile::Refresh() const {
    // Edits of an open batch live only in memory until EndBatch.
    if (m_bBatch && m_bBatchDirty)
        return;

    const Stamp stamp = StampOf(m_path);
    if (m_bLoaded && stamp == m_stamp)
        return;

    m_text = IniText();
    m_stamp = stamp;
    m_bLoaded = true;
    m_bUnreadable = false;
    if (!stamp.m_bExists)
        return;

    // A folder, a device or anything else that is not a plain file where the
    // settings should be is never read and never replaced. It is not even
    // opened: opening a device can do things.
    m_bUnreadable = true;
    if (!stamp.m_bRegular)
        return;
    // Should a FIFO or a device have taken the file's place since, it must
    // neither block the open nor be read: the checks are made again on what
    // was opened.
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    std::string bytes;
    ReadResult result = ReadResult::Failed;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        m_stamp = StampOf(info);
        result = m_stamp.m_nSize > kMaxFileBytes
                     ? ReadResult::TooLarge
                     : ReadAll(fd, m_stamp.m_nSize, kMaxFileBytes, bytes);
    }
    ::close(fd);
    if (result == ReadResult::TooLarge)
        ReportTooLarge(m_path);
    if (result != ReadResult::Read)
        return;
    m_text = IniText(std::move(bytes));
    m_bUnreadable = false;
}

int SettingsFile::GetProfileInt(std::string_view section, std::string_view key,
                                int nDefault) const {
    Refresh();
    const auto value = m_text.Value(section, key);
    return value ? IniText::ToInt(*value) : nDefault;
}

std::string SettingsFile::GetProfileString(std::string_view section, std::string_view key,
                                           std::string_view strDefault) const {
    Refresh();
    auto value = m_text.Value(section, key);
    return value ? std::move(*value) : std::string(strDefault);
}

bool SettingsFile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return Write(section, key, std::to_string(value));
}

bool SettingsFile::WriteProfileString(std::string_view section, std::string_view key,
                                      std::string_view value) {
    return Write(section, key, value);
}

bool SettingsFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    Refresh();
    if (m_bBatch) {
        if (m_bUnreadable || !m_text.Set(section, key, value)) {
            m_bBatchFailed = true;
            return false;
        }
        m_bBatchDirty = true;
        return true;
    }
    IniText edited = m_text;
    if (!edited.Set(section, key, value) || !Store(edited))
        return false;
    m_text = std::move(edited);
    return true;
}

void SettingsFile::BeginBatch() {
    Refresh();
    m_bBatch = true;
    m_bBatchFailed = false;
    m_bBatchDirty = false;
}

bool SettingsFile::EndBatch() {
    if (!m_bBatch)
        return false;
    m_bBatch = false;
    bool ok = !m_bBatchFailed;
    if (m_bBatchDirty && !Store(m_text)) {
        // The copy in memory holds edits the disk never got: read it anew.
        m_bLoaded = false;
        ok = false;
    }
    m_bBatchDirty = false;
    return ok;
}

bool SettingsFile::Store(const IniText& text) {
    if (m_path.empty() || m_bUnreadable)
        return false;
    const auto target = WriteTarget(m_path);
    if (!target)
        return false;

    std::optional<mode_t> keepMode;
    struct stat info {};
    if (::stat(target->c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return false;
        // A file the user made read-only stays as it is, even for a user
        // (root) whom the system would let write it.
        if ((info.st_mode & 0222) == 0 || ::access(target->c_str(), W_OK) != 0)
            return false;
        keepMode = info.st_mode & 07777;
    }

    const std::string bytes = text.Text();
    if (bytes.size() > kMaxFileBytes || !ReplaceFile(*target, bytes, keepMode))
        return false;

    // The caller keeps the text it stored; with the new file's stamp the
    // next read does not parse the file again.
    m_stamp = StampOf(m_path);
    m_bLoaded = true;
    return true;
}

} // namespace vorn
