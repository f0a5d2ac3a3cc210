#include "export/batch_heading.h"

#include "export/text.h"
#include "language/translate.h"

namespace vorn::batch {

using language::Arg;
using language::Tr;

namespace {

// A heading's unit that the quantity has not: one sentence per quantity.
std::string_view NoUnitOf(Quantity quantity) {
    switch (quantity) {
    case Quantity::Speed:
        //: %1 the heading's cell in quotes, %2 the speed's unit symbols
        return Tr("Batch", "the heading %1 names no speed unit (%2)");
    case Quantity::Torque:
        //: %1 the heading's cell in quotes, %2 the torque's unit symbols
        return Tr("Batch", "the heading %1 names no torque unit (%2)");
    case Quantity::Power:
        break;
    }
    //: %1 the heading's cell in quotes, %2 the power's unit symbols
    return Tr("Batch", "the heading %1 names no power unit (%2)");
}

} // namespace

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
            //: %1 the heading's cell in quotes, %2 the names of the columns, which stay English
            return ReadFailure{Arg(Tr("Batch", "unknown column %1; the columns are %2"),
                                   {Quoted(cells[i]), ColumnList()})};
        int& position = heading.m_position[Index(entry->m_nColumn)];
        if (position >= 0)
            //: %1 a column's name in quotes
            return ReadFailure{
                Arg(Tr("Batch", "the column %1 is there twice"), {Quoted(entry->m_strName)})};
        position = static_cast<int>(i);
        if (unit.empty())
            continue;
        const int q = static_cast<int>(entry->m_nColumn) - static_cast<int>(Column::Speed);
        if (q >= 0 && q < 3) {
            const auto quantity = static_cast<Quantity>(q);
            heading.m_nUnit[static_cast<std::size_t>(q)] = FindUnit(quantity, unit);
            if (heading.m_nUnit[static_cast<std::size_t>(q)] < 0)
                return ReadFailure{Arg(NoUnitOf(quantity), {Quoted(cells[i]), UnitList(quantity)})};
        } else if (!SameWord(unit, entry->m_strUnit)) { // "voltage (v)" as "voltage (V)"
            if (entry->m_strUnit.empty())
                //: %1 the heading's cell in quotes
                return ReadFailure{
                    Arg(Tr("Batch", "the heading %1 names a unit where none belongs"),
                        {Quoted(cells[i])})};
            //: %1 the heading's cell in quotes, %2 the column's unit symbol in quotes
            return ReadFailure{Arg(Tr("Batch", "the heading %1 names a unit other than %2"),
                                   {Quoted(cells[i]), Quoted(entry->m_strUnit)})};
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
    if (comma && point)
        //: %1 the cell in quotes; '.' and ',' stay
        return ReadFailure{Arg(Tr("Batch", "%1 has both '.' and ','; write the number without a "
                                           "thousands separator"),
                               {Quoted(cell)})};
    if (separators > 1)
        //: %1 the cell in quotes
        return ReadFailure{Arg(Tr("Batch", "%1 has thousands separators; write the number without "
                                           "them"),
                               {Quoted(cell)})};
    const std::string_view whole = cell.substr(digitsFrom, at - digitsFrom);
    const std::string_view part = cell.substr(at + 1, end - at - 1);
    // One to three digits, not a lone 0, then three: a thousands group, or
    // a decimal with three places.
    if (part.size() == 3 && !whole.empty() && whole.size() <= 3 && whole != "0")
        //: %1 the cell in quotes ("1,500"), %2 and %3 the two numbers it could be (1500, 1.500)
        return ReadFailure{Arg(Tr("Batch", "%1 could be %2 or %3; write the number without a "
                                           "thousands separator"),
                               {Quoted(cell), std::string(whole) + std::string(part),
                                std::string(whole) + "." + std::string(part)})};
    std::string text(cell);
    text[at] = '.';
    return text;
}

} // namespace vorn::batch
