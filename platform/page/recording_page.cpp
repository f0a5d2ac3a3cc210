/*
 * Keeps page calls as a list of values instead of drawing them. Document, drawing, palette and
 * stretch mode calls each append one op to m_ops, in the order they come. SelectFont, SelectPen
 * and MoveTo append nothing; their effect shows in the later ops, which copy the state they were
 * made with and so do not change with the next selection.
 */
#include "platform/page/recording_page.h"

#include <utility>

#include "platform/page/qt_font.h"

namespace vorn::page {

RecordingPage::RecordingPage() : m_metrics(MakeQFont(m_font)) {}

// Searches TextOut's ops only; a text given to DrawText is not found here.
std::optional<TextOp> RecordingPage::FindText(std::string_view text) const {
    for (const PageOp& op : m_ops) {
        if (const auto* p = std::get_if<TextOp>(&op); p && p->m_strText == text) {
            return *p;
        }
    }
    return std::nullopt;
}

TextMetrics RecordingPage::MetricsOf(const FontSpec& font) const {
    const QFont qfont = MakeQFont(font);
    return MeasureMetrics(qfont, QFontMetricsF(qfont));
}

int RecordingPage::WidthOf(const FontSpec& font, std::string_view text) const {
    return MeasureWidth(QFontMetricsF(MakeQFont(font)), text);
}

bool RecordingPage::StartDoc(std::string_view name) {
    // The call is recorded even when it is set to fail, so a test can see the attempt.
    m_ops.emplace_back(DocOp{DocEvent::StartDoc, std::string(name)});
    return !m_bFailStartDoc;
}

bool RecordingPage::StartPage() {
    m_ops.emplace_back(DocOp{DocEvent::StartPage, {}});
    return !m_bFailStartPage;
}

void RecordingPage::EndPage() {
    m_ops.emplace_back(DocOp{DocEvent::EndPage, {}});
}

void RecordingPage::EndDoc() {
    m_ops.emplace_back(DocOp{DocEvent::EndDoc, {}});
}

void RecordingPage::AbortDoc() {
    m_ops.emplace_back(DocOp{DocEvent::AbortDoc, {}});
}

FontSpec RecordingPage::SelectFont(const FontSpec& font) {
    FontSpec previous = m_font;
    m_font = font;
    // The metrics must follow m_font, because GetTextMetrics combines the two.
    m_metrics = QFontMetricsF(MakeQFont(font));
    return previous;
}

PenSpec RecordingPage::SelectPen(const PenSpec& pen) {
    return std::exchange(m_pen, pen);
}

TextMetrics RecordingPage::GetTextMetrics() {
    return MeasureMetrics(MakeQFont(m_font), m_metrics);
}

Size RecordingPage::GetTextExtent(std::string_view text) {
    return {MeasureWidth(m_metrics, text), MeasureMetrics(MakeQFont(m_font), m_metrics).m_nHeight};
}

void RecordingPage::TextOut(int x, int y, std::string_view text) {
    m_ops.emplace_back(TextOp{{x, y}, std::string(text), m_font, GetTextExtent(text)});
}

void RecordingPage::DrawText(std::string_view text, const Rect& rect) {
    const auto width = [this](std::string_view s) { return MeasureWidth(m_metrics, s); };
    // Lines step by the cell height alone, without the external leading, as in
    // PrinterPage::DrawText.
    m_ops.emplace_back(WrappedTextOp{rect, std::string(text), m_font,
                                     LayoutText(text, rect, GetTextMetrics().m_nHeight, width)});
}

void RecordingPage::MoveTo(int x, int y) {
    m_current = {x, y};
}

void RecordingPage::LineTo(int x, int y) {
    // The op takes the old position before it moves, so lines chain: MoveTo(0, 0), LineTo(10, 0),
    // LineTo(10, -5) records (0, 0) to (10, 0), then (10, 0) to (10, -5).
    m_ops.emplace_back(LineOp{m_current, {x, y}, m_pen});
    m_current = {x, y};
}

void RecordingPage::SelectPalette(std::span<const PaletteEntry> entries, bool bBackground) {
    m_palette.assign(entries.begin(), entries.end());
    m_ops.emplace_back(PaletteOp{m_palette, bBackground});
}

int RecordingPage::RealizePalette() {
    const int mapped = static_cast<int>(m_palette.size());
    m_ops.emplace_back(RealizeOp{mapped});
    return mapped;
}

void RecordingPage::SetStretchMode(StretchMode mode) {
    m_stretchMode = mode;
    m_ops.emplace_back(StretchModeOp{mode});
}

void RecordingPage::StretchDib(int x, int y, int width, int height, const DibView& dib) {
    // Of the colour table and pixels only the sizes are kept, since the view does not own their
    // bytes. Nothing is decoded, so a bitmap that PrinterPage would leave out is recorded too.
    m_ops.emplace_back(BitmapOp{x, y, width, height, dib.m_nWidth, dib.m_nHeight, dib.m_nBitCount,
                                dib.m_colorTable.size(), dib.m_bits.size(), m_stretchMode});
}

} // namespace vorn::page
