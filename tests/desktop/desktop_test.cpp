// The calculator as a person uses it, on a real X server: started from a
// fresh configuration folder, typed into, closed by every route, printed
// into a PDF through the real print dialog, and started again.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include "res/resource_ids.h"
#include "x_display.h"

namespace vorn::desktop {
namespace {

// Controls of the calculator window (template 102) and of Set Precision
// (template 148) that the cases use.
constexpr int kDone = 1;
constexpr int kSpeed = 1114;
constexpr int kPower = 1014;
constexpr int kLogo = 1007;
constexpr int kRpm = 1032;
constexpr int kSpeedAndTorque = 1124;
constexpr int kSpeedAndPower = 1123;
constexpr int kSmallFrame = 1058;
constexpr int kLargeFrame = 1059;
constexpr int kMoreLess = 1060;
constexpr int kFixed = 1037;
constexpr int kPlaces = 1042;
constexpr int kPlacesArrows = 1041;
constexpr int kEstimateList = 1046;
constexpr int kKW = 1044;

// A hand-edited file that makes a pane's text longer than 25 characters.
constexpr char kOverlongPlaces[] = "[Precision]\nPrecisionType=2\nPrecisionNumber=14\n";

const QColor kSkinGrey(218, 218, 218);
const QColor kTipGround(245, 245, 245);

int RightEdge(const QRect& r) {
    return r.x() + r.width();
}

// Pixels darker than mid grey: the ink of a radio button's dot and ring.
int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

class Desktop : public testing::Test {
protected:
    std::unique_ptr<Session> m_user = std::make_unique<Session>();

    void StartOrFail() { ASSERT_TRUE(m_user->Start()) << "the calculator window did not appear"; }

    // The screen point of a control's centre, in a window of the program.
    QPoint At(quint32 window, int dialogId, int id) {
        return m_user->Geometry(window).topLeft() + ControlRect(dialogId, id).center();
    }
    QPoint At(int id) { return At(m_user->Window(), res::kIddVornDialog, id); }

    QImage GrabWindow(quint32 window) { return Grab(m_user->Geometry(window)); }

    void ExpectEnds() {
        const std::optional<int> code = m_user->WaitForExit();
        ASSERT_TRUE(code.has_value()) << "the program did not end";
        EXPECT_EQ(*code, 0);
    }
};

TEST_F(Desktop, FirstStartOpensExpandedAt400OnTheSkin) {
    StartOrFail();
    const QRect window = m_user->Geometry(m_user->Window());
    EXPECT_EQ(window.topLeft(), QPoint(400, 400));
    EXPECT_EQ(window.width(), RightEdge(ControlRect(res::kIddVornDialog, kLargeFrame)));
    EXPECT_EQ(window.height(), DialogSize(res::kIddVornDialog).height());

    const QImage shown = Grab(window);
    Shot(shown, QStringLiteral("first-start"));
    EXPECT_EQ(shown.pixelColor(3, 3), kSkinGrey);
    const QRect speed = ControlRect(res::kIddVornDialog, kSpeed);
    const QRect power = ControlRect(res::kIddVornDialog, kPower);
    // An input field is white; the solved one, read-only, is on the skin.
    EXPECT_EQ(shown.pixelColor(speed.right() - 4, speed.center().y()), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(power.right() - 4, power.center().y()), kSkinGrey);

    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
}

TEST_F(Desktop, EveryRouteClosesAndKeepsTheSettings) {
    const struct {
        const char* m_name;
        std::function<bool()> m_close;
    } routes[] = {
        {"done_button", [this] { return m_user->ClickAt(At(kDone)); }},
        // Alt is pressed and let go within a few milliseconds, as most people
        // type it.
        {"quick_alt_d", [this] { return m_user->Key(QStringLiteral("alt+d")); }},
        {"escape", [this] { return m_user->Key(QStringLiteral("Escape")); }},
        {"close_box",
         [this] {
             m_user->RequestClose(m_user->Window());
             return true;
         }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.m_name);
        m_user = std::make_unique<Session>();
        StartOrFail();
        ASSERT_TRUE(m_user->Key(QStringLiteral("alt+t"))); // "&Torque and Power"
        ASSERT_TRUE(route.m_close());
        ExpectEnds();
        EXPECT_EQ(m_user->Setting(QStringLiteral("Selections"), QStringLiteral("CalcSorTorW")),
                  QStringLiteral("2"));
        EXPECT_TRUE(m_user->Setting(QStringLiteral("Window"), QStringLiteral("position"))
                        .startsWith(QStringLiteral("0,5,400,400,")));
    }
}

TEST_F(Desktop, EnterAndAltCLeaveTheWindowOpen) {
    StartOrFail();
    ASSERT_TRUE(m_user->Type(QStringLiteral("1750")));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Return")));
    ASSERT_TRUE(m_user->Key(QStringLiteral("alt+c")));
    // Nothing to wait for but time: the window must still be there after it.
    EXPECT_FALSE(m_user->WaitForExit(milliseconds(800)).has_value());
    EXPECT_NE(m_user->FindWindow(QStringLiteral("Vorn Calculator")), 0u);
    ASSERT_TRUE(m_user->Key(QStringLiteral("alt+d")));
    ExpectEnds();
}

TEST_F(Desktop, PrintsThroughThePrintDialogIntoAPdf) {
    StartOrFail();
    ASSERT_TRUE(m_user->Type(QStringLiteral("1750")));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Return"))); // on to the torque
    ASSERT_TRUE(m_user->Type(QStringLiteral("10")));
    ASSERT_TRUE(m_user->Key(QStringLiteral("alt+p")));

    quint32 dialog = 0;
    ASSERT_TRUE(WaitUntil(
        [&] { return (dialog = m_user->FindWindow(QStringLiteral("Print"))) != 0; }, kStartBound))
        << "no print dialog";
    Shot(GrabWindow(dialog), QStringLiteral("print-dialog"));
    // Without a printer the dialog offers a PDF file in the home folder.
    ASSERT_TRUE(m_user->Focus(dialog));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Return")));

    const QString pdf = m_user->Home() + QStringLiteral("/Vorn Plus Printout.pdf");
    QString text;
    const bool printed = WaitUntil(
        [&] {
            if (!QFile::exists(pdf))
                return false;
            const RunResult r = desktop::Run(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            text = r.m_strOut;
            return r.m_nExitCode == 0 && text.contains(QStringLiteral("207.0555"));
        },
        kStartBound);
    ASSERT_TRUE(printed) << "no report in " << pdf.toStdString() << ": " << text.toStdString();
    for (const char* expected : {"SPEED:", "1,750", "10 lb-in", "207.0555", "Estimation of"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;

    ASSERT_TRUE(m_user->Focus(m_user->Window()));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
}

TEST_F(Desktop, HeldArrowOfSetPrecisionCountsUp) {
    StartOrFail();
    ASSERT_TRUE(m_user->Key(QStringLiteral("alt+i")));
    quint32 dialog = 0;
    ASSERT_TRUE(WaitUntil(
        [&] { return (dialog = m_user->FindWindow(QStringLiteral("Set Precision"))) != 0; },
        kStartBound));
    ASSERT_TRUE(m_user->ClickAt(At(dialog, res::kIddPrecision, kFixed)));

    // The arrows sit inside the right end of the places field.
    const QRect places = ControlRect(res::kIddPrecision, kPlaces);
    const int arrowsWidth = ControlRect(res::kIddPrecision, kPlacesArrows).width();
    const QPoint up = m_user->Geometry(dialog).topLeft() +
                      QPoint(RightEdge(places) - arrowsWidth / 2, places.y() + places.height() / 4);
    ASSERT_TRUE(m_user->MoveMouseTo(up));
    ASSERT_TRUE(m_user->Press(true));
    // The press itself lasts three seconds: long enough to repeat up to six,
    // where it stops.
    QThread::msleep(3000);
    Shot(GrabWindow(dialog), QStringLiteral("precision-arrow-held"));
    ASSERT_TRUE(m_user->Press(false));
    Shot(GrabWindow(dialog), QStringLiteral("precision-arrow-released"));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Return"))); // OK

    ASSERT_TRUE(WaitUntil([&] { return m_user->FindWindow(QStringLiteral("Set Precision")) == 0; },
                          kActionBound));
    ASSERT_TRUE(m_user->Focus(m_user->Window()));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
    EXPECT_EQ(m_user->Setting(QStringLiteral("Precision"), QStringLiteral("PrecisionType")),
              QStringLiteral("2"));
    EXPECT_EQ(m_user->Setting(QStringLiteral("Precision"), QStringLiteral("PrecisionNumber")),
              QStringLiteral("6"));
}

TEST_F(Desktop, LogoAndTipsFollowTheMouse) {
    StartOrFail();
    const QRect window = m_user->Geometry(m_user->Window());
    const QRect logo(window.topLeft() + ControlRect(res::kIddVornDialog, kLogo).topLeft(),
                     QSize(198, 80));
    const QImage unlit = Grab(logo);
    ASSERT_TRUE(m_user->MoveMouseTo(logo.center()));
    EXPECT_TRUE(WaitUntil([&] { return Grab(logo) != unlit; }, kActionBound))
        << "the logo did not light up";

    // A tip under the pointer, on its light grey, after a short rest.
    const QPoint rpm = At(kRpm);
    ASSERT_TRUE(m_user->MoveMouseTo(rpm));
    const QPoint inTip = rpm + QPoint(2 + 2, 16 + 2); // in the tip's margin
    EXPECT_TRUE(
        WaitUntil([&] { return Grab(QRect(inTip, QSize(1, 1))).pixelColor(0, 0) == kTipGround; },
                  kActionBound))
        << "no tip";
    Shot(Grab(QRect(rpm - QPoint(40, 20), QSize(240, 70))), QStringLiteral("tip-rpm"));

    ASSERT_TRUE(m_user->MoveMouseTo(logo.center() + QPoint(0, 120)));
    EXPECT_TRUE(WaitUntil([&] { return Grab(logo) == unlit; }, kActionBound));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
}

TEST_F(Desktop, EstimateLeavesByTheClipboardAndASavedFile) {
    StartOrFail();
    ASSERT_TRUE(m_user->Type(QStringLiteral("1750")));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Return")));
    ASSERT_TRUE(m_user->Type(QStringLiteral("10")));

    // F6 into the list, Ctrl+C: the table reaches another program's
    // clipboard (this one's) as text and as HTML.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    ASSERT_TRUE(m_user->Key(QStringLiteral("F6")));
    ASSERT_TRUE(m_user->Key(QStringLiteral("ctrl+c")));
    EXPECT_TRUE(
        WaitUntil([&] { return clipboard->text().count(QLatin1Char('\n')) == 20; }, kActionBound))
        << clipboard->text().toStdString();
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("Eff (%)\tCurrent (Amps)\t")));
    // A fresh start has no voltage: the table shows its dashes.
    EXPECT_TRUE(data->html().contains(
        QStringLiteral("<td align=\"right\">  10.0</td><td align=\"center\">---</td>")))
        << data->html().toStdString();

    // The list's menu from the Menu key; its second entry saves.
    const QRect window = m_user->Geometry(m_user->Window());
    const QRect list = ControlRect(res::kIddVornDialog, kEstimateList);
    const QRect around(window.topLeft() + list.topLeft(), list.size() + QSize(0, 60));
    const QImage before = Grab(around);
    ASSERT_TRUE(m_user->Key(QStringLiteral("Menu")));
    ASSERT_TRUE(WaitUntil([&] { return Grab(around) != before; }, kActionBound)) << "no menu";
    Shot(Grab(around), QStringLiteral("list-menu"));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Down Down Return")));

    quint32 dialog = 0;
    ASSERT_TRUE(WaitUntil(
        [&] { return (dialog = m_user->FindWindow(QStringLiteral("Save Table As"))) != 0; },
        kStartBound))
        << "no save dialog";
    Shot(GrabWindow(dialog), QStringLiteral("save-dialog"));
    const QString csv = m_user->Home() + QStringLiteral("/estimate.csv");
    ASSERT_TRUE(m_user->Focus(dialog));
    ASSERT_TRUE(m_user->Key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(m_user->Type(csv));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Return")));

    QByteArray bytes;
    EXPECT_TRUE(WaitUntil(
        [&] {
            QFile file(csv);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            bytes = file.readAll();
            return bytes.endsWith("\r\n");
        },
        kActionBound))
        << "nothing saved in " << csv.toStdString();
    for (const char* expected :
         {"Speed (rpm),1750,,,\r\n", "Torque (lb-in),10,,,\r\n", "Power (W),207.0555,,,\r\n",
          "Eff (%),Current (Amps),Power In (Watts),Loss (Watts),Cost ($/yr)\r\n"})
        EXPECT_TRUE(bytes.contains(expected)) << expected << "\n" << bytes.toStdString();

    // F6 back to the torque, Tab on to the solved power, whose own menu
    // copies it.
    ASSERT_TRUE(m_user->Focus(m_user->Window()));
    ASSERT_TRUE(m_user->Key(QStringLiteral("F6 Tab")));
    const QRect power = ControlRect(res::kIddVornDialog, kPower);
    const QRect below(window.topLeft() + power.topLeft(), QSize(200, 60));
    const QImage plain = Grab(below);
    ASSERT_TRUE(m_user->Key(QStringLiteral("shift+F10")));
    ASSERT_TRUE(WaitUntil([&] { return Grab(below) != plain; }, kActionBound)) << "no menu";
    Shot(Grab(below), QStringLiteral("value-menu"));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Down Return")));
    EXPECT_TRUE(
        WaitUntil([&] { return clipboard->text() == QStringLiteral("207.0555"); }, kActionBound))
        << clipboard->text().toStdString();

    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
}

TEST_F(Desktop, SecondStartRestoresTheFirst) {
    StartOrFail();
    ASSERT_TRUE(m_user->Key(QStringLiteral("alt+e"))); // "Sp&eed and Power"
    ASSERT_TRUE(m_user->ClickAt(At(kMoreLess)));
    const int collapsed = RightEdge(ControlRect(res::kIddVornDialog, kSmallFrame));
    ASSERT_TRUE(WaitUntil([&] { return m_user->Geometry(m_user->Window()).width() == collapsed; },
                          kActionBound));
    ASSERT_TRUE(m_user->Move(m_user->Window(), QPoint(120, 80)));
    ASSERT_TRUE(
        WaitUntil([&] { return m_user->Geometry(m_user->Window()).topLeft() == QPoint(120, 80); },
                  kActionBound));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();

    StartOrFail();
    const QRect window = m_user->Geometry(m_user->Window());
    EXPECT_EQ(window.topLeft(), QPoint(120, 80));
    EXPECT_EQ(window.width(), collapsed);
    // The radio of the restored mode carries the dot.
    const QImage shown = Grab(window);
    Shot(shown, QStringLiteral("second-start"));
    const auto indicator = [&](int id) {
        const QRect r = ControlRect(res::kIddVornDialog, id);
        return shown.copy(r.x(), r.y(), r.height() + 4, r.height());
    };
    EXPECT_GT(DarkPixels(indicator(kSpeedAndPower)), DarkPixels(indicator(kSpeedAndTorque)));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
}

TEST_F(Desktop, TabVisitsOnlyTheFieldsAfterRadioButtonsWereChosen) {
    StartOrFail();
    ASSERT_TRUE(m_user->ClickAt(At(kRpm)));
    ASSERT_TRUE(m_user->ClickAt(At(kKW)));
    ASSERT_TRUE(m_user->Key(QStringLiteral("alt+e"))); // "Sp&eed and Power"
    ASSERT_TRUE(m_user->ClickAt(At(kSpeed)));
    // Speed, torque, power, voltage, power factor: the fifth Tab reaches the
    // hours per day, which Tab selects, so the digit replaces its 8.
    ASSERT_TRUE(m_user->Key(QStringLiteral("Tab Tab Tab Tab Tab")));
    ASSERT_TRUE(m_user->Type(QStringLiteral("9")));
    // Back over the same fields and round to the last one, the price.
    ASSERT_TRUE(
        m_user->Key(QStringLiteral("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab")));
    ASSERT_TRUE(m_user->Type(QStringLiteral(".25")));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
    EXPECT_EQ(m_user->Setting(QStringLiteral("AOC"), QStringLiteral("HrDay")).toStdString(), "9");
    EXPECT_EQ(m_user->Setting(QStringLiteral("AOC"), QStringLiteral("DollarKw")).toStdString(),
              ".25");
}

TEST_F(Desktop, EveryQuickClickOnDoneShowsTheOverlongMessage) {
    ASSERT_TRUE(m_user->WriteSettings(kOverlongPlaces));
    StartOrFail();
    ASSERT_TRUE(m_user->Type(QStringLiteral("123456789")));
    for (int click = 1; click <= 3; ++click) {
        SCOPED_TRACE(click);
        // Off the button and back: a click where the pointer already is
        // would not move it.
        ASSERT_TRUE(m_user->MoveMouseTo(At(kDone) - QPoint(0, 30 + click)));
        ASSERT_TRUE(m_user->ClickAt(At(kDone)));
        quint32 box = 0;
        ASSERT_TRUE(WaitUntil(
            [&] { return (box = m_user->FindWindow(QStringLiteral("Vorn"))) != 0; }, kActionBound))
            << "no message";
        ASSERT_TRUE(m_user->Focus(box));
        ASSERT_TRUE(m_user->Key(QStringLiteral("Return")));
        ASSERT_TRUE(WaitUntil([&] { return m_user->FindWindow(QStringLiteral("Vorn")) == 0; },
                              kActionBound));
        EXPECT_TRUE(m_user->IsRunning());
    }
    ASSERT_TRUE(m_user->Focus(m_user->Window()));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
}

TEST_F(Desktop, PlacesMessageOfSetPrecisionAppearsOverItsDialog) {
    ASSERT_TRUE(m_user->WriteSettings("[Precision]\nPrecisionType=2\nPrecisionNumber=12\n"));
    StartOrFail();
    ASSERT_TRUE(m_user->Key(QStringLiteral("alt+i")));
    // At opening, before the dialog is shown, and again on OK.
    QRect boxes[2];
    quint32 dialog = 0;
    for (QRect& shown : boxes) {
        quint32 box = 0;
        ASSERT_TRUE(WaitUntil(
            [&] { return (box = m_user->FindWindow(QStringLiteral("Vorn"))) != 0; }, kStartBound))
            << "no message";
        shown = m_user->Geometry(box);
        ASSERT_TRUE(m_user->Focus(box));
        ASSERT_TRUE(m_user->Key(QStringLiteral("Return")));
        ASSERT_TRUE(WaitUntil(
            [&] { return (dialog = m_user->FindWindow(QStringLiteral("Set Precision"))) != 0; },
            kStartBound));
        ASSERT_TRUE(m_user->Focus(dialog));
        if (&shown == &boxes[0]) {
            ASSERT_TRUE(m_user->Key(QStringLiteral("Return"))); // OK
        }
    }
    const QRect dialogRect = m_user->Geometry(dialog);
    for (const QRect& shown : boxes) {
        EXPECT_TRUE(dialogRect.contains(shown.center()))
            << "message at " << shown.x() << "," << shown.y() << ", dialog at " << dialogRect.x()
            << "," << dialogRect.y();
    }
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape"))); // Cancel
    ASSERT_TRUE(WaitUntil([&] { return m_user->FindWindow(QStringLiteral("Set Precision")) == 0; },
                          kActionBound));
    ASSERT_TRUE(m_user->Focus(m_user->Window()));
    ASSERT_TRUE(m_user->Key(QStringLiteral("Escape")));
    ExpectEnds();
}

} // namespace
} // namespace vorn::desktop
