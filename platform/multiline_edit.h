#pragma once
// CMultiLineEdit: a text box of several lines that wrap at its width. Enter
// starts a new line. Without scrolling it takes only as many lines as its box
// shows: an edit that would need more is undone. A read-only box is drawn on
// the platform's face grey.

#include <QPlainTextEdit>

namespace vorn::platform {

class CMultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMultiLineEdit(QWidget* parent = nullptr);

    void SetNoScroll(bool noScroll);
    void SetReadOnly(bool readOnly);

    // The text with its line breaks as CR LF, the way the text is kept.
    QString Text() const;
    void SetText(const QString& text);

private:
    void RefuseOverflow();
    bool Overflows() const;

    bool m_bNoScroll = false;
    QString m_strAccepted;
    bool m_bRestoring = false;
};

} // namespace vorn::platform
