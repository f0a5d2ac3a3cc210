// The pictures with words in the language set for them: each shipped
// language's own picture where it has one, the English picture for every
// other bitmap and for English, the pseudo-language and unknown codes, and
// nothing of one language handed out after a switch to another.

#include <QResource>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "res/bitmap_catalog.h"
#include "res/dib.h"
#include "res/resource_ids.h"
#include "res/resources.h"

namespace vorn::res {
namespace {

const char* const kShippedLanguages[] = {"de", "fr", "es", "pt_BR", "zh_CN", "ja"};

// The pictures that carry words: the seven headings, the two logos, and the
// report's banner, badge and maker logo.
const int kPicturesWithWords[] = {173, 174, 175, 176, 178, 190, 191, 194, 195, 197, 199, 151};

bool HasWords(int id) {
    return std::find(std::begin(kPicturesWithWords), std::end(kPicturesWithWords), id) !=
           std::end(kPicturesWithWords);
}

class ResPictureLanguage : public ::testing::Test {
protected:
    ResPictureLanguage() {
        SetPictureLanguage("en");
        for (const BitmapSpec& entry : kBitmapCatalog) {
            m_english[entry.m_nId] = BitmapImage(entry.m_nId);
            m_englishBytes[entry.m_nId] = Bitmap(entry.m_nId);
        }
    }
    ~ResPictureLanguage() override { SetPictureLanguage("en"); }

    std::map<int, QImage> m_english;
    std::map<int, QByteArray> m_englishBytes;
};

TEST_F(ResPictureLanguage, EachLanguageDrawsItsOwnPicturesWithWordsAndSharesTheRest) {
    for (const char* language : kShippedLanguages) {
        SetPictureLanguage(language);
        for (const BitmapSpec& entry : kBitmapCatalog) {
            const int id = entry.m_nId;
            SCOPED_TRACE(std::string(language) + ", bitmap " + std::to_string(id));
            const QImage image = BitmapImage(id);
            ASSERT_EQ(image.size(), m_english[id].size());
            const std::optional<DibInfoHeader> header = ReadDibInfoHeader(Bitmap(id));
            ASSERT_TRUE(header.has_value());
            EXPECT_EQ(header->m_nBitCount, 24);
            EXPECT_EQ(BitmapSize(id), m_english[id].size());
            if (HasWords(id)) {
                EXPECT_NE(image, m_english[id]) << "the picture still has the English words";
            } else {
                EXPECT_EQ(Bitmap(id).constData(), m_englishBytes[id].constData());
            }
        }
    }
}

TEST_F(ResPictureLanguage, EnglishThePseudoLanguageAndUnknownCodesGiveTheEnglishPictures) {
    for (const char* language : {"en", "en_XA", "", "xx", "de_AT"}) {
        SCOPED_TRACE(language);
        SetPictureLanguage("de"); // a switch back, not a first look
        (void)BitmapImage(kBmpKnownValues);
        SetPictureLanguage(language);
        for (int id : kPicturesWithWords) {
            EXPECT_EQ(Bitmap(id).constData(), m_englishBytes[id].constData()) << id;
            EXPECT_EQ(BitmapImage(id), m_english[id]) << id;
        }
    }
}

TEST_F(ResPictureLanguage, WhatWasHandedOutStaysAsItWasAfterASwitch) {
    SetPictureLanguage("de");
    const QByteArray banner = Bitmap(kBmpBanner);
    const QByteArray bannerCopy(banner.constData(), banner.size());
    const QImage heading = BitmapImage(kBmpSpeedUnits);

    SetPictureLanguage("ja");
    EXPECT_NE(BitmapImage(kBmpBanner), DecodeDib(bannerCopy));
    EXPECT_NE(BitmapImage(kBmpSpeedUnits), heading);
    EXPECT_EQ(QByteArray(banner.constData(), banner.size()), bannerCopy);

    SetPictureLanguage("de");
    EXPECT_EQ(Bitmap(kBmpBanner).constData(), banner.constData()) << "read once, kept";
    EXPECT_EQ(BitmapImage(kBmpSpeedUnits), heading);
}

// The window's pictures are read where they lie at start-up, in every
// language; the report's large ones are stored compressed, or the program
// would carry some 20 MB more.
TEST(ResPictureStorage, WindowPicturesUncompressedReportPicturesCompressed) {
    for (const char* language : kShippedLanguages) {
        for (int id : kPicturesWithWords) {
            const QResource file(QStringLiteral(":/vorn/bitmaps/%1/%2.bmp").arg(language).arg(id));
            ASSERT_TRUE(file.isValid()) << language << " " << id;
            const bool report = id == kBmpBanner || id == kBmpBadge || id == kBmpMakerLogo;
            EXPECT_EQ(file.compressionAlgorithm() != QResource::NoCompression, report)
                << language << " " << id;
        }
    }
}

} // namespace
} // namespace vorn::res
