// Each language's .ts file, read as a translator leaves it: every text has a
// finished translation that keeps what the program fills in or reads.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Message {
    QString m_context;
    QString m_source;
    QString m_translation;
    QString m_type; // "unfinished", "vanished", "obsolete" or empty
};

// Gives an empty list when the file cannot be opened, which TsFile::Read reports. Broken XML fails
// the test here, yet the messages read before the break are still returned.
std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    // atEnd is also true after a parse error, so a malformed file ends the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starts afresh with the context last read, so that no source or type is carried over
            // from the message before.
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            m.m_source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attributes have to be taken first: readElementText moves the reader on to the
            // end tag, where they are gone.
            m.m_type = xml.attributes().value(QLatin1String("type")).toString();
            m.m_translation = xml.readElementText();
            // The translation completes a message, so its source has to come before it in the
            // file.
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The numbered places (%1 to %99) a text fills in.
std::multiset<QString> Places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%[1-9][0-9]?"));
    // A multiset ignores order but counts repeats: "%1 of %2" matches "%2 von %1", while "%1 %1"
    // does not match "%1".
    std::multiset<QString> found;
    for (auto it = place.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// The number of mnemonics ("&" before a letter; "&&" is a drawn "&").
int Mnemonics(const QString& text) {
    int count = 0;
    // Stopping one short keeps text[i + 1] in range; an "&" at the very end is not counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            // Steps over the second "&" so that it cannot start a mnemonic: "A&&&B" is a drawn "&"
            // followed by the mnemonic B, which counts as one.
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace())
            ++count;
    }
    return count;
}

std::string Where(const Message& m) {
    return (m.m_context + QStringLiteral(": \"") + m.m_source + u'"').toStdString();
}

class TsFile : public ::testing::TestWithParam<const char*> {
protected:
    std::vector<Message> Read() const {
        const QString path =
            QStringLiteral(VORN_TRANSLATIONS_DIR "/vorn_%1.ts").arg(QLatin1String(GetParam()));
        std::vector<Message> messages = ReadTs(path);
        // Not fatal: with an empty list the loops of the tests have nothing to check, and this is
        // the failure that shows.
        EXPECT_FALSE(messages.empty()) << path.toStdString() << " holds no text";
        return messages;
    }
};

TEST_P(TsFile, EveryTextHasAFinishedTranslation) {
    for (const Message& m : Read()) {
        // A "vanished" or "obsolete" entry fails as well as an "unfinished" one, because a
        // finished text has no type at all.
        EXPECT_TRUE(m.m_type.isEmpty() && !m.m_translation.isEmpty())
            << GetParam() << ", not translated: " << Where(m);
    }
}

TEST_P(TsFile, TranslationsKeepThePlacesAndTheMnemonic) {
    for (const Message& m : Read()) {
        // Left to EveryTextHasAFinishedTranslation, so that one gap is not reported again as lost
        // places.
        if (m.m_translation.isEmpty())
            continue;
        EXPECT_EQ(Places(m.m_translation), Places(m.m_source))
            << GetParam() << ", the numbered places differ: " << Where(m) << " -> \""
            << m.m_translation.toStdString() << '"';
        // Compares the number and not the letter, which a translation may change: "&File" and
        // "&Datei" both count one.
        EXPECT_EQ(Mnemonics(m.m_translation), Mnemonics(m.m_source))
            << GetParam() << ", the mnemonic is lost or doubled: " << Where(m) << " -> \""
            << m.m_translation.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TsFile,
                         ::testing::Values("de", "fr", "es", "pt_BR", "zh_CN", "ja"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
