// Bookmarks and links appended to a PDF that Qt wrote, read back by
// poppler; and the files the update refuses rather than damages.

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "poppler.h"
#include "tools/manual/pdf_navigation.h"

namespace vorn::manual::test {

namespace {

class PdfNavigation : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Three pages, "Page one" to "Page three", as the manual's writer makes them.
    std::string ThreePages() {
        const QString path = m_dir.filePath(QStringLiteral("pages.pdf"));
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            QPainter painter(&writer);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPointSize(24);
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
    const std::string original = pdf;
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
    // An incremental update: what was written stays as it was.
    EXPECT_EQ(pdf.compare(0, original.size(), original), 0);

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

    // The link of the first page leads to the third.
    const QByteArray xml = RunTool(QStringLiteral("pdftohtml"),
                                   {QStringLiteral("-xml"), QStringLiteral("-i"),
                                    QStringLiteral("-q"), QStringLiteral("-stdout"), path})
                               .m_out;
    EXPECT_TRUE(xml.contains("#3\"")) << xml.toStdString();
}

TEST_F(PdfNavigation, RefusesWhatItCannotReadAndLeavesItAlone) {
    std::string navigated = ThreePages();
    ASSERT_EQ(AddNavigation(navigated, {{"Once", 1, {0, 700}}}, {}), "");

    struct Case {
        const char* m_strName;
        std::string m_strPdf;
        std::vector<OutlineEntry> m_outline;
    };
    const std::vector<OutlineEntry> one = {{"Title", 1, {0, 700}}};
    const Case cases[] = {
        {"not a PDF", "hello", one},
        {"a cross-reference stream",
         "%PDF-1.5\n1 0 obj\n<< /Type /XRef >>\nstream\nendstream\nendobj\nstartxref\n9\n%%EOF\n",
         one},
        {"a cross-reference beyond the end", "%PDF-1.4\nstartxref\n999999\n%%EOF\n", one},
        {"an outline already", navigated, one},
        {"a bookmark beyond the last page", ThreePages(), {{"Too far", 1, {3, 700}}}},
    };
    for (const Case& c : cases) {
        std::string pdf = c.m_strPdf;
        EXPECT_NE(AddNavigation(pdf, c.m_outline, {}), "") << c.m_strName;
        EXPECT_EQ(pdf, c.m_strPdf) << c.m_strName;
    }
}

} // namespace

} // namespace vorn::manual::test
