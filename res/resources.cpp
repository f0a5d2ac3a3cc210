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

// The language whose pictures the lookup hands out; English ("en") unless
// set. Guarded by its own lock, taken before any cache's.
struct PictureLanguage {
    std::mutex m_mutex;
    QString m_strCode = QStringLiteral("en");
};

PictureLanguage& CurrentPictureLanguage() {
    static PictureLanguage language;
    return language;
}

QString EnglishBitmapPath(int id) {
    return QStringLiteral(":/vorn/bitmaps/%1.bmp").arg(id);
}

// The embedded file of bitmap `id` in the current language: its own picture
// where the language has one, the English one otherwise (for English, the
// pseudo-language, a language without pictures and a picture without words).
QString BitmapPath(int id) {
    PictureLanguage& language = CurrentPictureLanguage();
    QString code;
    {
        const std::lock_guard lock(language.m_mutex);
        code = language.m_strCode;
    }
    const BitmapSpec* entry = FindBitmapSpec(id);
    if (code != QLatin1String("en") && entry != nullptr && entry->m_words == Words::Translated) {
        const QString own = QStringLiteral(":/vorn/bitmaps/%1/%2.bmp").arg(code).arg(id);
        if (QResource(own).isValid()) {
            return own;
        }
    }
    return EnglishBitmapPath(id);
}

// Reads an embedded bitmap file once and keeps its packed bitmap for the
// rest of the process, so that callers may keep pointers into it. Kept by
// file, so each language's picture has its own entry.
QByteArray LoadPacked(const QString& path) {
    static std::mutex mutex;
    static std::map<QString, QByteArray> cache;

    const std::lock_guard lock(mutex);
    if (const auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    const QResource resource(path);
    const QByteArray data = resource.uncompressedData();
    if (data.size() <= kBmpFileHeaderSize || !data.startsWith("BM")) {
        return {};
    }
    // The window's bitmaps are embedded uncompressed, so their bytes are the
    // program's own memory and are used where they lie; the report's
    // translated pictures are inflated once and kept.
    const QByteArray packed = resource.compressionAlgorithm() == QResource::NoCompression
                                  ? QByteArray::fromRawData(data.constData() + kBmpFileHeaderSize,
                                                            data.size() - kBmpFileHeaderSize)
                                  : data.sliced(kBmpFileHeaderSize);
    return cache.emplace(path, packed).first->second;
}

} // namespace

void SetPictureLanguage(std::string_view language) {
    PictureLanguage& current = CurrentPictureLanguage();
    const std::lock_guard lock(current.m_mutex);
    current.m_strCode = language.empty()
                            ? QStringLiteral("en")
                            : QString::fromUtf8(language.data(),
                                                static_cast<qsizetype>(language.size()));
}

QByteArray Bitmap(int id) {
    if (FindBitmapSpec(id) == nullptr) {
        return {};
    }
    return LoadPacked(BitmapPath(id));
}

QImage BitmapImage(int id) {
    if (FindBitmapSpec(id) == nullptr) {
        return {};
    }
    // Decoded once, like the packed bitmap itself: the image shares its
    // pixels with every copy handed out, and nobody changes them.
    static std::mutex mutex;
    static std::map<QString, QImage> cache;
    const QString path = BitmapPath(id);
    const std::lock_guard lock(mutex);
    if (const auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    const QByteArray packed = LoadPacked(path);
    if (packed.isEmpty()) {
        return {};
    }
    return cache.emplace(path, DecodeDib(packed)).first->second;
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
