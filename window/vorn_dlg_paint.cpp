// The window's look and its few mouse behaviours: the separator lines of the
// expanded window, the logo that lights up under the mouse and opens the
// maker's web site, the cursors, and the window's menu with the About box and
// the agreement. (Desktops do not let a program add to the title bar's menu,
// so the two commands sit in the menu of the window's ground, which a right
// click, the Menu key or Shift+F10 opens.)

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "controls/skin_list_ctrl.h"
#include "platform/edit.h"
#include "platform/qt_text.h"
#include "res/maker.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "window/about_dlg.h"
#include "window/vorn_dlg.h"

namespace vorn {

namespace {
const QColor kSeparator(67, 102, 171);
} // namespace

void CVornDlg::paintEvent(QPaintEvent* event) {
    CDialog::paintEvent(event);
    if (m_staticLogo)
        m_rcLogo = m_staticLogo->geometry();
    if (!m_bExpanded)
        return;

    const QWidget* speedUnits = GetDlgItem(idc::kSpeedUnitsBox);
    const QWidget* help = GetDlgItem(idc::kHelp);
    const QWidget* heading = GetDlgItem(idc::kElectricalInput);
    const QWidget* threePhase = GetDlgItem(idc::kSupplyThree);
    if (!speedUnits || !help || !heading || !threePhase)
        return;

    QPainter dc(this);
    dc.setPen(QPen(kSeparator, 1));
    const QRect box = speedUnits->geometry();
    const int a = box.x() + box.width();
    const int b = m_listEstimate->geometry().x();
    // Between the calculator and the estimator, and between the supply
    // fields and the operating cost. The end point itself is not drawn.
    const int x1 = a + (b - a) / 2;
    dc.drawLine(x1, box.y(), x1, help->geometry().bottom());
    const int x2 = heading->geometry().x() + heading->geometry().width() + 30;
    dc.drawLine(x2, box.y(), x2, threePhase->geometry().bottom());
}

void CVornDlg::mouseMoveEvent(QMouseEvent* event) {
    const bool over = m_rcLogo.contains(event->position().toPoint());
    if (over != m_bLogoHover || (m_staticLogo && m_staticLogo->isVisible() == over)) {
        m_bLogoHover = over;
        if (m_staticLogo)
            m_staticLogo->setVisible(!over);
        if (m_staticLogoHover) {
            if (over && m_nLogoHoverImage != 0) {
                m_staticLogoHover->setPixmap(res::BitmapPixmap(m_nLogoHoverImage));
                m_nLogoHoverImage = 0;
            }
            m_staticLogoHover->setVisible(over);
        }
        ApplyCursor();
    }
    CDialog::mouseMoveEvent(event);
}

void CVornDlg::ApplyCursor() {
    // The window chooses the cursor for its controls too: the hand while the
    // logo is lit, else the arrow, over fields and the list as well.
    // The hand is made when the mouse first comes over the logo: making a
    // cursor from its picture is work the window's start can do without.
    if (m_bLogoHover && !m_hCursorHand)
        m_hCursorHand = res::Cursor(res::kIdcHand);
    const QCursor& shown = m_bLogoHover ? *m_hCursorHand : m_hCursorArrow;
    setCursor(shown);
    for (QWidget* w : findChildren<QWidget*>())
        w->setCursor(shown);
}

void CVornDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (m_bLogoHover)
            OpenAddress(platform::ToQString(maker::kWebUrl));
        if (platform::CEdit* speed = Edit(idc::kSpeed); speed && speed->hasFocus())
            speed->SelectWhole();
    }
    CDialog::mousePressEvent(event);
}

void CVornDlg::contextMenuEvent(QContextMenuEvent* event) {
    const auto text = [](int id) {
        return platform::Translated("VornDialog", res::StringResource(id));
    };
    // Without the About text there is no menu, as there are no entries.
    const QString about = text(res::kIdsAboutBox);
    if (about.isEmpty())
        return;
    QMenu menu(this);
    const QAction* license = menu.addAction(text(res::kIdsLicense));
    const QAction* aboutBox = menu.addAction(about);
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen == license)
        OnSysCommand(kIdmLicense);
    else if (chosen == aboutBox)
        OnSysCommand(kIdmAbout);
}

void CVornDlg::OnSysCommand(int id) {
    if ((id & 0xFFF0) == kIdmAbout) {
        CAboutDlg about(this);
        about.DoModal();
    } else if (id == kIdmLicense) {
        CLicense license(this);
        license.DoModal();
    }
}

} // namespace vorn
