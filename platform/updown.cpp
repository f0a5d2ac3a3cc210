/*
 * Draws a pair of arrows that step the whole number in a text field, the buddy. Clicks, the repeat
 * timer, the field's Up and Down keys and a screen reader's requests all end in Step, which reads
 * the field's text, clamps it to the range and writes the result back; the number is kept nowhere
 * else. While an arrow is held, m_nPressed is 1 for up or -1 for down, and Release sets it back to
 * 0. Until SetBuddy supplies a field, Step does nothing.
 */
#include "platform/updown.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/edit.h"

namespace vorn::platform {

namespace {

// To a screen reader the arrows and their field are one spin box: named as
// the field is, its value the field's number, stepped by the two actions.
class CUpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CUpDownAccessible(CUpDown* updown) : QAccessibleWidget(updown, QAccessible::SpinBox) {}

    CUpDown* UpDown() const { return static_cast<CUpDown*>(widget()); }

    QString text(QAccessible::Text t) const override {
        const CEdit* buddy = UpDown()->Buddy();
        // A name set on the arrows themselves wins over the field's.
        if (t == QAccessible::Name && UpDown()->accessibleName().isEmpty() && buddy)
            return buddy->accessibleName();
        if (t == QAccessible::Value)
            return buddy ? buddy->text() : QString();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override {
        bool ok = false;
        const int value = UpDown()->Buddy() ? UpDown()->Buddy()->text().trimmed().toInt(&ok) : 0;
        // Text that is no number gives an invalid QVariant, not 0.
        return ok ? QVariant(value) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override {
        const QVariant now = currentValue();
        // Step wants a difference, so setting 8 over 5 gives Step(3). Without a number the
        // difference counts from the lower limit, where Step starts too: with a lower limit of 1,
        // setting 4 also gives Step(3).
        UpDown()->Step(value.toInt() - (now.isValid() ? now.toInt() : UpDown()->Lower()));
    }
    QVariant maximumValue() const override { return UpDown()->Upper(); }
    QVariant minimumValue() const override { return UpDown()->Lower(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        if (name == increaseAction())
            UpDown()->Step(1);
        else if (name == decreaseAction())
            UpDown()->Step(-1);
    }
};

QAccessibleInterface* UpDownFactory(const QString&, QObject* object) {
    if (auto* updown = qobject_cast<CUpDown*>(object))
        return new CUpDownAccessible(updown);
    return nullptr;
}

} // namespace

CUpDown::CUpDown(QWidget* parent) : QWidget(parent) {
    // The static's initializer runs once, so the factory is installed once however many CUpDown
    // objects are made.
    static const bool accessible = [] {
        QAccessible::installFactory(&UpDownFactory);
        return true;
    }();
    (void)accessible;
    // A click on an arrow leaves the focus where it was, so typing in the field can go on.
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setSingleShot(true);
    connect(&m_repeat, &QTimer::timeout, this, &CUpDown::OnRepeat);
}

void CUpDown::SetBuddy(CEdit* buddy, bool alignRight) {
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (!buddy)
        return;
    buddy->installEventFilter(this);
    // The arrows take their width from the field's right end: a field at x 10, 60 wide, with
    // arrows 16 wide becomes 44 wide, and the arrows go to x 54. Both need the same parent for the
    // coordinates to agree, and a second call narrows the field again.
    if (alignRight) {
        const QRect b = buddy->geometry();
        buddy->setGeometry(b.x(), b.y(), std::max(0, b.width() - width()), b.height());
        setGeometry(b.x() + b.width() - width(), b.y(), width(), b.height());
    }
}

void CUpDown::SetRange(int lower, int upper) {
    // Limits given in reverse are swapped, because std::clamp needs the lower one first. The
    // field's text is not touched until the next step.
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
    // The text is clamped before the step as well as after it: with a range of 1 to 10, a typed 50
    // stepped by -1 becomes 9, not 10.
    value = std::clamp(std::clamp(value, m_nLower, m_nUpper) + delta, m_nLower, m_nUpper);
    m_buddy->SetText(QString::number(value));
}

QRect CUpDown::ArrowRect(int arrow) const {
    const int half = height() / 2;
    // With an odd height the lower arrow gets the extra pixel: 21 splits into 10 and 11.
    return arrow > 0 ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void CUpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const auto& [arrow, primitive] : {std::pair{1, QStyle::PE_IndicatorArrowUp},
                                           std::pair{-1, QStyle::PE_IndicatorArrowDown}}) {
        const QRect rect = ArrowRect(arrow);
        const bool pressed = m_nPressed == arrow && m_bOverPressed;
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = rect;
        button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &p, this);
        QStyleOption o;
        o.initFrom(this);
        // A pressed arrow moves down and right with its face, by a pixel.
        o.rect = rect.adjusted(2, 1, -2, -1).translated(pressed ? QPoint(1, 1) : QPoint());
        style()->drawPrimitive(primitive, &o, &p, this);
    }
}

void CUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    m_nPressed = event->position().y() < height() / 2.0 ? 1 : -1;
    m_bOverPressed = true;
    update();
    Step(m_nPressed);
    // The first step comes at once; this longer wait keeps a plain click from repeating.
    m_repeat.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
}

void CUpDown::mouseMoveEvent(QMouseEvent* event) {
    if (m_nPressed == 0)
        return;
    const bool over = ArrowRect(m_nPressed).contains(event->position().toPoint());
    if (over != m_bOverPressed) {
        m_bOverPressed = over;
        update();
    }
}

void CUpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Release();
}

void CUpDown::Release() {
    m_repeat.stop();
    if (m_nPressed != 0) {
        m_nPressed = 0;
        m_bOverPressed = false;
        update();
    }
}

void CUpDown::OnRepeat() {
    if (m_nPressed == 0)
        return;
    // Off the arrow the repeat waits; back on it, it goes on.
    if (m_bOverPressed)
        Step(m_nPressed);
    // The timer is single-shot, so each repeat starts the next, now at the repeat rate.
    m_repeat.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
}

void CUpDown::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // A disabled widget gets no mouse release, so a held arrow is let go here.
        if (!isEnabled())
            Release();
        update();
    }
    QWidget::changeEvent(event);
}

bool CUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed, so the field never handles it itself, even when Step changed
            // nothing.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorn::platform
