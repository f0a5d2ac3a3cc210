// What screen readers and the keyboard get beyond what the dialog gives by
// itself. Buttons, radio buttons and texts are named by their captions (the
// "&" left out); the fields, the panes, the heading pictures and the list
// have no caption of their own and are named here. The logo is a link
// (CLinkLabel), the list a table (CSkinListCtrl). F6 takes the focus into
// the estimate list and back, without being one of the nine tab stops.

#include <QKeyEvent>
#include <QLabel>

#include "controls/skin_list_ctrl.h"
#include "core/units.h"
#include "export/estimate_csv.h"
#include "platform/edit.h"
#include "platform/qt_text.h"
#include "res/dialog_templates.h"
#include "res/maker.h"
#include "res/resource_ids.h"
#include "window/vorn_dlg.h"

namespace vorn {

namespace {

struct ControlName {
    int m_nId;
    const char* m_name;
};

// Controls whose name never changes.
constexpr ControlName kNames[] = {
    {idc::kVoltage, "Voltage"},
    {idc::kPowerFactor, "Power factor"},
    {idc::kPFCaption, "Power Factor"},
    {idc::kHrDay, "Hours per day"},
    {idc::kDayWk, "Days per week"},
    {idc::kWkYr, "Weeks per year"},
    {idc::kDollarKw, "Price per kWh ($)"},
    {idc::kHrYr, "Hours per year"},
    {1080, "Speed unit"},
    {1078, "Torque unit"},
    {1079, "Power unit"},
    {idc::kEstimateList, "Estimate"},
};

// The heading pictures, by the text they show.
constexpr ControlName kHeadings[] = {
    {res::kBmpKnownValues, "Known Values"},
    {res::kBmpVornCalculation, "Vorn Calculation"},
    {res::kBmpSpeedUnits, "Speed Units"},
    {res::kBmpTorqueUnits, "Torque Units"},
    {res::kBmpPowerUnits, "Power Units"},
    {res::kBmpAnnualOperatingCost, "Annual Operating Cost"},
    {res::kBmpElectricalInput, "Electrical Input"},
};

constexpr const char* kEstimateNote = "Current is per phase, input power and loss are totals.";

// "Torque in oz-in" for each pane of a unit table.
template <std::size_t N>
void NamePanes(const CVornDlg& dlg, const char* quantity, const std::array<UnitInfo, N>& units) {
    for (const UnitInfo& u : units)
        if (QWidget* pane = dlg.GetDlgItem(u.m_nPaneId))
            pane->setAccessibleName(
                QStringLiteral("%1 in %2")
                    .arg(QString::fromLatin1(quantity),
                         platform::ToQString(res::StripMnemonic(u.m_strCaption))));
}

void SetName(QWidget* w, const QString& name) {
    // Every change is announced; only a real one should be.
    if (w && w->accessibleName() != name)
        w->setAccessibleName(name);
}

} // namespace

void CVornDlg::NameControls() {
    for (const ControlName& n : kNames)
        if (QWidget* w = GetDlgItem(n.m_nId))
            w->setAccessibleName(QString::fromLatin1(n.m_name));
    m_listEstimate->setAccessibleDescription(QString::fromLatin1(kEstimateNote));

    NamePanes(*this, "Speed", kSpeedUnitTable);
    NamePanes(*this, "Torque", kTorqueUnitTable);
    NamePanes(*this, "Power", kPowerUnitTable);

    const auto& controls = Template().m_controls;
    for (std::size_t i = 0; i < controls.size() && i < Controls().size(); ++i) {
        if (controls[i].m_kind != res::ControlKind::Bitmap || !Controls()[i])
            continue;
        for (const ControlName& h : kHeadings)
            if (controls[i].m_nImage == h.m_nId)
                Controls()[i]->setAccessibleName(QString::fromLatin1(h.m_name));
    }

    const QString site = platform::ToQString(maker::kName) + QStringLiteral(" web site");
    for (QLabel* logo : {m_staticLogo, m_staticLogoHover})
        if (logo)
            logo->setAccessibleName(site);
    UpdateAccessibleNames();
}

void CVornDlg::UpdateAccessibleNames() {
    SetName(GetDlgItem(idc::kSpeed), platform::ToQString(Titled("Speed", m_calc.m_strSpeedLabel)));
    SetName(GetDlgItem(idc::kTorque),
            platform::ToQString(Titled("Torque", m_calc.m_strTorqueLabel)));
    SetName(GetDlgItem(idc::kPower), platform::ToQString(Titled("Power", m_calc.m_strPowerLabel)));
}

void CVornDlg::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F6 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        OnSwitchPane();
        return;
    }
    CDialog::keyPressEvent(event);
}

void CVornDlg::OnSwitchPane() {
    if (m_listEstimate->hasFocus()) {
        QWidget* back = m_pFocusBeforeList;
        if (back && back->isEnabled() && back->isVisible() && back->focusPolicy() != Qt::NoFocus) {
            back->setFocus(Qt::ShortcutFocusReason);
            if (auto* edit = qobject_cast<platform::CEdit*>(back))
                edit->SelectWhole();
        } else {
            m_bFocusReset = true;
            AdvanceFocus();
        }
        return;
    }
    // A closed estimator keeps its list out of reach.
    if (!m_listEstimate->isEnabled() || !m_listEstimate->isVisible())
        return;
    m_pFocusBeforeList = focusWidget();
    m_listEstimate->setFocus(Qt::ShortcutFocusReason);
    // A row to stand on, for the arrows and for a screen reader.
    if (m_listEstimate->SelectedRow() < 0)
        m_listEstimate->SetSelectedRow(0);
}

} // namespace vorn
