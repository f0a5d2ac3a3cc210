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

#include <functional>
#include <vector>

#include <QAbstractScrollArea>
#include <QColor>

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

    // The skinned scroll bars beside the list (their drawing comes with the
    // scroll bar controls); the list's own bars stay in place until then.
    void CreateSkinScrollBars() {}

    CSkinHeaderCtrl* Header() const { return m_headerCtrl; }
    int RowHeight() const;

    const QColor m_clrSelText{229, 229, 229};
    const QColor m_clrSelBack{115, 123, 165};

signals:
    void focusReceived();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Column {
        Qt::Alignment m_alignment;
        int m_nWidth;
    };

    void UpdateScrollRanges();
    int RowAt(int y) const;
    void EnsureVisible(int row);

    CSkinHeaderCtrl* m_headerCtrl;
    HeaderModel* m_headerModel;
    std::vector<Column> m_columns;
    TextSource m_textSource;
    int m_nItems = 0;
    int m_nSelected = -1;
    QColor m_clrBack{Qt::white};
};

} // namespace vorn
