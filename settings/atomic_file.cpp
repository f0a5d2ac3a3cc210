#include "settings/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <string>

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

// The rename is durable only once the folder's entry is on the disk too.
// Best effort: some file systems refuse to sync a folder, and the new file
// is in place already.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Creates a new, empty file beside the target, with a name no other file has:
// hidden, named after the target and this process, so that a leftover of a
// crash is easy to tell. -1 with errno set when none could be made.
int CreateTemporary(const fs::path& folder, const fs::path& target, mode_t mode, fs::path& temp) {
    static std::atomic<unsigned> s_nCounter{0};
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    prefix += std::to_string(::getpid());
    prefix += '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / (prefix + std::to_string(++s_nCounter) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view bytes) {
    if (target.empty() || !target.has_filename()) {
        errno = ENOENT;
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // The new file takes the mode of the one it replaces; a new name gets
    // the mode any new file gets (0666 less the umask).
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        mode = info.st_mode & 07777;
        keepMode = true;
    }

    fs::path temp;
    const int fd = CreateTemporary(folder, target, mode, temp);
    if (fd < 0)
        return false;
    // The umask may have taken bits the old file had.
    if (keepMode)
        (void)::fchmod(fd, mode);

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

} // namespace vorn
