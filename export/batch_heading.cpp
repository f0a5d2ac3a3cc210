#include "export/batch_heading.h"

#include "export/text.h"

namespace vorn::batch {

std::string ColumnList() {
    std::string list;
    for (const ColumnSpec& c : kColumns)
        list += (list.empty() ? "" : ", ") + std::string(c.m_strName);
    return list;
}

std::variant<Heading, ReadFailure> ReadHeading(const std::vector<std::string_view>& cells) {
    Heading heading;
    heading.m_position.fill(-1);
    heading.m_nWidth = cells.size();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view cell = TrimBlanks(cells[i]);
        if (cell.empty())
            continue; // a column without a heading is no column of ours
        std::string_view unit;
        const char close = cell.back();
        if (close == ')' || close == ']') {
            const std::size_t open = cell.rfind(close == ')' ? '(' : '[');
            if (open != std::string_view::npos) {
                unit = TrimBlanks(cell.substr(open + 1, cell.size() - open - 2));
                cell = TrimBlanks(cell.substr(0, open));
            }
        }
        std::string name;
        for (char c : cell)
            name += c == ' ' || c == '-' ? '_' : LowerAscii(c);
        const ColumnSpec* entry = nullptr;
        for (const ColumnSpec& s : kColumns)
            if (s.m_strName == name)
                entry = &s;
        if (!entry)
            return ReadFailure{"unknown column " + Quoted(cells[i]) + "; the columns are " +
                               ColumnList()};
        int& position = heading.m_position[Index(entry->m_nColumn)];
        if (position >= 0)
            return ReadFailure{"the column " + Quoted(entry->m_strName) + " is there twice"};
        position = static_cast<int>(i);
        if (unit.empty())
            continue;
        const int q = static_cast<int>(entry->m_nColumn) - static_cast<int>(Column::Speed);
        if (q >= 0 && q < 3) {
            const auto quantity = static_cast<Quantity>(q);
            heading.m_nUnit[static_cast<std::size_t>(q)] = FindUnit(quantity, unit);
            if (heading.m_nUnit[static_cast<std::size_t>(q)] < 0)
                return ReadFailure{"the heading " + Quoted(cells[i]) + " names no " +
                                   std::string(QuantityName(quantity)) + " unit (" +
                                   UnitList(quantity) + ")"};
        } else if (!SameWord(unit, entry->m_strUnit)) { // "voltage (v)" as "voltage (V)"
            return ReadFailure{"the heading " + Quoted(cells[i]) + " names a unit " +
                               (entry->m_strUnit.empty()
                                    ? std::string("where none belongs")
                                    : "other than " + Quoted(entry->m_strUnit))};
        }
    }
    return heading;
}

std::variant<std::string, ReadFailure> WithDecimalPoint(std::string_view cell) {
    std::size_t end = cell.empty() || (cell[0] != '-' && cell[0] != '+') ? 0 : 1;
    const std::size_t digitsFrom = end;
    std::size_t separators = 0;
    std::size_t at = std::string_view::npos;
    bool comma = false;
    bool point = false;
    for (; end < cell.size(); ++end) {
        const char c = cell[end];
        if (c == ',' || c == '.') {
            ++separators;
            at = end;
            (c == ',' ? comma : point) = true;
        } else if (c < '0' || c > '9') {
            break;
        }
    }
    if (separators == 0)
        return std::string(cell);
    const auto advice = "; write the number without a thousands separator";
    if (comma && point)
        return ReadFailure{Quoted(cell) + " has both '.' and ','" + advice};
    if (separators > 1)
        return ReadFailure{Quoted(cell) +
                           " has thousands separators; write the number without them"};
    const std::string_view whole = cell.substr(digitsFrom, at - digitsFrom);
    const std::string_view part = cell.substr(at + 1, end - at - 1);
    // One to three digits, not a lone 0, then three: a thousands group, or
    // a decimal with three places.
    if (part.size() == 3 && !whole.empty() && whole.size() <= 3 && whole != "0")
        return ReadFailure{Quoted(cell) + " could be " + std::string(whole) + std::string(part) +
                           " or " + std::string(whole) + "." + std::string(part) + advice};
    std::string text(cell);
    text[at] = '.';
    return text;
}

} // namespace vorn::batch
