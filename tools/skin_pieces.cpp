// The skin pieces are small and their colours are read by row and column, so
// they are set pixel by pixel rather than painted.

#include "artwork.h"

#include <array>

#include "res/resource_ids.h"

namespace vorn::art {
namespace {

using namespace vorn::res;

constexpr QRgb Grey(int level) {
    return qRgb(level, level, level);
}

const QRgb kHeaderLine = Grey(90);
const QRgb kFrame = Grey(91);
const QRgb kBlack = Grey(0);
const QRgb kWhite = Grey(255);
const QRgb kGlyph = qRgb(115, 125, 140);
const QRgb kShadeDark = qRgb(206, 207, 206);

// The header's vertical shading: a dark top line, white, then darker steps
// down to the grey it keeps from row 10.
QRgb HeaderShade(int row) {
    static constexpr std::array<int, 10> kLevels = {90,  255, 255, 255, 255,
                                                    247, 239, 231, 222, 214};
    return row < static_cast<int>(kLevels.size()) ? Grey(kLevels[static_cast<std::size_t>(row)])
                                                  : Grey(206);
}

QRgb Mix(QRgb from, QRgb to, int step, int steps) {
    const auto lerp = [&](int a, int b) { return a + (b - a) * step / steps; };
    return qRgb(lerp(qRed(from), qRed(to)), lerp(qGreen(from), qGreen(to)),
                lerp(qBlue(from), qBlue(to)));
}

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// A framed button face. Horizontal pieces shade from white at the top to grey
// at the bottom, vertical pieces from grey at the left to white at the right.
enum class Shading { TopToBottom, LeftToRight };

QImage FramedFace(int width, int height, Shading shading, bool openBottom = false) {
    QImage image = Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool frame =
                x == 0 || x == width - 1 || y == 0 || (y == height - 1 && !openBottom);
            QRgb colour = kFrame;
            if (!frame) {
                colour = shading == Shading::TopToBottom
                             ? Mix(kWhite, kShadeDark, y - 1, height - 3)
                             : Mix(kShadeDark, kWhite, x - 1, width - 3);
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

// Grip dots in the frame grey, each with a white pixel below and to the right
// so that it looks pressed into the face.
void Grip(QImage& image, int x, int y) {
    image.setPixel(x, y, kFrame);
    image.setPixel(x + 1, y + 1, kWhite);
}

constexpr int kArrowSteps = 3;

// A solid triangle, two pixels wide at its point. Horizontal: `tip` is the column of the point and
// `dir` is -1 when it points left, +1 right. Vertical: `tip` is the row, -1 up, +1 down.
void HorizontalArrow(QImage& image, int tipX, int dir) {
    const int centreTop = image.height() / 2 - 1;
    for (int i = 0; i < kArrowSteps; ++i) {
        const int x = tipX - dir * i;
        for (int y = centreTop - i; y <= centreTop + 1 + i; ++y) {
            image.setPixel(x, y, kGlyph);
        }
    }
}

void VerticalArrow(QImage& image, int tipY, int dir) {
    const int centreLeft = image.width() / 2 - 1;
    for (int i = 0; i < kArrowSteps; ++i) {
        const int y = tipY - dir * i;
        for (int x = centreLeft - i; x <= centreLeft + 1 + i; ++x) {
            image.setPixel(x, y, kGlyph);
        }
    }
}

QImage HeaderEnd() {
    QImage image = Blank(2, 16);
    for (int y = 0; y < 16; ++y) {
        image.setPixel(0, y, HeaderShade(y));
        image.setPixel(1, y, y < 12 ? kHeaderLine : kBlack);
    }
    return image;
}

QImage HeaderFill() {
    QImage image = Blank(1, 16);
    for (int y = 0; y < 16; ++y) {
        image.setPixel(0, y, y < 15 ? HeaderShade(y) : kHeaderLine);
    }
    return image;
}

QImage HeaderStart() {
    QImage image = Blank(2, 17);
    for (int y = 0; y < 17; ++y) {
        image.setPixel(0, y, y < 12 ? kFrame : kBlack);
        image.setPixel(1, y, HeaderShade(y));
    }
    return image;
}

QImage HorizontalTrack() {
    static constexpr std::array<int, 12> kLevels = {91,  171, 178, 191, 203, 216,
                                                    229, 240, 240, 240, 240, 91};
    QImage image = Blank(1, 12);
    for (int y = 0; y < 12; ++y) {
        image.setPixel(0, y, Grey(kLevels[static_cast<std::size_t>(y)]));
    }
    return image;
}

QImage VerticalTrack() {
    static constexpr std::array<QRgb, 12> kColours = {
        qRgb(90, 89, 90),    qRgb(247, 243, 247), qRgb(247, 243, 247), qRgb(247, 243, 247),
        qRgb(247, 243, 247), qRgb(231, 231, 231), qRgb(222, 219, 222), qRgb(206, 203, 206),
        qRgb(189, 190, 189), qRgb(181, 178, 181), qRgb(173, 170, 173), qRgb(90, 89, 90)};
    QImage image = Blank(12, 1);
    for (int x = 0; x < 12; ++x) {
        image.setPixel(x, 0, kColours[static_cast<std::size_t>(x)]);
    }
    return image;
}

QImage HorizontalThumb() {
    QImage image = FramedFace(26, 12, Shading::TopToBottom);
    for (int y : {4, 7}) {
        for (int x = 7; x <= 19; x += 2) {
            Grip(image, x, y);
        }
    }
    return image;
}

QImage VerticalThumb() {
    QImage image = FramedFace(12, 26, Shading::LeftToRight);
    for (int x : {4, 7}) {
        for (int y = 7; y <= 17; y += 2) {
            Grip(image, x, y);
        }
    }
    return image;
}

QImage BottomCorner() {
    QImage image = Blank(11, 11);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x) {
            image.setPixel(x, y, x == 10 || y == 10 ? kFrame : Mix(kShadeDark, kWhite, x, 9));
        }
    }
    return image;
}

} // namespace

QImage DrawSkinPiece(int id) {
    switch (id) {
    case kBmpHeaderEnd:
        return HeaderEnd();
    case kBmpHeaderFill:
        return HeaderFill();
    case kBmpHeaderStart:
        return HeaderStart();
    case kBmpHorzLeftArrow: {
        QImage image = FramedFace(26, 12, Shading::TopToBottom);
        HorizontalArrow(image, 11, -1);
        return image;
    }
    case kBmpHorzRightArrow: {
        QImage image = FramedFace(26, 12, Shading::TopToBottom);
        HorizontalArrow(image, 14, +1);
        return image;
    }
    case kBmpHorzTrack:
        return HorizontalTrack();
    case kBmpHorzThumb:
        return HorizontalThumb();
    case kBmpVertBottomCorner:
        return BottomCorner();
    case kBmpVertDownArrow: {
        QImage image = FramedFace(12, 26, Shading::LeftToRight);
        VerticalArrow(image, 14, +1);
        return image;
    }
    case kBmpVertTrack:
        return VerticalTrack();
    case kBmpVertThumb:
        return VerticalThumb();
    case kBmpVertTopCap:
        return FramedFace(12, 11, Shading::LeftToRight, true);
    case kBmpVertUpArrow: {
        QImage image = FramedFace(12, 26, Shading::LeftToRight);
        VerticalArrow(image, 11, -1);
        return image;
    }
    default:
        return {};
    }
}

} // namespace vorn::art
