// Data exchange between the window's controls and its members: texts as
// texts, radio groups as the index of the checked button.

#include <array>
#include <span>

#include <QCoreApplication>

#include "controls/skin_list_ctrl.h"
#include "core/number_format.h"
#include "platform/edit.h"
#include "platform/message_box.h"
#include "window/vorn_dlg.h"

namespace vorn {

namespace {

// The most characters a bound text may hold.
constexpr int kMaxText = 25;

using TextMember = std::string& (*)(CVornDlg&);

// The target is reached through a function, not a member pointer, because the bound strings live
// at different depths: in the dialog itself, in the calculation state, in its pane arrays and in
// its nested schedule. One table can so hold them all.
struct TextBinding {
    int m_nId;
    TextMember m_member;
};

// The index is a template argument so that the lambda captures nothing; only a captureless lambda
// converts to the plain function pointer TextMember. An index passed as a parameter would need a
// capture and not compile.
template <std::size_t N> constexpr TextMember TorquePane() {
    return [](CVornDlg& d) -> std::string& { return d.State().m_strTorquePane[N]; };
}
template <std::size_t N> constexpr TextMember SpeedPane() {
    return [](CVornDlg& d) -> std::string& { return d.State().m_strSpeedPane[N]; };
}
template <std::size_t N> constexpr TextMember PowerPane() {
    return [](CVornDlg& d) -> std::string& { return d.State().m_strPowerPane[N]; };
}
template <std::string CCalcState::*Member> constexpr TextMember StateText() {
    return [](CVornDlg& d) -> std::string& { return d.State().*Member; };
}
template <std::string OperatingSchedule::*Member> constexpr TextMember ScheduleText() {
    return [](CVornDlg& d) -> std::string& { return d.State().m_schedule.*Member; };
}

// The enumerator's value is the position in the pane array, so renumbering a unit moves its text
// to another element. The overloads take one enum each.
constexpr auto Index(TorqueUnit u) {
    return static_cast<std::size_t>(u);
}
constexpr auto Index(SpeedUnit u) {
    return static_cast<std::size_t>(u);
}
constexpr auto Index(PowerUnit u) {
    return static_cast<std::size_t>(u);
}

// Both directions of DoDataExchange walk this table. A new field needs a row here to be exchanged,
// and its id in kCheckOrder as well to have its length checked.
const TextBinding kTexts[] = {
    {idc::kSpeed, StateText<&CCalcState::m_strSpeed>()},
    {idc::kTorque, StateText<&CCalcState::m_strTorque>()},
    {idc::kPower, StateText<&CCalcState::m_strPower>()},
    {1078, StateText<&CCalcState::m_strTorqueLabel>()},
    {1023, TorquePane<Index(TorqueUnit::OzIn)>()},
    {1024, TorquePane<Index(TorqueUnit::LbIn)>()},
    {1025, TorquePane<Index(TorqueUnit::LbFt)>()},
    {1026, TorquePane<Index(TorqueUnit::NCm)>()},
    {1027, TorquePane<Index(TorqueUnit::Nm)>()},
    {1079, StateText<&CCalcState::m_strPowerLabel>()},
    {1030, PowerPane<Index(PowerUnit::W)>()},
    {1031, PowerPane<Index(PowerUnit::Hp)>()},
    {1080, StateText<&CCalcState::m_strSpeedLabel>()},
    {1035, SpeedPane<Index(SpeedUnit::Rpm)>()},
    {1036, SpeedPane<Index(SpeedUnit::RadPerSec)>()},
    {1038, TorquePane<Index(TorqueUnit::DynCm)>()},
    {1040, TorquePane<Index(TorqueUnit::GCm)>()},
    {1042, TorquePane<Index(TorqueUnit::KgCm)>()},
    {1045, PowerPane<Index(PowerUnit::KW)>()},
    {idc::kVoltage, StateText<&CCalcState::m_strVoltage>()},
    {idc::kPowerFactor, StateText<&CCalcState::m_strPowerFactor>()},
    {idc::kPFCaption, [](CVornDlg& d) -> std::string& { return d.m_strPFCaption; }},
    {1048, TorquePane<Index(TorqueUnit::MNm)>()},
    {idc::kHrDay, ScheduleText<&OperatingSchedule::m_strHrDay>()},
    {idc::kDayWk, ScheduleText<&OperatingSchedule::m_strDayWk>()},
    {idc::kWkYr, ScheduleText<&OperatingSchedule::m_strWkYr>()},
    {idc::kDollarKw, ScheduleText<&OperatingSchedule::m_strDollarKw>()},
    {idc::kHrYr, ScheduleText<&OperatingSchedule::m_strHrYr>()},
};

// The order in which the texts are checked for their length; the first one
// that is too long is the one the user is sent to.
constexpr int kCheckOrder[] = {
    idc::kPower,
    idc::kSpeed,
    idc::kTorque,
    idc::kVoltage,
    idc::kHrYr,
    idc::kHrDay,
    idc::kDayWk,
    idc::kDollarKw,
    1038,
    1040,
    1031,
    1042,
    1045,
    idc::kPFCaption,
    1025,
    1024,
    1048,
    1026,
    1027,
    1023,
    1079,
    1036,
    1035,
    1080,
    idc::kPowerFactor,
    1078,
    1030,
    idc::kWkYr,
};

// Radio groups by their first button, with the member each selects.
struct RadioBinding {
    // The id is the key for the whole group: SetRadioIndex and RadioIndex get nothing else to find
    // its buttons by.
    int m_nFirstId;
    int (*m_get)(const CCalcState&);
    void (*m_set)(CCalcState&, int);
};

// The enum's value and the button's index are the same number, converted by a plain cast with no
// range check. The buttons of a group must therefore stand in the order of the enum's values:
// index 2 is stored as the enumerator with value 2.
template <typename E, E CCalcState::*Member> constexpr RadioBinding Radio(int firstId) {
    return {firstId, [](const CCalcState& s) { return static_cast<int>(s.*Member); },
            [](CCalcState& s, int v) { s.*Member = static_cast<E>(v); }};
}

const RadioBinding kRadios[] = {
    Radio<TorqueUnit, &CCalcState::m_nTorqueUnit>(idc::kTorqueUnitGroup),
    Radio<CalcMode, &CCalcState::m_nMode>(idc::kModeGroup),
    Radio<PowerUnit, &CCalcState::m_nPowerUnit>(idc::kPowerUnitGroup),
    Radio<SpeedUnit, &CCalcState::m_nSpeedUnit>(idc::kSpeedUnitGroup),
    Radio<SupplyType, &CCalcState::m_nSupply>(idc::kSupplyGroup),
};

// The words the calculation writes for a number it cannot show: kept in
// English in the state, shown in the user's language.
constexpr std::string_view kNumberWords[] = {kTextInfinite, kTextNegInfinite, kTextUndefined};

// The translation is looked up on each call, not kept. The copy into std::string supplies the
// terminating zero that translate() needs and a string_view does not promise.
QString NumberWord(std::string_view word) {
    return QCoreApplication::translate("Core", std::string(word).c_str());
}

// Only a text that equals one of the words as a whole is translated; everything else, such as
// "12.5", passes through unchanged.
QString ToQt(const std::string& s) {
    for (std::string_view word : kNumberWords)
        if (s == word)
            return NumberWord(word);
    return QString::fromStdString(s);
}

// The state's text of what a field shows: a word for a number back in English.
std::string FromQt(const QString& shown) {
    // The comparison is with the translated words, so it undoes ToQt only while the language is
    // the one the field was filled in.
    for (std::string_view word : kNumberWords)
        if (shown == NumberWord(word))
            return std::string(word);
    return shown.toStdString();
}

} // namespace

// With save false the state is written to the controls and the result is always true. With save
// true the controls are read into the state, and false means that a text was too long.
bool CVornDlg::DoDataExchange(bool save) {
    if (!save) {
        for (const RadioBinding& r : kRadios)
            SetRadioIndex(r.m_nFirstId, r.m_get(m_calc));
        for (const TextBinding& t : kTexts)
            if (platform::CEdit* edit = Edit(t.m_nId))
                edit->SetText(ToQt(t.m_member(*this)));
        // The list asks the state for its cells when it repaints.
        m_listEstimate->SetItemCount(static_cast<int>(m_calc.m_rows.size()));
        // The rows can change while their number stays the same, so the new count is followed by
        // an explicit refresh.
        m_listEstimate->RefreshItems();
        UpdateAccessibleNames();
        return true;
    }

    for (const RadioBinding& r : kRadios)
        r.m_set(m_calc, RadioIndex(r.m_nFirstId));
    // All texts are stored before the first length is checked, so a false result does not mean
    // that the state was left as it was.
    for (const TextBinding& t : kTexts)
        if (const platform::CEdit* edit = Edit(t.m_nId))
            t.m_member(*this) = FromQt(edit->text());

    for (int id : kCheckOrder) {
        platform::CEdit* edit = Edit(id);
        // The length is that of the text as shown, in UTF-16 units: 25 pass, 26 are refused.
        if (edit && edit->text().size() > kMaxText) {
            platform::ShowMessage(
                this, QCoreApplication::translate("Messages", "Enter no more than %1 characters.")
                          .arg(kMaxText));
            edit->setFocus();
            edit->SelectWhole();
            return false;
        }
    }
    return true;
}

// With an invalid mode the fields keep the read-only state they have. The three main fields must
// exist by now, as their pointers are used untested.
void CVornDlg::ApplyReadOnly() {
    if (!IsValid(m_calc.m_nMode))
        return;
    Edit(idc::kSpeed)->SetReadOnly(m_calc.IsReadOnly(CalcField::Speed));
    Edit(idc::kTorque)->SetReadOnly(m_calc.IsReadOnly(CalcField::Torque));
    Edit(idc::kPower)->SetReadOnly(m_calc.IsReadOnly(CalcField::Power));
}

void CVornDlg::FocusField(int id) {
    platform::CEdit* edit = Edit(id);
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->SelectWhole();
}

// The test of focus for null matters: without it, no focus and a control that is not found would
// compare equal and report a field.
std::optional<CalcField> CVornDlg::FocusedField() const {
    const QWidget* focus = focusWidget();
    if (focus && focus == GetDlgItem(idc::kSpeed))
        return CalcField::Speed;
    if (focus && focus == GetDlgItem(idc::kTorque))
        return CalcField::Torque;
    if (focus && focus == GetDlgItem(idc::kPower))
        return CalcField::Power;
    return std::nullopt;
}

// m_bFocusReset makes one call start as if no main field had the focus. OnInitDialog sets it just
// before its OnOK call, which ends up here.
void CVornDlg::AdvanceFocus() {
    const std::optional<CalcField> focused = m_bFocusReset ? std::nullopt : FocusedField();
    // Cleared before the early return below, so the reset is used up even when there is no next
    // field.
    m_bFocusReset = false;
    const std::optional<CalcField> next = m_calc.NextInputField(focused);
    if (!next)
        return;
    // Indexed by the value of CalcField, so the order must follow that enum: a value of 1 picks
    // idc::kTorque.
    constexpr int fields[] = {idc::kSpeed, idc::kTorque, idc::kPower};
    FocusField(fields[static_cast<int>(*next)]);
}

} // namespace vorn
