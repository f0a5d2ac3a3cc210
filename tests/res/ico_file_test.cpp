// The Windows icon file: every size comes back, pixel for pixel, through an
// independent reader (Qt's ico plugin), and pictures that make no icon are
// refused.

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ios>

#include "res/ico_file.h"

namespace vorn::res {
namespace {

// A square with a transparent corner, half-transparent edges and colours
// that tell red from blue, so that a channel or a row out of order shows.
QImage Sample(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (x + y >= side / 2)
                image.setPixel(x, y,
                               qRgba(200, x * 255 / side, y * 255 / side, x == y ? 128 : 255));
    return image;
}

bool Near(QRgb a, QRgb b) {
    const auto close = [](int p, int q) { return std::abs(p - q) <= 1; };
    return close(qRed(a), qRed(b)) && close(qGreen(a), qGreen(b)) && close(qBlue(a), qBlue(b)) &&
           qAlpha(a) == qAlpha(b);
}

TEST(ResIcoFile, EverySizeReadsBackAsWritten) {
    const QList<QImage> images = {Sample(16), Sample(24), Sample(32), Sample(256)};
    QByteArray bytes = EncodeIcoFile(images);
    ASSERT_FALSE(bytes.isEmpty());

    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), images.size());
    for (int i = 0; i < images.size(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage& expected = images[i];
        ASSERT_EQ(read.size(), expected.size()) << reader.errorString().toStdString();
        // The reader works on premultiplied colours: half-transparent
        // pixels may come back one step off.
        for (int y = 0; y < read.height(); ++y)
            for (int x = 0; x < read.width(); ++x)
                ASSERT_TRUE(Near(read.pixel(x, y), expected.pixel(x, y)))
                    << expected.width() << " pixels, at " << x << "," << y << ": " << std::hex
                    << read.pixel(x, y) << " for " << expected.pixel(x, y);
    }
}

TEST(ResIcoFile, TheLargestSizeIsWrittenAsZeroAndStoredAsPng) {
    const QByteArray bytes = EncodeIcoFile({Sample(256)});
    ASSERT_GE(bytes.size(), 6 + 16 + 8);
    EXPECT_EQ(bytes.left(6), QByteArray("\0\0\1\0\1\0", 6)); // an icon, one image
    EXPECT_EQ(bytes[6], '\0');                               // width 256
    EXPECT_EQ(bytes[7], '\0');                               // height 256
    EXPECT_EQ(bytes.mid(22, 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

TEST(ResIcoFile, PicturesThatMakeNoIconAreRefused) {
    const struct {
        const char* m_szName;
        QList<QImage> m_images;
    } cases[] = {
        {"none", {}},
        {"not square", {QImage(16, 24, QImage::Format_ARGB32)}},
        {"larger than 256", {Sample(512)}},
        {"null", {QImage()}},
        {"one bad among good", {Sample(16), QImage(8, 9, QImage::Format_ARGB32)}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(EncodeIcoFile(c.m_images).isEmpty()) << c.m_szName;
}

} // namespace
} // namespace vorn::res
