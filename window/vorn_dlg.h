#pragma once
// CVornDlg: the calculator window, built from dialog template 102. It owns
// the one CCalcState and turns every user action into one of its operations:
//
//   keystroke -> ReadControls -> one state operation (ParseNumber,
//   Recalculate) -> WriteControls -> the list asks the state for its cells
//
// A text the window writes into a field never counts as an edit: the fields
// report the user's changes only. Settings are read once at start-up and
// written once when the window closes, by whatever route.
//
// The window's code is split by concern: data exchange (vorn_dlg_exchange),
// start-up, expansion, Enter and close-down (vorn_dlg_startup), the handlers
// of the controls (vorn_dlg_events), painting (vorn_dlg_paint), what leaves
// the window on the clipboard or in a file (vorn_dlg_export), and what
// screen readers and the keyboard get beyond the dialog (vorn_dlg_access).

#include <optional>
#include <string>

#include <QCursor>
#include <QIcon>
#include <QPointer>
#include <QStringList>

#include "core/calc_state.h"
#include "platform/dialog.h"
#include "print/report.h"
#include "settings/settings_file.h"

class QLabel;
class QAbstractButton;

namespace vorn {

class CSkinListCtrl;
namespace platform {
class CEdit;
class CToolTipPlus;
} // namespace platform

// Control numbers of the calculator window.
namespace idc {
inline constexpr int kDone = 1;
inline constexpr int kClear = 1006;
inline constexpr int kHelp = 1008;
inline constexpr int kNotes = 1009;
inline constexpr int kSpeed = 1114;
inline constexpr int kTorque = 1013;
inline constexpr int kPower = 1014;
inline constexpr int kPowerFactor = 1016;
inline constexpr int kPrecision = 1034;
inline constexpr int kPrint = 1043;
inline constexpr int kEstimateList = 1046;
inline constexpr int kSpeedUnitsBox = 1050;
inline constexpr int kPFCaption = 1051;
inline constexpr int kSupplySingle = 1054;
inline constexpr int kSupplyThree = 1055;
inline constexpr int kSupplyDC = 1056;
inline constexpr int kSmallFrame = 1058;
inline constexpr int kLargeFrame = 1059;
inline constexpr int kMoreLess = 1060;
inline constexpr int kElectricalInput = 1065;
inline constexpr int kRateInfo = 1066;
inline constexpr int kLogo = 1007;
inline constexpr int kLogoHover = 1015;
inline constexpr int kVoltage = 1115;
inline constexpr int kHrDay = 1116;
inline constexpr int kDayWk = 1117;
inline constexpr int kWkYr = 1118;
inline constexpr int kDollarKw = 1120;
inline constexpr int kHrYr = 1121;
// First buttons of the radio groups.
inline constexpr int kModeGroup = 1124;
inline constexpr int kSpeedUnitGroup = 1032;
inline constexpr int kTorqueUnitGroup = 1018;
inline constexpr int kPowerUnitGroup = 1028;
inline constexpr int kSupplyGroup = 1056;
// The buttons of the modes and of the units (core/calc_state.cpp and
// core/units.cpp give them with their captions).
inline constexpr int kModeSpeedTorque = 1124;
inline constexpr int kModeSpeedPower = 1123;
inline constexpr int kModeTorquePower = 1122;
inline constexpr int kModeUnitConversion = 1125;
inline constexpr int kModeEstimationOnly = 1126;
inline constexpr int kSpeedRpm = 1032;
inline constexpr int kSpeedRadPerSec = 1033;
inline constexpr int kTorqueOzIn = 1018;
inline constexpr int kTorqueLbIn = 1019;
inline constexpr int kTorqueLbFt = 1020;
inline constexpr int kTorqueGCm = 1039;
inline constexpr int kTorqueKgCm = 1041;
inline constexpr int kTorqueDynCm = 1037;
inline constexpr int kTorqueMNm = 1047;
inline constexpr int kTorqueNCm = 1021;
inline constexpr int kTorqueNm = 1022;
inline constexpr int kPowerW = 1028;
inline constexpr int kPowerKW = 1044;
inline constexpr int kPowerHp = 1029;
} // namespace idc

class CVornDlg : public platform::CDialog {
    Q_OBJECT
public:
    // The window reads its settings from the file at start-up and writes
    // them back when it closes.
    explicit CVornDlg(SettingsFile& settings, QWidget* parent = nullptr);
    ~CVornDlg() override;

    // Runs the start-up and the modal loop; returns when the window closed.
    int DoModal();
    // Runs the start-up and shows the window without a loop of its own.
    void Create();

    // Data exchange (vorn_dlg_exchange.cpp).
    bool DoDataExchange(bool save) override;
    bool ReadControls() { return DoDataExchange(true); }
    void WriteControls() { DoDataExchange(false); }
    void ApplyReadOnly();
    void FocusField(int id);
    void AdvanceFocus();

    // Start-up, expansion, Enter and close-down (vorn_dlg_startup.cpp).
    bool OnInitDialog();
    void ToggleExpansion(int smallFrame, int largeFrame, int button);
    void OnMoreLess();
    void OnOK() override;
    void OnDestroy();
    QString OnToolTipNeedText(int id) const;
    QString OnEstimateGetDispInfo(int row, int column) const;

    // Handlers of the controls (vorn_dlg_events.cpp).
    void OnModeSpeedTorque() { OnModeSolved(); }
    void OnModeSpeedPower() { OnModeSolved(); }
    void OnModeTorquePower() { OnModeSolved(); }
    void OnModeUnitConversion();
    void OnModeEstimationOnly();
    void OnSpeedUnit();
    void OnTorqueUnit();
    void OnPowerUnit();
    void OnEnChangeSpeed();
    void OnEnChangeTorque();
    void OnEnChangePower();
    void OnEnChangeVoltage();
    void OnEnChangePowerFactor();
    void OnEnChangeSchedule();
    void OnSupplyDC() { OnSupply(SupplyType::DC); }
    void OnSupplySinglePhase() { OnSupply(SupplyType::SinglePhase); }
    void OnSupplyThreePhase() { OnSupply(SupplyType::ThreePhase); }
    void OnClear();
    void OnPrecision();
    void OnNotes();
    void OnHelp();
    void OnRateInfo();
    void OnPrint();
    void OnEstimatorSetFocus();

    // What leaves the window (vorn_dlg_export.cpp): "Save Table As…" in the
    // list's menu writes the estimate to a CSV file the user picks.
    void OnSaveTable();
    // In English; the window shows them translated ("Messages").
    //: The caption of the file dialog that saves the estimate.
    static constexpr const char* kSaveTableCaption = QT_TRANSLATE_NOOP("Messages", "Save Table As");
    //: The file types of that dialog; keep each pattern in parentheses as it is.
    static constexpr const char* kCsvFilter =
        QT_TRANSLATE_NOOP("Messages", "CSV files (*.csv);;All files (*)");
    //: %1 is the file, %2 the system's reason.
    static constexpr const char* kSaveFailed =
        QT_TRANSLATE_NOOP("Messages", "Unable to save the table to \"%1\": %2.");

    // Screen readers and the keyboard (vorn_dlg_access.cpp): F6 moves the
    // focus into the estimate list and back to where it was.
    void OnSwitchPane();

    // The window's menu (vorn_dlg_paint.cpp): "&License..." (146) opens the
    // agreement viewer, "&About Vorne..." (16) the About box.
    static constexpr int kIdmLicense = 146;
    static constexpr int kIdmAbout = 16;
    void OnSysCommand(int id);

    CCalcState& State() { return m_calc; }
    const CCalcState& State() const { return m_calc; }
    CSkinListCtrl& EstimateList() const { return *m_listEstimate; }
    const platform::CToolTipPlus& ToolTip() const { return *m_toolTip; }

    // Members the settings file keeps.
    int m_bExpanded = 0;
    std::string m_strRatePage;
    std::string m_strPFCaption; // kPFShortCaption, translated
    //: Short for power factor, beside its field: 11 dialog units wide.
    static constexpr const char* kPFShortCaption = QT_TRANSLATE_NOOP("VornDialog", "PF");
    bool m_bFocusReset = false;
    // Where "Help" looks for the manual, in order.
    QStringList m_manualFolders;

protected:
    QWidget* CreateControl(const res::DialogControl& control) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Painting and the logo (vorn_dlg_paint.cpp).
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ConnectHandlers();
    void ConnectExport();
    void NameControls();
    // The names that follow the units, after every write of the controls.
    void UpdateAccessibleNames();
    void CreateToolTips();
    void ApplyCursor();
    void FitWidthToRightEdge();
    void OnModeSolved();
    void OnSupply(SupplyType supply);
    // Hands a web address to the desktop; says so when no browser took it.
    void OpenAddress(const QString& address);
    void FocusAfterUnit(CalcMode solvedIn, int fieldId);
    platform::CEdit* Edit(int id) const;
    std::optional<CalcField> FocusedField() const;

    SettingsFile& m_settings;
    CCalcState m_calc;
    // The date, the headline values and the frame's bitmaps of the report.
    ReportMembers m_report;
    CSkinListCtrl* m_listEstimate = nullptr;
    platform::CToolTipPlus* m_toolTip = nullptr;
    QLabel* m_staticLogo = nullptr;
    QLabel* m_staticLogoHover = nullptr;
    QIcon m_hIcon;
    std::optional<QCursor> m_hCursorHand; // made when first shown
    QCursor m_hCursorArrow;
    QRect m_rcLogo;
    int m_nRightEdge = 0; // of the frame that marks the window's width, in client pixels
    // Where the last table was saved, for the next save.
    QString m_strSaveFolder;
    // Where F6 came from into the list, and goes back to.
    QPointer<QWidget> m_pFocusBeforeList;
    bool m_bLogoHover = false;
    int m_nLogoHoverImage = 0;       // the lit logo's bitmap, until it is first shown
    bool m_bBroughtOnScreen = false; // the stored place lay on no screen
    bool m_bInitialized = false;
    bool m_bDestroyed = false;
};

} // namespace vorn
