// The desktop entry and the AppStream metainfo, as the build makes them,
// speak every language of the program: the menu's generic name, comment and
// search words, and the software centre's summary, description and
// keywords, each with the glossary's words (docs/translations.md) for the
// quantities the program solves. The name stays "Vorn Calculator".

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Language {
    const char* m_code; // as the desktop entry's keys and xml:lang write it
    const char* m_genericName;
    // The glossary's terms, as they stand in a sentence and in a list of
    // search words.
    const char* m_speed;
    const char* m_torque;
};

const Language kLanguages[] = {
    {"de", "Motorrechner", "Drehzahl", "Drehmoment"},
    {"fr", "Calculatrice pour moteurs", "vitesse", "couple"},
    {"es", "Calculadora de motores", "velocidad", "par"},
    {"pt_BR", "Calculadora de motores", "rotação", "torque"},
    {"zh_CN", "电机计算器", "转速", "转矩"},
    {"ja", "モーター計算機", "回転速度", "トルク"},
};

void PrintTo(const Language& lang, std::ostream* os) {
    *os << lang.m_code;
}

// The [Desktop Entry] group's keys with their values as written.
std::map<QString, QString> ReadDesktopEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::map<QString, QString> keys;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(u'['))
            group = line;
        else if (group == u"[Desktop Entry]" && line.contains(u'=') && !line.startsWith(u'#'))
            keys[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    return keys;
}

// What a software centre shows of the component, by language ("" for the
// untranslated text): the component's own elements, not a release's.
struct Metainfo {
    std::map<QString, QStringList> m_names;
    std::map<QString, QStringList> m_summaries;
    std::map<QString, QStringList> m_paragraphs;
    std::map<QString, QStringList> m_items;
    std::map<QString, QStringList> m_keywords;
};

Metainfo ReadMetainfo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Metainfo info;
    QXmlStreamReader xml(&file);
    QStringList open; // the elements from the root to the current one
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            open.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        open.append(xml.name().toString());
        const QString where = open.join(u'/');
        const QString language = xml.attributes()
                                     .value(QStringLiteral("http://www.w3.org/XML/1998/namespace"),
                                            QStringLiteral("lang"))
                                     .toString();
        std::map<QString, QStringList>* list = nullptr;
        if (where == u"component/name")
            list = &info.m_names;
        else if (where == u"component/summary")
            list = &info.m_summaries;
        else if (where == u"component/description/p")
            list = &info.m_paragraphs;
        else if (where == u"component/description/ul/li")
            list = &info.m_items;
        else if (where == u"component/keywords/keyword")
            list = &info.m_keywords;
        if (list) {
            (*list)[language].append(xml.readElementText().simplified());
            open.removeLast(); // readElementText consumed the end element
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    return info;
}

// The term as a word of its own: no Latin letter joins it on either side
// ("par" is not found in "para"), while Chinese and Japanese, written
// without spaces, may have any character beside it.
bool HasWord(const QString& text, const char* word) {
    const QRegularExpression re(QStringLiteral("(?<!\\p{Latin})%1(?!\\p{Latin})")
                                    .arg(QRegularExpression::escape(QString::fromUtf8(word))),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::UseUnicodePropertiesOption);
    return re.match(text).hasMatch();
}

std::string Std(const QString& s) {
    return s.toStdString();
}

class Translated : public testing::TestWithParam<Language> {
protected:
    const Language& m_lang = GetParam();
    const QString m_code = QString::fromLatin1(m_lang.m_code);
    std::map<QString, QString> m_entry = ReadDesktopEntry(QStringLiteral(VORN_BUILT_DESKTOP_ENTRY));
    Metainfo m_info = ReadMetainfo(QStringLiteral(VORN_BUILT_METAINFO));

    // The desktop entry's value of a key in this language.
    QString Entry(const char* key) const {
        const auto found = m_entry.find(QStringLiteral("%1[%2]").arg(QLatin1String(key), m_code));
        return found == m_entry.end() ? QString() : found->second;
    }
};

TEST_P(Translated, DesktopEntryGenericNameCommentAndKeywords) {
    ASSERT_FALSE(m_entry.empty()) << "no desktop entry at " VORN_BUILT_DESKTOP_ENTRY;
    EXPECT_EQ(Std(Entry("GenericName")), m_lang.m_genericName);

    const QString comment = Entry("Comment");
    EXPECT_TRUE(HasWord(comment, m_lang.m_speed)) << Std(comment);
    EXPECT_TRUE(HasWord(comment, m_lang.m_torque)) << Std(comment);

    // A list of strings, each one closed by ";", the last one too.
    const QString keywords = Entry("Keywords");
    EXPECT_TRUE(keywords.endsWith(u';')) << Std(keywords);
    const QStringList words = keywords.split(u';');
    EXPECT_TRUE(words.contains(QString::fromUtf8(m_lang.m_torque))) << Std(keywords);
    EXPECT_TRUE(words.contains(u"rpm")) << Std(keywords);
    EXPECT_TRUE(HasWord(keywords, m_lang.m_speed)) << Std(keywords);
}

TEST_P(Translated, MetainfoSummaryDescriptionAndKeywords) {
    ASSERT_FALSE(m_info.m_summaries.empty()) << "no summary in " VORN_BUILT_METAINFO;
    ASSERT_EQ(m_info.m_summaries[m_code].size(), 1);
    const QString summary = m_info.m_summaries[m_code].front();
    EXPECT_TRUE(HasWord(summary, m_lang.m_speed)) << Std(summary);
    EXPECT_TRUE(HasWord(summary, m_lang.m_torque)) << Std(summary);

    // Translated paragraph by paragraph: each one of the English
    // description, and each list item, has its translation.
    EXPECT_EQ(m_info.m_paragraphs[m_code].size(), 2);
    EXPECT_EQ(m_info.m_items[m_code].size(), 4);
    const QString description =
        m_info.m_paragraphs[m_code].join(u' ') + u' ' + m_info.m_items[m_code].join(u' ');
    EXPECT_TRUE(HasWord(description, m_lang.m_speed)) << Std(description);
    EXPECT_TRUE(HasWord(description, m_lang.m_torque)) << Std(description);

    const QStringList& keywords = m_info.m_keywords[m_code];
    EXPECT_TRUE(keywords.contains(QString::fromUtf8(m_lang.m_torque))) << Std(keywords.join(u';'));
    EXPECT_TRUE(keywords.contains(u"rpm")) << Std(keywords.join(u';'));
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.m_code);
                         });

TEST(Untranslated, TheEnglishTextsAndTheNameStay) {
    std::map<QString, QString> entry = ReadDesktopEntry(QStringLiteral(VORN_BUILT_DESKTOP_ENTRY));
    EXPECT_EQ(Std(entry["Name"]), "Vorn Calculator");
    EXPECT_EQ(Std(entry["GenericName"]), "Motor Calculator");
    for (const auto& [key, value] : entry)
        EXPECT_FALSE(key.startsWith(u"Name[")) << Std(key) << " translates the name";

    Metainfo info = ReadMetainfo(QStringLiteral(VORN_BUILT_METAINFO));
    ASSERT_EQ(info.m_names.size(), 1u) << "the name is translated";
    EXPECT_EQ(info.m_names[""], QStringList{QStringLiteral("Vorn Calculator")});
    EXPECT_EQ(Std(info.m_summaries[""].join(u'|')),
              "Size electric motors: speed, torque, power and supply current");
    EXPECT_EQ(info.m_paragraphs[""].size(), 2);
    EXPECT_EQ(info.m_items[""].size(), 4);
}

// Every language the program is translated into, and no other, is here.
TEST(Untranslated, TheTableHoldsEveryLanguageOfTheProgram) {
    QStringList codes;
    for (const Language& lang : kLanguages)
        codes.append(QString::fromLatin1(lang.m_code));
    EXPECT_EQ(Std(codes.join(u' ')), Std(QStringLiteral(VORN_LANGUAGES_LIST)));
}

} // namespace
