#pragma once
// CSkinListCtrl: the report-style list of the estimate. It holds no texts of
// its own: it knows how many rows it has and asks its owner for the text of
// each cell whenever it paints one (SetTextSource), so the list always shows
// what the calculator state holds at that moment.
//
//   paint -> tCMemDC over the rows -> for each cell: text source -> draw
//
// The whole body paints on the skin grey through an off-screen buffer; a
// selected row keeps its two fixed colours whether the list has the focus or
// not; grid lines separate the cells. The header is a CSkinHeaderCtrl.
//
// Two skinned scroll bars stand beside the list, as children of its parent:
// they read the list's position and limit and send it scroll requests. The
// list brings their thumbs up to date whenever it paints, resizes, and
// before it acts on a key or the wheel.
//
// What the list shows can leave it: Ctrl+C and "Copy Table" in its context
// menu (a right click, the Menu key, Shift+F10) put the titles and every row
// on the clipboard as tab-separated text and as an HTML table, each cell as
// the text source gives it. "Save Table As…" asks the owner to save
// (saveTableRequested). Screen readers see the list as a table of cells
// (controls/skin_list_accessible.h).

#include <functional>
#include <vector>

#include <QAbstractScrollArea>
#include <QColor>
#include <QPoint>

#include "controls/skin_horizontal_scrollbar.h"
#include "controls/skin_verticle_scrollbar.h"
#include "export/table_text.h"

namespace vorn {

class CSkinHeaderCtrl;
class HeaderModel;

class CSkinListCtrl : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CSkinListCtrl(QWidget* parent = nullptr);
    ~CSkinListCtrl() override;

    using TextSource = std::function<QString(int row, int column)>;
    void SetTextSource(TextSource source);

    // Columns are added left to right.
    void InsertColumn(const QString& title, Qt::Alignment alignment, int width);
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    int ColumnWidth(int column) const;
    QString ColumnTitle(int column) const;
    Qt::Alignment ColumnAlignment(int column) const;

    void SetItemCount(int count);
    int ItemCount() const { return m_nItems; }

    // -1 when no row is selected.
    int SelectedRow() const { return m_nSelected; }
    void SetSelectedRow(int row);

    void SetBkColor(const QColor& color);
    QColor BkColor() const { return m_clrBack; }

    // Repaints the rows from the text source.
    void RefreshItems();

    // The cell's text as the list shows it: empty outside the table.
    QString ItemText(int row, int column) const;
    // The titles, the alignments and every row, as the list shows them.
    TableText ShownTable() const;
    // Puts the shown table on the clipboard, as text and as HTML.
    void CopyTable() const;

    // The texts of the context menu, in English; the menu shows them
    // translated.
    //: The estimate list's context menu: copies the whole table.
    static constexpr const char* kCopyTable = QT_TRANSLATE_NOOP("EstimateList", "Copy Table");
    //: The estimate list's context menu: writes the table to a CSV file.
    static constexpr const char* kSaveTableAs =
        QT_TRANSLATE_NOOP("EstimateList", "Save Table As\u2026");

    // Makes the two skinned bars children of the list's parent, hidden and
    // disabled, and places them. The list's own bars stay where they are but
    // take no clicks; the keys and the wheel still scroll the list.
    void CreateSkinScrollBars();
    // The vertical bar along the right edge and on over the corner below
    // it, the horizontal one under the bottom edge, one pixel wider than
    // the list; both thumbs brought up to date.
    void PlaceScrollBars();
    CSkinVerticleScrollbar& VertBar() { return m_vertBar; }
    CSkinHorizontalScrollbar& HorzBar() { return m_horzBar; }

    // What the skinned bars read and ask for. Down the list the position
    // counts rows, across it pixels. The limit is the last position less the
    // page, as a list view reports it: negative when everything fits.
    int GetScrollPos(Qt::Orientation orientation) const;
    int GetScrollLimit(Qt::Orientation orientation) const;
    // Whole rows that fit in the body.
    int CountPerPage() const;
    // Row `row` across every column, in body coordinates; an empty
    // rectangle when there is no such row.
    QRect GetItemRect(int row) const;
    // One cell of it, likewise.
    QRect GetCellRect(int row, int column) const;
    // The row and the column under a point of the body; -1 for none.
    int RowAt(int y) const;
    int ColumnAt(int x) const;

    // Scroll requests, numbered as a list view's scroll messages are.
    enum class VScroll { LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3 };
    enum class HScroll { LineLeft = 0, LineRight = 1, PageLeft = 2, PageRight = 3 };
    virtual void OnVScroll(VScroll request);
    virtual void OnHScroll(HScroll request);
    // Scrolls by pixels; down the list `dy` is rounded to whole rows.
    virtual void Scroll(int dx, int dy);

    CSkinHeaderCtrl* Header() const { return m_headerCtrl; }
    int RowHeight() const;

    const QColor m_clrSelText{229, 229, 229};
    const QColor m_clrSelBack{115, 123, 165};

signals:
    void focusReceived();
    // "Save Table As…" was chosen.
    void saveTableRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Column {
        Qt::Alignment m_alignment;
        int m_nWidth;
    };

    void UpdateScrollRanges();
    void UpdateThumbs();
    int ContentWidth() const;
    void EnsureVisible(int row);

    CSkinHeaderCtrl* m_headerCtrl;
    HeaderModel* m_headerModel;
    std::vector<Column> m_columns;
    TextSource m_textSource;
    int m_nItems = 0;
    int m_nSelected = -1;
    QColor m_clrBack{Qt::white};
    // Created without a window; CreateSkinScrollBars gives them one.
    CSkinVerticleScrollbar m_vertBar;
    CSkinHorizontalScrollbar m_horzBar;
    // A part notch of a fine-grained wheel, kept for the next turn.
    QPoint m_ptWheelRest;
};

} // namespace vorn
