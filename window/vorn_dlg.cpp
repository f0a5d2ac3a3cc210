#include "window/vorn_dlg.h"

#include <QCoreApplication>

#include <QLabel>

#include "controls/skin_colours.h"
#include "controls/skin_list_ctrl.h"
#include "platform/context_menu_keys.h"
#include "platform/edit.h"
#include "platform/keyboard_state.h"
#include "platform/link_label.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "res/maker.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "window/button_face.h"
#include "window/manual_lookup.h"

namespace vorn {

CVornDlg::CVornDlg(SettingsFile& settings, QWidget* parent)
    : CDialog(res::kIddVornDialog, parent), m_settings(settings),
      m_calc([this](const std::string& text) {
          // The calculation's messages, in English, come translated in
          // the calculation's context.
          platform::ShowMessage(this, QCoreApplication::translate("Core", text.c_str()));
      }),
      m_hIcon(res::WindowIcon(res::kIdiVorn)) {
    m_strPFCaption = platform::Utf8(QCoreApplication::translate("VornDialog", kPFShortCaption));
    m_manualFolders = ManualFolders(platform::ProgramFolder());
    platform::InstallKeyboardState();
    QPalette p = palette();
    p.setColor(QPalette::Window, kSkinGrey);
    setPalette(p);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateControls();
    ConnectHandlers();
    ConnectExport();
    NameControls();
    // The window's menu (About, License) opens from the keyboard as well.
    platform::RouteContextMenuKeys(this);
    // The logo pictures let the mouse through to the window, which lights
    // the logo up while the mouse is over it.
    setMouseTracking(true);
    for (QLabel* logo : {m_staticLogo, m_staticLogoHover})
        if (logo)
            logo->setAttribute(Qt::WA_TransparentForMouseEvents);
}

CVornDlg::~CVornDlg() {
    // A window torn down without closing (a test, say) still keeps its settings.
    if (m_bInitialized && !m_bDestroyed)
        OnDestroy();
}

QWidget* CVornDlg::CreateControl(const res::DialogControl& c) {
    if (c.m_nId == idc::kEstimateList) {
        m_listEstimate = new CSkinListCtrl(this);
        return m_listEstimate;
    }
    if (COwnerDrawButton* button = COwnerDrawButton::ForControl(c, this))
        return button;
    if (c.m_nId == idc::kLogo || c.m_nId == idc::kLogoHover) {
        // Both pictures of the logo are the link to the maker's web site,
        // for a screen reader as for the mouse.
        auto* logo = new platform::CLinkLabel(this);
        // The lit picture is decoded when the mouse first comes over the
        // logo; until then its label only takes its place.
        if (c.m_nId == idc::kLogo) {
            logo->setPixmap(res::BitmapPixmap(c.m_nImage));
        } else {
            m_nLogoHoverImage = c.m_nImage;
        }
        const QSize picture = res::BitmapSize(c.m_nImage);
        logo->resize(picture.isEmpty() ? MapDialogRect(c.m_rect).size() : picture);
        logo->SetLink(platform::ToQString(maker::kWebUrl),
                      [this] { OpenAddress(platform::ToQString(maker::kWebUrl)); });
        (c.m_nId == idc::kLogo ? m_staticLogo : m_staticLogoHover) = logo;
        return logo;
    }
    QWidget* w = CDialog::CreateControl(c);
    if (auto* edit = qobject_cast<platform::CEdit*>(w))
        edit->SetReadOnlyColor(kSkinGrey);
    return w;
}

int CVornDlg::DoModal() {
    OnInitDialog();
    return exec();
}

void CVornDlg::Create() {
    OnInitDialog();
    show();
}

void CVornDlg::done(int result) {
    if (!m_bDestroyed && m_bInitialized)
        OnDestroy();
    CDialog::done(result);
}

platform::CEdit* CVornDlg::Edit(int id) const {
    return Item<platform::CEdit>(id);
}

} // namespace vorn
