#pragma once
// Replacing a file's whole contents so that every reader, at every moment (a
// crash and a full disk included), finds either the old file or the new one,
// never a part of either. The settings file and the saved tables both write
// this way; how is the file-system layer's (system/file_system.h):
//
//   path -> os::WriteTarget (through links, where the system has them) ->
//   os::ReplaceWholeFile: stale temporaries of ours removed -> a new file beside
//   the target with a random name -> written in full -> flushed -> moved
//   over the target in one step
//
// On any failure the target is left as it was.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace vorn::os {

// Writes a document the user saves: through its links, keeping what the
// system keeps of the protection of the file it replaces, a new file getting
// that of any new file of the user's. A document marked read-only is not
// replaced, on any system and for any user (access denied, before anything
// is written), nor is a target that is not a plain file (a folder, a
// device). False on failure, with errno saying
// why and, when asked for, the system's own error in `error` (its message
// is the one to show).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::error_code* error = nullptr);

} // namespace vorn::os
