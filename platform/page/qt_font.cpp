#include "platform/page/qt_font.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QRawFont>
#include <QtEndian>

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

namespace {

// The gap between lines as the system's text metrics of Windows give it
// (TEXTMETRIC's tmExternalLeading), which the report's lines have always
// been spaced by: the line gap of the font's hhea table less what its
// Windows ascent and descent add over hhea's, never below zero. It is read
// from the font's tables because Qt's own figure changed with Qt 6.5: since
// then a font measured by its Windows metrics, as Arial is, has no leading
// in Qt, where earlier versions gave the hhea line gap. Nothing when the
// font has no such tables.
std::optional<double> GdiExternalLeading(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray os2 = raw.fontTable("OS/2");
    const int unitsPerEm = static_cast<int>(raw.unitsPerEm());
    if (hhea.size() < 10 || os2.size() < 78 || unitsPerEm <= 0)
        return std::nullopt;
    const auto big16 = [](const QByteArray& table, qsizetype at) {
        return qFromBigEndian<qint16>(table.constData() + at);
    };
    const int hheaAscent = big16(hhea, 4);
    const int hheaDescent = -big16(hhea, 6);
    const int lineGap = big16(hhea, 8);
    const int winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
    const int winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
    const int gap = lineGap - ((winAscent + winDescent) - (hheaAscent + hheaDescent));
    return std::max(0, gap) * raw.pixelSize() / unitsPerEm;
}

} // namespace

TextMetrics MeasureMetrics(const QFont& font, const QFontMetricsF& metrics) {
    TextMetrics tm;
    tm.m_nAscent = static_cast<int>(std::lround(metrics.ascent()));
    tm.m_nDescent = static_cast<int>(std::lround(metrics.descent()));
    tm.m_nHeight = tm.m_nAscent + tm.m_nDescent;
    const double leading = GdiExternalLeading(font).value_or(metrics.leading());
    tm.m_nExternalLeading = std::max(0, static_cast<int>(std::lround(leading)));
    return tm;
}

int MeasureWidth(const QFontMetricsF& metrics, std::string_view text) {
    return static_cast<int>(std::lround(metrics.horizontalAdvance(ToQString(text))));
}

} // namespace vorn::page
