/*
 * Draws page calls given in twips through one QPainter on the device. StartDoc begins the painter
 * and sets its scale; EndDoc, AbortDoc or the destructor ends it, and drawing calls outside that
 * span put nothing on the device. The font, pen, current position, palette and stretch mode are
 * kept in members, so selecting and measuring need no active painter. Text is drawn by DrawCell,
 * both for TextOut and for the lines that DrawText gets from LayoutText.
 */
#include "platform/page/printer_page.h"

#include <cmath>
#include <utility>

#include "platform/page/dib_image.h"
#include "platform/page/qt_font.h"
#include "platform/page/text_layout.h"

namespace vorn::page {
namespace {

constexpr double kTwipsPerInch = 1440.0;

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QPointF At(int x, int y) {
    return QPointF(x, -y);
}

} // namespace

// Members are initialised in the order the class declares them: m_qfont is made from m_font and
// m_metrics from m_qfont, so that order must stay.
PrinterPage::PrinterPage(QPaintDevice& device)
    : m_device(device), m_printer(dynamic_cast<QPrinter*>(&device)), m_qfont(MakeQFont(m_font)),
      m_metrics(m_qfont, &device) {}

// The painter is ended here if a document is still open, so the device must outlive the page.
PrinterPage::~PrinterPage() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

bool PrinterPage::StartDoc(std::string_view name) {
    // The name has to be set before the painter begins, as a printer does not take a new one while
    // it is active.
    if (m_printer) {
        m_printer->setDocName(ToQString(name));
    }
    if (!m_painter.begin(&m_device)) {
        return false;
    }
    // At 600 dpi the factor is 600 / 1440, so 1440 units cover 600 pixels, one inch.
    m_painter.scale(m_device.logicalDpiX() / kTwipsPerInch, m_device.logicalDpiY() / kTwipsPerInch);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    // Pictures of text and thin lines suffer from JPEG in a PDF file.
    m_painter.setRenderHint(QPainter::LosslessImageRendering);
    m_nPagesStarted = 0;
    return true;
}

bool PrinterPage::StartPage() {
    if (!m_painter.isActive()) {
        return false;
    }
    // Beginning the painter starts the first page; later pages are asked for.
    if (m_nPagesStarted++ == 0) {
        return true;
    }
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&m_device);
    return paged && paged->newPage();
}

// Nothing to do: a page ends when StartPage asks for the next one or when the painter ends.
void PrinterPage::EndPage() {}

void PrinterPage::EndDoc() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

void PrinterPage::AbortDoc() {
    if (m_painter.isActive()) {
        // The job is aborted while the painter is still active; ending the painter first would
        // finish it as a normal document.
        if (m_printer) {
            m_printer->abort();
        }
        m_painter.end();
    }
}

FontSpec PrinterPage::SelectFont(const FontSpec& font) {
    FontSpec previous = std::exchange(m_font, font);
    m_qfont = MakeQFont(font);
    m_metrics = QFontMetricsF(m_qfont, &m_device);
    return previous;
}

PenSpec PrinterPage::SelectPen(const PenSpec& pen) {
    return std::exchange(m_pen, pen);
}

TextMetrics PrinterPage::GetTextMetrics() {
    return MeasureMetrics(m_qfont, m_metrics);
}

Size PrinterPage::GetTextExtent(std::string_view text) {
    return {MeasureWidth(m_metrics, text), MeasureMetrics(m_qfont, m_metrics).m_nHeight};
}

void PrinterPage::DrawCell(int x, int y, std::string_view text) {
    const TextMetrics tm = GetTextMetrics();
    const int width = MeasureWidth(m_metrics, text);
    // The white ground covers whatever was drawn under the cell before, so the order of calls
    // shows on the page.
    m_painter.fillRect(QRectF(At(x, y), QSizeF(width, tm.m_nHeight)), Qt::white);
    m_painter.setFont(m_qfont);
    m_painter.setPen(Qt::black);
    // drawText wants the baseline, which lies the ascent below the top of the cell.
    m_painter.drawText(At(x, y) + QPointF(0, tm.m_nAscent), ToQString(text));
}

void PrinterPage::TextOut(int x, int y, std::string_view text) {
    if (m_painter.isActive()) {
        DrawCell(x, y, text);
    }
}

void PrinterPage::DrawText(std::string_view text, const Rect& rect) {
    if (!m_painter.isActive()) {
        return;
    }
    const TextMetrics tm = GetTextMetrics();
    const auto width = [this](std::string_view s) { return MeasureWidth(m_metrics, s); };
    // The clip must not outlast this text; restoring also brings back the font and pen that
    // DrawCell changes.
    m_painter.save();
    m_painter.setClipRect(QRectF(At(rect.left, rect.top), At(rect.right, rect.bottom)));
    const double underlineY = tm.m_nAscent + m_metrics.underlinePos();
    const double underlineWidth = std::max(1.0, m_metrics.lineWidth());
    for (const TextLine& line : LayoutText(text, rect, tm.m_nHeight, width)) {
        DrawCell(line.m_nLeft, line.m_nTop, line.m_strText);
        // Underlines come after their cell, whose white ground would cover them.
        for (const Underline& u : line.m_underlines) {
            const std::string_view all = line.m_strText;
            // Offsets count bytes, and the widths of two prefixes give the edges: in "Open" with
            // offset 1 and length 1, left is the width of "O" and right that of "Op".
            const int left = width(all.substr(0, u.m_nOffset));
            const int right = width(all.substr(0, u.m_nOffset + u.m_nLength));
            const QPointF origin = At(line.m_nLeft, line.m_nTop);
            m_painter.fillRect(
                QRectF(origin.x() + left, origin.y() + underlineY, right - left, underlineWidth),
                Qt::black);
        }
    }
    m_painter.restore();
}

void PrinterPage::MoveTo(int x, int y) {
    m_current = {x, y};
}

void PrinterPage::LineTo(int x, int y) {
    if (m_painter.isActive()) {
        // Qt draws a pen of width 0 one device pixel wide at any scale, so the width is at least
        // one twip.
        QPen pen(ToQColor(m_pen.m_color), std::max(1, m_pen.m_nWidth), Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        m_painter.setPen(pen);
        m_painter.drawLine(At(m_current.x, m_current.y), At(x, y));
    }
    // The position moves even without an active painter, as it does in MoveTo.
    m_current = {x, y};
}

void PrinterPage::SelectPalette(std::span<const PaletteEntry> entries, bool) {
    m_palette.assign(entries.begin(), entries.end());
}

int PrinterPage::RealizePalette() {
    // A printer mixes any colour itself; every entry maps as it is.
    return static_cast<int>(m_palette.size());
}

void PrinterPage::SetStretchMode(StretchMode mode) {
    m_stretchMode = mode;
}

void PrinterPage::StretchDib(int x, int y, int width, int height, const DibView& dib) {
    if (!m_painter.isActive() || width == 0 || height == 0) {
        return;
    }
    QImage image = DibToImage(dib);
    if (image.isNull()) {
        return;
    }
    // The first row of the picture lies at y and its last at y + height;
    // upright when that is further down the page.
    const bool mirrorX = width < 0;
    const bool mirrorY = height > 0;
    if (mirrorX || mirrorY) {
        image = image.mirrored(mirrorX, mirrorY);
    }
    // Negative extents give the corners in reverse order. Sorting them loses nothing, since the
    // mirroring is already in the image: y = -100 with height -200 fills 100 to 300 in painter
    // units.
    const QRectF target = QRectF(At(x, y), At(x + width, y + height)).normalized();
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform,
                            m_stretchMode != StretchMode::ColorOnColor);
    m_painter.drawImage(target, image);
    m_painter.restore();
}

} // namespace vorn::page
