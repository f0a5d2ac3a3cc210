#pragma once
// The Windows icon file (.ico): one file with the icon in every size, which
// a Windows program embeds as its icon and Explorer shows at whatever size
// it needs. Sizes below 256 pixels are stored as 32-bit bitmaps with an
// alpha channel and a 1-bit mask, as every Windows version reads them; the
// 256-pixel size as PNG, as Windows stores it itself.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace vorn::res {

// The largest side an icon file can hold.
inline constexpr int kMaxIcoSide = 256;

// The file with the images in the order given; an empty array when there is
// none, or when one is not square or is larger than kMaxIcoSide.
QByteArray EncodeIcoFile(const QList<QImage>& images);

} // namespace vorn::res
