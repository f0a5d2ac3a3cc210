#include "platform/page/qt_font.h"

#include <cmath>

namespace vorn::page {

QFont MakeQFont(const FontSpec& request) {
    QFont font(QString::fromStdString(request.m_strFace));
    font.setPixelSize(request.m_nHeight > 0 ? request.m_nHeight : 1);
    font.setWeight(static_cast<QFont::Weight>(request.m_nWeight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

TextMetrics MeasureMetrics(const QFontMetricsF& metrics) {
    TextMetrics tm;
    tm.m_nAscent = static_cast<int>(std::lround(metrics.ascent()));
    tm.m_nDescent = static_cast<int>(std::lround(metrics.descent()));
    tm.m_nHeight = tm.m_nAscent + tm.m_nDescent;
    tm.m_nExternalLeading = std::max(0, static_cast<int>(std::lround(metrics.leading())));
    return tm;
}

int MeasureWidth(const QFontMetricsF& metrics, std::string_view text) {
    return static_cast<int>(std::lround(metrics.horizontalAdvance(ToQString(text))));
}

} // namespace vorn::page
