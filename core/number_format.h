#pragma once
// Number texts: every number the calculator shows or prints is made by
// FormatNumber, and every number it reads from a field by ParseNumber.
// Both are pure and ignore the process locale: the decimal point is always
// "." and the thousands separator ",".

#include <cstddef>
#include <string>
#include <string_view>

#include "language/mark.h"

namespace vorn {

enum class PrecisionType : int { Auto = 0, Scientific = 1, Fixed = 2 };

// True for the three notations (a hand-edited settings file can hold anything).
constexpr bool IsValid(PrecisionType type) {
    return type == PrecisionType::Auto || type == PrecisionType::Scientific ||
           type == PrecisionType::Fixed;
}

struct PrecisionSettings {
    PrecisionType m_nType = PrecisionType::Auto;
    int m_nPlaces = 0; // digits after the point for Scientific and Fixed
    bool m_bCommas = false;

    friend bool operator==(const PrecisionSettings&, const PrecisionSettings&) = default;
};

// Places beyond this are taken as this many; the dialog allows 0 to 10.
inline constexpr int kMaxPlaces = 99;

// Texts for values outside the finite doubles.
// English, marked in the context "Core"; shown translated.
//: a value beyond the largest number, shown in a field
inline constexpr std::string_view kTextInfinite = language::TrNoop("Core", "Infinity");
//: a value below the smallest number, shown in a field
inline constexpr std::string_view kTextNegInfinite = language::TrNoop("Core", "-Infinity");
//: a value that is no number (zero divided by zero), shown in a field
inline constexpr std::string_view kTextUndefined = language::TrNoop("Core", "Undefined");

// The value's text under the given notation, places and separator flag.
// A notation outside the enumeration is taken as Auto; places are clamped
// to 0..kMaxPlaces.
std::string FormatNumber(double value, PrecisionType type, int places, bool commas);
std::string FormatNumber(double value, const PrecisionSettings& precision);
// The same text put at the end of `out`: a table of many numbers is
// written without a string for each.
void AppendNumber(std::string& out, double value, PrecisionType type, int places, bool commas);
void AppendNumber(std::string& out, double value, const PrecisionSettings& precision);

// A sum of many figures (a batch's totals) under the notation: as
// FormatNumber, except that Fixed writes every digit before the point at
// any size, where the window's fields switch to scientific above 1e9.
std::string FormatTotal(double value, const PrecisionSettings& precision);

// The shortest text that reads back as the same double ("0.1",
// "26181414183.75", "1e+300"), for files that programs read; the window's
// words for a value beyond the doubles.
std::string ShortestText(double value);

// The decimal number at the start of the text (after white space), or 0.
// Accepts a sign, digits with one ".", and an exponent marked e, E, d or D.
double ParseNumber(std::string_view text);

// How many characters of the text ParseNumber reads, leading white space
// included; 0 when the text does not start with a number. A text is read
// whole when this is its length.
std::size_t NumberLength(std::string_view text);

} // namespace vorn
