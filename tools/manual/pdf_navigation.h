#pragma once
// Bookmarks and page links for a finished PDF. Qt's PDF writer makes pages
// but neither an outline nor links within the document, so the qpdf library
// opens what Qt wrote, adds the outline items and the link annotations as
// objects of the document, and writes the whole again, with its small
// objects packed into compressed object streams.
//
//   QPdfWriter -> bytes in memory -> AddNavigation(outline, links)
//   -> qpdf: open, add objects, write to memory -> the file, written once
//
// A document that qpdf can read only by repairing it is refused: the input
// is always Qt's own, so damage there is a fault to see, not to mend.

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

// Adds the outline and the links to the PDF in `pdf`, makes the document
// open with the outline shown, and puts the rewritten document in `pdf`.
// Returns an empty text on success, otherwise what went wrong; `pdf` is
// then unchanged.
std::string AddNavigation(std::string& pdf, const std::vector<OutlineEntry>& outline,
                          const std::vector<PageLink>& links);

} // namespace vorn::manual
