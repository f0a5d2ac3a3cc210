#pragma once
// CUpDown: a pair of arrows that steps a number shown in its buddy field.
// Each press reads the buddy's number, steps it within the range and writes
// it back as a decimal text; Up and Down in the buddy do the same.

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CEdit* m_buddy = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
};

} // namespace vorn::platform
