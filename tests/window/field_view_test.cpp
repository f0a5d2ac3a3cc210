// What a field shows of a text wider than itself: every text the window
// writes is read from its first character, so a long number never loses its
// leading digits; a field the user types in keeps the user's caret.

#include <functional>

#include "window_fixture.h"

namespace vorn {
namespace {

// The index of the character at the field's left edge as it is painted:
// 0 when the field shows its text from the first character.
int FirstShownCharacter(platform::CEdit* edit) {
    edit->grab(); // paints, which is when a field settles what it shows
    const QRect inside = edit->contentsRect();
    return edit->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y()));
}

using FieldView = WindowTest;

// A fixture whose keys and clicks the table's rows can use.
class FieldWrites : public WindowTest {
public:
    using WindowTest::Click;
    using WindowTest::Type;
};

struct WrittenText {
    const char* m_name;
    const char* m_notation; // PrecisionType as stored
    const char* m_places;
    std::function<void(FieldWrites&)> m_act;
    int m_nField;
    const char* m_text; // what the field holds, wider than the field
};

void PrintTo(const WrittenText& c, std::ostream* out) {
    *out << c.m_name;
}

class FieldViewOfWrites : public FieldWrites, public testing::WithParamInterface<WrittenText> {};

TEST_P(FieldViewOfWrites, ShowsTheTextFromItsFirstCharacter) {
    const WrittenText& c = GetParam();
    WriteSetting("Precision", "PrecisionType", c.m_notation);
    WriteSetting("Precision", "PrecisionNumber", c.m_places);
    Start();
    c.m_act(*this);
    platform::CEdit* field = Edit(c.m_nField);
    ASSERT_EQ(Text(c.m_nField), c.m_text);
    // The case is only worth its name if the text does not fit.
    ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->contentsRect().width());
    EXPECT_EQ(FirstShownCharacter(field), 0);
    // A field the window hands the keyboard to has its whole text selected,
    // ready to be typed over.
    if (field->hasFocus()) {
        EXPECT_EQ(field->selectedText(), field->text());
    }
}

const WrittenText kWrittenTexts[] = {
    {"RpmPaneFixed10", "2", "10", [](FieldWrites& t) { t.Type(idc::kSpeed, "1750"); }, 1035,
     "1,750.0000000000"},
    // Six places are what the Set Precision dialog's arrows reach.
    {"DynCmPaneFixed6", "2", "6", [](FieldWrites& t) { t.Type(idc::kTorque, "12.5"); }, 1038,
     "14,123,103.628434"},
    {"SolvedPowerScientific12", "1", "12",
     [](FieldWrites& t) {
         t.Type(idc::kSpeed, "1750");
         t.Type(idc::kTorque, "10");
     },
     idc::kPower, "2.070555134902e+002"},
    {"SpeedSolvedAfterAModeChange", "2", "10",
     [](FieldWrites& t) {
         t.Type(idc::kSpeed, "1750000");
         t.Type(idc::kTorque, "1000");
         t.Click(1122); // Torque and Power: the speed is solved now
     },
     idc::kSpeed, "1,750,000.0000000000"},
    {"PowerFactorBroughtBackBySupply", "0", "0",
     [](FieldWrites& t) {
         t.Click(idc::kSupplyThree);
         t.Type(idc::kPowerFactor, ".850000000000000000001");
         t.Click(idc::kSupplyDC);
         t.Click(idc::kSupplyThree);
     },
     idc::kPowerFactor, ".850000000000000000001"},
    {"VoltageBroughtBackBySupplyAndSelected", "0", "0",
     [](FieldWrites& t) {
         t.Click(idc::kSupplyThree);
         t.Type(idc::kVoltage, "480.0000000000000000001");
         t.Click(idc::kSupplyDC);
         t.Click(idc::kSupplyThree);
     },
     idc::kVoltage, "480.0000000000000000001"},
};

INSTANTIATE_TEST_SUITE_P(Writes, FieldViewOfWrites, testing::ValuesIn(kWrittenTexts),
                         [](const testing::TestParamInfo<WrittenText>& info) {
                             return std::string(info.param.m_name);
                         });

TEST_F(FieldView, TypingKeepsTheUsersCaret) {
    Start();
    Type(idc::kSpeed, "1750");
    EXPECT_EQ(Edit(idc::kSpeed)->cursorPosition(), 4);
    // A digit typed in front of the others: the caret stays after it.
    QTest::keyClick(Edit(idc::kSpeed), Qt::Key_Home);
    QTest::keyClick(Edit(idc::kSpeed), Qt::Key_2);
    EXPECT_EQ(Text(idc::kSpeed), "21750");
    EXPECT_EQ(Edit(idc::kSpeed)->cursorPosition(), 1);
}

TEST_F(FieldView, LongTextTypedToItsEndShowsItsEnd) {
    Start();
    Type(idc::kVoltage, "4800000000000000000000001");
    EXPECT_EQ(Edit(idc::kVoltage)->cursorPosition(), 25);
    EXPECT_GT(FirstShownCharacter(Edit(idc::kVoltage)), 0);
}

} // namespace
} // namespace vorn
