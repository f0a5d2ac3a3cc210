// The dialog templates against what the program's dialogs rely on: their
// headers, the order of their controls (tab order and radio groups), the
// tab stops, the controls whose look or behaviour hangs on a style, and the
// rules every template must keep.

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "res/bitmap_catalog.h"
#include "res/dialog_templates.h"
#include "res/maker.h"

namespace vorn::res {
namespace {

using K = ControlKind;
using S = Style;

// Throws instead of returning null, so callers can use the reference at once. GoogleTest reports
// the exception as a failure of the running test; an ASSERT is not possible here because those
// need a function that returns void.
const DialogTemplate& Template(int id) {
    const DialogTemplate* dialog = FindDialogTemplate(id);
    if (dialog == nullptr) {
        throw std::runtime_error("no template " + std::to_string(id));
    }
    return *dialog;
}

// ---- Headers -------------------------------------------------------------

struct Header {
    const char* m_szName;
    int m_nId;
    const char* m_szCaption;
    int m_nWidth;
    int m_nHeight;
    const char* m_szFont;
    DialogStyle m_style;
};

void PrintTo(const Header& value, std::ostream* os) {
    *os << value.m_szName;
}

// The styles common to all five templates. The calculator adds three more to them.
constexpr DialogStyle kModal =
    DialogStyle::Popup | DialogStyle::Caption | DialogStyle::SystemMenu | DialogStyle::ModalFrame;

class ResDialogHeader : public ::testing::TestWithParam<Header> {};

// The style is compared as a whole, so an extra flag fails just as a missing one does. The font
// size is not in the table because it is 8 points throughout.
TEST_P(ResDialogHeader, HasCaptionSizeFontAndStyles) {
    const Header& e = GetParam();
    const DialogTemplate& t = Template(e.m_nId);
    EXPECT_EQ(t.m_strCaption, e.m_szCaption);
    EXPECT_EQ(t.m_nWidth, e.m_nWidth);
    EXPECT_EQ(t.m_nHeight, e.m_nHeight);
    EXPECT_EQ(t.m_strFontFace, e.m_szFont);
    EXPECT_EQ(t.m_nFontPoints, 8);
    EXPECT_EQ(t.m_style, e.m_style);
}

INSTANTIATE_TEST_SUITE_P(
    All, ResDialogHeader,
    ::testing::Values(
        Header{"About", 100, "About Vorn", 260, 92, "MS Shell Dlg", kModal},
        Header{"Calculator", 102, "Vorn Calculator", 593, 300, "Tahoma",
               kModal | DialogStyle::MinimizeBox | DialogStyle::Visible | DialogStyle::AppWindow},
        Header{"License", 146, "Freeware License", 331, 243, "MS Shell Dlg", kModal},
        Header{"Precision", 148, "Set Precision", 110, 122, "Tahoma", kModal},
        Header{"TitleNotes", 188, "Title and Notes", 305, 97, "MS Shell Dlg", kModal}));

// The comparison covers number, order and count, so a new template must be entered here and in the
// list of ResDialogRules below. 101 lies between two existing numbers and must not yield a
// neighbour.
TEST(ResDialogTemplates, AreTheFiveInNumberOrder) {
    std::vector<int> ids;
    for (const DialogTemplate& t : DialogTemplates()) {
        ids.push_back(t.m_nId);
    }
    EXPECT_EQ(ids, (std::vector<int>{100, 102, 146, 148, 188}));
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
}

// ---- Template order -------------------------------------------------------

std::vector<int> Ids(const DialogTemplate& t) {
    std::vector<int> ids;
    for (const DialogControl& c : t.m_controls) {
        ids.push_back(c.m_nId);
    }
    return ids;
}

// A short name that keeps the tables below in even columns. It marks a control without an
// identifier, which still takes up a place in the order.
constexpr int _ = kNoId;

struct Order {
    const char* m_szName;
    int m_nId;
    std::vector<int> m_ids;
};

void PrintTo(const Order& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResDialogOrder : public ::testing::TestWithParam<Order> {};

// Inserting, removing or moving any control, even a plain label, changes this list. It also shifts
// the positions that the ResDialogControl rows use: identifier 1 of the calculator is entry 23
// here and index 23 in the row "Done".
TEST_P(ResDialogOrder, KeepsTemplateOrder) {
    EXPECT_EQ(Ids(Template(GetParam().m_nId)), GetParam().m_ids);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(All, ResDialogOrder, ::testing::Values(
    Order{"About", 100, {_, _, _, _, _, _, 1019, 1}},
    Order{"Calculator", 102, {
        1114, 1013, 1014, 1124, 1123, 1122, 1125, 1126, 1032, 1033,
        1018, 1019, 1020, 1039, 1041, 1037, 1047, 1021, 1022, 1028,
        1044, 1029, 1006, 1, 1056, 1054, 1055, 1115, 1016, _,
        _, 1078, _, _, _, _, 1023, 1024, 1025, 1026,
        1027, _, 1030, 1031, 1079, 1034, 1050, 1035, 1036, 1080,
        1038, 1008, 1040, 1042, 1043, 1045, _, 1046, 1051, _,
        _, _, _, _, 1048, 1058, 1059, 1060, _, 1009,
        _, _, _, _, 1116, 1117, 1118, _, _, 1120,
        1121, 1065, 1066, 1007, 1015}},
    Order{"License", 146, {1017, 1}},
    Order{"Precision", 148, {_, 1035, 1036, 1037, _, 1042, 1041, 1040, _, 2, 1}},
    Order{"TitleNotes", 188, {_, 1061, _, 1062, 2, 1}}));
// clang-format on

// ---- Rules every template keeps ------------------------------------------

class ResDialogRules : public ::testing::TestWithParam<int> {};

TEST_P(ResDialogRules, IdentifiersAreUnique) {
    std::set<int> seen;
    for (const DialogControl& c : Template(GetParam()).m_controls) {
        // Controls that are never looked up all share kNoId, so that value may repeat.
        if (c.m_nId != kNoId) {
            EXPECT_TRUE(seen.insert(c.m_nId).second) << "identifier " << c.m_nId << " twice";
        }
    }
}

// Two controls with the same Alt key would compete for it. The map goes from the key to the
// caption that claimed it first, so the failure message can name both.
TEST_P(ResDialogRules, MnemonicsAreUnique) {
    std::map<char, std::string> seen;
    for (const DialogControl& c : Template(GetParam()).m_controls) {
        const std::string_view caption = c.m_strCaption;
        const auto amp = caption.find('&');
        // Three captions have no key: one without an ampersand, one whose NoPrefix style makes the
        // ampersand plain text, and one where nothing follows the ampersand. The last test also
        // keeps the index below within the caption.
        if (amp == std::string_view::npos || Has(c.m_style, S::NoPrefix) ||
            amp + 1 >= caption.size()) {
            continue;
        }
        // Case is folded because Alt+D and Alt+d are the same key: "&Done" gives 'd'. The cast to
        // unsigned char comes first since std::tolower is undefined for negative values other than
        // EOF.
        const char key =
            static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
        // When the key is already taken, emplace changes nothing and returns the earlier entry, so
        // it->second is the other caption.
        const auto [it, inserted] = seen.emplace(key, std::string(caption));
        EXPECT_TRUE(inserted) << "\"" << caption << "\" and \"" << it->second << "\" share Alt+"
                              << key;
    }
}

// Sizes must be positive, and a control may touch the right or bottom edge but not cross it. The
// calculator's large frame ends at 7 + 579 = 586 of 593 across and at 7 + 286 = 293 of 300 down.
// Hidden controls are held to the same rule.
TEST_P(ResDialogRules, ControlsLieInsideTheClientArea) {
    const DialogTemplate& t = Template(GetParam());
    for (const DialogControl& c : t.m_controls) {
        EXPECT_GE(c.m_rect.x, 0) << c.m_nId << " " << c.m_strCaption;
        EXPECT_GE(c.m_rect.y, 0) << c.m_nId << " " << c.m_strCaption;
        EXPECT_GT(c.m_rect.cx, 0) << c.m_nId << " " << c.m_strCaption;
        EXPECT_GT(c.m_rect.cy, 0) << c.m_nId << " " << c.m_strCaption;
        EXPECT_LE(c.m_rect.x + c.m_rect.cx, t.m_nWidth) << c.m_nId << " " << c.m_strCaption;
        EXPECT_LE(c.m_rect.y + c.m_rect.cy, t.m_nHeight) << c.m_nId << " " << c.m_strCaption;
    }
}

// Bitmap and icon controls name a picture that exists; others name none.
TEST_P(ResDialogRules, PicturesExist) {
    for (const DialogControl& c : Template(GetParam()).m_controls) {
        if (c.m_kind == K::Bitmap) {
            EXPECT_NE(FindBitmapSpec(c.m_nImage), nullptr) << "bitmap " << c.m_nImage;
        } else if (c.m_kind == K::Icon) {
            // The program has one icon, number 128, so the number is compared directly instead of
            // being looked up.
            EXPECT_EQ(c.m_nImage, 128);
        } else {
            EXPECT_EQ(c.m_nImage, 0) << c.m_nId;
        }
    }
}

// Every radio button belongs to the group of a button that starts one.
TEST_P(ResDialogRules, EveryRadioButtonIsInAGroup) {
    const DialogTemplate& t = Template(GetParam());
    std::set<int> grouped;
    // RadioGroup returns an empty list unless it is given the first button of a group. Asking it
    // about every control therefore collects the members of all groups without knowing where they
    // start.
    for (const DialogControl& c : t.m_controls) {
        for (int id : RadioGroup(t, c.m_nId)) {
            grouped.insert(id);
        }
    }
    for (const DialogControl& c : t.m_controls) {
        if (c.m_kind == K::RadioButton) {
            // A button that comes before any group start is in no returned list and gives 0 here.
            // Templates without radio buttons pass with nothing to check.
            EXPECT_EQ(grouped.count(c.m_nId), 1u) << c.m_nId;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, ResDialogRules, ::testing::Values(100, 102, 146, 148, 188));

// ---- Radio groups ----------------------------------------------------------

struct Group {
    const char* m_szName;
    int m_nTemplate;
    std::vector<int> m_ids; // in index order; the first starts the group
};

void PrintTo(const Group& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResRadioGroup : public ::testing::TestWithParam<Group> {};

// The lookup is given only the first identifier and must return the whole group in template order,
// not sorted by number. In "Mode" 1124 has index 0 and 1122 has index 2, so code that turns an
// index into a mode depends on this order.
TEST_P(ResRadioGroup, RunsInIndexOrder) {
    const Group& g = GetParam();
    EXPECT_EQ(RadioGroup(Template(g.m_nTemplate), g.m_ids.front()), g.m_ids);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(All, ResRadioGroup, ::testing::Values(
    Group{"Mode",        102, {1124, 1123, 1122, 1125, 1126}},
    Group{"SpeedUnit",   102, {1032, 1033}},
    Group{"TorqueUnit",  102, {1018, 1019, 1020, 1039, 1041, 1037, 1047, 1021, 1022}},
    Group{"PowerUnit",   102, {1028, 1044, 1029}},
    Group{"Supply",      102, {1056, 1054, 1055}},
    Group{"Notation",    148, {1035, 1036, 1037}}));
// clang-format on

TEST(ResRadioGroupLookup, NeedsTheFirstButtonOfAGroup) {
    const DialogTemplate& t = Template(102);
    EXPECT_TRUE(RadioGroup(t, 1123).empty()) << "not the first of its group";
    EXPECT_TRUE(RadioGroup(t, 1114).empty()) << "not a radio button";
    EXPECT_TRUE(RadioGroup(t, 4242).empty()) << "no such control";
    EXPECT_TRUE(RadioGroup(t, kNoId).empty());
}

// ---- Tab stops -------------------------------------------------------------

std::vector<int> TabStops(const DialogTemplate& t) {
    std::vector<int> ids;
    for (const DialogControl& c : t.m_controls) {
        if (Has(c.m_style, S::TabStop)) {
            ids.push_back(c.m_nId);
        }
    }
    return ids;
}

// The list is in tab order, not number order: 1115 comes before 1016. Since it is compared whole,
// giving a radio button or an owner-drawn button such as "Done" a tab stop would fail here.
TEST(ResTabStops, CalculatorStopsOnlyAtTheNineEditableFields) {
    const DialogTemplate& t = Template(102);
    const std::vector<int> nine = {1114, 1013, 1014, 1115, 1016, 1116, 1117, 1118, 1120};
    EXPECT_EQ(TabStops(t), nine);
    for (int id : nine) {
        const DialogControl* c = FindControl(t, id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_kind, K::Edit) << id;
        EXPECT_TRUE(Has(c->m_style, S::Border)) << id;
        EXPECT_FALSE(Has(c->m_style, S::ReadOnly)) << id;
    }
    // Hours per year has a border but is read-only, and is no stop.
    const DialogControl* hours = FindControl(t, 1121);
    ASSERT_NE(hours, nullptr);
    // Compared for equality rather than flag by flag, so this also proves that TabStop is absent.
    EXPECT_EQ(hours->m_style, S::ReadOnly | S::Border);
}

// In the precision dialog (148) the read-only places field 1042 is a stop, unlike the read-only
// hours field of the calculator, while its up-down control 1041 is not.
TEST(ResTabStops, SmallDialogs) {
    EXPECT_EQ(TabStops(Template(100)), (std::vector<int>{1}));
    EXPECT_EQ(TabStops(Template(146)), (std::vector<int>{1017, 1}));
    EXPECT_EQ(TabStops(Template(148)), (std::vector<int>{1042, 1040, 2, 1}));
    EXPECT_EQ(TabStops(Template(188)), (std::vector<int>{1061, 1062, 2, 1}));
}

// ---- Controls whose look or behaviour hangs on their record ----------------

struct Row {
    const char* m_szName;
    int m_nTemplate;
    int m_nIndex; // position in template order
    DialogControl m_control;
};

void PrintTo(const Row& value, std::ostream* os) {
    *os << value.m_szName;
}

class ResDialogControl : public ::testing::TestWithParam<Row> {};

// The control is found by position because many of these have no identifier, and FindControl does
// not find those. The identifier is then compared like the other members, so a shifted template
// shows at once.
TEST_P(ResDialogControl, MatchesItsRecord) {
    const Row& row = GetParam();
    const DialogTemplate& t = Template(row.m_nTemplate);
    // A negative index turns into a huge unsigned value and fails here too. It has to be an
    // ASSERT, since going on would read past the end of the list.
    ASSERT_LT(static_cast<std::size_t>(row.m_nIndex), t.m_controls.size());
    const DialogControl& c = t.m_controls[static_cast<std::size_t>(row.m_nIndex)];
    const DialogControl& e = row.m_control;
    EXPECT_EQ(c.m_nId, e.m_nId);
    EXPECT_EQ(c.m_kind, e.m_kind);
    EXPECT_EQ(c.m_strCaption, e.m_strCaption);
    EXPECT_EQ(c.m_rect, e.m_rect);
    EXPECT_EQ(c.m_style, e.m_style);
    EXPECT_EQ(c.m_nImage, e.m_nImage);
}

// The calculator's drawn buttons have this style alone and are no tab stops; "NotesCancel" adds
// TabStop in its own row.
constexpr Style kOwnerDraw = S::OwnerDraw;
// The style of an editable field of the calculator: a border and a tab stop, without ReadOnly.
constexpr Style kField = S::Border | S::TabStop;

// clang-format off
INSTANTIATE_TEST_SUITE_P(All, ResDialogControl, ::testing::Values(
    Row{"AboutIcon",         100, 0, {_, K::Icon, "", {11, 13, 20, 20}, S::None, 128}},
    Row{"AboutVersion",      100, 1, {_, K::Text, "Vorne Version 1.61", {41, 16, 86, 8}, S::NoPrefix}},
    Row{"AboutMailLink",     100, 6, {1019, K::Text, maker::kSalesMail, {53, 77, 72, 8}, S::None}},
    Row{"AboutOk",           100, 7, {1, K::PushButton, "OK", {203, 7, 50, 16}, S::Default | S::Group | S::TabStop}},
    Row{"SpeedField",        102, 0, {1114, K::Edit, "", {43, 180, 71, 12}, kField}},
    Row{"EstimationOnly",    102, 7, {1126, K::RadioButton, "Estimation Only", {36, 139, 105, 8}, S::None}},
    Row{"KgCm",              102, 14, {1041, K::RadioButton, "kg-cm", {167, 128, 36, 11}, S::None}},
    Row{"Done",              102, 23, {1, K::PushButton, "&Done", {66, 281, 47, 12}, kOwnerDraw}},
    Row{"TorqueUnitsBox",    102, 29, {_, K::GroupBox, "Torque Units", {163, 70, 106, 120}, S::Hidden}},
    Row{"TorqueLabel",       102, 31, {1078, K::Edit, "", {116, 199, 34, 12}, S::ReadOnly}},
    Row{"SpeedUnitsAnchor",  102, 46, {1050, K::GroupBox, "Speed Units", {163, 15, 106, 38}, S::Hidden}},
    Row{"EstimateList",      102, 57, {1046, K::ListView, "", {288, 65, 298, 217}, S::None}},
    Row{"PFCaption",         102, 58, {1051, K::Edit, "", {358, 44, 11, 12}, S::ReadOnly}},
    Row{"KnownValuesImage",  102, 59, {_, K::Bitmap, "", {7, 67, 116, 16}, S::None, 173}},
    Row{"PowerUnitsImage",   102, 63, {_, K::Bitmap, "", {163, 202, 103, 15}, S::None, 178}},
    Row{"SmallFrame",        102, 65, {1058, K::Frame, "", {7, 7, 268, 286}, S::Hidden}},
    Row{"LargeFrame",        102, 66, {1059, K::Frame, "", {7, 7, 579, 286}, S::Hidden}},
    Row{"MoreLess",          102, 67, {1060, K::PushButton, "More/Less", {171, 279, 91, 14}, kOwnerDraw}},
    Row{"PhaseNote",         102, 68, {_, K::Text, "Note: Current is per phase, input power and loss are totals. ", {300, 285, 208, 8}, S::None}},
    Row{"AnnualCostImage",   102, 70, {_, K::Bitmap, "", {445, 5, 127, 14}, S::None, 190}},
    Row{"HoursPerYear",      102, 80, {1121, K::Edit, "", {537, 51, 34, 12}, S::ReadOnly | S::Border}},
    Row{"ElectricalInput",   102, 81, {1065, K::Bitmap, "", {315, 4, 84, 16}, S::None, 191}},
    Row{"RateInfo",          102, 82, {1066, K::PushButton, "Electric Rate Info", {510, 36, 61, 12}, kOwnerDraw}},
    Row{"Logo",              102, 83, {1007, K::Bitmap, "", {7, 7, 132, 49}, S::None, 194}},
    Row{"LogoHover",         102, 84, {1015, K::Bitmap, "", {7, 7, 132, 49}, S::None, 195}},
    Row{"AgreementText",     146, 0, {1017, K::Edit, "", {7, 7, 317, 211}, S::MultiLine | S::ReadOnly | S::VScroll | S::Border | S::TabStop}},
    Row{"AgreementDone",     146, 1, {1, K::PushButton, "Done", {140, 222, 50, 14}, S::Default | S::TabStop}},
    Row{"OptionsBox",        148, 0, {_, K::GroupBox, "Precision Options", {7, 7, 94, 72}, S::Center}},
    Row{"Places",            148, 5, {1042, K::Edit, "", {65, 61, 26, 12}, S::ReadOnly | S::TabStop | S::Border}},
    Row{"PlacesUpDown",      148, 6, {1041, K::UpDown, "", {79, 61, 11, 12}, S::Disabled | S::AutoBuddy | S::AlignRight | S::SetBuddyInt | S::ArrowKeys}},
    Row{"Separators",        148, 7, {1040, K::CheckBox, "Comma Seperators", {15, 79, 79, 13}, S::TabStop}},
    Row{"PrecisionOk",       148, 10, {1, K::PushButton, "OK", {57, 102, 31, 13}, S::Default | S::TabStop}},
    Row{"Title",             188, 1, {1061, K::Edit, "", {32, 7, 171, 14}, S::TabStop | S::Border | S::NoScroll}},
    Row{"Notes",             188, 3, {1062, K::Edit, "", {31, 31, 267, 38}, S::MultiLine | S::TabStop | S::Border | S::WantReturn | S::NoScroll}},
    Row{"NotesCancel",       188, 4, {2, K::PushButton, "Cancel", {101, 76, 45, 14}, S::OwnerDraw | S::TabStop}}));
// clang-format on

// The other heading images stand where the window's painting expects them.
TEST(ResDialogControl, HeadingImagesOfTheCalculator) {
    struct Image {
        int m_nBitmap;
        int m_nX;
        int m_nY;
    };
    // 194 and 195 share one position because the logo and its hover picture lie on top of each
    // other. Moving one means moving the other.
    const Image images[] = {{173, 7, 67},   {174, 7, 159},   {175, 163, 7},
                            {176, 163, 62}, {178, 163, 202}, {190, 445, 5},
                            {191, 315, 4},  {194, 7, 7},     {195, 7, 7}};
    const DialogTemplate& t = Template(102);
    for (const Image& image : images) {
        // The position checks run only on a match, so a picture missing from the template would
        // pass unnoticed without this count. A picture used twice gives 2 and fails as well.
        int found = 0;
        for (const DialogControl& c : t.m_controls) {
            // Matched by picture number, since several of these controls have no identifier.
            if (c.m_kind == K::Bitmap && c.m_nImage == image.m_nBitmap) {
                ++found;
                EXPECT_EQ(c.m_rect.x, image.m_nX) << image.m_nBitmap;
                EXPECT_EQ(c.m_rect.y, image.m_nY) << image.m_nBitmap;
            }
        }
        EXPECT_EQ(found, 1) << image.m_nBitmap;
    }
}

// Identifiers are unique only within one template: 1041 is the up-down control here but the
// "kg-cm" radio button in the calculator. A lookup must therefore be given the right template.
TEST(ResDialogControl, FindByIdentifier) {
    const DialogTemplate& t = Template(148);
    ASSERT_NE(FindControl(t, 1041), nullptr);
    EXPECT_EQ(FindControl(t, 1041)->m_kind, K::UpDown);
    EXPECT_EQ(FindControl(t, 4242), nullptr);
    EXPECT_EQ(FindControl(t, kNoId), nullptr) << "controls without identifier are not found";
}

} // namespace
} // namespace vorn::res
