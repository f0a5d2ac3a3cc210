// The calculator window's handlers, driven by keys and clicks.

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>

#include "controls/skin_list_ctrl.h"
#include "file_faults.h"
#include "window_fixture.h"

namespace vorn {
namespace {

using WindowHandlers = WindowTest;

TEST_F(WindowHandlers, EveryKeystrokeRecalculatesThePower) {
    Start();
    Type(idc::kTorque, "10");
    Edit(idc::kSpeed)->setFocus();
    QSignalSpy powerEdits(Edit(idc::kPower), &platform::CEdit::userEdited);
    CCalcState reference;
    reference.m_precision = m_dlg->State().m_precision;
    reference.OnTorqueEdited("10");
    std::string typed;
    for (char key : {'1', '7', '5', '0'}) {
        QTest::keyClick(Edit(idc::kSpeed), key);
        typed += key;
        reference.OnSpeedEdited(typed);
        EXPECT_EQ(Text(idc::kPower), reference.m_strPower) << typed;
        EXPECT_EQ(Text(1031), reference.m_strPowerPane[2]) << typed;
        EXPECT_FALSE(Text(idc::kPower).empty());
        EXPECT_TRUE(Edit(idc::kPower)->isReadOnly());
    }
    EXPECT_EQ(Text(idc::kPower), "207.0555");
    // The computed text never came back as an edit of the power field.
    EXPECT_EQ(powerEdits.count(), 0);
    EXPECT_EQ(m_dlg->State().m_dPower, 207.05551349015136);
    EXPECT_EQ(m_dlg->EstimateList().ItemCount(), 19);
}

TEST_F(WindowHandlers, TorqueAndPowerRewritesAndFocusesTorque) {
    Start();
    Type(idc::kSpeed, "1750");
    Type(idc::kTorque, "1000");
    ASSERT_EQ(Text(idc::kPower), "20,705.5513");
    Click(1122);
    EXPECT_TRUE(Edit(idc::kSpeed)->isReadOnly());
    EXPECT_FALSE(Edit(idc::kPower)->isReadOnly());
    EXPECT_EQ(Text(idc::kPower), "20705.5513"); // plain input again
    EXPECT_EQ(Focus(), Item(idc::kTorque));
    EXPECT_EQ(Edit(idc::kTorque)->selectedText(), "1000");
}

TEST_F(WindowHandlers, UnitConversionEmptiesEverythingAndFocusesSpeed) {
    Start();
    Type(idc::kSpeed, "1750");
    Type(idc::kTorque, "10");
    m_dlg->State().m_strTitle = "Pump";
    Click(1125);
    for (int id : {idc::kSpeed, idc::kTorque, idc::kPower})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(m_dlg->State().m_strTitle, "");
    EXPECT_EQ(Focus(), Item(idc::kSpeed));
}

TEST_F(WindowHandlers, EstimationOnlyExpandsACollapsedWindow) {
    WriteSetting("CE", "Expand", "0");
    Start();
    ASSERT_EQ(m_dlg->m_bExpanded, 0);
    Type(idc::kSpeed, "1750");
    Click(1126);
    EXPECT_EQ(m_dlg->m_bExpanded, 1);
    EXPECT_TRUE(Edit(idc::kSpeed)->isReadOnly());
    EXPECT_TRUE(Edit(idc::kTorque)->isReadOnly());
    EXPECT_EQ(Text(idc::kSpeed), "");
    EXPECT_EQ(Focus(), Item(idc::kPower));
}

TEST_F(WindowHandlers, UnitOfTheSolvedQuantitySendsFocusToAnInput) {
    Start();
    Click(1123); // Speed and Power: torque is solved
    Click(1022); // N-m
    EXPECT_EQ(Focus(), Item(idc::kSpeed));
    Click(1028); // W: power is an input here
    EXPECT_EQ(Focus(), Item(idc::kPower));
}

TEST_F(WindowHandlers, SupplyButtonsKeepTheirOwnTexts) {
    Start();
    Click(idc::kSupplyThree);
    EXPECT_EQ(Focus(), Item(idc::kVoltage));
    QTest::keyClicks(Edit(idc::kVoltage), "480");
    Type(idc::kPowerFactor, ".85");
    Click(idc::kSupplyDC);
    EXPECT_TRUE(Edit(idc::kPowerFactor)->isReadOnly());
    EXPECT_EQ(Text(idc::kPowerFactor), "1.0");
    EXPECT_EQ(Focus(), Item(idc::kVoltage));
    EXPECT_EQ(Edit(idc::kVoltage)->selectedText(), Edit(idc::kVoltage)->text());
    Click(idc::kSupplyThree);
    EXPECT_EQ(Text(idc::kVoltage), "480");
    EXPECT_EQ(Text(idc::kPowerFactor), ".85");
    EXPECT_FALSE(Edit(idc::kPowerFactor)->isReadOnly());
}

TEST_F(WindowHandlers, PowerFactorAboveOneIsReported) {
    Start();
    Click(idc::kSupplySingle);
    QTest::keyClicks(Edit(idc::kVoltage), "230");
    Type(idc::kPowerFactor, "2");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Power Factor can not be larger than 1.0");
    EXPECT_EQ(Text(idc::kPowerFactor), "1.0");
}

TEST_F(WindowHandlers, EnterCyclesTheInputsAndDoesNotClose) {
    Start();
    Edit(idc::kSpeed)->setFocus();
    QTest::keyClick(Edit(idc::kSpeed), Qt::Key_Return);
    EXPECT_EQ(Focus(), Item(idc::kTorque));
    QTest::keyClick(Edit(idc::kTorque), Qt::Key_Return);
    EXPECT_EQ(Focus(), Item(idc::kSpeed));
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(WindowHandlers, AltDClosesAndAltCDoesNot) {
    Start();
    Type(idc::kSpeed, "5");
    QTest::keyClick(m_dlg.get(), Qt::Key_C, Qt::AltModifier);
    QTest::qWait(300); // the button's click comes after its short press
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(Text(idc::kSpeed), "");
    EXPECT_EQ(Focus(), Item(idc::kSpeed));
    QTest::keyClick(m_dlg.get(), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
}

TEST_F(WindowHandlers, QuickAltDClosesFromItsOwnKeyPress) {
    Start();
    Type(idc::kSpeed, "5");
    // Typed as most people type it: Alt is up again long before a tenth of a
    // second has passed, and nothing holds it afterwards.
    QTest::keyPress(m_dlg.get(), Qt::Key_D, Qt::AltModifier);
    QTest::keyRelease(m_dlg.get(), Qt::Key_D, Qt::AltModifier);
    QTest::keyRelease(m_dlg.get(), Qt::Key_Alt, Qt::NoModifier);
    ASSERT_FALSE(QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier));
    QTest::qWait(300);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
}

TEST_F(WindowHandlers, ModeMnemonicFocusesTheModesFirstInput) {
    Start();
    Type(idc::kSpeed, "1750");
    // Alt+E, "Sp&eed and Power": the button takes the focus as a click
    // gives it, so the focus goes to the mode's first input, the speed.
    QTest::keyClick(m_dlg.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(m_dlg->State().m_nMode, CalcMode::SpeedAndPower);
    EXPECT_EQ(Focus(), Item(idc::kSpeed));
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(WindowHandlers, TooLongTextKeepsTheWindowOpen) {
    // 14 places in Fixed notation make a pane text of more than 25 characters.
    WriteSetting("Precision", "PrecisionType", "2");
    WriteSetting("Precision", "PrecisionNumber", "14");
    Start();
    Type(idc::kSpeed, "123456789");
    m_messages.clear();
    Click(idc::kDone);
    ASSERT_FALSE(m_messages.empty());
    EXPECT_EQ(m_messages[0], "Enter no more than 25 characters.");
    EXPECT_TRUE(m_dlg->isVisible());
    // The first too-long text in the checking order has the focus.
    const auto* focused = qobject_cast<platform::CEdit*>(Focus());
    ASSERT_NE(focused, nullptr);
    EXPECT_GT(focused->text().size(), 25);
    QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dlg->isVisible());
}

TEST_F(WindowHandlers, EveryClickOnDoneChecksTheTextsAgain) {
    WriteSetting("Precision", "PrecisionType", "2");
    WriteSetting("Precision", "PrecisionNumber", "14");
    Start();
    Type(idc::kSpeed, "123456789");
    // A click that comes before the desktop has made the window active
    // again, as after a message box closes: another window is active.
    QWidget elsewhere;
    elsewhere.show();
    for (int click = 1; click <= 3; ++click) {
        m_messages.clear();
        ASSERT_TRUE(MakeActive(&elsewhere));
        ASSERT_FALSE(m_dlg->isActiveWindow());
        Click(idc::kDone);
        ASSERT_EQ(m_messages.size(), 1u) << "click " << click;
        EXPECT_EQ(m_messages[0], "Enter no more than 25 characters.");
        EXPECT_TRUE(m_dlg->isVisible());
    }
}

TEST_F(WindowHandlers, TypingStopsAtTwentyFiveCharacters) {
    Start();
    Type(idc::kHrDay, "");
    Edit(idc::kHrDay)->clear();
    QTest::keyClicks(Edit(idc::kHrDay), QString(30, QLatin1Char('1')));
    EXPECT_EQ(Edit(idc::kHrDay)->text().size(), 25);
}

TEST_F(WindowHandlers, HelpAndRatePageGoToTheDesktop) {
    Start();
    m_bOpenSucceeds = false;
    Click(idc::kHelp);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Unable to launch PDF viewer.");

    m_bOpenSucceeds = true;
    Click(idc::kRateInfo);
    ASSERT_FALSE(m_opened.empty());
    EXPECT_EQ(m_opened.back().toString().toStdString(), m_dlg->m_strRatePage);
    EXPECT_EQ(m_messages.size(), 1u);

    m_bOpenSucceeds = false;
    Click(idc::kRateInfo);
    EXPECT_EQ(m_messages.back(), "Cannot launch browser and cannot continue! ");

    // A hand-edited address that is no web address is never handed on.
    m_bOpenSucceeds = true;
    m_opened.clear();
    m_dlg->m_strRatePage = "file:///usr/bin/xterm";
    Click(idc::kRateInfo);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(m_messages.back(), "Cannot launch browser and cannot continue! ");
}

TEST_F(WindowHandlers, NotesTipShowsTitleAndNotes) {
    Start();
    EXPECT_EQ(m_dlg->OnToolTipNeedText(idc::kNotes).toStdString(), "Title: None\nNotes: None");
    m_dlg->State().m_strNotes = "Fan";
    EXPECT_EQ(m_dlg->OnToolTipNeedText(idc::kNotes).toStdString(), "Title: None\nNotes: Fan");
    m_dlg->State().m_strTitle = std::string(60, 'T');
    m_dlg->State().m_strNotes = std::string(60, 'N');
    EXPECT_EQ(m_dlg->OnToolTipNeedText(idc::kNotes).size(), 75);
    m_dlg->m_strRatePage = std::string(100, 'x');
    EXPECT_EQ(m_dlg->OnToolTipNeedText(idc::kRateInfo).size(), 79);
    EXPECT_TRUE(m_dlg->OnToolTipNeedText(idc::kHelp).isEmpty());
}

} // namespace
} // namespace vorn

namespace vorn {
namespace {

// The window's arrow (resource 138) points with its tip, the hand (145)
// with its finger twelve pixels in.
bool ShowsArrow(const QWidget* w) {
    return w->cursor().shape() == Qt::BitmapCursor && w->cursor().hotSpot() == QPoint(0, 0);
}
bool ShowsHand(const QWidget* w) {
    return w->cursor().shape() == Qt::BitmapCursor && w->cursor().hotSpot() == QPoint(12, 0);
}

TEST_F(WindowHandlers, ArrowStaysOverFieldsThatTurnReadOnlyOrEditable) {
    Start();
    for (int button :
         {1122, 1123, 1125, 1126, 1124, idc::kSupplySingle, idc::kSupplyDC, idc::kSupplyThree}) {
        Click(button);
        for (int id : {idc::kSpeed, idc::kTorque, idc::kPower, idc::kVoltage, idc::kPowerFactor})
            EXPECT_TRUE(ShowsArrow(Item(id))) << "after " << button << ", field " << id;
    }
}

TEST_F(WindowHandlers, LogoLightsUpUnderTheMouseAndOpensTheSite) {
    CVornDlg& dlg = Start();
    QWidget* logo = Item(idc::kLogo);
    QWidget* hover = Item(idc::kLogoHover);
    EXPECT_EQ(hover->geometry(), logo->geometry());
    dlg.repaint(); // the logo's place is taken at paint
    // A click before the mouse was seen over the logo opens nothing.
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, logo->geometry().center());
    EXPECT_TRUE(m_opened.empty());

    QTest::mouseMove(&dlg, logo->geometry().center());
    EXPECT_TRUE(hover->isVisible());
    // The lit picture, decoded on this first visit, is there whole.
    const QPixmap lit = qobject_cast<QLabel*>(hover)->pixmap();
    EXPECT_EQ(lit.size(), QSize(198, 80));
    EXPECT_EQ(hover->size(), QSize(198, 80));
    EXPECT_NE(lit.toImage(), qobject_cast<QLabel*>(logo)->pixmap().toImage());
    EXPECT_FALSE(logo->isVisible());
    // The hand shows over the controls too while the logo is lit.
    for (int id : {idc::kSpeed, idc::kDone, idc::kEstimateList, 1124})
        EXPECT_TRUE(ShowsHand(Item(id))) << id;
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, logo->geometry().center());
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].host().toStdString(), "www.halvern.example");

    // Off the logo onto the bare window (a control under the mouse keeps the moves).
    QTest::mouseMove(&dlg, QPoint(logo->geometry().center().x(), logo->geometry().bottom() + 5));
    EXPECT_TRUE(logo->isVisible());
    EXPECT_FALSE(hover->isVisible());
    for (int id : {idc::kSpeed, idc::kDone, idc::kEstimateList, 1124})
        EXPECT_TRUE(ShowsArrow(Item(id))) << id;
}

} // namespace
} // namespace vorn

namespace vorn {
namespace {

TEST_F(WindowHandlers, PrintAsksForAPrinterAndCancelSaysNothing) {
    if (const auto why = faults::AnswerPrintDialog())
        GTEST_SKIP() << *why;
    Start();
    Type(idc::kSpeed, "1750");
    m_bExpectModal = true;
    Click(idc::kPrint);
    ASSERT_EQ(m_modalsSeen.size(), 1u);
    EXPECT_EQ(m_modalsSeen[0], "QPrintDialog");
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(Text(idc::kSpeed), "1750");
}

} // namespace
} // namespace vorn
