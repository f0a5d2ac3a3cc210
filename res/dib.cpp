/*
 * Converts pictures between QImage and two byte layouts: 24-bit bitmaps and bare 32-bit icon
 * words. On the way out, EncodeDib24 writes the header and rows, and EncodeBmpFile only puts a
 * file header in front of that block. On the way in, DecodeDib takes the fields from
 * ReadDibInfoHeader, which accepts any values, and checks them itself before it touches a pixel.
 * Both directions take the row length from DibRowSize, so their padding agrees. The functions
 * share no state.
 */
#include "res/dib.h"

#include <bit>
#include <cstring>

#include "res/little_endian.h"

namespace vorn::res {
namespace {

// About 96 pixels per inch; only a hint for programs that open the files.
constexpr std::int32_t kPelsPerMeter = 3780;

} // namespace

// Five pixels at 24 bits are 120 bits: (120 + 31) / 32 is 4 words, so 16 bytes, of which the last
// is padding. The 64-bit arithmetic leaves room for any 32-bit width.
std::int64_t DibRowSize(std::int64_t width, int bitCount) {
    const std::int64_t bits = width * bitCount;
    return (bits + 31) / 32 * 4;
}

std::optional<DibInfoHeader> ReadDibInfoHeader(QByteArrayView packed) {
    if (packed.size() < kDibInfoHeaderSize) {
        return std::nullopt;
    }
    const char* p = packed.data();
    DibInfoHeader h;
    // ReadLE assembles each value byte by byte, so the view may start at any address, aligned or
    // not.
    h.m_nSize = ReadLE<std::uint32_t>(p + 0);
    h.m_nWidth = ReadLE<std::int32_t>(p + 4);
    h.m_nHeight = ReadLE<std::int32_t>(p + 8);
    h.m_nPlanes = ReadLE<std::uint16_t>(p + 12);
    h.m_nBitCount = ReadLE<std::uint16_t>(p + 14);
    h.m_nCompression = ReadLE<std::uint32_t>(p + 16);
    h.m_nSizeImage = ReadLE<std::uint32_t>(p + 20);
    h.m_nXPelsPerMeter = ReadLE<std::int32_t>(p + 24);
    h.m_nYPelsPerMeter = ReadLE<std::int32_t>(p + 28);
    h.m_nClrUsed = ReadLE<std::uint32_t>(p + 32);
    h.m_nClrImportant = ReadLE<std::uint32_t>(p + 36);
    return h;
}

QByteArray EncodeDib24(const QImage& image) {
    // The scan lines are read as QRgb below, which needs a 32-bit format whatever the caller
    // passes in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const auto rowSize = static_cast<int>(DibRowSize(width, 24));
    const auto imageSize = static_cast<std::uint32_t>(rowSize) * static_cast<std::uint32_t>(height);

    QByteArray out;
    out.reserve(kDibInfoHeaderSize + static_cast<qsizetype>(imageSize));
    AppendLE<std::uint32_t>(out, kDibInfoHeaderSize);
    AppendLE<std::int32_t>(out, width);
    AppendLE<std::int32_t>(out, height);
    AppendLE<std::uint16_t>(out, 1);  // planes
    AppendLE<std::uint16_t>(out, 24); // bits per pixel
    AppendLE<std::uint32_t>(out, 0);  // uncompressed
    AppendLE<std::uint32_t>(out, imageSize);
    AppendLE<std::int32_t>(out, kPelsPerMeter);
    AppendLE<std::int32_t>(out, kPelsPerMeter);
    AppendLE<std::uint32_t>(out, 0); // no colour table
    AppendLE<std::uint32_t>(out, 0);

    // One buffer serves all rows. The loop overwrites just the first 3 * width bytes, so the
    // padding at the end keeps its zeros.
    QByteArray row(rowSize, '\0');
    // Starting from the last line matches the positive height written in the header; changing one
    // without the other would turn the picture upside down.
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            row[3 * x + 0] = static_cast<char>(qBlue(line[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(line[x]));
            row[3 * x + 2] = static_cast<char>(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

QByteArray EncodeBmpFile(const QImage& image) {
    const QByteArray packed = EncodeDib24(image);
    QByteArray out;
    out.reserve(kBmpFileHeaderSize + packed.size());
    out.append("BM", 2);
    AppendLE<std::uint32_t>(out, static_cast<std::uint32_t>(kBmpFileHeaderSize + packed.size()));
    AppendLE<std::uint16_t>(out, 0);
    AppendLE<std::uint16_t>(out, 0);
    // The pixels begin at 14 + 40 = 54, straight after both headers, because there is no colour
    // table in between.
    AppendLE<std::uint32_t>(out, kBmpFileHeaderSize + kDibInfoHeaderSize);
    out.append(packed);
    return out;
}

QImage DecodeDib(QByteArrayView packed) {
    const std::optional<DibInfoHeader> h = ReadDibInfoHeader(packed);
    // The width must be positive for more than the picture's sake: it keeps the row size below
    // from being zero as a divisor and gives every row a last pixel.
    if (!h || h->m_nSize != kDibInfoHeaderSize || h->m_nBitCount != 24 || h->m_nCompression != 0 ||
        h->m_nClrUsed != 0 || h->m_nWidth <= 0 || h->m_nHeight == 0) {
        return {};
    }
    const int width = h->m_nWidth;
    const bool bottomUp = h->m_nHeight > 0;
    // Widened before the sign is changed, since the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t height = bottomUp ? h->m_nHeight : -std::int64_t{h->m_nHeight};
    const std::int64_t rowSize = DibRowSize(width, 24);
    // Counts the whole rows present instead of multiplying height by row size, which avoids a huge
    // product. A 2 x 2 picture has rows of 8 bytes; with 15 bytes of pixels 15 / 8 gives 1 row,
    // fewer than 2, and it is refused. Surplus bytes at the end are accepted.
    if (height > (packed.size() - kDibInfoHeaderSize) / rowSize) {
        return {};
    }
    QImage image(width, static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    // A pixel's blue, green and red bytes are the low three of the
    // little-endian word that starts with them: one load and a mask each,
    // where three loads and shifts made the window's pictures a million
    // instructions of its start. The word of the row's last pixel would
    // reach past it (past the data, on the last row), so that one is read
    // byte by byte.
    static_assert(std::endian::native == std::endian::little);
    const char* pixels = packed.data() + kDibInfoHeaderSize;
    for (int y = 0; y < image.height(); ++y) {
        // With three rows stored bottom first, the top line y = 0 comes from stored row 2.
        const int stored = bottomUp ? image.height() - 1 - y : y;
        const char* src = pixels + stored * rowSize;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width - 1; ++x) {
            std::uint32_t word;
            std::memcpy(&word, src + 3 * x, sizeof word);
            // The mask removes the next pixel's blue byte and the OR makes the pixel opaque: bytes
            // 10 20 30 40 (hex) load as 0x40302010 and become 0xFF302010.
            line[x] = 0xFF000000u | (word & 0x00FFFFFFu);
        }
        const auto* last = reinterpret_cast<const unsigned char*>(src + 3 * (width - 1));
        line[width - 1] = qRgb(last[2], last[1], last[0]);
    }
    return image;
}

QByteArray EncodeIconPixels(const QImage& image) {
    // This must stay the format that IconPixelsImage names, as the words carry no header to tell
    // them apart.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(argb.width()) * argb.height() * 4);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            AppendLE<std::uint32_t>(out, line[x]);
    }
    return out;
}

QImage IconPixelsImage(QByteArrayView pixels, int side) {
    // The words are read in place as the image's own 32-bit pixels.
    static_assert(std::endian::native == std::endian::little);
    // The product is formed in qsizetype so that a large side can't overflow int. A side of 16
    // needs exactly 1024 bytes.
    if (side <= 0 || pixels.size() != static_cast<qsizetype>(side) * side * 4)
        return {};
    // The const pointer selects the read-only constructor: Qt copies the pixels before a change to
    // the image, so the caller's bytes are not written to.
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), side, side, side * 4,
                  QImage::Format_ARGB32);
}

} // namespace vorn::res
