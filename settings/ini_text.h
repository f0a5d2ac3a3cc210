#pragma once
// IniText: the text of an ini file held in memory, with the lookups and the
// edits that SettingsFile makes on it. It never touches the disk.
//
//   bytes -> one pass: pieces (the text cut at section and key lines) and an
//            index of the first key of each name in each section name
//   Value: index -> the key's piece -> value        (no scan of the lines)
//   Set:   replaces the key's piece, or inserts a new one -> Text()
//
// Every byte is kept as it came, so that a rewrite changes only the lines of
// the keys that were written: comments, foreign keys and foreign sections,
// blank lines and each line's own LF or CRLF ending survive as they are.
// Only the lines that a lookup or an edit can reach (the first section of a
// name, the first key of a name in it) are pieces of their own; the lines
// between them are one piece per run, so a file of blank lines, comments or
// repeated keys costs little more memory than its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class IniText {
public:
    // Longest value a lookup returns; longer ones are cut.
    static constexpr std::size_t kMaxValue = 4095;

    // Meant for settings files, which SettingsFile reads only up to a few
    // MiB: a text beyond this size is taken as empty.
    static constexpr std::size_t kMaxText = std::size_t{1} << 30;

    IniText() = default;
    // Reads the bytes, which it keeps (pass them with std::move to spare a
    // copy). A UTF-8 byte-order mark at the start is skipped and written
    // back by Text(). New lines end as the first line does; `newLineEnd`
    // ("\n" or "\r\n") ends them in a text without a line end of its own.
    explicit IniText(std::string bytes, std::string_view newLineEnd = "\n");

    // The value of the first key of that name in a section of that name
    // (names compared without regard to ASCII case, duplicates searched in
    // file order), trimmed of blanks and of one pair of enclosing quotes,
    // cut at a NUL byte and to kMaxValue characters; nothing when there is
    // no such key.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Makes the key hold the value: replaces the first such key, or adds it
    // at the end of the first section of that name, or adds the section at
    // the end of the text. The value is cut at its first CR, LF or NUL so it
    // stays one line. False, and nothing changed, for a name that could not
    // be read back (empty, with blanks around it, or holding a line break,
    // a NUL, "]" in a section or "=" in a key, or a key that opens with "["),
    // or when the text would grow beyond 4 GiB.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // The whole text, every line ended.
    std::string Text() const;

    // Reads a decimal integer from the start of the text: an optional sign
    // and the digits that follow, saturated at the limits of int. Text that
    // does not begin with a number reads as 0.
    static int ToInt(std::string_view text);

    static bool IsValidSection(std::string_view section);
    static bool IsValidKey(std::string_view key);

private:
    enum class PieceKind : std::uint8_t {
        Blank,    // lines with nothing but blanks
        Other,    // lines that are neither sections nor keys that can be read:
                  // comments, later keys of a name, keys outside any section
        Section,  // one line "[name]", the first section of that name
        Boundary, // section lines that only end the section before them: later
                  // sections of a name, and names that can never be asked for
        Key,      // one line "name=value", the first key of that name in the
                  // sections of that name
    };

    // A run of whole lines of m_strBytes, each with its LF. Offsets are into
    // m_strBytes, which only grows: an edited line is appended to it and its
    // piece pointed there. Names and values are found again in the line when
    // they are needed, so that a piece stays small.
    struct Piece {
        std::uint32_t m_nStart = 0;
        std::uint32_t m_nSize = 0;
        // Section: the number of its name (section names are counted in the
        // order in which they first appear); Key: that of its section.
        std::uint32_t m_nSection = 0;
        PieceKind m_nKind = PieceKind::Blank;
    };

    // What one line holds.
    struct Line {
        PieceKind m_nKind = PieceKind::Blank; // Blank, Other, Section or Key
        std::string_view m_strName;           // Section, Key: trimmed
        std::size_t m_nValue = 0;             // Key: where the value starts
    };

    // A hash table of piece numbers by open addressing: the first sections
    // by name, or the keys by section number and name. Names are hashed and
    // compared without regard to ASCII case, straight from the text, so that
    // neither building nor asking copies a name.
    class PieceTable {
    public:
        template <class Equal>
        std::optional<std::uint32_t> Find(std::uint32_t hash, Equal&& equal) const;
        // The piece found, or nothing when the piece given was added.
        template <class Equal>
        std::optional<std::uint32_t> FindOrAdd(std::uint32_t hash, std::uint32_t piece,
                                               Equal&& equal);
        void Add(std::uint32_t hash, std::uint32_t piece);
        // Piece numbers from this one on move up by one.
        void Shift(std::uint32_t from);

    private:
        void Reserve();

        static constexpr std::uint32_t kEmpty = UINT32_MAX;
        struct Slot {
            std::uint32_t m_nPiece = kEmpty;
            std::uint32_t m_nHash = 0;
        };
        std::vector<Slot> m_slots;
        std::size_t m_nCount = 0;
    };

    static constexpr std::uint32_t kNoSection = UINT32_MAX;

    static Line ParseLine(std::string_view line);
    // Appends the line (with its line end) to m_strBytes and describes it.
    Piece AddLine(std::string_view line, std::uint32_t section);
    std::string_view Bytes(const Piece& piece) const;
    std::string_view Name(const Piece& piece) const;
    std::optional<std::uint32_t> FindSection(std::string_view name, std::uint32_t hash) const;
    std::optional<std::uint32_t> FindKey(std::uint32_t section, std::string_view name,
                                         std::uint32_t hash) const;
    std::optional<std::uint32_t> FindKey(std::string_view section, std::string_view key) const;
    // Makes the piece the first section of a new name, at the end.
    void AddSection(Piece piece, std::uint32_t hash);
    void InsertPiece(std::uint32_t at, const Piece& piece);
    std::string LineEnd() const { return m_bCrLf ? "\r\n" : "\n"; }

    std::string m_strBytes;
    std::vector<Piece> m_pieces;
    PieceTable m_sections;
    PieceTable m_keys;
    std::uint32_t m_nSections = 0; // distinct section names, numbered from 0
    bool m_bByteOrderMark = false;
    bool m_bCrLf = false; // new lines copy the ending of the first line
};

} // namespace vorn
