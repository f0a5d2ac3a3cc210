/*
 * Holds the dialogs as constant tables and answers lookups over them. Each row of the template
 * table points at one of the control arrays through a span, so a caller first finds a template and
 * then passes it to the control and radio group lookups. The radio group lookup finds its first
 * button by identifier and then reads the rows that follow, which makes row order part of the
 * data. Nothing is copied or changed at run time: the pointers and spans handed out refer to
 * static tables and stay valid for the whole run. Captions come back in English, because
 * QT_TRANSLATE_NOOP only marks a text.
 */
#include "res/dialog_templates.h"

#include <algorithm>
#include <array>

#include <QtGlobal>

#include "res/maker.h"
#include "res/resource_ids.h"

namespace vorn::res {
namespace {

using K = ControlKind;
using S = Style;

// The styles the five templates have in common. The calculator window adds its minimize box,
// initial visibility and taskbar button on top, so a flag added here reaches that window as well
// as the four smaller dialogs.
constexpr DialogStyle kModalDialog =
    DialogStyle::Popup | DialogStyle::Caption | DialogStyle::SystemMenu | DialogStyle::ModalFrame;

// An edit the user types into. TabStop is what brings it into the tab order, so the rows using
// this style are visited in the order in which they stand in the table.
constexpr Style kField = S::Border | S::TabStop;
// An edit that only shows a result. It has neither border nor TabStop, so the Tab key passes over
// it; the hours-per-year edit 1121 spells out its own styles because it is read-only but keeps the
// border.
constexpr Style kPane = S::ReadOnly;
// A button whose dialog paints it. TabStop is left out on purpose of the flag set: the
// calculator's buttons use it as it is and are not tab stops, while the two buttons of Title and
// Notes add TabStop themselves. Default is not included either.
constexpr Style kFlatButton = S::OwnerDraw;

// clang-format off

// About box.
constexpr DialogControl kAboutControls[] = {
    {kNoId, K::Icon,       "",                                      {11, 13, 20, 20},  S::None,     kIdiVorn},
    //: The program's name and version number stay as they are. 86 dialog units wide.
    {kNoId, K::Text,       QT_TRANSLATE_NOOP("AboutDialog", "Vorne Version 1.61"), {41, 16, 86, 8},   S::NoPrefix},
    {kNoId, K::Text,       maker::kRightsNotice,                    {41, 26, 212, 8},  S::None},
    {kNoId, K::Text,       maker::kWebHost,                         {41, 36, 85, 8},   S::None},
    {kNoId, K::Text,       maker::kCredit,                          {41, 46, 85, 8},   S::None},
    //: 128 dialog units wide.
    {kNoId, K::Text,       QT_TRANSLATE_NOOP("AboutDialog", "Submit your questions or comments to:"), {43, 66, 128, 8},  S::None},
    {1019,  K::Text,       maker::kSalesMail,                       {53, 77, 72, 8},   S::None},
    //: 50 dialog units wide.
    {1,     K::PushButton, QT_TRANSLATE_NOOP("AboutDialog", "OK"), {203, 7, 50, 16},  S::Default | S::Group | S::TabStop},
};

// The calculator window. Template order is the tab order and the order of
// the radio groups: mode, speed unit, torque unit, power unit, supply.
constexpr DialogControl kVornControls[] = {
    {1114,  K::Edit,        "",                      {43, 180, 71, 12},   kField},
    {1013,  K::Edit,        "",                      {43, 199, 71, 12},   kField},
    {1014,  K::Edit,        "",                      {43, 218, 71, 12},   kField},
    //: 87 dialog units wide.
    {1124,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "&Speed and Torque"), {36, 85, 87, 8},     S::Group},
    //: 87 dialog units wide.
    {1123,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "Sp&eed and Power"), {36, 97, 87, 8},     S::None},
    //: 87 dialog units wide.
    {1122,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "&Torque and Power"), {36, 109, 87, 8},    S::None},
    //: 87 dialog units wide.
    {1125,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "&Unit Conversion Only"), {36, 128, 87, 8},    S::None},
    //: 105 dialog units wide.
    {1126,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "Estimation Only"), {36, 139, 105, 8},   S::None},
    {1032,  K::RadioButton, "&rpm",                  {169, 26, 30, 11},   S::Group},
    {1033,  K::RadioButton, "r&ad/s",                {169, 37, 30, 11},   S::None},
    {1018,  K::RadioButton, "&oz-in",                {167, 81, 30, 11},   S::Group},
    {1019,  K::RadioButton, "&lb-in",                {167, 92, 30, 11},   S::None},
    {1020,  K::RadioButton, "l&b-ft",                {167, 103, 30, 11},  S::None},
    {1039,  K::RadioButton, "&g-cm",                 {167, 117, 30, 11},  S::None},
    {1041,  K::RadioButton, "kg-cm",                 {167, 128, 36, 11},  S::None},
    {1037,  K::RadioButton, "d&yn-cm",               {167, 143, 40, 11},  S::None},
    {1047,  K::RadioButton, "mN-m",                  {167, 154, 40, 11},  S::None},
    {1021,  K::RadioButton, "&N-cm",                 {167, 165, 30, 11},  S::None},
    {1022,  K::RadioButton, "N-&m",                  {167, 176, 30, 11},  S::None},
    {1028,  K::RadioButton, "&W",                    {167, 218, 32, 11},  S::Group},
    {1044,  K::RadioButton, "&kW",                   {167, 229, 32, 11},  S::None},
    {1029,  K::RadioButton, "&hp",                   {167, 241, 30, 11},  S::None},
    //: 47 dialog units wide.
    {1006,  K::PushButton,  QT_TRANSLATE_NOOP("VornDialog", "&Clear"), {7, 281, 47, 12},    kFlatButton},
    //: 47 dialog units wide.
    {1,     K::PushButton,  QT_TRANSLATE_NOOP("VornDialog", "&Done"), {66, 281, 47, 12},   kFlatButton},
    //: The supply: direct current. 25 dialog units wide.
    {1056,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "DC"), {297, 24, 25, 10},   S::Group},
    //: The supply: single-phase alternating current. 41 dialog units wide.
    {1054,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "1 Ph AC"), {297, 37, 41, 10},   S::None},
    //: The supply: three-phase alternating current. 41 dialog units wide.
    {1055,  K::RadioButton, QT_TRANSLATE_NOOP("VornDialog", "3 Ph AC"), {297, 50, 41, 10},   S::None},
    {1115,  K::Edit,        "",                      {371, 26, 37, 12},   kField},
    {1016,  K::Edit,        "",                      {371, 44, 37, 12},   kField},
    //: 106 dialog units wide.
    {kNoId, K::GroupBox,    QT_TRANSLATE_NOOP("VornDialog", "Torque Units"), {163, 70, 106, 120}, S::Hidden},
    //: 146 dialog units wide.
    {kNoId, K::GroupBox,    QT_TRANSLATE_NOOP("VornDialog", "Known Values"), {7, 74, 146, 81},    S::Hidden},
    {1078,  K::Edit,        "",                      {116, 199, 34, 12},  kPane},
    //: 145 dialog units wide.
    {kNoId, K::GroupBox,    QT_TRANSLATE_NOOP("VornDialog", "Vorn Calculation"), {7, 164, 145, 73},   S::Hidden},
    //: 25 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Power"), {15, 218, 25, 9},    S::None},
    //: 26 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Speed"), {15, 180, 26, 9},    S::None},
    //: 27 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Torque"), {15, 199, 27, 9},    S::None},
    {1023,  K::Edit,        "",                      {207, 81, 59, 12},   kPane},
    {1024,  K::Edit,        "",                      {207, 92, 59, 12},   kPane},
    {1025,  K::Edit,        "",                      {207, 103, 59, 12},  kPane},
    {1026,  K::Edit,        "",                      {207, 165, 59, 12},  kPane},
    {1027,  K::Edit,        "",                      {207, 176, 59, 12},  kPane},
    //: 106 dialog units wide.
    {kNoId, K::GroupBox,    QT_TRANSLATE_NOOP("VornDialog", "Power Units"), {163, 209, 106, 46}, S::Hidden},
    {1030,  K::Edit,        "",                      {207, 218, 59, 12},  kPane},
    {1031,  K::Edit,        "",                      {207, 241, 59, 12},  kPane},
    {1079,  K::Edit,        "",                      {116, 218, 34, 12},  kPane},
    //: 47 dialog units wide.
    {1034,  K::PushButton,  QT_TRANSLATE_NOOP("VornDialog", "Prec&ision"), {66, 258, 47, 12},   kFlatButton},
    //: 106 dialog units wide.
    {1050,  K::GroupBox,    QT_TRANSLATE_NOOP("VornDialog", "Speed Units"), {163, 15, 106, 38},  S::Hidden},
    {1035,  K::Edit,        "",                      {207, 26, 59, 12},   kPane},
    {1036,  K::Edit,        "",                      {207, 37, 59, 12},   kPane},
    {1080,  K::Edit,        "",                      {116, 180, 34, 12},  kPane},
    {1038,  K::Edit,        "",                      {207, 143, 59, 12},  kPane},
    //: 25 dialog units wide.
    {1008,  K::PushButton,  QT_TRANSLATE_NOOP("VornDialog", "Help"), {125, 281, 25, 12},  kFlatButton},
    {1040,  K::Edit,        "",                      {207, 117, 59, 12},  kPane},
    {1042,  K::Edit,        "",                      {207, 128, 59, 12},  kPane},
    //: 47 dialog units wide.
    {1043,  K::PushButton,  QT_TRANSLATE_NOOP("VornDialog", "&Print"), {7, 258, 47, 12},    kFlatButton},
    {1045,  K::Edit,        "",                      {207, 229, 59, 12},  kPane},
    //: 25 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Voltage"), {344, 26, 25, 9},    S::None},
    {1046,  K::ListView,    "",                      {288, 65, 298, 217}, S::None},
    {1051,  K::Edit,        "",                      {358, 44, 11, 12},   kPane},
    {kNoId, K::Bitmap,      "",                      {7, 67, 116, 16},    S::None, kBmpKnownValues},
    {kNoId, K::Bitmap,      "",                      {7, 159, 101, 19},   S::None, kBmpVornCalculation},
    {kNoId, K::Bitmap,      "",                      {163, 7, 103, 17},   S::None, kBmpSpeedUnits},
    {kNoId, K::Bitmap,      "",                      {163, 62, 99, 16},   S::None, kBmpTorqueUnits},
    {kNoId, K::Bitmap,      "",                      {163, 202, 103, 15}, S::None, kBmpPowerUnits},
    {1048,  K::Edit,        "",                      {207, 154, 59, 12},  kPane},
    {1058,  K::Frame,       "",                      {7, 7, 268, 286},    S::Hidden},
    {1059,  K::Frame,       "",                      {7, 7, 579, 286},    S::Hidden},
    {1060,  K::PushButton,  "More/Less",             {171, 279, 91, 14},  kFlatButton},
    //: 208 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Note: Current is per phase, input power and loss are totals. "), {300, 285, 208, 8},  S::None},
    //: 25 dialog units wide.
    {1009,  K::PushButton,  QT_TRANSLATE_NOOP("VornDialog", "Notes"), {125, 258, 25, 12},  kFlatButton},
    {kNoId, K::Bitmap,      "",                      {445, 5, 127, 14},   S::None, kBmpAnnualOperatingCost},
    //: Short for hours per day. 24 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Hr/Day"), {439, 23, 24, 8},    S::None},
    //: Short for days per week. 26 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Day/Wk"), {439, 37, 26, 8},    S::None},
    //: Short for weeks per year. 20 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Wk/Yr"), {439, 51, 20, 8},    S::None},
    {1116,  K::Edit,        "",                      {469, 23, 24, 12},   kField},
    {1117,  K::Edit,        "",                      {469, 37, 24, 12},   kField},
    {1118,  K::Edit,        "",                      {469, 51, 24, 12},   kField},
    {kNoId, K::Text,        "$/kWh",                 {511, 23, 22, 8},    S::None},
    //: Short for hours per year. 18 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("VornDialog", "Hr/Yr"), {511, 51, 18, 8},    S::None},
    {1120,  K::Edit,        "",                      {537, 23, 34, 12},   kField},
    {1121,  K::Edit,        "",                      {537, 51, 34, 12},   S::ReadOnly | S::Border},
    {1065,  K::Bitmap,      "",                      {315, 4, 84, 16},    S::None, kBmpElectricalInput},
    //: Button that opens a web page with the local price of electricity. 61 dialog units wide.
    {1066,  K::PushButton,  QT_TRANSLATE_NOOP("VornDialog", "Electric Rate Info"), {510, 36, 61, 12},   kFlatButton},
    {1007,  K::Bitmap,      "",                      {7, 7, 132, 49},     S::None, kBmpLogo},
    {1015,  K::Bitmap,      "",                      {7, 7, 132, 49},     S::None, kBmpLogoHover},
};

// Agreement viewer.
constexpr DialogControl kLicenseControls[] = {
    {1017, K::Edit,       "",     {7, 7, 317, 211},  S::MultiLine | S::ReadOnly | S::VScroll | S::Border | S::TabStop},
    //: 50 dialog units wide.
    {1,    K::PushButton, QT_TRANSLATE_NOOP("LicenseDialog", "Done"), {140, 222, 50, 14}, S::Default | S::TabStop},
};

// Set Precision.
constexpr DialogControl kPrecisionControls[] = {
    //: 94 dialog units wide.
    {kNoId, K::GroupBox,    QT_TRANSLATE_NOOP("PrecisionDialog", "Precision Options"), {7, 7, 94, 72},    S::Center},
    //: 31 dialog units wide.
    {1035,  K::RadioButton, QT_TRANSLATE_NOOP("PrecisionDialog", "Auto"), {15, 19, 31, 10},  S::Group},
    //: 44 dialog units wide.
    {1036,  K::RadioButton, QT_TRANSLATE_NOOP("PrecisionDialog", "Scientific"), {15, 33, 44, 10},  S::None},
    //: 33 dialog units wide.
    {1037,  K::RadioButton, QT_TRANSLATE_NOOP("PrecisionDialog", "Fixed"), {15, 47, 33, 10},  S::None},
    //: 47 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("PrecisionDialog", "Decimal Places"), {15, 62, 47, 8},   S::None},
    {1042,  K::Edit,        "",                  {65, 61, 26, 12},  S::ReadOnly | S::TabStop | S::Border},
    {1041,  K::UpDown,      "",                  {79, 61, 11, 12},
        S::Disabled | S::AutoBuddy | S::AlignRight | S::SetBuddyInt | S::ArrowKeys},
    //: 79 dialog units wide.
    {1040,  K::CheckBox,    QT_TRANSLATE_NOOP("PrecisionDialog", "Comma Seperators"), {15, 79, 79, 13},  S::TabStop},
    //: Second line of the check box above: separators between thousands. 35 dialog units wide.
    {kNoId, K::Text,        QT_TRANSLATE_NOOP("PrecisionDialog", "(1000's)"), {34, 90, 35, 8},   S::None},
    //: 31 dialog units wide.
    {2,     K::PushButton,  QT_TRANSLATE_NOOP("PrecisionDialog", "Cancel"), {17, 102, 31, 13}, S::TabStop},
    //: 31 dialog units wide.
    {1,     K::PushButton,  QT_TRANSLATE_NOOP("PrecisionDialog", "OK"), {57, 102, 31, 13}, S::Default | S::TabStop},
};

// Title and Notes. Neither edit scrolls, so each takes only what fits its box.
constexpr DialogControl kTitleNotesControls[] = {
    //: 17 dialog units wide.
    {kNoId, K::Text,       QT_TRANSLATE_NOOP("TitleNotesDialog", "Title:"), {7, 7, 17, 8},     S::None},
    {1061,  K::Edit,       "",        {32, 7, 171, 14},  S::TabStop | S::Border | S::NoScroll},
    //: 22 dialog units wide.
    {kNoId, K::Text,       QT_TRANSLATE_NOOP("TitleNotesDialog", "Notes:"), {7, 31, 22, 8},    S::None},
    {1062,  K::Edit,       "",        {31, 31, 267, 38},
        S::MultiLine | S::TabStop | S::Border | S::WantReturn | S::NoScroll},
    //: 45 dialog units wide.
    {2,     K::PushButton, QT_TRANSLATE_NOOP("TitleNotesDialog", "Cancel"), {101, 76, 45, 14}, kFlatButton | S::TabStop},
    //: 45 dialog units wide.
    {1,     K::PushButton, QT_TRANSLATE_NOOP("TitleNotesDialog", "OK"), {159, 76, 45, 14}, kFlatButton | S::TabStop},
};

// The window's caption is the program's name, which stays in every language.
constexpr std::array<DialogTemplate, 5> kTemplates = {{
    {kIddAbout, QT_TRANSLATE_NOOP("AboutDialog", "About Vorn"), 260, 92, "MS Shell Dlg", 8,
        kModalDialog, kAboutControls, "AboutDialog"},
    {kIddVornDialog, "Vorn Calculator", 593, 300, "Tahoma", 8,
        kModalDialog | DialogStyle::MinimizeBox | DialogStyle::Visible | DialogStyle::AppWindow,
        kVornControls, "VornDialog"},
    {kIddLicense, QT_TRANSLATE_NOOP("LicenseDialog", "Freeware License"), 331, 243, "MS Shell Dlg", 8,
        kModalDialog, kLicenseControls, "LicenseDialog"},
    {kIddPrecision, QT_TRANSLATE_NOOP("PrecisionDialog", "Set Precision"), 110, 122, "Tahoma", 8,
        kModalDialog, kPrecisionControls, "PrecisionDialog"},
    {kIddTitleNotes, QT_TRANSLATE_NOOP("TitleNotesDialog", "Title and Notes"), 305, 97, "MS Shell Dlg", 8,
        kModalDialog, kTitleNotesControls, "TitleNotesDialog"},
}};

// clang-format on

} // namespace

// A linear search over five rows, which returns the first match. The result points into the static
// table itself, so the caller neither frees it nor has to keep a copy, and two calls with the same
// number give the same address.
const DialogTemplate* FindDialogTemplate(int id) {
    const auto* it = std::find_if(kTemplates.begin(), kTemplates.end(),
                                  [id](const DialogTemplate& t) { return t.m_nId == id; });
    // The end position is not an element and must not be dereferenced, so a number without a
    // template is turned into nullptr here; callers have to test for it.
    return it == kTemplates.end() ? nullptr : &*it;
}

// A view of the table, not a copy: it costs a pointer and a length, and the rows seen through it
// are the same objects that FindDialogTemplate returns. The order is that of the rows in the
// table, so a new template has to be put in its place by number.
std::span<const DialogTemplate> DialogTemplates() {
    return kTemplates;
}

// The dialog has to be given because identifiers are unique only within one template: 1019 is a
// line of text in the About box but the lb-in radio button in the calculator, and 1035 is a
// read-only edit in the calculator but the Auto button in Set Precision. The result points into
// the array behind the template's span, not into the template object.
const DialogControl* FindControl(const DialogTemplate& dialog, int id) {
    // Many rows share kNoId, so a search for it would succeed and return whichever of them comes
    // first, in the About box the icon. Refusing it up front keeps an unnamed control from being
    // taken for the one asked for.
    if (id == kNoId) {
        return nullptr;
    }
    const auto it = std::find_if(dialog.m_controls.begin(), dialog.m_controls.end(),
                                 [id](const DialogControl& c) { return c.m_nId == id; });
    // Span iterators need not be plain pointers, so the element's address is taken. RadioGroup
    // relies on this being an address inside the span's own array.
    return it == dialog.m_controls.end() ? nullptr : &*it;
}

// Reads the group straight from the row order, so the identifiers need not rise or be consecutive:
// in the calculator, 1124 gives 1124, 1123, 1122, 1125, 1126. Moving a radio button's row, or
// putting another control between two buttons, therefore changes which index means which choice,
// or cuts the group short.
std::vector<int> RadioGroup(const DialogTemplate& dialog, int firstId) {
    std::vector<int> ids;
    const DialogControl* first = FindControl(dialog, firstId);
    // The null test has to come first, since the other two read through the pointer. A button
    // inside a group is refused as well: 1033 has no Group flag, so it gives an empty list and not
    // the rest of its group. The kind is tested too because Group can stand on other controls,
    // such as the About box's OK button.
    if (first == nullptr || first->m_kind != ControlKind::RadioButton ||
        !Has(first->m_style, Style::Group)) {
        return ids;
    }
    const std::span<const DialogControl> controls = dialog.m_controls;
    // The first button is added before the loop because it carries the Group flag itself, which
    // inside the loop means the end of the group.
    ids.push_back(first->m_nId);
    // Subtracting the start of the array turns the pointer into an index, which is valid only
    // because FindControl returned an element of this same span. For 1124 the index is 3, so the
    // walk begins at row 4. The bound on the size ends a group that runs up to the last row.
    for (auto i = static_cast<std::size_t>(first - controls.data()) + 1; i < controls.size(); ++i) {
        const DialogControl& c = controls[i];
        // Either condition closes the group. The speed units 1032 and 1033 end at 1018, a radio
        // button that opens the torque group, while the supply buttons 1056, 1054 and 1055 end at
        // the edit 1115. Without the Group test the calculator's mode, speed, torque and power
        // buttons would run together into one list.
        if (c.m_kind != ControlKind::RadioButton || Has(c.m_style, Style::Group)) {
            break;
        }
        ids.push_back(c.m_nId);
    }
    return ids;
}

// Works on the text alone and does not know the control's style, so a caption shown with NoPrefix
// should not be passed through it, as its ampersands are meant to be seen. Going byte by byte is
// fine for UTF-8, where the byte of "&" does not occur inside a longer character.
std::string StripMnemonic(std::string_view caption) {
    std::string out;
    // The result is at most as long as the caption, so this one reservation is enough for the
    // whole loop.
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the marker and lets the line below copy the character after it without looking at
        // it again. That is how "Sp&eed" becomes "Speed" and how the second "&" of a pair
        // survives. An "&" at the very end marks nothing and is kept; the length test also stops
        // the index from running past the text.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

} // namespace vorn::res
