// The Set Precision and the Title and Notes dialogs, alone and from the
// window's buttons.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QTextBlock>

#include "platform/edit.h"
#include "platform/multiline_edit.h"
#include "platform/updown.h"
#include "window/dlg_title_notes.h"
#include "window/precision_dlg.h"
#include "window_fixture.h"

namespace vorn {
namespace {

// A dialog opened as the window opens it, but shown without a loop of its
// own so the test can work it.
class PrecisionDialog : public WindowTest {
protected:
    // Follows a fixed order: settings into m_precision, then OnInitDialog() to carry them into the
    // controls, then show(), which returns at once. A second call destroys the previous dialog, so
    // a reference from an earlier call must not be used after it. The dialog outlives its closing,
    // which lets tests read result() and m_precision afterwards.
    CPrecisionDlg& Open(PrecisionSettings precision) {
        m_precisionDlg = std::make_unique<CPrecisionDlg>();
        m_precisionDlg->m_precision = precision;
        m_precisionDlg->OnInitDialog();
        m_precisionDlg->show();
        return *m_precisionDlg;
    }
    void ClickIn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    std::unique_ptr<CPrecisionDlg> m_precisionDlg;
};

TEST_F(PrecisionDialog, AutoGreysThePlaces) {
    CPrecisionDlg& dlg = Open({PrecisionType::Auto, 3, true});
    // The stored 3 is still shown, although Auto leaves it disabled.
    EXPECT_EQ(dlg.PlacesEdit().text(), "3");
    EXPECT_FALSE(dlg.PlacesEdit().isEnabled());
    EXPECT_FALSE(dlg.PlacesUpDown().isEnabled());
    EXPECT_TRUE(dlg.Item<QAbstractButton>(1035)->isChecked());
    EXPECT_TRUE(dlg.Item<QAbstractButton>(1040)->isChecked());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PrecisionDialog, PlacesAreReadOnlyOnTheFaceGrey) {
    for (PrecisionType type : {PrecisionType::Auto, PrecisionType::Fixed}) {
        CPrecisionDlg& dlg = Open({type, 3, true});
        const QImage places = dlg.PlacesEdit().grab().toImage();
        // One pixel stands for the background, three in from the right edge at half height. The
        // colour must be the same for both types, although Fixed enables the field and Auto does
        // not.
        EXPECT_EQ(places.pixelColor(places.width() - 3, places.height() / 2), platform::FaceColor())
            << static_cast<int>(type);
    }
}

TEST_F(PrecisionDialog, FixedEnablesTheArrowsWhichStopAtSix) {
    CPrecisionDlg& dlg = Open({PrecisionType::Auto, 5, true});
    ClickIn(dlg.GetDlgItem(1037));
    EXPECT_TRUE(dlg.PlacesEdit().isEnabled());
    EXPECT_TRUE(dlg.PlacesUpDown().isEnabled());
    platform::CUpDown& arrows = dlg.PlacesUpDown();
    // Two pixels below the top edge lies on the upper arrow, which counts up.
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(arrows.width() / 2, 2));
    EXPECT_EQ(dlg.PlacesEdit().text(), "6");
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(arrows.width() / 2, 2));
    EXPECT_EQ(dlg.PlacesEdit().text(), "6");
    dlg.PlacesEdit().setFocus();
    // The Down key works the arrows while the focus is in the field, so 6 becomes 5.
    QTest::keyClick(&dlg.PlacesEdit(), Qt::Key_Down);
    EXPECT_EQ(dlg.PlacesEdit().text(), "5");
    ClickIn(dlg.GetDlgItem(1040)); // separators off
    ClickIn(dlg.GetDlgItem(1));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // OK writes all three settings back: the type clicked, the places left by the arrows and the
    // separators switched off.
    EXPECT_EQ(dlg.m_precision, (PrecisionSettings{PrecisionType::Fixed, 5, false}));
}

// The limit of 6 binds only the arrows. OK checks for 0 to 10, so a stored 8 is shown and kept
// unchanged.
TEST_F(PrecisionDialog, EightStoredPlacesAreAccepted) {
    CPrecisionDlg& dlg = Open({PrecisionType::Scientific, 8, false});
    EXPECT_EQ(dlg.PlacesEdit().text(), "8");
    ClickIn(dlg.GetDlgItem(1));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_precision.m_nPlaces, 8);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PrecisionDialog, TwelveStoredPlacesAreRefusedUntilCancel) {
    CPrecisionDlg& dlg = Open({PrecisionType::Fixed, 12, true});
    // This first message comes from opening the dialog, before anything is clicked, because 12
    // lies outside 0 to 10.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Enter an integer between 0 and 10.");
    ClickIn(dlg.GetDlgItem(1));
    EXPECT_EQ(m_messages.size(), 2u);
    EXPECT_TRUE(dlg.isVisible());
    // After a refusal the focus goes to the field that has to be corrected.
    EXPECT_EQ(dlg.focusWidget(), &dlg.PlacesEdit());
    ClickIn(dlg.GetDlgItem(2));
    // Cancel must not check the places, or a bad stored value would leave no way out of the
    // dialog.
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(PrecisionDialog, PlacesThatAreNoNumberAreRefused) {
    CPrecisionDlg& dlg = Open({PrecisionType::Fixed, 2, true});
    // Text that is no number gets its own message, different from the one for a number out of
    // range.
    dlg.PlacesEdit().SetText("two");
    ClickIn(dlg.GetDlgItem(1));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Enter an integer.");
    EXPECT_TRUE(dlg.isVisible());
}

// Works the window's modal dialogs from inside their own loop.
class WindowDialogs : public WindowTest {
protected:
    // Runs `work` on the modal dialog of type T once it is open; a dialog
    // that never opens, or stays open, fails the test.
    template <typename T> void WhenOpen(std::function<void(T&)> work) {
        // Must be called before the click that opens the dialog, because that click returns only
        // when the dialog has closed. The guard is stopped first, as a modal dialog is expected
        // this time.
        m_modalGuard.stop();
        // Reset on each call, so a second dialog in the same test cannot pass on the first one's
        // success.
        m_bWorked = false;
        // A zero timer fires only when an event loop runs next, which is the dialog's own loop
        // once it is open.
        QTimer::singleShot(0, [this, work] {
            auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
            // The cast gives null for another kind of dialog as well as for none. The assertion
            // leaves only this lambda, so m_bWorked stays false and the test's own check fails
            // too.
            ASSERT_NE(dlg, nullptr);
            work(*dlg);
            m_bWorked = true;
        });
        // Closing the dialog after five seconds lets the blocked click return, so a failure is
        // reported instead of a hang. The lambda captures nothing and does not depend on the
        // fixture when it fires.
        QTimer::singleShot(5000, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a dialog stayed open";
                modal->close();
            }
        });
    }
    bool m_bWorked = false;
};

TEST_F(WindowDialogs, PrecisionFromTheWindowReformatsEveryText) {
    Start();
    Type(idc::kSpeed, "1750");
    Type(idc::kTorque, "1000");
    ASSERT_EQ(Text(idc::kPower), "20,705.5513");
    // The work is only queued here; it runs during the click on the Precision button below.
    WhenOpen<CPrecisionDlg>([](CPrecisionDlg& dlg) {
        QTest::mouseClick(dlg.GetDlgItem(1037), Qt::LeftButton); // Fixed
        QTest::mouseClick(dlg.GetDlgItem(1040), Qt::LeftButton); // no separators
        QTest::mouseClick(dlg.GetDlgItem(1), Qt::LeftButton);
    });
    Click(idc::kPrecision);
    EXPECT_TRUE(m_bWorked);
    // With no decimal places and no separators, 20,705.5513 rounds up to 20706.
    EXPECT_EQ(Text(idc::kPower), "20706");
    EXPECT_EQ(Text(1030), "20706");
    EXPECT_EQ(Text(idc::kSpeed), "1750"); // the known texts keep what was typed
}

TEST_F(WindowDialogs, CancelledPrecisionChangesNothing) {
    Start();
    Type(idc::kSpeed, "1750");
    Type(idc::kTorque, "10");
    // A copy taken before the dialog opens, so that the comparison is with the old settings and
    // not with the state itself.
    const PrecisionSettings before = m_dlg->State().m_precision;
    WhenOpen<CPrecisionDlg>([](CPrecisionDlg& dlg) {
        // Changes the choice inside the dialog first; without that, Cancel would have nothing to
        // discard.
        QTest::mouseClick(dlg.GetDlgItem(1036), Qt::LeftButton);
        QTest::mouseClick(dlg.GetDlgItem(2), Qt::LeftButton);
    });
    Click(idc::kPrecision);
    EXPECT_TRUE(m_bWorked);
    EXPECT_EQ(m_dlg->State().m_precision, before);
    // A hundredth of the torque in the test above gives a hundredth of its power, still with four
    // decimals.
    EXPECT_EQ(Text(idc::kPower), "207.0555");
}

TEST_F(WindowDialogs, TitleAndNotesComeBackOnlyOnOk) {
    Start();
    WhenOpen<CDlgTitleNotes>([](CDlgTitleNotes& dlg) {
        QTest::keyClicks(dlg.GetDlgItem(1061), "Pump 4");
        QTest::mouseClick(dlg.GetDlgItem(2), Qt::LeftButton);
    });
    Click(idc::kNotes);
    EXPECT_TRUE(m_bWorked);
    // The title typed before Cancel must be gone, so the second dialog can be given the same text
    // again.
    EXPECT_EQ(m_dlg->State().m_strTitle, "");

    WhenOpen<CDlgTitleNotes>([](CDlgTitleNotes& dlg) {
        QTest::keyClicks(dlg.GetDlgItem(1062), "Line one");
        QTest::keyClick(dlg.GetDlgItem(1062), Qt::Key_Return); // a new line, not OK
        QTest::keyClicks(dlg.GetDlgItem(1062), "two");
        // Shows that Return in the notes did not close the dialog before the title is typed.
        ASSERT_TRUE(dlg.isVisible());
        dlg.GetDlgItem(1061)->setFocus();
        QTest::keyClicks(dlg.GetDlgItem(1061), "Pump 4");
        QTest::keyClick(dlg.GetDlgItem(1061), Qt::Key_Return); // OK
    });
    Click(idc::kNotes);
    EXPECT_TRUE(m_bWorked);
    EXPECT_EQ(m_dlg->State().m_strTitle, "Pump 4");
    // The line break made with Return is stored as a carriage return and a line feed.
    EXPECT_EQ(m_dlg->State().m_strNotes, "Line one\r\ntwo");
    // The tooltip separates its own two parts with a bare line feed but passes the notes on with
    // their stored line ends.
    EXPECT_EQ(m_dlg->OnToolTipNeedText(idc::kNotes).toStdString(),
              "Title: Pump 4\nNotes: Line one\r\ntwo");
}

TEST(TitleNotesDialog, PastesTakeThePartThatFitsAndCanBeUndone) {
    CDlgTitleNotes dlg;
    dlg.OnInitDialog();
    dlg.show();
    auto* title = dlg.Item<platform::CEdit>(1061);
    // 400 wide letters are far more than the title box can show, so the paste has to be cut.
    QGuiApplication::clipboard()->setText(QString(400, QLatin1Char('W')));
    title->setFocus();
    QTest::keySequence(title, QKeySequence::Paste);
    // The bounds are loose because the number that fits depends on the font; the width check below
    // is the exact rule.
    EXPECT_GT(title->text().size(), 5);
    EXPECT_LT(title->text().size(), 400);
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());

    auto* notes = dlg.Item<platform::CMultiLineEdit>(1062);
    notes->setFocus();
    // Typed before the paste so that the undo history has two separate steps to take back.
    QTest::keyClicks(notes, "first");
    QString many;
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral(" pasted line %1\r\n").arg(i);
    QGuiApplication::clipboard()->setText(many);
    QTest::keySequence(notes, QKeySequence::Paste);
    const QString pasted = notes->toPlainText();
    // The field's own text has plain line feeds where the clipboard had carriage returns as well.
    EXPECT_TRUE(pasted.startsWith("first pasted line 0\n")) << pasted.toStdString();
    EXPECT_LT(pasted.size(), QString("first" + many).size());
    EXPECT_TRUE(notes->Fits(pasted));
    // Shows that the box was really filled: with roughly twice as much text again added, it no
    // longer fits.
    EXPECT_FALSE(notes->Fits(pasted + many.left(2 * (pasted.size() + 1))));

    // A key with no room left does nothing, and the history is still there.
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClick(notes, Qt::Key_Return);
    // Three refused Returns must leave the text as the paste left it.
    EXPECT_EQ(notes->toPlainText(), pasted);
    // Takes back the whole cut paste in one step. Had the refused keys entered the history, this
    // would undo one of them instead.
    QTest::keySequence(notes, QKeySequence::Undo);
    EXPECT_EQ(notes->toPlainText(), "first");
    QTest::keySequence(notes, QKeySequence::Undo);
    EXPECT_EQ(notes->toPlainText(), "");
}

TEST(TitleNotesDialog, LineCountIsTheBoxsOwn) {
    CDlgTitleNotes dlg;
    dlg.OnInitDialog();
    dlg.show();
    auto* notes = dlg.Item<platform::CMultiLineEdit>(1062);
    // Covers no text, one line, a hard break, a wrap between words, and 120 letters without a
    // space, which can only be broken inside the word.
    for (const QString& text : {QString(), QStringLiteral("one line"), QStringLiteral("two\nlines"),
                                QStringLiteral("a line long enough to be broken at the box's "
                                               "right edge by the wrapping of its words"),
                                QString(120, QLatin1Char('x'))}) {
        notes->SetText(text);
        int laidOut = 0;
        for (QTextBlock b = notes->document()->begin(); b.isValid(); b = b.next()) {
            // Called for its effect, not its result: it makes Qt lay the block out, and without
            // that the line count below could be out of date.
            notes->document()->documentLayout()->blockBoundingRect(b);
            laidOut += b.layout()->lineCount();
        }
        // LineCount() works from the text alone and has to agree with the lines Qt really laid
        // out, summed over all blocks.
        EXPECT_EQ(notes->LineCount(text), laidOut) << text.toStdString();
    }
}

TEST(TitleNotesDialog, FieldsTakeOnlyWhatFitsTheirBoxes) {
    CDlgTitleNotes dlg;
    dlg.OnInitDialog();
    dlg.show();
    auto* title = dlg.Item<platform::CEdit>(1061);
    // The same limit as for a paste, but met one key at a time: letters are taken until the next
    // one would not fit.
    QTest::keyClicks(title, QString(400, QLatin1Char('W')));
    EXPECT_GT(title->text().size(), 5);
    EXPECT_LT(title->text().size(), 400);
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());

    auto* notes = dlg.Item<platform::CMultiLineEdit>(1062);
    // Tries for 41 lines, 40 of text and an empty one after the last Return.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClicks(notes, "line");
        QTest::keyClick(notes, Qt::Key_Return);
    }
    // A text with n line feeds has n + 1 lines.
    const int lines = static_cast<int>(notes->toPlainText().count(QLatin1Char('\n'))) + 1;
    // At least two lines show that Return works at all; fewer than 40 show that it stops at the
    // box's height.
    EXPECT_GE(lines, 2);
    EXPECT_LT(lines, 40);
}

} // namespace
} // namespace vorn
