// Draws every bitmap of the program and its icon, and writes them where the
// build embeds them:
//
//   vorn_draw_artwork --out DIR --bitmaps ID... --icons SIZE...
//                     [--translated ID... --languages LANG...] [--png DIR]
//
// DIR/bitmaps/ID.bmp are 24-bit bitmap files with a 40-byte header, with
// English words; DIR/bitmaps/LANG/ID.bmp the pictures with words (those
// --translated names) in each of the languages, from the program's compiled
// translations;
// DIR/icons/vorn_SIZE.png are the icon's sizes (for the desktop),
// DIR/icons/vorn_SIZE.bgra the same pixels as the program embeds them, and
// DIR/icons/vorn.ico all of them in one Windows icon file. --png also writes every
// bitmap as PNG for looking at (DIR/ID.png, DIR/LANG/ID.png). The lists name
// what the build expects; they must match the catalogue, so that the two
// cannot drift apart unnoticed.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <set>

#include "artwork.h"
#include "res/bitmap_catalog.h"
#include "res/dib.h"
#include "res/ico_file.h"
#include "translations/compiled_translations.h"

namespace {

using namespace vorn;

struct Options {
    QString m_strOut;
    QString m_strPng;
    std::set<int> m_bitmaps;
    std::set<int> m_iconSizes;
    std::set<int> m_translated;
    QStringList m_languages;
};

bool ParseOptions(const QStringList& args, Options& options) {
    std::set<int>* list = nullptr;
    bool languages = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if ((arg == "--out" || arg == "--png") && i + 1 < args.size()) {
            (arg == "--out" ? options.m_strOut : options.m_strPng) = args[++i];
            list = nullptr;
            languages = false;
        } else if (arg == "--bitmaps" || arg == "--icons" || arg == "--translated") {
            list = arg == "--bitmaps"  ? &options.m_bitmaps
                   : arg == "--icons" ? &options.m_iconSizes
                                      : &options.m_translated;
            languages = false;
        } else if (arg == "--languages") {
            list = nullptr;
            languages = true;
        } else if (languages && !arg.startsWith("-")) {
            options.m_languages.append(arg);
        } else {
            bool ok = false;
            const int value = arg.toInt(&ok);
            if (!ok || list == nullptr) {
                std::fprintf(stderr, "vorn_draw_artwork: unexpected argument %s\n",
                             qPrintable(arg));
                return false;
            }
            list->insert(value);
        }
    }
    return !options.m_strOut.isEmpty();
}

bool MatchesCatalogue(const Options& options) {
    std::set<int> catalogue;
    std::set<int> translated;
    for (const res::BitmapSpec& entry : res::kBitmapCatalog) {
        catalogue.insert(entry.m_nId);
        if (entry.m_words == res::Words::Translated) {
            translated.insert(entry.m_nId);
        }
    }
    const std::set<int> iconSizes(res::kIconSizes.begin(), res::kIconSizes.end());
    if (catalogue != options.m_bitmaps || iconSizes != options.m_iconSizes) {
        std::fprintf(stderr, "vorn_draw_artwork: the build's lists of bitmaps and icon sizes "
                             "differ from the catalogue in res/bitmap_catalog.h\n");
        return false;
    }
    // Without either list the pictures are drawn in English only, for a look.
    if ((!options.m_languages.isEmpty() || !options.m_translated.empty()) &&
        translated != options.m_translated) {
        std::fprintf(stderr, "vorn_draw_artwork: the build's list of pictures with words "
                             "differs from the catalogue in res/bitmap_catalog.h\n");
        return false;
    }
    return true;
}

bool WriteFile(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "vorn_draw_artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage Draw(int id) {
    for (QImage (*draw)(int) : {art::DrawSkinPiece, art::DrawWindowArt, art::DrawReportArt}) {
        QImage image = draw(id);
        if (!image.isNull()) {
            return image;
        }
    }
    return {};
}

// Draws the catalogue's pictures (only those with words unless `all`) into
// `dir`, and their PNGs into `pngDir` when it is given.
bool DrawBitmaps(const QString& dir, const QString& pngDir, bool all) {
    for (const res::BitmapSpec& entry : res::kBitmapCatalog) {
        if (!all && entry.m_words != res::Words::Translated) {
            continue;
        }
        const QImage image = Draw(entry.m_nId);
        if (image.width() != entry.m_nWidth || image.height() != entry.m_nHeight) {
            std::fprintf(stderr, "vorn_draw_artwork: bitmap %d is %dx%d, not %dx%d\n", entry.m_nId,
                         image.width(), image.height(), entry.m_nWidth, entry.m_nHeight);
            return false;
        }
        const QString name = QString::number(entry.m_nId);
        if (!WriteFile(dir + "/" + name + ".bmp", res::EncodeBmpFile(image))) {
            return false;
        }
        if (!pngDir.isEmpty() && !image.save(pngDir + "/" + name + ".png")) {
            std::fprintf(stderr, "vorn_draw_artwork: cannot write the PNG of %d\n", entry.m_nId);
            return false;
        }
    }
    return true;
}

// The pictures with words in each language, drawn through the program's own
// compiled translation of it.
bool DrawTranslatedBitmaps(const Options& options) {
    for (const QString& language : options.m_languages) {
        const auto compiled = translations::Compiled(language.toStdString());
        QTranslator translator;
        if (compiled.empty() ||
            !translator.load(compiled.data(), static_cast<int>(compiled.size()))) {
            std::fprintf(stderr, "vorn_draw_artwork: no translation of %s\n",
                         qPrintable(language));
            return false;
        }
        const QString dir = options.m_strOut + "/bitmaps/" + language;
        const QString pngDir = options.m_strPng.isEmpty() ? QString()
                                                          : options.m_strPng + "/" + language;
        QDir().mkpath(dir);
        if (!pngDir.isEmpty()) {
            QDir().mkpath(pngDir);
        }
        QCoreApplication::installTranslator(&translator);
        const bool drawn = DrawBitmaps(dir, pngDir, false);
        QCoreApplication::removeTranslator(&translator);
        if (!drawn) {
            return false;
        }
    }
    return true;
}

bool DrawIcons(const Options& options) {
    QList<QImage> icons;
    for (int size : res::kIconSizes) {
        const QString path = QStringLiteral("%1/icons/vorn_%2.png").arg(options.m_strOut).arg(size);
        const QImage icon = art::DrawIcon(size);
        if (icon.isNull() || !icon.save(path, "PNG")) {
            std::fprintf(stderr, "vorn_draw_artwork: cannot write %s\n", qPrintable(path));
            return false;
        }
        const QString pixels =
            QStringLiteral("%1/icons/vorn_%2.bgra").arg(options.m_strOut).arg(size);
        if (!WriteFile(pixels, res::EncodeIconPixels(icon)))
            return false;
        icons.append(icon);
    }
    const QByteArray ico = res::EncodeIcoFile(icons);
    if (ico.isEmpty()) {
        std::fprintf(stderr, "vorn_draw_artwork: the icon's sizes make no icon file\n");
        return false;
    }
    return WriteFile(options.m_strOut + "/icons/vorn.ico", ico);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    Options options;
    if (!ParseOptions(QGuiApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: vorn_draw_artwork --out DIR --bitmaps ID... --icons SIZE... "
                             "[--translated ID... --languages LANG...] [--png DIR]\n");
        return 2;
    }
    if (!MatchesCatalogue(options)) {
        return 1;
    }
    for (const QString& dir : {options.m_strOut + "/bitmaps", options.m_strOut + "/icons"}) {
        QDir().mkpath(dir);
    }
    if (!options.m_strPng.isEmpty()) {
        QDir().mkpath(options.m_strPng);
    }
    return DrawBitmaps(options.m_strOut + "/bitmaps", options.m_strPng, true) &&
                   DrawTranslatedBitmaps(options) && DrawIcons(options)
               ? 0
               : 1;
}
