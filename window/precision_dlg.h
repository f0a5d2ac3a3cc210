#pragma once
// CPrecisionDlg: the Set Precision dialog. It edits a copy of the window's
// display precision; the caller takes the record back only after OK.
//
//   caller sets m_precision -> DoModal: OnInitDialog (controls filled, then
//   read back with their checks) -> the user -> OK: read and check again

#include "core/number_format.h"
#include "platform/dialog.h"

namespace vorn {

namespace platform {
class CEdit;
class CUpDown;
} // namespace platform

class CPrecisionDlg : public platform::CDialog {
    Q_OBJECT
public:
    explicit CPrecisionDlg(QWidget* parent = nullptr);

    int DoModal();
    bool OnInitDialog();
    bool DoDataExchange(bool save) override;

    // The notation buttons: places can be chosen only for Scientific and Fixed.
    void OnAuto();
    void OnScientificOrFixed();

    platform::CEdit& PlacesEdit() const;
    platform::CUpDown& PlacesUpDown() const;

    PrecisionSettings m_precision{PrecisionType::Auto, 0, false};

private:
    void EnablePlaces(bool enable);
};

} // namespace vorn
