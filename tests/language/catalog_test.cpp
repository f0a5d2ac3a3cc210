// The reader of compiled translations on files that lrelease made from
// catalog_de.ts: each way lrelease writes a message, found or not found as
// QTranslator finds it (qtranslator_match_test.cpp holds the reader to
// QTranslator for every text), and files cut short or damaged, which give
// nothing and are never read outside their bytes (the sanitizer build
// checks that).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "language/qm_catalog.h"

namespace vorn::language {
namespace {

// A file that cannot be opened gives an empty string and no failure here; the checks on the
// catalog or on its sections have to notice it. Binary mode keeps Windows from changing line ends,
// which would shift the offsets inside the file.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct QmFile {
    const char* m_name;
    const char* m_path;
};
// As lrelease writes a file by default, and with -compress, which adds a
// table of the file's contexts.
const QmFile kFiles[] = {
    {"default", VORN_CATALOG_QM},
    {"compressed", VORN_CATALOG_COMPRESSED_QM},
};

TEST(QmCatalog, FindsWhatLreleaseWrote) {
    // An empty m_translation stands for not found, as Find gives an empty text for both. PF and Q6
    // share a hash because it shifts by four bits and adds: 0x50 * 16 + 0x46 and 0x51 * 16 + 0x36
    // are both 0x546, so the reader must compare the texts too. The last text is given its length,
    // 9, because a string_view made from the bare literal would end at the zero and test nothing.
    const struct {
        const char* m_name;
        std::string_view m_context;
        std::string_view m_text;
        std::string_view m_translation;
    } cases[] = {
        {"a text of two contexts, in the first", "Window", "Speed", "Drehzahl"},
        {"a text of two contexts, in the second", "CommandLine", "Speed", "Drehzahl der Welle"},
        {"a text of one context, in another", "CommandLine", "Only in the window", ""},
        {"a context the file does not have", "Printer", "Speed", ""},
        {"a context's name in other letters", "window", "Speed", ""},
        {"a text the file does not have", "Window", "Torque", ""},
        {"unfinished, without a translation", "Window", "Copy Table", ""},
        {"unfinished, with a draft lrelease keeps", "Window", "Save Table As…",
         "Tabelle speichern unter…"},
        {"finished with an empty translation", "Window", "Hours per year", ""},
        {"obsolete", "Window", "Efficiency", ""},
        {"a text that also stands with a disambiguation", "Window", "Open", "Öffnen"},
        {"the only one of its text, with a disambiguation", "Window", "Close", "Schließen"},
        {"two texts of one hash, the first", "Window", "PF", "cos φ"},
        {"two texts of one hash, the second", "Window", "Q6", "Q6 (der Hash von PF)"},
        {"plural forms: the first", "Window", "%n motor(s)", "%n Motor"},
        {"line breaks", "CommandLine", "Current is per phase,\ninput power and loss are totals.",
         "Der Strom gilt je Phase,\nLeistungsaufnahme und Verluste sind Gesamtwerte."},
        {"numbered places", "CommandLine", "Cannot read %1: %2",
         "%1 kann nicht gelesen werden: %2"},
        {"an accented source, a Chinese translation", "CommandLine", "Moteur électrique", "電動機"},
        {"a Chinese source, an accented translation", "CommandLine", "電動機", "Elektromotor (é)"},
        {"a character outside the BMP", "CommandLine", "Efficiency η", "Wirkungsgrad 𝜂"},
        {"a text up to a zero, as a C string", "Window", std::string_view("Speed\0 up", 9),
         "Drehzahl"},
    };
    for (const QmFile& file : kFiles) {
        const std::string bytes = ReadFile(file.m_path);
        const QmCatalog catalog(bytes);
        // An invalid file ends the test here, as each lookup below would only repeat the same
        // failure.
        ASSERT_TRUE(catalog.IsValid()) << file.m_name;
        for (const auto& c : cases)
            EXPECT_EQ(catalog.Find(c.m_context, c.m_text), c.m_translation)
                << file.m_name << ": " << c.m_name;
    }
}

TEST(QmCatalog, NamesTheFilesLanguageAndItsMessages) {
    for (const QmFile& file : kFiles) {
        const std::string bytes = ReadFile(file.m_path);
        const QmCatalog catalog(bytes);
        EXPECT_EQ(catalog.Language(), "de_DE") << file.m_name;
        // The catalog's entries, less the untranslated and the obsolete one
        // that lrelease leaves out.
        EXPECT_EQ(catalog.Size(), 16u) << file.m_name;
    }
}

// The view is taken before the move and read after it, so the text may not live inside the catalog
// object itself. "Drehzahl" has 8 bytes, few enough for the inner buffer of common std::string
// implementations, whose address changes when the string moves.
TEST(QmCatalog, TranslationsOutliveAMove) {
    const std::string bytes = ReadFile(VORN_CATALOG_QM);
    QmCatalog catalog(bytes);
    const std::string_view speed = catalog.Find("Window", "Speed");
    const QmCatalog moved = std::move(catalog);
    EXPECT_EQ(speed, "Drehzahl");
    // Equal addresses show that the moved catalog took over the translation already made and did
    // not make a second one.
    EXPECT_EQ(moved.Find("Window", "Speed").data(), speed.data());
}

// The command line translates from one thread, but a translation is made
// on its first lookup, and any thread may be the first.
TEST(QmCatalog, AnswersSeveralThreadsAtOnceAlike) {
    const std::string bytes = ReadFile(VORN_CATALOG_QM);
    const QmCatalog catalog(bytes);
    // Sized before the threads start, so that no element moves while they run; each thread writes
    // an element of its own.
    std::vector<std::string_view> answers(8);
    std::vector<std::thread> threads;
    for (std::string_view& answer : answers)
        threads.emplace_back([&] { answer = catalog.Find("CommandLine", "Moteur électrique"); });
    // Joining makes the answers visible to this thread, and a std::thread destroyed unjoined would
    // end the process.
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string_view answer : answers) {
        EXPECT_EQ(answer, "電動機");
        // The same address for all eight shows that they share one stored translation, even if
        // several threads made it at once.
        EXPECT_EQ(answer.data(), answers.front().data());
    }
}

TEST(QmCatalog, WithoutAFileFindsNothing) {
    const QmCatalog catalog;
    EXPECT_FALSE(catalog.IsValid());
    EXPECT_EQ(catalog.Find("Window", "Speed"), "");
}

// The sections of a .qm file: where each one's bytes start, and how many.
struct Section {
    unsigned char m_tag = 0;
    std::size_t m_start = 0;
    std::size_t m_size = 0;
    // The first byte after the section: the next section's tag, or the end of the file.
    std::size_t End() const { return m_start + m_size; }
};

// Reads four bytes, the highest first, as the file stores its numbers: 00 00 01 02 gives 258. The
// cast to unsigned char keeps bytes from 0x80 up from being sign-extended, and at() throws past
// the end.
std::uint32_t Get32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The reverse of Get32. It overwrites in place and never changes the length, so positions measured
// earlier still hold.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<char>(value >> (8 * (3 - i)));
}

// Walks the sections after the 16 bytes of the magic number. Each has a head of five bytes, a tag
// and a size, so a section at 16 with 5 bytes of content starts at 21 and the next head is at 26.
// Sizes are taken as they stand, so this is for whole files, before any damage.
std::vector<Section> SectionsOf(const std::string& bytes) {
    std::vector<Section> sections;
    for (std::size_t at = 16; at + 5 <= bytes.size();) {
        Section section;
        section.m_tag = static_cast<unsigned char>(bytes[at]);
        section.m_size = Get32(bytes, at + 1);
        section.m_start = at + 5;
        sections.push_back(section);
        at = section.End();
    }
    return sections;
}

// The result points into the caller's vector, which must outlive it. A missing tag is reported
// with EXPECT, because ASSERT cannot be used in a function that returns a value; the first section
// then stands in so that the test can go on.
const Section& Find(const std::vector<Section>& sections, unsigned char tag) {
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [&](const Section& s) { return s.m_tag == tag; });
    EXPECT_NE(found, sections.end()) << "no section " << int{tag};
    return found == sections.end() ? sections.front() : *found;
}

// The tags that open the sections. Only the compressed file is expected to have kContexts, so the
// cases that damage it name that file.
constexpr unsigned char kLanguage = 0xa7, kHashes = 0x42, kMessages = 0x69, kContexts = 0x2f;

// Where the message of the table's first entry starts in the file.
std::size_t FirstMessage(const std::string& bytes, const std::vector<Section>& sections) {
    // An entry of the table is four bytes of hash and four of offset into the messages; the 4
    // skips the hash.
    return Find(sections, kMessages).m_start + Get32(bytes, Find(sections, kHashes).m_start + 4);
}

// These texts have translations in the undamaged file, so an empty answer comes from the damage
// and not from a text that was never there.
void ExpectNothing(const QmCatalog& catalog, const std::string& name) {
    EXPECT_FALSE(catalog.IsValid()) << name;
    EXPECT_EQ(catalog.Size(), 0u) << name;
    for (const auto& [context, text] :
         {std::pair{"Window", "Speed"}, std::pair{"CommandLine", "Speed"},
          std::pair{"Window", "Open"}, std::pair{"CommandLine", "Moteur électrique"}})
        EXPECT_EQ(catalog.Find(context, text), "") << name << ": " << text;
}

TEST(QmCatalog, ADamagedFileGivesNothing) {
    using Damage = std::function<void(std::string&, const std::vector<Section>&)>;
    // Each damage changes one thing in a copy of a good file. The sections it receives were
    // measured before the change and give the positions to write at.
    const struct {
        const char* m_name;
        const char* m_file;
        Damage m_damage;
    } cases[] = {
        {"no bytes", VORN_CATALOG_QM, [](std::string& b, auto&) { b.clear(); }},
        {"half the magic number", VORN_CATALOG_QM, [](std::string& b, auto&) { b.resize(8); }},
        {"another magic number", VORN_CATALOG_QM, [](std::string& b, auto&) { b[3] ^= 0x40; }},
        {"a section's head cut", VORN_CATALOG_QM, [](std::string& b, auto&) { b.resize(19); }},
        {"cut in the table of hashes", VORN_CATALOG_QM,
         [](std::string& b, auto& s) { b.resize(Find(s, kHashes).m_start + 12); }},
        {"cut in the messages", VORN_CATALOG_QM,
         [](std::string& b, auto& s) { b.resize(Find(s, kMessages).m_start + 100); }},
        {"one byte short", VORN_CATALOG_QM, [](std::string& b, auto&) { b.pop_back(); }},
        {"a byte after the last section", VORN_CATALOG_QM,
         [](std::string& b, auto&) { b.push_back('\x42'); }},
        {"a section longer than the file", VORN_CATALOG_QM,
         [](std::string& b, auto& s) {
             // The size field is the four bytes just before the content. The file's whole length,
             // counted from a start inside the file, has to end past it.
             Put32(b, Find(s, kMessages).m_start - 4, static_cast<std::uint32_t>(b.size()));
         }},
        {"a section of unknown kind", VORN_CATALOG_QM,
         [](std::string& b, auto& s) { b[Find(s, kLanguage).m_start - 5] = '\x55'; }},
        {"a second table of hashes", VORN_CATALOG_QM,
         [](std::string& b, auto& s) {
             // The copy takes in the five bytes of the head, so the file still divides into whole
             // sections and only the repetition is wrong.
             const Section& hashes = Find(s, kHashes);
             b += b.substr(hashes.m_start - 5, hashes.m_size + 5);
         }},
        {"a table entry past the messages", VORN_CATALOG_QM,
         [](std::string& b, auto& s) {
             // The messages' size is the smallest offset outside them, one past their last byte.
             Put32(b, Find(s, kHashes).m_start + 4,
                   static_cast<std::uint32_t>(Find(s, kMessages).m_size));
         }},
        {"a table out of order", VORN_CATALOG_QM,
         [](std::string& b, auto& s) { Put32(b, Find(s, kHashes).m_start, 0xfffffff0u); }},
        {"a field of unknown kind", VORN_CATALOG_QM,
         [](std::string& b, auto& s) { b[FirstMessage(b, s)] = '\x2a'; }},
        {"a translation of an odd number of bytes", VORN_CATALOG_QM,
         [](std::string& b, auto& s) {
             // One byte of field tag comes before the length. The text is UTF-16, two bytes a
             // unit, so its length is even and one less is odd.
             const std::size_t length = FirstMessage(b, s) + 1;
             Put32(b, length, Get32(b, length) - 1);
         }},
        {"a translation longer than the messages", VORN_CATALOG_QM,
         [](std::string& b, auto& s) { Put32(b, FirstMessage(b, s) + 1, 0x7ffffffe); }},
        {"the last message without its end", VORN_CATALOG_QM,
         [](std::string& b, auto& s) { b[Find(s, kMessages).End() - 1] = '\x03'; }},
        {"a table of no contexts", VORN_CATALOG_COMPRESSED_QM,
         [](std::string& b, auto& s) { b[Find(s, kContexts).m_start + 1] = '\0'; }},
        {"a context bucket past the names", VORN_CATALOG_COMPRESSED_QM,
         [](std::string& b, auto& s) {
             const std::size_t start = Find(s, kContexts).m_start;
             // The count of buckets takes two bytes, high one first. Reading the low one is enough
             // while the count stays under 256.
             const std::size_t buckets = static_cast<unsigned char>(b[start + 1]);
             // All the buckets are spoiled, so it does not matter which one a context's name falls
             // in. Bucket 0 is at bytes 2 and 3 of the section, bucket 1 at 4 and 5.
             for (std::size_t i = 0; i < buckets; ++i) {
                 b[start + 2 + 2 * i] = '\x7f';
                 b[start + 3 + 2 * i] = '\x7f';
             }
         }},
    };
    for (const auto& c : cases) {
        // Read afresh for each case, so that no damage carries over to the next.
        std::string bytes = ReadFile(c.m_file);
        const std::vector<Section> sections = SectionsOf(bytes);
        // Guards the lookups in the damages, which need sections to work on.
        ASSERT_GE(sections.size(), 4u) << c.m_name;
        c.m_damage(bytes, sections);
        ExpectNothing(QmCatalog(bytes), c.m_name);
    }
}

TEST(QmCatalog, AFileCutAnywhereGivesNothingButWholeSections) {
    for (const QmFile& file : kFiles) {
        const std::string whole = ReadFile(file.m_path);
        const std::vector<Section> sections = SectionsOf(whole);
        // The magic number alone, 16 bytes, also counts as a whole cut, one with no sections after
        // it.
        std::vector<std::size_t> ends = {16};
        for (const Section& section : sections)
            ends.push_back(section.End());
        const std::size_t messagesEnd = Find(sections, kMessages).End();
        for (std::size_t size = 0; size < whole.size(); ++size) {
            // A copy of just these bytes, so that a read past the cut does not quietly land on the
            // rest of the file.
            const std::string cut = whole.substr(0, size);
            const QmCatalog catalog(cut);
            // Only a cut inside a section or the magic number must make the catalog invalid. At a
            // border the test leaves IsValid open and looks at the answer alone.
            const bool wholeSections = std::find(ends.begin(), ends.end(), size) != ends.end();
            if (!wholeSections) {
                EXPECT_FALSE(catalog.IsValid()) << file.m_name << " cut to " << size;
            }
            // The table of contexts and the plural rules may go; what stays
            // says what it said.
            const bool translated = wholeSections && size >= messagesEnd;
            EXPECT_EQ(catalog.Find("Window", "Speed"), translated ? "Drehzahl" : "")
                << file.m_name << " cut to " << size;
        }
    }
}

} // namespace
} // namespace vorn::language
