// Encoding and decoding packed 24-bit bitmaps: row padding, row order, colour
// order, the file header, and what the decoder refuses.

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "res/dib.h"

namespace vorn::res {
namespace {

// A picture whose every pixel differs, so that a shifted or flipped row or a
// swapped channel shows.
QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The remainder is taken before the addition, so red stays within 10 to 250, green
            // within 30 to 230 and blue within 0 to 255. No channel leaves the range of a byte.
            image.setPixel(x, y,
                           qRgb(10 + 20 * x % 250, 30 + 40 * y % 220, (x * 7 + y * 13) % 256));
        }
    }
    return image;
}

struct Size {
    const char* m_szName;
    int m_nWidth;
    int m_nHeight;
    // Bytes per stored row: three per pixel, rounded up to a multiple of four. Eleven pixels take
    // 33 bytes and are stored in 36; 2266 pixels take 6798 and are stored in 6800.
    int m_nRowSize;
};

void PrintTo(const Size& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResDibRoundTrip : public ::testing::TestWithParam<Size> {};

TEST_P(ResDibRoundTrip, PadsRowsAndDecodesToTheSamePicture) {
    const Size& s = GetParam();
    const QImage image = Pattern(s.m_nWidth, s.m_nHeight);
    const QByteArray packed = EncodeDib24(image);
    EXPECT_EQ(DibRowSize(s.m_nWidth, 24), s.m_nRowSize);
    // The 40 bytes are the information header; the rows follow directly, with no colour table
    // between. "Eleven" gives 40 + 36 * 11 = 436.
    EXPECT_EQ(packed.size(), 40 + s.m_nRowSize * s.m_nHeight);
    EXPECT_EQ(DecodeDib(packed), image);
}

// A mistake made alike in the encoder and the decoder would cancel out in the round trip above.
// Qt's own reader shows it.
TEST_P(ResDibRoundTrip, FileReadsBackWithQtsReader) {
    const Size& s = GetParam();
    const QImage image = Pattern(s.m_nWidth, s.m_nHeight);
    QByteArray file = EncodeBmpFile(image);
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "bmp");
    // QImage's comparison also looks at the format, so the result is brought to the format of the
    // pattern first.
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), image);
}

INSTANTIATE_TEST_SUITE_P(
    All, ResDibRoundTrip,
    ::testing::Values(Size{"OnePixelColumn", 1, 12, 4}, Size{"TwoColumns", 2, 16, 8},
                      Size{"ThreeColumns", 3, 5, 12}, Size{"RowOfTwelve", 12, 1, 36},
                      Size{"Eleven", 11, 11, 36}, Size{"BannerWidth", 2266, 2, 6800}));

TEST(ResDib, StoresTheBottomRowFirstInBlueGreenRedOrder) {
    QImage image(1, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3)); // top
    image.setPixel(0, 1, qRgb(4, 5, 6)); // bottom
    const QByteArray packed = EncodeDib24(image);
    // Each row is one pixel of three bytes plus one byte of padding, so the bottom row starts at
    // 40 and the top row at 44.
    ASSERT_EQ(packed.size(), 40 + 2 * 4);
    EXPECT_EQ(packed.mid(40, 3), QByteArray("\x06\x05\x04", 3));
    EXPECT_EQ(packed.mid(44, 3), QByteArray("\x03\x02\x01", 3));
}

TEST(ResDib, FileHeaderPointsPastTheInformationHeader) {
    const QByteArray file = EncodeBmpFile(Pattern(3, 2));
    // 54 is the 14-byte file header plus the 40-byte information header. The check comes first
    // because the reads below index into the array directly.
    ASSERT_GE(file.size(), 54);
    EXPECT_TRUE(file.startsWith("BM"));
    const auto le32 = [&](int at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            // The step through unsigned char keeps a byte of 0x80 or more from being
            // sign-extended, which would set all the higher bits.
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + i])) << (8 * i);
        }
        return v;
    };
    // For 3 by 2 pixels the rows take 12 bytes each, so the whole file has 54 + 24 = 78 bytes.
    EXPECT_EQ(le32(2), static_cast<std::uint32_t>(file.size()));
    EXPECT_EQ(le32(10), 54u);
    EXPECT_EQ(file.mid(14), EncodeDib24(Pattern(3, 2)));
}

TEST(ResDib, DecodesTopDownRows) {
    const QImage image = Pattern(3, 4);
    QByteArray packed = EncodeDib24(image);
    // Negate the height and reverse the rows: the same picture stored top down.
    const int height = -4;
    // Written low byte first: -4 is 0xFFFFFFFC, which becomes FC FF FF FF at offsets 8 to 11.
    for (int i = 0; i < 4; ++i) {
        packed[8 + i] = static_cast<char>((static_cast<std::uint32_t>(height) >> (8 * i)) & 0xFF);
    }
    const qsizetype row = DibRowSize(3, 24);
    QByteArray pixels;
    // The encoder stores the bottom row first, so the last stored row, at 40 + 3 * 12 = 76, is the
    // top of the picture and must now come first. Rows move whole, with their padding.
    for (int y = 3; y >= 0; --y) {
        pixels.append(packed.mid(40 + y * row, row));
    }
    packed = packed.left(40) + pixels;
    EXPECT_EQ(DecodeDib(packed), image);
}

// Changes one little-endian field of a valid packed bitmap.
QByteArray WithField(int offset, int bytes, std::uint32_t value) {
    // Four pixels fill a row of 12 bytes exactly, so there is no padding and the data has 40 + 48
    // = 88 bytes. Offsets count from the information header, not from the start of a file.
    QByteArray packed = EncodeDib24(Pattern(4, 4));
    for (int i = 0; i < bytes; ++i) {
        packed[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return packed;
}

struct Broken {
    const char* m_szName;
    QByteArray m_data;
};

void PrintTo(const Broken& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResDibRefuses : public ::testing::TestWithParam<Broken> {};

TEST_P(ResDibRefuses, ANullImage) {
    EXPECT_TRUE(DecodeDib(GetParam().m_data).isNull());
}

// Each case spoils one thing in a bitmap that is otherwise valid. "MissingLastRow" lacks a single
// byte, which belongs to a pixel because these rows have no padding. "HugeHeight" asks for 12 *
// 0x7FFFFFFF bytes, which does not fit in 32 bits, so a size computed in int would overflow.
INSTANTIATE_TEST_SUITE_P(
    All, ResDibRefuses,
    ::testing::Values(
        Broken{"Empty", QByteArray()}, Broken{"ShortHeader", EncodeDib24(Pattern(4, 4)).left(39)},
        Broken{"CoreHeader", WithField(0, 4, 12)}, Broken{"V5Header", WithField(0, 4, 124)},
        Broken{"EightBits", WithField(14, 2, 8)}, Broken{"Compressed", WithField(16, 4, 1)},
        Broken{"ColourTable", WithField(32, 4, 16)}, Broken{"ZeroWidth", WithField(4, 4, 0)},
        Broken{"ZeroHeight", WithField(8, 4, 0)},
        Broken{"MissingLastRow", EncodeDib24(Pattern(4, 4)).chopped(1)},
        Broken{"HugeHeight", WithField(8, 4, 0x7FFFFFFF)}));

TEST(ResDib, HeaderReaderNeedsFortyBytes) {
    EXPECT_FALSE(ReadDibInfoHeader(QByteArray(39, '\0')).has_value());
    const std::optional<DibInfoHeader> header = ReadDibInfoHeader(EncodeDib24(Pattern(5, 3)));
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->m_nWidth, 5);
    EXPECT_EQ(header->m_nHeight, 3);
    // Five pixels take 15 bytes, padded to 16, times three rows: the size counts the padding.
    EXPECT_EQ(header->m_nSizeImage, 3u * 16u);
}

// The icon's embedded pixels: byte order on disk, top row first, alpha kept
// as it is, and sizes that do not match refused.
TEST(ResIconPixels, StoresEachPixelAsBlueGreenRedAlphaTopRowFirst) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x44));
    // Fully transparent, yet its colour must survive. A premultiplied format would turn it to
    // zero.
    image.setPixel(1, 0, qRgba(0x55, 0x66, 0x77, 0x00));
    image.setPixel(0, 1, qRgba(0x88, 0x99, 0xAA, 0xFF));
    image.setPixel(1, 1, qRgba(0xBB, 0xCC, 0xDD, 0x80));
    const QByteArray pixels = EncodeIconPixels(image);
    EXPECT_EQ(pixels.toHex(), "33221144"
                              "77665500"
                              "aa9988ff"
                              "ddccbb80");
    const QImage read = IconPixelsImage(pixels, 2);
    // Equal addresses show that the image uses the bytes in place without a copy, so the byte
    // array must outlive the image.
    EXPECT_EQ(read.constBits(), reinterpret_cast<const uchar*>(pixels.constData()));
    EXPECT_EQ(read.pixel(1, 1), qRgba(0xBB, 0xCC, 0xDD, 0x80));
    EXPECT_EQ(read, image);
}

// Four by four pixels need 64 bytes: size 3 would need 36, and 60 bytes are one pixel short. Size
// 0 is refused although an empty array matches its length. The last line shows that the untouched
// data is accepted.
TEST(ResIconPixels, RefusesPixelsOfAnotherSize) {
    const QByteArray pixels = EncodeIconPixels(Pattern(4, 4));
    EXPECT_TRUE(IconPixelsImage(pixels, 3).isNull());
    EXPECT_TRUE(IconPixelsImage(pixels.left(60), 4).isNull());
    EXPECT_TRUE(IconPixelsImage({}, 0).isNull());
    EXPECT_FALSE(IconPixelsImage(pixels, 4).isNull());
}

} // namespace
} // namespace vorn::res
