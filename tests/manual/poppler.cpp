/*
 * Runs pdftohtml on a PDF and walks its XML once, turning nested outline elements into a flat list
 * with depths.
 */
#include "poppler.h"

#include <QXmlStreamReader>

namespace vorn::manual::test {

std::vector<OutlineItem> ReadOutline(const QString& path) {
    const ToolOutput xml = RunTool(QStringLiteral("pdftohtml"),
                                   {QStringLiteral("-xml"), QStringLiteral("-i"),
                                    QStringLiteral("-q"), QStringLiteral("-stdout"), path});
    std::vector<OutlineItem> items;
    QXmlStreamReader reader(xml.m_out);
    // The outermost outline element raises this to 0, the depth of top entries.
    int depth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("outline")) {
            ++depth;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("outline")) {
            --depth;
        } else if (reader.isStartElement() && reader.name() == QLatin1String("item")) {
            // Read before readElementText, which moves the reader past the item. A missing page
            // gives 0.
            const int page = reader.attributes().value(QLatin1String("page")).toInt();
            items.push_back({reader.readElementText(), page, depth});
        }
    }
    return items;
}

} // namespace vorn::manual::test
