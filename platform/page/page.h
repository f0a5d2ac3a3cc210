#pragma once
// Page: one printed page as the report sees it, in twips (1/1440 inch) with
// the origin at the top-left of the printable area and y growing upward, so
// everything on the page has a negative y.
//
//   report code -> Page calls in twips -> PrinterPage (QPainter on a QPrinter:
//   a printer or a PDF file) or RecordingPage (keeps every call, for tests)
//
// Fonts and pens are plain values: selecting one returns the one selected
// before, so a caller can put it back. Texts are UTF-8 and placed by the
// top-left corner of their character cell on an opaque white ground.
// This header has no Qt in it, so the bitmap class can be built on its own.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn::page {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// In page units, so top > bottom for a rectangle of positive height.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A font request: face, em height in twips (the character height, without
// internal leading) and weight (400 normal, 700 bold).
struct FontSpec {
    std::string m_strFace = "Arial";
    int m_nHeight = 240;
    int m_nWeight = 400;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A solid pen; width in twips.
struct PenSpec {
    int m_nWidth = 1;
    Rgb m_color;
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

// Metrics of the selected font on the device, whole twips.
struct TextMetrics {
    int m_nHeight = 0; // cell height: ascent plus descent
    int m_nAscent = 0;
    int m_nDescent = 0;
    int m_nExternalLeading = 0; // the gap the font asks for between lines

    int LineHeight() const { return m_nHeight + m_nExternalLeading; }
};

// One palette entry of a bitmap's colour table.
struct PaletteEntry {
    std::uint8_t m_nRed = 0;
    std::uint8_t m_nGreen = 0;
    std::uint8_t m_nBlue = 0;
    std::uint8_t m_nFlags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// How a stretched bitmap loses pixels: ColorOnColor drops rows and columns
// rather than blending them.
enum class StretchMode { Blend, ColorOnColor };

// A device-independent bitmap to be drawn: the header's fields and its colour
// table and pixels, each with its real size. A page never reads outside them.
struct DibView {
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0; // positive: bottom row first
    int m_nBitCount = 0;
    std::uint32_t m_nCompression = 0;           // 0: uncompressed
    std::span<const std::uint8_t> m_colorTable; // 4 bytes an entry: blue, green, red, 0
    std::span<const std::uint8_t> m_bits;
};

class Page {
public:
    virtual ~Page() = default;

    // The document: StartDoc, then StartPage ... EndPage, then EndDoc, or
    // AbortDoc when the page could not be started.
    virtual bool StartDoc(std::string_view name) = 0;
    virtual bool StartPage() = 0;
    virtual void EndPage() = 0;
    virtual void EndDoc() = 0;
    virtual void AbortDoc() = 0;

    virtual FontSpec SelectFont(const FontSpec& font) = 0;
    virtual PenSpec SelectPen(const PenSpec& pen) = 0;

    virtual TextMetrics GetTextMetrics() = 0;
    // Width of the text in the selected font, and the font's cell height.
    virtual Size GetTextExtent(std::string_view text) = 0;

    // The text with the top-left corner of its cell at (x, y).
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // The text in the rectangle, left-aligned from its top: broken at blanks
    // where a line would run past the right edge and at every line break;
    // "&" underlines the character after it and "&&" is one "&"; whatever
    // falls outside the rectangle is clipped.
    virtual void DrawText(std::string_view text, const Rect& rect) = 0;

    // A line from the current position to (x, y) with the selected pen.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // Palettes matter only on devices with a colour lookup table; the entries
    // are kept as data. RealizePalette gives the entries the device mapped.
    virtual void SelectPalette(std::span<const PaletteEntry> entries, bool bBackground) = 0;
    virtual int RealizePalette() = 0;

    virtual void SetStretchMode(StretchMode mode) = 0;

    // The whole bitmap stretched into the rectangle with corner (x, y) and
    // extent (width, height). A negative height draws the picture upright,
    // extending down the page from y; a positive one mirrors it.
    virtual void StretchDib(int x, int y, int width, int height, const DibView& dib) = 0;
};

} // namespace vorn::page
