#pragma once
// Packed bitmaps and bitmap files built byte by byte, so that a test can
// state every header field, including wrong ones.

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct InfoHeaderFields {
    std::uint32_t m_nSize = 40;
    std::int32_t m_nWidth = 2;
    std::int32_t m_nHeight = 2;
    std::uint16_t m_nPlanes = 1;
    std::uint16_t m_nBitCount = 24;
    std::uint32_t m_nCompression = 0;
    std::uint32_t m_nSizeImage = 0;
    std::uint32_t m_nClrUsed = 0;
};

template <typename T> void PutLE(Bytes& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    }
}

inline Bytes InfoHeader(const InfoHeaderFields& f) {
    Bytes out;
    PutLE<std::uint32_t>(out, f.m_nSize);
    PutLE<std::int32_t>(out, f.m_nWidth);
    PutLE<std::int32_t>(out, f.m_nHeight);
    PutLE<std::uint16_t>(out, f.m_nPlanes);
    PutLE<std::uint16_t>(out, f.m_nBitCount);
    PutLE<std::uint32_t>(out, f.m_nCompression);
    PutLE<std::uint32_t>(out, f.m_nSizeImage);
    PutLE<std::int32_t>(out, 3780);
    PutLE<std::int32_t>(out, 3780);
    PutLE<std::uint32_t>(out, f.m_nClrUsed);
    PutLE<std::uint32_t>(out, 0);
    return out;
}

// Colour-table entries i = 0, 1, ...: blue 3i, green 3i + 1, red 3i + 2.
inline Bytes ColorTable(std::size_t entries) {
    Bytes out;
    for (std::size_t i = 0; i < entries; ++i) {
        out.push_back(static_cast<std::uint8_t>(3 * i));
        out.push_back(static_cast<std::uint8_t>(3 * i + 1));
        out.push_back(static_cast<std::uint8_t>(3 * i + 2));
        out.push_back(0);
    }
    return out;
}

// Pixel bytes 0, 1, 2, ... (mod 251, so that shifted data shows).
inline Bytes Pixels(std::size_t size) {
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = static_cast<std::uint8_t>(i % 251);
    }
    return out;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Header, table of `entries` and `pixels` bytes of pixels.
inline Bytes PackedDib(const InfoHeaderFields& f, std::size_t entries, std::size_t pixels) {
    return Concat({InfoHeader(f), ColorTable(entries), Pixels(pixels)});
}

inline Bytes FileHeader(std::uint32_t offBits, std::uint16_t type = 0x4D42,
                        std::uint32_t fileSize = 0) {
    Bytes out;
    PutLE<std::uint16_t>(out, type);
    PutLE<std::uint32_t>(out, fileSize);
    PutLE<std::uint16_t>(out, 0);
    PutLE<std::uint16_t>(out, 0);
    PutLE<std::uint32_t>(out, offBits);
    return out;
}

// A bitmap file of the packed bitmap whose header and table take `headerBytes`.
inline Bytes BmpFile(const Bytes& packed, std::uint32_t headerBytes) {
    return Concat({FileHeader(14 + headerBytes), packed});
}

inline std::string AsString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
