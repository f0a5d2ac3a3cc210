// Every text of the report fits where it is drawn, in every language: each
// text that stands at a fixed place of the page (the headings, the unit
// labels of the result columns, the estimate's headings, supply and schedule
// lines and column titles, the date line, the footer's rights notice),
// measured in its own report font on the page as drawn with the program's
// translations, ends within the room the layout gives it. A text that does
// not fit is shortened; the layout does not move.

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "platform/page/recording_page.h"
#include "platform/translations.h"
#include "print/report.h"
#include "print/report_frame.h"
#include "print/report_layout.h"
#include "print_fixture.h"
#include "report_states.h"

using namespace vorn;
using namespace vorn::page;
using namespace vorn::report_layout;

namespace {

// A text at a fixed place, by its English source in the context "Report":
// it starts at m_nLeft and must end by m_nRight.
struct FixedText {
    const char* m_strPlace;
    const char* m_strSource;
    ReportFont m_font;
    int m_nLeft;
    int m_nRight;
};

// A result column's heading keeps within its column; the estimate's two
// headings keep above their rules.
const FixedText kFixedTexts[] = {
    {"speed heading", "SPEED:", ReportFont::Heading, kResultColumns[0].m_nHeadingX,
     kResultColumns[0].m_nRight},
    {"torque heading", "TORQUE:", ReportFont::Heading, kResultColumns[1].m_nHeadingX,
     kResultColumns[1].m_nRight},
    {"power heading", "POWER:", ReportFont::Heading, kResultColumns[2].m_nHeadingX,
     kResultColumns[2].m_nRight},
    {"estimation heading", "Estimation of Electrical Inputs and Losses:", ReportFont::Heading,
     kEstimationHeadingX, kEstimationRuleRight},
    {"annual cost heading", "Annual Operating Cost:", ReportFont::Heading, kCostHeadingX,
     kRuleRight},
};

// The estimate table's titles, left to right.
const char* const kTableTitles[] = {"Efficiency(%)", "Current(Amps)", "Input Power(Watts)",
                                    "Loss(Watts)", "Cost($/Yr)"};

std::string Translated(const char* source) {
    return QCoreApplication::translate("Report", source).toStdString();
}

class ReportTexts : public PrintTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        ASSERT_TRUE(platform::InstallTranslations(GetParam()));
    }
    void TearDown() override {
        platform::InstallTranslations("en");
        PrintTest::TearDown();
    }

    // The expanded report for a supply, with the widest schedule the window
    // takes (24 hours, 7 days, 52 weeks) and a price of three decimals.
    const RecordingPage& Draw(SupplyInput supply) {
        CCalcState state = MakeState("1750", "10", supply);
        state.OnScheduleEdited("24", "7", "52", ".125");
        m_page = std::make_unique<RecordingPage>();
        m_members.m_strPrintYear = "2011";
        FormatPrintDate(m_members, 978220800); // late 2000; every digit is one width
        DrawReportPage(*m_page, state, true, m_members);
        return *m_page;
    }

    // The texts drawn in `font` whose cell starts at x.
    std::vector<TextOp> At(ReportFont font, int x) const {
        std::vector<TextOp> found;
        for (const TextOp& op : m_page->OpsOf<TextOp>())
            if (op.m_font == ReportFontSpec(font) && op.m_pos.x == x)
                found.push_back(op);
        return found;
    }

    // Fails, naming the language, the place and the twips missing, when the
    // text spans more than [left, right].
    void ExpectWithin(const std::string& place, const TextOp& op, int left, int right) {
        const int start = op.m_pos.x;
        const int end = op.m_pos.x + op.m_extent.cx;
        if (start >= left && end <= right)
            return;
        std::ostringstream line;
        line << GetParam() << ", " << place << " \"" << op.m_strText
             << "\": " << std::max(0, left - start) + std::max(0, end - right) << " twips missing ("
             << op.m_extent.cx << " wide, room " << left << " to " << right << ")";
        ADD_FAILURE() << line.str();
    }

    std::unique_ptr<RecordingPage> m_page;
    ReportMembers m_members;
};

TEST_P(ReportTexts, HeadingsFitTheirPlaces) {
    Draw({SupplyType::ThreePhase, "480", ".85"});
    for (const FixedText& text : kFixedTexts) {
        const std::optional<TextOp> op = m_page->FindText(Translated(text.m_strSource));
        ASSERT_TRUE(op.has_value()) << GetParam() << ", " << text.m_strPlace << " not drawn";
        EXPECT_EQ(op->m_font, ReportFontSpec(text.m_font)) << text.m_strPlace;
        EXPECT_EQ(op->m_pos.x, text.m_nLeft) << text.m_strPlace;
        ExpectWithin(text.m_strPlace, *op, text.m_nLeft, text.m_nRight);
    }
}

TEST_P(ReportTexts, UnitLabelsEndBeforeTheirValues) {
    Draw({SupplyType::ThreePhase, "480", ".85"});
    const char* const names[] = {"speed", "torque", "power"};
    for (std::size_t c = 0; c < kResultColumns.size(); ++c) {
        const ResultColumnPlace& column = kResultColumns[c];
        const std::vector<TextOp> labels = At(ReportFont::Detail, column.m_nLabelX);
        EXPECT_FALSE(labels.empty()) << names[c];
        for (const TextOp& label : labels)
            ExpectWithin(std::string(names[c]) + " column label", label, column.m_nLabelX,
                         column.m_nValueX);
    }
}

// The efficiency title sets the centre of every column by half its width;
// each title stays within its column's pitch around that centre, and the
// last one within the rules.
TEST_P(ReportTexts, TableTitlesKeepToTheirColumns) {
    Draw({SupplyType::ThreePhase, "480", ".85"});
    std::vector<TextOp> titles;
    for (const char* source : kTableTitles) {
        const std::optional<TextOp> op = m_page->FindText(Translated(source));
        ASSERT_TRUE(op.has_value()) << GetParam() << ", table title " << source << " not drawn";
        EXPECT_EQ(op->m_font, ReportFontSpec(ReportFont::TableBold)) << source;
        titles.push_back(*op);
    }
    EXPECT_EQ(titles[0].m_pos.x, kEfficiencyX);
    const int half = titles[0].m_extent.cx / 2;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int centre = (i == 0 ? kEfficiencyX : kColumnBase[i - 1]) + half;
        ExpectWithin("table title " + std::to_string(i + 1), titles[i],
                     std::max(kRuleLeft, centre - kColumnPitch / 2),
                     std::min(kRuleRight, centre + kColumnPitch / 2));
    }
}

// The supply line for each supply ends where the schedule lines begin; they
// end at the rules' right end.
TEST_P(ReportTexts, SupplyAndScheduleLinesShareTheirRow) {
    for (const SupplyInput supply :
         {SupplyInput{SupplyType::DC, "24", ""}, SupplyInput{SupplyType::SinglePhase, "230", ".85"},
          SupplyInput{SupplyType::ThreePhase, "480", ".85"}}) {
        Draw(supply);
        const std::vector<TextOp> lines = At(ReportFont::DetailBold, kSupplyX);
        ASSERT_EQ(lines.size(), 1u) << GetParam();
        ExpectWithin("supply line", lines[0], kSupplyX, kScheduleX);
    }
    const std::vector<TextOp> schedule = At(ReportFont::DetailBold, kScheduleX);
    ASSERT_EQ(schedule.size(), 2u) << GetParam();
    for (const TextOp& line : schedule)
        ExpectWithin("schedule line", line, kScheduleX, kRuleRight);
}

// The date and its label keep right of the notes; the footer's rights
// notice keeps within the page.
TEST_P(ReportTexts, DateLineAndFooterFitThePage) {
    Draw({SupplyType::DC, "24", ""});
    const std::optional<TextOp> label = m_page->FindText(Translated("Date: "));
    ASSERT_TRUE(label.has_value()) << GetParam();
    EXPECT_EQ(label->m_pos.y, kDateTop);
    const std::optional<TextOp> date = m_page->FindText(m_members.m_strPrintDate);
    ASSERT_TRUE(date.has_value()) << GetParam();
    ExpectWithin("date label", *label, kNotesRight, kDateRight);
    ExpectWithin("date", *date, kNotesRight, kDateRight);

    bool rightsFound = false;
    for (const TextOp& op : m_page->OpsOf<TextOp>()) {
        if (op.m_font == kFooterFont && op.m_pos.y == kFooterTop) {
            rightsFound = true;
            ExpectWithin("footer rights notice", op, kPageLeft, kPageRight);
        }
    }
    EXPECT_TRUE(rightsFound) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportTexts,
                         testing::Values("en", "de", "fr", "es", "pt_BR", "zh_CN", "ja"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
