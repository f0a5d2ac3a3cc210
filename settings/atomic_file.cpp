#include "settings/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace fs = std::filesystem;

namespace {

// As many links in a chain as the system itself follows.
constexpr int kMaxLinkHops = 40;
// Temporary names: "." + the file's name + "." + this many random letters
// and digits + ".tmp". Nobody can guess one in time to block it.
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

// The rename makes the new file durable only once the folder's entry is on
// the disk too. Best effort: some file systems refuse to sync a folder, and
// the new file is in place already.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Hidden and named after the file, so a leftover is easy to tell and never
// taken for the file itself.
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
            now - info.st_mtim.tv_sec <= kStaleTemporarySeconds)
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

} // namespace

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

bool ReplaceFile(const fs::path& target, std::string_view bytes, std::optional<mode_t> keepMode,
                 mode_t newFileMode) {
    if (target.empty() || !target.has_filename()) {
        errno = ENOENT;
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(folder, prefix);

    const mode_t createMode = keepMode ? (*keepMode & 0777) : newFileMode;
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

    // The umask may have taken bits the old file had; failing to give them
    // back is no reason to lose the contents.
    if (keepMode)
        (void)::fchmod(fd, *keepMode);
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const auto target = WriteTarget(path);
    if (!target) {
        errno = ELOOP;
        return false;
    }
    std::optional<mode_t> keepMode;
    struct stat info {};
    if (::stat(target->c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        keepMode = info.st_mode & 07777;
    }
    return ReplaceFile(*target, bytes, keepMode, 0666);
}

} // namespace vorn
