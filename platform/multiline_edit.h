#pragma once
// CMultiLineEdit: a text box of several lines that wrap at its width. Enter
// starts a new line. Without scrolling it takes only as many lines as its box
// shows: a key that would need another line does nothing, and of a paste the
// part that fits goes in; the box keeps its undo history through both. A
// read-only box is drawn on the platform's face grey.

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

    // How many lines the text takes in this box, and whether they fit it.
    int LineCount(const QString& text) const;
    bool Fits(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void RefuseOverflow();
    int RoomInLines() const;
    // The text with the selection (or nothing, at the caret) replaced.
    QString TextWith(const QString& inserted) const;

    bool m_bNoScroll = false;
    QString m_strAccepted;
    bool m_bRestoring = false;
};

} // namespace vorn::platform
