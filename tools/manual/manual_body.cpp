#include "tools/manual/manual_body.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include "tools/manual/manual_style.h"

namespace vorn::manual {

namespace {

bool IsImageBlock(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

bool IsCodeBlock(const QTextBlock& block) {
    return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
           block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
}

bool InTable(const QTextBlock& block) {
    QTextCursor cursor(block);
    return cursor.currentTable() != nullptr;
}

void MergeBlockChars(const QTextBlock& block, const QTextCharFormat& format) {
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
    cursor.mergeBlockCharFormat(format);
}

QTextCharFormat CharFormat(const QFont& font, const QColor& colour) {
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(colour);
    return format;
}

// Family, size and colour only, so that bold and italic words keep their
// emphasis.
QTextCharFormat TextFormat(const QString& family, double points, const QColor& colour) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    format.setForeground(colour);
    return format;
}

} // namespace

class ManualBody::Layout {
public:
    Layout(QPaintDevice* device, const std::map<QString, QImage>& images) : m_images(images) {
        m_doc.documentLayout()->setPaintDevice(device);
        m_doc.setDefaultFont(Font(kSerif, 10.5));
        m_doc.setPageSize(QSizeF(Dev(kPageWidth), Dev(kPageHeight)));
    }

    QString Build(const QString& markdown) {
        m_doc.setUndoRedoEnabled(false);
        m_doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
        QTextFrameFormat root = m_doc.rootFrame()->frameFormat();
        root.setLeftMargin(Px(kMarginSide * 72));
        root.setRightMargin(Px(kMarginSide * 72));
        root.setTopMargin(Px(kMarginTop * 72));
        root.setBottomMargin(Px(kMarginBottom * 72));
        m_doc.rootFrame()->setFrameFormat(root);

        // One edit for all the styling: the layout then runs once, not after
        // every change.
        QTextCursor edit(&m_doc);
        edit.beginEditBlock();
        NumberHeadings();
        StyleBlocks();
        StyleTables(m_doc.rootFrame());
        const QString error = PlaceImages();
        edit.endEditBlock();
        if (!error.isEmpty())
            return error;
        KeepWithNext();
        Locate();
        return {};
    }

    QTextDocument& Document() { return m_doc; }
    const std::vector<BodyHeading>& Headings() const { return m_headings; }
    int PageCount() const { return m_doc.pageCount(); }
    double PageHeight() const { return m_doc.pageSize().height(); }

private:
    void NumberHeadings() {
        int chapter = 0;
        int section = 0;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
            const int level = b.blockFormat().headingLevel();
            if (level == 0)
                continue;
            BodyHeading h{b, level, b.text().trimmed(), {}, 0, 0};
            if (level == 1) {
                h.m_strNumber = QString::number(++chapter);
                section = 0;
            } else if (level == 2) {
                h.m_strNumber = QStringLiteral("%1.%2").arg(chapter).arg(++section);
            }
            if (!h.m_strNumber.isEmpty()) {
                QTextCursor cursor(b);
                cursor.insertText(h.m_strNumber + QLatin1Char('\t'));
            }
            m_headings.push_back(h);
        }
    }

    void StyleHeading(const QTextBlock& b, int level, bool first) {
        struct Look {
            double m_dSize, m_dBefore, m_dAfter;
            QColor m_colour;
            double m_dTab; // where the title starts after the number
        };
        const Look look = level == 1   ? Look{20, 0, 14, kBlue, 44}
                          : level == 2 ? Look{13.5, 16, 5, kBlue, 44}
                                       : Look{11, 11, 3, kInk, 0};
        QTextBlockFormat format = b.blockFormat();
        format.setTabPositions({QTextOption::Tab(Px(look.m_dTab), QTextOption::LeftTab)});
        format.setTopMargin(Px(look.m_dBefore));
        format.setBottomMargin(Px(look.m_dAfter));
        format.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        // Every chapter starts on a page of its own.
        format.setPageBreakPolicy(level == 1 && !first ? QTextFormat::PageBreak_AlwaysBefore
                                                       : QTextFormat::PageBreak_Auto);
        QTextCursor(b).setBlockFormat(format);
        MergeBlockChars(b, CharFormat(Font(kSans, look.m_dSize, true), look.m_colour));
        m_keep.insert(b.blockNumber());
    }

    void StyleBlocks() {
        bool first = true;
        QTextBlock previous;
        for (QTextBlock b = m_doc.begin(); b.isValid(); previous = b, b = b.next()) {
            QTextBlockFormat format = b.blockFormat();
            if (const int level = format.headingLevel(); level > 0) {
                StyleHeading(b, level, first);
                first = false;
                continue;
            }
            first = false;
            if (IsCodeBlock(b)) {
                const bool opens = !previous.isValid() || !IsCodeBlock(previous);
                const bool closes = !b.next().isValid() || !IsCodeBlock(b.next());
                format.setBackground(kCodeGround);
                // Unlike the margins, the indent is not scaled to the device.
                format.setTextIndent(Dev(6.0 / 72));
                format.setTopMargin(opens ? Px(4) : 0);
                format.setBottomMargin(closes ? Px(9) : 0);
                format.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
                // A line wider than the page (a table a program wrote) goes on
                // below rather than off the paper.
                format.setNonBreakableLines(false);
                QTextCursor(b).setBlockFormat(format);
                MergeBlockChars(b, CharFormat(Font(kMono, 8.5), kInk));
                continue;
            }
            if (InTable(b)) {
                format.setTopMargin(0);
                format.setBottomMargin(0);
                QTextCursor(b).setBlockFormat(format);
                MergeBlockChars(b, TextFormat(kSans, 9, kInk));
                StyleInline(b, 8.5);
                continue;
            }
            if (IsImageBlock(b)) {
                format.setAlignment(Qt::AlignHCenter);
                format.setTopMargin(Px(8));
                format.setBottomMargin(Px(4));
                QTextCursor(b).setBlockFormat(format);
                m_keep.insert(b.blockNumber()); // with its caption
                continue;
            }
            if (previous.isValid() && IsImageBlock(previous)) {
                // The line under a picture is its caption.
                format.setAlignment(Qt::AlignHCenter);
                format.setTopMargin(0);
                format.setBottomMargin(Px(12));
                QTextCursor(b).setBlockFormat(format);
                MergeBlockChars(b, TextFormat(kSans, 9, kQuiet));
                continue;
            }
            const bool note = format.hasProperty(QTextFormat::BlockQuoteLevel);
            format.setTopMargin(0);
            // Items of a list stand close together; the list as a whole is
            // spaced like a paragraph.
            const bool item =
                b.textList() && b.next().isValid() && b.next().textList() == b.textList();
            format.setBottomMargin(Px(item ? 2.5 : 6.5));
            format.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
            if (note) {
                format.setBackground(kNoteGround);
                format.setLeftMargin(Px(10));
                format.setRightMargin(Px(10));
                format.setTopMargin(Px(2));
                format.setBottomMargin(Px(8));
            }
            QTextCursor(b).setBlockFormat(format);
            MergeBlockChars(b, TextFormat(kSerif, 10.5, kInk));
            StyleInline(b, 9.5);
            // A paragraph that announces a table or a list stays with it.
            if (b.text().trimmed().endsWith(QLatin1Char(':')))
                m_keep.insert(b.blockNumber());
        }
    }

    // Code spans and links within running text.
    void StyleInline(const QTextBlock& b, double codePoints) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QTextCharFormat change;
            if (format.fontFixedPitch() ||
                format.fontFamilies().toStringList().contains(QStringLiteral("monospace"))) {
                change.setFontFamilies({kMono});
                change.setFontPointSize(codePoints);
                change.setFontWeight(QFont::Normal);
            } else if (format.isAnchor()) {
                change.setForeground(kBlue);
            } else {
                continue;
            }
            QTextCursor cursor(&m_doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(change);
        }
    }

    void StyleTables(QTextFrame* frame) {
        for (QTextFrame* child : frame->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                m_tables.push_back(table);
                QTextTableFormat format = table->format();
                // A collapsed border under one pixel is not drawn at all.
                format.setBorder(1.0);
                format.setBorderBrush(kRule);
                format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                format.setBorderCollapse(true);
                format.setCellPadding(Px(3));
                format.setCellSpacing(0);
                format.setHeaderRowCount(1);
                format.setTopMargin(Px(3));
                format.setBottomMargin(Px(10));
                format.setAlignment(Qt::AlignLeft);
                // Wide tables take the whole width, so that no number wraps.
                if (table->columns() >= 4)
                    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
                table->setFormat(format);
                for (int r = 0; r < table->rows(); ++r) {
                    for (int c = 0; c < table->columns(); ++c) {
                        QTextTableCell cell = table->cellAt(r, c);
                        QTextTableCellFormat look = cell.format().toTableCellFormat();
                        if (r == 0) {
                            look.setBackground(kTableHead);
                            AlignLikeColumn(table, c);
                        } else if (r % 2 == 0)
                            look.setBackground(kTableStripe);
                        cell.setFormat(look);
                    }
                }
            }
            StyleTables(child);
        }
    }

    static QTextBlock FirstBlockOfRow(QTextTable* table, int row) {
        return table->cellAt(row, 0).firstCursorPosition().block();
    }

    // A table of up to a page's worth of rows that would run over the end
    // of a page starts on the next one, together with the heading or the
    // paragraph that announces it. Returns whether anything moved.
    bool KeepTableTogether(QTextTable* table) {
        constexpr int kMostRows = 24;
        if (table->rows() > kMostRows)
            return false;
        const int first = PageOf(FirstLineTop(FirstBlockOfRow(table, 0)));
        const int last = PageOf(FirstLineTop(FirstBlockOfRow(table, table->rows() - 1)));
        if (first == last)
            return false;
        const QTextBlock before = m_doc.findBlock(table->firstPosition() - 1);
        if (IsKept(before))
            return MoveToNextPage(before);
        QTextTableFormat format = table->format();
        if (HasBreak(format))
            return false;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
        return true;
    }

    bool IsKept(const QTextBlock& b) const {
        return b.isValid() && m_keep.count(b.blockNumber()) > 0;
    }

    template <class Format> static bool HasBreak(const Format& format) {
        return format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    }

    // Moves `b` to the top of the next page, with the headings and other
    // blocks right before it that are kept with what follows them. When
    // that run already starts a page, moving it would only leave a page
    // empty: nothing moves then, and false says so.
    bool MoveToNextPage(QTextBlock b) {
        while (!HasBreak(b.blockFormat()) && IsKept(b.previous()))
            b = b.previous();
        if (HasBreak(b.blockFormat()))
            return false;
        BreakBefore(b);
        return true;
    }

    static void BreakBefore(const QTextBlock& b) {
        QTextBlockFormat format = b.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(format);
    }

    // A heading cell takes the alignment of the cells below it.
    static void AlignLikeColumn(QTextTable* table, int column) {
        if (table->rows() < 2)
            return;
        const Qt::Alignment align =
            table->cellAt(1, column).firstCursorPosition().blockFormat().alignment();
        QTextCursor head = table->cellAt(0, column).firstCursorPosition();
        QTextBlockFormat format = head.blockFormat();
        format.setAlignment(align);
        head.setBlockFormat(format);
    }

    // Each picture from the images at hand, as wide as the text or as the
    // share of it that the name asks for: "report.png#70" is 70 %.
    QString PlaceImages() {
        const double textWidth = Px((kPageWidth - 2 * kMarginSide) * 72);
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isImageFormat())
                    continue;
                QTextImageFormat format = fragment.charFormat().toImageFormat();
                const QString name = format.name();
                const QString file = QFileInfo(name.section(QLatin1Char('#'), 0, 0)).fileName();
                const auto found = m_images.find(file);
                if (found == m_images.end() || found->second.isNull())
                    return QStringLiteral("no picture named ") + file;
                const QImage& image = found->second;
                bool sized = false;
                const double share = name.section(QLatin1Char('#'), 1).toDouble(&sized) / 100.0;
                const double natural = image.width() / image.devicePixelRatio();
                const double width = sized ? textWidth * share : std::min(natural, textWidth);
                // The layout would divide the size by the ratio once more.
                QImage resource = image;
                resource.setDevicePixelRatio(1.0);
                m_doc.addResource(QTextDocument::ImageResource, QUrl(name), resource);
                format.setWidth(width);
                format.setHeight(width * image.height() / image.width());
                QTextCursor cursor(&m_doc);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(),
                                   QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
            }
        }
        return {};
    }

    double FirstLineTop(const QTextBlock& b) {
        const QRectF rect = m_doc.documentLayout()->blockBoundingRect(b);
        const QTextLayout* layout = b.layout();
        const double line = layout && layout->lineCount() > 0 ? layout->lineAt(0).y() : 0.0;
        return rect.top() + line;
    }

    int PageOf(double y) const { return static_cast<int>(std::floor(y / PageHeight())); }

    // A heading, a picture or an announcing paragraph that would end a page
    // while what it belongs to starts the next one moves over with it, and
    // so does a short table that would be split. Each move shifts all that
    // follows, so the search starts again from the top after each one; every
    // move adds a page break that is never taken back, so this ends.
    void KeepWithNext() {
        for (bool moved = true; moved;) {
            moved = false;
            for (QTextBlock b = m_doc.begin(); !moved && b.isValid(); b = b.next()) {
                const QTextBlock next = b.next();
                if (IsKept(b) && next.isValid() &&
                    PageOf(FirstLineTop(next)) > PageOf(FirstLineTop(b)))
                    moved = MoveToNextPage(b);
            }
            for (std::size_t i = 0; !moved && i < m_tables.size(); ++i)
                moved = KeepTableTogether(m_tables[i]);
        }
    }

    void Locate() {
        for (BodyHeading& h : m_headings) {
            const double y = FirstLineTop(h.m_block);
            h.m_nPage = PageOf(y);
            h.m_dTop = y - h.m_nPage * PageHeight();
        }
    }

    QTextDocument m_doc;
    const std::map<QString, QImage>& m_images;
    std::vector<BodyHeading> m_headings;
    std::set<int> m_keep; // numbers of the blocks kept with the next
    std::vector<QTextTable*> m_tables;
};

ManualBody::ManualBody(QPaintDevice* device, const std::map<QString, QImage>& images)
    : m_layout(std::make_unique<Layout>(device, images)) {}

ManualBody::~ManualBody() = default;

QString ManualBody::Build(const QString& markdown) {
    return m_layout->Build(markdown);
}

QTextDocument& ManualBody::Document() {
    return m_layout->Document();
}

const std::vector<BodyHeading>& ManualBody::Headings() const {
    return m_layout->Headings();
}

int ManualBody::PageCount() const {
    return m_layout->PageCount();
}

} // namespace vorn::manual
