#pragma once
// CDib: one device-independent bitmap in the packed layout of the bitmap file
// format: a 40-byte information header, a colour table of 4-byte entries
// (blue, green, red, 0) and the pixel rows.
//
//   bitmap resource -> AttachMemory (the object points into it) -> Draw on
//   a page, stretched
//   bitmap file -> Read (the object owns copies) -> Draw / Write
//
// The object either points into a block that someone else keeps alive or
// owns what it holds; Reset releases what it owns. Every size is checked
// against the bytes really there before anything is read: a bitmap that
// does not fit its block or file is refused and the object stays empty.
// Palettes are kept as data (there is no palette hardware to select into).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "platform/page/page.h"

namespace vorn {

// The 40-byte information header, field by field as it is stored.
struct BitmapInfoHeader {
    std::uint32_t m_nSize = 0;
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0; // positive: bottom row first
    std::uint16_t m_nPlanes = 0;
    std::uint16_t m_nBitCount = 0;
    std::uint32_t m_nCompression = 0; // 0: uncompressed
    std::uint32_t m_nSizeImage = 0;   // 0: computed from the rows
    std::int32_t m_nXPelsPerMeter = 0;
    std::int32_t m_nYPelsPerMeter = 0;
    std::uint32_t m_nClrUsed = 0; // 0: the bit count decides
    std::uint32_t m_nClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

inline constexpr std::uint32_t kBitmapInfoHeaderSize = 40;
inline constexpr std::uint32_t kBitmapFileHeaderSize = 14;
inline constexpr std::uint16_t kBitmapFileType = 0x4D42; // "BM"

// A logical palette made from a colour table.
struct LogPalette {
    std::uint16_t m_nVersion = 0x300;
    std::vector<page::PaletteEntry> m_entries;
};

// Bytes in one pixel row: bit count x width, rounded up to whole 32-bit words.
std::uint64_t DibRowBytes(std::uint32_t width, unsigned bitCount);

class CDib {
public:
    CDib() = default;
    ~CDib();
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Releases what the object owns and empties it.
    void Reset();

    // Takes the packed bitmap of `size` bytes at `pPacked`; the caller keeps
    // the block alive while the object uses it. "AttachMemory error" and
    // false when the header is not the 40-byte kind or the colour table and
    // pixels do not fit the block.
    bool AttachMemory(const void* pPacked, std::size_t size);
    // The same, and the block is the object's from then on (also on failure).
    bool AttachMemory(std::unique_ptr<std::uint8_t[]> block, std::size_t size);

    // Width and height in pixels; (0, 0) when empty.
    page::Size GetDimensions() const;

    // Selects the palette (as a background palette when asked) and realises
    // it; the entries the page mapped, 0 without a palette.
    int UsePalette(page::Page& page, bool bBackground);

    // The whole picture stretched into (x, y, width, height); false when empty.
    bool Draw(page::Page& page, int x, int y, int width, int height) const;

    // A bitmap file from the stream's current position to its end. "Read
    // error" and false, the object empty, for anything but a whole bitmap
    // with a 40-byte header. The stream must be seekable, so its real size
    // is known. Exceptions the caller enabled on the stream pass through.
    bool Read(std::istream& file);

    // The bitmap as a file: file header (file size 0), header, colour table
    // and pixels. "write error" and false when the stream fails or the object
    // is empty.
    bool Write(std::ostream& file) const;

    // Flushes the stream, then writes the bitmap when storing, else reads it.
    bool Serialize(std::iostream& file, bool bStoring);

    bool IsEmpty() const { return m_pHeader == nullptr; }
    BitmapInfoHeader Header() const;
    std::uint32_t ImageSize() const { return m_imageSize; }
    int ColorEntries() const { return m_colorEntries; }
    const std::optional<LogPalette>& Palette() const { return m_hPalette; }
    // The header's fields, colour table and pixels as a page draws them.
    page::DibView View() const;

private:
    // Checks the header at m_pHeader, in a block of `size` bytes, and takes
    // its image size; false when the header is not the 40-byte kind, has no
    // pixels, or claims more colours than the block holds.
    bool ParseHeader(std::size_t size);
    void CountColorEntries(unsigned bitCount);
    bool MakePalette();
    bool Attach(const std::uint8_t* pPacked, std::size_t size);

    const std::uint8_t* m_pColorTable = nullptr;
    const std::uint8_t* m_pBits = nullptr;
    const std::uint8_t* m_pHeader = nullptr;       // null when empty
    std::unique_ptr<std::uint8_t[]> m_headerAlloc; // the header's block, when owned
    std::unique_ptr<std::uint8_t[]> m_bitsAlloc;   // the pixels' own block, when owned
    std::uint32_t m_imageSize = 0;
    int m_colorEntries = 0;
    std::optional<LogPalette> m_hPalette;
};

} // namespace vorn
