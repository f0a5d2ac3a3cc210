#pragma once
// The look of the manual's pages, shared by the text and the pages around
// it: US Letter with its margins, the colours and the fonts, and the units.
// The PDF is drawn at kDpi device units an inch; the lengths of Qt's text
// formats are pixels of 1/96 inch, which its layout scales to the device.

#include <QColor>
#include <QFont>
#include <QString>

namespace vorn::manual {

// The PDF's resolution: device units per inch.
constexpr int kDpi = 1200;

// US Letter and its margins, in inches. The running head and the page
// number sit in the top and bottom margins.
constexpr double kPageWidth = 8.5;
constexpr double kPageHeight = 11.0;
constexpr double kMarginSide = 1.0;
constexpr double kMarginTop = 1.0;
constexpr double kMarginBottom = 0.95;
constexpr double kHeadBaseline = 0.62;
constexpr double kFootBaseline = 0.55;

inline const QColor kBlue(67, 102, 171); // the program's own blue
inline const QColor kInk(30, 30, 30);
inline const QColor kQuiet(95, 95, 95);
inline const QColor kRule(185, 185, 185);
inline const QColor kCodeGround(242, 243, 246);
inline const QColor kNoteGround(236, 241, 249);
inline const QColor kTableHead(223, 230, 242);
inline const QColor kTableStripe(246, 247, 250);

inline const QString kSerif = QStringLiteral("Liberation Serif");
inline const QString kSans = QStringLiteral("Liberation Sans");
inline const QString kMono = QStringLiteral("Liberation Mono");

// Lengths of text formats are pixels of 1/96 inch.
constexpr double Px(double points) {
    return points * 96.0 / 72.0;
}

constexpr double Dev(double inches) {
    return inches * kDpi;
}

// Device units to PDF points, y measured up from the bottom of the page.
inline double PointsX(double device) {
    return device * 72.0 / kDpi;
}
inline double PointsY(double device) {
    return (Dev(kPageHeight) - device) * 72.0 / kDpi;
}

inline QFont Font(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace vorn::manual
