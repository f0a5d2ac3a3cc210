#include "platform/multiline_edit.h"

#include "platform/edit.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>

namespace vorn::platform {

CMultiLineEdit::CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &CMultiLineEdit::RefuseOverflow);
}

void CMultiLineEdit::SetNoScroll(bool noScroll) {
    m_bNoScroll = noScroll;
    setVerticalScrollBarPolicy(noScroll ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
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
    if (plain == toPlainText())
        return;
    m_bRestoring = true; // what the program writes is kept whole
    setPlainText(plain);
    m_bRestoring = false;
    m_strAccepted = plain;
}

bool CMultiLineEdit::Overflows() const {
    // The lines laid out, each block counting its wrapped lines.
    int lines = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    const int lineHeight = fontMetrics().lineSpacing();
    const int room = std::max(
        1, (viewport()->height() - 2 * static_cast<int>(document()->documentMargin()) + 2) /
               std::max(1, lineHeight));
    return lines > room;
}

void CMultiLineEdit::RefuseOverflow() {
    if (m_bRestoring || !m_bNoScroll)
        return;
    if (!Overflows()) {
        m_strAccepted = toPlainText();
        return;
    }
    const int cursor = std::max(0, textCursor().position() - 1);
    m_bRestoring = true;
    setPlainText(m_strAccepted);
    m_bRestoring = false;
    QTextCursor c = textCursor();
    c.setPosition(std::min(cursor, static_cast<int>(m_strAccepted.size())));
    setTextCursor(c);
}

} // namespace vorn::platform
