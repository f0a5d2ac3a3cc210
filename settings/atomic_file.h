#pragma once
// WriteFileAtomically: replaces a file's whole contents so that every reader,
// at every moment (a crash and a full disk included), finds either the old
// file or the new one, never a part of either.
//
//   bytes -> new file beside the target (O_CREAT | O_EXCL, the target's
//   mode) -> written in full -> fsync -> renamed over the target -> fsync of
//   the folder
//
// On any failure the new file is removed, the target is left as it was, the
// result is false and errno says why. A target that exists but is not a
// regular file (a folder, a device) is never replaced. Plain C++ and POSIX.

#include <filesystem>
#include <string_view>

namespace vorn {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace vorn
