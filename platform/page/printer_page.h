#pragma once
// PrinterPage: the page drawn with a QPainter on a QPrinter, a real printer
// or a PDF file, or on any other paint device, such as an image of the page
// for the manual (a device that is not paged has room for one page). The painter is scaled so that
// one unit is one twip; page y is negated on the way in, so that y grows upward on the page and the
// painter still draws text and pictures upright.

#include <optional>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "platform/page/page.h"

namespace vorn::page {

class PrinterPage : public Page {
public:
    explicit PrinterPage(QPaintDevice& device);
    ~PrinterPage() override;
    PrinterPage(const PrinterPage&) = delete;
    PrinterPage& operator=(const PrinterPage&) = delete;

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
    // A text with its cell's top-left at page (x, y), on white.
    void DrawCell(int x, int y, std::string_view text);

    QPaintDevice& m_device;
    QPrinter* m_printer = nullptr; // when the device is a printer
    QPainter m_painter;
    FontSpec m_font;
    QFont m_qfont;
    QFontMetricsF m_metrics;
    PenSpec m_pen;
    Point m_current;
    std::vector<PaletteEntry> m_palette;
    StretchMode m_stretchMode = StretchMode::Blend;
    int m_nPagesStarted = 0;
};

} // namespace vorn::page
