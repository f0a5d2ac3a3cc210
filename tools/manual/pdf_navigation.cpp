#include "tools/manual/pdf_navigation.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace vorn::manual {

namespace {

using Object = QPDFObjectHandle;

// Thrown inside this file only; AddNavigation turns it into its result, as
// it does with qpdf's own exceptions.
struct NavigationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The document's pages, and destinations on them.
class Pages {
public:
    explicit Pages(QPDF& pdf) : m_pages(pdf.getAllPages()) {}

    Object At(int index, const char* what) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_pages.size())
            throw NavigationError(std::string(what) + " on page " + std::to_string(index + 1) +
                                  " of " + std::to_string(m_pages.size()));
        return m_pages[static_cast<std::size_t>(index)];
    }

    // The page scrolled so that `place` is at the top of the view, at the
    // reader's own zoom.
    Object Destination(const PdfPlace& place) const {
        return Object::newArray({At(place.m_nPage, "a target"), Object::newName("/XYZ"),
                                 Object::newInteger(0), Object::newReal(place.m_dTop, 2),
                                 Object::newNull()});
    }

private:
    std::vector<Object> m_pages;
};

// Chains `items` as the children of `parent`: /First and /Last on the
// parent, /Prev and /Next between them.
void Chain(Object parent, std::vector<Object>& items) {
    if (items.empty())
        return;
    parent.replaceKey("/First", items.front());
    parent.replaceKey("/Last", items.back());
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        items[i].replaceKey("/Next", items[i + 1]);
        items[i + 1].replaceKey("/Prev", items[i]);
    }
}

// The outline's root with every entry under it, all of them open.
Object MakeOutline(QPDF& pdf, const Pages& pages, const std::vector<OutlineEntry>& entries) {
    struct Item {
        Object m_object;
        std::vector<Object> m_children;
        long long m_nDescendants = 0;
    };
    Object root = pdf.makeIndirectObject(Object::newDictionary());
    root.replaceKey("/Type", Object::newName("/Outlines"));
    std::vector<Item> items(entries.size());
    std::vector<Object> top;
    std::vector<std::size_t> open; // the items the next entry may belong under, by level
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const OutlineEntry& entry = entries[i];
        while (!open.empty() && entries[open.back()].m_nLevel >= entry.m_nLevel)
            open.pop_back();
        Object item = pdf.makeIndirectObject(Object::newDictionary());
        item.replaceKey("/Title", Object::newUnicodeString(entry.m_strTitle));
        item.replaceKey("/Parent", open.empty() ? root : items[open.back()].m_object);
        item.replaceKey("/Dest", pages.Destination(entry.m_target));
        (open.empty() ? top : items[open.back()].m_children).push_back(item);
        for (const std::size_t ancestor : open)
            ++items[ancestor].m_nDescendants;
        items[i].m_object = item;
        open.push_back(i);
    }
    Chain(root, top);
    for (Item& item : items) {
        Chain(item.m_object, item.m_children);
        // A positive count shows the item open, with all its descendants.
        if (item.m_nDescendants > 0)
            item.m_object.replaceKey("/Count", Object::newInteger(item.m_nDescendants));
    }
    if (!entries.empty())
        root.replaceKey("/Count", Object::newInteger(static_cast<long long>(entries.size())));
    return root;
}

void AddLinks(QPDF& pdf, const Pages& pages, const std::vector<PageLink>& links) {
    for (const PageLink& link : links) {
        Object annotation = pdf.makeIndirectObject(Object::newDictionary());
        annotation.replaceKey("/Type", Object::newName("/Annot"));
        annotation.replaceKey("/Subtype", Object::newName("/Link"));
        annotation.replaceKey("/Rect",
                              Object::newArray(Object::Rectangle(link.m_dLeft, link.m_dBottom,
                                                                 link.m_dRight, link.m_dTop)));
        annotation.replaceKey("/Border",
                              Object::newArray({Object::newInteger(0), Object::newInteger(0),
                                                Object::newInteger(0)}));
        annotation.replaceKey("/Dest", pages.Destination(link.m_target));

        Object page = pages.At(link.m_nPage, "a link");
        // Qt keeps the annotations it makes itself (links to the web) in an
        // array of the page; the new ones join them.
        Object annotations = page.getKey("/Annots");
        if (annotations.isNull())
            page.replaceKey("/Annots", Object::newArray({annotation}));
        else if (annotations.isArray())
            annotations.appendItem(annotation);
        else
            throw NavigationError("a page whose annotations are no array");
    }
}

// The first of the warnings qpdf collected, or an empty text.
std::string FirstWarning(QPDF& pdf) {
    if (!pdf.anyWarnings())
        return {};
    const std::vector<QPDFExc> warnings = pdf.getWarnings();
    return warnings.empty() ? std::string("a warning") : std::string(warnings.front().what());
}

} // namespace

std::string AddNavigation(std::string& pdf, const std::vector<OutlineEntry>& outline,
                          const std::vector<PageLink>& links) {
    try {
        QPDF document;
        // What qpdf would have to repair is reported, not written.
        document.setSuppressWarnings(true);
        document.setAttemptRecovery(false);
        document.processMemoryFile("the manual's pages", pdf.data(), pdf.size());

        Object catalog = document.getRoot();
        if (catalog.hasKey("/Outlines"))
            throw NavigationError("the document has an outline already");
        const Pages pages(document);
        catalog.replaceKey("/Outlines", MakeOutline(document, pages, outline));
        catalog.replaceKey("/PageMode", Object::newName("/UseOutlines"));
        AddLinks(document, pages, links);
        if (std::string warning = FirstWarning(document); !warning.empty())
            return warning;

        QPDFWriter writer(document);
        writer.setOutputMemory();
        // Object streams need PDF 1.5, which the writer then declares; they
        // make the manual about 4 % smaller. The /ID is a digest of the
        // content, so the writer adds nothing that changes from run to run.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setDeterministicID(true);
        writer.write();
        if (std::string warning = FirstWarning(document); !warning.empty())
            return warning;
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        pdf.assign(reinterpret_cast<const char*>(written->getBuffer()), written->getSize());
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace vorn::manual
