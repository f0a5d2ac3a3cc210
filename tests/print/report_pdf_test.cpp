// The report as a real PDF through the printer page: its text as a PDF reader
// extracts it, where the words lie on the paper, and its pictures' pixels.

#include <memory>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "print/printing.h"
#include "print/report.h"
#include "print_fixture.h"
#include "report_states.h"
#include "res/maker.h"
#include "tests/poppler_tool.h"

using namespace vorn;
using vorn::test::RunTool;

namespace {

std::vector<std::string> Words(const QByteArray& text) {
    std::vector<std::string> words;
    for (const QByteArray& word : text.simplified().split(' ')) {
        words.push_back(word.toStdString());
    }
    return words;
}

class ReportPdfTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_state = MakeState("1750", "30", {SupplyType::ThreePhase, "460", ".85"});
        m_state.m_strTitle = "Conveyor drive, line 3";
        m_state.m_strNotes = "Motor for the main belt conveyor.";
    }

    QString Pdf() {
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        EXPECT_TRUE(WriteReportPdf(path, m_state, true, m_members));
        return path;
    }

    QTemporaryDir m_dir;
    CCalcState m_state;
    ReportMembers m_members;
};

TEST_F(ReportPdfTest, TextHoldsHeadingsEfficienciesAndValues) {
    const QString pdf = Pdf();
    const QByteArray info = RunTool(QStringLiteral("pdfinfo"), {pdf}).m_out;
    EXPECT_TRUE(info.contains("Pages:           1")) << info.toStdString();
    EXPECT_TRUE(info.contains("Title:           Vorn Plus Printout"));
    EXPECT_TRUE(info.contains("612 x 792 pts (letter)"));

    const QByteArray text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).m_out;
    for (const char* expected :
         {"SPEED:", "TORQUE:", "POWER:", "Estimation of Electrical Inputs and Losses:",
          "Annual Operating Cost:", "Efficiency(%)", "Current(Amps)", "Input Power(Watts)",
          "Loss(Watts)", "Cost($/Yr)", "Conveyor drive, line 3",
          "Motor for the main belt conveyor.", "Three phase, 460 volts, 0.85 power factor",
          "Hr/Day: 8 Day/Wk: 5 Wk/Yr: 50", "Total Hr/Yr: 2,000 $/kWh: .10"}) {
        EXPECT_TRUE(text.simplified().contains(expected)) << expected;
    }
    const std::vector<std::string> words = Words(text);
    const auto has = [&words](const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    EXPECT_TRUE(has(m_members.m_strPrintDate));
    for (const std::string& pane : m_state.m_strTorquePane) {
        EXPECT_TRUE(has(pane)) << pane;
    }
    EXPECT_TRUE(has(m_state.m_strSpeedPane[1]));
    EXPECT_TRUE(has(m_state.m_strPowerPane[2]));

    // The 19 efficiencies in order, and every value of the estimate.
    auto at = words.begin();
    for (int e = 100; e >= 10; e -= 5) {
        at = std::find(at, words.end(), std::to_string(e));
        EXPECT_NE(at, words.end()) << e;
    }
    for (const EstimateRow& row : m_state.m_rows) {
        for (const std::string* value :
             {&row.m_strCurrent, &row.m_strPowerIn, &row.m_strLoss, &row.m_strCost}) {
            EXPECT_TRUE(has(*value)) << *value;
        }
    }
    const QByteArray utf8 = text.simplified();
    EXPECT_TRUE(utf8.contains(
        QByteArray::fromStdString(maker::ReportRightsNotice(m_members.m_strPrintYear))));
    EXPECT_TRUE(utf8.contains(QByteArray::fromStdString(maker::AddressLine())));
    EXPECT_TRUE(utf8.contains(QByteArray::fromStdString(maker::PhoneLine())));
}

// Where a word lies on the paper, in points from the paper's top-left.
struct WordBox {
    double m_xMin = 0, m_yMin = 0, m_xMax = 0, m_yMax = 0;
};

std::optional<WordBox> FindWord(const QByteArray& bbox, const QByteArray& word) {
    for (const QByteArray& line : bbox.split('\n')) {
        if (!line.contains(">" + word + "</word>")) {
            continue;
        }
        const auto value = [&line](const char* name) {
            const qsizetype at =
                line.indexOf(QByteArray(name) + "=\"") + qsizetype(qstrlen(name)) + 2;
            return line.mid(at, line.indexOf('"', at) - at).toDouble();
        };
        return WordBox{value("xMin"), value("yMin"), value("xMax"), value("yMax")};
    }
    return std::nullopt;
}

TEST_F(ReportPdfTest, WordsLieWhereTheTwipsSay) {
    const QByteArray bbox =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf(), QStringLiteral("-")})
            .m_out;
    // The page's origin is a quarter inch (18 points) in from the paper's edges;
    // a twip is 1/20 point and page y runs upward.
    const auto paperX = [](int x) { return (360 + x) / 20.0; };
    const auto paperY = [](int y) { return (360 - y) / 20.0; };
    const struct {
        const char* m_word;
        int x;
        int y;
    } cases[] = {
        {"SPEED:", 720, -3518},   {"TORQUE:", 4680, -3518},  {"POWER:", 8280, -3518},
        {"Conveyor", 630, -1880}, {"Efficiency(%)", 630, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_word);
        const std::optional<WordBox> box = FindWord(bbox, c.m_word);
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->m_xMin, paperX(c.x), 0.3);
        if (c.y != 0) {
            EXPECT_NEAR(box->m_yMin, paperY(c.y), 0.5); // the top of the cell
        }
    }
    // The footer's first line ends at the right edge of the page's content.
    const std::optional<WordBox> reserved = FindWord(bbox, "reserved.");
    ASSERT_TRUE(reserved.has_value());
    EXPECT_NEAR(reserved->m_xMax, paperX(11160), 0.5);
    EXPECT_NEAR(reserved->m_yMin, paperY(-13635), 0.5);
}

TEST_F(ReportPdfTest, PdfThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(WriteReportPdf(m_dir.filePath(QStringLiteral("missing/report.pdf")), m_state, true,
                                m_members));
    ExpectMessages({"Printer wouldn't initalize"});
}

// The colour at the centre of each quarter-inch square of a page rendered at
// 16 pixels an inch (PPM from pdftoppm), row by row from the page's origin.
QRgb PixelAt(const QByteArray& ppm, int x, int y) {
    // "P6\n<width> <height>\n255\n" then RGB triples.
    const QList<QByteArray> head = ppm.left(32).split('\n');
    const int width = head[1].split(' ')[0].toInt();
    const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
    const auto* p =
        reinterpret_cast<const unsigned char*>(ppm.constData() + start) + 3 * (y * width + x);
    return qRgb(p[0], p[1], p[2]);
}

TEST_F(ReportPdfTest, PicturesAreDrawnUprightWithANegativeHeight) {
    // Two pixels high: the top row red, the bottom row blue (stored bottom first).
    const std::vector<std::uint8_t> bits = {255, 0, 0, 0, 0, 0, 255, 0};
    const page::DibView dib{1, 2, 24, 0, {}, bits};
    const QString pdf = m_dir.filePath(QStringLiteral("upright.pdf"));
    {
        // The report's paper, from the printing module.
        Printing* printing = LoadPrinting();
        ASSERT_NE(printing, nullptr);
        const std::unique_ptr<page::Page> page = printing->PdfFile(pdf, "upright");
        ASSERT_TRUE(page->StartDoc("upright"));
        ASSERT_TRUE(page->StartPage());
        page->StretchDib(1440, -1440, 1440, -1440, dib); // upright, down from y
        page->StretchDib(4320, -2880, 1440, 1440, dib);  // mirrored, up from y
        page->EndPage();
        page->EndDoc();
    }
    const QByteArray ppm =
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("16"), pdf})
            .m_out;
    ASSERT_FALSE(ppm.isEmpty());
    // 16 pixels an inch; the page's origin is 4 pixels in from the paper's edges.
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    EXPECT_EQ(PixelAt(ppm, 4 + 24, 4 + 20), red);  // upright picture, upper half
    EXPECT_EQ(PixelAt(ppm, 4 + 24, 4 + 28), blue); // lower half
    EXPECT_EQ(PixelAt(ppm, 4 + 56, 4 + 20), blue); // mirrored picture, upper half
    EXPECT_EQ(PixelAt(ppm, 4 + 56, 4 + 28), red);
    EXPECT_EQ(PixelAt(ppm, 4 + 24, 4 + 8), qRgb(255, 255, 255));
}

} // namespace
