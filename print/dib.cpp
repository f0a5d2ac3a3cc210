/*
 * Reads, holds, draws and writes one bitmap. Attaching and reading follow the same order: parse
 * the header, count the colours, check the sizes, then build the palette, each step using members
 * set by the one before. The header and colour table always lie together, while the pixels either
 * follow them in the same block or have a block of their own. A non-null m_pHeader is what marks
 * the object as filled, so every failed load must end in Reset.
 */
#include "print/dib.h"

#include <bit>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

#include "print/report.h"
#include "print/report_message.h"

namespace vorn {
namespace {

static_assert(std::endian::native == std::endian::little,
              "bitmap headers are read and written in the machine's byte order");

//: A picture of the report could not be read from memory.
constexpr std::string_view kAttachError = QT_TRANSLATE_NOOP("Printing", "AttachMemory error");
//: A picture of the report could not be read.
constexpr std::string_view kReadError = QT_TRANSLATE_NOOP("Printing", "Read error");
//: A picture of the report could not be written.
constexpr std::string_view kWriteError = QT_TRANSLATE_NOOP("Printing", "write error");

// The 14-byte file header, as stored: type, file size, two reserved fields,
// pixel offset.
struct FileHeader {
    // The compiler may pad after this field, so Read fills the struct field by field from the raw
    // bytes instead of copying them over it.
    std::uint16_t m_nType = 0;
    std::uint32_t m_nFileSize = 0;
    std::uint32_t m_nOffBits = 0;
};

template <typename T> T ReadLE(const std::uint8_t* p) {
    T value{};
    // Copying works at any alignment; the file header's 32-bit fields start at offsets 2 and 10.
    std::memcpy(&value, p, sizeof(T));
    return value;
}

template <typename T> void PutLE(std::uint8_t* p, T value) {
    std::memcpy(p, &value, sizeof(T));
}

// Bytes from the stream's position to its end; nullopt when the stream
// cannot tell (not seekable, or already failed).
std::optional<std::uint64_t> RemainingBytes(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1)) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    // The position is put back before the result is judged, so the caller reads on from where it
    // was. The test of the stream below also catches a failed seek.
    in.seekg(start);
    if (end == std::istream::pos_type(-1) || !in || end < start) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end - start);
}

bool ReadExactly(std::istream& in, std::uint8_t* p, std::uint64_t size) {
    in.read(reinterpret_cast<char*>(p), static_cast<std::streamsize>(size));
    // A short read is found by the count of bytes that arrived. On a stream with exceptions
    // enabled, read() may throw before this line.
    return static_cast<std::uint64_t>(in.gcount()) == size;
}

} // namespace

std::uint64_t DibRowBytes(std::uint32_t width, unsigned bitCount) {
    const std::uint64_t bits = std::uint64_t{width} * bitCount;
    // Five pixels of 24 bits are 120 bits; (120 + 31) / 32 gives 4 words, so the row takes 16
    // bytes, not 15.
    return (bits + 31) / 32 * 4;
}

CDib::~CDib() {
    Reset();
}

void CDib::Reset() {
    m_headerAlloc.reset();
    m_bitsAlloc.reset();
    m_hPalette.reset();
    m_pColorTable = nullptr;
    m_pBits = nullptr;
    m_pHeader = nullptr;
    m_imageSize = 0;
    // CountColorEntries leaves the count alone for an unknown bit count, so it has to start from 0
    // for each new bitmap.
    m_colorEntries = 0;
}

BitmapInfoHeader CDib::Header() const {
    BitmapInfoHeader header;
    if (m_pHeader != nullptr) {
        // Copied out because a packed block need not be aligned for the struct. An empty object
        // yields a header with every field 0.
        std::memcpy(&header, m_pHeader, sizeof header);
    }
    return header;
}

// Expects m_pHeader to be set already, since it reads through Header(). The size is tested first,
// so that a block shorter than 40 bytes is never read.
bool CDib::ParseHeader(std::size_t size) {
    if (size < kBitmapInfoHeaderSize) {
        return false;
    }
    const BitmapInfoHeader header = Header();
    if (header.m_nSize != kBitmapInfoHeaderSize) {
        return false;
    }
    // A picture without pixels cannot be scaled or drawn.
    if (header.m_nWidth <= 0 || header.m_nHeight == 0 ||
        header.m_nHeight == std::numeric_limits<std::int32_t>::min()) {
        // The smallest 32-bit height is refused because its negation does not fit the type, and
        // GetDimensions negates negative heights.
        return false;
    }
    // Dividing the room left avoids an overflow from multiplying the claimed count: a block of
    // 1064 bytes holds (1064 - 40) / 4 = 256 colours. The second limit keeps four times the count
    // within int.
    if (header.m_nClrUsed > (size - kBitmapInfoHeaderSize) / 4 ||
        header.m_nClrUsed > static_cast<std::uint32_t>(std::numeric_limits<int>::max() / 4)) {
        return false;
    }
    std::uint64_t imageSize = header.m_nSizeImage;
    if (imageSize == 0) {
        // Rows top-down (negative height) are as long as rows bottom-up.
        const auto height = static_cast<std::uint64_t>(
            header.m_nHeight < 0 ? -std::int64_t{header.m_nHeight} : header.m_nHeight);
        // A height of -50 counts as 50 rows. At 100 pixels of 24 bits a row takes 300 bytes, so
        // the picture takes 15000.
        imageSize =
            DibRowBytes(static_cast<std::uint32_t>(header.m_nWidth), header.m_nBitCount) * height;
        if (imageSize > std::numeric_limits<std::uint32_t>::max()) {
            return false;
        }
    }
    m_imageSize = static_cast<std::uint32_t>(imageSize);
    m_pColorTable = m_pHeader + kBitmapInfoHeaderSize;
    return true;
}

// A colour count in the header wins over the bit count. Otherwise 1, 4 and 8 bits mean a full
// table, so 8 bits give 256 entries or 1024 bytes, whereas 16 bits and up carry the colour in the
// pixel itself.
void CDib::CountColorEntries(unsigned bitCount) {
    const std::uint32_t used = Header().m_nClrUsed;
    if (used != 0) {
        m_colorEntries = static_cast<int>(used); // ParseHeader bounds it by the block
        return;
    }
    switch (bitCount) {
    case 1:
        m_colorEntries = 2;
        break;
    case 4:
        m_colorEntries = 16;
        break;
    case 8:
        m_colorEntries = 256;
        break;
    case 16:
    case 24:
    case 32:
        m_colorEntries = 0;
        break;
    default:
        break; // an unknown bit count keeps the count it had
    }
}

// False only means that there is no colour table, which is no error; the loading code ignores the
// result. The table must already be known to lie within its block, as the entries are read here.
bool CDib::MakePalette() {
    if (m_colorEntries == 0) {
        return false;
    }
    LogPalette palette;
    palette.m_entries.reserve(static_cast<std::size_t>(m_colorEntries));
    for (int i = 0; i < m_colorEntries; ++i) {
        const std::uint8_t* entry = m_pColorTable + 4 * static_cast<std::size_t>(i);
        // The table stores blue first and the palette entry takes red first: bytes 10, 20, 30, 0
        // become {30, 20, 10, 0}.
        palette.m_entries.push_back({entry[2], entry[1], entry[0], 0});
    }
    m_hPalette = std::move(palette);
    return true;
}

// Can return false with members partly set, so its callers must Reset. m_pHeader is assigned first
// because ParseHeader works through it.
bool CDib::Attach(const std::uint8_t* pPacked, std::size_t size) {
    m_pHeader = pPacked;
    if (pPacked == nullptr || !ParseHeader(size)) {
        return false;
    }
    CountColorEntries(Header().m_nBitCount);
    const std::uint64_t tableBytes = 4 * static_cast<std::uint64_t>(m_colorEntries);
    // The sum is made in 64 bits, so it cannot wrap. A 10 by 10 picture of 8 bits without a colour
    // count needs 40 + 1024 + 120 = 1184 bytes.
    if (kBitmapInfoHeaderSize + tableBytes + m_imageSize > size) {
        return false;
    }
    m_pBits = m_pColorTable + tableBytes;
    MakePalette();
    return true;
}

bool CDib::AttachMemory(const void* pPacked, std::size_t size) {
    // This frees any block the object owned, so the new pointer must not lead into that block.
    Reset();
    if (!Attach(static_cast<const std::uint8_t*>(pPacked), size)) {
        Reset();
        ShowReportMessage(PrintingText(kAttachError));
        return false;
    }
    return true;
}

bool CDib::AttachMemory(std::unique_ptr<std::uint8_t[]> block, std::size_t size) {
    Reset();
    // Ownership is taken before the check, so the Reset after a failure frees the refused block
    // too.
    m_headerAlloc = std::move(block);
    if (!Attach(m_headerAlloc.get(), size)) {
        Reset();
        ShowReportMessage(PrintingText(kAttachError));
        return false;
    }
    return true;
}

page::Size CDib::GetDimensions() const {
    if (IsEmpty()) {
        return {};
    }
    const BitmapInfoHeader header = Header();
    // A top-down bitmap has a negative height, given here as a positive one; View passes the sign
    // on, because it tells the order of the rows.
    return {header.m_nWidth, header.m_nHeight < 0 ? -header.m_nHeight : header.m_nHeight};
}

int CDib::UsePalette(page::Page& page, bool bBackground) {
    if (!m_hPalette) {
        return 0;
    }
    page.SelectPalette(m_hPalette->m_entries, bBackground);
    return page.RealizePalette();
}

page::DibView CDib::View() const {
    if (IsEmpty()) {
        return {};
    }
    const BitmapInfoHeader header = Header();
    return {header.m_nWidth,
            header.m_nHeight,
            header.m_nBitCount,
            header.m_nCompression,
            {m_pColorTable, 4 * static_cast<std::size_t>(m_colorEntries)},
            {m_pBits, m_imageSize}};
}

bool CDib::Draw(page::Page& page, int x, int y, int width, int height) const {
    if (IsEmpty()) {
        return false;
    }
    if (m_hPalette) {
        page.SelectPalette(m_hPalette->m_entries, true);
    }
    page.SetStretchMode(page::StretchMode::ColorOnColor);
    page.StretchDib(x, y, width, height, View());
    return true;
}

bool CDib::Read(std::istream& file) {
    Reset();
    try {
        const std::optional<std::uint64_t> size = RemainingBytes(file);
        std::uint8_t raw[kBitmapFileHeaderSize];
        if (!size || *size < kBitmapFileHeaderSize || !ReadExactly(file, raw, sizeof raw)) {
            ShowReportMessage(PrintingText(kReadError));
            return false;
        }
        FileHeader fileHeader;
        fileHeader.m_nType = ReadLE<std::uint16_t>(raw);
        fileHeader.m_nFileSize = ReadLE<std::uint32_t>(raw + 2);
        // Offset 10 comes after the type (2 bytes), the file size (4) and the two reserved fields
        // (4).
        fileHeader.m_nOffBits = ReadLE<std::uint32_t>(raw + 10);

        // The header block runs from here to the pixels and holds the
        // information header and the colour table; the pixels follow it.
        const std::uint64_t rest = *size - kBitmapFileHeaderSize;
        // The order of the tests matters: once the offset is known to be at least 14 + 40 = 54,
        // subtracting 14 from it cannot wrap.
        if (fileHeader.m_nType != kBitmapFileType ||
            fileHeader.m_nOffBits < kBitmapFileHeaderSize + kBitmapInfoHeaderSize ||
            fileHeader.m_nOffBits - kBitmapFileHeaderSize > rest) {
            ShowReportMessage(PrintingText(kReadError));
            return false;
        }
        // A pixel offset of 1078 gives a block of 1064 bytes: the 40-byte header and 256 colours.
        const std::size_t blockSize = fileHeader.m_nOffBits - kBitmapFileHeaderSize;
        m_headerAlloc = std::make_unique_for_overwrite<std::uint8_t[]>(blockSize);
        // Set before the block is parsed, since ParseHeader and Header() read through this
        // pointer.
        m_pHeader = m_headerAlloc.get();
        bool ok = ReadExactly(file, m_headerAlloc.get(), blockSize) && ParseHeader(blockSize);
        if (ok) {
            CountColorEntries(Header().m_nBitCount);
            // The table may end before the pixels start, so a gap between them is accepted. The
            // image size is held to the bytes left in the stream before memory for it is
            // allocated, so a huge claimed size is refused first.
            ok = kBitmapInfoHeaderSize + 4 * static_cast<std::uint64_t>(m_colorEntries) <=
                     blockSize &&
                 m_imageSize <= rest - blockSize;
        }
        if (ok) {
            MakePalette();
            m_bitsAlloc = std::make_unique_for_overwrite<std::uint8_t[]>(m_imageSize);
            m_pBits = m_bitsAlloc.get();
            ok = ReadExactly(file, m_bitsAlloc.get(), m_imageSize);
        }
        if (!ok) {
            Reset();
            ShowReportMessage(PrintingText(kReadError));
            return false;
        }
        return true;
    } catch (...) {
        // A failure of the stream itself is the caller's to handle; the
        // object is left empty.
        Reset();
        // A failed allocation leaves this way too, and no message is shown for it here.
        throw;
    }
}

bool CDib::Write(std::ostream& file) const {
    bool ok = !IsEmpty();
    if (ok) {
        try {
            const std::uint32_t tableBytes = 4 * static_cast<std::uint32_t>(m_colorEntries);
            std::uint8_t raw[kBitmapFileHeaderSize] = {};
            PutLE<std::uint16_t>(raw, kBitmapFileType);
            PutLE<std::uint32_t>(raw + 2, 0); // the file size is left 0
            // With 256 colours the offset is 14 + 40 + 1024 = 1078. It is worked out afresh
            // because the pixels are written straight after the table, even if the file read had a
            // gap there.
            PutLE<std::uint32_t>(raw + 10,
                                 kBitmapFileHeaderSize + kBitmapInfoHeaderSize + tableBytes);
            file.write(reinterpret_cast<const char*>(raw), sizeof raw);
            // One write covers header and colour table, which are adjacent in memory however the
            // bitmap was loaded.
            file.write(reinterpret_cast<const char*>(m_pHeader),
                       kBitmapInfoHeaderSize + tableBytes);
            file.write(reinterpret_cast<const char*>(m_pBits), m_imageSize);
            // Flushed before the state is tested, so that an error in writing out buffered bytes
            // counts as well.
            file.flush();
            ok = static_cast<bool>(file);
        } catch (const std::ios_base::failure&) {
            // A stream with exceptions enabled ends in the same message and result as one that
            // only sets its state; Read, by contrast, lets the exception through.
            ok = false;
        }
    }
    if (!ok) {
        ShowReportMessage(PrintingText(kWriteError));
    }
    return ok;
}

bool CDib::Serialize(std::iostream& file, bool bStoring) {
    // Pending output has to reach the file before Read measures how many bytes it holds.
    file.flush();
    return bStoring ? Write(file) : Read(file);
}

} // namespace vorn
