/*
 * Builds the CSV text of an estimate from a calculator state: records of a name and a value, an
 * empty record, then the column titles and the estimate's rows. Figures the program made go
 * through CsvNumber, which drops a dollar sign and grouping commas. Typed entries go through
 * WholeNumber and fall back to SpreadsheetText when they are not numbers as a whole. Both rely on
 * ShownNumber to parse. ProposedFileName stands apart and turns a title into a file name.
 */
#include "export/estimate_csv.h"

#include <algorithm>
#include <optional>

#include "core/estimate.h"
#include "core/number_format.h"
#include "export/estimate_table.h"
#include "export/table_text.h"
#include "export/typed_value.h"

namespace vorn {

namespace {

constexpr std::string_view kNoTitleName = "Vorn Estimate";
// Room for the name in the 255 bytes a file name may have, ".csv" included.
constexpr std::size_t kMaxNameBytes = 200;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, grouped by thousands separators ("1,234,567") or not ("1234567");
// reads them from the front of the text. False for a broken grouping.
bool ReadIntegerPart(std::string_view& text, std::string& digits) {
    std::size_t run = 0;
    while (run < text.size() && IsDigit(text[run]))
        ++run;
    bool grouped = false;
    std::size_t end = run;
    while (end < text.size() && text[end] == ',') {
        // Checked at the first comma only: one to three digits must stand before it, so "1234,567"
        // and ",567" are refused.
        if (!grouped && (run == 0 || run > 3))
            return false;
        grouped = true;
        std::size_t group = end + 1;
        while (group < text.size() && IsDigit(text[group]))
            ++group;
        // Each later group has exactly three digits; "1,23" and "1,2345" both fail here.
        if (group - end - 1 != 3)
            return false;
        end = group;
    }
    for (char c : text.substr(0, end))
        if (c != ',')
            digits += c;
    text.remove_prefix(end);
    return true;
}

// A typed value as a number only where the window reads it whole: "1,234"
// is 1 to the window, and a spreadsheet must not read 1234 from the file.
std::optional<std::string> WholeNumber(std::string_view typed) {
    const std::string_view text = TrimBlanks(typed);
    if (text.empty() || NumberLength(text) != text.size())
        return std::nullopt;
    return ShownNumber(text);
}

std::string_view SupplyName(SupplyType supply) {
    return IsValid(supply) ? kSupplyTable[static_cast<std::size_t>(supply)].m_strCaption
                           : std::string_view();
}

} // namespace

std::string Titled(std::string_view quantity, std::string_view label) {
    std::string title(quantity);
    if (!label.empty())
        title.append(" ").append(label);
    return title;
}

// Consumes the text from the front: dollar sign, sign, integer part, fraction, exponent. The kept
// characters are copied as they stand, so no digit is rounded: "$1,234.50" gives "1234.50" and
// "-1.5e+06" stays as it is. The dollar sign must come before the sign; "-$5" is refused.
std::optional<std::string> ShownNumber(std::string_view shown) {
    std::string_view text = TrimBlanks(shown);
    std::string number;
    if (!text.empty() && text.front() == '$')
        text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number += text.front();
        text.remove_prefix(1);
    }
    // A sign is already in the number, so digits are counted from here; otherwise "-" alone would
    // pass for a number.
    const std::size_t signLength = number.size();
    if (!ReadIntegerPart(text, number))
        return std::nullopt;
    bool anyDigit = number.size() > signLength;
    if (!text.empty() && text.front() == '.') {
        number += '.';
        text.remove_prefix(1);
        while (!text.empty() && IsDigit(text.front())) {
            number += text.front();
            text.remove_prefix(1);
            anyDigit = true;
        }
    }
    // Tested before the exponent, so "e5" is refused along with "$", "-" and "."; "5." and ".5"
    // pass.
    if (!anyDigit)
        return std::nullopt;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        std::string exponent(1, text.front());
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            exponent += text.front();
            text.remove_prefix(1);
        }
        // Measured after the optional sign, so both "1e" and "1e+" are found to have no exponent
        // digits.
        const std::size_t marker = exponent.size();
        while (!text.empty() && IsDigit(text.front())) {
            exponent += text.front();
            text.remove_prefix(1);
        }
        if (exponent.size() == marker)
            return std::nullopt;
        number += exponent;
    }
    // Anything left over, such as a unit in "12 V", means the text is not a number as a whole.
    if (!text.empty())
        return std::nullopt;
    return number;
}

// A text that is no number comes back unchanged, and an empty one stays empty.
std::string CsvNumber(std::string_view shown) {
    std::optional<std::string> number = ShownNumber(shown);
    return number ? std::move(*number) : std::string(shown);
}

std::string EstimateCsv(const CCalcState& state) {
    constexpr std::size_t width = kEstimateColumns.size();
    std::string out;
    const auto record = [&out](std::vector<std::string> fields) {
        // Short records are padded with empty cells, so each line of the file has as many fields
        // as the estimate has columns.
        fields.resize(width);
        out += CsvRecord(fields);
    };
    const auto text = [&record](std::string title, std::string_view value) {
        record({std::move(title), SpreadsheetText(value)});
    };
    const auto figure = [&record](std::string title, std::string_view value) {
        record({std::move(title), CsvNumber(value)});
    };
    // A typed field: a number as a number, anything else as typed text.
    const auto typed = [&record](std::string title, std::string_view value) {
        std::optional<std::string> number = WholeNumber(value);
        record({std::move(title), number ? std::move(*number) : SpreadsheetText(value)});
    };
    // A main field is the program's figure while the mode solves it.
    const auto field = [&](CalcField which, std::string title, std::string_view value) {
        // The distinction matters for grouped digits: a solved "1,234" is written as 1234, while
        // the same characters typed in stay text.
        if (state.IsReadOnly(which))
            figure(std::move(title), value);
        else
            typed(std::move(title), value);
    };

    text("Title", state.m_strTitle);
    text("Notes", state.m_strNotes);
    record({"Mode", ModeName(state.m_nMode)});
    field(CalcField::Speed, Titled("Speed", state.m_strSpeedLabel), state.m_strSpeed);
    field(CalcField::Torque, Titled("Torque", state.m_strTorqueLabel), state.m_strTorque);
    field(CalcField::Power, Titled("Power", state.m_strPowerLabel), state.m_strPower);
    record({"Supply", std::string(SupplyName(state.m_nSupply))});
    typed("Voltage (V)", state.m_strVoltage);
    if (state.m_nSupply == SupplyType::DC)
        figure("Power factor", state.m_strPowerFactor);
    else
        typed("Power factor", state.m_strPowerFactor);
    const OperatingSchedule& s = state.m_schedule;
    typed("Hr/Day", s.m_strHrDay);
    typed("Day/Wk", s.m_strDayWk);
    typed("Wk/Yr", s.m_strWkYr);
    // Beyond its limits the window shows 0 hours; "Cost note" says why.
    figure("Hr/Yr", HasHoursPerYear(s) ? std::string_view(s.m_strHrYr) : std::string_view());
    typed("Rate ($/kWh)", s.m_strDollarKw);
    record({"Cost note", CostNote(s)});
    // Padded to a full line of empty cells, which parts the inputs from the estimate below.
    record({});

    std::vector<std::string> titles;
    for (const EstimateColumn& c : kEstimateColumns)
        titles.emplace_back(c.m_strTitle);
    record(std::move(titles));
    // With a schedule error the cost cells of the rows all hold kNoValue instead of the row's own
    // text; the other columns are unaffected.
    const bool spelled = s.m_nError != NoError;
    for (const EstimateRow& row : state.m_rows) {
        std::vector<std::string> cells;
        for (int col = 0; col < static_cast<int>(width); ++col) {
            const std::string_view cell = EstimateCell(row, col);
            cells.push_back(col == kCostColumn && spelled ? std::string(kNoValue)
                                                          : CsvNumber(cell));
        }
        record(std::move(cells));
    }
    return out;
}

// The order of the steps counts: the ends are trimmed after the cut, because cutting can leave a
// blank or a point last, and the fallback name comes after trimming, because a title such as "..."
// is empty only then.
std::string ProposedFileName(std::string_view title) {
    std::string name;
    for (char c : title) {
        // Unsigned, so that the bytes of UTF-8 characters, negative where char is signed, are not
        // taken for control characters.
        const auto u = static_cast<unsigned char>(c);
        // Characters that some file system or desktop refuses in a name.
        const bool refused = u < 0x20 || u == 0x7F ||
                             std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += refused ? '_' : c;
    }
    if (name.size() > kMaxNameBytes) {
        // The byte at the cut is the first one dropped. If a three-byte character fills bytes 199
        // to 201, byte 200 is a continuation byte, so the cut moves back to 199 and the whole
        // character goes.
        std::size_t cut = kMaxNameBytes;
        // Not inside a character of several bytes.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    // Neither hidden nor ending in a point or a blank.
    const auto edge = [](char c) { return c == ' ' || c == '.'; };
    while (!name.empty() && edge(name.front()))
        name.erase(name.begin());
    while (!name.empty() && edge(name.back()))
        name.pop_back();
    if (name.empty())
        name = kNoTitleName;
    return name + ".csv";
}

} // namespace vorn
