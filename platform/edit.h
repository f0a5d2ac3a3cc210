#pragma once
// CEdit: a one-line text field as the dialogs expect it.
//
// - The limit on its length holds for what the user types, pastes or drops:
//   of a paste that is too long, the part that fits goes in. A text the
//   program writes (SetText) is kept whole, so that a check of the texts can
//   still find one that is too long.
// - userEdited is raised for the user's changes only (each keystroke, paste
//   or cut); a text written by the program never counts as an edit.
// - A read-only or disabled field is drawn on the face grey of the platform
//   (or the ground the dialog chooses for it), an editable one on white.
//   Turning read-only or editable keeps the cursor the program chose for
//   the field.
// - A field that shows a computed value (SetCopiesValue) can be copied while
//   it is read-only: Ctrl+C and "Copy" in its own context menu (a right
//   click, the Menu key, Shift+F10) put its text as shown on the clipboard,
//   or the part the user selected. While it is editable it is a plain text
//   field with Qt's own menu.

#include <QColor>
#include <QLineEdit>

namespace vorn::platform {

// The face grey with which the platform draws read-only fields.
QColor FaceColor();

class CEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CEdit(QWidget* parent = nullptr);

    // The most characters the user can type; 0 for no limit.
    void SetLimitText(int limit);
    int LimitText() const { return m_nLimit; }

    // A field that does not scroll takes only the text that fits its width.
    void SetFitToWidth(bool fit);
    int TextRoom() const;
    // Whether a text keeps within the limit and, where that counts, the width.
    bool Fits(const QString& text) const;

    void SetReadOnly(bool readOnly);

    void SetCopiesValue(bool copies);
    // What Ctrl+C and "Copy" put on the clipboard: the selection, else the
    // whole text.
    QString CopyText() const;
    void CopyValue() const;
    // The context menu's entry, in English; the menu shows it translated.
    //: The context menu of a computed value: copies the value as shown.
    static constexpr const char* kCopy = QT_TRANSLATE_NOOP("Fields", "Copy");

    // Writes the text unless the field already holds it, so that the caret
    // and selection of a field being typed into stay where they are. A new
    // text is shown from its first character, with the caret before it.
    void SetText(const QString& text);
    // Selects the whole text with the caret before its first character, so
    // that a text wider than the field is seen from its start.
    void SelectWhole();
    bool IsWriting() const { return m_bWriting; }
    // The text as it stood before the change being checked.
    const QString& ShownText() const { return m_strShown; }

    // The ground of read-only and disabled fields, in place of the face grey.
    void SetReadOnlyColor(const QColor& color);

signals:
    void userEdited(const QString& text);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ApplyPalette();
    void UpdateValidator();
    bool IsCopyableValue() const { return m_bCopiesValue && isReadOnly(); }

    int m_nLimit = 0;
    bool m_bFitToWidth = false;
    bool m_bWriting = false;
    bool m_bCopiesValue = false;
    QString m_strShown;
    QColor m_readOnlyColor;
};

} // namespace vorn::platform
