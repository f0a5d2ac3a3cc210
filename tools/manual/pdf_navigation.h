#pragma once
// Bookmarks and page links for a finished PDF. Qt's PDF writer makes pages
// but neither an outline nor links within the document, so this appends an
// incremental update, the PDF's own way of amending a file: new objects, a
// new catalog that names the outline, a cross-reference section for them and
// a trailer that points back to the original one. The bytes Qt wrote stay as
// they are.
//
//   QPdfWriter -> bytes in memory -> AddNavigation(outline, links)
//   -> bytes + update -> the file, written once
//
// The reader understands what Qt writes (a classic cross-reference table,
// uncompressed dictionaries) and says so when it meets anything else.

#include <string>
#include <vector>

namespace vorn::manual {

// A place in the document: the page (from 0) and a height on it in PDF
// points, measured up from the bottom of the page.
struct PdfPlace {
    int m_nPage = 0;
    double m_dTop = 0;
};

// One bookmark. Levels start at 1; an entry belongs under the nearest entry
// before it with a smaller level.
struct OutlineEntry {
    std::string m_strTitle; // UTF-8
    int m_nLevel = 1;
    PdfPlace m_target;
};

// A clickable area of a page that leads to a place in the document. The
// rectangle is in PDF points from the page's bottom-left corner.
struct PageLink {
    int m_nPage = 0;
    double m_dLeft = 0;
    double m_dBottom = 0;
    double m_dRight = 0;
    double m_dTop = 0;
    PdfPlace m_target;
};

// Appends the outline and the links to the PDF in `pdf`, and makes the
// document open with the outline shown. Returns an empty text on success,
// otherwise what went wrong; `pdf` is then unchanged.
std::string AddNavigation(std::string& pdf, const std::vector<OutlineEntry>& outline,
                          const std::vector<PageLink>& links);

} // namespace vorn::manual
