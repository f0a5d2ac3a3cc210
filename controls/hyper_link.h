#pragma once
// CHyperLink: a static text that acts as a link. It is drawn underlined, in
// blue before it has been clicked, in purple after, and in red while the
// mouse is over it; it shows a hand cursor and its target as a tooltip. A
// click hands the target to the desktop and, half a second later, closes the
// dialog that holds the link. A screen reader sees a link (CLinkLabel) whose
// press does what the click does.

#include <QColor>

#include "platform/link_label.h"

namespace vorn {

class CHyperLink : public platform::CLinkLabel {
    Q_OBJECT
public:
    explicit CHyperLink(const QString& text, QWidget* parent = nullptr);

    // What a click opens: a web address or a "mailto:" address. Without one
    // the text itself is the target.
    void SetLinkTarget(const QString& target);
    QString LinkTarget() const { return LinkAddress(); }

    // The colour the text is drawn in now.
    QColor TextColor() const;
    bool IsHot() const { return m_bHot; }
    bool IsOpened() const { return m_bOpened; }

    // How long after a click the dialog closes.
    static constexpr int kCloseDelayMs = 500;

    const QColor m_clrNormal{0, 0, 255};
    const QColor m_clrOpened{134, 60, 134};
    const QColor m_clrHot{255, 0, 0};

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnClicked();
    void FitWindowToText();
    void ApplyColor();

    bool m_bHot = false;
    bool m_bOpened = false;
};

} // namespace vorn
