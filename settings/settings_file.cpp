#include "settings/settings_file.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/atomic_file.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// A new file is the user's own business; a replaced one keeps its mode.
constexpr mode_t kNewFileMode = 0600;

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
    if (bytes.size() > kMaxFileBytes || !ReplaceFile(*target, bytes, keepMode, kNewFileMode))
        return false;

    // The caller keeps the text it stored; with the new file's stamp the
    // next read does not parse the file again.
    m_stamp = StampOf(m_path);
    m_bLoaded = true;
    return true;
}

} // namespace vorn
