#include "tools/manual/pdf_navigation.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <QString>

namespace vorn::manual {

namespace {

// Thrown inside this file only; AddNavigation turns it into its result.
struct PdfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c) {
    return IsSpace(c) || std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
}

struct Ref {
    long m_nNumber = 0;
    long m_nGeneration = 0;
};

// A cursor over PDF text that reads the few tokens the update needs.
class Scanner {
public:
    Scanner(std::string_view text, std::size_t pos = 0) : m_text(text), m_pos(pos) {}

    void SkipSpace() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
            ++m_pos;
    }

    bool Consume(std::string_view word) {
        SkipSpace();
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    std::optional<long> Integer() {
        SkipSpace();
        long value = 0;
        const char* begin = m_text.data() + m_pos;
        const auto [end, error] = std::from_chars(begin, m_text.data() + m_text.size(), value);
        if (error != std::errc() || end == begin)
            return std::nullopt;
        m_pos += static_cast<std::size_t>(end - begin);
        return value;
    }

    // "n g R"
    std::optional<Ref> Reference() {
        const std::size_t start = m_pos;
        const auto number = Integer();
        const auto generation = Integer();
        if (number && generation && Consume("R"))
            return Ref{*number, *generation};
        m_pos = start;
        return std::nullopt;
    }

    std::size_t Pos() const { return m_pos; }

private:
    std::string_view m_text;
    std::size_t m_pos;
};

// Where the value of a dictionary key starts, or npos. Good enough for the
// flat dictionaries Qt writes: the key must be followed by a delimiter.
std::size_t FindKey(std::string_view dict, std::string_view key) {
    std::size_t pos = 0;
    while ((pos = dict.find(key, pos)) != std::string_view::npos) {
        const std::size_t after = pos + key.size();
        if (after >= dict.size() || IsDelimiter(dict[after]))
            return after;
        pos = after;
    }
    return std::string_view::npos;
}

std::optional<Ref> RefValue(std::string_view dict, std::string_view key) {
    const std::size_t at = FindKey(dict, key);
    if (at == std::string_view::npos)
        return std::nullopt;
    Scanner s(dict, at);
    return s.Reference();
}

std::vector<Ref> RefArray(std::string_view array) {
    std::vector<Ref> refs;
    Scanner s(array);
    if (!s.Consume("["))
        throw PdfError("expected an array");
    while (auto ref = s.Reference())
        refs.push_back(*ref);
    if (!s.Consume("]"))
        throw PdfError("an array holds more than references");
    return refs;
}

class PdfFile {
public:
    explicit PdfFile(std::string_view pdf) : m_pdf(pdf) {
        const std::size_t start = m_pdf.rfind("startxref");
        if (start == std::string_view::npos)
            throw PdfError("no startxref");
        Scanner s(m_pdf, start + 9);
        const auto offset = s.Integer();
        if (!offset || *offset <= 0 || static_cast<std::size_t>(*offset) >= m_pdf.size())
            throw PdfError("bad startxref");
        m_nLastXref = *offset;
        ReadXref(static_cast<std::size_t>(*offset), true);
    }

    long LastXref() const { return m_nLastXref; }
    long Size() const { return m_nSize; }
    const std::string& Trailer() const { return m_strTrailer; }

    // The text between "n g obj" and "endobj".
    std::string_view Object(Ref ref) const {
        const auto it = m_offsets.find(ref.m_nNumber);
        if (it == m_offsets.end())
            throw PdfError("object " + std::to_string(ref.m_nNumber) + " is not in the table");
        Scanner s(m_pdf, it->second);
        const auto number = s.Integer();
        const auto generation = s.Integer();
        if (number != ref.m_nNumber || generation != ref.m_nGeneration || !s.Consume("obj"))
            throw PdfError("object " + std::to_string(ref.m_nNumber) +
                           " is not where it should be");
        const std::size_t end = m_pdf.find("endobj", s.Pos());
        if (end == std::string_view::npos)
            throw PdfError("object " + std::to_string(ref.m_nNumber) + " has no end");
        return m_pdf.substr(s.Pos(), end - s.Pos());
    }

    // The page objects in page order.
    std::vector<Ref> Pages(Ref node, int depth = 0) const {
        if (depth > 32)
            throw PdfError("the page tree is too deep");
        const std::string_view dict = Object(node);
        const std::size_t kids = FindKey(dict, "/Kids");
        if (kids == std::string_view::npos)
            return {node};
        const std::size_t open = dict.find('[', kids);
        const std::size_t close = dict.find(']', kids);
        if (open == std::string_view::npos || close == std::string_view::npos)
            throw PdfError("a page tree node without its kids");
        std::vector<Ref> pages;
        for (Ref kid : RefArray(dict.substr(open, close - open + 1))) {
            const std::string_view kidDict = Object(kid);
            if (FindKey(kidDict, "/Kids") != std::string_view::npos) {
                for (Ref page : Pages(kid, depth + 1))
                    pages.push_back(page);
            } else {
                pages.push_back(kid);
            }
        }
        return pages;
    }

private:
    void ReadXref(std::size_t offset, bool newest) {
        if (++m_nSections > 64)
            throw PdfError("too many cross-reference sections");
        Scanner s(m_pdf, offset);
        if (!s.Consume("xref"))
            throw PdfError("no cross-reference table (a stream is not understood)");
        while (!s.Consume("trailer")) {
            const auto first = s.Integer();
            const auto count = s.Integer();
            if (!first || !count || *first < 0 || *count < 0)
                throw PdfError("bad cross-reference subsection");
            for (long i = 0; i < *count; ++i) {
                const auto at = s.Integer();
                const auto generation = s.Integer();
                s.SkipSpace();
                const bool inUse = s.Consume("n");
                if (!at || !generation || (!inUse && !s.Consume("f")))
                    throw PdfError("bad cross-reference entry");
                // The newest section comes first; older entries do not override.
                if (inUse)
                    m_offsets.try_emplace(*first + i, static_cast<std::size_t>(*at));
            }
        }
        const std::size_t end = m_pdf.find("startxref", s.Pos());
        if (end == std::string_view::npos)
            throw PdfError("a trailer without its end");
        const std::string_view trailer = m_pdf.substr(s.Pos(), end - s.Pos());
        if (newest) {
            m_strTrailer = std::string(trailer);
            const std::size_t at = FindKey(trailer, "/Size");
            Scanner size(trailer, at == std::string_view::npos ? trailer.size() : at);
            const auto n = size.Integer();
            if (!n || *n <= 0)
                throw PdfError("the trailer has no size");
            m_nSize = *n;
        }
        const std::size_t prev = FindKey(trailer, "/Prev");
        if (prev != std::string_view::npos) {
            Scanner p(trailer, prev);
            const auto at = p.Integer();
            if (!at || *at <= 0 || static_cast<std::size_t>(*at) >= m_pdf.size())
                throw PdfError("bad /Prev");
            ReadXref(static_cast<std::size_t>(*at), false);
        }
    }

    std::string_view m_pdf;
    std::map<long, std::size_t> m_offsets;
    std::string m_strTrailer;
    long m_nLastXref = 0;
    long m_nSize = 0;
    int m_nSections = 0;
};

std::string Number(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

std::string RefText(Ref ref) {
    return std::to_string(ref.m_nNumber) + " " + std::to_string(ref.m_nGeneration) + " R";
}

// A text string as UTF-16 big-endian in hex, which needs no escaping and
// holds any character.
std::string TextString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    for (const QChar c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kHex[(c.unicode() >> shift) & 0xF];
    return out + ">";
}

class Update {
public:
    Update(const PdfFile& file, std::vector<Ref> pages)
        : m_file(file), m_pages(std::move(pages)), m_nNext(file.Size()) {}

    Ref NewRef() { return {m_nNext++, 0}; }

    // Objects are written with generation 0, as Qt writes all of its own.
    void Put(Ref ref, std::string body) {
        if (ref.m_nGeneration != 0)
            throw PdfError("an object of a later generation is not understood");
        m_objects[ref.m_nNumber] = std::move(body);
    }

    std::string Destination(const PdfPlace& place) const {
        if (place.m_nPage < 0 || static_cast<std::size_t>(place.m_nPage) >= m_pages.size())
            throw PdfError("a target beyond the last page");
        std::string destination(1, '[');
        destination += RefText(m_pages[static_cast<std::size_t>(place.m_nPage)]);
        destination += " /XYZ 0 ";
        destination += Number(place.m_dTop);
        destination += " null]";
        return destination;
    }

    Ref Page(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_pages.size())
            throw PdfError("a link on a page beyond the last");
        return m_pages[static_cast<std::size_t>(index)];
    }

    // The objects, their cross-reference section and the trailer, to be
    // appended to a file of `base` bytes.
    std::string Write(std::size_t base, Ref root) const {
        std::string out = "\n";
        std::map<long, std::size_t> offsets;
        for (const auto& [number, body] : m_objects) {
            offsets[number] = base + out.size();
            out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
        }
        const std::size_t xref = base + out.size();
        out += "xref\n";
        for (auto it = offsets.begin(); it != offsets.end();) {
            auto end = it;
            long last = it->first;
            while (std::next(end) != offsets.end() && std::next(end)->first == last + 1)
                last = (++end)->first;
            out += std::to_string(it->first) + " " + std::to_string(last - it->first + 1) + "\n";
            for (auto e = it; e != std::next(end); ++e) {
                char line[24];
                std::snprintf(line, sizeof line, "%010zu 00000 n \n", e->second);
                out += line;
            }
            it = std::next(end);
        }
        out += "trailer\n<<\n/Size " + std::to_string(m_nNext) + "\n/Root " + RefText(root) + "\n";
        const std::string& trailer = m_file.Trailer();
        if (const auto info = RefValue(trailer, "/Info"))
            out += "/Info " + RefText(*info) + "\n";
        if (const std::size_t id = FindKey(trailer, "/ID"); id != std::string::npos) {
            const std::size_t close = trailer.find(']', id);
            if (close != std::string::npos)
                out += "/ID " + trailer.substr(id, close - id + 1) + "\n";
        }
        out += "/Prev " + std::to_string(m_file.LastXref()) + "\n>>\nstartxref\n" +
               std::to_string(xref) + "\n%%EOF\n";
        return out;
    }

private:
    const PdfFile& m_file;
    std::vector<Ref> m_pages;
    long m_nNext;
    std::map<long, std::string> m_objects;
};

// The outline's items with their places in the tree.
struct Node {
    const OutlineEntry* m_entry = nullptr;
    Ref m_ref;
    int m_nParent = -1; // index, or -1 for the root
    std::vector<int> m_children;
    int m_nDescendants = 0;
};

Ref WriteOutline(Update& update, const std::vector<OutlineEntry>& entries) {
    std::vector<Node> nodes(entries.size());
    std::vector<int> top;
    std::vector<int> stack; // open items, by increasing level
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Node& node = nodes[i];
        node.m_entry = &entries[i];
        node.m_ref = update.NewRef();
        while (!stack.empty() && nodes[static_cast<std::size_t>(stack.back())].m_entry->m_nLevel >=
                                     entries[i].m_nLevel)
            stack.pop_back();
        node.m_nParent = stack.empty() ? -1 : stack.back();
        (stack.empty() ? top : nodes[static_cast<std::size_t>(stack.back())].m_children)
            .push_back(static_cast<int>(i));
        for (int p = node.m_nParent; p >= 0; p = nodes[static_cast<std::size_t>(p)].m_nParent)
            ++nodes[static_cast<std::size_t>(p)].m_nDescendants;
        stack.push_back(static_cast<int>(i));
    }
    const Ref root = update.NewRef();
    const auto siblings = [&](const std::vector<int>& list, Ref parent) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Node& n = nodes[static_cast<std::size_t>(list[k])];
            std::string body = "<<\n/Title " + TextString(n.m_entry->m_strTitle) + "\n/Parent " +
                               RefText(parent) + "\n/Dest " +
                               update.Destination(n.m_entry->m_target) + "\n";
            if (k > 0)
                body +=
                    "/Prev " + RefText(nodes[static_cast<std::size_t>(list[k - 1])].m_ref) + "\n";
            if (k + 1 < list.size())
                body +=
                    "/Next " + RefText(nodes[static_cast<std::size_t>(list[k + 1])].m_ref) + "\n";
            if (!n.m_children.empty()) {
                body += "/First " +
                        RefText(nodes[static_cast<std::size_t>(n.m_children.front())].m_ref) +
                        "\n/Last " +
                        RefText(nodes[static_cast<std::size_t>(n.m_children.back())].m_ref) +
                        "\n/Count " + std::to_string(n.m_nDescendants) + "\n";
            }
            update.Put(n.m_ref, body + ">>");
        }
    };
    siblings(top, root);
    for (const Node& n : nodes)
        siblings(n.m_children, n.m_ref);
    std::string body = "<<\n/Type /Outlines\n";
    if (!top.empty())
        body += "/First " + RefText(nodes[static_cast<std::size_t>(top.front())].m_ref) +
                "\n/Last " + RefText(nodes[static_cast<std::size_t>(top.back())].m_ref) + "\n";
    body += "/Count " + std::to_string(entries.size()) + "\n>>";
    update.Put(root, body);
    return root;
}

void WriteLinks(Update& update, const PdfFile& file, const std::vector<PageLink>& links) {
    std::map<int, std::vector<const PageLink*>> byPage;
    for (const PageLink& link : links)
        byPage[link.m_nPage].push_back(&link);
    for (const auto& [page, pageLinks] : byPage) {
        std::string annots;
        for (const PageLink* link : pageLinks) {
            const Ref ref = update.NewRef();
            update.Put(ref, "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + Number(link->m_dLeft) +
                                " " + Number(link->m_dBottom) + " " + Number(link->m_dRight) + " " +
                                Number(link->m_dTop) + "]\n/Border [0 0 0]\n/Dest " +
                                update.Destination(link->m_target) + "\n>>");
            annots += RefText(ref) + "\n";
        }
        const Ref pageRef = update.Page(page);
        const std::string_view dict = file.Object(pageRef);
        const std::size_t at = FindKey(dict, "/Annots");
        if (at != std::string_view::npos) {
            Scanner s(dict, at);
            if (const auto arrayRef = s.Reference()) {
                // Qt keeps a page's annotations in an array object of its own.
                const std::string_view array = file.Object(*arrayRef);
                const std::size_t close = array.rfind(']');
                if (close == std::string_view::npos)
                    throw PdfError("an annotation array without its end");
                update.Put(*arrayRef, std::string(array.substr(0, close)) + annots + "]");
                continue;
            }
            throw PdfError("annotations written into the page are not understood");
        }
        const std::size_t open = dict.find("<<");
        if (open == std::string_view::npos)
            throw PdfError("a page that is no dictionary");
        update.Put(pageRef, std::string(dict.substr(0, open + 2)) + "\n/Annots [" + annots + "]" +
                                std::string(dict.substr(open + 2)));
    }
}

} // namespace

std::string AddNavigation(std::string& pdf, const std::vector<OutlineEntry>& outline,
                          const std::vector<PageLink>& links) {
    try {
        const PdfFile file(pdf);
        const auto root = RefValue(file.Trailer(), "/Root");
        if (!root)
            throw PdfError("the trailer names no catalog");
        const std::string_view catalog = file.Object(*root);
        const auto pagesRoot = RefValue(catalog, "/Pages");
        if (!pagesRoot)
            throw PdfError("the catalog names no pages");
        if (FindKey(catalog, "/Outlines") != std::string_view::npos)
            throw PdfError("the document has an outline already");
        Update update(file, file.Pages(*pagesRoot));

        const Ref outlineRoot = WriteOutline(update, outline);
        WriteLinks(update, file, links);
        const std::size_t open = catalog.find("<<");
        if (open == std::string_view::npos)
            throw PdfError("a catalog that is no dictionary");
        update.Put(*root, std::string(catalog.substr(0, open + 2)) + "\n/Outlines " +
                              RefText(outlineRoot) + "\n/PageMode /UseOutlines" +
                              std::string(catalog.substr(open + 2)));

        pdf += update.Write(pdf.size(), *root);
        return {};
    } catch (const PdfError& e) {
        return e.what();
    }
}

} // namespace vorn::manual
