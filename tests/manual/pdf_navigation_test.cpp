// Bookmarks and links added to a PDF that Qt wrote, read back by poppler;
// and the documents that are refused rather than repaired or overwritten.

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include "poppler.h"
#include "tools/manual/pdf_navigation.h"

namespace vorn::manual::test {

namespace {

class PdfNavigation : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Three pages, "Page one" to "Page three", as the manual's writer makes
    // them. The first one also holds a link to the web, which Qt writes as
    // an annotation of its own.
    std::string ThreePages() {
        const QString path = m_dir.filePath(QStringLiteral("pages.pdf"));
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            QPainter painter(&writer);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPointSize(24);

            QTextDocument web;
            web.setDefaultFont(font);
            web.setHtml(QStringLiteral("<a href=\"https://example.com/vorn\">web</a>"));
            painter.translate(1000, 3000);
            web.drawContents(&painter);
            painter.resetTransform();

            painter.setFont(font);
            for (const char* text : {"Page one", "Page two", "Page three"}) {
                if (text[5] != 'o')
                    writer.newPage();
                painter.drawText(QPointF(1000, 1500), QString::fromLatin1(text));
            }
        }
        return Read(path);
    }

    static std::string Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    QString Write(const std::string& pdf) {
        const QString path = m_dir.filePath(QStringLiteral("navigation.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pdf.data(), static_cast<qint64>(pdf.size()));
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(PdfNavigation, BookmarksReadBackWithTheirTitlesPagesAndNesting) {
    std::string pdf = ThreePages();
    const std::vector<OutlineEntry> outline = {
        {"Chapter (one)", 1, {0, 700}},
        {"Back\\slash", 2, {1, 600}},
        {"Gr\u00f6\u00dfe \u00bd \u2264 1", 2, {1, 300}},
        {"Chapter two", 1, {2, 700}},
        {"Deeper still", 3, {2, 500}}, // under the chapter, though a level is skipped
    };
    // Over the text "Page one", which pdftohtml then shows as a link.
    const std::vector<PageLink> links = {{0, 60, 680, 260, 730, {2, 700}}};
    ASSERT_EQ(AddNavigation(pdf, outline, links), "");

    const QString path = Write(pdf);
    const ToolOutput info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.m_err.isEmpty()) << info.m_err.toStdString();
    EXPECT_TRUE(info.m_out.contains("Pages:           3"));

    struct Expected {
        const char* m_strTitle;
        int m_nPage;
        int m_nDepth;
    };
    const Expected expected[] = {
        {"Chapter (one)", 1, 0}, {"Back\\slash", 2, 1},  {"Gr\u00f6\u00dfe \u00bd \u2264 1", 2, 1},
        {"Chapter two", 3, 0},   {"Deeper still", 3, 1},
    };
    const std::vector<OutlineItem> read = ReadOutline(path);
    ASSERT_EQ(read.size(), std::size(expected));
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].m_strTitle, QString::fromUtf8(expected[i].m_strTitle));
        EXPECT_EQ(read[i].m_nPage, expected[i].m_nPage) << expected[i].m_strTitle;
        EXPECT_EQ(read[i].m_nDepth, expected[i].m_nDepth) << expected[i].m_strTitle;
    }

    // The link of the first page leads to the third, and Qt's link to the
    // web is still beside it.
    const QByteArray xml = RunTool(QStringLiteral("pdftohtml"),
                                   {QStringLiteral("-xml"), QStringLiteral("-i"),
                                    QStringLiteral("-q"), QStringLiteral("-stdout"), path})
                               .m_out;
    EXPECT_TRUE(xml.contains("#3\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("href=\"https://example.com/vorn\"")) << xml.toStdString();

    // The reader opens the document with the outline shown, every chapter
    // open: a positive count of all the items under it.
    QPDF written;
    written.processMemoryFile("written", pdf.data(), pdf.size());
    EXPECT_EQ(written.getRoot().getKey("/PageMode").unparse(), "/UseOutlines");
    std::vector<int> counts;
    for (QPDFOutlineObjectHelper& chapter :
         QPDFOutlineDocumentHelper(written).getTopLevelOutlines())
        counts.push_back(chapter.getCount());
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
}

TEST_F(PdfNavigation, RefusesWhatItCannotReadAndLeavesItAlone) {
    const std::string pages = ThreePages();
    std::string navigated = pages;
    ASSERT_EQ(AddNavigation(navigated, {{"Once", 1, {0, 700}}}, {}), "");

    struct Case {
        const char* m_strName;
        std::string m_strPdf;
        std::vector<OutlineEntry> m_outline;
        std::vector<PageLink> m_links;
    };
    const std::vector<OutlineEntry> one = {{"Title", 1, {0, 700}}};
    const std::size_t firstLine = pages.find('\n') + 1;
    const Case cases[] = {
        {"not a PDF", "hello", one, {}},
        // A line more after the header puts every object away from where the
        // file's index says: a reader could rebuild the index, but the manual
        // is not made from a repaired file.
        {"a damaged PDF",
         pages.substr(0, firstLine) + "%shifted\n" + pages.substr(firstLine),
         one,
         {}},
        {"an outline already", navigated, one, {}},
        {"a bookmark beyond the last page", pages, {{"Too far", 1, {3, 700}}}, {}},
        {"a link on a page beyond the last", pages, one, {{3, 60, 680, 260, 730, {0, 700}}}},
        {"a link to a page before the first", pages, one, {{0, 60, 680, 260, 730, {-1, 700}}}},
    };
    for (const Case& c : cases) {
        std::string pdf = c.m_strPdf;
        EXPECT_NE(AddNavigation(pdf, c.m_outline, c.m_links), "") << c.m_strName;
        EXPECT_EQ(pdf, c.m_strPdf) << c.m_strName;
    }
}

} // namespace

} // namespace vorn::manual::test
