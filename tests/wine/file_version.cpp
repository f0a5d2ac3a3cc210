#include "file_version.h"

#include <QtEndian>

namespace vorn::wine {

namespace {

// VS_VERSIONINFO: three 16-bit words (lengths, type), the key
// L"VS_VERSION_INFO" with its terminator, padding to a 32-bit boundary, then
// VS_FIXEDFILEINFO, whose first word is this signature and whose third and
// fourth hold the file version, most significant half first.
constexpr char16_t kKey[] = u"VS_VERSION_INFO";
constexpr quint32 kFixedInfoSignature = 0xFEEF04BD;
constexpr qsizetype kHeaderWords = 3 * 2;

quint32 Word32At(const QByteArray& image, qsizetype at) {
    return qFromLittleEndian<quint32>(image.constData() + at);
}

} // namespace

std::optional<QString> FileVersion(const QByteArray& image) {
    const QByteArray key(reinterpret_cast<const char*>(kKey), sizeof kKey);
    for (qsizetype at = image.indexOf(key); at >= kHeaderWords; at = image.indexOf(key, at + 1)) {
        const qsizetype header = at - kHeaderWords;
        const qsizetype fixed = header + ((kHeaderWords + key.size() + 3) & ~qsizetype{3});
        if (fixed + 16 > image.size() || Word32At(image, fixed) != kFixedInfoSignature)
            continue;
        const quint32 high = Word32At(image, fixed + 8);
        const quint32 low = Word32At(image, fixed + 12);
        return QStringLiteral("%1.%2.%3.%4")
            .arg(high >> 16)
            .arg(high & 0xFFFF)
            .arg(low >> 16)
            .arg(low & 0xFFFF);
    }
    return std::nullopt;
}

} // namespace vorn::wine
