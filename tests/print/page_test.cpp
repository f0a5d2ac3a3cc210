// The page layer: line layout for wrapped text, the fonts the report asks
// for, bitmap decoding, and the recording page against the printer page.

#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/page/dib_image.h"
#include "platform/page/printer_page.h"
#include "platform/page/qt_font.h"
#include "platform/page/recording_page.h"
#include "platform/page/text_layout.h"
#include "print/report.h"
#include "print/report_frame.h"

using namespace vorn::page;

namespace {

// Every character 100 twips wide, so that the expected lines can be counted
// out by hand; a rectangle 1000 wide holds ten.
int FixedWidth(std::string_view text) {
    int chars = 0;
    for (char c : text) {
        // Adds 0 or 1 per byte. Continuation bytes, 10xxxxxx in binary, add nothing, so the two
        // bytes C3 A9 count as one character of 100 twips.
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // UTF-8 lead bytes
    }
    return 100 * chars;
}

struct TextLayoutCase {
    const char* m_name;
    std::string_view m_strText;
    std::vector<std::string> m_lines;
    // Each underline is a start and a length in bytes within its own line. Left out, the
    // underlines are not checked; an empty inner list demands a line without any.
    std::vector<std::vector<Underline>> m_underlines = {}; // per line, when any
};

// Ten characters fit. "aaaa bbbb" has nine, and " cccc" would make it 14, so the break falls
// before the last word. In "aaaaaaa b&cd" the mark is not counted, but the remaining 11 characters
// are still too many; the wrapped "bcd" has its underline at 1, counted from the new line. "&&&x"
// is read in order: a pair that prints one ampersand, then a mark for the x.
const TextLayoutCase kTextLayoutCases[] = {
    {"fits_on_one_line", "short text", {"short text"}},
    {"breaks_at_the_last_blank_that_fits", "aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
    {"blanks_at_a_break_are_dropped", "aaaa      bbbbbb", {"aaaa", "bbbbbb"}},
    {"blanks_inside_a_line_are_kept", "a   b", {"a   b"}},
    {"leading_blanks_of_a_paragraph_stay", "  aa", {"  aa"}},
    {"line_feed_breaks", "a\nb", {"a", "b"}},
    {"carriage_return_line_feed_is_one_break", "a\r\nb", {"a", "b"}},
    {"carriage_return_alone_breaks", "a\rb", {"a", "b"}},
    {"empty_paragraph_is_an_empty_line", "a\n\nb", {"a", "", "b"}},
    {"word_wider_than_the_line_stands_alone",
     "aa bbbbbbbbbbbbbb cc",
     {"aa", "bbbbbbbbbbbbbb", "cc"}},
    {"tab_is_one_blank", "a\tb", {"a b"}},
    {"ampersand_underlines_the_next_character", "&File", {"File"}, {{{0, 1}}}},
    {"double_ampersand_prints_one", "a && b", {"a & b"}, {{}}},
    {"triple_ampersand_prints_one_and_underlines", "&&&x", {"&x"}, {{{1, 1}}}},
    {"ampersand_at_the_end_is_dropped", "ab&", {"ab"}, {{}}},
    {"underline_moves_with_a_wrapped_word", "aaaaaaa b&cd", {"aaaaaaa", "bcd"}, {{}, {{1, 1}}}},
    {"prefix_mark_takes_no_width", "&a&b&c&d&e&f&g&h&i&j", {"abcdefghij"}},
    {"multibyte_character_underlined_whole",
     "&\xC3\xA9t\xC3\xA9",
     {"\xC3\xA9t\xC3\xA9"},
     {{{0, 2}}}},
    {"empty_text_is_one_empty_line", "", {""}},
};

TEST(TextLayout, LinesOfTheRectangle) {
    // Left, top, right, bottom: 1000 wide, with y falling down the page, so the bottom is the
    // smaller number.
    const Rect rect{500, -1000, 1500, -5000};
    for (const TextLayoutCase& c : kTextLayoutCases) {
        SCOPED_TRACE(c.m_name);
        const std::vector<TextLine> lines = LayoutText(c.m_strText, rect, 200, FixedWidth);
        ASSERT_EQ(lines.size(), c.m_lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].m_strText, c.m_lines[i]);
            EXPECT_EQ(lines[i].m_nLeft, 500);
            // Each line starts 200 further down: the third of a text is at -1000 - 400 = -1400.
            EXPECT_EQ(lines[i].m_nTop, -1000 - 200 * static_cast<int>(i));
            if (!c.m_underlines.empty()) {
                EXPECT_EQ(lines[i].m_underlines, c.m_underlines[i]);
            }
        }
    }
}

TEST(TextLayout, LinesBelowTheBottomAreLeftOut) {
    // 250 high with 100 per line: the third line is cut by the bottom and
    // kept, the fourth starts below it.
    const Rect rect{0, 0, 1000, -250};
    const auto lines = LayoutText("one\ntwo\nthree\nfour\nfive", rect, 100, FixedWidth);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back().m_strText, "three");
    EXPECT_EQ(lines.back().m_nTop, -200);

    const Rect exact{0, 0, 1000, -200};
    // Lines would start at 0, -100 and -200. The last start is on the bottom itself and is left
    // out, so a line must begin above the bottom to be kept.
    EXPECT_EQ(LayoutText("one\ntwo\nthree", exact, 100, FixedWidth).size(), 2u);
    // With no height even the first line starts on the bottom, and nothing is laid out.
    EXPECT_TRUE(LayoutText("one", {0, 0, 1000, 0}, 100, FixedWidth).empty());
}

TEST(PageFonts, ArialIsMetricCompatibleLiberationSans) {
    for (int weight : {400, 700}) {
        // QFontInfo describes the font that was really found, not the one asked for, so the
        // substitution becomes visible. It depends on Liberation Sans being installed.
        const QFontInfo info(MakeQFont({"Arial", 240, weight}));
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(info.bold(), weight == 700);
        EXPECT_EQ(info.pixelSize(), 240);
    }
    // Arial's vertical metrics: ascent 1854, descent 434 and line gap 67 of
    // 2048 units to the em.
    RecordingPage page;
    // At a height equal to the 2048 units of the em nothing is scaled, and the metrics come out as
    // the font's own numbers without rounding.
    const TextMetrics tm = page.MetricsOf({"Arial", 2048, 400});
    EXPECT_EQ(tm.m_nAscent, 1854);
    EXPECT_EQ(tm.m_nDescent, 434);
    EXPECT_EQ(tm.m_nExternalLeading, 67);
}

// Every font of the report measures the same on the recording page as on
// the printer, so the recorded positions are the printed ones.
TEST(PageFonts, RecordingPageMeasuresAsThePrinter) {
    QPrinter printer(QPrinter::HighResolution);
    // With PDF as the output format no real printer is needed to measure on.
    printer.setOutputFormat(QPrinter::PdfFormat);
    PrinterPage printed(printer);
    RecordingPage recorded;
    std::vector<FontSpec> fonts = {vorn::kFooterFont};
    // Relies on the ReportFont values running without a gap from 0 to Title; a font added after
    // Title would not be measured.
    for (int f = 0; f <= static_cast<int>(vorn::ReportFont::Title); ++f) {
        fonts.push_back(vorn::ReportFontSpec(static_cast<vorn::ReportFont>(f)));
    }
    const std::string_view texts[] = {"Efficiency(%)", "100", "Input Power(Watts)",
                                      "Copyright \u00a9 2011 Halvern", "1,234,567.8901 lb-in"};
    for (const FontSpec& font : fonts) {
        // Packs height and weight into one number for the failure message: height 240 with weight
        // 400 gives 2404.
        SCOPED_TRACE(font.m_nHeight * 10 + font.m_nWeight / 100);
        printed.SelectFont(font);
        recorded.SelectFont(font);
        const TextMetrics a = printed.GetTextMetrics();
        const TextMetrics b = recorded.GetTextMetrics();
        EXPECT_EQ(a.m_nHeight, b.m_nHeight);
        EXPECT_EQ(a.m_nAscent, b.m_nAscent);
        EXPECT_EQ(a.m_nExternalLeading, b.m_nExternalLeading);
        // The cell is the em height plus the font's internal leading.
        EXPECT_GT(b.m_nHeight, font.m_nHeight);
        // For Arial at 240 the cell is 240 * (1854 + 434) / 2048, about 268, between the limits of
        // 240 and 288. The multiplication comes first, so that the integer division does not lose
        // the fraction.
        EXPECT_LT(b.m_nHeight, font.m_nHeight * 6 / 5);
        for (std::string_view text : texts) {
            EXPECT_EQ(printed.GetTextExtent(text), recorded.GetTextExtent(text)) << text;
        }
    }
}

TEST(PageFonts, BoldIsWiderAndSelectingReturnsThePrevious) {
    RecordingPage page;
    const FontSpec normal{"Arial", 210, 400};
    const FontSpec bold{"Arial", 210, 700};
    // SelectFont returns the font it replaces; it is kept so that the page's initial font can be
    // put back at the end.
    const FontSpec before = page.SelectFont(normal);
    const int w = page.GetTextExtent("Estimation").cx;
    EXPECT_EQ(page.SelectFont(bold), normal);
    EXPECT_GT(page.GetTextExtent("Estimation").cx, w);
    EXPECT_EQ(page.SelectFont(before), bold);
    // Measured with the initial font selected again: empty text has no width there either.
    EXPECT_EQ(page.GetTextExtent("").cx, 0);
}

// Bitmap decoding for the printer page.

struct DecodeCase {
    const char* m_name;
    int m_nBitCount;
    // Positive when the bottom row is stored first, negative when the top row is.
    std::int32_t m_nHeight;
    // Rows are padded to 4 bytes, so two pixels of 24 bits take 6 bytes and 2 of filler.
    std::vector<std::uint8_t> m_bits; // two pixels a row
    QRgb m_topLeft;
    QRgb m_topRight;
    // Three corners are enough to tell a picture that is upside down or mirrored from a correct
    // one; the fourth is not compared.
    QRgb m_bottomLeft;
};

// Table: 0 red, 1 green, 2 blue (blue, green, red, 0 per entry).
const std::vector<std::uint8_t> kTable = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};

TEST(DibImage, DecodesEveryUncompressedDepth) {
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
    const QRgb black = qRgb(0, 0, 0);
    // Traced for one bit: the first row, 0x40, is 01 in its top two bits, so red then green at the
    // bottom; 0x80 is 10, so green then red at the top. In four bits, 0x12 is green then blue.
    // Sixteen-bit values are stored low byte first: 00 7C is 0x7C00, full red, and E0 03 is
    // 0x03E0, full green.
    const DecodeCase cases[] = {
        // Bottom row first: the last row in the data is the top of the picture.
        {"one_bit", 1, 2, {0x40, 0, 0, 0, 0x80, 0, 0, 0}, green, red, red},
        {"four_bit", 4, 2, {0x12, 0, 0, 0, 0x01, 0, 0, 0}, red, green, green},
        {"eight_bit", 8, 2, {2, 1, 0, 0, 0, 2, 0, 0}, red, blue, blue},
        {"eight_bit_index_past_the_table_is_black",
         8,
         2,
         {9, 9, 0, 0, 200, 2, 0, 0},
         black,
         blue,
         black},
        {"sixteen_bit_five_five_five",
         16,
         2,
         {0x1F, 0, 0, 0x7C, 0x00, 0x7C, 0xE0, 0x03},
         red,
         green,
         blue},
        {"twenty_four_bit",
         24,
         2,
         {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0},
         red,
         green,
         blue},
        {"thirty_two_bit",
         32,
         2,
         {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0},
         red,
         green,
         blue},
        {"top_down",
         24,
         -2,
         {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0},
         red,
         green,
         blue},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        // Width, height, bit count, compression 0, table, pixels. The table is passed at every
        // depth, though from 16 bits up the colours lie in the pixels themselves.
        DibView dib{2, c.m_nHeight, c.m_nBitCount, 0, kTable, c.m_bits};
        const QImage image = DibToImage(dib);
        ASSERT_FALSE(image.isNull());
        // The top-down case must give a height of 2 as well, not -2.
        ASSERT_EQ(image.size(), QSize(2, 2));
        EXPECT_EQ(image.pixel(0, 0), c.m_topLeft);
        EXPECT_EQ(image.pixel(1, 0), c.m_topRight);
        EXPECT_EQ(image.pixel(0, 1), c.m_bottomLeft);
    }
}

TEST(DibImage, LeavesOutWhatItCannotDecode) {
    // 64 bytes are more than a 2 by 2 picture needs at the depths used here, so those cases are
    // refused for their format or dimensions and not for missing pixels.
    const std::vector<std::uint8_t> bits(64, 0);
    const struct {
        const char* m_name;
        DibView m_dib;
    } cases[] = {
        {"run_length_compressed", {2, 2, 8, 1, kTable, bits}},
        {"two_bit", {2, 2, 2, 0, kTable, bits}},
        {"zero_bit", {2, 2, 0, 0, kTable, bits}},
        {"pixels_shorter_than_the_rows", {2, 2, 24, 0, {}, std::span(bits).first(15)}},
        {"zero_width", {0, 2, 24, 0, {}, bits}},
        {"zero_height", {2, 0, 24, 0, {}, bits}},
        {"too_many_pixels", {1 << 20, 1 << 20, 1, 0, kTable, bits}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        // A null image is the sign that nothing could be decoded. The case with 15 bytes is one
        // short of two rows of 8.
        EXPECT_TRUE(DibToImage(c.m_dib).isNull());
    }
}

TEST(PrinterPage, DocumentThatCannotBeMadeDoesNotStart) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist inside the fresh temporary one, so the file cannot be created.
    printer.setOutputFileName(dir.filePath("no such folder/report.pdf"));
    PrinterPage page(printer);
    EXPECT_FALSE(page.StartDoc("Vorn Plus Printout"));
    // A refused StartDoc leaves no document, so a page cannot be started either.
    EXPECT_FALSE(page.StartPage());
    page.TextOut(0, 0, "nothing"); // harmless without a document
}

// A picture of the page (the manual shows one) has room for one page, and
// draws in twips from its top-left corner like the printer.
TEST(PrinterPage, DrawsOnAnImageOfOnePage) {
    // A twip is 1/1440 inch, so a dot is 1440 / 144 = 10 twips and the 300 by 200 image covers
    // 3000 by 2000 twips.
    constexpr int kDpi = 144; // ten twips a dot
    QImage image(300, 200, QImage::Format_RGB32);
    // QImage keeps its resolution in dots per metre: 144 / 0.0254 rounds to 5669. Without it the
    // page could not turn twips into the dots expected below.
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(Qt::white);
    {
        // The page lives in its own block, so that it is gone before the pixels of the image are
        // read.
        PrinterPage page(image);
        ASSERT_TRUE(page.StartDoc("picture"));
        ASSERT_TRUE(page.StartPage());
        // 30 twips make a line three dots thick, so the dot checked on row 100 is well covered.
        page.SelectPen({30, {0, 0, 0}});
        page.MoveTo(0, -1000);
        // From x 0 to 2000 twips is column 0 to 200, at row 1000 / 10 = 100. Column 100 is
        // therefore on the line and column 250 is beyond its end.
        page.LineTo(2000, -1000);
        page.EndPage();
        EXPECT_FALSE(page.StartPage()) << "an image holds one page";
        page.EndDoc();
    }
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::black)) << "the line, 1000 twips down";
    // Fifty rows above the line the image must still be white, which would fail if y were scaled
    // wrongly or the page painted its background.
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(250, 100), QColor(Qt::white)) << "past its end at 2000 twips";
}

} // namespace
