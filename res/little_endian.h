#pragma once
// Reading and appending little-endian integers, as the bitmap and icon
// formats store them.

#include <cstddef>
#include <type_traits>

#include <QByteArray>

namespace vorn::res {

template <typename T> T ReadLE(const char* p) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<T>(static_cast<T>(static_cast<unsigned char>(p[i])) << (8 * i));
    }
    return value;
}

template <typename T> void AppendLE(QByteArray& out, T value) {
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
}

} // namespace vorn::res
