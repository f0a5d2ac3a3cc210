/*
 * Turns an estimate into CSV text and its title into a file name. The inputs come first as pairs
 * of title and value, then an empty record, then the result table, all padded to one width.
 * Numbers arrive as the text on display and pass through CsvNumber, which strips the currency sign
 * and the grouping but hands back unchanged whatever it cannot read as a number from end to end.
 */
#include "window/estimate_export.h"

#include <algorithm>

#include "core/estimate.h"
#include "res/dialog_templates.h"

namespace vorn {

namespace {

constexpr std::string_view kNoTitleName = "Vorn Estimate";
// Room for the name in the 255 bytes a file name may have, ".csv" included.
constexpr std::size_t kMaxNameBytes = 200;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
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
        if (!grouped && (run == 0 || run > 3))
            return false;
        grouped = true;
        std::size_t group = end + 1;
        while (group < text.size() && IsDigit(text[group]))
            ++group;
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

// The check comes before the table is indexed; an invalid mode gives an empty field.
std::string ModeName(CalcMode mode) {
    return IsValid(mode)
               ? res::StripMnemonic(kModeTable[static_cast<std::size_t>(mode)].m_strCaption)
               : std::string();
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

// "$1,234.50" becomes "1234.50". The dollar sign is accepted only before the plus or minus, so
// "-$5" comes back as it was. Each failure returns the original text, blanks included, not the
// trimmed or half-converted one.
std::string CsvNumber(std::string_view shown) {
    std::string_view text = Trimmed(shown);
    std::string number;
    if (!text.empty() && text.front() == '$')
        text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number += text.front();
        text.remove_prefix(1);
    }
    // The sign is already in the number, so digits are counted from here; a lone "-" or "." is no
    // number.
    const std::size_t signLength = number.size();
    if (!ReadIntegerPart(text, number))
        return std::string(shown);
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
    if (!anyDigit)
        return std::string(shown);
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        std::string exponent(1, text.front());
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            exponent += text.front();
            text.remove_prefix(1);
        }
        const std::size_t marker = exponent.size();
        while (!text.empty() && IsDigit(text.front())) {
            exponent += text.front();
            text.remove_prefix(1);
        }
        // An exponent needs at least one digit: "1.5E+06" is kept, "1.5E" is returned as text.
        if (exponent.size() == marker)
            return std::string(shown);
        number += exponent;
    }
    // Anything left over, such as the unit in "1,200 rpm", means the text is not a plain number.
    return text.empty() ? number : std::string(shown);
}

std::string EstimateCsv(const CCalcState& state, const TableText& shown) {
    // At least two columns, because the input records need a title and a value even when the table
    // has fewer.
    const std::size_t width = std::max<std::size_t>(shown.m_titles.size(), 2);
    std::string out;
    const auto record = [&out, width](std::vector<std::string> fields) {
        // Short records gain empty fields; a row longer than the width would lose its last cells.
        fields.resize(width);
        out += CsvRecord(fields);
    };
    // For free text, which must skip CsvNumber: a report titled "1,000" keeps its comma.
    const auto input = [&record](std::string title, std::string_view value) {
        record({std::move(title), std::string(value)});
    };
    const auto number = [&record](std::string title, std::string_view value) {
        record({std::move(title), CsvNumber(value)});
    };

    input("Title", state.m_strTitle);
    input("Notes", state.m_strNotes);
    input("Mode", ModeName(state.m_nMode));
    number(Titled("Speed", state.m_strSpeedLabel), state.m_strSpeed);
    number(Titled("Torque", state.m_strTorqueLabel), state.m_strTorque);
    number(Titled("Power", state.m_strPowerLabel), state.m_strPower);
    input("Supply", SupplyName(state.m_nSupply));
    number("Voltage (V)", state.m_strVoltage);
    number("Power factor", state.m_strPowerFactor);
    const OperatingSchedule& s = state.m_schedule;
    number("Hr/Day", s.m_strHrDay);
    number("Day/Wk", s.m_strDayWk);
    number("Wk/Yr", s.m_strWkYr);
    number("Hr/Yr", s.m_strHrYr);
    number("Rate ($/kWh)", s.m_strDollarKw);
    // All fields empty, to set the inputs apart from the table.
    record({});

    record(shown.m_titles);
    for (const auto& row : shown.m_rows) {
        std::vector<std::string> cells;
        for (const std::string& cell : row)
            cells.push_back(CsvNumber(cell));
        record(std::move(cells));
    }
    return out;
}

std::string ProposedFileName(std::string_view title) {
    std::string name;
    for (char c : title) {
        // Where char is signed, the bytes of an accented letter are negative and would pass for
        // control characters below 0x20.
        const auto u = static_cast<unsigned char>(c);
        // Characters that some file system or desktop refuses in a name.
        const bool refused = u < 0x20 || u == 0x7F ||
                             std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += refused ? '_' : c;
    }
    if (name.size() > kMaxNameBytes) {
        // The name is longer than 200 bytes here, so name[cut] exists. If a three-byte character
        // fills bytes 199 to 201, byte 200 is a continuation byte, the cut moves back to 199 and
        // the whole character goes.
        std::size_t cut = kMaxNameBytes;
        // Not inside a character of several bytes.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    // Neither hidden nor ending in a point or a blank.
    const auto edge = [](char c) { return c == ' ' || c == '.'; };
    // Trimming follows the cut because the cut can leave a blank or point at the end. A title of
    // only such characters ends up empty and takes the default name.
    while (!name.empty() && edge(name.front()))
        name.erase(name.begin());
    while (!name.empty() && edge(name.back()))
        name.pop_back();
    if (name.empty())
        name = kNoTitleName;
    return name + ".csv";
}

} // namespace vorn
