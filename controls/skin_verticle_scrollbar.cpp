#include "controls/skin_verticle_scrollbar.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/mem_dc.h"
#include "controls/scrollbar_helpers.h"
#include "controls/skin_list_ctrl.h"
#include "res/resource_ids.h"

namespace vorn {

namespace {

const QColor kGround(74, 82, 107);

constexpr int kWidth = 12;
constexpr int kCapHeight = 11;
constexpr int kButtonHeight = 26;
constexpr int kThumbHeight = 26;
// The thumb's top at the start of its travel; at the end it is H - 62.
constexpr int kThumbMinTop = 36;
constexpr int kThumbMaxTopLess = 62;
// The pixels of the bar's height that the thumb's travel does not use.
constexpr int kTravelHeightLess = 98;

} // namespace

CSkinVerticleScrollbar::CSkinVerticleScrollbar(QWidget* parent)
    : QWidget(parent), m_timers([this](int id) { OnTimer(id); }) {
    // Every pixel is painted from the pieces, through one buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The hit rectangles include their left and top edges, not their right and
// bottom ones.
QRect CSkinVerticleScrollbar::UpArrowRect() const {
    return {0, kCapHeight, kWidth, kButtonHeight};
}

QRect CSkinVerticleScrollbar::DownArrowRect() const {
    return {0, height() - kCapHeight - kButtonHeight, kWidth, kButtonHeight};
}

QRect CSkinVerticleScrollbar::ThumbRect() const {
    return {0, m_nThumbTop, kWidth, kThumbHeight};
}

int CSkinVerticleScrollbar::ListPos() const {
    return m_pOwnerList ? m_pOwnerList->GetScrollPos(Qt::Vertical) : 0;
}

int CSkinVerticleScrollbar::ListLimit() const {
    return m_pOwnerList ? m_pOwnerList->GetScrollLimit(Qt::Vertical) : 0;
}

void CSkinVerticleScrollbar::FollowListScroll() {
    if (!m_pOwnerList)
        return;
    const int pos = ListPos();
    const int limit = ListLimit();
    if (limit == 0) {
        m_nThumbTop = kThumbMinTop;
    } else {
        const double ratio = static_cast<double>(height() - kTravelHeightLess) / limit;
        m_nThumbTop = kThumbMinTop + TruncateToInt(ratio * pos);
    }
    ClampThumb();
    update();
}

void CSkinVerticleScrollbar::ClampThumb() {
    // On a bar too short for both, the second test wins.
    if (m_nThumbTop + kThumbHeight > height() - kCapHeight - kButtonHeight)
        m_nThumbTop = height() - kThumbMaxTopLess;
    if (m_nThumbTop < kThumbMinTop)
        m_nThumbTop = kThumbMinTop;
}

void CSkinVerticleScrollbar::paintEvent(QPaintEvent*) {
    QPainter paint(this);
    DrawBar(paint);
}

void CSkinVerticleScrollbar::DrawBar(QPainter& target) {
    const QRect client = rect();
    const int h = client.height();
    tCMemDC buffer(target, client);
    QPainter& dc = buffer.DC();
    dc.fillRect(client, kGround);
    DrawBarPiece(dc, res::kBmpVertTopCap, QRect(0, 0, kWidth, kCapHeight));
    DrawBarPiece(dc, res::kBmpVertUpArrow, UpArrowRect());
    DrawBarPiece(dc, res::kBmpVertTrack,
                 QRect(0, kCapHeight + kButtonHeight, kWidth, h - kCapHeight - kButtonHeight),
                 QRect(0, 0, kWidth, 1));
    DrawBarPiece(dc, res::kBmpVertDownArrow, DownArrowRect());
    // Pixel column 0 of the corner's rows keeps the track's dark edge.
    DrawBarPiece(dc, res::kBmpVertBottomCorner, QRect(1, h - kCapHeight, 11, 11));
    // A limit below 0 (a page longer than the list) still shows the thumb.
    if (ListLimit() != 0)
        DrawBarPiece(dc, res::kBmpVertThumb, ThumbRect());
}

void CSkinVerticleScrollbar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Accepting the press keeps the mouse with the bar until the release,
    // wherever the pointer goes.
    OnLButtonDown(event->position().toPoint());
    event->accept();
}

void CSkinVerticleScrollbar::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
    event->accept();
}

void CSkinVerticleScrollbar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    OnLButtonUp(event->position().toPoint());
    event->accept();
}

void CSkinVerticleScrollbar::OnLButtonDown(const QPoint& point) {
    // Independent tests: a point where the thumb overlaps an arrow holds both.
    if (ThumbRect().contains(point))
        m_bThumbHeld = true;
    if (DownArrowRect().contains(point)) {
        m_bDownHeld = true;
        m_timers.SetTimer(kDelayTimer, kDelayMs);
    }
    if (UpArrowRect().contains(point)) {
        m_bUpHeld = true;
        m_timers.SetTimer(kDelayTimer, kDelayMs);
    }
}

void CSkinVerticleScrollbar::OnMouseMove(const QPoint& point) {
    if (!m_bThumbHeld)
        return;
    // The thumb's middle follows the pointer; the list is scrolled to the row
    // that this thumb position stands for.
    m_nThumbTop = point.y() - kThumbHeight / 2;
    if (m_pOwnerList) {
        const int pos = ListPos();
        const int limit = ListLimit();
        const double ratio =
            limit == 0 ? 0.0 : static_cast<double>(height() - kTravelHeightLess) / limit;
        const int target = ratio == 0.0 ? pos : TruncateToInt((m_nThumbTop - kThumbMinTop) / ratio);
        const int rowHeight = m_pOwnerList->GetItemRect(0).height();
        m_pOwnerList->Scroll(
            0, TruncateToInt(static_cast<double>(rowHeight) *
                             (static_cast<double>(target) - static_cast<double>(pos))));
    }
    // Drawn where the pointer put it, within its limits.
    ClampThumb();
    update();
}

void CSkinVerticleScrollbar::OnLButtonUp(const QPoint& point) {
    FollowListScroll();
    m_timers.KillTimer(kRepeatTimer);
    m_timers.KillTimer(kDelayTimer);

    // A line needs the press to have begun on the same arrow; a release
    // elsewhere off the thumb pages towards the pointer, unless the press
    // began on the thumb.
    bool lined = false;
    if (UpArrowRect().contains(point) && m_bUpHeld && m_pOwnerList) {
        m_pOwnerList->OnVScroll(CSkinListCtrl::VScroll::LineUp);
        FollowListScroll();
        lined = true;
    }
    if (DownArrowRect().contains(point) && m_bDownHeld && m_pOwnerList) {
        m_pOwnerList->OnVScroll(CSkinListCtrl::VScroll::LineDown);
        FollowListScroll();
        lined = true;
    }
    if (!lined && !ThumbRect().contains(point) && !m_bThumbHeld && m_pOwnerList) {
        m_pOwnerList->OnVScroll(point.y() > m_nThumbTop ? CSkinListCtrl::VScroll::PageDown
                                                        : CSkinListCtrl::VScroll::PageUp);
        FollowListScroll();
    }
    m_bUpHeld = false;
    m_bDownHeld = false;
    m_bThumbHeld = false;
}

void CSkinVerticleScrollbar::OnTimer(int id) {
    // The repeat goes on wherever the pointer is.
    if (id == kRepeatTimer && m_pOwnerList) {
        if (m_bDownHeld) {
            m_pOwnerList->OnVScroll(CSkinListCtrl::VScroll::LineDown);
            FollowListScroll();
        }
        if (m_bUpHeld) {
            m_pOwnerList->OnVScroll(CSkinListCtrl::VScroll::LineUp);
            FollowListScroll();
        }
    } else if (id == kDelayTimer) {
        if (m_bDownHeld || m_bUpHeld) {
            m_timers.KillTimer(kDelayTimer);
            m_timers.SetTimer(kRepeatTimer, kRepeatMs);
        }
    }
}

} // namespace vorn
