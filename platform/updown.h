#pragma once
// CUpDown: a pair of arrows that steps a number shown in its buddy field.
// Each press reads the buddy's number, steps it within the range and writes
// it back as a decimal text; Up and Down in the buddy do the same. An arrow
// held down shows itself pressed and repeats, after a pause, while the
// mouse stays on it. A screen reader sees the arrows as a spin box named as
// the field is, whose value it can step.

#include <QTimer>
#include <QWidget>

namespace vorn::platform {

class CEdit;

class CUpDown : public QWidget {
    Q_OBJECT
public:
    explicit CUpDown(QWidget* parent = nullptr);

    // Attaches to the field; with alignRight the arrows move inside the
    // field's right edge and the field gives up their width.
    void SetBuddy(CEdit* buddy, bool alignRight);
    CEdit* Buddy() const { return m_buddy; }

    void SetRange(int lower, int upper);
    int Lower() const { return m_nLower; }
    int Upper() const { return m_nUpper; }

    // Steps by `delta` from the buddy's number, held within the range.
    void Step(int delta);

    // The arrow held down: +1 the upper, -1 the lower, 0 none.
    int PressedArrow() const { return m_nPressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The half of the control that holds an arrow.
    QRect ArrowRect(int arrow) const;
    void Release();
    void OnRepeat();

    CEdit* m_buddy = nullptr;
    int m_nPressed = 0;
    bool m_bOverPressed = false; // the mouse is on the arrow held down
    QTimer m_repeat;
    int m_nLower = 0;
    int m_nUpper = 100;
};

} // namespace vorn::platform
