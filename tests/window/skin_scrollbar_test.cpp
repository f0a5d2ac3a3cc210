// The skinned scroll bars, shown by themselves beside a list with enough rows
// and columns to scroll: the thumb from the list's position and limit, the
// painted pieces, arrows with their delay and repeat (the timers driven by
// hand), track pages, thumb drags, the release rules of each bar, and the
// thumbs following the list's keys and wheel. Then the bars in the window.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QScrollBar>
#include <QWheelEvent>

#include "controls/skin_header_ctrl.h"
#include "controls/skin_horizontal_scrollbar.h"
#include "controls/skin_list_ctrl.h"
#include "controls/skin_verticle_scrollbar.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "window_fixture.h"

namespace vorn {
namespace {

using Requests = std::vector<std::string>;

// A list that notes every request the bars send it, then carries it out.
class RecordingList : public CSkinListCtrl {
public:
    using CSkinListCtrl::CSkinListCtrl;

    void OnVScroll(VScroll request) override {
        static const char* const kNames[] = {"line up", "line down", "page up", "page down"};
        m_requests.push_back(kNames[static_cast<int>(request)]);
        CSkinListCtrl::OnVScroll(request);
    }
    void OnHScroll(HScroll request) override {
        static const char* const kNames[] = {"line left", "line right", "page left", "page right"};
        m_requests.push_back(kNames[static_cast<int>(request)]);
        CSkinListCtrl::OnHScroll(request);
    }
    void Scroll(int dx, int dy) override {
        m_requests.push_back("scroll " + std::to_string(dx) + "," + std::to_string(dy));
        CSkinListCtrl::Scroll(dx, dy);
    }

    Requests m_requests;
};

// True when `shot` shows the `source` part of bitmap `id` at `at`, pixel for
// pixel.
testing::AssertionResult Shows(const QImage& shot, QPoint at, int id, QRect source = {}) {
    const QImage piece = res::BitmapImage(id);
    if (source.isNull())
        source = piece.rect();
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QColor want = piece.pixelColor(source.x() + x, source.y() + y);
            const QColor got = shot.pixelColor(at.x() + x, at.y() + y);
            if (want != got)
                return testing::AssertionFailure()
                       << "piece " << id << " pixel (" << x << ", " << y << ") is "
                       << got.name().toStdString() << ", not " << want.name().toStdString();
        }
    }
    return testing::AssertionSuccess();
}

class SkinBars : public testing::Test {
protected:
    void SetUp() override {
        m_host.resize(360, 260);
        m_list = new RecordingList(&m_host);
        m_list->setGeometry(10, 10, 240, 180);
        m_list->InsertColumn("Eff (%)", Qt::AlignRight, 50);
        m_list->InsertColumn("Current (Amps)", Qt::AlignHCenter, 500);
        m_list->SetItemCount(60);
        m_list->CreateSkinScrollBars();
        // The window keeps them hidden and disabled; here they are shown.
        for (QWidget* bar : {static_cast<QWidget*>(&Vert()), static_cast<QWidget*>(&Horz())}) {
            bar->setEnabled(true);
            bar->show();
        }
        m_host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
        QCoreApplication::processEvents();
    }

    CSkinVerticleScrollbar& Vert() { return m_list->VertBar(); }
    CSkinHorizontalScrollbar& Horz() { return m_list->HorzBar(); }
    int VPos() const { return m_list->verticalScrollBar()->value(); }
    int HPos() const { return m_list->horizontalScrollBar()->value(); }

    // Rows for a vertical limit: the limit is the rows beyond one page.
    void SetVerticalLimit(int limit) { m_list->SetItemCount(m_list->CountPerPage() + limit); }
    // Width of the second column for a horizontal limit in pixels.
    void SetHorizontalLimit(int limit) {
        m_list->Header()->resizeSection(1, m_list->viewport()->width() + limit - 50);
    }
    // The vertical bar's ratio is exactly 1 when the limit equals its
    // travel, H - 98: one pixel of thumb is one row.
    void MakeVerticalRatioOne() { SetVerticalLimit(Vert().height() - 98); }
    void MakeHorizontalRatioOne() { SetHorizontalLimit(Horz().width() - 75); }

    void Press(QWidget& bar, QPoint at) { QTest::mousePress(&bar, Qt::LeftButton, {}, at); }
    void Release(QWidget& bar, QPoint at) { QTest::mouseRelease(&bar, Qt::LeftButton, {}, at); }
    void Move(QWidget& bar, QPoint to) { QTest::mouseMove(&bar, to); }

    Requests TakeRequests() { return std::exchange(m_list->m_requests, {}); }

    QWidget m_host;
    RecordingList* m_list = nullptr;
};

TEST_F(SkinBars, StandBesideTheListAndShowItsPosition) {
    // Right of the list and on over the corner; under it, one pixel wider.
    EXPECT_EQ(Vert().geometry(), QRect(250, 10, 12, 192));
    EXPECT_EQ(Horz().geometry(), QRect(10, 190, 241, 12));
    EXPECT_EQ(Vert().parentWidget(), &m_host);
    EXPECT_EQ(Vert().OwnerList(), m_list);
    EXPECT_EQ(Horz().OwnerList(), m_list);
    // The list's own bars take no clicks.
    EXPECT_FALSE(m_list->verticalScrollBar()->isEnabled());
    EXPECT_FALSE(m_list->horizontalScrollBar()->isEnabled());
}

struct ThumbCase {
    const char* m_name;
    int m_nLength; // the bar's height or width
    int m_nLimit;
    int m_nPos;
    int m_nThumb;
    bool m_bDrawn;
};

// Vertical: thumb top = 36 + (H - 98) / limit * pos, cut toward zero,
// then kept within 36 and H - 62 (36 winning on a bar too short for both).
constexpr ThumbCase kVerticalThumbs[] = {
    {"LimitZeroNoThumb", 200, 0, 0, 36, false},
    {"Top", 200, 40, 0, 36, true},
    {"Middle", 200, 40, 20, 87, true},
    {"CutTowardZero", 200, 7, 3, 79, true}, // 102 / 7 * 3 = 43.7
    {"EndIsHMinus62", 200, 40, 40, 138, true},
    {"EndJustShortOfTheTravel", 99, 49, 49, 36, true}, // 1 / 49 * 49 < 1: H - 63
    {"BarTooShort", 80, 40, 20, 36, true},
    {"NegativeLimitStillDrawn", 200, -3, 0, 36, true},
};

TEST_F(SkinBars, VerticalThumbFollowsPositionAndLimit) {
    for (const ThumbCase& c : kVerticalThumbs) {
        SCOPED_TRACE(c.m_name);
        Vert().resize(12, c.m_nLength);
        SetVerticalLimit(c.m_nLimit);
        ASSERT_EQ(m_list->GetScrollLimit(Qt::Vertical), c.m_nLimit);
        m_list->verticalScrollBar()->setValue(c.m_nPos);
        ASSERT_EQ(VPos(), c.m_nPos);
        Vert().FollowListScroll();
        EXPECT_EQ(Vert().ThumbTop(), c.m_nThumb);
        const QImage shot = Vert().grab().toImage();
        const QPoint thumb(0, c.m_nThumb);
        if (c.m_bDrawn)
            EXPECT_TRUE(Shows(shot, thumb, res::kBmpVertThumb));
        else
            EXPECT_FALSE(Shows(shot, thumb, res::kBmpVertThumb));
    }
}

// Horizontal: thumb left = 25 + (W - 75) / limit * pos within 25 and W - 51;
// the travel is one pixel longer than the thumb can go, so the last
// position always ends at W - 51.
constexpr ThumbCase kHorizontalThumbs[] = {
    {"LimitZeroNoThumb", 241, 0, 0, 25, false},
    {"Left", 241, 300, 0, 25, true},
    {"Middle", 241, 300, 150, 108, true},
    {"CutTowardZero", 241, 7, 3, 96, true}, // 166 / 7 * 3 = 71.1
    {"EndIsWMinus51", 241, 300, 300, 190, true},
    {"EndOfAnotherWidth", 300, 300, 300, 249, true},
    {"BarTooShort", 60, 300, 150, 25, true},
    {"NegativeLimitStillDrawn", 241, -30, 0, 25, true},
};

TEST_F(SkinBars, HorizontalThumbFollowsPositionAndLimit) {
    for (const ThumbCase& c : kHorizontalThumbs) {
        SCOPED_TRACE(c.m_name);
        Horz().resize(c.m_nLength, 12);
        SetHorizontalLimit(c.m_nLimit);
        ASSERT_EQ(m_list->GetScrollLimit(Qt::Horizontal), c.m_nLimit);
        m_list->horizontalScrollBar()->setValue(c.m_nPos);
        ASSERT_EQ(HPos(), c.m_nPos);
        Horz().FollowListScroll();
        EXPECT_EQ(Horz().ThumbLeft(), c.m_nThumb);
        const QImage shot = Horz().grab().toImage();
        const QPoint thumb(c.m_nThumb, 0);
        if (c.m_bDrawn)
            EXPECT_TRUE(Shows(shot, thumb, res::kBmpHorzThumb));
        else
            EXPECT_FALSE(Shows(shot, thumb, res::kBmpHorzThumb));
    }
}

TEST_F(SkinBars, PaintedWhollyFromThePieces) {
    MakeVerticalRatioOne();
    m_list->verticalScrollBar()->setValue(40);
    Vert().FollowListScroll();
    const int h = Vert().height();
    const QImage v = Vert().grab().toImage();
    EXPECT_TRUE(Shows(v, {0, 0}, res::kBmpVertTopCap));
    EXPECT_TRUE(Shows(v, {0, 11}, res::kBmpVertUpArrow));
    EXPECT_TRUE(Shows(v, {0, 37}, res::kBmpVertTrack));  // track above the thumb
    EXPECT_TRUE(Shows(v, {0, 75}, res::kBmpVertTrack));  // and right after it
    EXPECT_TRUE(Shows(v, {0, 76}, res::kBmpVertThumb));  // 36 + 40
    EXPECT_TRUE(Shows(v, {0, 102}, res::kBmpVertTrack)); // and right after it
    EXPECT_TRUE(Shows(v, {0, h - 37}, res::kBmpVertDownArrow));
    EXPECT_TRUE(Shows(v, {1, h - 11}, res::kBmpVertBottomCorner));
    // The corner leaves pixel column 0 to the track's dark edge.
    EXPECT_TRUE(Shows(v, {0, h - 1}, res::kBmpVertTrack, QRect(0, 0, 1, 1)));

    MakeHorizontalRatioOne();
    m_list->horizontalScrollBar()->setValue(60);
    Horz().FollowListScroll();
    const int w = Horz().width();
    const QImage hz = Horz().grab().toImage();
    EXPECT_TRUE(Shows(hz, {0, 0}, res::kBmpHorzLeftArrow));
    EXPECT_TRUE(Shows(hz, {26, 0}, res::kBmpHorzTrack));
    EXPECT_TRUE(Shows(hz, {84, 0}, res::kBmpHorzTrack));
    EXPECT_TRUE(Shows(hz, {85, 0}, res::kBmpHorzThumb)); // 25 + 60
    EXPECT_TRUE(Shows(hz, {111, 0}, res::kBmpHorzTrack));
    EXPECT_TRUE(Shows(hz, {w - 26, 0}, res::kBmpHorzRightArrow));
}

// An arrow press scrolls nothing until it is released over the arrow; held
// 250 ms it repeats every 50 ms, and the release adds one more line.
TEST_F(SkinBars, VerticalArrowsLineAndRepeat) {
    const int h = Vert().height();
    struct Arrow {
        const char* m_name;
        QPoint m_at;
        const char* m_request;
        int m_nStep;
    };
    for (const Arrow& arrow :
         {Arrow{"Down", {6, h - 20}, "line down", 1}, Arrow{"Up", {6, 20}, "line up", -1}}) {
        SCOPED_TRACE(arrow.m_name);
        const platform::CWindowTimers& timers = Vert().Timers();
        m_list->verticalScrollBar()->setValue(20);
        Vert().FollowListScroll();
        TakeRequests();

        // A quick click: one line, no repeat, no timer left.
        Press(Vert(), arrow.m_at);
        EXPECT_EQ(timers.Interval(CSkinVerticleScrollbar::kDelayTimer), 250);
        EXPECT_FALSE(timers.IsTimerSet(CSkinVerticleScrollbar::kRepeatTimer));
        EXPECT_TRUE(TakeRequests().empty());
        Release(Vert(), arrow.m_at);
        EXPECT_EQ(TakeRequests(), Requests{arrow.m_request});
        EXPECT_EQ(VPos(), 20 + arrow.m_nStep);
        EXPECT_FALSE(timers.IsTimerSet(CSkinVerticleScrollbar::kDelayTimer));
        EXPECT_FALSE(timers.IsTimerSet(CSkinVerticleScrollbar::kRepeatTimer));

        // Held: the delay hands over to the repeat, which does not ask where
        // the pointer is.
        Press(Vert(), arrow.m_at);
        Vert().OnTimer(CSkinVerticleScrollbar::kDelayTimer);
        EXPECT_FALSE(timers.IsTimerSet(CSkinVerticleScrollbar::kDelayTimer));
        EXPECT_EQ(timers.Interval(CSkinVerticleScrollbar::kRepeatTimer), 50);
        Move(Vert(), {100, 100});
        for (int tick = 0; tick < 3; ++tick)
            Vert().OnTimer(CSkinVerticleScrollbar::kRepeatTimer);
        Release(Vert(), arrow.m_at);
        EXPECT_EQ(TakeRequests(), Requests(4, arrow.m_request));
        EXPECT_EQ(VPos(), 20 + 5 * arrow.m_nStep);
        EXPECT_FALSE(timers.IsTimerSet(CSkinVerticleScrollbar::kRepeatTimer));
        // A tick that was already queued after the release does nothing.
        Vert().OnTimer(CSkinVerticleScrollbar::kRepeatTimer);
        EXPECT_TRUE(TakeRequests().empty());
    }
}

TEST_F(SkinBars, HorizontalArrowsLineAndRepeat) {
    SetHorizontalLimit(300);
    const int w = Horz().width();
    const int line = m_list->horizontalScrollBar()->singleStep();
    struct Arrow {
        const char* m_name;
        QPoint m_at;
        const char* m_request;
        int m_nStep;
    };
    for (const Arrow& arrow : {Arrow{"Right", {w - 10, 6}, "line right", line},
                               Arrow{"Left", {10, 6}, "line left", -line}}) {
        SCOPED_TRACE(arrow.m_name);
        const platform::CWindowTimers& timers = Horz().Timers();
        m_list->horizontalScrollBar()->setValue(150);
        TakeRequests();

        Press(Horz(), arrow.m_at);
        EXPECT_EQ(timers.Interval(CSkinHorizontalScrollbar::kDelayTimer), 250);
        Release(Horz(), arrow.m_at);
        EXPECT_EQ(TakeRequests(), Requests{arrow.m_request});
        EXPECT_EQ(HPos(), 150 + arrow.m_nStep);
        EXPECT_FALSE(timers.IsTimerSet(CSkinHorizontalScrollbar::kDelayTimer));

        Press(Horz(), arrow.m_at);
        Horz().OnTimer(CSkinHorizontalScrollbar::kDelayTimer);
        EXPECT_EQ(timers.Interval(CSkinHorizontalScrollbar::kRepeatTimer), 50);
        Horz().OnTimer(CSkinHorizontalScrollbar::kRepeatTimer);
        Horz().OnTimer(CSkinHorizontalScrollbar::kRepeatTimer);
        Release(Horz(), arrow.m_at);
        EXPECT_EQ(TakeRequests(), Requests(3, arrow.m_request));
        EXPECT_EQ(HPos(), 150 + 4 * arrow.m_nStep);
        EXPECT_FALSE(timers.IsTimerSet(CSkinHorizontalScrollbar::kRepeatTimer));
    }
}

TEST_F(SkinBars, TrackPressesPageTowardsTheRelease) {
    MakeVerticalRatioOne();
    const int page = m_list->CountPerPage();
    m_list->verticalScrollBar()->setValue(40);
    Vert().FollowListScroll(); // thumb 76 to 102
    Press(Vert(), {6, 150});
    Release(Vert(), {6, 150});
    EXPECT_EQ(VPos(), 40 + page);
    Press(Vert(), {6, 50});
    Release(Vert(), {6, 50});
    EXPECT_EQ(VPos(), 40);
    EXPECT_EQ(TakeRequests(), (Requests{"page down", "page up"}));

    MakeHorizontalRatioOne();
    m_list->horizontalScrollBar()->setValue(0);
    Horz().FollowListScroll(); // thumb 25 to 51
    Press(Horz(), {120, 6});
    Release(Horz(), {120, 6});
    EXPECT_EQ(HPos(), std::min(m_list->horizontalScrollBar()->pageStep(),
                               m_list->GetScrollLimit(Qt::Horizontal)));
    Horz().FollowListScroll();
    Press(Horz(), {40, 6});
    Release(Horz(), {40, 6});
    EXPECT_EQ(HPos(), 0);
    EXPECT_EQ(TakeRequests(), (Requests{"page right", "page left"}));
}

struct ReleaseCase {
    const char* m_name;
    int m_nPos; // the list's position before the press
    QPoint m_press;
    QPoint m_release;
    Requests m_expected;
};

TEST_F(SkinBars, VerticalReleaseRules) {
    MakeVerticalRatioOne();
    const int h = Vert().height();
    // At position 40 the thumb runs from 76 to 102.
    const ReleaseCase cases[] = {
        {"UpArrowReleasedOverIt", 40, {6, 20}, {6, 20}, {"line up"}},
        {"UpArrowReleasedBelowTheThumb", 40, {6, 20}, {6, 150}, {"page down"}},
        {"DownArrowReleasedOverTheUpArrow", 40, {6, h - 20}, {6, 20}, {"page up"}},
        {"TrackReleasedOverTheUpArrow", 40, {6, 150}, {6, 20}, {"page up"}},
        {"TrackReleasedOnTheThumb", 40, {6, 150}, {6, 80}, {}},
        {"ThumbReleasedOnTheTrack", 40, {6, 80}, {6, 150}, {}},
        {"ReleasedOffTheBarBelowTheThumb", 40, {6, 150}, {40, 150}, {"page down"}},
        // At the top the thumb's first row lies on the up arrow's last.
        {"ThumbAndUpArrowOverlap", 0, {6, 36}, {6, 36}, {"line up"}},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        m_list->verticalScrollBar()->setValue(c.m_nPos);
        Vert().FollowListScroll();
        TakeRequests();
        Press(Vert(), c.m_press);
        Release(Vert(), c.m_release);
        EXPECT_EQ(TakeRequests(), c.m_expected);
    }
}

TEST_F(SkinBars, HorizontalReleaseRules) {
    MakeHorizontalRatioOne();
    const int w = Horz().width();
    // At position 60 the thumb runs from 85 to 111; hits reach y = 19.
    const ReleaseCase cases[] = {
        {"TrackReleasedOverTheLeftArrow", 60, {150, 6}, {10, 6}, {"line left"}},
        {"RightArrowReleasedOverTheLeftArrow", 60, {w - 10, 6}, {10, 6}, {"line left"}},
        {"ThumbReleasedOverTheRightArrow", 60, {90, 6}, {w - 10, 6}, {"line right"}},
        {"LeftArrowReleasedRightOfTheThumb", 60, {10, 6}, {150, 6}, {"page right"}},
        {"ThumbReleasedOnTheTrack", 60, {90, 6}, {150, 6}, {}},
        {"ReleasedBelowTheBarOverTheRightArrow", 60, {150, 6}, {w - 10, 18}, {"line right"}},
        {"ReleasedFurtherBelowPages", 60, {150, 6}, {w - 10, 20}, {"page right"}},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        m_list->horizontalScrollBar()->setValue(c.m_nPos);
        Horz().FollowListScroll();
        TakeRequests();
        Press(Horz(), c.m_press);
        Release(Horz(), c.m_release);
        EXPECT_EQ(TakeRequests(), c.m_expected);
    }
}

// With a ratio of 1 the thumb's top less 36 is the row it stands for. The
// list gets the scroll the pointer asks for; the thumb stops at its ends.
TEST_F(SkinBars, VerticalThumbDragsToEachEndAndBack) {
    MakeVerticalRatioOne();
    const int limit = m_list->GetScrollLimit(Qt::Vertical);
    const int row = m_list->RowHeight();
    const int h = Vert().height();
    Press(Vert(), {6, 49}); // the thumb's middle at position 0
    Move(Vert(), {6, 100}); // top 87: row 51
    EXPECT_EQ(VPos(), 51);
    EXPECT_EQ(Vert().ThumbTop(), 87);
    Move(Vert(), {6, 400}); // top 387: row 351, past the end
    EXPECT_EQ(VPos(), limit);
    EXPECT_EQ(Vert().ThumbTop(), h - 62);
    Move(Vert(), {6, -50}); // top -63: row -99
    EXPECT_EQ(VPos(), 0);
    EXPECT_EQ(Vert().ThumbTop(), 36);
    Move(Vert(), {6, 100});
    Release(Vert(), {6, 100});
    EXPECT_EQ(VPos(), 51);
    EXPECT_EQ(Vert().ThumbTop(), 87);
    const Requests expected = {
        "scroll 0," + std::to_string(row * 51),
        "scroll 0," + std::to_string(row * (351 - 51)),
        "scroll 0," + std::to_string(row * (-99 - limit)),
        "scroll 0," + std::to_string(row * 51),
    };
    EXPECT_EQ(TakeRequests(), expected); // and no page at the release
}

TEST_F(SkinBars, HorizontalThumbDragsToEachEndAndBack) {
    MakeHorizontalRatioOne();
    const int limit = m_list->GetScrollLimit(Qt::Horizontal);
    const int w = Horz().width();
    Press(Horz(), {38, 6}); // the thumb's middle at position 0
    Move(Horz(), {100, 6}); // left 87: pixel 62
    EXPECT_EQ(HPos(), 62);
    EXPECT_EQ(Horz().ThumbLeft(), 87);
    Move(Horz(), {500, 6}); // left 487: pixel 462, past the end
    EXPECT_EQ(HPos(), limit);
    EXPECT_EQ(Horz().ThumbLeft(), w - 51);
    Move(Horz(), {-50, 6}); // left -63: pixel -88
    EXPECT_EQ(HPos(), 0);
    EXPECT_EQ(Horz().ThumbLeft(), 25);
    Move(Horz(), {100, 6});
    Release(Horz(), {100, 6});
    EXPECT_EQ(HPos(), 62);
    const Requests expected = {
        "scroll 62,0",
        "scroll " + std::to_string(462 - 62) + ",0",
        "scroll " + std::to_string(-88 - limit) + ",0",
        "scroll 62,0",
    };
    EXPECT_EQ(TakeRequests(), expected);
}

// Where the list can not scroll the thumb area still takes a drag, which
// asks for no movement at all.
TEST_F(SkinBars, DragOnAListThatCanNotScrollAsksForNothing) {
    struct Case {
        const char* m_name;
        int m_nItems;
    };
    const Case cases[] = {{"NoRows", 0}, {"LimitZero", m_list->CountPerPage()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_name);
        m_list->SetItemCount(c.m_nItems);
        Vert().FollowListScroll();
        TakeRequests();
        Press(Vert(), {6, 49});
        Move(Vert(), {6, 120});
        Release(Vert(), {6, 120});
        EXPECT_EQ(TakeRequests(), Requests{"scroll 0,0"});
        EXPECT_EQ(VPos(), 0);
        EXPECT_EQ(Vert().ThumbTop(), 36);
    }
}

// The list brings the thumbs up to date before it acts on a key or the
// wheel, and again when it repaints after acting.
TEST_F(SkinBars, ThumbsFollowTheListAfterKeysAndWheel) {
    MakeVerticalRatioOne();
    MakeHorizontalRatioOne();
    m_list->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(Vert().ThumbTop(), 36);

    // Moved behind the bars' backs: the next key shows it, even one the list
    // does nothing with.
    m_list->verticalScrollBar()->setValue(10);
    m_list->horizontalScrollBar()->setValue(30);
    QTest::keyPress(m_list, Qt::Key_Shift);
    EXPECT_EQ(Vert().ThumbTop(), 46);
    EXPECT_EQ(Horz().ThumbLeft(), 55);
    m_list->verticalScrollBar()->setValue(12);
    QTest::keyRelease(m_list, Qt::Key_Shift);
    EXPECT_EQ(Vert().ThumbTop(), 48);

    // End: the thumb shows where the list was until the list repaints.
    QTest::keyPress(m_list, Qt::Key_End);
    EXPECT_EQ(VPos(), m_list->GetScrollLimit(Qt::Vertical));
    EXPECT_EQ(Vert().ThumbTop(), 48);
    QCoreApplication::processEvents();
    EXPECT_EQ(Vert().ThumbTop(), Vert().height() - 62);
    QTest::keyRelease(m_list, Qt::Key_End);

    // One notch towards the user scrolls the desktop's lines; a notch in
    // two halves does the same.
    const int lines = QApplication::wheelScrollLines();
    m_list->verticalScrollBar()->setValue(10);
    QCoreApplication::processEvents();
    const auto wheel = [this](QPoint delta) {
        QWheelEvent event(QPointF(20, 20), m_list->mapToGlobal(QPointF(20, 20)), QPoint(), delta,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_list->viewport(), &event);
    };
    wheel({0, -120});
    EXPECT_EQ(VPos(), 10 + lines);
    EXPECT_EQ(Vert().ThumbTop(), 46);
    QCoreApplication::processEvents();
    EXPECT_EQ(Vert().ThumbTop(), 46 + lines);
    wheel({0, -60});
    EXPECT_EQ(VPos(), 10 + lines);
    wheel({0, -60});
    EXPECT_EQ(VPos(), 10 + 2 * lines);
    wheel({-120, 0});
    EXPECT_EQ(HPos(), 30 + m_list->horizontalScrollBar()->singleStep());
    QCoreApplication::processEvents();
    EXPECT_EQ(Horz().ThumbLeft(), 25 + HPos());
}

// In the window the bars are hidden and disabled, stand beside the list and
// follow it all the same; expansion enables them by where they lie.
using WindowSkinBars = WindowTest;

TEST_F(WindowSkinBars, HiddenDisabledBesideTheListAndFollowingIt) {
    CVornDlg& dlg = Start();
    CSkinListCtrl& list = dlg.EstimateList();
    CSkinVerticleScrollbar& vert = list.VertBar();
    CSkinHorizontalScrollbar& horz = list.HorzBar();
    const QRect r = list.geometry();
    EXPECT_EQ(dlg.findChildren<CSkinVerticleScrollbar*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(dlg.findChildren<CSkinHorizontalScrollbar*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(vert.geometry(), QRect(r.x() + r.width(), r.y(), 12, r.height() + 12));
    EXPECT_EQ(horz.geometry(), QRect(r.x(), r.y() + r.height(), r.width() + 1, 12));
    for (QWidget* bar : {static_cast<QWidget*>(&vert), static_cast<QWidget*>(&horz)}) {
        EXPECT_TRUE(bar->isHidden());
        EXPECT_FALSE(bar->isEnabled());
    }
    EXPECT_FALSE(list.verticalScrollBar()->isEnabled());

    // Nineteen rows fit: a limit below 0, the thumb at the top.
    EXPECT_LT(list.GetScrollLimit(Qt::Vertical), 0);
    EXPECT_EQ(vert.ThumbTop(), 36);

    // A shorter list scrolls; its keys and repaints move the hidden thumb.
    list.resize(r.width(), r.height() / 2);
    QCoreApplication::processEvents(); // the list's own bars come and go
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_GT(list.GetScrollLimit(Qt::Vertical), 0);
    EXPECT_EQ(list.GetScrollPos(Qt::Vertical), list.GetScrollLimit(Qt::Vertical));
    EXPECT_GE(vert.ThumbTop(), vert.height() - 63);
    QTest::keyClick(&list, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(vert.ThumbTop(), 36);
    EXPECT_TRUE(vert.isHidden());

    // Collapsed, both lie past the window's edge; expanded, each is enabled
    // exactly when its right edge is inside the large frame's.
    Click(idc::kMoreLess);
    EXPECT_FALSE(vert.isEnabled());
    EXPECT_FALSE(horz.isEnabled());
    Click(idc::kMoreLess);
    const QRect frame = dlg.GetDlgItem(idc::kLargeFrame)->geometry();
    for (QWidget* bar : {static_cast<QWidget*>(&vert), static_cast<QWidget*>(&horz)}) {
        const QRect g = bar->geometry();
        EXPECT_EQ(bar->isEnabled(), g.x() + g.width() <= frame.x() + frame.width());
        EXPECT_TRUE(bar->isHidden());
    }
}

} // namespace
} // namespace vorn
