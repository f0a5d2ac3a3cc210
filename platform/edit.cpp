#include "platform/edit.h"

#include <QGuiApplication>
#include <QValidator>

namespace vorn::platform {

namespace {

// Refuses typed input that would make the text longer than the limit or,
// for a field that does not scroll, wider than the field.
class InputLimit : public QValidator {
public:
    explicit InputLimit(CEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override {
        if (m_edit->LimitText() > 0 && input.size() > m_edit->LimitText())
            return Invalid;
        if (m_edit->FitsToWidth() &&
            m_edit->fontMetrics().horizontalAdvance(input) > m_edit->TextRoom())
            return Invalid;
        return Acceptable;
    }

private:
    CEdit* m_edit;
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
    UpdateValidator();
}

void CEdit::SetFitToWidth(bool fit) {
    m_bFitToWidth = fit;
    UpdateValidator();
}

int CEdit::TextRoom() const {
    const QMargins m = textMargins();
    // The frame and the field's own inner margin on each side.
    const int frame = hasFrame() ? 4 : 0;
    return contentsRect().width() - m.left() - m.right() - frame - 4;
}

void CEdit::UpdateValidator() {
    const bool limited = m_nLimit > 0 || m_bFitToWidth;
    if (limited && !validator())
        setValidator(new InputLimit(this));
    else if (!limited && validator()) {
        delete validator();
        setValidator(nullptr);
    }
}

void CEdit::SetReadOnly(bool readOnly) {
    if (isReadOnly() == readOnly)
        return;
    // Qt gives a field its own arrow or I-beam when it turns read-only or
    // editable; a cursor the program chose for the field stays.
    const bool ownCursor = testAttribute(Qt::WA_SetCursor);
    const QCursor chosen = cursor();
    setReadOnly(readOnly);
    if (ownCursor)
        setCursor(chosen);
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

void CEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        ApplyPalette();
    QLineEdit::changeEvent(event);
}

void CEdit::ApplyPalette() {
    QPalette p = palette();
    p.setColor(QPalette::Base, isReadOnly() || !isEnabled()
                                   ? (m_readOnlyColor.isValid() ? m_readOnlyColor : FaceColor())
                                   : QColor(Qt::white));
    setPalette(p);
}

QColor FaceColor() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}

} // namespace vorn::platform
