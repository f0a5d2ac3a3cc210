/*
 * Produces the finished manual as a PDF: title page, contents, body pages with head and foot, then
 * bookmarks and links. The body is laid out first, because the contents need its headings and
 * pages, and the contents are laid out before anything is painted, because their length shifts
 * every printed body number. Painting goes strictly forward through one writer into a memory
 * buffer. When the writer is done, the navigation is added to the bytes and the file is written.
 * Page indices count from 0, while printed numbers count from 1 with the title page as page 1.
 */
#include "tools/manual/manual_pdf.h"

#include <cmath>
#include <filesystem>
#include <string>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "system/atomic_file.h"
#include "tools/manual/manual_body.h"
#include "tools/manual/manual_style.h"
#include "tools/manual/pdf_navigation.h"

namespace vorn::manual {

namespace {

// One line of the contents.
struct ContentsLine {
    // Points into the vector given to Contents::Layout, which must stay alive and unchanged while
    // the lines are in use.
    const BodyHeading* m_heading = nullptr;
    int m_nPage = 0;   // page of the contents, from 0
    double m_dTop = 0; // device units from the top of the page
    double m_dHeight = 0;
};

// The table of contents, in two steps: Layout fixes the page and position of each line, and only
// then can the pages be painted and the links placed. Layout appends to the lines, so it is meant
// to run once per object.
class Contents {
public:
    explicit Contents(QPaintDevice* device) : m_device(device) {}

    // Lays the lines out over as many pages as they need.
    void Layout(const std::vector<BodyHeading>& headings) {
        const double bottom = Dev(kPageHeight - kMarginBottom);
        double y = Dev(kMarginTop) + TitleHeight();
        int page = 0;
        for (const BodyHeading& h : headings) {
            // Only chapters and their sections are listed; deeper headings carry no number.
            if (h.m_nLevel > 2)
                continue;
            const bool chapter = h.m_nLevel == 1;
            const QFontMetricsF metrics(LineFont(chapter), m_device);
            // Eight points of air above each chapter but the first line.
            const double before = chapter && !m_lines.empty() ? Dev(8.0 / 72) : 0.0;
            const double height = metrics.height() * 1.35;
            // The gap counts towards the fit but is dropped at the top of a new page, so that the
            // first line there starts right at the margin.
            if (y + before + height > bottom) {
                ++page;
                y = Dev(kMarginTop);
            } else {
                y += before;
            }
            m_lines.push_back({&h, page, y, height});
            y += height;
        }
        // Without headings this still gives one page, which carries the title.
        m_nPages = page + 1;
    }

    int Pages() const { return m_nPages; }
    const std::vector<ContentsLine>& Lines() const { return m_lines; }

    void PaintTitle(QPainter& painter) const {
        painter.setFont(Font(kSans, 20, true));
        painter.setPen(kBlue);
        const QFontMetricsF metrics(painter.font(), m_device);
        // drawText takes the baseline, so the ascent is added to put the top of the letters at the
        // margin.
        painter.drawText(QPointF(Dev(kMarginSide), Dev(kMarginTop) + metrics.ascent()),
                         QStringLiteral("Contents"));
    }

    // The lines of one page; `firstBodyPage` is the printed number of the
    // body's first page.
    void PaintPage(QPainter& painter, int page, int firstBodyPage) const {
        const double left = Dev(kMarginSide);
        const double right = Dev(kPageWidth - kMarginSide);
        for (const ContentsLine& line : m_lines) {
            if (line.m_nPage != page)
                continue;
            const BodyHeading& h = *line.m_heading;
            const bool chapter = h.m_nLevel == 1;
            const QFont font = LineFont(chapter);
            const QFontMetricsF metrics(font, m_device);
            // Centres the letters in the line's box. With a height of 18, an ascent of 10 and a
            // descent of 3, the baseline lies 12.5 below the top, which leaves 2.5 free above and
            // below.
            const double baseline =
                line.m_dTop + (line.m_dHeight + metrics.ascent() - metrics.descent()) / 2;
            const double indent = chapter ? 0.0 : Dev(0.32);
            // Titles start in a fixed column after the number, so they line up whatever the
            // number's width; sections get a wider column for numbers like "3.2".
            const double titleX = left + indent + Dev(chapter ? 0.3 : 0.42);
            painter.setFont(font);
            painter.setPen(chapter ? kBlue : kInk);
            painter.drawText(QPointF(left + indent, baseline), h.m_strNumber);
            painter.drawText(QPointF(titleX, baseline), h.m_strText);
            // With firstBodyPage 4, a heading on body page 2 is printed as page 6.
            const QString number = QString::number(firstBodyPage + h.m_nPage);
            const double numberX = right - metrics.horizontalAdvance(number);
            painter.drawText(QPointF(numberX, baseline), number);

            // Dot leaders on a fixed grid, so that they line up from line to line.
            const double from = titleX + metrics.horizontalAdvance(h.m_strText) + Dev(0.08);
            const double to = numberX - Dev(0.08);
            const double step = Dev(0.075);
            painter.setPen(kQuiet);
            painter.setFont(Font(kSerif, 10));
            // Rounds the start up to a multiple of the step, measured from the sheet's left edge:
            // with a step of 45, a title ending at 1000 gets its first dot at 1035. When the title
            // leaves no room before the number, the loop draws nothing.
            for (double x = std::ceil(from / step) * step; x + step <= to; x += step)
                painter.drawText(QPointF(x, baseline), QStringLiteral("."));
        }
    }

private:
    static QFont LineFont(bool chapter) {
        return chapter ? Font(kSans, 11, true) : Font(kSerif, 10.5);
    }

    // Must use the same font as PaintTitle, or the first lines would overlap the title or stand
    // too far below it.
    double TitleHeight() const {
        const QFontMetricsF metrics(Font(kSans, 20, true), m_device);
        return metrics.height() + Dev(16.0 / 72);
    }

    QPaintDevice* m_device;
    std::vector<ContentsLine> m_lines;
    int m_nPages = 1;
};

void PaintTitlePage(QPainter& painter, const ManualInfo& info) {
    const double left = Dev(kMarginSide);
    const double right = Dev(kPageWidth - kMarginSide);
    double y = Dev(2.0);
    // Without an icon the text moves up into its place.
    if (!info.m_icon.isNull()) {
        const double size = Dev(1.25);
        painter.drawImage(QRectF(left, y, size, size), info.m_icon);
        y += size + Dev(0.45);
    }
    // Draws one line of text with its top at y and moves y below it, so the calls that follow must
    // stay in reading order.
    const auto line = [&](const QFont& font, const QColor& colour, const QString& text,
                          double after) {
        painter.setFont(font);
        painter.setPen(colour);
        const QFontMetricsF metrics(font, painter.device());
        painter.drawText(QPointF(left, y + metrics.ascent()), text);
        y += metrics.height() + after;
    };
    line(Font(kSans, 34, true), kBlue, info.m_strProduct, Dev(0.05));
    line(Font(kSans, 20), kInk, info.m_strTitle, Dev(0.3));
    painter.setPen(QPen(kBlue, Dev(0.02)));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    y += Dev(0.3);
    line(Font(kSerif, 13), kInk, info.m_strTagLine, Dev(0.1));
    line(Font(kSerif, 13), kQuiet, QStringLiteral("For version %1").arg(info.m_strVersion), 0);

    painter.setFont(Font(kSans, 10));
    painter.setPen(kQuiet);
    // Placed from the bottom of the sheet and independent of y, so a taller block above does not
    // move it.
    painter.drawText(QPointF(left, Dev(kPageHeight - 1.0)), info.m_strMaker);
}

void PaintFoot(QPainter& painter, int number) {
    painter.setFont(Font(kSans, 9));
    painter.setPen(kQuiet);
    const QString text = QString::number(number);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(QPointF((Dev(kPageWidth) - metrics.horizontalAdvance(text)) / 2,
                             Dev(kPageHeight - kFootBaseline)),
                     text);
}

void PaintHead(QPainter& painter, const QString& left, const QString& right) {
    painter.setFont(Font(kSans, 8.5));
    painter.setPen(kQuiet);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double baseline = Dev(kHeadBaseline);
    painter.drawText(QPointF(Dev(kMarginSide), baseline), left);
    painter.drawText(
        QPointF(Dev(kPageWidth - kMarginSide) - metrics.horizontalAdvance(right), baseline), right);
    painter.setPen(QPen(kRule, Dev(0.007)));
    // The rule hangs from the descent of the head's font, clear of letters such as "g".
    const double rule = baseline + metrics.descent() + Dev(0.05);
    painter.drawLine(QPointF(Dev(kMarginSide), rule), QPointF(Dev(kPageWidth - kMarginSide), rule));
}

// The document is one tall strip in which page p covers p * height to (p + 1) * height. With a
// height of 6600, page 2 starts at 13200 and is moved up to 0. The clip is set after the move and
// is therefore in document coordinates; it keeps neighbouring pages off the sheet. Save and
// restore matter because the foot is painted next with the same painter and needs sheet
// coordinates.
void PaintBodyPage(QPainter& painter, QTextDocument& doc, int page) {
    const double height = doc.pageSize().height();
    const QRectF view(0, page * height, doc.pageSize().width(), height);
    painter.save();
    painter.translate(0, -page * height);
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // The colour for text whose format sets none of its own.
    context.palette.setColor(QPalette::Text, kInk);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

// Returns with m_strError set at the first step that fails. The target path is not touched before
// the last step, so a failure earlier on leaves an existing manual as it was.
ManualResult WriteManualPdf(const QString& path, const QString& markdown,
                            const std::map<QString, QImage>& images, const ManualInfo& info) {
    ManualResult result;
    std::vector<BodyHeading> headings;
    std::vector<OutlineEntry> outline;
    std::vector<PageLink> links;
    int frontPages = 0;
    // The PDF is made in memory, the navigation added to it there, and the
    // file written once, atomically, so that a failed run never leaves a
    // half manual that looks finished.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // Set before the body is built, because body and contents measure their fonts on this
        // writer and the positions from Dev() must match its resolution.
        writer.setResolution(kDpi);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // The margins are zero because the drawing code adds its own; the painter's origin is thus
        // the corner of the sheet.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(info.m_strProduct + QLatin1Char(' ') + info.m_strTitle);
        writer.setCreator(info.m_strProduct + QLatin1Char(' ') + info.m_strVersion);

        ManualBody body(&writer, images);
        if (QString error = body.Build(markdown); !error.isEmpty()) {
            result.m_strError = error;
            return result;
        }
        // A copy, since the headings are still needed after the body is gone. From then on only
        // the plain fields may be used: m_block refers to the body's document.
        headings = body.Headings();
        Contents contents(&writer);
        contents.Layout(headings);
        // The title page plus the contents. With two pages of contents this is 3, so body page 0
        // has index 3 in the PDF and is printed as page 4.
        frontPages = 1 + contents.Pages();
        const int bodyPages = body.PageCount();

        QPainter painter;
        if (!painter.begin(&writer)) {
            result.m_strError = QStringLiteral("cannot write ") + path;
            return result;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Screen pictures and thin lines suffer from JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering);

        // begin() has already opened the first page, so only the later pages call newPage().
        PaintTitlePage(painter, info);
        for (int p = 0; p < contents.Pages(); ++p) {
            writer.newPage();
            if (p == 0)
                contents.PaintTitle(painter);
            contents.PaintPage(painter, p, frontPages + 1);
            PaintFoot(painter, 2 + p);
        }
        const QString running = info.m_strProduct + QLatin1Char(' ') + info.m_strTitle;
        for (int p = 0; p < bodyPages; ++p) {
            writer.newPage();
            const BodyHeading* chapter = nullptr;
            // Keeps the last chapter that starts on or before this page. A page on which a new
            // chapter begins already names that one, and pages before the first chapter get an
            // empty right side.
            for (const BodyHeading& h : headings)
                if (h.m_nLevel == 1 && h.m_nPage <= p)
                    chapter = &h;
            PaintHead(painter, running, chapter ? chapter->Numbered() : QString());
            PaintBodyPage(painter, body.Document(), p);
            PaintFoot(painter, frontPages + p + 1);
        }
        painter.end();
        result.m_nPages = frontPages + bodyPages;

        // Bookmarks for the contents and every numbered heading, and a link
        // from each line of the contents to its page.
        outline.push_back({"Contents", 1, {1, PointsY(Dev(kMarginTop))}});
        for (const BodyHeading& h : headings) {
            // The page is an index from 0 here, hence no + 1 as in the foot. PDF heights grow
            // upwards, so adding 6 points makes the jump stop slightly above the heading and not
            // cut into it.
            const PdfPlace place{frontPages + h.m_nPage, PointsY(h.m_dTop) + 6};
            outline.push_back({h.Numbered().toStdString(), h.m_nLevel, place});
        }
        for (const ContentsLine& line : contents.Lines()) {
            const BodyHeading& h = *line.m_heading;
            // The corners run from lower left to upper right, so the line's bottom comes first.
            // The whole width is active, including dots and page number. The leading 1 skips the
            // title page.
            links.push_back({1 + line.m_nPage,
                             PointsX(Dev(kMarginSide)),
                             PointsY(line.m_dTop + line.m_dHeight),
                             PointsX(Dev(kPageWidth - kMarginSide)),
                             PointsY(line.m_dTop),
                             {frontPages + h.m_nPage, PointsY(h.m_dTop) + 6}});
        }
    }
    // The writer has finished the document; the navigation joins it.
    std::string bytes = pdf.data().toStdString();
    // Works on the finished bytes in place, which is why it has to wait until the writer's block
    // has ended.
    if (const std::string error = AddNavigation(bytes, outline, links); !error.empty()) {
        result.m_strError = QString::fromStdString(error);
        return result;
    }
    // Going through UTF-16 keeps characters outside ASCII in the path, whatever the system's
    // narrow encoding.
    if (!os::WriteFileAtomically(std::filesystem::path(path.toStdU16String()), bytes)) {
        result.m_strError = QStringLiteral("cannot write ") + path;
        return result;
    }
    // The caller receives the printed page number, the same one that the foot and the contents
    // show.
    for (const BodyHeading& h : headings)
        result.m_headings.push_back(
            {h.m_nLevel, h.m_strText, h.m_strNumber, frontPages + h.m_nPage + 1});
    return result;
}

} // namespace vorn::manual
