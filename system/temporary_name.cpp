/*
 * Builds and recognises names made of a prefix, a middle and a suffix. The result of
 * TemporaryPrefix serves both other functions, and whatever TemporaryName can produce
 * IsOurTemporary must accept.
 */
#include "system/temporary_name.h"

#include <algorithm>

namespace vorn::os {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
// Longest middle part that counts as a temporary of ours.
constexpr std::size_t kMaxTemporaryMiddle = 64;
constexpr std::string_view kAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

} // namespace

std::string TemporaryPrefix(const std::filesystem::path& target) {
    // u8string holds char8_t, so its bytes are copied one by one into the plain string.
    const std::u8string name = target.filename().u8string();
    std::string prefix = ".";
    prefix.append(name.begin(), name.end());
    prefix += '.';
    return prefix;
}

std::string TemporaryName(std::string_view prefix, std::span<const unsigned char> random) {
    std::string name(prefix);
    // One character for each byte: 63 % 62 is 1, which gives 'b'.
    for (unsigned char value : random)
        name += kAlphabet[value % kAlphabet.size()];
    name += kTemporarySuffix;
    return name;
}

bool IsOurTemporary(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix))
        return false;
    const std::size_t fixed = prefix.size() + kTemporarySuffix.size();
    // The first test also keeps the unsigned subtraction from wrapping: ".tmp" with the prefix "."
    // matches at both ends, but its 4 characters are fewer than the fixed 5.
    if (name.size() <= fixed || name.size() - fixed > kMaxTemporaryMiddle)
        return false;
    const std::string_view middle = name.substr(prefix.size(), name.size() - fixed);
    return std::all_of(middle.begin(), middle.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '.';
    });
}

} // namespace vorn::os
