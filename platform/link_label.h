#pragma once
// CLinkLabel: a text or a picture that opens an address when clicked. To a
// screen reader it is a link (Qt's accessibility): its name is the label's
// accessible name or else its text, its description the address, and its
// press action opens it as a click does.
//
// The label does not open anything by itself: what opens the address is
// given with SetLink, so that the owner's rules (where the click counts,
// what happens after) hold for a screen reader's press as well.

#include <functional>

#include <QLabel>

namespace vorn::platform {

class CLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit CLinkLabel(QWidget* parent = nullptr);
    explicit CLinkLabel(const QString& text, QWidget* parent = nullptr);

    void SetLink(const QString& address, std::function<void()> open);
    const QString& LinkAddress() const { return m_strAddress; }
    // What a click does: the owner's opener.
    void OpenLink();

private:
    QString m_strAddress;
    std::function<void()> m_open;
};

} // namespace vorn::platform
