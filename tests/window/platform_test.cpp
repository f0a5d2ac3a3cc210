// The platform layer: dialog units, the template's controls, edits and the
// desktop hand-offs.

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/shell.h"
#include "platform/window_placement.h"
#include "platform/window_timers.h"
#include "res/resource_ids.h"
#include "window_fixture.h"

namespace vorn {
namespace {

TEST(DialogUnits, ConvertWithTheFontsBaseUnits) {
    const platform::DialogBaseUnits units{6, 13};
    EXPECT_EQ(platform::DialogToPixels({7, 7, 268, 286}, units), QRect(11, 11, 402, 465));
    EXPECT_EQ(platform::DialogToPixels({0, 0, 593, 300}, units), QRect(0, 0, 890, 488));
}

TEST(DialogUnits, TemplateFontGivesTahomaLikeUnits) {
    const res::DialogTemplate* t = res::FindDialogTemplate(res::kIddVornDialog);
    ASSERT_NE(t, nullptr);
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
    EXPECT_EQ(built.RadioIndex(1124), -1);
    built.SetRadioIndex(1124, 3);
    EXPECT_EQ(built.RadioIndex(1124), 3);
    EXPECT_TRUE(built.Item<QAbstractButton>(1125)->isChecked());
    built.SetRadioIndex(1124, 9);
    EXPECT_EQ(built.RadioIndex(1124), -1);
    // The torque group runs in its template order, not by identifier.
    built.SetRadioIndex(1018, 6);
    EXPECT_TRUE(built.Item<QAbstractButton>(1047)->isChecked());
    EXPECT_EQ(built.RadioIndex(4242), -1);
}

TEST(Edit, LimitHoldsForTypingNotForTheProgram) {
    platform::CEdit edit;
    edit.SetLimitText(5);
    edit.show();
    QTest::keyClicks(&edit, "1234567");
    EXPECT_EQ(edit.text(), "12345");
    edit.SetText("123456789");
    EXPECT_EQ(edit.text(), "123456789");
}

TEST(Edit, ProgramWritesAreNoEdits) {
    platform::CEdit edit;
    int edits = 0;
    QObject::connect(&edit, &platform::CEdit::userEdited, [&] { ++edits; });
    edit.SetText("42");
    edit.setText("43");
    EXPECT_EQ(edits, 0);
    edit.show();
    QTest::keyClick(&edit, '4');
    EXPECT_EQ(edits, 1);
}

TEST(Edit, WritingTheSameTextKeepsTheCaret) {
    platform::CEdit edit;
    edit.SetText("1750");
    edit.setCursorPosition(2);
    edit.SetText("1750");
    EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST(Shell, OnlyWebAndMailAddressesAreHandedOn) {
    std::vector<QUrl> opened;
    platform::SetOpenHook([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_GT(platform::ShellOpenAddress("https://www.example.com/rates"), 32);
    EXPECT_GT(platform::ShellOpenAddress("mailto:sales@halvern.example"), 32);
    EXPECT_LE(platform::ShellOpenAddress("file:///bin/sh"), 32);
    EXPECT_LE(platform::ShellOpenAddress("/usr/bin/xterm"), 32);
    EXPECT_LE(platform::ShellOpenAddress(""), 32);
    EXPECT_LE(platform::ShellOpenAddress("https://example.com/" + QString(300, 'a')), 32);
    EXPECT_LE(platform::ShellOpenDocument("/no/such/folder/Vorn Manual.pdf"), 32);
    EXPECT_EQ(opened.size(), 2u);
    platform::SetOpenHook({});
}

TEST(WindowTimers, TicksNameTheirTimerUntilItIsKilled) {
    std::vector<int> ticks;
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
    QCoreApplication::processEvents();
    timers.KillTimer(3);
    EXPECT_FALSE(timers.IsTimerSet(3));
    EXPECT_FALSE(timers.IsTimerSet(7));
    EXPECT_EQ(timers.Interval(3), 0);
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 7), 1);
    EXPECT_GE(std::count(ticks.begin(), ticks.end(), 3), 1);
    const std::size_t seen = ticks.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks.size(), seen);
}

TEST(Placement, WindowsOnAScreenStayWhereTheyAre) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect on(screen.left() + 10, screen.top() + 20, 300, 200);
    EXPECT_EQ(platform::OntoAScreen(on), on);
    const QRect partly(screen.left() - 100, screen.top() + 20, 300, 200);
    EXPECT_EQ(platform::OntoAScreen(partly), partly);
    const QRect gone(screen.right() + 5000, screen.top() + 20, 300, 200);
    const QRect back = platform::OntoAScreen(gone);
    EXPECT_TRUE(screen.contains(back.topLeft()));
    EXPECT_EQ(back.size(), gone.size());
}

} // namespace
} // namespace vorn
