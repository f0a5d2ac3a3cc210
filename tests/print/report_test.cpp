// The report's page content on a recording page: positions, fonts and texts.
// Expected positions are worked out here from the layout's rules and the
// fonts' measured metrics, independently of the drawing code.

#include "print/report.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QString>

#include "core/units.h"
#include "platform/message_box.h"
#include "platform/page/recording_page.h"
#include "print_fixture.h"
#include "report_states.h"

using namespace vorn;
using namespace vorn::page;

namespace {

// Draws the report onto a recording page and compares the recorded operations with positions,
// fonts and texts derived in the tests. A test builds a calculator state, hands it to Draw, and
// then queries the page through the fixture's helpers. The expected heights form a chain from the
// headings down to the table rows, built from measured font heights, so Draw must run before a
// landmark or width is asked for. Page y runs upward from the origin, so moving down the page
// subtracts. The last tests cover the print date, the headline values, and document or page starts
// that fail.
constexpr SupplyInput kDC24{SupplyType::DC, "24", ""};
constexpr SupplyInput kThree480{SupplyType::ThreePhase, "480", ".85"};

// Holds the page drawn last and the report's members, and turns recorded operations into answers
// the tests can compare.
class ReportTest : public PrintTest {
protected:
    // Replaces the page, so a reference from an earlier call is dead afterwards. The date and year
    // are fixed here to keep the expected texts independent of the clock. The members themselves
    // carry over from one call to the next within a test.
    RecordingPage& Draw(const CCalcState& state, bool bExpanded) {
        m_page = std::make_unique<RecordingPage>();
        m_members.m_strPrintDate = "03/04/11";
        m_members.m_strPrintYear = "2011";
        DrawReportPage(*m_page, state, bExpanded, m_members);
        return *m_page;
    }

    // The one text drawn with this content; fails the test when there is none.
    TextOp Text(std::string_view text) const {
        const std::optional<TextOp> op = m_page->FindText(text);
        EXPECT_TRUE(op.has_value()) << "no text \"" << text << "\"";
        // A fatal assertion can't be used in a function that returns a value, so a missing text is
        // recorded as a failure and the caller goes on with an empty operation.
        return op.value_or(TextOp{});
    }
    // The text whose cell starts at (x, y), or an empty op.
    TextOp TextAt(int x, int y) const {
        // The match is exact to the twip, so a rounding difference in the drawing code shows up
        // here as a missing text.
        for (const TextOp& op : m_page->OpsOf<TextOp>()) {
            if (op.m_pos == Point{x, y}) {
                return op;
            }
        }
        ADD_FAILURE() << "no text at (" << x << ", " << y << ")";
        return {};
    }
    // Keeps drawing order, on which the table tests rely: index 0 is the efficiency and 1 to 4 are
    // current, input power, loss and cost. A row with nothing drawn gives an empty vector.
    std::vector<TextOp> TextsWithTop(int y) const {
        std::vector<TextOp> row;
        for (const TextOp& op : m_page->OpsOf<TextOp>()) {
            if (op.m_pos.y == y) {
                row.push_back(op);
            }
        }
        return row;
    }
    // Direction counts: a line recorded from right to left does not match, nor does one drawn with
    // another pen, such as the footer's.
    bool HasLine(Point from, Point to) const {
        for (const LineOp& op : m_page->OpsOf<LineOp>()) {
            if (op.m_from == from && op.m_to == to && op.m_pen == kReportPen) {
                return true;
            }
        }
        return false;
    }

    // The measured height of one text cell; subtracting it from a text's top gives the cell's
    // bottom.
    int Cell(ReportFont font) const { return m_page->MetricsOf(ReportFontSpec(font)).m_nHeight; }
    int LineHeight(ReportFont font) const {
        return m_page->MetricsOf(ReportFontSpec(font)).LineHeight();
    }
    int Width(ReportFont font, std::string_view text) const {
        return m_page->WidthOf(ReportFontSpec(font), text);
    }

    // The layout's landmarks, from its rules.
    int Hh() const { return Cell(ReportFont::Heading); }
    int L() const { return LineHeight(ReportFont::DetailBold); }
    // Top of the headline values: the headings start at -3518, their rule is 60 below the heading
    // cell, and the values start 165 below that rule.
    int Yv() const { return -3743 - Hh(); }
    // Top of the result columns: one heading cell for the values, 90 down to the rule below them,
    // and 135 more. In terms of the heading cell this is -3968 - 2 * Hh().
    int Y() const { return Yv() - 90 - Hh() - 135; }
    // Top of the estimate's headings: the columns take ten lines, the closing rule is 135 below
    // them, and the headings start 450 below the rule.
    int Y2() const { return Y() - 10 * L() - 585; }
    int Y3() const { return Y2() - Hh(); }
    // Top of the table's titles. The 855 twips below the headings hold their rules and the supply
    // and schedule lines.
    int T() const { return Y3() - 855; }
    // Half the efficiency title, rounded down. Adding it to a column's base gives the centre for
    // that column's title and values.
    int Half() const { return Width(ReportFont::TableBold, "Efficiency(%)") / 2; }
    // k counts from 0 at 100 % down to 18 at 10 %, in steps of 5. Row 0 is one table line below
    // the titles.
    int RowTop(int k) const { return T() - (k + 1) * LineHeight(ReportFont::TableBold); }

    std::unique_ptr<RecordingPage> m_page;
    ReportMembers m_members;
};

// Left reference of the four value columns, 2008 twips apart; the efficiency column's 630 is one
// such step before the first.
constexpr int kColumnBase[] = {2638, 4646, 6654, 8662};

// The trailing blank tells two texts apart: "1,750 " is the headline and "1,750" the value in the
// speed column. The cost of $41.41 belongs to 100 %: about 207.05 W for 2,000 hours is 414.1 kWh,
// at .10 each.
TEST_F(ReportTest, EachTextInTheFontOfItsRole) {
    CCalcState state = MakeState("1750", "10", kDC24);
    state.m_strTitle = "Pump 4";
    Draw(state, true);
    const struct {
        std::string_view m_text;
        ReportFont m_font;
    } cases[] = {
        {"03/04/11", ReportFont::DateBold},
        {"Date: ", ReportFont::Date},
        {"Pump 4", ReportFont::Title},
        {"SPEED:", ReportFont::Heading},
        {"1,750 ", ReportFont::Heading},
        {"rpm", ReportFont::Date},
        {"rpm:  ", ReportFont::Detail},
        {"1,750", ReportFont::DetailBold},
        {"Annual Operating Cost:", ReportFont::Heading},
        {"DC,   24 volts,   1.0 power factor", ReportFont::DetailBold},
        {"Total Hr/Yr: 2,000     $/kWh: .10", ReportFont::DetailBold},
        {"Efficiency(%)", ReportFont::TableBold},
        {"Cost($/Yr)", ReportFont::TableBold},
        {"95", ReportFont::Table},
        {"$41.41", ReportFont::Table},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.m_text).m_font, ReportFontSpec(c.m_font)) << c.m_text;
    }
    // Every font of the page is Arial with the em height and weight of its role.
    const int ems[] = {195, 195, 210, 210, 240, 240, 280, 340};
    const int weights[] = {400, 700, 400, 700, 400, 700, 700, 700};
    for (int f = 0; f < 8; ++f) {
        // The loop turns an index into a role, so both arrays must follow the order of the
        // ReportFont enumerators. Adding or moving a role means changing them and the count of 8.
        const FontSpec& font = ReportFontSpec(static_cast<ReportFont>(f));
        EXPECT_EQ(font, (FontSpec{"Arial", ems[f], weights[f]})) << f;
    }
    EXPECT_EQ(kReportPen, (PenSpec{15, {0, 0, 0}}));
}

TEST_F(ReportTest, DateEndsAtItsMarginWithItsLabelBefore) {
    Draw(MakeState("1750", "10", kDC24), false);
    const TextOp date = Text("03/04/11");
    const TextOp label = Text("Date: ");
    EXPECT_EQ(date.m_pos.y, -1700);
    EXPECT_EQ(label.m_pos.y, -1700);
    // The date is right-aligned, so its left edge depends on its measured width, and the label is
    // in turn right-aligned to that edge.
    EXPECT_EQ(date.m_pos.x + date.m_extent.cx, 10530);
    EXPECT_EQ(label.m_pos.x + label.m_extent.cx, date.m_pos.x);

    // The banner is drawn first; the date's white cell covers its bottom edge.
    const auto& ops = m_page->Ops();
    // The banner is recognised by its top at -540, as recorded operations carry no name.
    const auto banner = std::find_if(ops.begin(), ops.end(), [](const PageOp& op) {
        return std::holds_alternative<BitmapOp>(op) && std::get<BitmapOp>(op).y == -540;
    });
    const auto dateOp = std::find_if(ops.begin(), ops.end(), [](const PageOp& op) {
        return std::holds_alternative<TextOp>(op) && std::get<TextOp>(op).m_strText == "03/04/11";
    });
    ASSERT_NE(banner, ops.end());
    EXPECT_LT(banner, dateOp);
}

TEST_F(ReportTest, NotesSitBelowTheTitleOrWhereItWouldBe) {
    const struct {
        const char* m_name;
        std::string m_title;
        ReportFont m_heightFont;
    } cases[] = {
        {"with_title", "Conveyor drive, line 3", ReportFont::Title},
        {"empty_title", "", ReportFont::DateBold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        CCalcState state = MakeState("1750", "10", kDC24);
        state.m_strTitle = c.m_title;
        state.m_strNotes = "Belt conveyor";
        Draw(state, false);

        bool titleDrawn = false;
        for (const TextOp& op : m_page->OpsOf<TextOp>()) {
            if (op.m_font == ReportFontSpec(ReportFont::Title)) {
                EXPECT_EQ(op.m_strText, c.m_title);
                EXPECT_EQ(op.m_pos, (Point{630, -1880}));
                titleDrawn = true;
            }
        }
        EXPECT_EQ(titleDrawn, !c.m_title.empty());

        const auto notes = m_page->OpsOf<WrappedTextOp>();
        ASSERT_EQ(notes.size(), 1u);
        // The notes start 90 below the cell above them: -1880 - 90 is -1970, less that cell's
        // height. With no title the bold date's cell height stands in, so the notes move up a
        // little but keep their 900 twips of height.
        const int ht = Cell(c.m_heightFont);
        EXPECT_EQ(notes[0].m_rect, (Rect{810, -1970 - ht, 7830, -2870 - ht}));
        EXPECT_EQ(notes[0].m_font, ReportFontSpec(ReportFont::Table));
        EXPECT_EQ(notes[0].m_strText, "Belt conveyor");
    }
}

TEST_F(ReportTest, LongNotesAreCutAtTheRectanglesBottom) {
    CCalcState state = MakeState("1750", "10", kDC24);
    state.m_strTitle = "Title";
    for (int i = 1; i <= 40; ++i) {
        state.m_strNotes += "Line " + std::to_string(i) + " of the notes. ";
    }
    // A marker at the very end of the text, far past what the rectangle holds; finding it in the
    // last line would mean that the notes were not cut.
    state.m_strNotes += "LAST";
    Draw(state, false);
    const WrappedTextOp notes = m_page->OpsOf<WrappedTextOp>().at(0);
    const int cell = Cell(ReportFont::Table);
    // 900 twips hold four whole lines of 218 and the top of a fifth.
    ASSERT_EQ(static_cast<int>(notes.m_lines.size()), 900 / cell + 1);
    // With a cell of 218 the tops lie 0, 218, 436, 654 and 872 below the rectangle's top. A sixth
    // would be at 1090, past the 900, so it must be absent.
    for (const auto& line : notes.m_lines) {
        EXPECT_GT(line.m_nTop, notes.m_rect.bottom);
        EXPECT_LE(Width(ReportFont::Table, line.m_strText), 7830 - 810);
    }
    EXPECT_LT(notes.m_lines.back().m_nTop - cell, notes.m_rect.bottom); // cut by the edge
    EXPECT_EQ(notes.m_lines.back().m_strText.find("LAST"), std::string::npos);
}

TEST_F(ReportTest, HeadingsAndTheRulesAroundTheHeadlines) {
    Draw(MakeState("1750", "10", kDC24), false);
    EXPECT_EQ(Text("SPEED:").m_pos, (Point{720, -3518}));
    EXPECT_EQ(Text("TORQUE:").m_pos, (Point{4680, -3518}));
    EXPECT_EQ(Text("POWER:").m_pos, (Point{8280, -3518}));
    EXPECT_TRUE(HasLine({630, -3578 - Hh()}, {10890, -3578 - Hh()}));
    // The lower rule, 90 below the headline values' cells. The result columns start 135 further
    // down.
    const int y2 = Yv() - 90 - Hh();
    EXPECT_TRUE(HasLine({630, y2}, {10890, y2}));
}

// Goes through the torque units one by one and lets the speed and power units alternate alongside,
// so one loop covers the units of the three headlines.
TEST_F(ReportTest, HeadlinesShowTheSelectedUnits) {
    for (int unit = 0; unit < static_cast<int>(kTorqueUnits); ++unit) {
        const UnitInfo& info = kTorqueUnitTable[static_cast<std::size_t>(unit)];
        SCOPED_TRACE(std::string(info.m_strLabel));
        CCalcState state = MakeState("1750", "10", kDC24);
        state.SetTorqueUnit(static_cast<TorqueUnit>(unit));
        state.SetSpeedUnit(unit % 2 == 0 ? SpeedUnit::Rpm : SpeedUnit::RadPerSec);
        state.SetPowerUnit(static_cast<PowerUnit>(unit % 3));
        Draw(state, false);

        const struct {
            int x;
            std::string value;
            std::string_view label;
        } headlines[] = {
            {720, state.m_strSpeedPane[static_cast<std::size_t>(state.m_nSpeedUnit)],
             state.m_strSpeedLabel},
            {4340, state.m_strTorquePane[static_cast<std::size_t>(unit)], info.m_strLabel},
            {7920, state.m_strPowerPane[static_cast<std::size_t>(state.m_nPowerUnit)],
             state.m_strPowerLabel},
        };
        for (const auto& h : headlines) {
            const TextOp value = TextAt(h.x, Yv());
            // The blank is part of the drawn value, so its measured extent already includes the
            // gap before the unit name.
            EXPECT_EQ(value.m_strText, h.value + " ");
            EXPECT_EQ(value.m_font, ReportFontSpec(ReportFont::Heading));
            // The unit name follows the value and shares its bottom line.
            const std::string name(h.label.substr(1, h.label.size() - 2)); // "(mN-m)" -> "mN-m"
            // The unit's cell is smaller, so its top is lowered by the difference of the two
            // heights. Both cells then end at Yv() - Hh().
            const TextOp unitName =
                TextAt(h.x + value.m_extent.cx, Yv() + Cell(ReportFont::Date) - Hh());
            EXPECT_EQ(unitName.m_strText, name);
            EXPECT_EQ(unitName.m_font, ReportFontSpec(ReportFont::Date));
            EXPECT_EQ(unitName.m_pos.y - unitName.m_extent.cy, value.m_pos.y - value.m_extent.cy);
        }
        // The member holds the bare value; the blank is added for drawing.
        EXPECT_EQ(m_members.m_strTorqueHeadline,
                  state.m_strTorquePane[static_cast<std::size_t>(unit)]);
    }
}

struct ResultRow {
    std::string_view m_label;
    int m_nLabelX;
    int m_nValueX;
    // A fraction because groups of units are set apart by an extra half line: g-cm stands at 3.5,
    // not 3, after lb-ft at 2.
    double m_dLines; // below the columns' top, in line heights
    int m_nColumn;   // 0 speed, 1 torque, 2 power
    // Index of the unit within its own column's pane, so it starts again at 0 for each column.
    std::size_t m_nUnit;
};

const ResultRow kResultRows[] = {
    {"rpm:  ", 900, 1980, 0, 0, 0},      {"rad/s:  ", 900, 1980, 1.5, 0, 1},
    {"oz-in:  ", 4350, 5430, 0, 1, 0},   {"lb-in:  ", 4350, 5430, 1, 1, 1},
    {"lb-ft:  ", 4350, 5430, 2, 1, 2},   {"g-cm:  ", 4350, 5430, 3.5, 1, 3},
    {"kg-cm:  ", 4350, 5430, 4.5, 1, 4}, {"dyn-cm:  ", 4350, 5430, 6, 1, 5},
    {"mN-m:  ", 4350, 5430, 7, 1, 6},    {"N-cm:  ", 4350, 5430, 8, 1, 7},
    {"N-m:  ", 4350, 5430, 9, 1, 8},     {"W:  ", 7800, 8880, 0, 2, 0},
    {"kW:  ", 7800, 8880, 1, 2, 1},      {"hp:  ", 7800, 8880, 2.5, 2, 2},
};

// Rows on a half line depend on the rounding. With an odd line height of 241 and a top at -4500,
// rad/s falls at -4861.5 and is expected at -4861.
TEST_F(ReportTest, ResultColumnsRowByRow) {
    const CCalcState state = MakeState("1750", "10", kDC24);
    Draw(state, false);
    for (const ResultRow& row : kResultRows) {
        SCOPED_TRACE(std::string(row.m_label));
        // A half line is truncated toward zero, up the page.
        const int y = static_cast<int>(std::trunc(Y() - row.m_dLines * L()));
        const TextOp label = TextAt(row.m_nLabelX, y);
        EXPECT_EQ(label.m_strText, row.m_label);
        EXPECT_EQ(label.m_font, ReportFontSpec(ReportFont::Detail));
        const TextOp value = TextAt(row.m_nValueX, y);
        // The panes have different lengths and so different array types; a span gives the three
        // branches one common type.
        const auto& panes = row.m_nColumn == 0 ? std::span<const std::string>(state.m_strSpeedPane)
                            : row.m_nColumn == 1
                                ? std::span<const std::string>(state.m_strTorquePane)
                                : std::span<const std::string>(state.m_strPowerPane);
        EXPECT_EQ(value.m_strText, panes[row.m_nUnit]);
        EXPECT_EQ(value.m_font, ReportFontSpec(ReportFont::DetailBold));
    }
    // The separators are ten lines tall, which takes in the lowest row, N-m, starting at nine
    // lines.
    EXPECT_TRUE(HasLine({4080, Y()}, {4080, Y() - 10 * L()}));
    EXPECT_TRUE(HasLine({7530, Y()}, {7530, Y() - 10 * L()}));
    EXPECT_TRUE(HasLine({630, Y() - 10 * L() - 135}, {10890, Y() - 10 * L() - 135}));
}

TEST_F(ReportTest, CollapsedPageEndsAfterTheResultsRule) {
    Draw(MakeState("1750", "10", kThree480), false);
    const auto& ops = m_page->Ops();
    ASSERT_FALSE(ops.empty());
    // The footer comes first, then the content; the last call is the rule.
    ASSERT_TRUE(std::holds_alternative<TextOp>(ops.front()));
    EXPECT_EQ(std::get<TextOp>(ops.front()).m_font, kFooterFont);
    ASSERT_TRUE(std::holds_alternative<LineOp>(ops.back()));
    const LineOp last = std::get<LineOp>(ops.back());
    EXPECT_EQ(last.m_from, (Point{630, Y() - 10 * L() - 135}));
    // One text from each part that belongs to the expanded page: a heading, a table title and the
    // first efficiency.
    for (std::string_view absent : {"Annual Operating Cost:", "Efficiency(%)", "100"}) {
        EXPECT_FALSE(m_page->FindText(absent).has_value()) << absent;
    }
}

TEST_F(ReportTest, EstimateHeadingsAndRules) {
    Draw(MakeState("1750", "10", kThree480), true);
    EXPECT_EQ(Text("Annual Operating Cost:").m_pos, (Point{7374, Y2()}));
    EXPECT_EQ(Text("Estimation of Electrical Inputs and Losses:").m_pos, (Point{720, Y2()}));
    // Both rules lie at one height, since Y3() is Y2() less a heading cell. They are separate
    // lines with a gap from 6553 to 7284.
    EXPECT_TRUE(HasLine({7284, Y2() - Hh() - 60}, {10890, Y2() - Hh() - 60}));
    EXPECT_TRUE(HasLine({630, Y3() - 60}, {6553, Y3() - 60}));
    EXPECT_EQ(TextAt(630, Y3() - 135).m_font, ReportFontSpec(ReportFont::DetailBold));
}

// Covers how the numbers are written: a leading zero is supplied, a whole power factor gets one
// decimal, an empty voltage reads 0, and the voltage has no thousands separator although the state
// asks for them elsewhere.
TEST_F(ReportTest, SupplyLineNamesSupplyVoltageAndPowerFactor) {
    const struct {
        const char* m_name;
        SupplyInput m_supply;
        std::string_view m_line;
    } cases[] = {
        {"dc_always_one_point_zero", kDC24, "DC,   24 volts,   1.0 power factor"},
        {"single_phase",
         {SupplyType::SinglePhase, "230", ".85"},
         "Single phase,   230 volts,   0.85 power factor"},
        {"three_phase_unity_power_factor",
         {SupplyType::ThreePhase, "480", "1"},
         "Three phase,   480 volts,   1.0 power factor"},
        {"voltage_without_separators",
         {SupplyType::ThreePhase, "12470", "0.9"},
         "Three phase,   12470 volts,   0.9 power factor"},
        {"zero_voltage",
         {SupplyType::SinglePhase, "", ".8"},
         "Single phase,   0 volts,   0.8 power factor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        Draw(MakeState("1750", "10", c.m_supply), true);
        EXPECT_EQ(TextAt(630, Y3() - 135).m_strText, c.m_line);
    }
}

TEST_F(ReportTest, ScheduleLinesOnlyWithAValidCost) {
    // Starts from the valid default schedule, so both lines are first seen present before the loop
    // checks that they disappear.
    CCalcState state = MakeState("1750", "10", kDC24);
    Draw(state, true);
    EXPECT_EQ(TextAt(7284, Y3() - 135).m_strText, "Hr/Day: 8    Day/Wk: 5    Wk/Yr: 50");
    EXPECT_EQ(TextAt(7284, Y3() - 135 - Hh()).m_strText, "Total Hr/Yr: 2,000     $/kWh: .10");

    for (auto schedule : {std::array{"25", "5", "50", ".10"}, std::array{"8", "8", "50", ".10"},
                          std::array{"8", "5", "54", ".10"}, std::array{"8", "5", "50", "0"}}) {
        SCOPED_TRACE(std::string(schedule[0]) + schedule[1] + schedule[2] + schedule[3]);
        state.OnScheduleEdited(schedule[0], schedule[1], schedule[2], schedule[3]);
        Draw(state, true);
        // The second schedule line has this height to itself. The first shares its height with the
        // supply line, so there one text must remain.
        EXPECT_TRUE(TextsWithTop(Y3() - 135 - Hh()).empty());
        EXPECT_EQ(TextsWithTop(Y3() - 135).size(), 1u); // only the supply line
        for (int k = 0; k < 19; ++k) {
            const auto row = TextsWithTop(RowTop(k));
            ASSERT_EQ(row.size(), 5u);
            // The cost is the one value that needs the schedule; an invalid entry must turn it
            // into dashes down the whole table.
            EXPECT_EQ(row[4].m_strText, "---");
            EXPECT_NE(row[1].m_strText, "---"); // the other values stay
        }
    }
}

TEST_F(ReportTest, TableHeaderCentredOnItsColumns) {
    Draw(MakeState("1750", "10", kDC24), true);
    EXPECT_EQ(Text("Efficiency(%)").m_pos, (Point{630, T()}));
    const std::string_view headers[] = {"Current(Amps)", "Input Power(Watts)", "Loss(Watts)",
                                        "Cost($/Yr)"};
    for (int c = 0; c < 4; ++c) {
        const TextOp header = Text(headers[c]);
        EXPECT_EQ(header.m_pos.y, T());
        // Half the title's own width is taken off the shared centre. The two halves are rounded
        // down separately, and the order matters for an exact match: widths 1241 and 1378 give 620
        // - 689 + 2638 = 2569.
        EXPECT_EQ(header.m_pos.x,
                  Half() - Width(ReportFont::TableBold, headers[c]) / 2 + kColumnBase[c]);
    }
}

TEST_F(ReportTest, ValuesOfAColumnShareOneLeftEdgeUnderItsHeader) {
    const struct {
        const char* m_name;
        SupplyInput m_supply;
        std::string_view m_speed;
    } cases[] = {
        {"dc", kDC24, "1750"},
        {"three_phase", kThree480, "1750"},
        {"widths_vary_down_the_column", {SupplyType::SinglePhase, "115", ".7"}, "90000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        const CCalcState state = MakeState(c.m_speed, "10", c.m_supply);
        Draw(state, true);
        // The width of "100" places the whole efficiency column, so "95" and "10" start at the
        // same x and are not centred one by one.
        const int effX = 630 + Half() - Width(ReportFont::Table, "100") / 2;
        std::array<int, 4> widest{};
        for (const EstimateRow& row : state.m_rows) {
            const std::string* texts[] = {&row.m_strCurrent, &row.m_strPowerIn, &row.m_strLoss,
                                          &row.m_strCost};
            for (int col = 0; col < 4; ++col) {
                // The widest text of a column is centred and the others start at its left edge, so
                // the nineteen rows must be measured before a position can be expected.
                widest[col] = std::max(widest[col], Width(ReportFont::Table, *texts[col]));
            }
        }
        for (int k = 0; k < 19; ++k) {
            const auto row = TextsWithTop(RowTop(k));
            ASSERT_EQ(row.size(), 5u) << k;
            EXPECT_EQ(row[0].m_strText, std::to_string(100 - 5 * k));
            EXPECT_EQ(row[0].m_pos.x, effX);
            // The same texts as the window's estimate list.
            const EstimateRow& listed = state.m_rows[static_cast<std::size_t>(k)];
            const std::string* texts[] = {&listed.m_strCurrent, &listed.m_strPowerIn,
                                          &listed.m_strLoss, &listed.m_strCost};
            for (int col = 0; col < 4; ++col) {
                EXPECT_EQ(row[col + 1].m_strText, *texts[col]) << k << "," << col;
                EXPECT_EQ(row[col + 1].m_pos.x, Half() - widest[col] / 2 + kColumnBase[col]);
                EXPECT_EQ(row[col + 1].m_font, ReportFontSpec(ReportFont::Table));
            }
        }
    }
}

// One missing input blanks the four values even where a column could do without it: loss needs no
// voltage, yet it shows dashes as well. The efficiencies stay.
TEST_F(ReportTest, DashesCentredWhenAnInputIsZero) {
    const struct {
        const char* m_name;
        SupplyInput m_supply;
        std::string_view m_torque;
    } cases[] = {
        {"no_voltage", {SupplyType::SinglePhase, "0", ".8"}, "10"},
        {"no_power_factor", {SupplyType::SinglePhase, "230", "0"}, "10"},
        {"no_output_power", kDC24, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        Draw(MakeState("1750", c.m_torque, c.m_supply), true);
        const int dash = Width(ReportFont::Table, "---");
        for (int k = 0; k < 19; ++k) {
            const auto row = TextsWithTop(RowTop(k));
            ASSERT_EQ(row.size(), 5u);
            EXPECT_EQ(row[0].m_strText, std::to_string(100 - 5 * k));
            for (int col = 0; col < 4; ++col) {
                EXPECT_EQ(row[col + 1].m_strText, "---");
                // With the same text in the whole column, the dashes' own width is the widest, so
                // they end up centred.
                EXPECT_EQ(row[col + 1].m_pos.x, Half() - dash / 2 + kColumnBase[col]);
            }
        }
    }
}

TEST_F(ReportTest, TableIgnoresTheCalculationMode) {
    // The window's list shows dashes in unit conversion; the report computes.
    CCalcState state = MakeState("1750", "10", kDC24);
    state.SetMode(CalcMode::UnitConversion);
    state.OnPowerEdited("100");
    // Makes sure the state really is in the case under test: the window's list has nothing to
    // show, so the numbers below must come from the report's own computation.
    ASSERT_EQ(state.m_rows[0].m_strCurrent, "---");
    Draw(state, true);
    const auto row = TextsWithTop(RowTop(0));
    ASSERT_EQ(row.size(), 5u);
    // 100 W from 24 volts is 4.1667 A. At full efficiency the input equals the output and the loss
    // is 0; 100 W for 2,000 hours is 200 kWh, $20.00 at .10.
    EXPECT_EQ(row[1].m_strText, "4.1667");
    EXPECT_EQ(row[2].m_strText, "100");
    EXPECT_EQ(row[3].m_strText, "0");
    EXPECT_EQ(row[4].m_strText, "$20.00");
}

TEST_F(ReportTest, FullEfficiencyLossIsZeroUnderThePrecision) {
    CCalcState state = MakeState("1750", "10", kDC24);
    state.SetPrecision(PrecisionSettings{PrecisionType::Fixed, 2, true});
    Draw(state, true);
    // The zero goes through the number format like other values: two fixed decimals give "0.00",
    // where automatic precision gives "0".
    EXPECT_EQ(TextsWithTop(RowTop(0)).at(3).m_strText, "0.00");
    EXPECT_EQ(TextsWithTop(RowTop(1)).at(3).m_strText, state.m_rows[1].m_strLoss);
}

TEST_F(ReportTest, ThreePhaseCurrentUsesTheThirteenDigitRoot) {
    CCalcState state = MakeState("1750", "10", kThree480);
    // Fifteen places make the divisor visible. 1.732050807568 and the full root differ by about 5
    // parts in 10^13, which would vanish under the default precision.
    state.SetPrecision(PrecisionSettings{PrecisionType::Scientific, 15, false});
    Draw(state, true);
    const double p = state.m_dOutputWatts;
    // The rows for 100, 80 and 10 %.
    for (int k : {0, 4, 18}) {
        const double e = 100 - 5 * k;
        // The single-phase current, which three phases divide by the root. The grouping matters,
        // as another order of operations could change the last digits of the text.
        const double single = (p * 100) / ((0.85 * 480) * e);
        const std::string current = TextsWithTop(RowTop(k)).at(1).m_strText;
        EXPECT_EQ(current,
                  FormatNumber(single / 1.732050807568, PrecisionType::Scientific, 15, false));
        // Guards the constant itself: replacing it with the exact root would change the printed
        // currents.
        EXPECT_NE(current,
                  FormatNumber(single / std::sqrt(3.0), PrecisionType::Scientific, 15, false));
    }
}

TEST_F(ReportTest, CostAboveTenMillionInScientificNotation) {
    // 1,000,000 W for 2,000 hours at 5 per kWh: exactly 10,000,000 at 100 %.
    CCalcState state([](const std::string&) {});
    state.m_precision = {PrecisionType::Auto, 4, true};
    state.UpdateUnitLabels();
    // Lets the power be entered directly; MakeState would derive it from a speed and a torque and
    // could not give the exact figure needed here. The mode is set before the power is entered.
    state.SetMode(CalcMode::EstimationOnly);
    state.SetSupply(SupplyType::DC);
    state.OnVoltageEdited("480");
    state.OnScheduleEdited("8", "5", "50", "5");
    state.OnPowerEdited("1000000");
    Draw(state, true);
    // Exactly ten million keeps the plain form. At 95 % the cost is 10,526,315.79 and changes to
    // 1.0526e+007; at 10 % it is 100,000,000.
    EXPECT_EQ(TextsWithTop(RowTop(0)).at(4).m_strText, "$10,000,000.00");
    EXPECT_EQ(TextsWithTop(RowTop(1)).at(4).m_strText, "$1.0526e+007");
    EXPECT_EQ(TextsWithTop(RowTop(18)).at(4).m_strText, "$1.0000e+008");
}

TEST_F(ReportTest, NothingOfTheContentReachesTheFooter) {
    CCalcState state = MakeState("1750", "10", kThree480);
    state.m_strTitle = "A title in the largest font";
    // Without a blank there is nowhere to wrap between words, and there is far more text than the
    // notes' rectangle could hold.
    state.m_strNotes = std::string(2000, 'x');
    for (bool expanded : {false, true}) {
        SCOPED_TRACE(expanded);
        Draw(state, expanded);
        // The lowest bottom edge found so far; y is negative below the origin, so the minimum is
        // the furthest down.
        int lowest = 0;
        for (const TextOp& op : m_page->OpsOf<TextOp>()) {
            if (op.m_font != kFooterFont) {
                lowest = std::min(lowest, op.m_pos.y - op.m_extent.cy);
            }
        }
        for (const LineOp& op : m_page->OpsOf<LineOp>()) {
            if (op.m_pen != kFooterPen) {
                lowest = std::min({lowest, op.m_from.y, op.m_to.y});
            }
        }
        for (const BitmapOp& op : m_page->OpsOf<BitmapOp>()) {
            if (op.y > -10000) { // the banner and the badge
                lowest = std::min(lowest, op.y + op.m_nHeight);
            }
        }
        for (const WrappedTextOp& op : m_page->OpsOf<WrappedTextOp>()) {
            // The rectangle's bottom counts and not the last line's, because that line may be cut
            // by the edge.
            lowest = std::min(lowest, op.m_rect.bottom);
        }
        EXPECT_GT(lowest, kFooterTop);
        if (expanded) {
            // On the expanded page the content ends with the cell of the 10 % row, so nothing else
            // may reach lower.
            EXPECT_EQ(lowest, RowTop(18) - Cell(ReportFont::Table));
        }
    }
}

TEST_F(ReportTest, PageFontAndPenArePutBack) {
    RecordingPage page;
    // A font and pen that the report does not use, so finding them afterwards shows that they were
    // put back.
    const FontSpec font{"Courier", 300, 400};
    const PenSpec pen{3, {1, 2, 3}};
    page.SelectFont(font);
    page.SelectPen(pen);
    DrawReportPage(page, MakeState("1750", "10", kDC24), true, m_members);
    EXPECT_EQ(page.CurrentFont(), font);
    EXPECT_EQ(page.CurrentPen(), pen);
}

TEST_F(ReportTest, PrintDateAndYear) {
    // UTC, as both the C library of Linux and that of Windows read it.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "UTC0");
    // The C library may keep the zone it read earlier; the call makes it read TZ again. It is
    // repeated after the variable is restored, so that later tests get their zone back.
    tzset();
    const struct {
        std::time_t m_time;
        std::string_view m_date;
        std::string_view m_year;
    } cases[] = {
        {1299196800, "03/04/11", "2011"}, // 2011-03-04
        {978220800, "12/31/00", "2000"},  // 2000-12-31
        {0, "01/01/70", "1970"},
    };
    // The times are midnights in UTC, so a zone to the west would give the day before. Failures
    // here are not fatal, which lets the code that restores TZ run.
    for (const auto& c : cases) {
        FormatPrintDate(m_members, c.m_time);
        EXPECT_EQ(m_members.m_strPrintDate, c.m_date);
        EXPECT_EQ(m_members.m_strPrintYear, c.m_year);
    }
    if (hadTz) {
        qputenv("TZ", saved);
    } else {
        qunsetenv("TZ");
    }
    tzset();
}

TEST_F(ReportTest, HeadlineOfAUnitOutsideItsTableIsKept) {
    CCalcState state = MakeState("1750", "10", kDC24);
    // The first update fills the headlines with valid units, giving the second one something to
    // keep.
    UpdateHeadlineValues(m_members, state);
    EXPECT_EQ(m_members.m_strSpeedHeadline, "1,750");
    EXPECT_EQ(m_members.m_strTorqueHeadline, "10");
    const std::string power = m_members.m_strPowerHeadline;
    EXPECT_EQ(power, state.m_strPowerPane[0]);

    state.OnSpeedEdited("3500");
    // The speed has units 0 and 1, so 2 is one past the end; -1 is below the start of the torque
    // table. Neither may be used as an index.
    state.m_nSpeedUnit = static_cast<SpeedUnit>(2);
    state.m_nTorqueUnit = static_cast<TorqueUnit>(-1);
    UpdateHeadlineValues(m_members, state);
    // The speed is now 3500, but the old headline stays because its unit selects no value. The
    // power headline is updated in the same call, so a bad unit holds back its own headline alone.
    EXPECT_EQ(m_members.m_strSpeedHeadline, "1,750");
    EXPECT_EQ(m_members.m_strTorqueHeadline, "10");
    EXPECT_NE(m_members.m_strPowerHeadline, power); // its unit is valid
}

// A document that did not start gets no further calls. A page that did not start aborts the
// document already open, with neither EndPage nor EndDoc. Both failures show one message and draw
// no text.
TEST_F(ReportTest, DocumentAndPageFailures) {
    const struct {
        const char* m_name;
        bool m_bFailDoc;
        bool m_bFailPage;
        std::vector<DocEvent> m_events;
        std::vector<std::string> m_messages;
        bool m_bDrawn;
    } cases[] = {
        {"printed",
         false,
         false,
         {DocEvent::StartDoc, DocEvent::StartPage, DocEvent::EndPage, DocEvent::EndDoc},
         {},
         true},
        {"document_not_started",
         true,
         false,
         {DocEvent::StartDoc},
         {"Printer wouldn't initalize"},
         false},
        {"page_not_started",
         false,
         true,
         {DocEvent::StartDoc, DocEvent::StartPage, DocEvent::AbortDoc},
         {"Could not start page"},
         false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        RecordingPage page;
        if (c.m_bFailDoc) {
            page.FailStartDoc();
        }
        if (c.m_bFailPage) {
            page.FailStartPage();
        }
        // The fixture collects messages over the whole test, so each case is judged by how many it
        // adds.
        const std::size_t before = Messages().size();
        EXPECT_EQ(PrintReportOn(page, MakeState("1750", "10", kDC24), true, m_members), c.m_bDrawn);
        expected.insert(expected.end(), c.m_messages.begin(), c.m_messages.end());
        EXPECT_EQ(Messages().size() - before, c.m_messages.size());

        std::vector<DocEvent> events;
        for (const DocOp& op : page.OpsOf<DocOp>()) {
            events.push_back(op.m_event);
        }
        EXPECT_EQ(events, c.m_events);
        // The name is recorded with the first document event, which is StartDoc even when starting
        // fails.
        EXPECT_EQ(page.OpsOf<DocOp>().at(0).m_strName, "Vorn Plus Printout");
        EXPECT_EQ(page.OpsOf<TextOp>().empty(), !c.m_bDrawn);
        // The events are known to be four by now, so a document event second and second to last
        // means that everything drawn lies between StartPage and EndPage.
        if (c.m_bDrawn) {
            // Drawing happens inside the page.
            EXPECT_TRUE(std::holds_alternative<DocOp>(page.Ops()[1]));
            EXPECT_TRUE(std::holds_alternative<DocOp>(page.Ops()[page.Ops().size() - 2]));
        }
    }
    // The texts are compared when the fixture is torn down, in the order in which the cases showed
    // them.
    ExpectMessages(expected);
}

TEST_F(ReportTest, PrinterFailuresShowOkOnlyWithoutAnIcon) {
    // Past the report's hook to the program's message box, whose own hook
    // sees the icon it would show.
    const ReportMessageHook reportHook = SetReportMessageHook({});
    std::vector<std::pair<std::string, platform::MessageIcon>> shown;
    // The hook refers to a local vector, so it has to be removed before the test returns.
    platform::SetMessageHook([&](const QString& text, platform::MessageIcon icon) {
        shown.emplace_back(text.toStdString(), icon);
    });
    RecordingPage noDoc;
    noDoc.FailStartDoc();
    PrintReportOn(noDoc, MakeState("1750", "10", kDC24), true, m_members);
    RecordingPage noPage;
    noPage.FailStartPage();
    PrintReportOn(noPage, MakeState("1750", "10", kDC24), true, m_members);
    platform::SetMessageHook({});
    // Puts the fixture's capture back. The messages in between went past it, so the fixture
    // expects none from this test.
    SetReportMessageHook(reportHook);

    const std::vector<std::pair<std::string, platform::MessageIcon>> expected = {
        {"Printer wouldn't initalize", platform::MessageIcon::None},
        {"Could not start page", platform::MessageIcon::None},
    };
    EXPECT_EQ(shown, expected);
}

} // namespace
