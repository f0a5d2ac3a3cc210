/*
 * Lets the user edit m_precision through radio buttons, a check box and a number field. All
 * traffic between the record and the controls runs through DoDataExchange, which fills the
 * controls in one direction and reads and checks them in the other. The click handlers only switch
 * the places field and its arrows on or off.
 */
#include "window/precision_dlg.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "platform/edit.h"
#include "platform/message_box.h"
#include "platform/updown.h"
#include "res/resource_ids.h"

namespace vorn {

namespace {

constexpr int kAuto = 1035;
constexpr int kScientific = 1036;
constexpr int kFixed = 1037;
constexpr int kCommas = 1040;
constexpr int kUpDown = 1041;
constexpr int kPlaces = 1042;

// The places the dialog accepts, and the places its arrows offer.
constexpr int kMinDialogPlaces = 0;
constexpr int kMaxDialogPlaces = 10;
constexpr int kMaxArrowPlaces = 6;

} // namespace

CPrecisionDlg::CPrecisionDlg(QWidget* parent) : CDialog(res::kIddPrecision, parent) {
    // The buttons must exist before Item() looks them up for the connects below.
    CreateControls();
    connect(Item<QAbstractButton>(kAuto), &QAbstractButton::clicked, this, &CPrecisionDlg::OnAuto);
    for (int id : {kScientific, kFixed})
        connect(Item<QAbstractButton>(id), &QAbstractButton::clicked, this,
                &CPrecisionDlg::OnScientificOrFixed);
}

platform::CEdit& CPrecisionDlg::PlacesEdit() const {
    return *Item<platform::CEdit>(kPlaces);
}

platform::CUpDown& CPrecisionDlg::PlacesUpDown() const {
    return *Item<platform::CUpDown>(kUpDown);
}

int CPrecisionDlg::DoModal() {
    // Its start-up may report the stored places: over the dialog, where the
    // same message on OK appears.
    PlaceOverOwner();
    OnInitDialog();
    return exec();
}

bool CPrecisionDlg::OnInitDialog() {
    // The result of the read-back is not tested, so bad stored places bring a message but the
    // dialog still opens.
    DoDataExchange(false);
    // Read back at once: places from a hand-edited file are reported now.
    DoDataExchange(true);
    PlacesUpDown().SetRange(kMinDialogPlaces, kMaxArrowPlaces);
    EnablePlaces(m_precision.m_nType == PrecisionType::Scientific ||
                 m_precision.m_nType == PrecisionType::Fixed);
    return true;
}

bool CPrecisionDlg::DoDataExchange(bool save) {
    auto* commas = Item<QAbstractButton>(kCommas);
    platform::CEdit& places = PlacesEdit();
    if (!save) {
        // The type travels as the button's position in its group, so the values of PrecisionType
        // must keep the order of the buttons that starts at kAuto.
        SetRadioIndex(kAuto, static_cast<int>(m_precision.m_nType));
        commas->setChecked(m_precision.m_bCommas);
        places.SetText(QString::number(m_precision.m_nPlaces));
        return true;
    }

    m_precision.m_nType = static_cast<PrecisionType>(RadioIndex(kAuto));
    m_precision.m_bCommas = commas->isChecked();
    const auto fail = [&](const QString& message) {
        platform::ShowMessage(this, message);
        places.setFocus();
        places.selectAll();
        return false;
    };
    bool ok = false;
    // An empty text or "2.5" fails here, while " 4 " is read as 4.
    const int value = places.text().trimmed().toInt(&ok);
    if (!ok)
        return fail(QCoreApplication::translate("Messages", "Enter an integer."));
    // Stored before the range check: a typed 12 is refused yet stays in m_precision, beside the
    // type and commas read above, so a caller may use the record only after OK.
    m_precision.m_nPlaces = value;
    if (value < kMinDialogPlaces || value > kMaxDialogPlaces)
        //: %1 and %2 are the fewest and the most decimal places.
        return fail(QCoreApplication::translate("Messages", "Enter an integer between %1 and %2.")
                        .arg(kMinDialogPlaces)
                        .arg(kMaxDialogPlaces));
    return true;
}

void CPrecisionDlg::OnAuto() {
    EnablePlaces(false);
}

void CPrecisionDlg::OnScientificOrFixed() {
    EnablePlaces(true);
}

void CPrecisionDlg::EnablePlaces(bool enable) {
    PlacesEdit().setEnabled(enable);
    PlacesUpDown().setEnabled(enable);
}

} // namespace vorn
