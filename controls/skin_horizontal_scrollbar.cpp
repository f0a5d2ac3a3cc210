/*
 * Turns mouse input on a 12-pixel strip into scroll requests to the owner list and paints a thumb
 * that mirrors the list's position. The list holds the real position: after an arrow, page or
 * timer step FollowListScroll reads it back and recomputes the thumb, while a drag moves the thumb
 * first and sends the list the difference. Press, move, release and the timers share three held
 * flags, set on press and cleared at the end of the release. Without an owner list nothing
 * scrolls.
 */
#include "controls/skin_horizontal_scrollbar.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/mem_dc.h"
#include "controls/scrollbar_helpers.h"
#include "controls/skin_colours.h"
#include "controls/skin_list_ctrl.h"
#include "res/resource_ids.h"

namespace vorn {

namespace {

constexpr int kHeight = 12;
constexpr int kButtonWidth = 26;
constexpr int kThumbWidth = 26;
// The hit rectangles reach below the bar.
constexpr int kHitHeight = 20;
// The thumb's left at the start of its travel; at the end it is W - 51.
constexpr int kThumbMin = 25;
constexpr int kThumbMaxLess = 51;
// The pixels of the bar's width that the ratio's travel does not use.
constexpr int kTravelLess = 75;

} // namespace

CSkinHorizontalScrollbar::CSkinHorizontalScrollbar(QWidget* parent)
    : QWidget(parent), m_timers([this](int id) { OnTimer(id); }) {
    // Qt then skips erasing the background, so DrawBar has to cover the whole widget; its first
    // fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect CSkinHorizontalScrollbar::LeftArrowRect() const {
    return {0, 0, kButtonWidth, kHitHeight};
}

QRect CSkinHorizontalScrollbar::RightArrowRect() const {
    return {width() - kButtonWidth, 0, kButtonWidth, kHitHeight};
}

QRect CSkinHorizontalScrollbar::ThumbRect() const {
    return {m_nThumbLeft, 0, kThumbWidth, kHitHeight};
}

int CSkinHorizontalScrollbar::ListPos() const {
    return m_pOwnerList ? m_pOwnerList->GetScrollPos(Qt::Horizontal) : 0;
}

int CSkinHorizontalScrollbar::ListLimit() const {
    return m_pOwnerList ? m_pOwnerList->GetScrollLimit(Qt::Horizontal) : 0;
}

// Maps the list's position onto the thumb's travel. With W 275 and a limit of 400 the ratio is 200
// / 400 = 0.5, so position 100 puts the thumb at 25 + 50 = 75; position 400 gives 225, which
// ClampThumb pulls back to 224.
void CSkinHorizontalScrollbar::FollowListScroll() {
    if (!m_pOwnerList)
        return;
    const int pos = ListPos();
    const int limit = ListLimit();
    if (limit == 0) {
        m_nThumbLeft = kThumbMin;
    } else {
        const double ratio = static_cast<double>(width() - kTravelLess) / limit;
        m_nThumbLeft = kThumbMin + TruncateToInt(ratio * pos);
    }
    ClampThumb();
    update();
}

// The left end is tested last, so on a bar too narrow for both limits the thumb stays at 25.
void CSkinHorizontalScrollbar::ClampThumb() {
    if (m_nThumbLeft + kThumbWidth > width() - kButtonWidth)
        m_nThumbLeft = width() - kThumbMaxLess;
    if (m_nThumbLeft < kThumbMin)
        m_nThumbLeft = kThumbMin;
}

void CSkinHorizontalScrollbar::paintEvent(QPaintEvent*) {
    QPainter paint(this);
    DrawBar(paint);
}

void CSkinHorizontalScrollbar::DrawBar(QPainter& target) {
    const QRect client = rect();
    const int w = client.width();
    tCMemDC buffer(target, client);
    QPainter& dc = buffer.DC();
    dc.fillRect(client, kSkinGrey);
    DrawBarPiece(dc, res::kBmpHorzLeftArrow, QRect(0, 0, kButtonWidth, kHeight));
    // The track runs on under the right arrow.
    DrawBarPiece(dc, res::kBmpHorzTrack, QRect(kButtonWidth, 0, w - kButtonWidth, kHeight),
                 QRect(0, 0, 1, kHeight));
    DrawBarPiece(dc, res::kBmpHorzRightArrow, QRect(w - kButtonWidth, 0, kButtonWidth, kHeight));
    if (ListLimit() != 0)
        DrawBarPiece(dc, res::kBmpHorzThumb, QRect(m_nThumbLeft, 0, kThumbWidth, kHeight));
}

void CSkinHorizontalScrollbar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    OnLButtonDown(event->position().toPoint());
    event->accept();
}

void CSkinHorizontalScrollbar::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
    event->accept();
}

void CSkinHorizontalScrollbar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    OnLButtonUp(event->position().toPoint());
    event->accept();
}

void CSkinHorizontalScrollbar::OnLButtonDown(const QPoint& point) {
    // The three tests do not exclude each other: at either end of its travel the thumb shares one
    // pixel column with the arrow, and a press there sets both flags.
    if (ThumbRect().contains(point))
        m_bThumbHeld = true;
    if (RightArrowRect().contains(point)) {
        m_bRightHeld = true;
        m_timers.SetTimer(kDelayTimer, kDelayMs);
    }
    if (LeftArrowRect().contains(point)) {
        m_bLeftHeld = true;
        m_timers.SetTimer(kDelayTimer, kDelayMs);
    }
}

void CSkinHorizontalScrollbar::OnMouseMove(const QPoint& point) {
    if (!m_bThumbHeld)
        return;
    // Across, the list's position is already in pixels: no row height.
    m_nThumbLeft = point.x() - kThumbWidth / 2;
    if (m_pOwnerList) {
        // The target comes from the thumb before clamping; the list limits it in Scroll. With W
        // 275 and a limit of 400, a pointer at 138 puts the thumb at 125 and the target at 100 /
        // 0.5 = 200, so from position 150 the list is sent 50. A zero ratio cannot be divided by,
        // so the target is then the present position.
        const int pos = ListPos();
        const int limit = ListLimit();
        const double ratio = limit == 0 ? 0.0 : static_cast<double>(width() - kTravelLess) / limit;
        const int target = ratio == 0.0 ? pos : TruncateToInt((m_nThumbLeft - kThumbMin) / ratio);
        m_pOwnerList->Scroll(TruncateToInt(static_cast<double>(target) - static_cast<double>(pos)),
                             0);
    }
    ClampThumb();
    update();
}

void CSkinHorizontalScrollbar::OnLButtonUp(const QPoint& point) {
    FollowListScroll();
    m_timers.KillTimer(kRepeatTimer);
    m_timers.KillTimer(kDelayTimer);

    // Unlike the vertical bar's, the arrows do not ask where the press began.
    bool lined = false;
    if (LeftArrowRect().contains(point) && m_pOwnerList) {
        m_pOwnerList->OnHScroll(CSkinListCtrl::HScroll::LineLeft);
        FollowListScroll();
        lined = true;
    }
    if (RightArrowRect().contains(point) && m_pOwnerList) {
        m_pOwnerList->OnHScroll(CSkinListCtrl::HScroll::LineRight);
        FollowListScroll();
        lined = true;
    }
    // A release on the track pages towards the pointer. The held flag keeps a drag that ends off
    // the thumb from paging, which is why the flags are cleared only afterwards.
    if (!lined && !ThumbRect().contains(point) && !m_bThumbHeld && m_pOwnerList) {
        m_pOwnerList->OnHScroll(point.x() > m_nThumbLeft ? CSkinListCtrl::HScroll::PageRight
                                                         : CSkinListCtrl::HScroll::PageLeft);
        FollowListScroll();
    }
    m_bRightHeld = false;
    m_bLeftHeld = false;
    m_bThumbHeld = false;
}

// A held arrow scrolls nothing for 250 ms, then a line every 50 ms. The delay timer is killed when
// it fires, so it starts the repeat only once.
void CSkinHorizontalScrollbar::OnTimer(int id) {
    if (id == kRepeatTimer && m_pOwnerList) {
        if (m_bRightHeld) {
            m_pOwnerList->OnHScroll(CSkinListCtrl::HScroll::LineRight);
            FollowListScroll();
        }
        if (m_bLeftHeld) {
            m_pOwnerList->OnHScroll(CSkinListCtrl::HScroll::LineLeft);
            FollowListScroll();
        }
    } else if (id == kDelayTimer) {
        if (m_bRightHeld || m_bLeftHeld) {
            m_timers.KillTimer(kDelayTimer);
            m_timers.SetTimer(kRepeatTimer, kRepeatMs);
        }
    }
}

} // namespace vorn
