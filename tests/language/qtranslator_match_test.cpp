// The reader of compiled translations answers as Qt's own QTranslator does
// on the same file: for every text of catalog_de.ts, looked up in each of
// its contexts and in one the file does not have.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <fstream>
#include <iterator>
#include <string>

#include "language/qm_catalog.h"

namespace vorn::language {
namespace {

// The contexts and the source texts of a .ts file, as Qt's XML reader reads
// them.
struct TsTexts {
    QStringList m_contexts;
    QStringList m_sources;
};

TsTexts ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    TsTexts texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("context")) {
            xml.readNextStartElement();
            if (xml.name() == QLatin1String("name"))
                texts.m_contexts.append(xml.readElementText());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            if (!texts.m_sources.contains(source))
                texts.m_sources.append(source);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

TEST(QmCatalogAgainstQTranslator, GivesWhatQTranslatorGivesForEveryText) {
    const TsTexts texts = ReadTs(QStringLiteral(VORN_CATALOG_TS));
    ASSERT_EQ(texts.m_contexts, QStringList({"Window", "CommandLine"}));
    ASSERT_EQ(texts.m_sources.size(), 16);
    QStringList contexts = texts.m_contexts;
    contexts.append(QStringLiteral("Printer"));
    for (const char* path : {VORN_CATALOG_QM, VORN_CATALOG_COMPRESSED_QM}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromUtf8(path))) << path;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const QmCatalog catalog(bytes);
        int translated = 0;
        for (const QString& context : contexts) {
            const QByteArray contextBytes = context.toUtf8();
            for (const QString& source : texts.m_sources) {
                const QByteArray sourceBytes = source.toUtf8();
                const QString expected = translator.translate(contextBytes, sourceBytes);
                translated += expected.isEmpty() ? 0 : 1;
                EXPECT_EQ(catalog.Find(contextBytes.toStdString(), sourceBytes.toStdString()),
                          expected.toStdString())
                    << path << ": " << contextBytes.constData() << " / " << sourceBytes.constData();
            }
        }
        // Not a comparison of nothing with nothing: QTranslator found the
        // texts of each context in it.
        EXPECT_EQ(translated, 14) << path;
    }
}

} // namespace
} // namespace vorn::language
