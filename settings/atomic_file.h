#pragma once
// Replacing a file's whole contents so that every reader, at every moment (a
// crash and a full disk included), finds either the old file or the new one,
// never a part of either. The settings file and the saved tables both write
// this way.
//
//   path -> WriteTarget (the end of its chain of links) -> ReplaceFile:
//   stale temporaries of ours removed -> a new file beside the target with a
//   random name (O_CREAT | O_EXCL, its final mode) -> written in full ->
//   fsync -> renamed over the target -> fsync of the folder
//
// On any failure the new file is removed and the target is left as it was.
// Plain C++ and POSIX.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <sys/types.h>

namespace vorn {

// A temporary of ours left this long by a crash is removed at the next write
// beside it; a younger one may belong to a write still going on.
inline constexpr std::int64_t kStaleTemporarySeconds = 10 * 60;

// The file a write through `path` replaces: the end of a chain of symbolic
// links (a link into a folder of dotfiles, say), so that the links survive
// and the file is replaced in its own folder; a dangling link's target is
// created. The path itself when it is no link; nothing for a loop.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path);

// Replaces `target` itself (a link there is replaced, not followed). The new
// file gets keepMode when there is one, and all of it, whatever the umask
// says; otherwise newFileMode less the umask. At no moment is the new file
// open to more people than that. False with errno set on failure.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 std::optional<mode_t> keepMode, mode_t newFileMode);

// Writes a document the user saves: through its links, keeping the mode of
// the file it replaces, a new file getting the mode of any new file (0666
// less the umask). A target that is not a regular file (a folder, a device)
// is never replaced. False on failure, with errno saying why.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace vorn
