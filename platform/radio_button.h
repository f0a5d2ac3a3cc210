#pragma once
// CRadioButton: a radio button that keeps the place in the Tab order its
// dialog gave it. Qt makes the checked button of a group a Tab stop as soon
// as it takes the focus (a click, its mnemonic); in these dialogs only the
// controls marked as tab stops are reached by Tab, whatever was clicked.

#include <QRadioButton>

namespace vorn::platform {

class CRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

    // Sets the focus policy and keeps it through every change of the check.
    void KeepFocusPolicy(Qt::FocusPolicy policy);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Qt::FocusPolicy m_kept = Qt::ClickFocus;
};

} // namespace vorn::platform
