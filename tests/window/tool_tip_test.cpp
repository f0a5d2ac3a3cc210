// Tooltips: the control on its own (delays, plain text, line breaks) and the
// tips of the calculator window as a user meets them.

#include <QElapsedTimer>
#include <QLabel>

#include "platform/tool_tip_plus.h"
#include "settings/settings.h"
#include "window_fixture.h"

namespace vorn {
namespace {

// The tip on screen, whichever code made it.
QLabel* TipOnScreen() {
    // Looks through all top-level widgets of the program, so a tip left by another test would be
    // found too. A tip window that is not a QLabel gives nullptr, the same as no tip.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            return qobject_cast<QLabel*>(w);
    return nullptr;
}

// Only moves the mouse and returns; the delay still has to pass, so callers go on to WaitForTip()
// or a fixed wait.
void Hover(QWidget* tool) {
    QTest::mouseMove(tool, tool->rect().center());
}

// Waits for a tip to show; nullptr when none did within two seconds.
const QLabel* WaitForTip() {
    // qWaitFor keeps the event loop running, which the tip's timers need, and returns as soon as
    // the condition holds.
    return QTest::qWaitFor([] { return TipOnScreen() != nullptr; }, 2000) ? TipOnScreen() : nullptr;
}

// Moves the mouse to a corner of the window where no tool is.
void HoverNothing(QWidget* window) {
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
}

// Holds two tools in one window, the first with a fixed text and the second with a function that
// supplies it. The short times, 100 ms to show and 400 ms on screen, let the tests wait for
// several delays without becoming slow.
class ToolTipControl : public testing::Test {
protected:
    void SetUp() override {
        m_window.resize(300, 200);
        m_first.setGeometry(10, 10, 80, 30);
        m_second.setGeometry(100, 10, 80, 30);
        m_window.show();
        // The window must be on screen before the mouse is moved over it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_tip.SetMaxTipWidth(150);
        m_tip.SetInitialDelay(100);
        m_tip.SetAutoPop(400);
        m_tip.SetTipBkColor(QColor(245, 245, 245));
        m_tip.AddWindowTool(&m_first, QStringLiteral("first"));
        m_tip.AddWindowTool(&m_second, [this] { return m_strSecond; });
        // Parks the mouse away from both tools, so the first Hover() of a test is a real move onto
        // one.
        HoverNothing(&m_window);
    }
    // Takes the tip down before the next test, whose TipOnScreen() would otherwise find it.
    void TearDown() override { m_tip.Pop(); }

    // The order of these members matters. They are destroyed from last to first, so the tip goes
    // before its tools, and the children go before the window. A parent destroyed first would try
    // to delete children that were never made with new.
    QWidget m_window;
    QWidget m_first{&m_window};
    QWidget m_second{&m_window};
    QString m_strSecond = QStringLiteral("second");
    platform::CToolTipPlus m_tip;
};

TEST_F(ToolTipControl, ShowsAfterTheDelayAndGoesAfterTheShowTime) {
    // Started before the mouse moves, so the measured time is never shorter than the rest on the
    // tool.
    QElapsedTimer rested;
    rested.start();
    Hover(&m_first);
    // Not before the mouse has rested for the initial delay.
    EXPECT_TRUE(m_tip.ShownTip() == nullptr || rested.elapsed() >= 100);
    ASSERT_NE(WaitForTip(), nullptr);
    EXPECT_EQ(m_tip.ShownTip()->text(), "first");
    // Samples a point near the lower left corner, where the background should show instead of a
    // letter.
    EXPECT_EQ(TipOnScreen()->grab().toImage().pixelColor(4, TipOnScreen()->height() - 2),
              QColor(245, 245, 245));
    EXPECT_TRUE(QTest::qWaitFor([] { return TipOnScreen() == nullptr; }, 3000));
    // Gone for good while the mouse stays on the tool.
    QTest::qWait(300);
    // The wait is three initial delays long, so a tip that came back for the resting mouse would
    // be up by now.
    EXPECT_EQ(TipOnScreen(), nullptr);
}

TEST_F(ToolTipControl, AClickOrLeavingPutsTheTipAway) {
    Hover(&m_first);
    ASSERT_NE(WaitForTip(), nullptr);
    QTest::mousePress(&m_first, Qt::LeftButton, {}, m_first.rect().center());
    // Checked without any wait: the press itself must hide the tip.
    EXPECT_EQ(TipOnScreen(), nullptr);
    QTest::mouseRelease(&m_first, Qt::LeftButton, {}, m_first.rect().center());
    QTest::qWait(300);
    EXPECT_EQ(TipOnScreen(), nullptr);

    // A click silences the tip only for the tool it hit; another tool still shows its own.
    Hover(&m_second);
    ASSERT_NE(WaitForTip(), nullptr);
    EXPECT_EQ(m_tip.ShownTip()->text(), "second");
    HoverNothing(&m_window);
    EXPECT_EQ(TipOnScreen(), nullptr);
}

TEST_F(ToolTipControl, TextOnRequestAndNothingForAnEmptyText) {
    // Changed after the tool was added, so a text fetched once in AddWindowTool() would fail here.
    m_strSecond = QStringLiteral("asked now");
    Hover(&m_second);
    ASSERT_NE(WaitForTip(), nullptr);
    EXPECT_EQ(m_tip.ShownTip()->text(), "asked now");
    // The mouse has to leave before the text changes, so that the next Hover() enters the tool
    // anew.
    HoverNothing(&m_window);
    m_strSecond.clear();
    Hover(&m_second);
    QTest::qWait(300);
    EXPECT_EQ(TipOnScreen(), nullptr);
}

TEST_F(ToolTipControl, LinesBreakAtSpacesLineFeedsAndInsideLongWords) {
    const struct {
        const char* m_name;
        QString m_text;
        QStringList m_lines; // empty: only the limits are checked
    } cases[] = {
        {"short", QStringLiteral("watts"), {QStringLiteral("watts")}},
        {"line_feed",
         QStringLiteral("Title: None\nNotes: None"),
         {QStringLiteral("Title: None"), QStringLiteral("Notes: None")}},
        {"cr_lf", QStringLiteral("one\r\ntwo"), {QStringLiteral("one"), QStringLiteral("two")}},
        {"markup_as_typed",
         QStringLiteral("<b>Pump</b> &amp;"),
         {QStringLiteral("<b>Pump</b> &amp;")}},
        {"words", QStringLiteral("a tip of many words that cannot all stand on one line"), {}},
        {"one_long_word",
         QStringLiteral("https://www.example.com/electricity/monthly/"
                        "epm_table_grapher.php?t=epmt_5_6_a"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        m_strSecond = c.m_text;
        // Leaving puts away the tip of the last case; WaitForTip() would otherwise return it at
        // once with the old text.
        HoverNothing(&m_window);
        Hover(&m_second);
        const QLabel* tip = WaitForTip();
        ASSERT_NE(tip, nullptr);
        // The label keeps the text as given, even "\r\n"; the breaks are seen only in
        // ShownLines().
        EXPECT_EQ(tip->text(), c.m_text);
        EXPECT_EQ(tip->textFormat(), Qt::PlainText);
        EXPECT_LE(tip->width(), 150);
        const QStringList lines = m_tip.ShownLines();
        if (!c.m_lines.isEmpty()) {
            EXPECT_EQ(lines, c.m_lines);
        } else {
            // Where these texts break depends on the font, so the test checks what must hold for
            // any font: more than one line, no lost characters and no line wider than the limit.
            EXPECT_GT(lines.size(), 1);
            // Nothing is lost at the breaks but the spaces.
            QString text = c.m_text;
            // Spaces are taken out of both sides, because a break may swallow one: "a tip" and "of
            // many" join to "atipofmany". The copy is needed since remove() changes its string.
            EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')),
                      text.remove(QLatin1Char(' ')));
            for (const QString& line : lines)
                EXPECT_LE(tip->fontMetrics().horizontalAdvance(line), 150) << line.toStdString();
        }
    }
}

using WindowTips = WindowTest;

TEST_F(WindowTips, AsTheWindowSetsThem) {
    Start();
    const platform::CToolTipPlus& tips = m_dlg->ToolTip();
    EXPECT_EQ(tips.MaxTipWidth(), 150);
    EXPECT_EQ(tips.InitialDelay(), 100);
    EXPECT_EQ(tips.AutoPop(), 4000);
}

TEST_F(WindowTips, TitleShowsAsTypedWithNotesOnTheirOwnLine) {
    Start();
    // Set after the window opened, so the tip must build its text from the state when it is shown.
    m_dlg->State().m_strTitle = "<b>Pump";
    m_dlg->State().m_strNotes = "Fan";
    Hover(Item(idc::kNotes));
    const QLabel* tip = WaitForTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "Title: <b>Pump\nNotes: Fan");
    EXPECT_EQ(tip->textFormat(), Qt::PlainText);
    EXPECT_EQ(m_dlg->ToolTip().ShownLines(), QStringList({"Title: <b>Pump", "Notes: Fan"}));
}

TEST_F(WindowTips, RatePageAddressWrapsWithinTheWidth) {
    Start();
    // The width check needs the long default address; another one might fit on a single line.
    ASSERT_EQ(m_dlg->m_strRatePage, kDefaultRatePage);
    Hover(Item(idc::kRateInfo));
    const QLabel* tip = WaitForTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_LE(tip->width(), 150);
    EXPECT_GT(m_dlg->ToolTip().ShownLines().size(), 1);
}

// Qt by default shows tips only in the active window, so the calculator has to allow them
// elsewhere.
TEST_F(WindowTips, ShowWhileTheWindowIsInactive) {
    Start();
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ASSERT_TRUE(MakeActive(&other));
    // Without this check the test could pass with the calculator still active and prove nothing.
    ASSERT_FALSE(m_dlg->isActiveWindow());
    Hover(Item(1032)); // "&rpm"
    const QLabel* tip = WaitForTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "revolutions per minute");
}

} // namespace
} // namespace vorn
