#include "controls/hyper_link.h"

#include <QMouseEvent>
#include <QTimer>

#include "platform/shell.h"

namespace vorn {

CHyperLink::CHyperLink(const QString& text, QWidget* parent) : CLinkLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    SetLink(text, [this] { OnClicked(); });
    setToolTip(text);
    ApplyColor();
}

void CHyperLink::SetLinkTarget(const QString& target) {
    SetLink(target, [this] { OnClicked(); });
    if (text().isEmpty())
        setText(target);
    setToolTip(target);
    FitWindowToText();
}

QColor CHyperLink::TextColor() const {
    return m_bHot ? m_clrHot : m_bOpened ? m_clrOpened : m_clrNormal;
}

void CHyperLink::ApplyColor() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, TextColor());
    setPalette(p);
}

void CHyperLink::FitWindowToText() {
    // The clickable area is exactly the text, the top-left corner kept.
    const QSize size = fontMetrics().size(Qt::TextSingleLine, text());
    resize(size);
}

void CHyperLink::enterEvent(QEnterEvent* event) {
    m_bHot = true;
    ApplyColor();
    CLinkLabel::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event) {
    m_bHot = false;
    ApplyColor();
    CLinkLabel::leaveEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClicked();
    CLinkLabel::mouseReleaseEvent(event);
}

void CHyperLink::OnClicked() {
    m_bOpened = true;
    ApplyColor();
    // Whether or not the desktop could open it, the dialog closes; the
    // wait lets the user see the link take its new colour.
    platform::ShellOpenAddress(LinkTarget());
    if (QWidget* dialog = window(); dialog && dialog != this)
        QTimer::singleShot(kCloseDelayMs, dialog, &QWidget::close);
}

} // namespace vorn
