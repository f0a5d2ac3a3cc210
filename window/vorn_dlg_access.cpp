// What screen readers and the keyboard get beyond what the dialog gives by
// itself. Buttons, radio buttons and texts are named by their captions (the
// "&" left out); the fields, the panes, the heading pictures and the list
// have no caption of their own and are named here. The logo is a link
// (CLinkLabel), the list a table (CSkinListCtrl). F6 takes the focus into
// the estimate list and back, without being one of the nine tab stops.

#include <QCoreApplication>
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

// Controls whose name never changes: the names a screen reader reads, in
// English; each is set translated.
constexpr ControlName kNames[] = {
    {idc::kVoltage, QT_TRANSLATE_NOOP("VornDialog", "Voltage")},
    {idc::kPowerFactor, QT_TRANSLATE_NOOP("VornDialog", "Power factor")},
    {idc::kPFCaption, QT_TRANSLATE_NOOP("VornDialog", "Power Factor")},
    {idc::kHrDay, QT_TRANSLATE_NOOP("VornDialog", "Hours per day")},
    {idc::kDayWk, QT_TRANSLATE_NOOP("VornDialog", "Days per week")},
    {idc::kWkYr, QT_TRANSLATE_NOOP("VornDialog", "Weeks per year")},
    {idc::kDollarKw, QT_TRANSLATE_NOOP("VornDialog", "Price per kWh ($)")},
    {idc::kHrYr, QT_TRANSLATE_NOOP("VornDialog", "Hours per year")},
    {1080, QT_TRANSLATE_NOOP("VornDialog", "Speed unit")},
    {1078, QT_TRANSLATE_NOOP("VornDialog", "Torque unit")},
    {1079, QT_TRANSLATE_NOOP("VornDialog", "Power unit")},
    {idc::kEstimateList, QT_TRANSLATE_NOOP("VornDialog", "Estimate")},
};

// The heading pictures, by the text they show.
constexpr ControlName kHeadings[] = {
    {res::kBmpKnownValues, QT_TRANSLATE_NOOP("VornDialog", "Known Values")},
    {res::kBmpVornCalculation, QT_TRANSLATE_NOOP("VornDialog", "Vorn Calculation")},
    {res::kBmpSpeedUnits, QT_TRANSLATE_NOOP("VornDialog", "Speed Units")},
    {res::kBmpTorqueUnits, QT_TRANSLATE_NOOP("VornDialog", "Torque Units")},
    {res::kBmpPowerUnits, QT_TRANSLATE_NOOP("VornDialog", "Power Units")},
    {res::kBmpAnnualOperatingCost, QT_TRANSLATE_NOOP("VornDialog", "Annual Operating Cost")},
    {res::kBmpElectricalInput, QT_TRANSLATE_NOOP("VornDialog", "Electrical Input")},
};

//: What a screen reader says of the estimate list.
constexpr const char* kEstimateNote =
    QT_TRANSLATE_NOOP("VornDialog", "Current is per phase, input power and loss are totals.");

QString AccessText(const char* text) {
    return QCoreApplication::translate("VornDialog", text);
}

// "Torque in oz-in" for each pane of a unit table; `pattern` (marked in
// English) has the unit's symbol for %1.
template <std::size_t N>
void NamePanes(const CVornDlg& dlg, const char* pattern, const std::array<UnitInfo, N>& units) {
    for (const UnitInfo& u : units)
        if (QWidget* pane = dlg.GetDlgItem(u.m_nPaneId))
            pane->setAccessibleName(
                AccessText(pattern).arg(platform::ToQString(res::StripMnemonic(u.m_strCaption))));
}

// The name of a main field: its quantity, translated, and its unit label.
std::string FieldName(const char* quantity, const std::string& label) {
    return Titled(platform::Utf8(AccessText(quantity)), label);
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
            w->setAccessibleName(AccessText(n.m_name));
    m_listEstimate->setAccessibleDescription(AccessText(kEstimateNote));

    //: What a screen reader says of a speed pane; %1 is the unit's symbol, as "rpm".
    NamePanes(*this, QT_TRANSLATE_NOOP("VornDialog", "Speed in %1"), kSpeedUnitTable);
    //: What a screen reader says of a torque pane; %1 is the unit's symbol, as "oz-in".
    NamePanes(*this, QT_TRANSLATE_NOOP("VornDialog", "Torque in %1"), kTorqueUnitTable);
    //: What a screen reader says of a power pane; %1 is the unit's symbol, as "kW".
    NamePanes(*this, QT_TRANSLATE_NOOP("VornDialog", "Power in %1"), kPowerUnitTable);

    const auto& controls = Template().m_controls;
    for (std::size_t i = 0; i < controls.size() && i < Controls().size(); ++i) {
        if (controls[i].m_kind != res::ControlKind::Bitmap || !Controls()[i])
            continue;
        for (const ControlName& h : kHeadings)
            if (controls[i].m_nImage == h.m_nId)
                Controls()[i]->setAccessibleName(AccessText(h.m_name));
    }

    //: What a screen reader says of the logo, a link; %1 is the maker's name.
    const QString site = QCoreApplication::translate("VornDialog", "%1 web site")
                             .arg(platform::ToQString(maker::kName));
    for (QLabel* logo : {m_staticLogo, m_staticLogoHover})
        if (logo)
            logo->setAccessibleName(site);
    UpdateAccessibleNames();
}

void CVornDlg::UpdateAccessibleNames() {
    // The quantities as the labels before the fields show them.
    SetName(GetDlgItem(idc::kSpeed),
            platform::ToQString(
                FieldName(QT_TRANSLATE_NOOP("VornDialog", "Speed"), m_calc.m_strSpeedLabel)));
    SetName(GetDlgItem(idc::kTorque),
            platform::ToQString(
                FieldName(QT_TRANSLATE_NOOP("VornDialog", "Torque"), m_calc.m_strTorqueLabel)));
    SetName(GetDlgItem(idc::kPower),
            platform::ToQString(
                FieldName(QT_TRANSLATE_NOOP("VornDialog", "Power"), m_calc.m_strPowerLabel)));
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
