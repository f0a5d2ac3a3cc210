/*
 * Builds two modal dialogs from their templates and composes the licence text that one of them
 * shows. The constructors create the controls; DoModal then fills them through OnInitDialog before
 * it enters the event loop. The agreement is put together in English from the maker's constants,
 * and a translated notice goes above it only when there is a translation.
 */
#include "window/about_dlg.h"

#include <QCoreApplication>

#include "controls/hyper_link.h"
#include "platform/multiline_edit.h"
#include "platform/qt_text.h"
#include "res/maker.h"
#include "res/resource_ids.h"

namespace vorn {

namespace {
constexpr int kMailLink = 1019;
constexpr int kAgreement = 1017;

// The agreement stays in English in every language; a translated program
// says so above it, in the user's language.
//: Shown above the licence agreement, which stays in English.
constexpr const char* kBindingNotice =
    QT_TRANSLATE_NOOP("LicenseDialog", "The English text of this agreement is the one that binds.");

// translate() hands back its source text when it finds no translation, so an unchanged result
// means an English program, and the null string tells the caller to show no notice.
QString BindingNotice() {
    const QString translated = QCoreApplication::translate("LicenseDialog", kBindingNotice);
    return translated == QLatin1String(kBindingNotice) ? QString() : translated;
}
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(res::kIddAbout, parent) {
    // This has to run in this class's own constructor: during the base constructor a virtual call
    // would not reach the override below, and m_link would stay null.
    CreateControls();
    // The program's icon, for a screen reader.
    const auto& controls = Template().m_controls;
    // Controls() is read with the index of the template's list, so the two must keep the same
    // order; null entries are skipped.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].m_kind == res::ControlKind::Icon && Controls()[i])
            Controls()[i]->setAccessibleName(QStringLiteral("Vorn Calculator"));
}

// Keeps the link in m_link as well as returning it, because OnInitDialog sets its target later.
// The dialog is its Qt parent and so deletes it.
QWidget* CAboutDlg::CreateControl(const res::DialogControl& c) {
    if (c.m_nId == kMailLink) {
        m_link = new CHyperLink(platform::ToQString(c.m_strCaption), this);
        return m_link;
    }
    return CDialog::CreateControl(c);
}

int CAboutDlg::DoModal() {
    OnInitDialog();
    return exec();
}

bool CAboutDlg::OnInitDialog() {
    // The link shows the address and opens a new message to it.
    m_link->SetLinkTarget(QStringLiteral("mailto:") + platform::ToQString(maker::kSalesMail));
    GetDlgItem(1)->setFocus();
    return true;
}

CLicense::CLicense(QWidget* parent) : CDialog(res::kIddLicense, parent) {
    CreateControls();
}

int CLicense::DoModal() {
    OnInitDialog();
    return exec();
}

bool CLicense::OnInitDialog() {
    // The text must be set before the exchange, which reads it; anything a caller stored in
    // m_strText earlier is replaced here.
    m_strText = AgreementText();
    DoDataExchange(false);
    return true;
}

// Only loading does any work; saving leaves m_strText alone and still returns true. The notice
// goes into the box but not into m_strText.
bool CLicense::DoDataExchange(bool save) {
    if (!save) {
        const QString notice = BindingNotice();
        const QString agreement = QString::fromStdString(m_strText);
        Item<platform::CMultiLineEdit>(kAgreement)
            ->SetText(notice.isEmpty() ? agreement
                                       : notice + QStringLiteral("\r\n\r\n") + agreement);
    }
    return true;
}

std::string AgreementText() {
    const std::string name(maker::kName);
    const std::string program = "Vorn Calculator";
    const std::string paragraphs[] = {
        "1. " + program + " is freeware: " + name +
            " grants you a free, non-exclusive licence to install and use it on any number of "
            "computers, for private or commercial work.",
        "2. You may copy and give away " + program +
            " unchanged, with this agreement, provided you charge nothing for it beyond the cost "
            "of the copy itself.",
        "3. You may not sell, rent or lease " + program +
            ", nor change, decompile or disassemble it, nor pass off any part of it as your own.",
        "4. " + program + " and its documentation remain the property of " + name +
            ", who keeps every right not expressly granted here.",
        "5. " + program +
            " is provided as is, without warranty of any kind. The figures it shows "
            "are estimates; check them against the motor maker's data before you rely on them.",
        "6. In no event shall " + name +
            " be liable for any damage or loss that arises from the use of " + program +
            " or from being unable to use it.",
        "7. This agreement ends when you stop using " + program +
            " and delete every copy of it. Using it means that you accept this agreement.",
    };
    std::string text = program + " End-User Agreement\r\n\r\n";
    // Two line ends after each paragraph leave a blank line before the next one and before the
    // address.
    for (const std::string& p : paragraphs)
        text += p + "\r\n\r\n";
    text += maker::AddressLine() + "\r\n"; // the maker's name and address
    text += maker::PhoneLine() + "\r\n";
    text += std::string(maker::kWebHost) + "  " + std::string(maker::kSalesMail) + "\r\n";
    return text;
}

} // namespace vorn
