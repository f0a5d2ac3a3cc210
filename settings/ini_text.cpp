#include "settings/ini_text.h"

#include <algorithm>
#include <climits>
#include <random>

namespace vorn {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Blanks around names and values: space, tab, vertical tab, form feed and
// CR. A CR is among them so that a stray one before a CRLF ending does not
// become part of a value. Tested byte by byte rather than searched for in a
// set, since every byte of the file passes through here.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1]))
        --last;
    // Empty or not, the view stays where the text was.
    return text.substr(first, last - first);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are ASCII words; bytes beyond ASCII must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// A name that could be written and read back: not empty, no blanks around
// it, no line break, no NUL and not the given separator.
bool IsPlainName(std::string_view name, char separator) {
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) &&
           std::none_of(name.begin(), name.end(), [separator](char c) {
               return c == '\r' || c == '\n' || c == '\0' || c == separator;
           });
}

bool IsBlankLine(std::string_view raw) {
    return Trim(raw).empty();
}

// One past the last LF before the first byte that is not blank, or the end:
// the end of the run of blank lines that starts at start.
std::size_t BlankRunEnd(std::string_view bytes, std::size_t start) {
    std::size_t end = start;
    for (std::size_t i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n')
            end = i + 1;
        else if (!IsBlank(c))
            break;
    }
    return end;
}

// Chosen anew for each process, so that no file can be made whose names all
// fall on one slot of the tables.
std::uint64_t HashSeed() {
    static const std::uint64_t s_nSeed = []() -> std::uint64_t {
        try {
            std::random_device device;
            return (std::uint64_t{device()} << 32) ^ device();
        } catch (...) {
            // No source of randomness: any seed still hashes correctly.
            return reinterpret_cast<std::uintptr_t>(&s_nSeed);
        }
    }();
    return s_nSeed;
}

std::uint32_t HashName(std::string_view name, std::uint32_t section) {
    // FNV-1a over the lower-case bytes, from a seeded start, then mixed so
    // that the low bits that pick a slot depend on every byte.
    std::uint64_t hash = (0xCBF29CE484222325ull ^ HashSeed()) + section * 0x9E3779B97F4A7C15ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(LowerAscii(c));
        hash *= 0x100000001B3ull;
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    return static_cast<std::uint32_t>(hash);
}

// Sections are hashed by name alone.
constexpr std::uint32_t kSectionTable = UINT32_MAX;

} // namespace

template <class Equal>
std::optional<std::uint32_t> IniText::PieceTable::Find(std::uint32_t hash, Equal&& equal) const {
    if (m_slots.empty())
        return std::nullopt;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.m_nPiece == kEmpty)
            return std::nullopt;
        if (slot.m_nHash == hash && equal(slot.m_nPiece))
            return slot.m_nPiece;
    }
}

template <class Equal>
std::optional<std::uint32_t> IniText::PieceTable::FindOrAdd(std::uint32_t hash, std::uint32_t piece,
                                                            Equal&& equal) {
    Reserve();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.m_nPiece == kEmpty) {
            slot = {piece, hash};
            ++m_nCount;
            return std::nullopt;
        }
        if (slot.m_nHash == hash && equal(slot.m_nPiece))
            return slot.m_nPiece;
    }
}

void IniText::PieceTable::Reserve() {
    // At most three quarters full, so that a search ends soon on an empty
    // slot, most often in the same cache line.
    if ((m_nCount + 1) * 4 <= m_slots.size() * 3)
        return;
    std::vector<Slot> old(std::max<std::size_t>(16, m_slots.size() * 2));
    old.swap(m_slots);
    m_nCount = 0;
    for (const Slot& slot : old)
        if (slot.m_nPiece != kEmpty)
            Add(slot.m_nHash, slot.m_nPiece);
}

void IniText::PieceTable::Add(std::uint32_t hash, std::uint32_t piece) {
    Reserve();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].m_nPiece != kEmpty)
        i = (i + 1) & mask;
    m_slots[i] = {piece, hash};
    ++m_nCount;
}

void IniText::PieceTable::Shift(std::uint32_t from) {
    for (Slot& slot : m_slots)
        if (slot.m_nPiece != kEmpty && slot.m_nPiece >= from)
            ++slot.m_nPiece;
}

IniText::IniText(std::string bytes, std::string_view newLineEnd) : m_bCrLf(newLineEnd == "\r\n") {
    if (bytes.size() > kMaxText)
        return;
    if (bytes.starts_with(kByteOrderMark)) {
        m_bByteOrderMark = true;
        bytes.erase(0, kByteOrderMark.size());
    }
    if (const auto firstEnd = bytes.find('\n'); firstEnd != std::string::npos)
        m_bCrLf = firstEnd > 0 && bytes[firstEnd - 1] == '\r';
    m_strBytes = std::move(bytes);
    // Every line ends, the last one too: that is how the text is written.
    if (!m_strBytes.empty() && m_strBytes.back() != '\n')
        m_strBytes += '\n';

    // No piece is shorter than 2 bytes but a run; pieces alternate with runs
    // at worst. Reserved once, so that the vector is never copied.
    const auto lines =
        static_cast<std::size_t>(std::count(m_strBytes.begin(), m_strBytes.end(), '\n'));
    m_pieces.reserve(std::min(lines, m_strBytes.size() / 2 + 1));

    std::uint32_t section = kNoSection; // the number of the section we are in
    for (std::size_t start = 0; start < m_strBytes.size();) {
        const std::string_view text(m_strBytes.data() + start,
                                    m_strBytes.find('\n', start) + 1 - start);
        const Line line = ParseLine(text);
        Piece piece{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text.size()), 0,
                    line.m_nKind};
        if (line.m_nKind == PieceKind::Blank)
            piece.m_nSize = static_cast<std::uint32_t>(BlankRunEnd(m_strBytes, start) - start);
        start += piece.m_nSize;

        const auto at = static_cast<std::uint32_t>(m_pieces.size());
        if (line.m_nKind == PieceKind::Section) {
            piece.m_nKind = PieceKind::Boundary;
            section = kNoSection;
            if (IsValidSection(line.m_strName)) {
                const auto first = m_sections.FindOrAdd(
                    HashName(line.m_strName, kSectionTable), at,
                    [&](auto other) { return EqualNoCase(Name(m_pieces[other]), line.m_strName); });
                if (!first) {
                    piece.m_nKind = PieceKind::Section;
                    piece.m_nSection = m_nSections++;
                }
                section = first ? m_pieces[*first].m_nSection : piece.m_nSection;
            }
        } else if (line.m_nKind == PieceKind::Key) {
            // Only the first key of a name in a section name is ever read or
            // replaced; any other is just a line.
            piece.m_nSection = section;
            if (section == kNoSection ||
                m_keys.FindOrAdd(HashName(line.m_strName, section), at, [&](auto other) {
                    return m_pieces[other].m_nSection == section &&
                           EqualNoCase(Name(m_pieces[other]), line.m_strName);
                }))
                piece.m_nKind = PieceKind::Other;
        }

        if (piece.m_nKind != PieceKind::Key && piece.m_nKind != PieceKind::Section &&
            !m_pieces.empty() && m_pieces.back().m_nKind == piece.m_nKind) {
            m_pieces.back().m_nSize += piece.m_nSize;
            continue;
        }
        m_pieces.push_back(piece);
    }
}

IniText::Line IniText::ParseLine(std::string_view text) {
    Line line;
    text.remove_suffix(text.ends_with('\n') ? 1 : 0);
    if (IsBlankLine(text))
        return line;
    line.m_nKind = PieceKind::Other;
    const auto end = text.ends_with('\r') ? text.size() - 1 : text.size();
    const auto indent = text.find_first_not_of(" \t");
    const std::string_view rest = text.substr(indent, end - indent);

    if (rest.front() == '[') {
        const auto close = rest.find(']');
        if (close != std::string_view::npos) {
            // Any section line ends the section before it, even one whose
            // name can never be asked for.
            line.m_nKind = PieceKind::Section;
            line.m_strName = Trim(rest.substr(1, close - 1));
            return line;
        }
    }
    const auto equals = rest.find('=');
    if (equals == std::string_view::npos)
        return line;
    // A key that could never be asked for is just another line.
    line.m_strName = Trim(rest.substr(0, equals));
    if (IsValidKey(line.m_strName)) {
        line.m_nKind = PieceKind::Key;
        line.m_nValue = indent + equals + 1;
    }
    return line;
}

std::string_view IniText::Bytes(const Piece& piece) const {
    return std::string_view(m_strBytes).substr(piece.m_nStart, piece.m_nSize);
}

std::string_view IniText::Name(const Piece& piece) const {
    return ParseLine(Bytes(piece)).m_strName;
}

std::optional<std::uint32_t> IniText::FindSection(std::string_view name, std::uint32_t hash) const {
    return m_sections.Find(
        hash, [&](std::uint32_t piece) { return EqualNoCase(Name(m_pieces[piece]), name); });
}

std::optional<std::uint32_t> IniText::FindKey(std::uint32_t section, std::string_view name,
                                              std::uint32_t hash) const {
    return m_keys.Find(hash, [&](std::uint32_t at) {
        const Piece& piece = m_pieces[at];
        return piece.m_nSection == section && EqualNoCase(Name(piece), name);
    });
}

void IniText::AddSection(Piece piece, std::uint32_t hash) {
    const auto at = static_cast<std::uint32_t>(m_pieces.size());
    piece.m_nKind = PieceKind::Section;
    piece.m_nSection = m_nSections++;
    m_pieces.push_back(piece);
    m_sections.Add(hash, at);
}

bool IniText::IsValidSection(std::string_view section) {
    return IsPlainName(section, ']');
}

bool IniText::IsValidKey(std::string_view key) {
    return IsPlainName(key, '=') && key.front() != '[';
}

std::optional<std::uint32_t> IniText::FindKey(std::string_view section,
                                              std::string_view key) const {
    if (!IsValidSection(section) || !IsValidKey(key))
        return std::nullopt;
    const auto first = FindSection(section, HashName(section, kSectionTable));
    if (!first)
        return std::nullopt;
    const std::uint32_t number = m_pieces[*first].m_nSection;
    return FindKey(number, key, HashName(key, number));
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
    const auto index = FindKey(section, key);
    if (!index)
        return std::nullopt;
    std::string_view value = Bytes(m_pieces[*index]);
    value.remove_prefix(ParseLine(value).m_nValue);
    value.remove_suffix(1); // the LF
    value = value.substr(0, value.find('\0'));
    value = Trim(value);
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        value.remove_prefix(1);
        value.remove_suffix(1);
    }
    return std::string(value.substr(0, kMaxValue));
}

IniText::Piece IniText::AddLine(std::string_view line, std::uint32_t section) {
    const auto start = static_cast<std::uint32_t>(m_strBytes.size());
    m_strBytes += line;
    return {start, static_cast<std::uint32_t>(line.size()), section, ParseLine(line).m_nKind};
}

void IniText::InsertPiece(std::uint32_t at, const Piece& piece) {
    m_pieces.insert(m_pieces.begin() + at, piece);
    m_sections.Shift(at);
    m_keys.Shift(at);
}

bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsValidSection(section) || !IsValidKey(key))
        return false;
    value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
    // Room for the longest lines this can add, so that offsets stay 32-bit.
    if (m_strBytes.size() + section.size() + key.size() + value.size() + 16 > UINT32_MAX)
        return false;

    if (const auto index = FindKey(section, key)) {
        // The file's spelling of the name and the line's own ending stay.
        Piece& piece = m_pieces[*index];
        std::string line(Name(piece));
        line += '=';
        line += value;
        line += Bytes(piece).ends_with("\r\n") ? "\r\n" : "\n";
        piece = AddLine(line, piece.m_nSection);
        return true;
    }

    std::string keyLine(key);
    keyLine += '=';
    keyLine += value;
    keyLine += LineEnd();
    const std::uint32_t sectionHash = HashName(section, kSectionTable);
    if (const auto first = FindSection(section, sectionHash)) {
        // After the section's last line that is not blank, so that the blank
        // lines which part it from the next section stay below the new key.
        std::uint32_t insertAt = *first + 1;
        for (std::uint32_t i = *first + 1; i < m_pieces.size(); ++i) {
            const PieceKind kind = m_pieces[i].m_nKind;
            if (kind == PieceKind::Section || kind == PieceKind::Boundary)
                break;
            if (kind != PieceKind::Blank)
                insertAt = i + 1;
        }
        const std::uint32_t number = m_pieces[*first].m_nSection;
        InsertPiece(insertAt, AddLine(keyLine, number));
        m_keys.Add(HashName(key, number), insertAt);
        return true;
    }

    if (!m_pieces.empty() && m_pieces.back().m_nKind != PieceKind::Blank)
        m_pieces.push_back(AddLine(LineEnd(), kNoSection));
    std::string sectionLine = "[";
    sectionLine += section;
    sectionLine += ']';
    sectionLine += LineEnd();
    AddSection(AddLine(sectionLine, kNoSection), sectionHash);
    const std::uint32_t number = m_pieces.back().m_nSection;
    m_keys.Add(HashName(key, number), static_cast<std::uint32_t>(m_pieces.size()));
    m_pieces.push_back(AddLine(keyLine, number));
    return true;
}

std::string IniText::Text() const {
    std::string text;
    std::size_t size = m_bByteOrderMark ? kByteOrderMark.size() : 0;
    for (const Piece& piece : m_pieces)
        size += piece.m_nSize;
    text.reserve(size);
    if (m_bByteOrderMark)
        text += kByteOrderMark;
    for (const Piece& piece : m_pieces)
        text += Bytes(piece);
    return text;
}

int IniText::ToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // One past INT_MAX is enough to know that the value saturates either way.
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(kCap, magnitude * 10 + (text[i] - '0'));
    if (negative)
        return static_cast<int>(-magnitude);
    return static_cast<int>(std::min(magnitude, kCap - 1));
}

} // namespace vorn
