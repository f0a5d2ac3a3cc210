#include "platform/updown.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/edit.h"

namespace vorn::platform {

CUpDown::CUpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void CUpDown::SetBuddy(CEdit* buddy, bool alignRight) {
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (!buddy)
        return;
    buddy->installEventFilter(this);
    if (alignRight) {
        const QRect b = buddy->geometry();
        buddy->setGeometry(b.x(), b.y(), std::max(0, b.width() - width()), b.height());
        setGeometry(b.x() + b.width() - width(), b.y(), width(), b.height());
    }
}

void CUpDown::SetRange(int lower, int upper) {
    m_nLower = std::min(lower, upper);
    m_nUpper = std::max(lower, upper);
}

void CUpDown::Step(int delta) {
    if (!m_buddy || !isEnabled())
        return;
    bool ok = false;
    int value = m_buddy->text().trimmed().toInt(&ok);
    if (!ok)
        value = m_nLower;
    value = std::clamp(std::clamp(value, m_nLower, m_nUpper) + delta, m_nLower, m_nUpper);
    m_buddy->SetText(QString::number(value));
}

void CUpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int half = height() / 2;
    const QRect up(0, 0, width(), half);
    const QRect down(0, half, width(), height() - half);
    for (const auto& [rect, arrow] : {std::pair{up, QStyle::PE_IndicatorArrowUp},
                                      std::pair{down, QStyle::PE_IndicatorArrowDown}}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = rect;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &p, this);
        QStyleOption o;
        o.initFrom(this);
        o.rect = rect.adjusted(2, 1, -2, -1);
        style()->drawPrimitive(arrow, &o, &p, this);
    }
}

void CUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Step(event->position().y() < height() / 2.0 ? 1 : -1);
}

void CUpDown::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

bool CUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorn::platform
