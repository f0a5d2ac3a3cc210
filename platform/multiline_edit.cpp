/*
 * Keeps a wrapped text box within the lines its height can show while scrolling is off. Key
 * presses and pastes are tested beforehand, by laying out the text they would give; what gets in
 * another way is caught by RefuseOverflow after the change, which puts back m_strAccepted.
 * m_bRestoring marks the class's own writes so that they skip that check. The box holds plain LF
 * line ends, and Text hands them out as CR LF.
 */
#include "platform/multiline_edit.h"

#include "platform/edit.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace vorn::platform {

CMultiLineEdit::CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &CMultiLineEdit::RefuseOverflow);
}

void CMultiLineEdit::SetNoScroll(bool noScroll) {
    m_bNoScroll = noScroll;
    setVerticalScrollBarPolicy(noScroll ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // RefuseOverflow records nothing while scrolling is allowed, so the text to go back to is
    // taken afresh here, even if it is already too tall.
    m_strAccepted = toPlainText();
}

void CMultiLineEdit::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);
    QPalette p = palette();
    p.setColor(QPalette::Base, readOnly ? FaceColor() : QColor(Qt::white));
    setPalette(p);
}

QString CMultiLineEdit::Text() const {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void CMultiLineEdit::SetText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Compared in LF form, as the box holds it; an equal text leaves the caret and the undo
    // history alone.
    if (plain == toPlainText())
        return;
    m_bRestoring = true; // what the program writes is kept whole
    setPlainText(plain);
    m_bRestoring = false;
    // RefuseOverflow skipped this write, so the fallback text has to be brought up to date here.
    m_strAccepted = plain;
}

int CMultiLineEdit::LineCount(const QString& text) const {
    // Broken into lines as this box breaks its own text: the width of its
    // lines is read off its first block, laid out for the purpose.
    const QTextBlock first = document()->begin();
    document()->documentLayout()->blockBoundingRect(first);
    const qreal width = first.layout() && first.layout()->lineCount() > 0
                            ? first.layout()->lineAt(0).width()
                            : viewport()->width() - 2 * document()->documentMargin();
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, document()->defaultFont());
        layout.setTextOption(document()->defaultTextOption());
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        // An empty paragraph still takes a line: "a", an empty line and "b" count as 3.
        lines += std::max(1, count);
    }
    return lines;
}

int CMultiLineEdit::RoomInLines() const {
    const int lineHeight = std::max(1, fontMetrics().lineSpacing());
    // The 2 extra pixels let a last line count that is barely cut off: with a height of 96, a
    // margin of 4 and lines of 15, (96 - 8 + 2) / 15 gives 6, where 88 / 15 would give 5. The
    // result is at least 1.
    return std::max(
        1, (viewport()->height() - 2 * static_cast<int>(document()->documentMargin()) + 2) /
               lineHeight);
}

bool CMultiLineEdit::Fits(const QString& text) const {
    return LineCount(text) <= RoomInLines();
}

QString CMultiLineEdit::TextWith(const QString& inserted) const {
    const QTextCursor c = textCursor();
    QString text = toPlainText();
    // The selection is replaced, as the real insertion would do; without one the length is 0 and
    // the text goes in at the caret.
    text.replace(c.selectionStart(), c.selectionEnd() - c.selectionStart(), inserted);
    return text;
}

void CMultiLineEdit::keyPressEvent(QKeyEvent* event) {
    // A key that would add a line the box has no room for does nothing.
    if (m_bNoScroll && !isReadOnly()) {
        // Shift and the keypad still type text; with Ctrl, Alt or Meta held, typed stays empty and
        // the key goes to the base class unchecked.
        const Qt::KeyboardModifiers mods =
            event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        QString typed;
        if (mods == Qt::NoModifier) {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                typed = QStringLiteral("\n");
            else if (!event->text().isEmpty() && event->text().at(0).isPrint())
                typed = event->text();
        }
        if (!typed.isEmpty() && !Fits(TextWith(typed))) {
            // Accepted so that the refused key does not travel on to the parent widget.
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CMultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (!m_bNoScroll || isReadOnly() || !source) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Of a paste or drop, the beginning that fits goes in, as one step that
    // Undo takes back.
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // More characters than the box has pixels of lines can never fit.
    text.truncate(static_cast<qsizetype>(RoomInLines()) * (viewport()->width() + 1));
    qsizetype fits = 0;
    // One past the end, so that the whole text can be tried too. With 5 characters of which 3 fit,
    // the bounds go from 0 and 6 to 3 and 6, then 3 and 4, and the search ends at 3.
    qsizetype over = text.size() + 1;
    while (over - fits > 1) {
        const qsizetype mid = fits + (over - fits) / 2;
        if (Fits(TextWith(text.left(mid))))
            fits = mid;
        else
            over = mid;
    }
    if (fits == 0)
        return;
    QTextCursor c = textCursor();
    c.insertText(text.left(fits));
    setTextCursor(c);
    ensureCursorVisible();
}

void CMultiLineEdit::RefuseOverflow() {
    if (m_bRestoring || !m_bNoScroll)
        return;
    // A way in that the checks above do not see (an input method, say).
    if (Fits(toPlainText())) {
        m_strAccepted = toPlainText();
        return;
    }
    // Read before setPlainText moves the caret to the start. One back undoes a single refused
    // character: a caret at 6 returns to 5.
    const int cursor = std::max(0, textCursor().position() - 1);
    // setPlainText raises textChanged and so enters this method again; the flag makes that inner
    // call return at once.
    m_bRestoring = true;
    setPlainText(m_strAccepted);
    m_bRestoring = false;
    QTextCursor c = textCursor();
    c.setPosition(std::min(cursor, static_cast<int>(m_strAccepted.size())));
    setTextCursor(c);
}

} // namespace vorn::platform
