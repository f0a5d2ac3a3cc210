// What leaves the window: the estimate table on the clipboard (as text and
// as HTML) and in a CSV file read back by the tests' own CSV reader, and
// every computed value copied as it is shown. The texts themselves and the
// file's layout are tested in tests/export.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QClipboard>
#include <QDir>
#include <QMimeData>

#include "controls/skin_list_ctrl.h"
#include "file_faults.h"
#include "system/error_text.h"
#include "tests/csv_records.h"
#include "window_fixture.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

using test::ReadCsv;
using test::Records;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parts between separators; a text that ends in a line feed has no
// empty line after it.
std::vector<std::string> SplitLines(const std::string& text, char separator = '\n') {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (separator == '\n' && parts.back().empty())
        parts.pop_back();
    return parts;
}

// A number as a spreadsheet reads one: the whole text, nothing else.
bool IsPlainNumber(const std::string& text) {
    if (text.empty() || text.find_first_of(", $") != std::string::npos)
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

// --- The window's table ---------------------------------------------------------------

// DC at the given voltage, 100 W in "Estimation Only", the schedule's hours
// per day as given, the rest of it as the defaults have it (5, 50, .10).
struct TableCase {
    const char* m_name;
    const char* m_voltage;
    const char* m_hrDay;
    const char* m_hrYr;     // as the CSV records it
    const char* m_costNote; // likewise
    // Rows checked cell by cell: as shown, and as the CSV holds them.
    struct Row {
        int m_nRow;
        std::vector<std::string> m_shown;
        std::vector<std::string> m_csv;
    };
    std::vector<Row> m_rows;
};

const TableCase kTables[] = {
    {"Values",
     "24",
     "8",
     "2000",
     "",
     {
         {0, {" 100.0", "4.1667", "100", "0", "$20.00"}, {"100.0", "4.1667", "100", "0", "20.00"}},
         {1,
          {"  95.0", "4.386", "105.2632", "5.2632", "$21.05"},
          {"95.0", "4.386", "105.2632", "5.2632", "21.05"}},
         {18,
          {"  10.0", "41.6667", "1,000", "900", "$200.00"},
          {"10.0", "41.6667", "1000", "900", "200.00"}},
     }},
    {"Dashes",
     "",
     "8",
     "2000",
     "",
     {
         {0, {" 100.0", "---", "---", "---", "---"}, {"100.0", "---", "---", "---", "---"}},
         {18, {"  10.0", "---", "---", "---", "---"}, {"10.0", "---", "---", "---", "---"}},
     }},
    // The window spells the error down the cost column and shows 0 hours a
    // year; the file has no cost in any cell, no hours a year, and says why
    // once.
    {"ScheduleError",
     "24",
     "25",
     "",
     "Hr/Day Greater Than 24",
     {
         {0, {" 100.0", "4.1667", "100", "0", ""}, {"100.0", "4.1667", "100", "0", "---"}},
         {1,
          {"  95.0", "4.386", "105.2632", "5.2632", "**ERROR**"},
          {"95.0", "4.386", "105.2632", "5.2632", "---"}},
         {3,
          {"  85.0", "4.902", "117.6471", "17.6471", "Hr/Day"},
          {"85.0", "4.902", "117.6471", "17.6471", "---"}},
         {5,
          {"  75.0", "5.5556", "133.3333", "33.3333", "Greater Than"},
          {"75.0", "5.5556", "133.3333", "33.3333", "---"}},
         {7,
          {"  65.0", "6.4103", "153.8462", "53.8462", "24"},
          {"65.0", "6.4103", "153.8462", "53.8462", "---"}},
         {9,
          {"  55.0", "7.5758", "181.8182", "81.8182", "---"},
          {"55.0", "7.5758", "181.8182", "81.8182", "---"}},
     }},
};

class TableExport : public WindowTest, public testing::WithParamInterface<TableCase> {
protected:
    void Prepare(const TableCase& c) {
        Start();
        Click(1126); // Estimation Only: the power is typed
        Replace(idc::kPower, "100");
        Click(idc::kSupplyDC);
        Replace(idc::kVoltage, c.m_voltage);
        Replace(idc::kHrDay, c.m_hrDay);
    }
    CSkinListCtrl& List() { return m_dlg->EstimateList(); }

    // Opens the list's menu as a right click does and chooses the entry.
    QStringList ChooseFromListMenu(const char* entry) {
        return AnswerMenu(
            [this] {
                const QPoint at(20, 20);
                QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                        List().viewport()->mapToGlobal(at));
                QApplication::sendEvent(List().viewport(), &click);
            },
            QString::fromUtf8(entry));
    }

    QTemporaryDir m_out;
};

TEST_P(TableExport, ClipboardHoldsTheTableAsShown) {
    const TableCase& c = GetParam();
    Prepare(c);
    QGuiApplication::clipboard()->clear();
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);

    const std::vector<std::string> lines = SplitLines(ClipboardText());
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Eff (%)\tCurrent (Amps)\tPower In (Watts)\tLoss (Watts)\tCost ($/yr)");
    for (const auto& row : c.m_rows) {
        EXPECT_EQ(SplitLines(lines[static_cast<std::size_t>(row.m_nRow) + 1], '\t'), row.m_shown)
            << "row " << row.m_nRow;
    }
    // Every row is what the list shows, cell by cell.
    for (int r = 0; r < 19; ++r) {
        std::string shown;
        for (int col = 0; col < 5; ++col) {
            if (col > 0)
                shown += '\t';
            shown += List().ItemText(r, col).toStdString();
        }
        EXPECT_EQ(lines[static_cast<std::size_t>(r) + 1], shown) << "row " << r;
    }

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasHtml());
    const std::string html = data->html().toStdString();
    EXPECT_EQ(data->html().count(QStringLiteral("<tr>")), 20);
    EXPECT_NE(html.find("<th align=\"right\">Eff (%)</th><th align=\"center\">Current (Amps)</th>"),
              std::string::npos);
    const auto& last = c.m_rows.back();
    EXPECT_NE(html.find("<td align=\"center\">" + last.m_shown[4] + "</td></tr>"),
              std::string::npos)
        << html;
}

TEST_P(TableExport, SavedFileReadsBackWithTheInputsAndTheNumbers) {
    const TableCase& c = GetParam();
    Prepare(c);
    m_dlg->State().m_strTitle = "Fan 3/4, \"east\"";
    // Notes that a spreadsheet would take for a formula.
    m_dlg->State().m_strNotes = "-Line one\r\nLine two";
    const fs::path target = fs::path(m_out.path().toStdString()) / "saved.csv";
    m_strSaveAs = QString::fromStdString(target.string());

    const QStringList entries = ChooseFromListMenu("Save Table As\u2026");
    EXPECT_EQ(entries, (QStringList{"Copy Table", "Save Table As\u2026"}));
    ASSERT_EQ(m_proposedSaves.size(), 1u);
    EXPECT_TRUE(m_proposedSaves[0].endsWith("/Fan 3_4, _east_.csv"))
        << m_proposedSaves[0].toStdString();
    EXPECT_TRUE(m_messages.empty());

    const Records records = ReadCsv(ReadFile(target));
    ASSERT_EQ(records.size(), 16u + 1u + 19u);
    for (const auto& record : records)
        EXPECT_EQ(record.size(), 5u); // the same number of fields throughout

    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"Title", "Fan 3/4, \"east\""},
        {"Notes", "'-Line one\r\nLine two"},
        {"Mode", "Estimation Only"},
        {"Speed (rpm)", ""},
        {"Torque (lb-in)", ""},
        {"Power (W)", "100"},
        {"Supply", "DC"},
        {"Voltage (V)", c.m_voltage},
        {"Power factor", "1.0"},
        {"Hr/Day", c.m_hrDay},
        {"Day/Wk", "5"},
        {"Wk/Yr", "50"},
        {"Hr/Yr", c.m_hrYr},
        {"Rate ($/kWh)", ".10"},
        {"Cost note", c.m_costNote},
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(records[i][0], inputs[i].first);
        EXPECT_EQ(records[i][1], inputs[i].second) << inputs[i].first;
    }
    EXPECT_EQ(records[15], std::vector<std::string>(5));
    EXPECT_EQ(records[16],
              (std::vector<std::string>{"Eff (%)", "Current (Amps)", "Power In (Watts)",
                                        "Loss (Watts)", "Cost ($/yr)"}));
    for (const auto& row : c.m_rows)
        EXPECT_EQ(records[17 + static_cast<std::size_t>(row.m_nRow)], row.m_csv)
            << "row " << row.m_nRow;
    // Every cell is a number, or the dashes of no number.
    for (std::size_t r = 17; r < records.size(); ++r)
        for (const std::string& cell : records[r])
            EXPECT_TRUE(IsPlainNumber(cell) || cell == "---") << '"' << cell << '"';
}

INSTANTIATE_TEST_SUITE_P(Tables, TableExport, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.m_name); });

using TableMenu = TableExport;

TEST_F(TableMenu, OpensFromTheKeyboardAndCopiesTheTable) {
    Prepare(kTables[0]);
    QGuiApplication::clipboard()->clear();
    m_dlg->OnSwitchPane(); // F6
    ASSERT_EQ(Focus(), &List());
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QGuiApplication::clipboard()->clear();
        const QStringList entries = AnswerMenu(
            [&, key = key, mods = mods] { QTest::keyClick(&List(), key, mods); }, "Copy Table");
        EXPECT_EQ(entries, (QStringList{"Copy Table", "Save Table As\u2026"}));
        EXPECT_EQ(SplitLines(ClipboardText()).size(), 20u);
    }
    EXPECT_TRUE(m_proposedSaves.empty());
}

TEST_F(TableMenu, CancelledSaveWritesNothingAndTheProposalFollowsTheTitle) {
    Prepare(kTables[0]);
    ChooseFromListMenu("Save Table As\u2026"); // no title yet
    m_dlg->State().m_strTitle = "Conveyor";
    ChooseFromListMenu("Save Table As\u2026");
    ASSERT_EQ(m_proposedSaves.size(), 2u);
    EXPECT_TRUE(m_proposedSaves[0].endsWith("/Vorn Estimate.csv"));
    EXPECT_TRUE(m_proposedSaves[1].endsWith("/Conveyor.csv"));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(TableMenu, SaveThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    Prepare(kTables[0]);
    // A read-only folder; where the system lets us write into any folder
    // (root), or has no such folder to offer, the "folder" is a file, which
    // no one can write into.
    const fs::path out = m_out.path().toStdU16String();
    const fs::path folder = out / "locked";
    std::error_code reason = faults::FolderIsAFileError();
    if (!faults::WritesAnywhere()) {
        fs::create_directory(folder);
        if (faults::CloseToNewFiles(folder))
            fs::remove(folder);
        else
            reason = std::make_error_code(std::errc::permission_denied);
    }
    if (!fs::exists(folder))
        std::ofstream(folder) << "not a folder";
    const fs::path target = folder / "estimate.csv";
    m_strSaveAs = QString::fromStdU16String(target.u16string());

    ChooseFromListMenu("Save Table As\u2026");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Unable to save the table to \"" +
                                 QDir::toNativeSeparators(m_strSaveAs).toStdString() +
                                 "\": " + os::ErrorText(reason) + ".");
    EXPECT_FALSE(fs::exists(target));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(out))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"locked"});
    if (fs::is_directory(folder)) {
        EXPECT_TRUE(fs::is_empty(folder));
        fs::permissions(folder, fs::perms::owner_all);
    }
}

// --- Computed values ------------------------------------------------------------------

class ValueCopy : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start();
        Type(idc::kSpeed, "1750");
        Type(idc::kTorque, "1000"); // the power, 20,705.5513 W, is solved
    }
    static void SetClipboard(const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    }
};

TEST_F(ValueCopy, CtrlCCopiesEveryComputedValueAsShown) {
    const int values[] = {idc::kPower, 1035, 1036, 1023, 1024, 1025, 1040, 1042,
                          1038,        1048, 1026, 1027, 1030, 1045, 1031, idc::kHrYr};
    for (int id : values) {
        SetClipboard("before");
        Edit(id)->setFocus();
        Edit(id)->deselect();
        QTest::keyClick(Edit(id), Qt::Key_C, Qt::ControlModifier);
        EXPECT_FALSE(Text(id).empty()) << id;
        EXPECT_EQ(ClipboardText(), Text(id)) << id;
    }
    EXPECT_EQ(Text(idc::kPower), "20,705.5513");
    EXPECT_EQ(Text(idc::kHrYr), "2,000");
}

TEST_F(ValueCopy, APartTheUserSelectedIsWhatIsCopied) {
    Edit(1030)->setFocus();
    Edit(1030)->setSelection(0, 6);
    QTest::keyClick(Edit(1030), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "20,705");
}

TEST_F(ValueCopy, MenuCopyFromTheMouseAndTheKeyboard) {
    for (const int id : {1031, idc::kPower}) {
        SetClipboard("before");
        const QStringList byMouse = AnswerMenu(
            [&] {
                QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                        Edit(id)->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(Edit(id), &click);
            },
            "Copy");
        EXPECT_EQ(byMouse, QStringList{"Copy"});
        EXPECT_EQ(ClipboardText(), Text(id));

        SetClipboard("before");
        Edit(id)->setFocus();
        ASSERT_EQ(Focus(), Edit(id));
        const QStringList byKey =
            AnswerMenu([&] { QTest::keyClick(Edit(id), Qt::Key_Menu); }, "Copy");
        EXPECT_EQ(byKey, QStringList{"Copy"});
        EXPECT_EQ(ClipboardText(), Text(id));
    }
}

TEST_F(ValueCopy, AFieldIsAValueOnlyWhileTheModeSolvesIt) {
    // In "Speed and Torque" the speed is typed: a text field as ever, whose
    // Ctrl+C copies only a selection.
    SetClipboard("before");
    Edit(idc::kSpeed)->setFocus();
    Edit(idc::kSpeed)->deselect();
    QTest::keyClick(Edit(idc::kSpeed), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "before");

    Click(1122); // "Torque and Power": the speed is solved
    ASSERT_TRUE(Edit(idc::kSpeed)->isReadOnly());
    Edit(idc::kSpeed)->setFocus();
    Edit(idc::kSpeed)->deselect();
    QTest::keyClick(Edit(idc::kSpeed), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), Text(idc::kSpeed));
    EXPECT_EQ(Text(idc::kSpeed), "1,750");
}

} // namespace
} // namespace vorn
