// Start-up, expansion and close-down, and what the settings file carries
// from one run to the next.

#include <fstream>
#include <iterator>
#include <string>

#include <QAbstractButton>
#include <QScreen>

#include "controls/skin_list_ctrl.h"
#include "settings/settings.h"
#include "window_fixture.h"

namespace vorn {
namespace {

using WindowStartup = WindowTest;

// Reads the button's text from the window it is given, not from the fixture, so a test that holds
// two windows can name the one it means. The text tells what the next click will do: an expanded
// window shows "<<< Close Estimator".
QString Caption(const CVornDlg& dlg) {
    return dlg.Item<QAbstractButton>(idc::kMoreLess)->text();
}

// The defaults hold only while no settings file exists, so the test stops at once if an earlier
// run left one at the fixture's path.
TEST_F(WindowStartup, FirstStartWithoutSettingsFile) {
    ASSERT_FALSE(std::filesystem::exists(m_path));
    CVornDlg& dlg = Start();
    const CCalcState& s = dlg.State();
    EXPECT_EQ(s.m_nMode, CalcMode::SpeedAndTorque);
    EXPECT_EQ(s.m_nTorqueUnit, TorqueUnit::LbIn);
    EXPECT_EQ(s.m_precision, (PrecisionSettings{PrecisionType::Auto, 0, true}));
    EXPECT_EQ(Text(idc::kPowerFactor), "1.0");
    // The factor cannot be edited at the first start. Tests that type one click a supply button
    // first.
    EXPECT_TRUE(Edit(idc::kPowerFactor)->isReadOnly());
    EXPECT_EQ(Text(idc::kHrDay), "8");
    EXPECT_EQ(Text(idc::kDollarKw), ".10");
    EXPECT_EQ(Text(idc::kHrYr), "2,000");
    EXPECT_EQ(Text(1078), "(lb-in)");
    EXPECT_EQ(dlg.m_bExpanded, 1);
    EXPECT_EQ(Caption(dlg), "<<< Close Estimator");
    EXPECT_EQ(dlg.frameGeometry().topLeft(), QPoint(400, 400));
    EXPECT_EQ(Focus(), Item(idc::kSpeed));
    EXPECT_EQ(dlg.EstimateList().ItemCount(), 19);
    EXPECT_EQ(dlg.EstimateList().ColumnCount(), 5);
    EXPECT_TRUE(m_messages.empty());
}

// The outer width the window must have: from its left edge to the frame's
// right edge, both on the screen.
int WidthTo(const CVornDlg& dlg, int frameId) {
    // The x of width() lies one pixel past the frame's last column, so the subtraction needs no
    // added 1. With the window's left at 400 and a frame 300 wide whose left is at 410, right is
    // 710 and the result is 310.
    const QWidget* frame = dlg.GetDlgItem(frameId);
    const int right = frame->mapToGlobal(QPoint(frame->width(), 0)).x();
    return right - dlg.frameGeometry().left();
}

TEST_F(WindowStartup, CollapseAndExpandKeepLeftAndTop) {
    CVornDlg& dlg = Start();
    // For a top-level window pos() is the corner of the outer frame, the same point as
    // frameGeometry().topLeft(), while width() leaves the frame out.
    const QPoint topLeft = dlg.pos();
    // Without a drawn frame, outer and client widths are equal, and code that mixed them up would
    // still pass the checks below.
    ASSERT_GT(dlg.frameGeometry().width(), dlg.width()); // the platform draws a frame
    const int expanded = dlg.width();
    EXPECT_EQ(dlg.frameGeometry().width(), WidthTo(dlg, idc::kLargeFrame));

    Click(idc::kMoreLess);
    EXPECT_EQ(dlg.m_bExpanded, 0);
    EXPECT_EQ(Caption(dlg), "Open Estimator>>>");
    EXPECT_EQ(dlg.frameGeometry().width(), WidthTo(dlg, idc::kSmallFrame));
    EXPECT_EQ(dlg.pos(), topLeft);
    // Controls in the collapsed part must be disabled as well as out of view, because Qt would
    // still let Tab move the focus to an enabled one.
    EXPECT_FALSE(Item(idc::kEstimateList)->isEnabled());
    EXPECT_FALSE(Item(idc::kVoltage)->isEnabled());
    EXPECT_TRUE(Item(idc::kSpeed)->isEnabled());

    // Going back must give exactly the first width; a frame width added or lost on each change
    // would show up here.
    Click(idc::kMoreLess);
    EXPECT_EQ(dlg.width(), expanded);
    EXPECT_EQ(dlg.pos(), topLeft);
    EXPECT_TRUE(Item(idc::kEstimateList)->isEnabled());
}

TEST_F(WindowStartup, OnlyTheNineInputsAreTabStops) {
    CVornDlg& dlg = Start();
    std::vector<int> stops;
    // Controls() may hold null entries. The bit test also catches Qt::StrongFocus and
    // Qt::WheelFocus, which include Qt::TabFocus.
    for (QWidget* w : dlg.Controls())
        if (w && (w->focusPolicy() & Qt::TabFocus))
            stops.push_back(w->objectName().toInt());
    // The vectors are compared element by element, so the order of Controls() is checked along
    // with the set of inputs.
    const std::vector<int> expected = {idc::kSpeed,   idc::kTorque,      idc::kPower,
                                       idc::kVoltage, idc::kPowerFactor, idc::kHrDay,
                                       idc::kDayWk,   idc::kWkYr,        idc::kDollarKw};
    EXPECT_EQ(stops, expected);
}

// Qt can give tab focus back to the checked button of an exclusive group, so the policies seen at
// the start prove too little. This test makes choices first and then walks the window with real
// key presses.
TEST_F(WindowStartup, ChosenRadioButtonsStayOutOfTheTabOrder) {
    CVornDlg& dlg = Start();
    Click(idc::kSpeedRpm);
    Click(idc::kPowerKW);
    Click(idc::kSupplyThree);
    // "Sp&eed and Power" by its mnemonic: the button takes the focus.
    QTest::keyClick(&dlg, Qt::Key_E, Qt::AltModifier);
    // Shows that the mnemonic reached its button; otherwise the walk below would not cover a
    // button that was chosen by keyboard.
    ASSERT_EQ(dlg.State().m_nMode, CalcMode::SpeedAndPower);
    const std::vector<int> inputs = {idc::kSpeed,   idc::kTorque,      idc::kPower,
                                     idc::kVoltage, idc::kPowerFactor, idc::kHrDay,
                                     idc::kDayWk,   idc::kWkYr,        idc::kDollarKw};
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        Edit(idc::kSpeed)->setFocus();
        std::vector<int> visited;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            // The focus is looked up again for each press, since the key must go to the widget
            // that the last press reached. Backtab is sent with Shift, as a keyboard sends it.
            QTest::keyClick(Focus(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            visited.push_back(Focus()->objectName().toInt());
        }
        // Nine presses from the speed field make one full lap. Tab visits torque first and ends on
        // speed, so the list is shifted by one. Shift+Tab wraps at once to the last input,
        // kDollarKw, and also ends on speed, which is the plain reversed list.
        std::vector<int> expected(inputs.begin() + 1, inputs.end());
        expected.push_back(idc::kSpeed);
        if (key == Qt::Key_Backtab) {
            expected.assign(inputs.rbegin(), inputs.rend());
        }
        EXPECT_EQ(visited, expected) << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    }
}

TEST_F(WindowStartup, TabNeverReachesTheCollapsedEstimator) {
    // Written before Start(), because the window takes its expanded state from the file as it
    // opens.
    WriteSetting("CE", "Expand", "0");
    CVornDlg& dlg = Start();
    EXPECT_EQ(Caption(dlg), "Open Estimator>>>");
    Edit(idc::kSpeed)->setFocus();
    // Three inputs remain, so twelve presses go round four times and would meet a stray stop at
    // either end.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        const int id = Focus()->objectName().toInt();
        EXPECT_TRUE(id == idc::kSpeed || id == idc::kTorque || id == idc::kPower) << id;
    }
}

TEST_F(WindowStartup, SecondStartRestoresTheFirstRunsChoices) {
    CVornDlg& first = Start();
    Click(1123); // Speed and Power
    Click(1022); // N-m
    Click(1029); // hp
    Click(1033); // rad/s
    // The supply comes first because the power factor is read-only at the first start.
    Click(idc::kSupplyThree);
    QTest::keyClicks(Edit(idc::kVoltage), "480");
    Type(idc::kPowerFactor, ".85");
    Edit(idc::kHrDay)->clear();
    Type(idc::kHrDay, "12");
    // Set directly in the state, so this covers only the saving and loading of the precision, not
    // the way a user chooses it.
    first.State().m_precision = {PrecisionType::Fixed, 3, false};
    Click(idc::kMoreLess); // collapse
    // move() places the outer frame, so the second run is compared by its frame corner, not by its
    // client area.
    first.move(120, 80);

    CVornDlg& second = Restart();
    const CCalcState& s = second.State();
    EXPECT_EQ(s.m_nMode, CalcMode::SpeedAndPower);
    EXPECT_EQ(s.m_nTorqueUnit, TorqueUnit::Nm);
    EXPECT_EQ(s.m_nPowerUnit, PowerUnit::Hp);
    EXPECT_EQ(s.m_nSpeedUnit, SpeedUnit::RadPerSec);
    EXPECT_EQ(s.m_precision, (PrecisionSettings{PrecisionType::Fixed, 3, false}));
    EXPECT_EQ(s.m_nSupply, SupplyType::ThreePhase);
    EXPECT_EQ(Text(idc::kVoltage), "480");
    EXPECT_EQ(Text(idc::kPowerFactor), ".85");
    EXPECT_EQ(Text(idc::kHrDay), "12");
    EXPECT_EQ(second.m_bExpanded, 0);
    EXPECT_EQ(second.frameGeometry().topLeft(), QPoint(120, 80));
    // The restored mode must also be applied to the fields: with speed and power as the inputs,
    // torque is the result and takes no typing.
    EXPECT_TRUE(Edit(idc::kTorque)->isReadOnly());
    EXPECT_EQ(Text(1080), "(rad/s)");
}

TEST_F(WindowStartup, PositionOffEveryScreenIsBroughtBack) {
    WriteSetting("Window", "position", "0,1,-30000,-30000,0,0");
    CVornDlg& dlg = Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Some overlap is enough here, because the expanded window may be larger than the screen; the
    // next test collapses it and asks for more.
    EXPECT_TRUE(screen.intersects(dlg.frameGeometry()));
}

TEST_F(WindowStartup, PositionsAtTheLimitsOfTheNumbersOpenWhollyOnAScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The third and fourth numbers are the left and top, taken to the ends of a 32-bit int. Adding
    // even one pixel of width to 2147483647 overflows, so the correction has to avoid plain int
    // sums. Strings of four and of six numbers are both tried.
    for (const char* position :
         {"0,1,2147483647,100", "0,1,-2147483648,-2147483648", "0,1,2147483647,2147483647",
          "0,1,-2147483648,100", "0,1,2147483000,-2147483000,0,0"}) {
        // From the second round on, the last window is still there. It has to be closed and
        // destroyed before the new position is written, or its own save would overwrite that
        // position.
        if (m_dlg) {
            m_dlg->reject(); // writes its own position, which the next line replaces
            m_dlg.reset();
        }
        WriteSetting("CE", "Expand", "0"); // small enough for any screen
        WriteSetting("Window", "position", position);
        CVornDlg& dlg = Start();
        // Moved onto the screen, not shrunk to nothing on the way.
        EXPECT_GT(dlg.frameGeometry().width(), 300) << position;
        EXPECT_TRUE(screen.contains(dlg.frameGeometry())) << position;
    }
}

TEST_F(WindowStartup, ColumnsShareTheListWidth) {
    CVornDlg& dlg = Start();
    const CSkinListCtrl& list = dlg.EstimateList();
    EXPECT_EQ(list.ColumnWidth(0), 50);
    // The first column takes 50, two more pixels are set aside, and four columns share the rest,
    // rounded down. A list 453 wide gives 401 * 0.25 = 100.25, so each gets 100.
    const int share = static_cast<int>((list.width() - 52) * 0.25);
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(list.ColumnWidth(c), share) << c;
    EXPECT_EQ(list.ColumnTitle(4), "Cost ($/yr)");
    // The mask drops any vertical flags, so only the horizontal part is compared.
    EXPECT_EQ(list.ColumnAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(WindowStartup, ClosingByAnyRouteWritesTheSettings) {
    for (int route = 0; route < 3; ++route) {
        // Each route starts without a file, so what one route saved cannot make the next one pass.
        std::filesystem::remove(m_path);
        CVornDlg& dlg = Start();
        Click(1122);
        switch (route) {
        case 0:
            Click(idc::kDone);
            break;
        case 1:
            QTest::keyClick(&dlg, Qt::Key_Escape);
            break;
        case 2:
            dlg.close();
            break;
        }
        EXPECT_FALSE(dlg.isVisible()) << route;
        // A new object reads the file from disk, so values held only in the window's own settings
        // do not count. The fallbacks -1 and "" make a missing key fail.
        SettingsFile file(m_path);
        EXPECT_EQ(file.GetProfileInt("Selections", "CalcSorTorW", -1), 2) << route;
        EXPECT_FALSE(file.GetProfileString("Window", "position", "").empty()) << route;
        m_dlg.reset();
    }
}

TEST_F(WindowStartup, SettingsFileTooLargeToReadStartsWithDefaultsAndStays) {
    // Ten million blank lines after a choice that must not be read.
    std::string bytes = "[Selections]\nCalcSorTorW=3\n";
    // The 27 bytes above plus the line feeds make 10,000,027 bytes.
    bytes.append(10'000'000, '\n');
    // Binary mode keeps line feeds from being converted, which the byte comparison at the end
    // relies on. The temporary stream closes at the end of the statement, so the file is complete
    // before it is opened again.
    std::ofstream(m_path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    m_settings = std::make_unique<SettingsFile>(m_path);

    // The capture runs from opening to closing, so a second report made while saving would be
    // counted too.
    testing::internal::CaptureStderr();
    CVornDlg& dlg = Start();
    EXPECT_EQ(dlg.State().m_nMode, CalcMode::SpeedAndTorque);
    EXPECT_EQ(Text(idc::kHrDay), "8");
    Click(1122);
    dlg.close();
    const std::string errors = testing::internal::GetCapturedStderr();
    // One line about the file (Qt may say things of its own).
    const auto first = errors.find("too large");
    EXPECT_NE(first, std::string::npos) << errors;
    // If nothing was found, first + 1 wraps to 0 and the search simply runs again from the start.
    EXPECT_EQ(errors.find("too large", first + 1), std::string::npos) << errors;
    EXPECT_TRUE(m_messages.empty());

    std::ifstream in(m_path, std::ios::binary);
    // Closing after a changed choice must leave the file byte for byte as it was.
    // istreambuf_iterator skips no white space, which matters in a file made almost wholly of line
    // feeds.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
}

} // namespace
} // namespace vorn
