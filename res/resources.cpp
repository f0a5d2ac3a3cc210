#include "res/resources.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include <QResource>

#include "res/bitmap_catalog.h"
#include "res/cursor_art.h"
#include "res/dib.h"
#include "res/resource_ids.h"

namespace vorn::res {
namespace {

struct StringEntry {
    int m_nId;
    std::string_view m_strText;
};

// In English; the window translates each in the context "VornDialog".
constexpr std::array<StringEntry, 3> kStringTable = {{
    //: The window's context menu.
    {kIdsAboutBox, QT_TRANSLATE_NOOP("VornDialog", "&About Vorne...")},
    //: The window's context menu.
    {kIdsLicense, QT_TRANSLATE_NOOP("VornDialog", "&License...")},
    //: The two faces of one button 91 dialog units wide, split at the line feed: it opens the
    //: estimator, then closes it. Keep the line feed.
    {kIdsMoreLess, QT_TRANSLATE_NOOP("VornDialog", "Open Estimator>>>\n<<< Close Estimator")},
}};

QString BitmapPath(int id) {
    return QStringLiteral(":/vorn/bitmaps/%1.bmp").arg(id);
}

// Reads an embedded bitmap file once and keeps its packed bitmap for the
// rest of the process, so that callers may keep pointers into it.
QByteArray LoadPacked(int id) {
    static std::mutex mutex;
    static std::map<int, QByteArray> cache;

    const std::lock_guard lock(mutex);
    if (const auto it = cache.find(id); it != cache.end()) {
        return it->second;
    }
    const QResource resource(BitmapPath(id));
    const QByteArray data = resource.uncompressedData();
    if (data.size() <= kBmpFileHeaderSize || !data.startsWith("BM")) {
        return {};
    }
    // The bitmaps are embedded uncompressed, so their bytes are the
    // program's own memory and are used where they lie.
    const QByteArray packed = resource.compressionAlgorithm() == QResource::NoCompression
                                  ? QByteArray::fromRawData(data.constData() + kBmpFileHeaderSize,
                                                            data.size() - kBmpFileHeaderSize)
                                  : data.sliced(kBmpFileHeaderSize);
    return cache.emplace(id, packed).first->second;
}

} // namespace

QByteArray Bitmap(int id) {
    if (FindBitmapSpec(id) == nullptr) {
        return {};
    }
    return LoadPacked(id);
}

QImage BitmapImage(int id) {
    // Decoded once, like the packed bitmap itself: the image shares its
    // pixels with every copy handed out, and nobody changes them.
    static std::mutex mutex;
    static std::map<int, QImage> cache;
    const std::lock_guard lock(mutex);
    if (const auto it = cache.find(id); it != cache.end()) {
        return it->second;
    }
    const QByteArray packed = Bitmap(id);
    if (packed.isEmpty()) {
        return {};
    }
    return cache.emplace(id, DecodeDib(packed)).first->second;
}

QSize BitmapSize(int id) {
    const std::optional<DibInfoHeader> h = ReadDibInfoHeader(Bitmap(id));
    if (!h || h->m_nWidth <= 0 || h->m_nHeight == 0) {
        return {};
    }
    return {h->m_nWidth, h->m_nHeight < 0 ? -h->m_nHeight : h->m_nHeight};
}

QPixmap BitmapPixmap(int id) {
    return QPixmap::fromImage(BitmapImage(id));
}

CursorShape CursorImage(int id) {
    const CursorArt* art = FindCursorArt(id);
    if (art == nullptr) {
        return {};
    }
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < kCursorSize; ++y) {
        const std::string_view row = art->m_rows[static_cast<std::size_t>(y)];
        const int width = std::min(static_cast<int>(row.size()), kCursorSize);
        for (int x = 0; x < width; ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            if (c == 'X') {
                image.setPixel(x, y, qRgb(0, 0, 0));
            } else if (c == 'o') {
                image.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    }
    return {image, QPoint(art->m_nHotX, art->m_nHotY)};
}

QCursor Cursor(int id) {
    const CursorShape shape = CursorImage(id);
    if (shape.m_image.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(QPixmap::fromImage(shape.m_image), shape.m_hotSpot.x(), shape.m_hotSpot.y());
}

QImage IconImage(int id, int size) {
    if (id != kIdiVorn)
        return {};
    const auto* it = std::find(kIconSizes.begin(), kIconSizes.end(), size);
    if (it == kIconSizes.end())
        return {};
    // Made once: each image shares the embedded pixels and is never changed.
    static const std::array<QImage, kIconSizes.size()> images = [] {
        std::array<QImage, kIconSizes.size()> all;
        for (std::size_t i = 0; i < kIconSizes.size(); ++i) {
            const QResource pixels(QStringLiteral(":/vorn/icons/vorn_%1.bgra").arg(kIconSizes[i]));
            all[i] = IconPixelsImage(pixels.uncompressedData(), kIconSizes[i]);
        }
        return all;
    }();
    return images[static_cast<std::size_t>(it - kIconSizes.begin())];
}

namespace {

// The icon with its sizes up to `largest`, made once per size limit. The
// pixmaps keep the pixels' own format, which is what a window system takes.
QIcon IconUpTo(int id, int largest) {
    QIcon icon;
    for (int size : kIconSizes) {
        const QImage image = IconImage(id, size);
        if (!image.isNull() && size <= largest)
            icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

} // namespace

QIcon Icon(int id) {
    return IconUpTo(id, kIconSizes.back());
}

QIcon WindowIcon(int id) {
    if (id != kIdiVorn)
        return {};
    static const QIcon icon = IconUpTo(kIdiVorn, kLargestWindowIcon);
    return icon;
}

std::string_view StringResource(int id) {
    for (const StringEntry& entry : kStringTable) {
        if (entry.m_nId == id) {
            return entry.m_strText;
        }
    }
    return {};
}

} // namespace vorn::res
