// The handlers of the calculator's controls. As a rule each one reads the
// controls into the state, calls one operation of the state, and writes
// every text back.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>

#include "controls/skin_list_ctrl.h"
#include "platform/edit.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "window/dlg_title_notes.h"
#include "window/manual_lookup.h"
#include "window/precision_dlg.h"
#include "window/vorn_dlg.h"

namespace vorn {

namespace {
constexpr const char* kNoPdfViewer = QT_TRANSLATE_NOOP("Messages", "Unable to launch PDF viewer.");
// The English text is the key of the translation, so its closing blank belongs to it: a change
// here needs the same change in the translations.
constexpr const char* kNoBrowser =
    QT_TRANSLATE_NOOP("Messages", "Cannot launch browser and cannot continue! ");
} // namespace

// Wires each control to its handler and skips a control the template lacks. Buttons report through
// clicked, which a button checked from code does not emit, so writing the state back to the radio
// buttons does not start a handler again.
void CVornDlg::ConnectHandlers() {
    const auto onClick = [this](int id, void (CVornDlg::*handler)()) {
        if (auto* button = Item<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(1124, &CVornDlg::OnModeSpeedTorque);
    onClick(1123, &CVornDlg::OnModeSpeedPower);
    onClick(1122, &CVornDlg::OnModeTorquePower);
    onClick(1125, &CVornDlg::OnModeUnitConversion);
    onClick(1126, &CVornDlg::OnModeEstimationOnly);
    // The buttons of a unit group share one handler, which is not told which of them was clicked;
    // it learns the unit from the state after ReadControls(). A new unit button must be added to
    // its list here, or a click on it does nothing.
    for (int id : {1032, 1033})
        onClick(id, &CVornDlg::OnSpeedUnit);
    for (int id : {1018, 1019, 1020, 1039, 1041, 1037, 1047, 1021, 1022})
        onClick(id, &CVornDlg::OnTorqueUnit);
    for (int id : {1028, 1044, 1029})
        onClick(id, &CVornDlg::OnPowerUnit);
    onClick(idc::kSupplyDC, &CVornDlg::OnSupplyDC);
    onClick(idc::kSupplySingle, &CVornDlg::OnSupplySinglePhase);
    onClick(idc::kSupplyThree, &CVornDlg::OnSupplyThreePhase);
    onClick(idc::kClear, &CVornDlg::OnClear);
    onClick(idc::kPrecision, &CVornDlg::OnPrecision);
    onClick(idc::kNotes, &CVornDlg::OnNotes);
    onClick(idc::kHelp, &CVornDlg::OnHelp);
    onClick(idc::kRateInfo, &CVornDlg::OnRateInfo);
    onClick(idc::kPrint, &CVornDlg::OnPrint);
    onClick(idc::kMoreLess, &CVornDlg::OnMoreLess);

    const auto onEdit = [this](int id, void (CVornDlg::*handler)()) {
        if (platform::CEdit* edit = Edit(id))
            connect(edit, &platform::CEdit::userEdited, this, handler);
    };
    onEdit(idc::kSpeed, &CVornDlg::OnEnChangeSpeed);
    onEdit(idc::kTorque, &CVornDlg::OnEnChangeTorque);
    onEdit(idc::kPower, &CVornDlg::OnEnChangePower);
    onEdit(idc::kVoltage, &CVornDlg::OnEnChangeVoltage);
    onEdit(idc::kPowerFactor, &CVornDlg::OnEnChangePowerFactor);
    for (int id : {idc::kHrDay, idc::kDayWk, idc::kWkYr, idc::kDollarKw})
        onEdit(id, &CVornDlg::OnEnChangeSchedule);

    // Every text field takes at most 25 typed characters.
    for (QWidget* w : Controls())
        if (auto* edit = qobject_cast<platform::CEdit*>(w))
            edit->SetLimitText(25);

    // The estimator's controls send the focus back while they are cut off.
    for (int id : {idc::kSupplyDC, idc::kSupplySingle, idc::kSupplyThree, idc::kVoltage,
                   idc::kPowerFactor, idc::kPFCaption, idc::kEstimateList})
        if (QWidget* w = GetDlgItem(id))
            w->installEventFilter(this);
}

// --- Modes ------------------------------------------------------------------

void CVornDlg::OnModeSolved() {
    // Serves the three modes that solve for a quantity. The new mode arrives only through the
    // radio group, so the controls must be read before ApplyReadOnly() and SetMode(); SetMode() is
    // then handed the value the state already holds.
    ReadControls();
    ApplyReadOnly();
    m_calc.SetMode(m_calc.m_nMode);
    WriteControls();
    AdvanceFocus();
}

void CVornDlg::OnModeUnitConversion() {
    ReadControls();
    ApplyReadOnly();
    m_calc.SetMode(m_calc.m_nMode);
    WriteControls();
    // Raised before OnOK(), the handler of Enter, just as OnSwitchPane() raises it before
    // AdvanceFocus().
    m_bFocusReset = true;
    OnOK();
}

void CVornDlg::OnModeEstimationOnly() {
    // Opens the estimator only when it is closed, since a toggle would shut an open one. The rest
    // is shared with unit conversion, because that handler takes the mode from the radio group and
    // not from its own name.
    if (m_bExpanded == 0)
        ToggleExpansion(idc::kSmallFrame, idc::kLargeFrame, idc::kMoreLess);
    OnModeUnitConversion();
}

// --- Units ------------------------------------------------------------------

void CVornDlg::FocusAfterUnit(CalcMode solvedIn, int fieldId) {
    // A change of the solved quantity's unit sends the focus to an input.
    if (m_calc.m_nMode == solvedIn)
        AdvanceFocus();
    else
        FocusField(fieldId);
}

void CVornDlg::OnSpeedUnit() {
    ReadControls();
    m_calc.SetSpeedUnit(m_calc.m_nSpeedUnit);
    WriteControls();
    // A mode is named after its two known quantities, so TorqueAndPower is the one that solves for
    // speed. There a click on rad/sec moves the focus on to an input; in SpeedAndTorque the same
    // click puts it into the speed field.
    FocusAfterUnit(CalcMode::TorqueAndPower, idc::kSpeed);
}

void CVornDlg::OnTorqueUnit() {
    ReadControls();
    m_calc.SetTorqueUnit(m_calc.m_nTorqueUnit);
    WriteControls();
    FocusAfterUnit(CalcMode::SpeedAndPower, idc::kTorque);
}

void CVornDlg::OnPowerUnit() {
    ReadControls();
    m_calc.SetPowerUnit(m_calc.m_nPowerUnit);
    WriteControls();
    FocusAfterUnit(CalcMode::SpeedAndTorque, idc::kPower);
}

// --- Text fields ------------------------------------------------------------

void CVornDlg::OnEnChangeSpeed() {
    // All controls are read, not just the edited one, and the state then gets its own fresh text
    // back as the edit. WriteControls() must come last to show what the edit changed elsewhere.
    ReadControls();
    m_calc.OnSpeedEdited(m_calc.m_strSpeed);
    WriteControls();
}

void CVornDlg::OnEnChangeTorque() {
    ReadControls();
    m_calc.OnTorqueEdited(m_calc.m_strTorque);
    WriteControls();
}

void CVornDlg::OnEnChangePower() {
    ReadControls();
    m_calc.OnPowerEdited(m_calc.m_strPower);
    WriteControls();
}

void CVornDlg::OnEnChangeVoltage() {
    ReadControls();
    m_calc.OnVoltageEdited(m_calc.m_strVoltage);
    WriteControls();
}

void CVornDlg::OnEnChangePowerFactor() {
    ReadControls();
    m_calc.OnPowerFactorEdited(m_calc.m_strPowerFactor);
    WriteControls();
}

void CVornDlg::OnEnChangeSchedule() {
    ReadControls();
    const OperatingSchedule& s = m_calc.m_schedule;
    // The four schedule fields share this handler, so all four texts go along whichever was
    // edited. They are passed as copies because s refers into the very state the call works on.
    m_calc.OnScheduleEdited(std::string(s.m_strHrDay), std::string(s.m_strDayWk),
                            std::string(s.m_strWkYr), std::string(s.m_strDollarKw));
    WriteControls();
}

// --- Supply -----------------------------------------------------------------

void CVornDlg::OnSupply(SupplyType supply) {
    ReadControls();
    // With DC the power factor cannot be typed; either AC supply opens the field again. The supply
    // comes from the argument, unlike the mode and the units, which come from the controls.
    Edit(idc::kPowerFactor)->SetReadOnly(supply == SupplyType::DC);
    m_calc.SetSupply(supply);
    WriteControls();
    FocusField(idc::kVoltage);
}

// --- Buttons ----------------------------------------------------------------

void CVornDlg::OnClear() {
    // The controls are not read first, unlike in the handlers above: WriteControls() replaces
    // their texts from the cleared state, and a read between the two calls would bring the old
    // texts back.
    m_calc.Clear();
    WriteControls();
    m_bFocusReset = true;
    OnOK();
}

void CVornDlg::OnPrecision() {
    CPrecisionDlg dlg(this);
    // The dialog works on its own copy, so whatever it reads before a Cancel never reaches the
    // state.
    dlg.m_precision = m_calc.m_precision;
    // Cancel recalculates too, with the settings unchanged.
    if (dlg.DoModal() == QDialog::Accepted)
        m_calc.SetPrecision(dlg.m_precision);
    else
        m_calc.SetPrecision(std::nullopt);
    WriteControls();
}

void CVornDlg::OnNotes() {
    CDlgTitleNotes dlg(this);
    dlg.m_strTitle = m_calc.m_strTitle;
    dlg.m_strNotes = m_calc.m_strNotes;
    // Title and notes reach the state only on OK. Nothing is recalculated or written back to the
    // window afterwards.
    if (dlg.DoModal() == QDialog::Accepted) {
        m_calc.m_strNotes = dlg.m_strNotes;
        m_calc.m_strTitle = dlg.m_strTitle;
    }
}

void CVornDlg::OnHelp() {
    // Searched anew at each click, so a manual put in place while the window is open is found.
    const QString manual = FindManual(m_manualFolders);
    // A result of 32 or less means failure, as with ShellExecute on Windows. The empty check comes
    // first, so the desktop is not asked to open an empty path, and a missing manual gives the
    // same message as a missing viewer.
    if (manual.isEmpty() || platform::ShellOpenDocument(manual) <= 32)
        platform::ShowMessage(this, QCoreApplication::translate("Messages", kNoPdfViewer));
}

void CVornDlg::OnRateInfo() {
    OpenAddress(QString::fromStdString(m_strRatePage));
}

void CVornDlg::OpenAddress(const QString& address) {
    // The same limit as for the manual: 33 counts as opened, 32 as failed.
    if (platform::ShellOpenAddress(address) <= 32)
        platform::ShowMessage(this, QCoreApplication::translate("Messages", kNoBrowser));
}

void CVornDlg::OnPrint() {
    PrintReport(this, m_calc, m_bExpanded != 0, m_report);
}

void CVornDlg::OnEstimatorSetFocus() {
    // While the estimator is closed its controls must not hold the focus, so it is passed on; once
    // open, they keep it.
    if (m_bExpanded == 0)
        AdvanceFocus();
}

} // namespace vorn
