#pragma once
// The chapters as one QTextDocument laid out on the manual's pages:
//
//   Markdown -> headings numbered ("3", "3.2") -> every block styled for
//   print (headings, paragraphs, lists, notes, code, tables, pictures)
//   -> laid out on US Letter -> blocks that must stay with what follows
//   them moved to the next page -> where each heading landed
//
// The document draws itself page by page (manual_pdf.cpp puts the running
// head and the page number around it).

#include <map>
#include <memory>
#include <vector>

#include <QImage>
#include <QString>
#include <QTextBlock>

class QPaintDevice;
class QTextDocument;

namespace vorn::manual {

// One heading of the body, as the layout found it.
struct BodyHeading {
    QTextBlock m_block;
    int m_nLevel = 1;
    QString m_strText;   // as written in the chapter
    QString m_strNumber; // "3" or "3.2"; empty below the second level
    int m_nPage = 0;     // page of the body, from 0
    double m_dTop = 0;   // top of its line on that page, device units

    QString Numbered() const {
        return m_strNumber.isEmpty() ? m_strText : m_strNumber + QLatin1Char(' ') + m_strText;
    }
};

class ManualBody {
public:
    // Lays out for `device`; pictures named in the Markdown are looked up
    // in `images` by file name, which must outlive the body.
    ManualBody(QPaintDevice* device, const std::map<QString, QImage>& images);
    ~ManualBody();
    ManualBody(const ManualBody&) = delete;
    ManualBody& operator=(const ManualBody&) = delete;

    // Reads, styles and lays out the text; an error text when a picture is
    // missing.
    QString Build(const QString& markdown);

    QTextDocument& Document();
    const std::vector<BodyHeading>& Headings() const;
    int PageCount() const;

private:
    class Layout;
    std::unique_ptr<Layout> m_layout;
};

} // namespace vorn::manual
