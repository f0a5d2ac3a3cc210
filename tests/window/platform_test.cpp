// The platform layer: dialog units, the template's controls, edits and the
// desktop hand-offs.

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "platform/context_menu_keys.h"
#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/shell.h"
#include "platform/updown.h"
#include "platform/window_placement.h"
#include "platform/window_timers.h"
#include "res/resource_ids.h"
#include "window_fixture.h"

namespace vorn {
namespace {

TEST(DialogUnits, ConvertWithTheFontsBaseUnits) {
    const platform::DialogBaseUnits units{6, 13};
    // Horizontal units are quarters of cx and vertical ones eighths of cy, rounded to the nearest
    // pixel: 7 * 6 / 4 = 10.5 gives 11, while 7 * 13 / 8 = 11.375 also gives 11. The height 286 *
    // 13 / 8 = 464.75 becomes 465, so cutting toward zero would fail here.
    EXPECT_EQ(platform::DialogToPixels({7, 7, 268, 286}, units), QRect(11, 11, 402, 465));
    EXPECT_EQ(platform::DialogToPixels({0, 0, 593, 300}, units), QRect(0, 0, 890, 488));
}

TEST(DialogUnits, TemplateFontGivesTahomaLikeUnits) {
    const res::DialogTemplate* t = res::FindDialogTemplate(res::kIddVornDialog);
    ASSERT_NE(t, nullptr);
    // The font is the one named by the template, so this range also catches a fallback to some
    // much larger font, which would stretch the whole dialog.
    const platform::DialogBaseUnits units = platform::BaseUnits(platform::TemplateFont(*t));
    // Whatever font stands in, the units are those of a small dialog font.
    EXPECT_GE(units.cx, 5);
    EXPECT_LE(units.cx, 8);
    EXPECT_GE(units.cy, 11);
    EXPECT_LE(units.cy, 16);
}

TEST(Dialog, RadioGroupsExchangeIndexes) {
    // The base class builds nothing until asked; a window does this itself.
    struct Builder : platform::CDialog {
        Builder() : CDialog(res::kIddVornDialog) { CreateControls(); }
    } built;
    // Minus one stands for a group with no button checked. The same answer comes back below for an
    // identifier that belongs to no control.
    EXPECT_EQ(built.RadioIndex(1124), -1);
    built.SetRadioIndex(1124, 3);
    EXPECT_EQ(built.RadioIndex(1124), 3);
    // Index 3 of the group starting at 1124 is button 1125, so an index can't be turned into an
    // identifier by adding it to the first one.
    EXPECT_TRUE(built.Item<QAbstractButton>(1125)->isChecked());
    // An index past the group's end clears the selection instead of keeping button 3 checked or
    // failing.
    built.SetRadioIndex(1124, 9);
    EXPECT_EQ(built.RadioIndex(1124), -1);
    // The torque group runs in its template order, not by identifier.
    built.SetRadioIndex(1018, 6);
    EXPECT_TRUE(built.Item<QAbstractButton>(1047)->isChecked());
    EXPECT_EQ(built.RadioIndex(4242), -1);
}

TEST(Dialog, ControlsTakeTheTemplateFontAndLeaveTheApplicationsAlone) {
    // The dialog's font stands in as the application's while the controls
    // are made; afterwards everything else has the application's own again.
    const QFont before = QGuiApplication::font();
    struct Builder : platform::CDialog {
        Builder() : CDialog(res::kIddVornDialog) { CreateControls(); }
    } built;
    EXPECT_EQ(QGuiApplication::font(), before);
    // A widget made after the dialog takes whatever font the application has now, so it would show
    // a template font that had been left in place.
    const QLabel later;
    EXPECT_EQ(later.font(), before);
    // Without this the comparison above would prove nothing on a desktop whose own font is Tahoma.
    EXPECT_NE(later.font().family(), "Tahoma");
    for (int id : {1114, 1124, 1032}) { // a field, a radio button, a unit's button
        SCOPED_TRACE(id);
        EXPECT_EQ(built.GetDlgItem(id)->font().family(), "Tahoma");
        EXPECT_EQ(built.GetDlgItem(id)->font(), built.font());
    }
}

TEST(Edit, LimitHoldsForTypingNotForTheProgram) {
    platform::CEdit edit;
    edit.SetLimitText(5);
    edit.show();
    QTest::keyClicks(&edit, "1234567");
    EXPECT_EQ(edit.text(), "12345");
    // The limit of 5 restrains the keyboard alone: a program write of 9 characters goes in uncut.
    edit.SetText("123456789");
    EXPECT_EQ(edit.text(), "123456789");
}

// The room for a paste is the limit less the characters that stay, and a selection counts as room
// because the paste replaces it. With 10 characters, 5 of them selected, and a limit of 25, the
// paste may bring 20. The text after the caret is kept, and the pasted text loses its tail.
TEST(Edit, PasteTakesThePartThatFits) {
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString digits30 = QStringLiteral("123456789012345678901234567890");
    const struct {
        const char* m_name;
        QString m_before;
        int m_nCaret;
        int m_nSelected; // characters selected from the caret on
        QString m_pasted;
        QString m_after;
    } cases[] = {
        {"whole_when_it_fits", "12", 1, 0, "ab", "1ab2"},
        {"into_an_empty_field", "", 0, 0, digits30, digits30.left(25)},
        {"between_two_characters", "12", 1, 0, letters, "1" + letters.left(23) + "2"},
        {"over_a_selection", "1234567890", 2, 5, letters, "12" + letters.left(20) + "890"},
        {"nothing_into_a_full_field", digits30.left(25), 25, 0, "x", digits30.left(25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        platform::CEdit edit;
        edit.SetLimitText(25);
        edit.show();
        // The paste arrives as a key sequence, so the field takes the focus first.
        edit.setFocus();
        edit.SetText(c.m_before);
        edit.setSelection(c.m_nCaret, c.m_nSelected);
        if (c.m_nSelected == 0)
            edit.setCursorPosition(c.m_nCaret);
        // The clipboard is shared by the whole application, so every case fills it anew just
        // before pasting.
        QGuiApplication::clipboard()->setText(c.m_pasted);
        QTest::keySequence(&edit, QKeySequence::Paste);
        EXPECT_EQ(edit.text(), c.m_after);
    }
}

// Text already over the limit must survive a refused key whole, not be cut back to 5. Backspace
// still works although the 8 characters left are also too many.
TEST(Edit, TooLongProgramTextCanBeShortenedNotLengthened) {
    platform::CEdit edit;
    edit.SetLimitText(5);
    edit.show();
    edit.setFocus();
    edit.SetText("123456789");
    edit.setCursorPosition(9);
    QTest::keyClick(&edit, '0');
    EXPECT_EQ(edit.text(), "123456789");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12345678");
}

TEST(Edit, ProgramWritesAreNoEdits) {
    platform::CEdit edit;
    int edits = 0;
    QObject::connect(&edit, &platform::CEdit::userEdited, &edit, [&] { ++edits; });
    edit.SetText("42");
    // Qt's own setText is checked beside SetText, since code holding the field as a plain
    // QLineEdit may call either.
    edit.setText("43");
    EXPECT_EQ(edits, 0);
    edit.show();
    QTest::keyClick(&edit, '4');
    EXPECT_EQ(edits, 1);
}

// QLineEdit::setText moves the caret to the end, which would be 4 here. Rewriting an unchanged
// value must leave it at 2, or a refresh during typing would throw the user's caret about.
TEST(Edit, WritingTheSameTextKeepsTheCaret) {
    platform::CEdit edit;
    edit.SetText("1750");
    edit.setCursorPosition(2);
    edit.SetText("1750");
    EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST(UpDown, HeldArrowRepeatsAndShowsItselfPressed) {
    QWidget host;
    platform::CEdit buddy(&host);
    platform::CUpDown arrows(&host);
    buddy.setGeometry(0, 0, 60, 22);
    arrows.setGeometry(60, 0, 16, 22);
    arrows.SetBuddy(&buddy, false);
    arrows.SetRange(0, 100);
    buddy.SetText("0");
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Kept as the reference picture: the pressed arrow must differ from it, and the released one
    // must match it again pixel for pixel.
    const QImage released = arrows.grab().toImage();

    // The arrows are 22 pixels high, so y = 3 lies well within the upper one.
    const QPoint up(arrows.width() / 2, 3);
    QTest::mousePress(&arrows, Qt::LeftButton, {}, up);
    EXPECT_EQ(buddy.text(), "1"); // the first step comes with the press
    EXPECT_EQ(arrows.PressedArrow(), 1);
    EXPECT_NE(arrows.grab().toImage(), released);
    // Reaching 4 takes three more steps after the press, with no further mouse event. The wait
    // ends as soon as they have come; 5 seconds is only the upper bound.
    EXPECT_TRUE(QTest::qWaitFor([&] { return buddy.text().toInt() >= 4; }, 5000));
    QTest::mouseRelease(&arrows, Qt::LeftButton, {}, up);
    const QString stopped = buddy.text();
    // qWait keeps the event loop running, so a repeat timer that outlived the release would step
    // the buddy during this time.
    QTest::qWait(400);
    EXPECT_EQ(buddy.text(), stopped);
    EXPECT_EQ(arrows.PressedArrow(), 0);
    EXPECT_EQ(arrows.grab().toImage(), released);
}

TEST(Edit, GroundIsWhiteOnlyWhileEditable) {
    // The state is set before the field is first shown (as a dialog builds
    // it) or while it is on screen.
    const struct {
        const char* m_name;
        bool m_bReadOnly;
        bool m_bEnabled;
        bool m_bWhileShown;
        QColor m_ground;
    } cases[] = {
        {"editable", false, true, false, Qt::white},
        {"read_only", true, true, false, platform::FaceColor()},
        {"disabled", false, false, false, platform::FaceColor()},
        {"read_only_disabled", true, false, false, platform::FaceColor()},
        {"read_only_while_shown", true, true, true, platform::FaceColor()},
        {"disabled_while_shown", false, false, true, platform::FaceColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        platform::CEdit edit;
        edit.resize(60, 22);
        // Showing the field first makes the state changes below act on a visible widget; in the
        // other cases they come before its first show.
        if (c.m_bWhileShown)
            edit.show();
        edit.SetReadOnly(c.m_bReadOnly);
        edit.setEnabled(c.m_bEnabled);
        edit.show();
        const QImage image = edit.grab().toImage();
        // The field is empty, so its middle pixel is bare ground with no text or frame over it.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), c.m_ground);
    }
}

TEST(Edit, GroundOfItsDialogOnceReadOnly) {
    // Read-only, then given the dialog's ground, then editable again: the
    // ground follows, shown or not yet shown.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not yet shown");
        platform::CEdit edit;
        edit.resize(60, 22);
        if (shown)
            edit.show();
        edit.SetReadOnly(true);
        // The colour arrives after the field has become read-only, so it has to take effect at
        // once and not wait for the next change of state.
        edit.SetReadOnlyColor(QColor(212, 208, 200));
        QImage image = edit.grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(212, 208, 200));
        // The dialog's colour applies to the read-only state alone: an editable field goes back to
        // white even though the colour is still set.
        edit.SetReadOnly(false);
        image = edit.grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
    }
}

TEST(ContextMenuKeys, OpenTheFocusedControlsOwnMenuOrTheWindows) {
    struct Menus : QWidget {
        using QWidget::QWidget;
        void contextMenuEvent(QContextMenuEvent* event) override {
            reasons.push_back(event->reason());
        }
        std::vector<QContextMenuEvent::Reason> reasons;
    };
    Menus window;
    Menus own(&window);
    QLineEdit field(&window);
    own.setFocusPolicy(Qt::StrongFocus);
    own.setGeometry(0, 0, 50, 20);
    field.setGeometry(0, 30, 50, 20);
    platform::RouteContextMenuKeys(&window);
    platform::MarkOwnContextMenu(&own);
    window.show();
    // Keyboard focus needs an active window, so the setFocus calls below depend on this.
    ASSERT_TRUE(MakeActive(&window));

    own.setFocus();
    QTest::keyClick(&own, Qt::Key_Menu);
    QTest::keyClick(&own, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(own.reasons.size(), 2u);
    // The marked control takes the key by itself; the window must not open a second menu for the
    // same press.
    EXPECT_TRUE(window.reasons.empty());

    // Qt's own menu of a text field is not the program's: the window's opens.
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Menu);
    QTest::keyClick(&field, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(&field, Qt::Key_F10); // F10 alone is no menu key
    // Two, not three, because plain F10 is left out. This is an ASSERT since the next lines index
    // into the vector.
    ASSERT_EQ(window.reasons.size(), 2u);
    EXPECT_EQ(window.reasons[0], QContextMenuEvent::Keyboard);
    EXPECT_EQ(own.reasons.size(), 2u);
}

TEST(Shell, OnlyWebAndMailAddressesAreHandedOn) {
    std::vector<QUrl> opened;
    // The hook stands in for the desktop, so nothing is really opened. It reports success for
    // whatever reaches it, which means a refusal below has to come from the address check itself.
    platform::SetOpenHook([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_GT(platform::ShellOpenAddress("https://www.example.com/rates"), 32);
    // Results follow ShellExecute: above 32 is success, 32 or less is failure.
    EXPECT_GT(platform::ShellOpenAddress("mailto:sales@halvern.example"), 32);
    EXPECT_LE(platform::ShellOpenAddress("file:///bin/sh"), 32);
    EXPECT_LE(platform::ShellOpenAddress("/usr/bin/xterm"), 32);
    EXPECT_LE(platform::ShellOpenAddress(""), 32);
    // A web scheme alone is not enough: this address has 320 characters and is refused for its
    // length.
    EXPECT_LE(platform::ShellOpenAddress("https://example.com/" + QString(300, 'a')), 32);
    EXPECT_LE(platform::ShellOpenDocument("/no/such/folder/Vorn Manual.pdf"), 32);
    // Only the two accepted addresses reached the hook; the others were turned down before it was
    // called.
    EXPECT_EQ(opened.size(), 2u);
    // The hook holds a reference to the local vector, so it must be removed before the test
    // returns.
    platform::SetOpenHook({});
}

TEST(WindowTimers, TicksNameTheirTimerUntilItIsKilled) {
    std::vector<int> ticks;
    // The handler needs the timers object, which does not exist yet when the lambda is written.
    // The pointer is filled in before events are processed, and so before a tick can use it.
    platform::CWindowTimers* self = nullptr;
    platform::CWindowTimers timers([&](int id) {
        ticks.push_back(id);
        if (id == 7)
            self->KillTimer(7); // a handler may stop the timer that called it
    });
    self = &timers;
    timers.SetTimer(7, 250);
    EXPECT_EQ(timers.Interval(7), 250);
    timers.SetTimer(7, 0); // the same number starts over with the new period
    timers.SetTimer(3, 0);
    EXPECT_TRUE(timers.IsTimerSet(7));
    EXPECT_FALSE(timers.IsTimerSet(5));
    QCoreApplication::processEvents();
    // The second pass gives timer 7 a chance to tick again, so the count of exactly 1 below shows
    // that killing it from its own handler worked.
    QCoreApplication::processEvents();
    timers.KillTimer(3);
    EXPECT_FALSE(timers.IsTimerSet(3));
    EXPECT_FALSE(timers.IsTimerSet(7));
    EXPECT_EQ(timers.Interval(3), 0);
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 7), 1);
    EXPECT_GE(std::count(ticks.begin(), ticks.end(), 3), 1);
    // Both timers are gone by now, so another pass through the event loop must add no tick.
    const std::size_t seen = ticks.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks.size(), seen);
}

TEST(Placement, WindowsOnAScreenStayWhereTheyAre) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect on(screen.left() + 10, screen.top() + 20, 300, 200);
    EXPECT_EQ(platform::OntoAScreen(on), on);
    // Starting 100 pixels left of the screen, 200 of its 300 pixels are still on it, and that is
    // enough to leave it alone.
    const QRect partly(screen.left() - 100, screen.top() + 20, 300, 200);
    EXPECT_EQ(platform::OntoAScreen(partly), partly);
    const QRect gone(screen.right() + 5000, screen.top() + 20, 300, 200);
    // A window wholly off the screen is moved but not resized. Only its top left corner is
    // required to land on the screen.
    const QRect back = platform::OntoAScreen(gone);
    EXPECT_TRUE(screen.contains(back.topLeft()));
    EXPECT_EQ(back.size(), gone.size());
}

} // namespace
} // namespace vorn
