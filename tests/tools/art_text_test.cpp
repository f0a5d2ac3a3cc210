// The words of the pictures in every language: each translation, measured
// with the font its picture draws it in and laid out as the picture lays it
// out, fits the room the picture gives it; and every letter of it has a
// glyph in the fonts on hand, so that Chinese and Japanese are drawn as
// letters, not as boxes.

#include <QCoreApplication>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tools/art_texts.h"
#include "translations/compiled_translations.h"

namespace vorn::art {
namespace {

// English and every language the program ships.
const char* const kLanguages[] = {"en", "de", "fr", "es", "pt_BR", "zh_CN", "ja"};

struct ArtCase {
    const char* m_szLanguage;
    const ArtText* m_text;
};

std::string CaseName(const ArtCase& c) {
    std::string name = std::string(c.m_szLanguage) + "_" + c.m_text->m_szPlace;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

void PrintTo(const ArtCase& c, std::ostream* os) {
    *os << c.m_szLanguage << ", " << c.m_text->m_szPlace;
}

std::vector<ArtCase> AllCases() {
    std::vector<ArtCase> cases;
    for (const char* language : kLanguages) {
        for (const ArtText* text : AllArtTexts()) {
            cases.push_back({language, text});
        }
    }
    return cases;
}

// The words of a case in its language, through the program's own compiled
// translation, as the drawing tool gets them.
class ArtWords : public ::testing::TestWithParam<ArtCase> {
protected:
    void SetUp() override {
        const std::string_view language = GetParam().m_szLanguage;
        if (language != "en") {
            const auto compiled = translations::Compiled(language);
            ASSERT_FALSE(compiled.empty()) << language;
            ASSERT_TRUE(m_translator.load(compiled.data(), static_cast<int>(compiled.size())));
            QCoreApplication::installTranslator(&m_translator);
        }
        m_strWords = Translated(*GetParam().m_text);
        QCoreApplication::removeTranslator(&m_translator);
        if (language != "en") {
            ASSERT_NE(m_strWords, QString::fromUtf8(GetParam().m_text->m_szSource))
                << "the picture would carry English words";
        }
    }

    QTranslator m_translator;
    QString m_strWords;
};

TEST_P(ArtWords, FitsTheRoomOfItsPicture) {
    const ArtText& text = *GetParam().m_text;
    const qreal extent = TextExtent(text, m_strWords);
    EXPECT_LE(extent, text.m_dRoom)
        << GetParam().m_szLanguage << ", " << text.m_szPlace << " (bitmap " << text.m_nId << "): \""
        << m_strWords.toStdString() << "\" misses " << std::ceil(extent - text.m_dRoom)
        << " pixels (" << extent << " in a room of " << text.m_dRoom << ")";
}

TEST_P(ArtWords, HasAGlyphForEveryLetter) {
    QTextLayout layout(m_strWords, TextFont(*GetParam().m_text));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            ++glyphs;
            EXPECT_NE(index, 0u) << GetParam().m_szLanguage << ", " << GetParam().m_text->m_szPlace
                                 << ": a letter of \"" << m_strWords.toStdString()
                                 << "\" has no glyph in "
                                 << run.rawFont().familyName().toStdString();
        }
    }
    EXPECT_GT(glyphs, 0);
}

INSTANTIATE_TEST_SUITE_P(All, ArtWords, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<ArtCase>& info) {
                             return CaseName(info.param);
                         });

} // namespace
} // namespace vorn::art
