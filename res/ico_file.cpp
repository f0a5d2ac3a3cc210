/*
 * Builds an icon file in memory from a list of square images. Each image is first encoded on its
 * own, as PNG at the largest side and as a bitmap with a mask below it. Only then is the directory
 * written, because its entries need the finished length and position of each block. The blocks
 * follow in the same order, and one unsuitable image empties the whole result.
 */
#include "res/ico_file.h"

#include <cstdint>

#include <QBuffer>

#include "res/dib.h"
#include "res/little_endian.h"

namespace vorn::res {

namespace {

constexpr int kIconDirSize = 6;
// Four single bytes, two 16-bit and two 32-bit values. The offsets are computed from this size, so
// it must match what EncodeIcoFile appends per entry.
constexpr int kIconDirEntrySize = 16;
constexpr std::uint16_t kIconType = 1;

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The 32-bit bitmap of an icon: the information header (twice the height,
// for the colours and the mask), the colour rows and the mask rows, bottom
// row first. A mask bit is set where the icon is fully transparent.
QByteArray Bitmap(const QImage& icon) {
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    const int side = image.width();
    // Mask rows are padded to 32 bits too: a side of 48 takes 8 bytes, not 6.
    const auto maskRow = static_cast<int>(DibRowSize(side, 1));
    // The caller sends only sides below 256 here, so the int products stay small.
    const int colourBytes = side * side * 4;
    const int maskBytes = maskRow * side;

    QByteArray out;
    out.reserve(kDibInfoHeaderSize + colourBytes + maskBytes);
    AppendLE<std::uint32_t>(out, kDibInfoHeaderSize);
    AppendLE<std::int32_t>(out, side);
    AppendLE<std::int32_t>(out, 2 * side);
    AppendLE<std::uint16_t>(out, 1);  // planes
    AppendLE<std::uint16_t>(out, 32); // bits per pixel
    AppendLE<std::uint32_t>(out, 0);  // uncompressed
    AppendLE<std::uint32_t>(out, static_cast<std::uint32_t>(colourBytes + maskBytes));
    for (int i = 0; i < 4; ++i)
        AppendLE<std::uint32_t>(out, 0); // resolution and colour counts
    for (int y = side - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = line[x];
            out.append(static_cast<char>(qBlue(pixel)));
            out.append(static_cast<char>(qGreen(pixel)));
            out.append(static_cast<char>(qRed(pixel)));
            out.append(static_cast<char>(qAlpha(pixel)));
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A fresh zeroed row each time, since the loop only sets bits and would otherwise carry
        // them over.
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < side; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Partly
            // transparent pixels leave their bit clear and rely on the alpha byte.
            if (qAlpha(line[x]) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray EncodeIcoFile(const QList<QImage>& images) {
    QList<QByteArray> data;
    for (const QImage& image : images) {
        if (image.isNull() || image.width() != image.height() || image.width() > kMaxIcoSide)
            return {};
        data.append(image.width() == kMaxIcoSide ? Png(image) : Bitmap(image));
    }
    if (data.isEmpty())
        return {};

    QByteArray out;
    AppendLE<std::uint16_t>(out, 0);
    AppendLE<std::uint16_t>(out, kIconType);
    AppendLE<std::uint16_t>(out, static_cast<std::uint16_t>(data.size()));
    // The first block starts behind the whole directory, at 6 + 16 * 2 = 38 for two images.
    auto offset = static_cast<std::uint32_t>(kIconDirSize + kIconDirEntrySize * data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        // Exactly one block was appended per image, so the same index fits both lists.
        const int side = images[i].width();
        // A side of 256 is written as 0.
        out.append(static_cast<char>(side == kMaxIcoSide ? 0 : side));
        out.append(static_cast<char>(side == kMaxIcoSide ? 0 : side));
        out.append('\0'); // no palette
        out.append('\0');
        AppendLE<std::uint16_t>(out, 1);  // planes
        AppendLE<std::uint16_t>(out, 32); // bits per pixel
        AppendLE<std::uint32_t>(out, static_cast<std::uint32_t>(data[i].size()));
        AppendLE<std::uint32_t>(out, offset);
        // A 16-pixel bitmap takes 40 + 1024 + 64 = 1128 bytes, so after offset 38 the next block
        // lies at 1166.
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    for (const QByteArray& bytes : data)
        out.append(bytes);
    return out;
}

} // namespace vorn::res
