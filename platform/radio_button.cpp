#include "platform/radio_button.h"

#include <QButtonGroup>

namespace vorn::platform {

void CRadioButton::KeepFocusPolicy(Qt::FocusPolicy policy) {
    m_kept = policy;
    setFocusPolicy(policy);
}

void CRadioButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    // The base class has just moved the Tab stop of the group onto this
    // button; every button of the group gets its own policy back.
    const QList<QAbstractButton*> buttons =
        group() ? group()->buttons() : QList<QAbstractButton*>{this};
    for (QAbstractButton* button : buttons)
        if (auto* radio = qobject_cast<CRadioButton*>(button))
            radio->setFocusPolicy(radio->m_kept);
}

} // namespace vorn::platform
