#include "platform/edit.h"

#include <algorithm>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

#include "platform/context_menu_keys.h"

namespace vorn::platform {

namespace {

// Holds what the user types, pastes or drops within the limit and, for a
// field that does not scroll, within its width: of an insertion that would
// go past them, the beginning that fits goes in; when nothing of it fits,
// the insertion is refused. Deleting is always allowed, and what the program
// writes is kept whole.
class InputLimit : public QValidator {
public:
    explicit InputLimit(CEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override {
        if (m_edit->IsWriting() || m_edit->Fits(input))
            return Acceptable;
        // The inserted run ends at the caret; what follows the caret is what
        // followed the insertion before it, and the run starts where the text
        // first differs from what it was.
        const QString& before = m_edit->ShownText();
        const qsizetype tail = input.size() - pos;
        if (pos < 0 || tail < 0 || tail > before.size())
            return Invalid;
        qsizetype start = 0;
        const qsizetype lastStart = std::min<qsizetype>(pos, before.size() - tail);
        while (start < lastStart && input[start] == before[start])
            ++start;
        const QString head = input.left(start);
        const QString inserted = input.mid(start, pos - start);
        const QString rest = input.mid(pos);
        if (inserted.isEmpty())
            return Acceptable;
        if (!m_edit->Fits(head + rest))
            return Invalid;

        qsizetype fits = 0; // the longest beginning of the run that fits
        qsizetype over = inserted.size();
        while (over - fits > 1) {
            const qsizetype mid = fits + (over - fits) / 2;
            if (m_edit->Fits(head + inserted.left(mid) + rest))
                fits = mid;
            else
                over = mid;
        }
        if (fits == 0)
            return Invalid;
        input = head + inserted.left(fits) + rest;
        pos = static_cast<int>(start + fits);
        return Acceptable;
    }

private:
    CEdit* m_edit;
};

} // namespace

CEdit::CEdit(QWidget* parent) : QLineEdit(parent) {
    // The field's own cap is QLineEdit's default of 32767 characters, the
    // edit control's default limit: far beyond anything the program writes.
    // Limits of the user's typing are the validator's (SetLimitText).
    connect(this, &QLineEdit::textEdited, this, &CEdit::userEdited);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_strShown = text; });
}

bool CEdit::Fits(const QString& text) const {
    if (m_nLimit > 0 && text.size() > m_nLimit)
        return false;
    return !m_bFitToWidth || fontMetrics().horizontalAdvance(text) <= TextRoom();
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
    MarkOwnContextMenu(this, IsCopyableValue());
}

void CEdit::SetCopiesValue(bool copies) {
    m_bCopiesValue = copies;
    MarkOwnContextMenu(this, IsCopyableValue());
}

QString CEdit::CopyText() const {
    return hasSelectedText() ? selectedText() : text();
}

void CEdit::CopyValue() const {
    QGuiApplication::clipboard()->setText(CopyText());
}

void CEdit::keyPressEvent(QKeyEvent* event) {
    if (IsCopyableValue() && event->matches(QKeySequence::Copy)) {
        CopyValue();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!IsCopyableValue()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("Fields", kCopy));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutVisibleInContextMenu(true);
    copy->setEnabled(!CopyText().isEmpty());
    if (menu.exec(event->globalPos()) == copy)
        CopyValue();
    event->accept();
}

void CEdit::SetText(const QString& text) {
    if (this->text() == text)
        return;
    m_bWriting = true;
    setText(text);
    // A written text is read from its first character: a number wider than
    // its field shows its leading digits, not its last ones.
    setCursorPosition(0);
    m_bWriting = false;
}

void CEdit::SelectWhole() {
    const int length = static_cast<int>(text().size());
    setSelection(length, -length);
}

void CEdit::SetReadOnlyColor(const QColor& color) {
    m_readOnlyColor = color;
    ApplyPalette();
}

bool CEdit::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish)
        ApplyPalette();
    return handled;
}

void CEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        ApplyPalette();
    QLineEdit::changeEvent(event);
}

void CEdit::ApplyPalette() {
    // A field is read-only, disabled and given its ground colour while its
    // dialog is built, each time a palette for every child and a
    // repolish; it takes the ground it ends with when it is polished,
    // just before it is first shown or drawn.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    const QColor base = isReadOnly() || !isEnabled()
                            ? (m_readOnlyColor.isValid() ? m_readOnlyColor : FaceColor())
                            : QColor(Qt::white);
    // A palette set again unchanged still goes to every child and repolishes.
    const QPalette& now = palette();
    if (testAttribute(Qt::WA_SetPalette) && now.color(QPalette::Active, QPalette::Base) == base &&
        now.color(QPalette::Inactive, QPalette::Base) == base &&
        now.color(QPalette::Disabled, QPalette::Base) == base)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Base, base);
    setPalette(p);
}

QColor FaceColor() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}

} // namespace vorn::platform
