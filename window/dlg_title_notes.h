#pragma once
// CDlgTitleNotes: the Title and Notes dialog. It edits copies of the
// report's title and notes; the caller takes both back only after OK.
// Enter in the title acts as OK, Enter in the notes starts a new line.

#include <string>

#include "platform/dialog.h"

namespace vorn {

class CDlgTitleNotes : public platform::CDialog {
    Q_OBJECT
public:
    explicit CDlgTitleNotes(QWidget* parent = nullptr);

    int DoModal();
    bool OnInitDialog();
    bool DoDataExchange(bool save) override;

    std::string m_strTitle;
    std::string m_strNotes; // lines end in CR LF

protected:
    QWidget* CreateControl(const res::DialogControl& control) override;
};

} // namespace vorn
