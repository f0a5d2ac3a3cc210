#pragma once
// The names of the temporary files that a replacement writes beside its
// target: hidden, named after the target, and random, so that a leftover is
// easy to tell, is never taken for the file itself, and no one can take a
// name in advance to block the write:
//
//   ".Vorn.ini." + 16 random letters and digits + ".tmp"
//
// Both systems' sides of the file-system layer use these rules.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vorn::os {

// A temporary of ours left this long by a crash is removed at the next write
// beside it; a younger one may belong to a write still going on.
inline constexpr std::int64_t kStaleTemporarySeconds = 10 * 60;

// Random characters in a temporary's name: about 95 bits.
inline constexpr std::size_t kTemporaryRandomChars = 16;

// "." + the target's file name + "." (UTF-8).
std::string TemporaryPrefix(const std::filesystem::path& target);

// The temporary's file name from the prefix and kTemporaryRandomChars
// random bytes.
std::string TemporaryName(std::string_view prefix, std::span<const unsigned char> random);

// Whether a file name (UTF-8) is one of our temporaries for the prefix:
// letters, digits and dots between the prefix and ".tmp" (earlier versions
// put the process id and a counter there), and not too many of them.
bool IsOurTemporary(std::string_view name, std::string_view prefix);

} // namespace vorn::os
