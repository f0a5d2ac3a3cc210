#pragma once
// Decoding of a device-independent bitmap for a page that draws with Qt.
// Uncompressed bitmaps of 1, 4, 8, 16 (5-5-5), 24 and 32 bits a pixel are
// decoded; anything else, or pixels shorter than the header says, gives a
// null image, which the page leaves out.

#include <QImage>

#include "platform/page/page.h"

namespace vorn::page {

// Pictures above this many pixels are not decoded (a 1-bit bitmap grows
// 32-fold in memory when decoded).
inline constexpr long long kMaxDibPixels = 64LL * 1024 * 1024;

QImage DibToImage(const DibView& dib);

} // namespace vorn::page
