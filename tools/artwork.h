#pragma once
// The pictures, by resource number. Each returns a picture of exactly the
// catalogue's size, or a null image for a number it does not draw.

#include <QImage>

namespace vorn::art {

// List header and scroll bar pieces (158 to 170), set pixel by pixel.
QImage DrawSkinPiece(int id);

// Headings and logos of the calculator window (173 to 195).
QImage DrawWindowArt(int id);

// Banner, badge, maker's logo and web address of the printed report.
QImage DrawReportArt(int id);

// The program's icon at `size` pixels, with a transparent ground.
QImage DrawIcon(int size);

} // namespace vorn::art
