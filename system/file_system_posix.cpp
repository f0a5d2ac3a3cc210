// The file-system layer on POSIX systems (Linux, macOS).

#include "system/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/temporary_name.h"

namespace vorn::os {

namespace fs = std::filesystem;

namespace {

// As many links in a chain as the system itself follows.
constexpr int kMaxLinkHops = 40;

std::error_code Error(int value) {
    return {value, std::generic_category()};
}

FileStamp StampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.m_bExists = true;
    stamp.m_bRegular = S_ISREG(info.st_mode);
    stamp.m_nDevice = static_cast<std::uint64_t>(info.st_dev);
    stamp.m_nFile = static_cast<std::uint64_t>(info.st_ino);
    stamp.m_nSize = static_cast<std::uint64_t>(info.st_size);
    stamp.m_nModified =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return stamp;
}

// Reads to the end, unless there is more than the limit.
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

// The random part of a temporary's name, from the kernel.
void RandomBytes(unsigned char (&random)[kTemporaryRandomChars]) {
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
    const unsigned long long mix = (static_cast<unsigned long long>(::getpid()) << 32) ^
                                   static_cast<unsigned long long>(std::time(nullptr)) ^
                                   ++s_nCounter;
    for (std::size_t i = got; i < sizeof random; ++i)
        random[i] = static_cast<unsigned char>(mix >> (i % 8 * 8));
}

// Writes the whole text over the file's own contents (see
// ReplaceRules::m_bRewriteInPlace).
std::error_code RewriteInPlace(const fs::path& target, std::string_view bytes) {
    // Should something other than a plain file have taken the name, the
    // open must not block (a FIFO without reader fails at once) and nothing
    // is written into it.
    const int fd =
        ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Error(errno);
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    // The room first: on a full disk the old text stays whole. A file
    // system that cannot reserve room is written all the same.
    const auto size = static_cast<off_t>(bytes.size());
    if (error == 0 && size > info.st_size) {
        const int reserved = ::posix_fallocate(fd, 0, size);
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            error = reserved;
    }
    std::string_view rest = bytes;
    off_t at = 0;
    while (error == 0 && !rest.empty()) {
        const ssize_t written = ::pwrite(fd, rest.data(), rest.size(), at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error = errno;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    if (error == 0 && (::ftruncate(fd, size) != 0 || ::fsync(fd) != 0))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error != 0 ? Error(error) : std::error_code{};
}

} // namespace

FileStamp StampOf(const fs::path& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return {};
    return StampOf(info);
}

FileStamp StandardInputStamp() {
    struct stat info {};
    if (::fstat(STDIN_FILENO, &info) != 0)
        return {};
    return StampOf(info);
}

ReadResult ReadRegularFile(const fs::path& path, std::uintmax_t limit, std::string& bytes,
                           FileStamp& stamp) {
    bytes.clear();
    // Should a FIFO or a device have taken the file's place, it must neither
    // block the open nor be read: the checks are made on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ReadResult::Failed;
    struct stat info {};
    ReadResult result = ReadResult::Failed;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        stamp = StampOf(info);
        result =
            stamp.m_nSize > limit ? ReadResult::TooLarge : ReadAll(fd, stamp.m_nSize, limit, bytes);
    }
    ::close(fd);
    return result;
}

namespace {

// Large pages are 2 MiB on the systems that have them; a file of a few
// megabytes then takes a few faults, not one every 4 KiB.
constexpr std::size_t kLargePage = std::size_t{1} << 21;
constexpr std::size_t kFirstRead = std::size_t{1} << 16;

std::size_t RoundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

} // namespace

FileBytes::Block FileBytes::Allocate(std::size_t capacity) {
    const bool large = capacity >= kLargePage;
    const std::size_t usable = RoundUp(capacity, large ? kLargePage : kFirstRead);
    // One large page more, so that the start can be moved to a boundary.
    const std::size_t length = large ? usable + kLargePage : usable;
    void* start =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return {};
    char* data = static_cast<char*>(start);
    if (large) {
        const auto at = reinterpret_cast<std::uintptr_t>(start);
        data += RoundUp(at, kLargePage) - at;
#ifdef MADV_HUGEPAGE
        ::madvise(data, usable, MADV_HUGEPAGE); // a wish: without it this is memory all the same
#endif
    }
    return {start, length, data, usable};
}

void FileBytes::Free(const Block& block) noexcept {
    if (block.m_pStart)
        ::munmap(block.m_pStart, block.m_nLength);
}

std::error_code ReadWholeFile(const fs::path& path, FileBytes& bytes) {
    bytes = FileBytes();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return LastError();
    std::error_code error;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = LastError();
    } else if (S_ISDIR(info.st_mode)) {
        error = Error(EISDIR);
    } else {
        // A plain file's size, and one byte more to see its end without
        // growing; a pipe or a device grows as it is read.
        const std::size_t expected =
            S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
        if (!bytes.Reserve(std::max(expected + 1, kFirstRead)))
            error = Error(ENOMEM);
        while (!error) {
            if (bytes.Room() == 0 && !bytes.Reserve(2 * bytes.m_block.m_nCapacity)) {
                error = Error(ENOMEM);
                break;
            }
            const ssize_t got = ::read(fd, bytes.End(), bytes.Room());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                error = LastError();
            if (got <= 0)
                break;
            bytes.m_nSize += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    if (error)
        bytes = FileBytes();
    return error;
}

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

std::error_code ReplaceWholeFile(const fs::path& target, std::string_view bytes,
                                 const ReplaceRules& rules) {
    if (target.empty() || !target.has_filename())
        return Error(ENOENT);

    // A replaced file keeps its mode, all of it, whatever the umask says; a
    // new one gets that of its kind less the umask. At no moment is the new
    // file open to more people than that.
    std::optional<mode_t> keepMode;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return Error(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        // Without any write permission bit the file is read-only, even for
        // a user (root) whom the system would let write it.
        if (rules.m_bKeepReadOnly &&
            ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
            return Error(EACCES);
        keepMode = info.st_mode & 07777;
    }
    const mode_t newFileMode = rules.m_access == NewFileAccess::Private ? 0600 : 0666;
    const mode_t createMode = keepMode ? (*keepMode & 0777) : newFileMode;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(folder, prefix);

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        unsigned char random[kTemporaryRandomChars];
        RandomBytes(random);
        temp = folder / TemporaryName(prefix, random);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                    createMode);
        if (fd < 0 && (errno == EACCES || errno == EPERM) && keepMode && rules.m_bRewriteInPlace)
            return RewriteInPlace(target, bytes);
        if (fd < 0 && errno != EEXIST)
            return Error(errno);
    }
    if (fd < 0)
        return Error(EEXIST);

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
        return Error(error);
    }
    SyncFolder(folder);
    return {};
}

std::string_view NativeLineEnd() {
    return "\n";
}

std::error_code LastError() {
    return Error(errno);
}

} // namespace vorn::os
