#pragma once
// The About box and the agreement viewer, opened from the window's menu.
// Neither changes anything; each is made anew for every opening.

#include <string>

#include "platform/dialog.h"

namespace vorn {

class CHyperLink;

// The program's name and version, the maker's data and a mail link.
class CAboutDlg : public platform::CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    int DoModal();
    bool OnInitDialog();
    CHyperLink& Link() const { return *m_link; }

protected:
    QWidget* CreateControl(const res::DialogControl& control) override;

private:
    CHyperLink* m_link = nullptr;
};

// The end-user agreement in a read-only box.
class CLicense : public platform::CDialog {
    Q_OBJECT
public:
    explicit CLicense(QWidget* parent = nullptr);

    int DoModal();
    bool OnInitDialog();
    bool DoDataExchange(bool save) override;

    std::string m_strText; // lines end in CR LF
};

// The agreement's wording: a heading, seven numbered paragraphs, and the
// maker's name and contact lines.
std::string AgreementText();

} // namespace vorn
