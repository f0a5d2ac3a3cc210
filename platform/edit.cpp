#include "platform/edit.h"

#include <QValidator>

namespace vorn::platform {

namespace {

// Refuses typed input that would make the text longer than the limit.
class LengthLimit : public QValidator {
public:
    LengthLimit(int limit, QObject* parent) : QValidator(parent), m_nLimit(limit) {}

    State validate(QString& input, int&) const override {
        return input.size() <= m_nLimit ? Acceptable : Invalid;
    }

private:
    int m_nLimit;
};

} // namespace

CEdit::CEdit(QWidget* parent) : QLineEdit(parent) {
    // No built-in cap: QLineEdit's own maximum would also cut what the
    // program writes.
    setMaxLength(32767);
    connect(this, &QLineEdit::textEdited, this, &CEdit::userEdited);
}

void CEdit::SetLimitText(int limit) {
    m_nLimit = limit;
    delete validator();
    setValidator(limit > 0 ? new LengthLimit(limit, this) : nullptr);
}

void CEdit::SetReadOnly(bool readOnly) {
    if (isReadOnly() == readOnly)
        return;
    setReadOnly(readOnly);
    ApplyPalette();
}

void CEdit::SetText(const QString& text) {
    if (this->text() != text)
        setText(text);
}

void CEdit::SetReadOnlyColor(const QColor& color) {
    m_readOnlyColor = color;
    ApplyPalette();
}

void CEdit::ApplyPalette() {
    QPalette p = palette();
    const QColor ground =
        isReadOnly() && m_readOnlyColor.isValid() ? m_readOnlyColor : QColor(Qt::white);
    p.setColor(QPalette::Base, ground);
    setPalette(p);
}

} // namespace vorn::platform
