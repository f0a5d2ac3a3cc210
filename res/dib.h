#pragma once
// The packed device-independent bitmap: a 40-byte information header, a
// colour table (empty at 24 bits) and the pixel rows, bottom row first, each
// row padded to a multiple of four bytes. A bitmap file is the same block
// behind a 14-byte file header ("BM", file size, pixel offset).
//
// The drawing tool encodes its pictures with EncodeBmpFile; the resource
// lookup hands out the packed block (the file without its file header) and
// decodes it for the widgets with DecodeDib.

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace vorn::res {

inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kDibInfoHeaderSize = 40;

// The 40-byte information header, field by field, as stored (little-endian).
struct DibInfoHeader {
    std::uint32_t m_nSize = 0;
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0; // positive: bottom row first
    std::uint16_t m_nPlanes = 0;
    std::uint16_t m_nBitCount = 0;
    std::uint32_t m_nCompression = 0; // 0: uncompressed RGB
    std::uint32_t m_nSizeImage = 0;
    std::int32_t m_nXPelsPerMeter = 0;
    std::int32_t m_nYPelsPerMeter = 0;
    std::uint32_t m_nClrUsed = 0;
    std::uint32_t m_nClrImportant = 0;
};

// Bytes in one pixel row: bit count x width, rounded up to whole 32-bit words.
std::int64_t DibRowSize(std::int64_t width, int bitCount);

// Reads the header fields of a packed bitmap; nullopt when fewer than 40
// bytes are given. It does not judge the fields.
std::optional<DibInfoHeader> ReadDibInfoHeader(QByteArrayView packed);

// The picture as a packed 24-bit bitmap (alpha is dropped).
QByteArray EncodeDib24(const QImage& image);

// The picture as a 24-bit bitmap file: file header plus packed bitmap.
QByteArray EncodeBmpFile(const QImage& image);

// Decodes a packed, uncompressed 24-bit bitmap with a 40-byte header (what
// the program ships); a null image for anything else or for truncated data.
QImage DecodeDib(QByteArrayView packed);

// An icon's pixels as the program embeds them, ready to show: side x side
// words 0xAARRGGBB (alpha not premultiplied), top row first, each word
// little-endian, nothing else. Reading them is no decoding at all, so the
// window's icon costs nothing at start.
QByteArray EncodeIconPixels(const QImage& image);

// The icon that `pixels` hold, sharing their memory (which must outlive the
// image and its copies); a null image when they are not side x side words.
QImage IconPixelsImage(QByteArrayView pixels, int side);

} // namespace vorn::res
