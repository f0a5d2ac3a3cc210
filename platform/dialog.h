#pragma once
// CDialog: a dialog window built from one of the program's dialog templates.
//
//   template (res/) -> one widget per control, placed by dialog units
//   converted with the template font's base units -> found by number
//
// Template order is creation order, so it is the tab order; only controls
// marked as tab stops take part in it. Radio buttons are gathered into their
// groups, which exchange the index of the checked button (-1 for none).
// A field is named for screen readers by the label just before it.
//
// A button's mnemonic (Alt and its underlined letter) acts as a click on it
// at once, while the key press that chose it is still being handled, so a
// handler that looks at the keyboard sees the keys of that press.

#include <span>
#include <vector>

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QRect>

#include "res/dialog_templates.h"

class QButtonGroup;

namespace vorn::platform {

// The font's average character width (over the 52 letters A-Z and a-z) and
// its height: one dialog unit is a quarter of the first across and an eighth
// of the second down.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
};

DialogBaseUnits BaseUnits(const QFont& font);
QRect DialogToPixels(const res::DialogRect& rect, DialogBaseUnits units);

// The template's font, falling back to the system's sans serif where the
// face is not installed.
QFont TemplateFont(const res::DialogTemplate& dialog);

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);

    const res::DialogTemplate& Template() const { return *m_template; }
    // A text of this dialog's template (its caption, a control's text) as
    // the user reads it: translated in the template's context.
    QString TemplateText(std::string_view text) const;
    DialogBaseUnits Units() const { return m_units; }
    QRect MapDialogRect(const res::DialogRect& rect) const { return DialogToPixels(rect, m_units); }

    // The control with this number, or nullptr.
    QWidget* GetDlgItem(int id) const;
    template <typename T> T* Item(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }

    // Every control, in template order.
    std::span<QWidget* const> Controls() const { return m_controls; }

    // The radio group that starts at this button: index of the checked
    // button, or -1 when none is checked (or there is no such group).
    int RadioIndex(int firstId) const;
    // Checks the button with this index and clears the rest; an index
    // outside the group clears them all.
    void SetRadioIndex(int firstId, int index);
    QButtonGroup* RadioGroup(int firstId) const;

    // Moves data between the controls and the dialog's members: into the
    // controls, or (save) out of them with their checks. False when a check
    // failed; it has told the user and put the focus on the field.
    virtual bool DoDataExchange(bool save);

    // Moves the dialog, before it is first shown, to where showing it would
    // put it (centred over its owner), so that a message its start-up shows
    // appears over it rather than in a corner of the screen.
    void PlaceOverOwner();

    // The OK command (button 1, and Enter where no push button takes it):
    // reads the controls and closes the dialog when they pass their checks.
    virtual void OnOK();

protected:
    // Builds the controls; call once from the derived constructor, so that
    // CreateControl reaches the derived class. Buttons 1 and 2 become the OK
    // and Cancel commands.
    void CreateControls();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Makes the widget of one control; the default covers every kind with
    // Qt's own widgets.
    virtual QWidget* CreateControl(const res::DialogControl& control);

private:
    // Gives each field a name for screen readers: the text of the label just
    // before it in the template, or the dialog's caption.
    void NameFieldsByTheirLabels();

    const res::DialogTemplate* m_template = nullptr;
    DialogBaseUnits m_units;
    std::vector<QWidget*> m_controls;
    QHash<int, QWidget*> m_byId; // every handler looks its controls up here
    std::vector<std::pair<int, QButtonGroup*>> m_radioGroups; // first id -> group
};

} // namespace vorn::platform
