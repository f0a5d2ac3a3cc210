#pragma once
// The Qt side of a font request: the QFont a FontSpec stands for, and
// measurements in whole twips. The QFont is sized in pixels of the em height,
// so one pixel is one twip wherever it is measured; the page scales it to
// the device. Hinting and kerning are off, so widths are the font's design
// advances, the same on every device.

#include <string_view>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "platform/page/page.h"
#include "platform/qt_text.h"

namespace vorn::page {

QFont MakeQFont(const FontSpec& request);

// The font's metrics, as measured with `metrics` of `font`, with the gap
// between lines that Windows gives the font.
TextMetrics MeasureMetrics(const QFont& font, const QFontMetricsF& metrics);

int MeasureWidth(const QFontMetricsF& metrics, std::string_view text);

using platform::ToQString;

} // namespace vorn::page
