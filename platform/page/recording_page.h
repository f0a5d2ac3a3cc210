#pragma once
// RecordingPage: a page that draws nothing and keeps every call with its
// twips, for tests of what the report puts where. Fonts are measured with the
// same Qt metrics as on the printer, so positions derived from widths and
// line heights are the printed ones. Needs a running QGuiApplication.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QFontMetricsF>

#include "platform/page/page.h"
#include "platform/page/text_layout.h"

namespace vorn::page {

enum class DocEvent { StartDoc, StartPage, EndPage, EndDoc, AbortDoc };

struct DocOp {
    DocEvent m_event;
    std::string m_strName; // the document's name, for StartDoc
};

struct TextOp {
    Point m_pos; // top-left of the first cell
    std::string m_strText;
    FontSpec m_font;
    Size m_extent;
};

struct WrappedTextOp {
    Rect m_rect;
    std::string m_strText;
    FontSpec m_font;
    std::vector<TextLine> m_lines; // the lines at least partly inside the rectangle
};

struct LineOp {
    Point m_from;
    Point m_to;
    PenSpec m_pen;
};

struct PaletteOp {
    std::vector<PaletteEntry> m_entries;
    bool m_bBackground = false;
};

struct RealizeOp {
    int m_nMapped = 0;
};

struct StretchModeOp {
    StretchMode m_mode;
};

struct BitmapOp {
    int x = 0;
    int y = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::int32_t m_nSourceWidth = 0;
    std::int32_t m_nSourceHeight = 0;
    int m_nBitCount = 0;
    std::size_t m_nColorBytes = 0;
    std::size_t m_nBitsBytes = 0;
    StretchMode m_mode;
};

using PageOp = std::variant<DocOp, TextOp, WrappedTextOp, LineOp, PaletteOp, RealizeOp,
                            StretchModeOp, BitmapOp>;

class RecordingPage : public Page {
public:
    RecordingPage();

    // Make StartDoc or StartPage fail, as a printer that is off line would.
    void FailStartDoc() { m_bFailStartDoc = true; }
    void FailStartPage() { m_bFailStartPage = true; }

    const std::vector<PageOp>& Ops() const { return m_ops; }
    // The calls of one kind, in order.
    template <typename Op> std::vector<Op> OpsOf() const {
        std::vector<Op> ops;
        for (const PageOp& op : m_ops) {
            if (const Op* p = std::get_if<Op>(&op)) {
                ops.push_back(*p);
            }
        }
        return ops;
    }
    // The first text drawn with exactly this content.
    std::optional<TextOp> FindText(std::string_view text) const;

    const FontSpec& CurrentFont() const { return m_font; }
    const PenSpec& CurrentPen() const { return m_pen; }
    // Metrics and widths in any font, without selecting it.
    TextMetrics MetricsOf(const FontSpec& font) const;
    int WidthOf(const FontSpec& font, std::string_view text) const;

    bool StartDoc(std::string_view name) override;
    bool StartPage() override;
    void EndPage() override;
    void EndDoc() override;
    void AbortDoc() override;
    FontSpec SelectFont(const FontSpec& font) override;
    PenSpec SelectPen(const PenSpec& pen) override;
    TextMetrics GetTextMetrics() override;
    Size GetTextExtent(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;
    void DrawText(std::string_view text, const Rect& rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SelectPalette(std::span<const PaletteEntry> entries, bool bBackground) override;
    int RealizePalette() override;
    void SetStretchMode(StretchMode mode) override;
    void StretchDib(int x, int y, int width, int height, const DibView& dib) override;

private:
    std::vector<PageOp> m_ops;
    FontSpec m_font;
    QFontMetricsF m_metrics;
    PenSpec m_pen;
    Point m_current;
    std::vector<PaletteEntry> m_palette;
    StretchMode m_stretchMode = StretchMode::Blend;
    bool m_bFailStartDoc = false;
    bool m_bFailStartPage = false;
};

} // namespace vorn::page
