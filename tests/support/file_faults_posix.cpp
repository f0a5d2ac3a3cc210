/*
 * Makes each fault with the system call that causes it and reports the outcome in one of two ways:
 * a reason returned as a Refusal, or an exception from the throwing std::filesystem calls. Lasting
 * faults change state of the whole process or thread, so each class derived from Hold saves the
 * old state when it takes effect and puts it back in its destructor. The caller's unique_ptr
 * receives a hold only once its fault is in force. Overlapping holds of one kind must end in
 * reverse order, or an older state comes back too early.
 */
#include "file_faults.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vorn::faults {

namespace fs = std::filesystem;

const bool kWindows = false;

namespace {

class MaskHold : public Hold {
public:
    // umask() sets the new mask and returns the old one, so a single call both applies and saves.
    explicit MaskHold(unsigned mask) : m_saved(::umask(static_cast<mode_t>(mask))) {}
    ~MaskHold() override { ::umask(m_saved); }

private:
    mode_t m_saved;
};

class SizeLimitHold : public Hold {
public:
    explicit SizeLimitHold(std::uintmax_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Past the limit the system signals the process; the write fails
        // with EFBIG instead.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without privilege.
        rlimit limit = m_saved;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        m_bSet = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~SizeLimitHold() override {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        // The handler comes back after the limit is lifted; the other way round, a write in
        // between could meet SIGXFSZ's default action, which ends the process.
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool IsSet() const { return m_bSet; }

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_bSet = false;
};

// The thread's capabilities as the kernel keeps them: two words of each set.
struct Capabilities {
    // Process id 0 means the calling thread, so threads already running keep their own
    // capabilities.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_data[_LINUX_CAPABILITY_U32S_3]{};

    bool Get() { return ::syscall(SYS_capget, &m_header, m_data) == 0; }
    bool Set() { return ::syscall(SYS_capset, &m_header, m_data) == 0; }
};

// Root's powers over permissions, taken from the effective set and given
// back at the end; they stay in the permitted set meanwhile.
class PermissionsHold : public Hold {
public:
    bool SetAside() {
        if (!m_saved.Get())
            return false;
        Capabilities reduced = m_saved;
        // CAP_TO_INDEX picks the 32-bit word and CAP_TO_MASK the bit in it: CAP_FOWNER is 3, so
        // word 0 loses mask 8. The permitted set must stay whole, because the kernel lets a thread
        // raise only effective powers that it is still permitted.
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced.m_data[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
        m_bSet = reduced.Set();
        return m_bSet;
    }
    ~PermissionsHold() override {
        // Without this check, a failed Get() would lead to writing back the zeroed sets and
        // dropping every capability.
        if (m_bSet)
            m_saved.Set();
    }

private:
    Capabilities m_saved;
    bool m_bSet = false;
};

// Reads errno, so call it before anything else can overwrite it.
Refusal Failed(const char* what) {
    return std::string(what) + " failed: " + std::generic_category().message(errno);
}

} // namespace

bool WritesAnywhere() {
    // This stays true while a PermissionsHold lives, since that changes capabilities and not the
    // user id.
    return ::geteuid() == 0;
}

std::uint64_t ProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

void MakeReadOnly(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
}

Refusal MakeHidden(const fs::path&) {
    return "POSIX systems have no hidden mark: a dot before the name hides a file";
}

bool IsHidden(const fs::path&) {
    return false;
}

Refusal MakeFifo(const fs::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0)
        return Failed("mkfifo");
    return std::nullopt;
}

Refusal MakeLink(const fs::path& target, const fs::path& link) {
    fs::create_symlink(target, link);
    return std::nullopt;
}

Refusal MakeEndlessDevice(const fs::path& path) {
    fs::create_symlink("/dev/zero", path);
    return std::nullopt;
}

Refusal CloseToNewFiles(const fs::path& folder) {
    // Mode 0500: entries can be listed and reached, but adding, renaming or removing one needs
    // write permission on the folder. Root passes over this unless KeepToPermissions() is in
    // force.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    return std::nullopt;
}

Refusal SetMode(const fs::path& path, fs::perms mode) {
    fs::permissions(path, mode);
    return std::nullopt;
}

void SetModifiedAgo(const fs::path& path, std::int64_t seconds) {
    const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(seconds);
    const timespec times[2] = {{then, 0}, {then, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

Refusal KeepToPermissions(std::unique_ptr<Hold>& hold) {
    // Success with `hold` left empty: an ordinary user has no such powers to lose, so a null hold
    // is no sign of failure.
    if (::geteuid() != 0)
        return std::nullopt;
    auto powers = std::make_unique<PermissionsHold>();
    if (!powers->SetAside())
        return Failed("setting root's powers aside (capset)");
    hold = std::move(powers);
    return std::nullopt;
}

Refusal MaskNewFiles(unsigned mask, std::unique_ptr<Hold>& hold) {
    // Pass an empty `hold`: one already in it is destroyed after the new mask is set, and would
    // put its own saved mask back over it.
    hold = std::make_unique<MaskHold>(mask);
    return std::nullopt;
}

Refusal HoldOpenExclusively(const fs::path&, std::unique_ptr<Hold>&) {
    return "POSIX systems have no sharing modes: a program that holds a file open keeps no one "
           "else from reading or replacing it";
}

Refusal OpenConsole(unsigned, std::unique_ptr<TestConsole>&) {
    return "a POSIX terminal takes the bytes as they are, in the locale's encoding";
}

Refusal LimitFileSize(std::uintmax_t bytes, std::unique_ptr<Hold>& hold) {
    auto limit = std::make_unique<SizeLimitHold>(bytes);
    // The message is built before `limit` is destroyed, so its restoring calls cannot change the
    // errno reported.
    if (!limit->IsSet())
        return Failed("setrlimit");
    hold = std::move(limit);
    return std::nullopt;
}

Refusal AnswerPrintDialog() {
    return std::nullopt;
}

std::error_code FolderIsAFileError() {
    return {ENOTDIR, std::generic_category()};
}

std::error_code MissingFolderError() {
    return {ENOENT, std::generic_category()};
}

} // namespace vorn::faults
