#pragma once
// The manual as a printed document: a title page, the contents with page
// numbers, and the chapters, each page with a running head and its number.
//
//   Markdown -> QTextDocument (styled for print, headings numbered, kept
//   with what follows them) -> pages laid out for US Letter -> QPdfWriter
//   -> bookmarks and contents links added, the whole rewritten by qpdf
//   (pdf_navigation.h) -> the file, in one atomic replacement
//
// Every length of the text's formats is in pixels of 1/96 inch, as Qt's
// text layout expects; the layout scales them to the PDF's resolution.

#include <map>
#include <vector>

#include <QImage>
#include <QString>

namespace vorn::manual {

struct ManualInfo {
    QString m_strProduct; // "Vorn Calculator"
    QString m_strTitle;   // "User Manual"
    QString m_strVersion; // "1.6.1"
    QString m_strTagLine; // one line under the title
    QString m_strMaker;   // the maker's name and web address, at the foot
    QImage m_icon;
};

// A heading of the manual as the reader finds it.
struct ManualHeading {
    int m_nLevel = 1;
    QString m_strText;   // as written in the chapter
    QString m_strNumber; // "3" or "3.2"; empty below the second level
    int m_nPage = 0;     // page number as printed (the title page is 1)
};

struct ManualResult {
    QString m_strError; // empty when the file was written
    int m_nPages = 0;
    std::vector<ManualHeading> m_headings;
};

// Lays out the manual and writes it to `path` in one atomic replacement:
// on failure the file is left as it was. Images named in the Markdown
// are looked up in `images` by their file name.
ManualResult WriteManualPdf(const QString& path, const QString& markdown,
                            const std::map<QString, QImage>& images, const ManualInfo& info);

} // namespace vorn::manual
