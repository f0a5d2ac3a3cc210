#include "platform/font_height.h"

#include <algorithm>
#include <cstdlib>

#include <QByteArray>
#include <QRawFont>

namespace vorn::platform {

namespace {

// The em and the cell's ascent and descent in the font file's own units.
struct CellMetrics {
    int m_nUnitsPerEm = 0;
    int m_nAscent = 0;
    int m_nDescent = 0;
};

CellMetrics ReadCellMetrics(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() < 78 || head.size() < 20)
        return {};
    const auto u16 = [](const QByteArray& t, int at) {
        return (static_cast<unsigned char>(t[at]) << 8) | static_cast<unsigned char>(t[at + 1]);
    };
    return {u16(head, 18), u16(os2, 74), u16(os2, 76)};
}

} // namespace

int CellHeight(const QFont& font) {
    const CellMetrics m = ReadCellMetrics(font);
    if (m.m_nUnitsPerEm <= 0)
        return 0;
    const double em = QRawFont::fromFont(font).pixelSize();
    return qRound(m.m_nAscent * em / m.m_nUnitsPerEm) + qRound(m.m_nDescent * em / m.m_nUnitsPerEm);
}

QFont FontOfCellHeight(QFont font, int cell) {
    cell = std::max(1, cell);
    font.setPixelSize(cell);
    const CellMetrics m = ReadCellMetrics(font);
    if (m.m_nUnitsPerEm <= 0 || m.m_nAscent + m.m_nDescent <= 0)
        return font;
    // Of the two whole ems around the exact one, the one whose cell comes
    // nearer; the smaller where both are as near.
    const double exact = static_cast<double>(cell) * m.m_nUnitsPerEm / (m.m_nAscent + m.m_nDescent);
    const int below = std::max(1, static_cast<int>(exact));
    const auto cellAt = [&](int em) {
        return qRound(m.m_nAscent * static_cast<double>(em) / m.m_nUnitsPerEm) +
               qRound(m.m_nDescent * static_cast<double>(em) / m.m_nUnitsPerEm);
    };
    const int em =
        std::abs(cellAt(below + 1) - cell) < std::abs(cellAt(below) - cell) ? below + 1 : below;
    font.setPixelSize(em);
    return font;
}

} // namespace vorn::platform
