/*
 * Moves the title and notes between two strings and the dialog's boxes, in the direction
 * DoDataExchange is told. The caller sets the strings before DoModal, which loads them into the
 * boxes and then runs the dialog.
 */
#include "window/dlg_title_notes.h"

#include "controls/skin_colours.h"
#include "platform/edit.h"
#include "platform/multiline_edit.h"
#include "res/resource_ids.h"
#include "window/button_face.h"

namespace vorn {

namespace {
constexpr int kTitle = 1061;
constexpr int kNotes = 1062;
} // namespace

CDlgTitleNotes::CDlgTitleNotes(QWidget* parent) : CDialog(res::kIddTitleNotes, parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, kSkinGrey);
    setPalette(p);
    // Without this Qt would not promise to fill the background from the palette's Window colour
    // set above.
    setAutoFillBackground(true);
    CreateControls();
}

QWidget* CDlgTitleNotes::CreateControl(const res::DialogControl& c) {
    if (COwnerDrawButton* button = COwnerDrawButton::ForControl(c, this))
        return button;
    return CDialog::CreateControl(c);
}

int CDlgTitleNotes::DoModal() {
    OnInitDialog();
    return exec();
}

bool CDlgTitleNotes::OnInitDialog() {
    DoDataExchange(false);
    // Reads the boxes straight back, so the strings hold the text in the form the controls return
    // it, even if nothing is edited.
    DoDataExchange(true);
    GetDlgItem(kTitle)->setFocus();
    return true;
}

bool CDlgTitleNotes::DoDataExchange(bool save) {
    auto* title = Item<platform::CEdit>(kTitle);
    auto* notes = Item<platform::CMultiLineEdit>(kNotes);
    if (!save) {
        title->SetText(QString::fromStdString(m_strTitle));
        notes->SetText(QString::fromStdString(m_strNotes));
    } else {
        m_strTitle = title->text().toStdString();
        m_strNotes = notes->Text().toStdString();
    }
    return true;
}

} // namespace vorn
