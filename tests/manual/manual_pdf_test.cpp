// The manual the build made, read back with a reader's tools: its metadata
// and fonts, every heading of the chapters in the text, the contents and the
// bookmarks, the page numbers, and the figures against what the core
// computes now.

#include <charconv>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "core/calc_state.h"
#include "poppler.h"
#include "tools/manual/manual_commands.h"
#include "tools/manual/manual_figures.h"

namespace vorn::manual::test {

namespace {

// One heading of the chapters, with the number the manual gives it.
struct SourceHeading {
    // Count of leading # marks, 1 to 3; the matching bookmark sits at depth m_nLevel - 1.
    int m_nLevel = 1;
    QString m_strText;
    // "3" for a chapter, "3.2" for a section, and empty for a level 3 heading, which the manual
    // leaves unnumbered.
    QString m_strNumber;

    // Gives the heading as the manual prints it, such as "3.2 Title", or the bare text when there
    // is no number. The tests look for this exact string in the bookmarks, the pages and the
    // contents.
    QString Numbered() const {
        return m_strNumber.isEmpty() ? m_strText : m_strNumber + QLatin1Char(' ') + m_strText;
    }
};

// Every heading of every chapter file, in file-name order: each Markdown
// file of the folder is a chapter, so one left out of the build fails here.
std::vector<SourceHeading> ChapterHeadings() {
    const QDir dir(QStringLiteral(VORN_MANUAL_SOURCE_DIR));
    std::vector<SourceHeading> headings;
    // Both counters live outside the file loop, so numbering runs on from one file to the next and
    // depends on the sorted file names.
    int chapter = 0;
    int section = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Starts afresh for each file, so a fence left open in one chapter cannot hide the
        // headings of the next.
        bool fenced = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("```")))
                fenced = !fenced;
            // The space after the marks is required, so "#include" and "#### Deeper" are not
            // headings. The fence check below also drops lines such as "# comment" inside a code
            // block.
            static const QRegularExpression heading(QStringLiteral("^(#{1,3}) (.+)$"));
            const QRegularExpressionMatch m = heading.match(line);
            if (fenced || !m.hasMatch())
                continue;
            SourceHeading h{static_cast<int>(m.capturedLength(1)), m.captured(2).trimmed(), {}};
            if (h.m_nLevel == 1) {
                // A new chapter restarts its sections: after 3.4 the next chapter is 4 and its
                // first section 4.1.
                h.m_strNumber = QString::number(++chapter);
                section = 0;
            } else if (h.m_nLevel == 2) {
                h.m_strNumber = QStringLiteral("%1.%2").arg(chapter).arg(++section);
            }
            headings.push_back(h);
        }
    }
    return headings;
}

// Trims the text and turns each run of white space into one space. Expected lines are joined with
// single spaces, so they match table rows whatever padding the -layout option put between the
// columns.
QString Simplified(const QString& text) {
    return text.simplified();
}

// Reads a token only if the whole of it is a number: "12.5" gives 12.5, while "12.5W" and "1,750"
// give nothing, because from_chars stops before the end. The result does not depend on the locale.
std::optional<double> Number(const QString& token) {
    const std::string text = token.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads the PDF once for the whole suite into static members, which the tests then only read.
class BuiltManual : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(QFileInfo(Pdf()).isFile()) << "the build made no manual at " << VORN_MANUAL_PDF;
        const QString layout =
            QString::fromUtf8(RunTool(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")})
                                  .m_out);
        // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
        // last page. Dropping it makes the size of s_pages the page count that the page number
        // test relies on.
        s_pages = layout.split(QLatin1Char('\f'));
        if (!s_pages.isEmpty() && s_pages.back().trimmed().isEmpty())
            s_pages.pop_back();
        // The lines of all pages go into one flat list, so a lookup in s_lines does not tell on
        // which page a line stands.
        for (const QString& page : s_pages)
            for (const QString& line : page.split(QLatin1Char('\n')))
                s_lines << Simplified(line);
        s_outline = ReadOutline(Pdf());
    }

    static QString Pdf() { return QStringLiteral(VORN_MANUAL_PDF); }

    // The whole line must be equal, not just contain the text, and the argument must already have
    // single spaces.
    static bool HasLine(const QString& line) { return s_lines.contains(line); }

    // The lines that begin with `start`.
    static QStringList LinesStartingWith(const QString& start) {
        // The added space makes `start` end at a word: "lb" does not find "lb-in 5". A line that
        // holds nothing but `start` is not found either.
        QStringList found;
        for (const QString& line : s_lines)
            if (line.startsWith(start + QLatin1Char(' ')))
                found << line;
        return found;
    }

    // The numbers at the end of the one line that begins with `start`.
    static std::vector<double> TrailingNumbers(const QString& start, std::size_t count) {
        // A second line with the same start fails the test, since the numbers could then come from
        // the wrong table.
        const QStringList lines = LinesStartingWith(start);
        EXPECT_EQ(lines.size(), 1) << "lines starting with " << start.toStdString() << ": "
                                   << lines.join(QLatin1String(" | ")).toStdString();
        if (lines.isEmpty())
            return {};
        const QStringList tokens = lines.front().split(QLatin1Char(' '));
        std::vector<double> numbers;
        // Counts back from the end, as the words before the numbers vary: with 5 tokens and a
        // count of 2 it reads tokens 3 and 4. On a line with too few tokens the signed index goes
        // below zero, which is reported as a missing number instead of being used.
        for (qsizetype i = tokens.size() - static_cast<qsizetype>(count); i < tokens.size(); ++i) {
            const auto n = i >= 0 ? Number(tokens[i]) : std::nullopt;
            EXPECT_TRUE(n.has_value()) << "no number in " << lines.front().toStdString();
            // A zero stands in for an unreadable number, so the result keeps `count` entries and
            // lines up with the expected ones.
            numbers.push_back(n.value_or(0));
        }
        return numbers;
    }

    // Pages count from 1. A number out of range, such as the 0 of a bookmark without a page, gives
    // an empty string, so the caller's check fails without indexing past the list.
    static QString Page(int number) {
        return number >= 1 && number <= s_pages.size() ? Simplified(s_pages[number - 1])
                                                       : QString();
    }

    static inline QStringList s_pages;
    static inline QStringList s_lines;
    static inline std::vector<OutlineItem> s_outline;
};

// A string_view need not end in a null, so its length is passed along.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Exact(double value) {
    return Q(ExactText(value));
}

TEST_F(BuiltManual, IsALetterDocumentWithItsTitleAndEmbeddedSearchableFonts) {
    const ToolOutput info = RunTool(QStringLiteral("pdfinfo"), {Pdf()});
    EXPECT_TRUE(info.m_err.isEmpty()) << info.m_err.toStdString();
    EXPECT_TRUE(info.m_out.contains("Title:           Vorn Calculator User Manual"))
        << info.m_out.toStdString();
    // 8.5 by 11 inches at 72 points to the inch.
    EXPECT_TRUE(info.m_out.contains("612 x 792 pts (letter)"));
    EXPECT_GE(s_pages.size(), 12);
    EXPECT_TRUE(Page(1).startsWith(QLatin1String("Vorn Calculator User Manual")))
        << Page(1).toStdString();

    // Every font embedded with its Unicode map, so the text can be found and copied.
    const QStringList fonts = QString::fromUtf8(RunTool(QStringLiteral("pdffonts"), {Pdf()}).m_out)
                                  .split(QLatin1Char('\n'));
    int rows = 0;
    // The first two lines of pdffonts are the column names and a rule of dashes.
    for (const QString& row : fonts.mid(2)) {
        // Cells are counted from the end because a font type such as "CID TrueType" holds a space.
        // The object ID takes the last two cells, which puts uni third from the end and emb fifth.
        const QStringList cells = Simplified(row).split(QLatin1Char(' '));
        if (cells.size() < 7)
            continue;
        ++rows;
        // ... emb sub uni object ID
        EXPECT_EQ(cells[cells.size() - 5], QLatin1String("yes")) << row.toStdString();
        EXPECT_EQ(cells[cells.size() - 3], QLatin1String("yes")) << row.toStdString();
    }
    // Without a single row the checks in the loop would never have run and the test would pass on
    // nothing.
    EXPECT_GT(rows, 0);
}

TEST_F(BuiltManual, EveryHeadingIsInTheTextTheContentsAndTheBookmarks) {
    const std::vector<SourceHeading> headings = ChapterHeadings();
    ASSERT_GE(headings.size(), 11u);
    // Fatal, because the code below indexes the outline by heading: heading i belongs to bookmark
    // i + 1, after the one for the contents.
    ASSERT_EQ(s_outline.size(), headings.size() + 1)
        << "one bookmark for the contents, one per heading";
    EXPECT_EQ(s_outline[0].m_strTitle, QLatin1String("Contents"));
    EXPECT_TRUE(Page(s_outline[0].m_nPage).startsWith(QLatin1String("Contents")));

    // The contents fill the pages from their own bookmark up to the first chapter. They are joined
    // with a space after each page, so the last entry of a page still ends where the pattern below
    // expects it.
    const int firstBody = s_outline[1].m_nPage;
    QString contents;
    for (int p = s_outline[0].m_nPage; p < firstBody; ++p)
        contents += Page(p) + QLatin1Char(' ');

    for (std::size_t i = 0; i < headings.size(); ++i) {
        const SourceHeading& h = headings[i];
        const OutlineItem& item = s_outline[i + 1];
        SCOPED_TRACE(h.Numbered().toStdString());
        EXPECT_EQ(item.m_strTitle, h.Numbered());
        EXPECT_EQ(item.m_nDepth, h.m_nLevel - 1);
        // The bookmark leads to the page that shows the heading.
        EXPECT_TRUE(Page(item.m_nPage).contains(h.Numbered())) << "page " << item.m_nPage;
        // The contents name the same page.
        if (h.m_nLevel <= 2) {
            static const QRegularExpression leaders(QStringLiteral("( ?\\. ?)+"));
            const QString entry =
                QRegularExpression::escape(h.Numbered()) + QStringLiteral("[ .]+(\\d+)(?= |$)");
            // Matches the heading, its dot leaders and the page number: "3.2 Title . . . . 14 "
            // captures 14. The heading is escaped because the dot in "3.2" and any brackets would
            // otherwise act as pattern signs.
            const QRegularExpressionMatch m = QRegularExpression(entry).match(contents);
            ASSERT_TRUE(m.hasMatch()) << "not in the contents";
            EXPECT_EQ(m.captured(1).toInt(), item.m_nPage);
        }
    }
    // Nothing is left of the figures' keys.
    for (const QString& page : s_pages)
        EXPECT_FALSE(page.contains(QLatin1String("{{"))) << page.toStdString();
}

TEST_F(BuiltManual, EveryPageButTheTitleCarriesItsNumber) {
    for (int p = 2; p <= s_pages.size(); ++p) {
        // SkipEmptyParts drops only lines of no length; lines of blanks are removed by the loop
        // below, so that the last one left is the footer.
        QStringList lines = s_pages[p - 1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
            lines.pop_back();
        ASSERT_FALSE(lines.isEmpty()) << "page " << p;
        // The printed number must be the page's position in the file, counting the title page as
        // 1, and must stand alone on its line.
        EXPECT_EQ(lines.back().trimmed(), QString::number(p)) << "page " << p;
    }
}

TEST_F(BuiltManual, UnitFactorsAreTheCores) {
    struct Row {
        const UnitInfo& m_unit;
        // The numbers expected at the end of the unit's row, in column order.
        std::vector<double> m_factors;
    };
    using S = SpeedUnit;
    using T = TorqueUnit;
    // In each speed row the second argument is the row's own unit and the first runs over the
    // columns, rpm and then rad/s.
    std::vector<Row> rows = {
        {*Info(S::Rpm), {SpeedPaneFactor(S::Rpm, S::Rpm), SpeedPaneFactor(S::RadPerSec, S::Rpm)}},
        {*Info(S::RadPerSec),
         {SpeedPaneFactor(S::Rpm, S::RadPerSec), SpeedPaneFactor(S::RadPerSec, S::RadPerSec)}},
    };
    for (std::size_t i = 0; i < kTorqueUnits; ++i) {
        // Relies on the torque units having the values 0 to kTorqueUnits - 1.
        const auto u = static_cast<T>(i);
        // lb-ft in one unit, and what the N-m pane shows for one unit.
        rows.push_back({*Info(u), {TorqueFactor(u), 1.0 / TorquePaneDivisor(T::Nm, u)}});
    }
    for (PowerUnit u : {PowerUnit::W, PowerUnit::KW, PowerUnit::Hp})
        rows.push_back({*Info(u), {PowerFactor(u)}});

    for (const Row& row : rows) {
        // Cuts the first and last character, the brackets, so the row is looked up as "oz-in"
        // followed by the tooltip.
        const QString label = Q(row.m_unit.m_strLabel).mid(1).chopped(1); // "(oz-in)"
        const QString start = label + QLatin1Char(' ') + Q(row.m_unit.m_strTooltip);
        SCOPED_TRACE(start.toStdString());
        const std::vector<double> found = TrailingNumbers(start, row.m_factors.size());
        // Compared without a tolerance, so the manual must print enough digits to read back as the
        // very same double.
        EXPECT_EQ(found, row.m_factors);
    }

    // Every pair whose divisor is not the quotient of the two factors, and
    // no other, is listed with its exact divisor.
    int pairs = 0;
    for (std::size_t s = 0; s < kTorqueUnits; ++s) {
        for (std::size_t t = 0; t < kTorqueUnits; ++t) {
            const auto selected = static_cast<T>(s);
            const auto pane = static_cast<T>(t);
            // The core takes the pane's unit first, while the manual's row names the selected unit
            // first.
            const double divisor = TorquePaneDivisor(pane, selected);
            const QString start = Q(Info(selected)->m_strLabel).mid(1).chopped(1) +
                                  QLatin1Char(' ') + Q(Info(pane)->m_strLabel).mid(1).chopped(1);
            // An exact comparison on purpose: a divisor that differs from the quotient in its last
            // bit already counts as an exception and needs its own line. A unit paired with itself
            // is never listed.
            if (t == s || divisor == TorqueFactor(pane) / TorqueFactor(selected)) {
                EXPECT_TRUE(LinesStartingWith(start).isEmpty()) << start.toStdString();
                continue;
            }
            ++pairs;
            SCOPED_TRACE(start.toStdString());
            EXPECT_EQ(TrailingNumbers(start, 1), std::vector<double>{divisor});
        }
    }
    // A fixed count, so the test also fails if the exceptions vanish from the core and the manual
    // together.
    EXPECT_EQ(pairs, 12);

    // The constants of the formulas.
    EXPECT_TRUE(HasLine(QStringLiteral("P (hp) = T (lb-ft) × n (rpm) / ") + Exact(kK)));
    EXPECT_TRUE(HasLine(QStringLiteral("current, three phase I = P × 100 / (pf × V × e × ") +
                        Exact(kSqrt3) + QLatin1Char(')')));
}

// The worked example typed into a calculator state here, step by step.
CCalcState TypeExample(SupplyType supply, std::string_view voltage, std::string_view powerFactor) {
    const WorkedExample& x = kExample;
    CCalcState s([](const std::string&) {});
    // The same settings as Auto() uses below, so texts taken from the state and texts formatted
    // here agree.
    s.m_precision = {PrecisionType::Auto, 0, true};
    // The units are written straight to the fields, so UpdateUnitLabels has to follow them; both
    // come before any text is typed.
    s.m_nSpeedUnit = x.m_nSpeedUnit;
    s.m_nTorqueUnit = x.m_nTorqueUnit;
    s.m_nPowerUnit = x.m_nPowerUnit;
    s.UpdateUnitLabels();
    s.SetMode(x.m_nMode);
    s.SetSupply(supply);
    s.OnVoltageEdited(voltage);
    // On DC no power factor is typed, and the supply table is checked against the value the state
    // then holds.
    if (supply != SupplyType::DC)
        s.OnPowerFactorEdited(powerFactor);
    s.OnScheduleEdited(x.m_strHrDay, x.m_strDayWk, x.m_strWkYr, x.m_strDollarKw);
    // Speed and power are typed and torque is not: it is left for the state to solve, and the
    // manual's text is checked against that result.
    s.OnSpeedEdited(x.m_strSpeed);
    s.OnPowerEdited(x.m_strPower);
    return s;
}

QString Auto(double value) {
    return Q(FormatNumber(value, PrecisionType::Auto, 0, true));
}

TEST_F(BuiltManual, WorkedExampleIsWhatTheCoreComputes) {
    const WorkedExample& x = kExample;
    const CCalcState s = TypeExample(x.m_nSupply, x.m_strVoltage, x.m_strPowerFactor);
    // Fatal, since the rows are indexed by the example's row number further down.
    ASSERT_EQ(s.m_rows.size(), 19u);

    // The table as the window shows it, row by row.
    for (const EstimateRow& r : s.m_rows) {
        // The efficiency text is trimmed because padding around it would break the single spacing
        // of the joined line.
        const QString row = QStringList{Q(r.m_strEff).trimmed(), Q(r.m_strCurrent),
                                        Q(r.m_strPowerIn), Q(r.m_strLoss), Q(r.m_strCost)}
                                .join(QLatin1Char(' '));
        EXPECT_TRUE(HasLine(row)) << row.toStdString();
    }

    // The row worked through, with its inputs.
    const EstimateRow& r = s.m_rows.at(static_cast<std::size_t>(kExample.m_nRow));
    // The pane in watts, whatever unit the example's power was typed in, as the formulas below are
    // in watts.
    const QString watts = Q(s.m_strPowerPane[static_cast<std::size_t>(PowerUnit::W)]);
    const QString eff = Auto(RowEfficiency(kExample.m_nRow));
    const QString powerIn = Q(r.m_strPowerIn);
    // Efficiency is a percentage, hence the factor 100: 900 W out at 90 % takes 900 × 100 / 90 =
    // 1000 W in and loses 100 W. The cost divides by 1000 to turn watts into kilowatts. Each
    // result follows its formula on the same printed line.
    for (const QString& line : {
             QStringLiteral("input power %1 × 100 / %2 %3 W").arg(watts, eff, powerIn),
             QStringLiteral("loss %1 - %2 %3 W").arg(powerIn, watts, Q(r.m_strLoss)),
             QStringLiteral("current %1 × 100 / (%2 × %3 × %4 × %5) %6 A")
                 .arg(watts, Auto(s.m_dPowerFactor), Auto(s.m_dVoltage), eff, Exact(kSqrt3),
                      Q(r.m_strCurrent)),
             QStringLiteral("yearly cost %1 × %2 × %3 / 1000 %4")
                 .arg(Q(s.m_schedule.m_strHrYr), powerIn,
                      Q(FormatNumber(s.m_schedule.m_dDollarKw, PrecisionType::Fixed, 2, true)),
                      Q(r.m_strCost)),
         })
        EXPECT_TRUE(HasLine(line)) << line.toStdString();

    // These phrases stand in running text, where a line may break anywhere, so they are sought in
    // the joined pages and not with HasLine.
    QString text;
    for (const QString& page : s_pages)
        text += Simplified(page) + QLatin1Char(' ');
    for (const QString& phrase : {
             QStringLiteral("needs a torque of %1 lb-in").arg(Q(s.m_strTorque)),
             QStringLiteral("The calculator solves the torque, %1 lb-in").arg(Q(s.m_strTorque)),
             QStringLiteral("the power panes show P = %1 W").arg(watts),
             QStringLiteral("%1 × %2 × %3 = %4 hours")
                 .arg(Q(x.m_strHrDay), Q(x.m_strDayWk), Q(x.m_strWkYr), Q(s.m_schedule.m_strHrYr)),
         })
        EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString();

    // The same motor on each supply: only the current changes.
    for (const SupplyCase& c : kSupplyCases) {
        // Only supply, voltage and power factor differ from the worked example; the current is
        // read from the same row.
        const CCalcState on = TypeExample(c.m_nSupply, c.m_strVoltage, c.m_strPowerFactor);
        const QString line =
            QStringList{Q(kSupplyTable.at(static_cast<std::size_t>(c.m_nSupply)).m_strCaption),
                        Auto(on.m_dVoltage), Auto(on.m_dPowerFactor),
                        Q(on.m_rows.at(static_cast<std::size_t>(kExample.m_nRow)).m_strCurrent)}
                .join(QLatin1Char(' '));
        EXPECT_TRUE(HasLine(line)) << line.toStdString();
    }
}

TEST_F(BuiltManual, NotationExamplesAreWhatFormatNumberWrites) {
    struct Example {
        const char* m_strValue;
        double m_dValue;
    };
    for (const Example& e :
         {Example{"1750", 1750}, Example{"0.0005", 0.0005}, Example{"123456789.123", 123456789.123},
          Example{"-1234.5678", -1234.5678}}) {
        const double v = e.m_dValue;
        // The order is that of the table's columns. The two Auto columns differ only in the last
        // argument of FormatNumber.
        const QString line = QStringList{QLatin1String(e.m_strValue),
                                         Q(FormatNumber(v, PrecisionType::Auto, 0, true)),
                                         Q(FormatNumber(v, PrecisionType::Auto, 0, false)),
                                         Q(FormatNumber(v, PrecisionType::Fixed, 2, true)),
                                         Q(FormatNumber(v, PrecisionType::Scientific, 3, true)),
                                         Q(FormatNumber(v, PrecisionType::Fixed, 0, true))}
                                 .join(QLatin1Char(' '));
        EXPECT_TRUE(HasLine(line)) << line.toStdString();
    }
}

TEST_F(BuiltManual, ScheduleErrorColumnIsTheCores) {
    // A sample of the rows, each with its hours, days and weeks columns in that order.
    for (int row : {1, 3, 5, 7, 9}) {
        const QString line =
            QStringList{Q(EfficiencyText(row)).trimmed(), Q(ScheduleErrorText(HrDayError, row)),
                        Q(ScheduleErrorText(DayWkError, row)), Q(ScheduleErrorText(WkYrError, row))}
                .join(QLatin1Char(' '));
        EXPECT_TRUE(HasLine(line)) << line.toStdString();
    }
}

TEST_F(BuiltManual, CommandExamplesAreThePrograms) {
    // Every line of every example that fits the page is a line of the
    // manual: the command as typed and the program's answer to it.
    const FigureMap figures = CommandFigures();
    int checked = 0;
    for (const auto& [key, figure] : figures) {
        if (key == "cli.options")
            continue;
        for (const QString& line : Q(figure).split(QLatin1Char('\n'))) {
            const QString simple = Simplified(line);
            // Fence lines are Markdown and do not reach the page. The limit of 80 is measured on
            // the line as written, with its indentation, not on the simplified one.
            if (simple.isEmpty() || simple.startsWith(QLatin1String("```")) || line.size() > 80)
                continue;
            EXPECT_TRUE(HasLine(simple)) << key << ": " << simple.toStdString();
            ++checked;
        }
    }
    // Guards against a pass with few or no examples compared.
    EXPECT_GT(checked, 100);
    // The solution in the first example is the core's.
    const double power = SolvePower(1750, 10, SpeedUnit::Rpm, TorqueUnit::LbIn, PowerUnit::W);
    // The power is worked out here from the inputs of the command checked below, so both must
    // change together. 10 lb-in is 0.833 lb-ft, which at 1750 rpm is about 0.278 hp or 207 W.
    EXPECT_TRUE(HasLine(QStringLiteral("Power ") +
                        Q(FormatNumber(power, PrecisionType::Auto, 0, true)) +
                        QStringLiteral(" W solved")));
    EXPECT_TRUE(HasLine(QStringLiteral("$ vorn --speed 1750rpm --torque 10lb-in")));
}

} // namespace

} // namespace vorn::manual::test
