#pragma once
// SettingsFile: the program's ini file, read and written through the four
// profile operations.
//
//   read:  file (opened without blocking, checked on what was opened, at
//          most kMaxFileBytes) -> IniText (kept while the file stays
//          unchanged) -> value
//   write: file -> IniText -> edit -> new temporary file beside the file
//          (random name, private from the start) -> flushed to disk ->
//          moved over the file; where the folder refuses the temporary but
//          the file may be written: room claimed -> text written over the
//          file -> cut to length -> flushed
//
// The disk is reached through the file-system layer (system/file_system.h),
// so the same code serves POSIX systems and Windows; a new file gets the
// line ends of the system's own ini files.
//
// A write therefore either replaces the whole file or leaves the old one as
// it was; a crash, a full disk or a second copy of the program can never
// leave half a file behind. The rewrite in place, the one way left in a
// folder closed to new files, keeps that promise for a full disk only: the
// settings are worth the risk of a crash in the middle. Nothing is ever reported to the user: a
// file that cannot be read reads as empty, and a write that fails returns false. The one exception
// is a file too large to be settings, which is named in one line on standard error, since the user
// would otherwise never learn why every choice is forgotten.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "settings/ini_text.h"
#include "system/file_system.h"

namespace vorn {

class SettingsFile {
public:
    // Files beyond this size are not read (they read as empty) and never
    // replaced, so that a stray huge file can neither exhaust the memory or
    // the time of the start nor be lost. The real file is about 500 bytes;
    // all its keys at their longest come to well under 100 KB.
    static constexpr std::uintmax_t kMaxFileBytes = 2u << 20;

    // An empty path stands for a folder that could not be found: every read
    // gives its default and every write fails.
    explicit SettingsFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }

    // The key's value read as a decimal integer, or the default when the
    // section or the key is absent.
    int GetProfileInt(std::string_view section, std::string_view key, int nDefault) const;
    // The key's value trimmed of blanks and of one pair of enclosing quotes,
    // at most IniText::kMaxValue characters; the default when absent.
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view strDefault) const;

    // Each write goes to the disk at once, unless a batch is open.
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

    // Between BeginBatch and EndBatch the writes only change the copy in
    // memory, and EndBatch replaces the file once with all of them: a save of
    // many keys lands whole or not at all. EndBatch returns false when any
    // write of the batch failed or the file could not be replaced.
    void BeginBatch();
    bool EndBatch();

private:
    void Refresh() const;
    bool Write(std::string_view section, std::string_view key, std::string_view value);
    bool Store(const IniText& text);

    std::filesystem::path m_path;

    mutable IniText m_text;
    mutable os::FileStamp m_stamp;
    mutable bool m_bLoaded = false;
    // The file exists but could not be read in full: replacing it would
    // lose what it holds, so writes fail.
    mutable bool m_bUnreadable = false;

    bool m_bBatch = false;
    bool m_bBatchFailed = false;
    bool m_bBatchDirty = false;
};

} // namespace vorn
