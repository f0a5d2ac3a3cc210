// Values typed outside the window, read whole or refused with a reason that
// names what is accepted.

#include <gtest/gtest.h>

#include <variant>

#include "export/typed_value.h"

namespace vorn {
namespace {

// Runs tables of typed texts through ReadQuantity and ReadNumber, then checks the unit lookups
// they are compared by. A reader returns a variant holding either the typed value or a
// ReadFailure, and the tests ask for the expected alternative with std::get_if before looking
// inside. Units travel as indexes within their quantity, so the expectations turn them back into
// names with UnitName.
TEST(ReadQuantity, ANumberAndAUnitOfTheQuantityWithOrWithoutABlank) {
    const struct {
        const char* m_name;
        Quantity m_quantity;
        const char* m_text;
        double m_value;
        const char* m_number;
        const char* m_unit; // as the window names it
        // False where the text had no unit and the default was taken.
        bool m_typed;
    } cases[] = {
        {"no blank", Quantity::Speed, "1750rpm", 1750, "1750", "rpm", true},
        {"a blank", Quantity::Speed, "100 rad/s", 100, "100", "rad/s", true},
        {"any case", Quantity::Power, "1 HP", 1, "1", "hp", true},
        {"milli newton-metre", Quantity::Torque, "5mn-m", 5, "5", "mN-m", true},
        {"newton-metre", Quantity::Torque, "5 N-M", 5, "5", "N-m", true},
        {"newton-centimetre", Quantity::Torque, "5n-cm", 5, "5", "N-cm", true},
        {"kilowatt", Quantity::Power, "2.2kW", 2.2, "2.2", "kW", true},
        {"watt", Quantity::Power, "2.2 w", 2.2, "2.2", "W", true},
        {"exponent", Quantity::Torque, "1.5e3 g-cm", 1500, "1.5e3", "g-cm", true},
        {"negative", Quantity::Torque, "-10 lb-ft", -10, "-10", "lb-ft", true},
        {"blanks around", Quantity::Speed, "  1750 rpm ", 1750, "1750", "rpm", true},
        {"no unit takes the default", Quantity::Torque, "10", 10, "10", "lb-in", false},
        {"a point alone", Quantity::Power, ".5", 0.5, ".5", "W", false},
    };
    for (const auto& c : cases) {
        // The default passed in is the first-start unit, which is why a bare "10" is expected as
        // lb-in.
        const auto read = ReadQuantity(c.m_text, c.m_quantity, FirstStartUnit(c.m_quantity));
        const auto* typed = std::get_if<TypedQuantity>(&read);
        // The message is evaluated only when the assertion fails, and then the variant holds the
        // failure, so std::get does not throw.
        ASSERT_NE(typed, nullptr) << c.m_name << ": " << std::get<ReadFailure>(read).m_strReason;
        EXPECT_EQ(typed->m_dValue, c.m_value) << c.m_name;
        // The number is kept as typed beside its value: "1.5e3" stays so while the value is 1500.
        EXPECT_EQ(typed->m_strNumber, c.m_number) << c.m_name;
        // Compared in the window's spelling, not the typed one: "1 HP" must give "hp".
        EXPECT_EQ(UnitName(c.m_quantity, typed->m_nUnit), c.m_unit) << c.m_name;
        EXPECT_EQ(typed->m_bUnitTyped, c.m_typed) << c.m_name;
    }
}

TEST(ReadQuantity, WhatTheWindowWouldReadInPartIsRefusedWithItsReason) {
    const struct {
        const char* m_name;
        Quantity m_quantity;
        const char* m_text;
        // The whole message. A bad unit is quoted alone, as 'hpx' from "1hpx", while a bad number
        // is quoted with the entire text, as '1,750rpm'.
        const char* m_reason;
    } cases[] = {
        {"empty", Quantity::Speed, "", "no value"},
        {"blank", Quantity::Speed, "  ", "no value"},
        {"no number", Quantity::Speed, "fast", "'fast' does not start with a number"},
        {"unit first", Quantity::Power, "hp 1", "'hp 1' does not start with a number"},
        {"unit of another quantity", Quantity::Speed, "10 N-m",
         "'N-m' is not a speed unit (rpm, rad/s)"},
        {"trailing characters", Quantity::Power, "1hpx", "'hpx' is not a power unit (W, kW, hp)"},
        {"thousands separator", Quantity::Speed, "1,750rpm",
         "'1,750rpm' is not a number: the decimal point is \".\", and thousands separators are "
         "not read"},
        {"torque units listed", Quantity::Torque, "3 Nm",
         "'Nm' is not a torque unit (oz-in, lb-in, lb-ft, g-cm, kg-cm, dyn-cm, mN-m, N-cm, N-m)"},
    };
    for (const auto& c : cases) {
        // Any default unit would do, since none of these texts may be accepted.
        const auto read = ReadQuantity(c.m_text, c.m_quantity, 0);
        const auto* failure = std::get_if<ReadFailure>(&read);
        ASSERT_NE(failure, nullptr) << c.m_name;
        // An exact comparison, so a unit added to a quantity or a reworded message has to be
        // changed in the table too.
        EXPECT_EQ(failure->m_strReason, c.m_reason) << c.m_name;
    }
}

// Blanks around the number are allowed and "d" works as an exponent letter, so "1.5d2" is 150.
// Hexadecimal and "inf" are refused, although strtod would take them.
TEST(ReadNumber, OnlyAWholeNumberIsRead) {
    const struct {
        const char* m_text;
        bool m_read;
        // Only a filler 0 for the refused texts, as it is compared just when a number was read.
        double m_value;
    } cases[] = {
        {"480", true, 480},   {" .85 ", true, 0.85}, {"-0.5", true, -0.5}, {"1e3", true, 1000},
        {"1.5d2", true, 150}, {"12abc", false, 0},   {"", false, 0},       {"1,5", false, 0},
        {"0x1A", false, 0},   {"inf", false, 0},     {"--5", false, 0},    {"5 V", false, 0},
    };
    for (const auto& c : cases) {
        const auto read = ReadNumber(c.m_text);
        EXPECT_EQ(std::holds_alternative<TypedNumber>(read), c.m_read) << c.m_text;
        // A refused text holds no TypedNumber, so its value is not looked at.
        if (const auto* number = std::get_if<TypedNumber>(&read)) {
            EXPECT_EQ(number->m_dValue, c.m_value) << c.m_text;
        }
    }
}

TEST(Units, NamesAndTheFirstStartUnits) {
    EXPECT_EQ(UnitList(Quantity::Speed), "rpm, rad/s");
    EXPECT_EQ(UnitList(Quantity::Power), "W, kW, hp");
    EXPECT_EQ(UnitName(Quantity::Torque, FirstStartUnit(Quantity::Torque)), "lb-in");
    EXPECT_EQ(UnitName(Quantity::Speed, FirstStartUnit(Quantity::Speed)), "rpm");
    EXPECT_EQ(UnitName(Quantity::Power, FirstStartUnit(Quantity::Power)), "W");
    // Power has three units, so 3 is one past the last index and gives an empty name, not a
    // failure.
    EXPECT_EQ(UnitName(Quantity::Power, 3), "");
    // The search ignores case, and the name comes back in the window's spelling.
    EXPECT_EQ(UnitName(Quantity::Power, FindUnit(Quantity::Power, "Kw")), "kW");
    // A unit is looked up within its own quantity only; -1 means not found.
    EXPECT_EQ(FindUnit(Quantity::Power, "rpm"), -1);
}

} // namespace
} // namespace vorn
