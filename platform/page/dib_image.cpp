/*
 * Turns an uncompressed bitmap into a 32-bit QImage, pixel by pixel. DibToImage first checks the
 * header's fields and the size of the pixel data, so that PixelColor can index a row without
 * checks of its own. Colour indexes are checked at the lookup in TableColor, since the table may
 * be shorter than the bit depth allows.
 */
#include "platform/page/dib_image.h"

#include <cstdlib>

namespace vorn::page {
namespace {

QRgb TableColor(const DibView& dib, unsigned index) {
    const std::size_t at = std::size_t{index} * 4;
    if (at + 4 > dib.m_colorTable.size()) {
        return qRgb(0, 0, 0);
    }
    const auto& t = dib.m_colorTable;
    return qRgb(t[at + 2], t[at + 1], t[at]);
}

QRgb PixelColor(const DibView& dib, const std::uint8_t* row, int x) {
    switch (dib.m_nBitCount) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
        return TableColor(dib, (row[x / 8] >> (7 - x % 8)) & 1U);
    case 4:
        return TableColor(dib, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFU);
    case 8:
        return TableColor(dib, row[x]);
    case 16: {
        const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
        // Stretches 0..31 to 0..255: 31 gives 255 and 16 gives 131.
        const auto five = [](unsigned c) { return static_cast<int>((c & 31U) * 255 / 31); };
        return qRgb(five(v >> 10), five(v >> 5), five(v));
    }
    case 24:
        return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default: // 32
        return qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
}

} // namespace

QImage DibToImage(const DibView& dib) {
    switch (dib.m_nBitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return {};
    }
    if (dib.m_nCompression != 0 || dib.m_nWidth <= 0 || dib.m_nHeight == 0) {
        return {};
    }
    const long long width = dib.m_nWidth;
    // Widened first, because the absolute value of the smallest 32-bit height does not fit 32
    // bits.
    const long long height = std::llabs(static_cast<long long>(dib.m_nHeight));
    if (width > kMaxDibPixels || height > kMaxDibPixels / width) {
        return {};
    }
    // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, which take 32
    // bytes.
    const long long rowSize = (width * dib.m_nBitCount + 31) / 32 * 4;
    if (static_cast<long long>(dib.m_bits.size()) / rowSize < height) {
        return {};
    }

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const bool bottomUp = dib.m_nHeight > 0;
    const int columns = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const long long stored = bottomUp ? height - 1 - y : y;
        const std::uint8_t* row = dib.m_bits.data() + stored * rowSize;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < columns; ++x) {
            line[x] = PixelColor(dib, row, x);
        }
    }
    return image;
}

} // namespace vorn::page
