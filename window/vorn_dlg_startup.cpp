// The window's life: start-up, collapsing and expanding, the Enter key,
// tooltips, the list's cell texts and the close-down.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "controls/skin_colours.h"
#include "controls/skin_list_ctrl.h"
#include "export/estimate_table.h"
#include "platform/edit.h"
#include "platform/keyboard_state.h"
#include "platform/qt_text.h"
#include "platform/tool_tip_plus.h"
#include "platform/window_placement.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "settings/settings.h"
#include "settings/window_position.h"
#include "window/vorn_dlg.h"

namespace vorn {

namespace {

// The tips: at most 150 pixels wide, after the mouse has rested 100 ms on a
// control, for 4 seconds, on a light grey.
constexpr int kTipMaxWidth = 150;
constexpr int kTipInitialDelay = 100;
constexpr int kTipAutoPop = 4000;
const QColor kTipGround(245, 245, 245);

// The list's columns (export/estimate_table.h) on screen: the first is 50
// pixels wide, the other four share the rest.
Qt::Alignment ToQtAlignment(CellAlign align) {
    switch (align) {
    case CellAlign::Right:
        return Qt::AlignRight;
    case CellAlign::Center:
        return Qt::AlignHCenter;
    case CellAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Fixed tooltips of the unit buttons, the Help button and the "PF" caption,
// in the order they are added (after the two that are made on request).
// In English: the units' names in words in the context "Units", the others
// in "VornDialog".
struct FixedTip {
    int m_nId;
    const char* m_context;
    const char* m_text;
};
constexpr FixedTip kFixedTips[] = {
    {1032, "Units", QT_TRANSLATE_NOOP("Units", "revolutions per minute")},
    {1033, "Units", QT_TRANSLATE_NOOP("Units", "radians per second")},
    {1018, "Units", QT_TRANSLATE_NOOP("Units", "ounce(force)-inch")},
    {1019, "Units", QT_TRANSLATE_NOOP("Units", "pound(force)-inch")},
    {1020, "Units", QT_TRANSLATE_NOOP("Units", "pound(force)-foot")},
    {1039, "Units", QT_TRANSLATE_NOOP("Units", "gram(force)-centimeter")},
    {1041, "Units", QT_TRANSLATE_NOOP("Units", "kilogram(force)-centimeter")},
    {1037, "Units", QT_TRANSLATE_NOOP("Units", "dyne-centimeter")},
    {1047, "Units", QT_TRANSLATE_NOOP("Units", "milli newton-meter")},
    {1021, "Units", QT_TRANSLATE_NOOP("Units", "newton-centimeter")},
    {1022, "Units", QT_TRANSLATE_NOOP("Units", "newton-meter")},
    {1028, "Units", QT_TRANSLATE_NOOP("Units", "watts")},
    {1044, "Units", QT_TRANSLATE_NOOP("Units", "kilowatts")},
    {1029, "Units", QT_TRANSLATE_NOOP("Units", "horsepower(international)")},
    {idc::kHelp, "VornDialog", QT_TRANSLATE_NOOP("VornDialog", "User Manual, PDF Format")},
    {idc::kPFCaption, "VornDialog", QT_TRANSLATE_NOOP("VornDialog", "Power Factor")},
};

constexpr int kNotesTipLength = 75;
constexpr int kRateTipLength = 79;

// The two captions of the More/Less button: before and after the line feed.
std::pair<QString, QString> MoreLessCaptions() {
    const QString both = platform::Translated("VornDialog", res::StringResource(res::kIdsMoreLess));
    const qsizetype lf = both.indexOf(QLatin1Char('\n'));
    return {both.left(lf), lf < 0 ? QString() : both.mid(lf + 1)};
}

} // namespace

bool CVornDlg::OnInitDialog() {
    if (m_bInitialized)
        return true;
    m_bInitialized = true;

    WriteControls();
    ToggleExpansion(idc::kSmallFrame, idc::kLargeFrame, idc::kMoreLess);

    WindowSettings window;
    LoadSettings(m_settings, m_calc, window);
    m_bExpanded = window.m_bExpanded;
    m_strRatePage = window.m_strRatePage;
    Edit(idc::kPowerFactor)->SetReadOnly(m_calc.m_nSupply == SupplyType::DC);
    if (m_bExpanded != 0) {
        ToggleExpansion(idc::kSmallFrame, idc::kLargeFrame, idc::kMoreLess);
    }

    // The estimate list: skin grey, the dialog's font, five columns.
    m_listEstimate->CreateSkinScrollBars();
    m_listEstimate->SetBkColor(kSkinGrey);
    m_listEstimate->setFont(font());
    const int width = m_listEstimate->width();
    const int share = static_cast<int>((width - 52) * 0.25);
    for (const EstimateColumn& c : kEstimateColumns)
        m_listEstimate->InsertColumn(platform::Translated("Estimate", c.m_strTitle),
                                     ToQtAlignment(c.m_align),
                                     &c == &kEstimateColumns[0] ? 50 : share);
    m_listEstimate->SetTextSource(
        [this](int row, int column) { return OnEstimateGetDispInfo(row, column); });

    setWindowIcon(m_hIcon);
    CreateToolTips();
    m_hCursorArrow = res::Cursor(res::kIdcArrow);
    ApplyCursor();
    if (m_staticLogo)
        m_staticLogo->show();
    if (m_staticLogoHover)
        m_staticLogoHover->hide();

    // The stored place of the window; its size is the one it has now.
    if (const auto stored = LoadWindowPosition(m_settings, kPositionKey, frameGeometry().width(),
                                               frameGeometry().height())) {
        platform::Placement placement;
        placement.m_nFlags = stored->m_nFlags;
        placement.m_nShowCmd = stored->m_nShowCmd;
        placement.m_rcNormal =
            platform::StoredRect(stored->m_nLeft, stored->m_nTop, frameGeometry().size());
        m_bBroughtOnScreen = platform::SetWindowPlacement(this, placement);
    }

    ApplyReadOnly();
    m_calc.Recalculate();
    m_calc.UpdateUnitLabels();
    m_calc.Recalculate();
    m_calc.UpdateSchedule();
    WriteControls();

    m_calc.Clear();
    WriteControls();
    m_bFocusReset = true;
    OnOK();
    m_calc.RebuildEstimate();
    m_listEstimate->SetItemCount(static_cast<int>(m_calc.m_rows.size()));

    if (m_calc.m_nMode == CalcMode::TorqueAndPower) {
        GetDlgItem(idc::kTorque)->setFocus();
        return false;
    }
    if (m_calc.m_nMode == CalcMode::EstimationOnly) {
        GetDlgItem(idc::kPower)->setFocus();
        return false;
    }
    GetDlgItem(idc::kSpeed)->setFocus();
    return true;
}

void CVornDlg::ToggleExpansion(int smallFrame, int largeFrame, int buttonId) {
    const auto [open, close] = MoreLessCaptions();
    auto* button = Item<QAbstractButton>(buttonId);
    const QWidget* small = GetDlgItem(smallFrame);
    const QWidget* large = GetDlgItem(largeFrame);
    if (!button || !small || !large)
        return;

    m_bExpanded = button->text() == open ? 1 : 0;
    button->setText(m_bExpanded ? close : open);
    const QWidget* target = m_bExpanded ? large : small;

    // The target frame's right edge becomes the window's; the left and top
    // edges stay where they are.
    const int right = target->geometry().x() + target->geometry().width();
    m_nRightEdge = right;
    FitWidthToRightEdge();

    // What is cut off can not take the focus.
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow())
            w->setEnabled(w->geometry().x() + w->geometry().width() <= right);
    }
    AdvanceFocus();
}

void CVornDlg::FitWidthToRightEdge() {
    // The outer right edge, frame included, is the target frame's right
    // edge: the window's own right border lies over the target's last
    // pixels. A frame the desktop has not drawn yet counts as none, until
    // the window is shown.
    const int border = frameGeometry().right() - geometry().right();
    if (m_nRightEdge > 0)
        setFixedWidth(m_nRightEdge - border);
}

void CVornDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    FitWidthToRightEdge();
    // A stored place on no screen was brought onto one before the window
    // had its frame; with the frame it must still lie wholly on it.
    if (m_bBroughtOnScreen) {
        m_bBroughtOnScreen = false;
        move(platform::WhollyOnScreen(frameGeometry()).topLeft());
    }
}

void CVornDlg::OnMoreLess() {
    ToggleExpansion(idc::kSmallFrame, idc::kLargeFrame, idc::kMoreLess);
    update();
}

void CVornDlg::OnOK() {
    // "Done" has the focus of its window once it is pressed, even while the
    // desktop has not yet made the window active again (after a message).
    const auto* done = Item<QAbstractButton>(idc::kDone);
    const bool doneActive = done && (done->isDown() || focusWidget() == done);
    const bool altD = platform::IsAltDown() && !platform::IsEnterDown() && !m_bFocusReset;
    if (doneActive || altD) {
        if (ReadControls())
            accept();
        return;
    }
    AdvanceFocus();
}

void CVornDlg::OnDestroy() {
    m_bDestroyed = true;
    WindowSettings window{m_bExpanded, m_strRatePage};
    SaveSettings(m_settings, m_calc, window);

    const platform::Placement placement = platform::GetWindowPlacement(this);
    WindowPosition found;
    found.m_nFlags = placement.m_nFlags;
    found.m_nShowCmd = placement.m_nShowCmd;
    found.m_nLeft = placement.m_rcNormal.left();
    found.m_nTop = placement.m_rcNormal.top();
    found.m_nRight = placement.m_rcNormal.left() + placement.m_rcNormal.width();
    found.m_nBottom = placement.m_rcNormal.top() + placement.m_rcNormal.height();
    SaveWindowPosition(m_settings, kPositionKey, found, SW_SHOW);

    m_listEstimate->SetItemCount(0);
    m_calc.m_rows.clear();
}

void CVornDlg::CreateToolTips() {
    m_toolTip = new platform::CToolTipPlus(this);
    m_toolTip->SetMaxTipWidth(kTipMaxWidth);
    m_toolTip->SetInitialDelay(kTipInitialDelay);
    m_toolTip->SetAutoPop(kTipAutoPop);
    m_toolTip->SetTipBkColor(kTipGround);
    // These two are made when they are asked for.
    for (int id : {idc::kNotes, idc::kRateInfo})
        m_toolTip->AddWindowTool(GetDlgItem(id), [this, id] { return OnToolTipNeedText(id); });
    for (const FixedTip& tip : kFixedTips)
        m_toolTip->AddWindowTool(GetDlgItem(tip.m_nId),
                                 QCoreApplication::translate(tip.m_context, tip.m_text));
}

QString CVornDlg::OnToolTipNeedText(int id) const {
    if (id == idc::kNotes) {
        //: The Notes button's tooltip, first line; %1 is the report's title.
        const QString title = QCoreApplication::translate("VornDialog", "Title: %1");
        //: The Notes button's tooltip, second line; %1 is the report's notes.
        const QString notes = QCoreApplication::translate("VornDialog", "Notes: %1");
        //: The Notes button's tooltip, in place of an empty title or notes.
        const QString none = QCoreApplication::translate("VornDialog", "None");
        const auto shown = [&none](const std::string& text) {
            return text.empty() ? none : QString::fromStdString(text);
        };
        const QString text = title.arg(shown(m_calc.m_strTitle)) + QLatin1Char('\n') +
                             notes.arg(shown(m_calc.m_strNotes));
        return text.left(kNotesTipLength);
    }
    if (id == idc::kRateInfo)
        return QString::fromStdString(m_strRatePage).left(kRateTipLength);
    return {};
}

QString CVornDlg::OnEstimateGetDispInfo(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_calc.m_rows.size()))
        return {};
    return platform::ToQString(EstimateCell(m_calc.m_rows[static_cast<std::size_t>(row)], column));
}

bool CVornDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int id : {idc::kSupplyDC, idc::kSupplySingle, idc::kSupplyThree, idc::kVoltage,
                       idc::kPowerFactor, idc::kPFCaption, idc::kEstimateList}) {
            if (watched == GetDlgItem(id)) {
                OnEstimatorSetFocus();
                break;
            }
        }
    }
    return CDialog::eventFilter(watched, event);
}

} // namespace vorn
