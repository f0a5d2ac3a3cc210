#include "print/report.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

#include <QCoreApplication>

#include "core/estimate.h"
#include "core/number_format.h"
#include "core/units.h"
#include "platform/qt_text.h"
#include "print/report_layout.h"
#include "print/report_message.h"
#include "system/local_time.h"

namespace vorn {
namespace {

using page::Page;
using namespace report_layout;

// clang-format off
const std::array<page::FontSpec, 8> kReportFonts = {{
    {"Arial", 195, 400}, // Table: notes, estimate rows
    {"Arial", 195, 700}, // TableBold: estimate header
    {"Arial", 210, 400}, // Detail: unit labels of the result columns
    {"Arial", 210, 700}, // DetailBold: result values, supply and schedule lines
    {"Arial", 240, 400}, // Date: "Date: ", unit names of the headline row
    {"Arial", 240, 700}, // DateBold: the date
    {"Arial", 280, 700}, // Heading: headings and headline values
    {"Arial", 340, 700}, // Title
}};
// clang-format on

// A text of the report (marked in English in the context "Report") as the
// page shows it.
std::string ReportText(const char* text) {
    return platform::Utf8(QCoreApplication::translate("Report", text));
}

// A pattern of the report with its %1, %2, ... filled in.
std::string ReportText(const char* pattern, std::initializer_list<std::string_view> args) {
    QString text = QCoreApplication::translate("Report", pattern);
    for (std::string_view arg : args)
        text = text.arg(platform::ToQString(arg));
    return platform::Utf8(text);
}

void Rule(Page& page, int x1, int y1, int x2, int y2) {
    page.MoveTo(x1, y1);
    page.LineTo(x2, y2);
}

void Text(Page& page, ReportFont font, int x, int y, std::string_view text) {
    page.SelectFont(ReportFontSpec(font));
    page.TextOut(x, y, text);
}

int Width(Page& page, ReportFont font, std::string_view text) {
    page.SelectFont(ReportFontSpec(font));
    return page.GetTextExtent(text).cx;
}

int CellHeight(Page& page, ReportFont font) {
    page.SelectFont(ReportFontSpec(font));
    return page.GetTextMetrics().m_nHeight;
}

int LineHeight(Page& page, ReportFont font) {
    page.SelectFont(ReportFontSpec(font));
    return page.GetTextMetrics().LineHeight();
}

// "(oz-in)" -> "oz-in".
std::string UnitName(std::string_view label) {
    std::string name;
    std::copy_if(label.begin(), label.end(), std::back_inserter(name),
                 [](char c) { return c != '(' && c != ')'; });
    return name;
}

// y of a row `lines` line heights below `top`, computed in floating point
// and truncated toward zero, which moves a half line up the page.
int Below(int top, double lines, int lineHeight) {
    return static_cast<int>(top - lines * lineHeight);
}

// One column of results: its x positions and its rows (label from the unit
// table, distance from the column's top in line heights).
struct ResultColumn {
    int m_nLabelX;
    int m_nValueX;
    std::span<const UnitInfo> m_units;
    std::span<const double> m_lines;
    std::span<const std::string> m_values;
};

constexpr std::array<double, kSpeedUnits> kSpeedLines = {0, 1.5};
constexpr std::array<double, kTorqueUnits> kTorqueLines = {0, 1, 2, 3.5, 4.5, 6, 7, 8, 9};
constexpr std::array<double, kPowerUnits> kPowerLines = {0, 1, 2.5};

// The result columns are ten line heights tall.
constexpr int kResultLines = 10;

void DrawDateTitleNotes(Page& page, const CCalcState& state, const ReportMembers& members) {
    //: Before the date the report is printed; keep the space at the end.
    const std::string kDateLabel = ReportText(QT_TRANSLATE_NOOP("Report", "Date: "));
    const int dateX = kDateRight - Width(page, ReportFont::DateBold, members.m_strPrintDate);
    Text(page, ReportFont::DateBold, dateX, kDateTop, members.m_strPrintDate);
    Text(page, ReportFont::Date, dateX - Width(page, ReportFont::Date, kDateLabel), kDateTop,
         kDateLabel);

    int titleHeight = 0;
    if (!state.m_strTitle.empty()) {
        page.SelectFont(ReportFontSpec(ReportFont::Title));
        page.TextOut(kTitleX, kTitleTop, state.m_strTitle);
        titleHeight = page.GetTextExtent(state.m_strTitle).cy;
    } else {
        titleHeight = CellHeight(page, ReportFont::DateBold);
    }

    page.SelectFont(ReportFontSpec(ReportFont::Table));
    page.DrawText(state.m_strNotes,
                  {kNotesLeft, -1970 - titleHeight, kNotesRight, -2870 - titleHeight});
}

// The headings, the headline row and the result columns; returns Y, the top
// of the result columns.
int DrawResults(Page& page, const CCalcState& state, ReportMembers& members, int lineHeight) {
    const auto& [speed, torque, power] = kResultColumns;
    //: Heading of the report's speed column, in capitals.
    Text(page, ReportFont::Heading, speed.m_nHeadingX, kHeadingTop,
         ReportText(QT_TRANSLATE_NOOP("Report", "SPEED:")));
    //: Heading of the report's torque column, in capitals.
    Text(page, ReportFont::Heading, torque.m_nHeadingX, kHeadingTop,
         ReportText(QT_TRANSLATE_NOOP("Report", "TORQUE:")));
    //: Heading of the report's power column, in capitals.
    Text(page, ReportFont::Heading, power.m_nHeadingX, kHeadingTop,
         ReportText(QT_TRANSLATE_NOOP("Report", "POWER:")));
    const int hh = page.GetTextMetrics().m_nHeight;
    Rule(page, kRuleLeft, -3578 - hh, kRuleRight, -3578 - hh);

    UpdateHeadlineValues(members, state);
    const int yv = -3743 - hh;
    const int hd = CellHeight(page, ReportFont::Date);
    const struct {
        int x;
        const std::string& value;
        const std::string& label;
    } headlines[] = {
        {speed.m_nHeadlineX, members.m_strSpeedHeadline, state.m_strSpeedLabel},
        {torque.m_nHeadlineX, members.m_strTorqueHeadline, state.m_strTorqueLabel},
        {power.m_nHeadlineX, members.m_strPowerHeadline, state.m_strPowerLabel},
    };
    for (const auto& headline : headlines) {
        const std::string value = headline.value + " ";
        Text(page, ReportFont::Heading, headline.x, yv, value);
        const int unitX = headline.x + page.GetTextExtent(value).cx;
        Text(page, ReportFont::Date, unitX, yv + hd - hh, UnitName(headline.label));
    }

    const int y2 = yv - 90 - hh;
    Rule(page, kRuleLeft, y2, kRuleRight, y2);

    const int top = y2 - 135;
    const ResultColumn columns[] = {
        {speed.m_nLabelX, speed.m_nValueX, kSpeedUnitTable, kSpeedLines, state.m_strSpeedPane},
        {torque.m_nLabelX, torque.m_nValueX, kTorqueUnitTable, kTorqueLines, state.m_strTorquePane},
        {power.m_nLabelX, power.m_nValueX, kPowerUnitTable, kPowerLines, state.m_strPowerPane},
    };
    for (const ResultColumn& column : columns) {
        for (std::size_t i = 0; i < column.m_units.size(); ++i) {
            const int y = Below(top, column.m_lines[i], lineHeight);
            Text(page, ReportFont::Detail, column.m_nLabelX, y,
                 column.m_units[i].m_strPrintedLabel);
            Text(page, ReportFont::DetailBold, column.m_nValueX, y, column.m_values[i]);
        }
    }

    const int bottom = top - kResultLines * lineHeight;
    // The separators stand where the speed and the torque column end.
    Rule(page, speed.m_nRight, top, speed.m_nRight, bottom);
    Rule(page, torque.m_nRight, top, torque.m_nRight, bottom);
    Rule(page, kRuleLeft, bottom - 135, kRuleRight, bottom - 135);
    return top;
}

std::string SupplyLine(const CCalcState& state) {
    const char* pattern = "";
    switch (state.m_nSupply) {
    case SupplyType::DC:
        //: The supply line; %1 is the voltage, %2 the power factor.
        pattern = QT_TRANSLATE_NOOP("Report", "DC,   %1 volts,   %2 power factor");
        break;
    case SupplyType::SinglePhase:
        //: The supply line; %1 is the voltage, %2 the power factor.
        pattern = QT_TRANSLATE_NOOP("Report", "Single phase,   %1 volts,   %2 power factor");
        break;
    case SupplyType::ThreePhase:
        //: The supply line; %1 is the voltage, %2 the power factor.
        pattern = QT_TRANSLATE_NOOP("Report", "Three phase,   %1 volts,   %2 power factor");
        break;
    }
    const std::string volts = FormatNumber(state.m_dVoltage, PrecisionType::Auto, 0, false);
    const std::string powerFactor =
        state.m_dPowerFactor == 1.0
            ? FormatNumber(state.m_dPowerFactor, PrecisionType::Fixed, 1, false)
            : FormatNumber(state.m_dPowerFactor, PrecisionType::Auto, 0, false);
    return ReportText(pattern, {volts, powerFactor});
}

// The estimate table's value texts: current, input power, loss and cost for
// each of the 19 efficiencies, exactly as printed.
using TableTexts = std::array<std::array<std::string, 4>, kEstimateRows>;

TableTexts EstimateTexts(const CCalcState& state) {
    TableTexts texts;
    const double p = state.m_dOutputWatts;
    const double v = state.m_dVoltage;
    const double pf = state.m_dPowerFactor;
    const OperatingSchedule& schedule = state.m_schedule;
    const bool hasValues = v != 0.0 && pf != 0.0 && p != 0.0;
    for (int k = 0; k < kEstimateRows; ++k) {
        auto& row = texts[static_cast<std::size_t>(k)];
        if (!hasValues) {
            row.fill(std::string(kNoValue));
            continue;
        }
        const double e = RowEfficiency(k);
        double divisor = (pf * v) * e;
        if (state.m_nSupply == SupplyType::ThreePhase) {
            divisor *= kSqrt3;
        }
        const double current = (p * 100) / divisor;
        const double powerIn = (p * 100) / e;
        const double loss = k == 0 ? 0.0 : powerIn - p;
        row[0] = FormatNumber(current, state.m_precision);
        row[1] = FormatNumber(powerIn, state.m_precision);
        row[2] = FormatNumber(loss, state.m_precision);
        if (schedule.m_bCostValid) {
            const double cost = ((schedule.m_dHrYr * powerIn) * schedule.m_dDollarKw) / kWattsPerKw;
            row[3].assign(1, '$');
            row[3] += cost > kScientificCostAbove
                          ? FormatNumber(cost, PrecisionType::Scientific, 4, true)
                          : FormatNumber(cost, PrecisionType::Fixed, 2, true);
        } else {
            row[3] = std::string(kNoValue);
        }
    }
    return texts;
}

// The table's header at `top` and its 19 rows below it. Each value column is
// laid out in two passes: the widest of its texts centres the column's block
// under its header, and every text of the column starts at that block's left.
void DrawEstimateTable(Page& page, const CCalcState& state, int top) {
    //: Title of the estimate table's first column.
    const std::string kEffHeader = ReportText(QT_TRANSLATE_NOOP("Report", "Efficiency(%)"));
    // Each title is centred over its column, 2,008 twips (1.39 inch) apart.
    const struct {
        std::string header;
        int base;
    } kColumns[] = {
        //: Title of a column of the estimate table, about 1.4 inch wide.
        {ReportText(QT_TRANSLATE_NOOP("Report", "Current(Amps)")), kColumnBase[0]},
        //: Title of a column of the estimate table, about 1.4 inch wide.
        {ReportText(QT_TRANSLATE_NOOP("Report", "Input Power(Watts)")), kColumnBase[1]},
        //: Title of a column of the estimate table, about 1.4 inch wide.
        {ReportText(QT_TRANSLATE_NOOP("Report", "Loss(Watts)")), kColumnBase[2]},
        //: Title of a column of the estimate table, about 1.4 inch wide.
        {ReportText(QT_TRANSLATE_NOOP("Report", "Cost($/Yr)")), kColumnBase[3]},
    };

    const int half = Width(page, ReportFont::TableBold, kEffHeader) / 2;
    page.TextOut(kEfficiencyX, top, kEffHeader);
    for (const auto& column : kColumns) {
        page.TextOut(half - page.GetTextExtent(column.header).cx / 2 + column.base, top,
                     column.header);
    }

    const int rowHeight = LineHeight(page, ReportFont::TableBold);
    page.SelectFont(ReportFontSpec(ReportFont::Table));
    const TableTexts texts = EstimateTexts(state);
    std::array<int, 4> left{};
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        int widest = 0;
        for (const auto& row : texts) {
            widest = std::max(widest, page.GetTextExtent(row[c]).cx);
        }
        left[c] = half - widest / 2 + kColumns[c].base;
    }

    const int effX = kEfficiencyX + half - page.GetTextExtent("100").cx / 2;
    for (int k = 0; k < kEstimateRows; ++k) {
        const int y = top - (k + 1) * rowHeight;
        page.TextOut(effX, y, FormatNumber(RowEfficiency(k), PrecisionType::Fixed, 0, false));
        for (std::size_t c = 0; c < std::size(kColumns); ++c) {
            page.TextOut(left[c], y, texts[static_cast<std::size_t>(k)][c]);
        }
    }
}

void DrawEstimate(Page& page, const CCalcState& state, int resultsTop, int lineHeight) {
    const int y2 = resultsTop - kResultLines * lineHeight - 585;
    Text(page, ReportFont::Heading, kCostHeadingX, y2,
         ReportText(QT_TRANSLATE_NOOP("Report", "Annual Operating Cost:")));
    const int hh = page.GetTextMetrics().m_nHeight;
    Rule(page, kCostRuleLeft, y2 - hh - 60, kRuleRight, y2 - hh - 60);
    Text(page, ReportFont::Heading, kEstimationHeadingX, y2,
         ReportText(QT_TRANSLATE_NOOP("Report", "Estimation of Electrical Inputs and Losses:")));
    const int y3 = y2 - hh;

    Text(page, ReportFont::DetailBold, kSupplyX, y3 - 135, SupplyLine(state));

    const OperatingSchedule& schedule = state.m_schedule;
    if (schedule.m_bCostValid) {
        //: The schedule: %1 hours a day, %2 days a week, %3 weeks a year.
        Text(page, ReportFont::DetailBold, kScheduleX, y3 - 135,
             ReportText(QT_TRANSLATE_NOOP("Report", "Hr/Day: %1    Day/Wk: %2    Wk/Yr: %3"),
                        {schedule.m_strHrDay, schedule.m_strDayWk, schedule.m_strWkYr}));
        //: %1 is the hours a year, %2 the price of a kWh in dollars.
        Text(page, ReportFont::DetailBold, kScheduleX, y3 - 135 - hh,
             ReportText(QT_TRANSLATE_NOOP("Report", "Total Hr/Yr: %1     $/kWh: %2"),
                        {schedule.m_strHrYr, schedule.m_strDollarKw}));
    }

    Rule(page, kRuleLeft, y3 - 60, kEstimationRuleRight, y3 - 60);
    DrawEstimateTable(page, state, y3 - 855);
}

} // namespace

std::string PrintingText(std::string_view text) {
    return platform::Utf8(platform::Translated("Printing", text));
}

const page::FontSpec& ReportFontSpec(ReportFont font) {
    return kReportFonts[static_cast<std::size_t>(font)];
}

void FormatPrintDate(ReportMembers& members, std::time_t now) {
    const std::optional<std::tm> local = os::LocalTime(now);
    const auto format = [&](const char* pattern) {
        char buffer[128];
        const std::size_t length =
            local ? std::strftime(buffer, sizeof buffer, pattern, &*local) : 0;
        return std::string(buffer, length);
    };
    // The date in the language's usual short form, in numbers: month first
    // in English, day first in most of Europe, year first in Chinese and
    // Japanese. The year of the footer is the same in every language.
    //: The report's date, in the form strftime reads: %d the day, %m the
    //: month, %y the year in two digits, %Y in four. Write the usual short
    //: date of your language in numbers, such as "%d.%m.%y" or "%Y/%m/%d".
    members.m_strPrintDate = format(ReportText(QT_TRANSLATE_NOOP("Report", "%m/%d/%y")).c_str());
    members.m_strPrintYear = format("%Y");
}

void FormatPrintDate(ReportMembers& members) {
    FormatPrintDate(members, std::time(nullptr));
}

void UpdateHeadlineValues(ReportMembers& members, const CCalcState& state) {
    if (IsValid(state.m_nSpeedUnit)) {
        members.m_strSpeedHeadline =
            state.m_strSpeedPane[static_cast<std::size_t>(state.m_nSpeedUnit)];
    }
    if (IsValid(state.m_nTorqueUnit)) {
        members.m_strTorqueHeadline =
            state.m_strTorquePane[static_cast<std::size_t>(state.m_nTorqueUnit)];
    }
    if (IsValid(state.m_nPowerUnit)) {
        members.m_strPowerHeadline =
            state.m_strPowerPane[static_cast<std::size_t>(state.m_nPowerUnit)];
    }
}

void DrawReportPage(Page& page, const CCalcState& state, bool bExpanded, ReportMembers& members) {
    DrawReportFooter(page, members.m_bitmaps, members.m_strPrintYear);

    const page::FontSpec oldFont = page.SelectFont(ReportFontSpec(ReportFont::Detail));
    const page::PenSpec oldPen = page.SelectPen(kReportPen);

    const int lineHeight = LineHeight(page, ReportFont::DetailBold);

    DrawReportHeader(page, members.m_bitmaps);
    DrawDateTitleNotes(page, state, members);
    const int resultsTop = DrawResults(page, state, members, lineHeight);
    if (bExpanded) {
        DrawEstimate(page, state, resultsTop, lineHeight);
    }

    page.SelectFont(oldFont);
    page.SelectPen(oldPen);
}

bool PrintReportOn(Page& page, const CCalcState& state, bool bExpanded, ReportMembers& members) {
    if (!page.StartDoc(PrintingText(kReportDocName))) {
        ShowPrinterMessage(PrintingText(kPrinterInitError));
        return false;
    }
    if (!page.StartPage()) {
        ShowPrinterMessage(PrintingText(kStartPageError));
        page.AbortDoc();
        return false;
    }
    DrawReportPage(page, state, bExpanded, members);
    page.EndPage();
    page.EndDoc();
    return true;
}

} // namespace vorn
