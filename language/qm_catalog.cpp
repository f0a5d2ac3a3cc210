#include "language/qm_catalog.h"

#include <algorithm>
#include <array>
#include <memory>

namespace vorn::language {
namespace {

constexpr std::array<unsigned char, 16> kQmMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                    0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

enum : unsigned char {
    kSectionContexts = 0x2f,
    kSectionHashes = 0x42,
    kSectionMessages = 0x69,
    kSectionNumerusRules = 0x88,
    kSectionDependencies = 0x96,
    kSectionLanguage = 0xa7,
};

enum : unsigned char {
    kFieldEnd = 1,
    kFieldTranslation = 3,
    kFieldObsolete = 5, // four bytes of an old format, skipped
    kFieldSourceText = 6,
    kFieldContext = 7,
    kFieldComment = 8,
};

// lrelease's mark for a translation that has no text.
constexpr std::uint32_t kNoText = 0xffffffff;

std::uint32_t Read32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint16_t Read16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// The ELF hash (System V ABI) of the bytes up to the first zero, which is
// where a C string that QTranslator is given ends; never 0.
std::uint32_t ElfHash(std::string_view text, std::uint32_t hash = 0) {
    for (const char c : text) {
        if (c == '\0')
            break;
        hash = (hash << 4) + static_cast<unsigned char>(c);
        if (const std::uint32_t high = hash & 0xf0000000u; high != 0)
            hash ^= high >> 24;
        hash &= 0x0fffffffu;
    }
    return hash;
}

// `text` as a C string reads it.
std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Whether a stored name equals the one looked up; a stored name may carry
// its terminating zero.
bool SameName(std::string_view stored, std::string_view wanted) {
    if (!stored.empty() && stored.back() == '\0')
        stored.remove_suffix(1);
    return stored == wanted;
}

std::string_view AsText(std::span<const unsigned char> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Writes a code point in UTF-8 at `out`; gives the end.
char* PutUtf8(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xc0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xe0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        *out++ = static_cast<char>(0x80 | (c & 0x3f));
    } else {
        *out++ = static_cast<char>(0xf0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        *out++ = static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}

// UTF-16 big-endian (an even number of bytes) to UTF-8 at `out`, which has
// room for 3 bytes per 2 (a pair of surrogates, 4 bytes, takes 4); a
// surrogate without its partner becomes U+FFFD. Gives the end.
char* PutUtf16Be(char* out, std::span<const unsigned char> bytes) {
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = Read16(&bytes[2 * i]);
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
            continue;
        }
        if (unit >= 0xd800 && unit < 0xdc00 && i + 1 < units) {
            const char32_t low = Read16(&bytes[2 * (i + 1)]);
            if (low >= 0xdc00 && low < 0xe000) {
                out = PutUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
                ++i;
                continue;
            }
        }
        out = PutUtf8(out, unit >= 0xd800 && unit < 0xe000 ? char32_t{0xfffd} : unit);
    }
    return out;
}

// Reads the bytes in order, never past their end.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_nAt == m_bytes.size(); }
    std::size_t Left() const { return m_bytes.size() - m_nAt; }

    bool Byte(unsigned char& out) {
        if (Left() < 1)
            return false;
        out = m_bytes[m_nAt++];
        return true;
    }
    bool Number(std::uint32_t& out) {
        if (Left() < 4)
            return false;
        out = Read32(&m_bytes[m_nAt]);
        m_nAt += 4;
        return true;
    }
    bool Bytes(std::size_t count, std::span<const unsigned char>& out) {
        if (Left() < count)
            return false;
        out = m_bytes.subspan(m_nAt, count);
        m_nAt += count;
        return true;
    }
    // A 32-bit length and that many bytes.
    bool Block(std::span<const unsigned char>& out) {
        std::uint32_t length = 0;
        return Number(length) && Bytes(length, out);
    }

private:
    std::span<const unsigned char> m_bytes;
    std::size_t m_nAt = 0;
};

} // namespace

QmCatalog::QmCatalog(std::span<const char> file) {
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(file.data()),
                                               file.size());
    if (!Load(bytes)) {
        // Nothing of a file that is not whole.
        *this = QmCatalog();
        return;
    }
    m_bValid = true;
}

bool QmCatalog::Load(std::span<const unsigned char> file) {
    if (file.size() < kQmMagic.size() ||
        !std::equal(kQmMagic.begin(), kQmMagic.end(), file.begin()))
        return false;
    Reader reader(file.subspan(kQmMagic.size()));
    std::span<const unsigned char> hashes, messages, contexts, language;
    bool seenHashes = false, seenMessages = false, seenContexts = false, seenLanguage = false;
    while (!reader.AtEnd()) {
        unsigned char tag = 0;
        std::span<const unsigned char> section;
        if (!reader.Byte(tag) || !reader.Block(section) || section.empty())
            return false;
        bool* seen = nullptr;
        switch (tag) {
        case kSectionHashes:
            hashes = section;
            seen = &seenHashes;
            break;
        case kSectionMessages:
            messages = section;
            seen = &seenMessages;
            break;
        case kSectionContexts:
            contexts = section;
            seen = &seenContexts;
            break;
        case kSectionLanguage:
            language = section;
            seen = &seenLanguage;
            break;
        case kSectionNumerusRules:
        case kSectionDependencies:
            break; // not used: no plurals, no other files
        default:
            return false;
        }
        if (seen) {
            if (*seen)
                return false; // which of two would count?
            *seen = true;
        }
    }
    if (seenHashes != seenMessages)
        return false;
    m_language = AsText(language);
    if (seenContexts && !ReadContexts(contexts))
        return false;
    return ReadMessages(hashes, messages);
}

bool QmCatalog::ReadContexts(std::span<const unsigned char> section) {
    // A count of buckets, the buckets (each the offset of its first name in
    // the pool, in 16-bit units; 0 for none), then the pool: names, each a
    // length byte and its bytes, a bucket's names one after another and
    // ended by an empty name or the next bucket's first.
    if (section.size() < 2)
        return false;
    const std::size_t buckets = Read16(section.data());
    if (buckets == 0 || section.size() < 2 + 2 * buckets)
        return false;
    m_contextBuckets = section.subspan(2, 2 * buckets);
    m_contextPool = section.subspan(2 + 2 * buckets);
    m_contextStarts.assign(m_contextPool.size(), false);
    for (std::size_t at = 0; at < m_contextPool.size(); at += 1 + m_contextPool[at]) {
        if (at + 1 + m_contextPool[at] > m_contextPool.size())
            return false;
        m_contextStarts[at] = true;
    }
    for (std::size_t i = 0; i < buckets; ++i) {
        const std::size_t start = 2 * std::size_t{Read16(&m_contextBuckets[2 * i])};
        if (start != 0 && (start >= m_contextPool.size() || !m_contextStarts[start]))
            return false;
    }
    return true;
}

bool QmCatalog::ReadMessages(std::span<const unsigned char> hashes,
                             std::span<const unsigned char> messages) {
    if (hashes.size() % 8 != 0)
        return false;
    const std::size_t count = hashes.size() / 8;
    m_entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Entry entry;
        entry.m_nHash = Read32(&hashes[8 * i]);
        const std::uint32_t offset = Read32(&hashes[8 * i + 4]);
        // A lookup searches the table by halves.
        if (!m_entries.empty() && entry.m_nHash < m_entries.back().m_nHash)
            return false;
        if (offset >= messages.size())
            return false;
        Reader message(messages.subspan(offset));
        bool withoutText = false;
        for (;;) {
            unsigned char field = 0;
            if (!message.Byte(field))
                return false;
            if (field == kFieldEnd)
                break;
            std::span<const unsigned char> bytes;
            switch (field) {
            case kFieldTranslation: {
                std::uint32_t length = 0;
                if (!message.Number(length))
                    return false;
                if (length == kNoText) {
                    // QTranslator passes over a message with a translation
                    // that has no text, whichever form it is.
                    withoutText = true;
                    break;
                }
                if (length % 2 != 0 || !message.Bytes(length, bytes))
                    return false;
                if (!entry.m_bTranslated) {
                    // The first form; no plurals.
                    entry.m_bTranslated = true;
                    entry.m_translation = bytes;
                }
                break;
            }
            case kFieldObsolete:
                if (!message.Bytes(4, bytes))
                    return false;
                break;
            case kFieldSourceText:
            case kFieldContext: {
                Key& key = field == kFieldContext ? entry.m_context : entry.m_source;
                if (key.m_bStored || !message.Block(bytes))
                    return false;
                key = {AsText(bytes), true};
                break;
            }
            case kFieldComment:
                if (!message.Block(bytes))
                    return false;
                // QTranslator takes a comment whose first byte is zero for
                // an empty one.
                if (!bytes.empty() && bytes[0] != 0)
                    entry.m_bCommentDiffers = true;
                break;
            default:
                return false;
            }
        }
        if (withoutText)
            entry.m_bTranslated = false;
        m_entries.push_back(entry);
    }
    m_utf8 = std::make_unique<Utf8Text[]>(m_entries.size());
    return true;
}

bool QmCatalog::HasContext(std::string_view context) const {
    const std::size_t buckets = m_contextBuckets.size() / 2;
    const std::size_t bucket = ElfHash(context) % buckets;
    std::size_t at = 2 * std::size_t{Read16(&m_contextBuckets[2 * bucket])};
    if (at == 0)
        return false;
    // The pool holds a name at most 255 bytes long; a longer context is
    // not found, as lrelease cut it.
    while (at < m_contextPool.size()) {
        const std::size_t length = m_contextPool[at];
        if (length == 0)
            return false;
        if (SameName(AsText(m_contextPool.subspan(at + 1, length)), context))
            return true;
        at += 1 + length;
    }
    return false;
}

std::string_view QmCatalog::Find(std::string_view context, std::string_view text) const {
    if (m_entries.empty())
        return {};
    context = UpToZero(context);
    text = UpToZero(text);
    if (!m_contextBuckets.empty() && !HasContext(context))
        return {};
    std::uint32_t hash = ElfHash(text);
    if (hash == 0)
        hash = 1;
    auto entry = std::lower_bound(m_entries.begin(), m_entries.end(), hash,
                                  [](const Entry& e, std::uint32_t h) { return e.m_nHash < h; });
    for (; entry != m_entries.end() && entry->m_nHash == hash; ++entry) {
        if (entry->m_context.m_bStored && !SameName(entry->m_context.m_text, context))
            continue;
        if (entry->m_source.m_bStored && !SameName(entry->m_source.m_text, text))
            continue;
        if (entry->m_bCommentDiffers || !entry->m_bTranslated)
            continue;
        // An empty translation ends the search as QTranslator's empty
        // answer does; the caller shows the English text.
        return Utf8(static_cast<std::size_t>(entry - m_entries.begin()));
    }
    return {};
}

QmCatalog::Utf8Text::~Utf8Text() {
    delete m_pText.load(std::memory_order_acquire);
}

std::string_view QmCatalog::Utf8(std::size_t entry) const {
    std::atomic<const std::string*>& slot = m_utf8[entry].m_pText;
    if (const std::string* text = slot.load(std::memory_order_acquire))
        return *text;
    const std::span<const unsigned char> utf16 = m_entries[entry].m_translation;
    auto made = std::make_unique<std::string>(utf16.size() / 2 * 3, '\0');
    made->resize(static_cast<std::size_t>(PutUtf16Be(made->data(), utf16) - made->data()));
    // Two threads may turn the same text at once; the first one's stays.
    const std::string* expected = nullptr;
    if (slot.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
        return *made.release();
    return *expected;
}

} // namespace vorn::language
