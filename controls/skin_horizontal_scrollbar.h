#pragma once
// CSkinHorizontalScrollbar: the bitmap-painted bar under the estimate list,
// the twin of CSkinVerticleScrollbar across the list's pixel position.
//
//   list paint, key, wheel -> FollowListScroll -> thumb from position/limit
//   press, drag, release, timer -> OnHScroll or Scroll on the list
//                               -> FollowListScroll
//
// In bar pixels, W the bar's width: left arrow 0-26, the track, right arrow
// W-26 to W; no caps. The 26-pixel thumb lies between 25 and W-51 and maps
// the list's limit onto W-75 pixels, one more than it can move, so the last
// position is pulled back by the clamp. The hit rectangles are 20 pixels
// tall on a 12-pixel bar, and a release over an arrow scrolls a line
// wherever the press began.

#include <QWidget>

#include "platform/window_timers.h"

namespace vorn {

class CSkinListCtrl;

class CSkinHorizontalScrollbar : public QWidget {
    Q_OBJECT
public:
    explicit CSkinHorizontalScrollbar(QWidget* parent = nullptr);

    void SetOwnerList(CSkinListCtrl* list) { m_pOwnerList = list; }
    CSkinListCtrl* OwnerList() const { return m_pOwnerList; }

    void FollowListScroll();
    void ClampThumb();
    int ThumbLeft() const { return m_nThumbLeft; }

    void OnTimer(int id);
    const platform::CWindowTimers& Timers() const { return m_timers; }

    static constexpr int kRepeatTimer = 1;
    static constexpr int kDelayTimer = 2;
    static constexpr int kRepeatMs = 50;
    static constexpr int kDelayMs = 250;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnLButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnLButtonUp(const QPoint& point);
    void DrawBar(QPainter& target);

    QRect LeftArrowRect() const;
    QRect RightArrowRect() const;
    QRect ThumbRect() const;
    int ListPos() const;
    int ListLimit() const;

    bool m_bRightHeld = false;
    bool m_bLeftHeld = false;
    bool m_bThumbHeld = false;
    int m_nThumbLeft = 25;
    CSkinListCtrl* m_pOwnerList = nullptr;
    platform::CWindowTimers m_timers;
};

} // namespace vorn
