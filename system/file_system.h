#pragma once
// What the settings file and the saved tables ask of the operating system,
// in one small interface with one file per system (file_system_posix.cpp,
// file_system_windows.cpp; CMake builds the one that fits):
//
//   read:    StampOf (has the file changed?) -> ReadRegularFile (never
//            blocks, checked on what was opened, bounded); ReadWholeFile
//            for a document of any size (a batch of motors)
//   replace: WriteTarget (where the bytes really go) -> ReplaceWholeFile (a new
//            file beside the target, written in full, flushed, moved over
//            the target in one step; stale temporaries of ours cleared; for
//            settings in a folder closed to new files, a rewrite in place)
//
// Errors come back as std::error_code: errno values in the generic category
// on POSIX, Windows error codes in the system category on Windows. Both
// compare equal to the std::errc they stand for (ENOENT and
// ERROR_FILE_NOT_FOUND to std::errc::no_such_file_or_directory).

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace vorn::os {

// What tells whether a file changed since it was read: which file it is
// (device and inode, volume and file index), its size and its time.
struct FileStamp {
    bool m_bExists = false;
    bool m_bRegular = false;
    std::uint64_t m_nDevice = 0;
    std::uint64_t m_nFile = 0;
    std::uint64_t m_nSize = 0;
    std::int64_t m_nModified = 0; // in the system's own unit
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of whatever the path names, following links; nothing exists
// for an empty path or one that cannot be looked at.
FileStamp StampOf(const std::filesystem::path& path);

// The stamp of what standard input reads: a file it was redirected from,
// a pipe, a terminal; nothing when the system cannot tell.
FileStamp StandardInputStamp();

// Whether two stamps are of one file, whatever names led to it (a hard or
// symbolic link, "./"): the same device and file number, both known.
inline bool SameFile(const FileStamp& a, const FileStamp& b) {
    const bool known = a.m_bExists && b.m_bExists && (a.m_nDevice != 0 || a.m_nFile != 0);
    return known && a.m_nDevice == b.m_nDevice && a.m_nFile == b.m_nFile;
}

enum class ReadResult { Read, TooLarge, Failed };

// Reads a plain file whole, unless it holds more than `limit` bytes. The
// open never waits (a FIFO, a device or a file another program holds
// locked fails at once), and what was opened is checked again to be a
// plain file. `stamp` is that of the file read.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit,
                           std::string& bytes, FileStamp& stamp);

// The bytes of a file read whole. A large file is held in memory that the
// system hands out in large pages where it can: fresh memory costs a fault
// for every page of it, which for a file of megabytes took longer than
// reading it.
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    FileBytes(FileBytes&& other) noexcept
        : m_block(std::exchange(other.m_block, {})), m_nSize(std::exchange(other.m_nSize, 0)) {}
    FileBytes& operator=(FileBytes&& other) noexcept {
        if (this != &other) {
            Free(m_block);
            m_block = std::exchange(other.m_block, {});
            m_nSize = std::exchange(other.m_nSize, 0);
        }
        return *this;
    }
    ~FileBytes() { Free(m_block); }

    std::string_view View() const { return {m_block.m_pData, m_nSize}; }

private:
    friend std::error_code ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes);

    // Memory from the system: what it handed out, and the part of it that
    // holds the bytes.
    struct Block {
        void* m_pStart = nullptr;
        std::size_t m_nLength = 0;
        char* m_pData = nullptr;
        std::size_t m_nCapacity = 0;
    };
    // For at least `capacity` bytes; no start when there is no memory. Each
    // system's own (file_system_<system>.cpp).
    static Block Allocate(std::size_t capacity);
    static void Free(const Block& block) noexcept;

    // Room for at least `capacity` bytes, the ones read so far kept.
    bool Reserve(std::size_t capacity) {
        if (capacity <= m_block.m_nCapacity)
            return true;
        const Block grown = Allocate(capacity);
        if (!grown.m_pStart)
            return false;
        if (m_nSize > 0)
            std::memcpy(grown.m_pData, m_block.m_pData, m_nSize);
        Free(m_block);
        m_block = grown;
        return true;
    }
    char* End() { return m_block.m_pData + m_nSize; }
    std::size_t Room() const { return m_block.m_nCapacity - m_nSize; }

    Block m_block;
    std::size_t m_nSize = 0;
};

// Reads what `path` names to its end: a plain file, or a pipe or device
// that is read until it ends. A folder is refused (EISDIR).
std::error_code ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes);

// Who may read a file that a write creates.
enum class NewFileAccess {
    Private, // the user alone (settings)
    Shared,  // as any new file of the user's (documents the user saves)
};

// How a replacement treats the file it replaces.
struct ReplaceRules {
    NewFileAccess m_access = NewFileAccess::Shared;
    // A file that the user marked read-only stays as it is, even where the
    // system would let this user replace it.
    bool m_bKeepReadOnly = false;
    // Where the folder takes no new file (the temporary) but the file itself
    // may be written, the file is rewritten in place instead, as the system's
    // own profile functions write: the room for the new text is claimed
    // first, so a full disk changes nothing, then the text is written over
    // the old one, cut to its length and flushed. A crash or a power cut in
    // the middle of that can leave parts of both; for settings that is
    // better than losing every choice of the run.
    bool m_bRewriteInPlace = false;
};

// The file a write through `path` replaces: on POSIX the end of a chain of
// symbolic links (so that the links survive and the file is replaced in its
// own folder; nothing for a loop); on Windows the path itself.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path);

// Replaces the whole of `target` (no link is followed here) so that every
// reader, at every moment, a crash and a full disk included, finds the old
// file or the new one and never a part of either: rename on POSIX,
// MoveFileExW with write-through on Windows. A target that exists and is
// not a plain file is refused. The replacement keeps the old file's mode
// (POSIX) or attributes (Windows); its access rights on Windows are those
// the folder gives. On failure the target is as it was and no temporary is
// left (but for the rewrite in place that the rules may allow).
std::error_code ReplaceWholeFile(const std::filesystem::path& target, std::string_view bytes,
                                 const ReplaceRules& rules);

// The line end of text files that the system's own programs write: "\n" on
// POSIX, "\r\n" on Windows.
std::string_view NativeLineEnd();

// The error of the last failed call of the system (errno, GetLastError).
std::error_code LastError();

} // namespace vorn::os
