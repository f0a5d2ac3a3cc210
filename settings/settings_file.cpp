#include "settings/settings_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace fs = std::filesystem;

namespace {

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

// Reads the whole regular file, or nothing when it is not one, cannot be
// read or is larger than the limit.
std::optional<std::string> ReadAll(int fd, std::uintmax_t expected, std::uintmax_t limit) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min(expected, limit)));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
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

// Writes the bytes to a new file beside the target, flushes it to the disk
// and renames it over the target. On failure the target is untouched and the
// new file is removed.
bool ReplaceFile(const fs::path& target, std::string_view bytes, std::optional<mode_t> keepMode) {
    static std::atomic<unsigned> s_nCounter{0};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Hidden, and named after the file and this process, so a leftover of a
    // crash is easy to tell and never taken for the settings.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    prefix += std::to_string(::getpid());
    prefix += '.';
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = prefix;
        name += std::to_string(++s_nCounter);
        name += ".tmp";
        temp = folder / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    // The replacement keeps the permissions of the file it replaces; failing
    // to copy them is no reason to lose the settings.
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

// A settings file that is a link (to a folder of dotfiles, say) is replaced
// where it lives, so that the link survives.
fs::path WriteTarget(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error))
        return path;
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path : resolved;
}

} // namespace

SettingsFile::SettingsFile(fs::path path) : m_path(std::move(path)) {}

SettingsFile::Stamp SettingsFile::StampOf(const fs::path& path) {
    Stamp stamp;
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.m_bExists = true;
    stamp.m_bRegular = S_ISREG(info.st_mode);
    stamp.m_nDevice = info.st_dev;
    stamp.m_nInode = info.st_ino;
    stamp.m_nSize = static_cast<std::uintmax_t>(info.st_size);
    stamp.m_nModifiedSec = info.st_mtim.tv_sec;
    stamp.m_nModifiedNsec = info.st_mtim.tv_nsec;
    return stamp;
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
    // settings should be is never read and never replaced.
    m_bUnreadable = true;
    if (!stamp.m_bRegular || stamp.m_nSize > kMaxFileBytes)
        return;
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    const auto bytes = ReadAll(fd, stamp.m_nSize, kMaxFileBytes);
    ::close(fd);
    if (!bytes)
        return;
    m_text = IniText(*bytes);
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
    const fs::path target = WriteTarget(m_path);

    std::optional<mode_t> keepMode;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return false;
        // A file the user made read-only stays as it is, even for a user
        // (root) whom the system would let write it.
        if ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return false;
        keepMode = info.st_mode & 07777;
    }

    const std::string bytes = text.Text();
    if (bytes.size() > kMaxFileBytes || !ReplaceFile(target, bytes, keepMode))
        return false;

    // The caller keeps the text it stored; with the new file's stamp the
    // next read does not parse the file again.
    m_stamp = StampOf(m_path);
    m_bLoaded = true;
    return true;
}

} // namespace vorn
