#pragma once
// What every picture shares: the fonts, the product's colours, and the two
// emblems (the product's and the maker's).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <string_view>

namespace vorn::art {

// The family of every text in the pictures: Liberation Sans (metrics of
// Arial), loaded from its files so that the result does not depend on the
// machine's font configuration; the default sans serif family when the files
// are missing. Loaded once.
const QString& SansFamily();

// A UTF-8 text of the program as a QString.
QString ToQString(std::string_view text);

// A font of `family` at a pixel size, hinted for crisp small text.
QFont MakeFont(const QString& family, qreal pixelSize, int weight = QFont::Normal,
               qreal letterSpacing = 0);

// Shrinks `font` until `text` fits `width` pixels.
QFont FitFont(QFont font, const QString& text, qreal width);

// The product's colours.
namespace palette {
inline const QColor kSkinGrey(218, 218, 218); // window ground
inline const QColor kNavy(20, 42, 92);
inline const QColor kBlue(67, 102, 171); // the window's separator lines
inline const QColor kHeadingBlue(30, 66, 150);
inline const QColor kLinkBlue(16, 64, 200);
inline const QColor kDarkSlate(47, 79, 79);
inline const QColor kCopper(206, 120, 44);
inline const QColor kInk(60, 64, 72); // dark grey text
} // namespace palette

// A picture of the given size filled with one colour.
QImage Canvas(int width, int height, const QColor& ground);

// A transparent picture for the icon.
QImage TransparentCanvas(int size);

// A painter with antialiasing for shapes and text.
void Smooth(QPainter& painter);

// How much detail an emblem keeps: small icons need bolder, fewer strokes.
enum class Detail { Full, Small, Tiny };

// The product's emblem, a disc with a copper rotation arrow around a "V".
void PaintProductEmblem(QPainter& painter, const QRectF& box, Detail detail = Detail::Full);

// The maker's emblem, a rounded square with an "H" whose bar is a wave.
void PaintMakerEmblem(QPainter& painter, const QRectF& box);

} // namespace vorn::art
