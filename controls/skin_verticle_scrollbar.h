#pragma once
// CSkinVerticleScrollbar: the bitmap-painted bar along the right of the
// estimate list. It keeps no scroll state: the list's row position and limit
// are read afresh for every thumb update, and every press becomes a request
// that the list carries out.
//
//   list paint, key, wheel -> FollowListScroll -> thumb from position/limit
//   press, drag, release, timer -> OnVScroll or Scroll on the list
//                               -> FollowListScroll
//
// In bar pixels, H the bar's height: top cap 0-11, up arrow 11-37, the track
// from 37 down, down arrow H-37 to H-11, the corner below it. The 26-pixel
// thumb lies between 36 and H-62 and maps the list's limit onto H-98 pixels.
// An arrow held 250 ms repeats a line every 50 ms.

#include <QWidget>

#include "platform/window_timers.h"

namespace vorn {

class CSkinListCtrl;

class CSkinVerticleScrollbar : public QWidget {
    Q_OBJECT
public:
    explicit CSkinVerticleScrollbar(QWidget* parent = nullptr);

    // The list whose position the bar shows and to which it sends requests.
    void SetOwnerList(CSkinListCtrl* list) { m_pOwnerList = list; }
    CSkinListCtrl* OwnerList() const { return m_pOwnerList; }

    // The thumb from the list's position now, then a repaint.
    void FollowListScroll();
    // Keeps the thumb between its smallest and largest top.
    void ClampThumb();
    int ThumbTop() const { return m_nThumbTop; }

    // One tick of timer `id`, as the bar's timers deliver it.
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

    QRect UpArrowRect() const;
    QRect DownArrowRect() const;
    QRect ThumbRect() const;
    int ListPos() const;
    int ListLimit() const;

    CSkinListCtrl* m_pOwnerList = nullptr;
    bool m_bUpHeld = false;
    bool m_bDownHeld = false;
    bool m_bThumbHeld = false;
    int m_nThumbTop = 36;
    platform::CWindowTimers m_timers;
};

} // namespace vorn
