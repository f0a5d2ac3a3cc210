#pragma once
// One compiled Qt translation (a .qm file from lrelease) read without Qt,
// for the command line: the bytes of the file -> QmCatalog (checked whole,
// indexed) -> Find(context, text), as QTranslator::translate(context, text)
// answers, in UTF-8: a translation is turned from the file's UTF-16 the
// first time it is found and kept. The command line looks up a few dozen
// texts a run: for a file of 500 texts (240 kB), loading it and finding 30
// took 19 us of CPU this way, and 79 us when every translation was turned
// at load.
//
// The file, as Debian 12's lrelease writes it: a 16-byte magic number, then
// sections, each a tag byte, a big-endian 32-bit length and its bytes:
//   0xa7 language  the .ts file's language, e.g. "de_DE"
//   0x42 hashes    (hash, offset) pairs of 32 bits each, sorted by hash
//   0x69 messages  the messages the offsets point into
//   0x2f contexts  (only with lrelease -compress) a hash table of the
//                  contexts in the file; a context that is not in it has
//                  no translation
//   0x88 numerus   the plural rules of the language (not read here)
// A message is a run of tagged fields ended by tag 1: the translations
// (tag 3, UTF-16 big-endian; length 0xffffffff for one without text, as
// lrelease writes a finished entry left empty), the disambiguating comment
// (8), the source text (6) and the context (7), the last three as the
// program's UTF-8 bytes. The hash is the ELF hash of the source text
// followed by the comment. lrelease empties the comment of a message
// unless the same text of the same context also stands without one, so a
// text is found whatever comment it carried; a field left out of a message
// (lrelease -compress may leave one out) matches any lookup.
//
// A lookup hashes the text, takes the entries of that hash in the table's
// order, and answers with the first translation of the first message whose
// stored fields all match; a stored comment matches only when it is empty,
// and a message with a translation without text matches nothing. Not in
// the file at all: unfinished entries without a translation, and obsolete
// ones. lrelease keeps an unfinished entry that has a draft translation,
// and QTranslator shows it; so does this reader.
//
// Plurals (numerus forms) are not supported: the texts that code without
// Qt translates have none, and a message with several forms answers with
// its first, as QTranslator does without a count. Dependencies on other
// .qm files (a section lrelease writes only for files that name them) are
// not followed.
//
// A file that is not whole and well formed in every section, table entry
// and message it points at gives no translations at all; nothing is read
// outside the bytes given.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::language {

class QmCatalog {
public:
    // An empty catalog: no translations.
    QmCatalog() = default;
    // The catalog of a .qm file's bytes, which must outlive it (the
    // catalog keeps views of the contexts and texts in them).
    explicit QmCatalog(std::span<const char> file);

    // The translation of `text` in `context` in UTF-8, valid as long as the
    // catalog (moved or not); empty when the file has none.
    std::string_view Find(std::string_view context, std::string_view text) const;

    // Whether the file was read: a well-formed file, though it may hold no
    // translation.
    bool IsValid() const { return m_bValid; }
    // The number of messages the file's table names.
    std::size_t Size() const { return m_entries.size(); }
    // The language the file names for itself ("de_DE"), as the .ts file
    // had it; empty when it names none.
    std::string_view Language() const { return m_language; }

private:
    // A part of a message's key as stored; one the file left out matches
    // anything.
    struct Key {
        std::string_view m_text;
        bool m_bStored = false;
    };
    struct Entry {
        std::uint32_t m_nHash = 0;
        Key m_context;
        Key m_source;
        bool m_bCommentDiffers = false; // a non-empty comment: no lookup without one matches
        bool m_bTranslated = false;
        std::span<const unsigned char> m_translation; // UTF-16 big-endian, in the file
    };
    // A translation in UTF-8, made when it is first looked up.
    struct Utf8Text {
        std::atomic<const std::string*> m_pText = nullptr;
        Utf8Text() = default;
        Utf8Text(const Utf8Text&) = delete;
        Utf8Text& operator=(const Utf8Text&) = delete;
        ~Utf8Text();
    };

    bool Load(std::span<const unsigned char> file);
    bool ReadContexts(std::span<const unsigned char> section);
    bool ReadMessages(std::span<const unsigned char> hashes,
                      std::span<const unsigned char> messages);
    bool HasContext(std::string_view context) const;
    std::string_view Utf8(std::size_t entry) const;

    bool m_bValid = false;
    std::string_view m_language;
    std::vector<Entry> m_entries; // in the order of the file's table: by hash
    // The translations in UTF-8, one for each entry, once looked up; each
    // stays where it is when the catalog moves.
    std::unique_ptr<Utf8Text[]> m_utf8;
    // The table of contexts, when the file has one.
    std::span<const unsigned char> m_contextBuckets; // big-endian 16-bit offsets
    std::span<const unsigned char> m_contextPool;    // length-prefixed names
    std::vector<bool> m_contextStarts;               // where in the pool a name may start
};

} // namespace vorn::language
