// The About box with its mail link, and the agreement viewer.

#include <QEnterEvent>
#include <QPlainTextEdit>

#include "controls/hyper_link.h"
#include "platform/edit.h"
#include "platform/multiline_edit.h"
#include "window/about_dlg.h"
#include "window_fixture.h"

namespace vorn {
namespace {

using AboutBox = WindowTest;

// Sends the enter or leave event straight to the widget, without moving the real pointer.
// sendEvent returns after the event is handled, so the caller can check the colour at once.
void Hover(QWidget* w, bool inside) {
    if (inside) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }
}

TEST_F(AboutBox, MailLinkShowsTheAddressAndOpensAMessage) {
    CAboutDlg about;
    about.OnInitDialog();
    about.show();
    CHyperLink& link = about.Link();
    EXPECT_EQ(link.text().toStdString(), "sales@halvern.example");
    EXPECT_EQ(link.LinkTarget().toStdString(), "mailto:sales@halvern.example");
    EXPECT_EQ(link.toolTip(), link.LinkTarget());
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.TextColor(), QColor(0, 0, 255));

    Hover(&link, true);
    EXPECT_EQ(link.TextColor(), QColor(255, 0, 0));
    QTest::mouseClick(&link, Qt::LeftButton);
    // Fatal, because the next line reads m_opened[0].
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].scheme().toStdString(), "mailto");
    Hover(&link, false);
    // The third colour marks a link that has been opened: blue before, red under the pointer, this
    // one afterwards. It is checked once the pointer has left, as hovering has a colour of its
    // own.
    EXPECT_EQ(link.TextColor(), QColor(134, 60, 134));
    // The box closes about half a second after the click.
    EXPECT_TRUE(about.isVisible());
    // qWaitFor keeps the event loop running, which a delayed close needs, and returns as soon as
    // the box is hidden; 2000 ms is just the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about.isVisible(); }, 2000));
}

// A failed opening must neither keep the box on the screen nor bring up a message. The flag is set
// before the click, which is what tries to open the link.
TEST_F(AboutBox, ClosesAfterAClickEvenWhenNothingOpens) {
    m_bOpenSucceeds = false;
    CAboutDlg about;
    about.OnInitDialog();
    about.show();
    QTest::mouseClick(&about.Link(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about.isVisible(); }, 2000));
    EXPECT_TRUE(m_messages.empty());
}

// The opened state belongs to one link object: a newly built box starts out unopened and blue,
// whatever happened in the boxes before it.
TEST_F(AboutBox, EachOpeningHasAFreshLink) {
    for (int i = 0; i < 2; ++i) {
        CAboutDlg about;
        about.OnInitDialog();
        EXPECT_FALSE(about.Link().IsOpened());
        EXPECT_EQ(about.Link().TextColor(), QColor(0, 0, 255));
    }
}

TEST_F(AboutBox, AgreementIsReadOnlyAndComplete) {
    CLicense license;
    license.OnInitDialog();
    license.show();
    auto* box = license.Item<platform::CMultiLineEdit>(1017);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isReadOnly());
    const QImage ground = box->viewport()->grab().toImage();
    // Sampled three pixels in from the bottom right corner, to check the ground colour of the box.
    EXPECT_EQ(ground.pixelColor(ground.width() - 3, ground.height() - 3), platform::FaceColor());
    const std::string text = AgreementText();
    EXPECT_EQ(license.m_strText, text);
    // rfind with position 0 tries the start of the text alone, so this asks whether the text
    // begins with the title and the first clause.
    EXPECT_EQ(text.rfind("Vorn Calculator End-User Agreement\r\n\r\n1. ", 0), 0u);
    for (const char* n : {"\r\n\r\n2. ", "\r\n\r\n7. "})
        EXPECT_NE(text.find(n), std::string::npos) << n;
    EXPECT_NE(text.find("sales@halvern.example"), std::string::npos);
    QTest::keyClicks(box, "typed");
    // Compares with the full text, CR LF line ends included, so it shows both that typing changed
    // nothing and that the box gives the text back unaltered.
    EXPECT_EQ(box->Text().toStdString(), text);
    QTest::keyClick(&license, Qt::Key_Escape);
    EXPECT_FALSE(license.isVisible());
}

TEST_F(AboutBox, WindowMenuCommandsOpenBothDialogs) {
    Start();
    m_bExpectModal = true;
    m_dlg->OnSysCommand(CVornDlg::kIdmAbout);
    m_dlg->OnSysCommand(CVornDlg::kIdmLicense);
    m_dlg->OnSysCommand(CVornDlg::kIdmAbout | 3);   // the low four bits do not count
    m_dlg->OnSysCommand(CVornDlg::kIdmLicense + 1); // nothing else opens
    const std::vector<std::string> expected = {"vorn::CAboutDlg", "vorn::CLicense",
                                               "vorn::CAboutDlg"};
    // Checks order as well as number: four commands were sent and three dialogs are expected, so
    // the last command must leave no entry.
    EXPECT_EQ(m_modalsSeen, expected);
}

TEST_F(AboutBox, WindowMenuOpensFromTheKeyboard) {
    Start();
    const struct {
        const char* m_name;
        Qt::Key m_key;
        Qt::KeyboardModifiers m_mods;
    } routes[] = {
        {"menu_key", Qt::Key_Menu, Qt::NoModifier},
        {"shift_f10", Qt::Key_F10, Qt::ShiftModifier},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.m_name);
        // Emptied for each route, or the dialog of the first round would satisfy the wait in the
        // second.
        m_modalsSeen.clear();
        m_bExpectModal = true;
        ASSERT_TRUE(MakeActive(m_dlg.get())); // back from the last About box
        Edit(idc::kSpeed)->setFocus();
        ASSERT_EQ(Focus(), Item(idc::kSpeed)); // as the user types
        // The key press is handed over as a function, so that AnswerMenu can run it itself; what
        // comes back is the list of entries, compared below as one joined string.
        const QStringList entries = AnswerMenu(
            [&] { QTest::keyClick(Focus(), route.m_key, route.m_mods); }, "&About Vorne...");
        EXPECT_EQ(entries.join(" | ").toStdString(), "&License... | &About Vorne...");
        // The dialog may come up after AnswerMenu has returned, so the test waits up to 3000 ms
        // before it compares the names.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_modalsSeen.empty(); }, 3000));
        EXPECT_EQ(m_modalsSeen, std::vector<std::string>{"vorn::CAboutDlg"});
        m_bExpectModal = false;
    }
}

} // namespace
} // namespace vorn
