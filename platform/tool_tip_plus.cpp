#include "platform/tool_tip_plus.h"

#include <algorithm>
#include <cmath>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>

namespace vorn::platform {

namespace {

// The tip's frame and the room between the frame and the text.
constexpr int kFrame = 1;
constexpr int kPadX = 3;
constexpr int kPadY = 2;

// Where a tip shows relative to the pointer: below it, clear of its arrow.
constexpr QPoint kBelowPointer(2, 16);

} // namespace

// The window of one tip: a label that holds the plain text and paints it
// broken into lines within the maximum width.
class CToolTipPlus::CTipWindow : public QLabel {
public:
    CTipWindow() : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(QToolTip::font());
    }

    void SetTip(const QString& text, int maxWidth, const QColor& ground) {
        setText(text);
        m_clrGround = ground;
        // A line ends at a line feed, a carriage return or the pair of them.
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));

        const int room = maxWidth > 0 ? std::max(1, maxWidth - 2 * (kFrame + kPadX)) : 1 << 20;
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_lines.clear();
        qreal widest = 0;
        for (const QString& paragraph : shown.split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room);
                m_lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
                widest = std::max(widest, line.naturalTextWidth());
            }
            layout.endLayout();
        }
        const QFontMetrics fm(font());
        const int width = std::min(room, static_cast<int>(std::ceil(widest)));
        resize(width + 2 * (kFrame + kPadX),
               static_cast<int>(m_lines.size()) * fm.lineSpacing() + 2 * (kFrame + kPadY));
    }

    const QStringList& Lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), m_clrGround);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QFontMetrics fm(font());
        int y = kFrame + kPadY + fm.ascent();
        for (const QString& line : m_lines) {
            p.drawText(kFrame + kPadX, y, line);
            y += fm.lineSpacing();
        }
    }

private:
    QStringList m_lines;
    QColor m_clrGround;
};

CToolTipPlus::CToolTipPlus(QObject* parent) : QObject(parent) {
    m_delay.setSingleShot(true);
    m_autoPop.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &CToolTipPlus::Show);
    connect(&m_autoPop, &QTimer::timeout, this, &CToolTipPlus::Pop);
}

CToolTipPlus::~CToolTipPlus() {
    delete m_tip;
}

void CToolTipPlus::AddWindowTool(QWidget* control, const QString& text) {
    AddWindowTool(control, [text] { return text; });
}

void CToolTipPlus::AddWindowTool(QWidget* control, TextSource source) {
    if (!control)
        return;
    m_tools.push_back({control, std::move(source)});
    control->installEventFilter(this);
}

const CToolTipPlus::Tool* CToolTipPlus::FindTool(const QObject* control) const {
    const auto it = std::find_if(m_tools.begin(), m_tools.end(),
                                 [control](const Tool& t) { return t.m_control == control; });
    return it == m_tools.end() ? nullptr : &*it;
}

const QLabel* CToolTipPlus::ShownTip() const {
    return m_tip && m_tip->isVisible() ? m_tip : nullptr;
}

QStringList CToolTipPlus::ShownLines() const {
    return ShownTip() ? m_tip->Lines() : QStringList();
}

bool CToolTipPlus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter: {
        const Tool* tool = FindTool(watched);
        if (!tool)
            break;
        // A tip that went (its time was up, or a click) stays away while the
        // mouse stays on its tool, whatever windows come and go over it.
        if (m_current == watched)
            break;
        // From one tip straight onto the next tool, the next tip comes sooner.
        const bool reshow = ShownTip() != nullptr;
        Pop();
        m_current = tool->m_control;
        m_delay.start(reshow ? m_nInitialDelay / 5 : m_nInitialDelay);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_current == watched)
            Pop();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (m_current == watched) {
            Pop();
            m_current = nullptr;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CToolTipPlus::Show() {
    const Tool* tool = FindTool(m_current);
    if (!tool || !tool->m_control->isVisible() || !tool->m_control->isEnabled())
        return;
    const QString text = tool->m_source ? tool->m_source() : QString();
    if (text.isEmpty())
        return;
    if (!m_tip)
        m_tip = new CTipWindow;
    m_tip->SetTip(text, m_nMaxWidth, m_clrGround);

    // Below the pointer, and on the screen it is on.
    QPoint at = QCursor::pos() + kBelowPointer;
    if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - m_tip->width())));
        if (at.y() + m_tip->height() > area.bottom() + 1)
            at.setY(QCursor::pos().y() - m_tip->height() - 2);
    }
    m_tip->move(at);
    m_tip->show();
    m_tip->raise();
    m_autoPop.start(m_nAutoPop);
}

void CToolTipPlus::Pop() {
    m_delay.stop();
    m_autoPop.stop();
    if (m_tip)
        m_tip->hide();
}

} // namespace vorn::platform
