/*
 * Builds small packed bitmaps, a header followed by a colour table and pixels, and checks what
 * CDib makes of them when they are attached, drawn, written and read back. Memory attached by
 * pointer is used in place, so the fixture keeps the block alive beside the object. Drawing goes
 * to a RecordingPage, whose list of operations shows what was drawn and in which order. Bad blocks
 * and hostile files are loaded after a good bitmap, so that a failure must empty the object as
 * well as return false. The messages those failures raise are gathered in order and compared once
 * the loop is done.
 */
#include "print/dib.h"

#include <cstring>
#include <limits>
#include <sstream>
#include <streambuf>

#include <gtest/gtest.h>

#include "allocation_watch.h"
#include "dib_builder.h"
#include "platform/page/recording_page.h"
#include "print_fixture.h"

using vorn::CDib;
using namespace vorn::page;

namespace {

class DibTest : public PrintTest {
protected:
    // Attaches a copy kept by the test, as the window attaches resource data.
    bool Attach(const Bytes& packed) {
        // The assignment may free or overwrite the bytes an earlier attachment points at, so the
        // object must not be used again until the next line has attached the new block.
        m_block = packed;
        return m_dib.AttachMemory(m_block.data(), m_block.size());
    }

    // Declared before m_dib and therefore destroyed after it: the object must not outlive the
    // bytes it points into.
    Bytes m_block;
    CDib m_dib;
};

// Attached bitmaps: how the header decides the colour table, the palette and
// where the pixels start.
struct LayoutCase {
    const char* m_name;
    InfoHeaderFields m_fields;
    // Chosen apart from the expected count, so that a case can hold a table of another length than
    // the header asks for.
    std::size_t m_nTableEntries; // in the block
    std::size_t m_nPixelBytes;   // in the block
    int m_nExpectedEntries;
    // Either the size stated in the header or, when that is 0, the padded row length times the
    // number of rows.
    std::uint32_t m_nExpectedImageSize;
};

// The header fields run: header size, width, height, planes, bit count, compression, image size,
// colours used. Rows are padded to 4 bytes: three pixels of 8 bits are 24 bits, so 4 bytes, and
// three such rows make the 12 bytes of the 256-entry case. Five pixels of 2 bits are 10 bits and
// still take 4 bytes.
const LayoutCase kLayoutCases[] = {
    // 2266 x 24 bits = 54,384 bits = 1,699.5 words -> 1,700 words = 6,800 bytes a row.
    {"zero_image_size_24_bit_from_rows", {40, 2266, 2, 1, 24, 0, 0, 0}, 0, 13600, 0, 13600},
    {"stated_image_size_is_taken", {40, 2, 2, 1, 24, 0, 20, 0}, 0, 20, 0, 20},
    {"colours_used_on_24_bit_gives_a_table", {40, 2, 2, 1, 24, 0, 0, 3}, 3, 16, 3, 16},
    {"one_bit_has_two_entries", {40, 8, 1, 1, 1, 0, 0, 0}, 2, 4, 2, 4},
    {"four_bit_has_sixteen_entries", {40, 2, 1, 1, 4, 0, 0, 0}, 16, 4, 16, 4},
    {"eight_bit_has_256_entries", {40, 3, 3, 1, 8, 0, 0, 0}, 256, 12, 256, 12},
    {"colours_used_overrides_the_bit_count", {40, 3, 1, 1, 8, 0, 0, 5}, 5, 4, 5, 4},
    {"sixteen_bit_has_none", {40, 3, 1, 1, 16, 0, 0, 0}, 0, 8, 0, 8},
    {"thirty_two_bit_has_none", {40, 3, 1, 1, 32, 0, 0, 0}, 0, 12, 0, 12},
    {"unusual_bit_count_keeps_none", {40, 5, 1, 1, 2, 0, 0, 0}, 0, 4, 0, 4},
    {"top_down_rows_count_as_rows", {40, 1, -3, 1, 24, 0, 0, 0}, 0, 12, 0, 12},
};

TEST_F(DibTest, AttachedHeaderDecidesTableAndPixels) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.m_name);
        ASSERT_TRUE(Attach(PackedDib(c.m_fields, c.m_nTableEntries, c.m_nPixelBytes)));
        EXPECT_EQ(m_dib.ColorEntries(), c.m_nExpectedEntries);
        EXPECT_EQ(m_dib.ImageSize(), c.m_nExpectedImageSize);
        const DibView view = m_dib.View();
        // Comparing addresses rather than contents proves that the view points into the attached
        // block and is no copy. The table starts right behind the 40-byte header, even when it has
        // no entries.
        EXPECT_EQ(view.m_colorTable.data(), m_block.data() + 40);
        // An entry takes 4 bytes: with 256 entries the pixels start at 40 + 1024 = 1064, with none
        // at 40.
        EXPECT_EQ(view.m_bits.data(), m_block.data() + 40 + 4 * c.m_nExpectedEntries);
        EXPECT_EQ(view.m_bits.size(), c.m_nExpectedImageSize);
        EXPECT_EQ(m_dib.Palette().has_value(), c.m_nExpectedEntries > 0);
        // A negative height marks rows stored from the top down; the dimensions give it without
        // the sign, so -3 becomes 3.
        EXPECT_EQ(m_dib.GetDimensions(),
                  (Size{c.m_fields.m_nWidth, std::abs(c.m_fields.m_nHeight)}));
    }
}

TEST_F(DibTest, PaletteHoldsTheTableColours) {
    ASSERT_TRUE(Attach(PackedDib({40, 4, 1, 1, 8, 0, 0, 0}, 256, 4)));
    ASSERT_TRUE(m_dib.Palette().has_value());
    const vorn::LogPalette& palette = *m_dib.Palette();
    EXPECT_EQ(palette.m_nVersion, 0x300);
    // Stops the test here if the table is short, because entries 0 and 10 are indexed below.
    ASSERT_EQ(palette.m_entries.size(), 256u);
    // Table entry i holds blue 3i, green 3i + 1, red 3i + 2.
    EXPECT_EQ(palette.m_entries[0], (PaletteEntry{2, 1, 0, 0}));
    // The table stores blue first and the palette red first, so entry 10, stored as 30, 31, 32,
    // must come out as 32, 31, 30.
    EXPECT_EQ(palette.m_entries[10], (PaletteEntry{32, 31, 30, 0}));
}

// A bit count of 2 has no table size of its own. The 256 entries of the bitmap attached before
// must not survive as its count or its palette.
TEST_F(DibTest, UnusualBitCountAfterAPaletteHasNone) {
    ASSERT_TRUE(Attach(PackedDib({40, 4, 1, 1, 8, 0, 0, 0}, 256, 4)));
    ASSERT_EQ(m_dib.ColorEntries(), 256);
    ASSERT_TRUE(Attach(PackedDib({40, 5, 1, 1, 2, 0, 0, 0}, 0, 4)));
    EXPECT_EQ(m_dib.ColorEntries(), 0);
    EXPECT_FALSE(m_dib.Palette().has_value());
}

// Attachments that cannot be used: the message, false, and an empty object
// that draws nothing.
struct BadAttachCase {
    const char* m_name;
    Bytes m_block;
};

TEST_F(DibTest, UnusableAttachmentIsRefused) {
    // The limits are set close where that matters. Two pixels of 24 bits are 6 bytes, padded to 8,
    // so two rows need 16 bytes and 15 is one short. An 8-bit table needs 1024 bytes and the
    // pixels 8, but 255 entries leave the block 4 bytes short. With 0xFFFFFFFF colours the table
    // size does not fit in 32 bits, so a wrapped product must not pass the check.
    const BadAttachCase cases[] = {
        {"core_header_of_12_bytes", PackedDib({12, 2, 2, 1, 24, 0, 0, 0}, 0, 16)},
        {"v5_header_of_124_bytes", PackedDib({124, 2, 2, 1, 24, 0, 0, 0}, 0, 200)},
        {"shorter_than_a_header", Bytes(39, 0)},
        {"pixels_past_the_block", PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 15)},
        {"stated_image_size_past_the_block", PackedDib({40, 2, 2, 1, 24, 0, 1000, 0}, 0, 16)},
        {"table_past_the_block", PackedDib({40, 2, 2, 1, 8, 0, 0, 0}, 255, 8)},
        {"colours_used_past_the_block", PackedDib({40, 2, 2, 1, 24, 0, 0, 0xFFFFFFFF}, 0, 16)},
        {"zero_width", PackedDib({40, 0, 2, 1, 24, 0, 0, 0}, 0, 16)},
        {"negative_width", PackedDib({40, -2, 2, 1, 24, 0, 0, 0}, 0, 16)},
        {"zero_height", PackedDib({40, 2, 0, 1, 24, 0, 0, 0}, 0, 16)},
        {"rows_overflow_32_bits", PackedDib({40, 0x7FFFFFFF, 0x7FFFFFFF, 1, 32, 0, 0, 0}, 0, 16)},
    };
    std::vector<std::string> expected;
    for (const BadAttachCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        // A good bitmap first, so that the failure must also clear it.
        ASSERT_TRUE(Attach(PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 16)));
        // Attach has already replaced the good block, so an object that kept its old pointers
        // would now refer to bytes that are gone or changed.
        EXPECT_FALSE(Attach(c.m_block));
        expected.emplace_back("AttachMemory error");
        EXPECT_TRUE(m_dib.IsEmpty());
        EXPECT_EQ(m_dib.GetDimensions(), (Size{0, 0}));
        // A new page for each case, so that an operation recorded in one cannot be blamed on the
        // next.
        RecordingPage page;
        EXPECT_FALSE(m_dib.Draw(page, 0, 0, 100, -100));
        EXPECT_TRUE(page.Ops().empty());
    }
    ExpectMessages(expected);
}

TEST_F(DibTest, OwnedBlockIsTakenAndReleased) {
    const Bytes packed = PackedDib({40, 2, 2, 1, 8, 0, 0, 2}, 2, 8);
    auto block = std::make_unique<std::uint8_t[]>(packed.size());
    std::memcpy(block.get(), packed.data(), packed.size());
    // Noted before the move, which leaves the unique_ptr null.
    const std::uint8_t* address = block.get();
    ASSERT_TRUE(m_dib.AttachMemory(std::move(block), packed.size()));
    // The object works on the very block it was given: the table is at the same address plus the
    // 40 header bytes.
    EXPECT_EQ(m_dib.View().m_colorTable.data(), address + 40);
    EXPECT_EQ(m_dib.ColorEntries(), 2);
    m_dib.Reset(); // the address sanitizer sees a leak or a double free here
    EXPECT_TRUE(m_dib.IsEmpty());
    EXPECT_EQ(m_dib.ImageSize(), 0u);
    EXPECT_EQ(m_dib.ColorEntries(), 0);
}

TEST_F(DibTest, DrawStretchesTheWholePictureWithoutBlending) {
    // Three pixels of 24 bits are 9 bytes, padded to 12; two rows give the 24 pixel bytes expected
    // below.
    ASSERT_TRUE(Attach(PackedDib({40, 3, 2, 1, 24, 0, 0, 0}, 0, 24)));
    RecordingPage page;
    EXPECT_TRUE(m_dib.Draw(page, 100, -200, 3000, -2000));
    ASSERT_EQ(page.Ops().size(), 2u); // no palette to select
    EXPECT_EQ(page.OpsOf<StretchModeOp>().at(0).m_mode, StretchMode::ColorOnColor);
    const BitmapOp op = page.OpsOf<BitmapOp>().at(0);
    // The target rectangle arrives unchanged, with its negative height: y falls towards the bottom
    // of the page.
    EXPECT_EQ((std::array{op.x, op.y, op.m_nWidth, op.m_nHeight}),
              (std::array{100, -200, 3000, -2000}));
    EXPECT_EQ(op.m_nSourceWidth, 3);
    EXPECT_EQ(op.m_nSourceHeight, 2);
    EXPECT_EQ(op.m_nBitsBytes, 24u);
    EXPECT_EQ(op.m_mode, StretchMode::ColorOnColor);
}

TEST_F(DibTest, DrawSelectsThePaletteInTheBackground) {
    // Colours used is 4, which replaces the 256 entries that 8 bits would give, so a palette of
    // four is expected.
    ASSERT_TRUE(Attach(PackedDib({40, 4, 1, 1, 8, 0, 0, 4}, 4, 4)));
    RecordingPage page;
    EXPECT_TRUE(m_dib.Draw(page, 0, 0, 10, -10));
    ASSERT_EQ(page.Ops().size(), 3u);
    // std::get throws if the first operation is of another kind, so this also checks that the
    // palette is selected before the bitmap is drawn.
    const PaletteOp palette = std::get<PaletteOp>(page.Ops()[0]);
    EXPECT_TRUE(palette.m_bBackground);
    EXPECT_EQ(palette.m_entries.size(), 4u);
    EXPECT_TRUE(page.OpsOf<RealizeOp>().empty()); // realising is UsePalette's
}

TEST_F(DibTest, UsePaletteRealisesOnlyAPalette) {
    RecordingPage page;
    ASSERT_TRUE(Attach(PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 16)));
    // Without a colour table there is nothing to realise: the answer is 0 and the page is left
    // alone.
    EXPECT_EQ(m_dib.UsePalette(page, false), 0);
    EXPECT_TRUE(page.Ops().empty());

    ASSERT_TRUE(Attach(PackedDib({40, 4, 1, 1, 4, 0, 0, 0}, 16, 4)));
    // Returns the number of palette entries; the false passed here is the background flag found in
    // the recorded operation.
    EXPECT_EQ(m_dib.UsePalette(page, false), 16);
    const auto palettes = page.OpsOf<PaletteOp>();
    ASSERT_EQ(palettes.size(), 1u);
    EXPECT_FALSE(palettes[0].m_bBackground);
    EXPECT_EQ(page.OpsOf<RealizeOp>().size(), 1u);
}

// Reading and writing files.

std::string FileOf(const Bytes& packed, std::uint32_t headerBytes) {
    // The second argument is the number of bytes between the 14-byte file header and the pixels:
    // 40 gives a pixel offset of 54, and a colour table must be counted in as well.
    return AsString(BmpFile(packed, headerBytes));
}

TEST_F(DibTest, WrittenFileHasNoSizeAndReadsBack) {
    struct {
        const char* m_name;
        Bytes m_packed;
        std::size_t m_nEntries;
    } cases[] = {
        {"eight_bit_with_table", PackedDib({40, 3, 2, 1, 8, 0, 0, 0}, 256, 8), 256},
        {"twenty_four_bit", PackedDib({40, 5, 3, 1, 24, 0, 0, 0}, 0, 48), 0},
        {"twenty_four_bit_with_colours_used", PackedDib({40, 1, 1, 1, 24, 0, 0, 2}, 2, 4), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        ASSERT_TRUE(Attach(c.m_packed));
        std::stringstream file;
        ASSERT_TRUE(m_dib.Write(file));

        const std::string written = file.str();
        // A written file is the 14-byte file header followed by the packed block, byte for byte.
        ASSERT_EQ(written.size(), 14 + c.m_packed.size());
        EXPECT_EQ(written.substr(0, 2), "BM");
        EXPECT_EQ(written.substr(2, 8), std::string(8, '\0')); // file size and reserved: 0
        std::uint32_t offBits = 0;
        std::memcpy(&offBits, written.data() + 10, 4);
        // With 256 entries the offset is 14 + 40 + 1024 = 1078; without a table it is 54.
        EXPECT_EQ(offBits, 14 + 40 + 4 * c.m_nEntries);
        EXPECT_EQ(written.substr(14), AsString(c.m_packed));

        CDib copy;
        file.seekg(0);
        ASSERT_TRUE(copy.Read(file));
        EXPECT_EQ(copy.ColorEntries(), m_dib.ColorEntries());
        EXPECT_EQ(copy.ImageSize(), m_dib.ImageSize());
        const vorn::BitmapInfoHeader read = copy.Header();
        const vorn::BitmapInfoHeader attached = m_dib.Header();
        EXPECT_EQ(std::memcmp(&read, &attached, 40), 0);
        const DibView a = m_dib.View();
        const DibView b = copy.View();
        // The form of std::equal with both ends also fails when the lengths differ, so a table or
        // pixel block cut short is noticed.
        EXPECT_TRUE(std::equal(a.m_colorTable.begin(), a.m_colorTable.end(), b.m_colorTable.begin(),
                               b.m_colorTable.end()));
        EXPECT_TRUE(std::equal(a.m_bits.begin(), a.m_bits.end(), b.m_bits.begin(), b.m_bits.end()));
        EXPECT_EQ(copy.Palette().has_value(), c.m_nEntries > 0);
    }
}

TEST_F(DibTest, ReadStartsAtTheStreamsPosition) {
    const Bytes packed = PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 16);
    std::stringstream file("something before the bitmap" + FileOf(packed, 40));
    // The text in front is 27 characters long, so the stream now stands on "BM". The pixel offset
    // in the file counts from there, not from the start of the stream.
    file.seekg(27);
    ASSERT_TRUE(m_dib.Read(file));
    EXPECT_EQ(m_dib.GetDimensions(), (Size{2, 2}));
    // Pixel byte i holds i, so a read that began at the wrong place shows up as another value.
    EXPECT_EQ(m_dib.View().m_bits[5], 5);
}

TEST_F(DibTest, ReadTakesPixelsAfterTheWholeHeaderBlock) {
    // The pixel offset leaves 8 bytes between the table and the pixels; the
    // pixels are read from the pixel offset and the 8 bytes are kept with
    // the header.
    const Bytes packed =
        Concat({InfoHeader({40, 2, 2, 1, 24, 0, 0, 0}), Bytes(8, 0xEE), Pixels(16)});
    // The 48 bytes are the 40 of the header and the 8 of filler, which puts the pixels at 62.
    std::stringstream file(FileOf(packed, 48));
    ASSERT_TRUE(m_dib.Read(file));
    // Would be 0xEE if the pixels were taken straight after the 40-byte header.
    EXPECT_EQ(m_dib.View().m_bits[0], 0);
    EXPECT_EQ(m_dib.View().m_bits[15], 15);
}

// Files that must not be believed: each one answers "Read error", leaves the
// object empty, and allocates no more than the file holds.
struct HostileCase {
    const char* m_name;
    std::string m_file;
};

std::vector<HostileCase> HostileFiles() {
    const Bytes good = PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 16);
    const std::string goodFile = FileOf(good, 40);
    std::string wrongMagic = goodFile;
    wrongMagic[1] = 'A';
    // Several numbers are picked to wrap in 32 bits: 0x40000000 colours of 4 bytes, or a row of
    // 0x40000000 pixels of 4 bytes, come to exactly 2^32 and would look like 0. An offset of 53 is
    // one below the two headers, 14 + 40. Cutting the file at 40 bytes leaves 26 of the 40 header
    // bytes. The most negative height has no positive counterpart in 32 bits, so its sign cannot
    // simply be dropped.
    return {
        {"empty", ""},
        {"shorter_than_the_file_header", goodFile.substr(0, 13)},
        {"wrong_magic", wrongMagic},
        {"pixel_offset_inside_the_file_header", AsString(Concat({FileHeader(10), good}))},
        {"pixel_offset_below_54", AsString(Concat({FileHeader(53), good}))},
        {"pixel_offset_past_the_end", AsString(Concat({FileHeader(0xFFFFFFF0), good}))},
        {"header_block_cut_short", goodFile.substr(0, 40)},
        {"core_header", FileOf(PackedDib({12, 2, 2, 1, 24, 0, 0, 0}, 0, 16), 40)},
        {"huge_header_size_field",
         FileOf(PackedDib({0xFFFFFFFF, 2, 2, 1, 24, 0, 0, 0}, 0, 16), 40)},
        {"image_size_larger_than_the_file",
         FileOf(PackedDib({40, 2, 2, 1, 24, 0, 0xFFFFFFFF, 0}, 0, 16), 40)},
        {"pixels_one_byte_short", FileOf(PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 15), 40)},
        {"colours_used_larger_than_the_file",
         FileOf(PackedDib({40, 2, 2, 1, 8, 0, 0, 0x40000000}, 0, 16), 40)},
        {"table_past_the_header_block", FileOf(PackedDib({40, 2, 2, 1, 8, 0, 0, 0}, 0, 16), 40)},
        {"width_times_height_overflows",
         FileOf(PackedDib({40, 0x7FFFFFFF, 0x7FFFFFFF, 1, 32, 0, 0, 0}, 0, 16), 40)},
        {"rows_past_4_gib", FileOf(PackedDib({40, 0x40000000, 4, 1, 32, 0, 0, 0}, 0, 16), 40)},
        {"negative_width", FileOf(PackedDib({40, -2, 2, 1, 24, 0, 0, 0}, 0, 16), 40)},
        {"zero_height", FileOf(PackedDib({40, 2, 0, 1, 24, 0, 0, 0}, 0, 16), 40)},
        {"most_negative_height",
         FileOf(PackedDib({40, 1, std::numeric_limits<std::int32_t>::min(), 1, 24, 0, 0, 0}, 0, 16),
                40)},
    };
}

TEST_F(DibTest, HostileFileIsRefused) {
    std::vector<std::string> expected;
    for (const HostileCase& c : HostileFiles()) {
        SCOPED_TRACE(c.m_name);
        std::stringstream good(FileOf(PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 16), 40));
        // Fills the object first, so that the checks for emptiness below show that the failed read
        // cleared it.
        ASSERT_TRUE(m_dib.Read(good));
        std::stringstream file(c.m_file);
        expected.emplace_back("Read error");
        {
            // The watch lives in its own block around the one read, which keeps the building of
            // the test files out of the measurement.
            AllocationWatch watch;
            EXPECT_FALSE(m_dib.Read(file));
            // Beyond the file's bytes only bookkeeping (the captured message).
            EXPECT_LE(watch.Largest(), c.m_file.size() + 4096);
        }
        EXPECT_TRUE(m_dib.IsEmpty());
        EXPECT_EQ(m_dib.ImageSize(), 0u);
        EXPECT_EQ(m_dib.ColorEntries(), 0);
        EXPECT_FALSE(m_dib.Palette().has_value());
    }
    ExpectMessages(expected);
}

// A file of `size` bytes of which only the first `readable` can be read: the
// next read throws, as a file on a lost network share would.
class FailingBuffer : public std::streambuf {
public:
    // Only the readable part is stored, but the full size is remembered, so a caller asking for
    // the length is told that the whole file is there.
    FailingBuffer(const std::string& file, std::size_t readable)
        : m_data(file.substr(0, readable)), m_nSize(static_cast<off_type>(file.size())) {
        setg(m_data.data(), m_data.data(), m_data.data() + m_data.size());
    }

protected:
    // Called once the get area is used up, which is where the readable part ends.
    int_type underflow() override { throw std::runtime_error("the file went away"); }
    pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode which) override {
        // m_nPos is the position in the pretended file, kept by seekpos and xsgetn; it can lie
        // beyond the stored bytes, where the get pointer cannot follow.
        const off_type base = dir == std::ios::beg ? 0 : dir == std::ios::cur ? m_nPos : m_nSize;
        return seekpos(base + off, which);
    }
    pos_type seekpos(pos_type pos, std::ios::openmode) override {
        const off_type at = pos;
        // Standing exactly at the end is allowed, since that is how a length is measured.
        if (at < 0 || at > m_nSize) {
            return pos_type(off_type(-1));
        }
        m_nPos = at;
        // A seek past the readable part succeeds but leaves the get area empty: with 60 readable
        // bytes, position 65 is clamped to 60 and the next read throws.
        const off_type readable = std::min<off_type>(at, static_cast<off_type>(m_data.size()));
        setg(m_data.data(), m_data.data() + readable, m_data.data() + m_data.size());
        return pos;
    }
    std::streamsize xsgetn(char* s, std::streamsize n) override {
        // The base version copies what the get area holds and then asks for more, which ends in
        // underflow. When that throws, m_nPos keeps its old value.
        const std::streamsize got = std::streambuf::xsgetn(s, n);
        m_nPos += got;
        return got;
    }

private:
    std::string m_data;
    off_type m_nSize;
    off_type m_nPos = 0;
};

TEST_F(DibTest, FailingFileReachesTheCaller) {
    const std::string file = FileOf(PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 16), 40);
    // The file has 70 bytes with the pixels from 54 on, so six pixel bytes can be read before the
    // failure.
    FailingBuffer buffer(file, 60); // fails inside the pixels
    std::istream in(&buffer);
    // An istream catches what its buffer throws and sets badbit. With badbit in the exception mask
    // it throws the original exception on, so the caller gets the runtime_error itself.
    in.exceptions(std::ios::badbit);
    EXPECT_THROW(m_dib.Read(in), std::runtime_error);
    EXPECT_TRUE(m_dib.IsEmpty());
}

// A device that takes nothing.
class FullBuffer : public std::streambuf {
protected:
    // There is no put area, so the first character written already comes here and is refused.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST_F(DibTest, WriteFailsOnAnEmptyObjectOrAFailingStream) {
    std::stringstream file;
    EXPECT_FALSE(m_dib.Write(file));
    EXPECT_TRUE(file.str().empty());

    ASSERT_TRUE(Attach(PackedDib({40, 2, 2, 1, 24, 0, 0, 0}, 0, 16)));
    FullBuffer full;
    std::ostream quiet(&full);
    EXPECT_FALSE(m_dib.Write(quiet));
    std::ostream throwing(&full);
    // Now the stream itself throws when the write fails; Write must turn that into false and the
    // same message.
    throwing.exceptions(std::ios::badbit | std::ios::failbit);
    EXPECT_FALSE(m_dib.Write(throwing));
    ExpectMessages({"write error", "write error", "write error"});
}

TEST_F(DibTest, SerializeStoresAndLoads) {
    ASSERT_TRUE(Attach(PackedDib({40, 3, 1, 1, 8, 0, 0, 0}, 256, 4)));
    std::stringstream archive;
    // The flag chooses the direction: true writes to the stream, false reads from it.
    ASSERT_TRUE(m_dib.Serialize(archive, true));
    archive.seekg(0);
    CDib loaded;
    ASSERT_TRUE(loaded.Serialize(archive, false));
    EXPECT_EQ(loaded.ColorEntries(), 256);
    EXPECT_EQ(loaded.GetDimensions(), (Size{3, 1}));
}

} // namespace
