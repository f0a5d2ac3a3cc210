#include "controls/skin_list_ctrl.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "controls/mem_dc.h"
#include "controls/skin_header_ctrl.h"

namespace vorn {

// Gives the header its column titles; the rows are not here.
class HeaderModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex&) const override { return 0; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount({}))
            return {};
        return m_titles[static_cast<std::size_t>(section)];
    }
    void Append(const QString& title) {
        const int n = columnCount({});
        beginInsertColumns({}, n, n);
        m_titles.push_back(title);
        endInsertColumns();
    }
    QString Title(int column) const {
        return column >= 0 && column < columnCount({}) ? m_titles[static_cast<std::size_t>(column)]
                                                       : QString();
    }

private:
    std::vector<QString> m_titles;
};

namespace {
const QColor kGridColor(168, 168, 168);
constexpr int kCellPadding = 6;
} // namespace

CSkinListCtrl::CSkinListCtrl(QWidget* parent)
    : QAbstractScrollArea(parent), m_headerCtrl(new CSkinHeaderCtrl(this)),
      m_headerModel(new HeaderModel(this)) {
    m_headerCtrl->setModel(m_headerModel);
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setAutoFillBackground(false);
    setViewportMargins(0, m_headerCtrl->height(), 0, 0);
    connect(m_headerCtrl, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section >= 0 && section < ColumnCount())
            m_columns[static_cast<std::size_t>(section)].m_nWidth = size;
        UpdateScrollRanges();
        viewport()->update();
    });
}

CSkinListCtrl::~CSkinListCtrl() = default;

void CSkinListCtrl::SetTextSource(TextSource source) {
    m_textSource = std::move(source);
    viewport()->update();
}

void CSkinListCtrl::InsertColumn(const QString& title, Qt::Alignment alignment, int width) {
    m_columns.push_back({alignment, width});
    m_headerModel->Append(title);
    m_headerCtrl->resizeSection(ColumnCount() - 1, width);
    UpdateScrollRanges();
}

int CSkinListCtrl::ColumnWidth(int column) const {
    return column >= 0 && column < ColumnCount()
               ? m_columns[static_cast<std::size_t>(column)].m_nWidth
               : 0;
}

QString CSkinListCtrl::ColumnTitle(int column) const {
    return m_headerModel->Title(column);
}

Qt::Alignment CSkinListCtrl::ColumnAlignment(int column) const {
    return column >= 0 && column < ColumnCount()
               ? m_columns[static_cast<std::size_t>(column)].m_alignment
               : Qt::AlignLeft;
}

void CSkinListCtrl::SetItemCount(int count) {
    m_nItems = std::max(count, 0);
    if (m_nSelected >= m_nItems)
        m_nSelected = -1;
    UpdateScrollRanges();
    viewport()->update();
}

void CSkinListCtrl::SetSelectedRow(int row) {
    const int selected = row >= 0 && row < m_nItems ? row : -1;
    if (selected == m_nSelected)
        return;
    m_nSelected = selected;
    EnsureVisible(selected);
    viewport()->update();
}

void CSkinListCtrl::SetBkColor(const QColor& color) {
    m_clrBack = color;
    viewport()->update();
}

void CSkinListCtrl::RefreshItems() {
    viewport()->update();
}

int CSkinListCtrl::RowHeight() const {
    return fontMetrics().height() + 5;
}

void CSkinListCtrl::paintEvent(QPaintEvent*) {
    QPainter paint(viewport());
    const QRect client = viewport()->rect();
    tCMemDC buffer(paint, client);
    QPainter& dc = buffer.DC();
    dc.fillRect(client, m_clrBack);
    dc.setFont(font());

    const int rowHeight = RowHeight();
    const int dx = -horizontalScrollBar()->value();
    const int first = verticalScrollBar()->value();
    const int last = std::min(m_nItems, first + client.height() / rowHeight + 2);
    int totalWidth = 0;
    for (const Column& c : m_columns)
        totalWidth += c.m_nWidth;

    for (int row = first; row < last; ++row) {
        const int top = (row - first) * rowHeight;
        const bool selected = row == m_nSelected;
        if (selected)
            dc.fillRect(QRect(dx, top, totalWidth, rowHeight), m_clrSelBack);
        dc.setPen(selected ? m_clrSelText : palette().color(QPalette::Active, QPalette::Text));
        int left = dx;
        for (int col = 0; col < ColumnCount(); ++col) {
            const Column& c = m_columns[static_cast<std::size_t>(col)];
            const QRect cell(left + kCellPadding, top, c.m_nWidth - 2 * kCellPadding, rowHeight);
            if (m_textSource && cell.width() > 0) {
                const QString text = m_textSource(row, col);
                dc.drawText(cell,
                            (c.m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                                Qt::TextSingleLine,
                            dc.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
            }
            left += c.m_nWidth;
        }
    }

    // Grid lines under every row and right of every column, down the whole
    // body as a report list draws them.
    dc.setPen(kGridColor);
    for (int y = rowHeight - 1; y < client.height(); y += rowHeight)
        dc.drawLine(dx, y, dx + totalWidth - 1, y);
    int x = dx;
    for (const Column& c : m_columns) {
        x += c.m_nWidth;
        dc.drawLine(x - 1, 0, x - 1, client.height() - 1);
    }
}

int CSkinListCtrl::RowAt(int y) const {
    const int row = verticalScrollBar()->value() + y / RowHeight();
    return y >= 0 && row < m_nItems ? row : -1;
}

void CSkinListCtrl::EnsureVisible(int row) {
    if (row < 0)
        return;
    const int visible = std::max(1, viewport()->height() / RowHeight());
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + visible)
        bar->setValue(row - visible + 1);
}

void CSkinListCtrl::mousePressEvent(QMouseEvent* event) {
    QAbstractScrollArea::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        SetSelectedRow(RowAt(event->position().toPoint().y()));
}

void CSkinListCtrl::keyPressEvent(QKeyEvent* event) {
    const int page = std::max(1, viewport()->height() / RowHeight());
    int row = m_nSelected;
    switch (event->key()) {
    case Qt::Key_Up:
        row = row < 0 ? 0 : std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, m_nItems - 1);
        break;
    case Qt::Key_PageUp:
        row = std::max(row - page, 0);
        break;
    case Qt::Key_PageDown:
        row = std::min(std::max(row, 0) + page, m_nItems - 1);
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = m_nItems - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    SetSelectedRow(row);
}

void CSkinListCtrl::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    emit focusReceived();
}

void CSkinListCtrl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QRect r = viewport()->geometry();
    m_headerCtrl->setGeometry(r.left(), r.top() - m_headerCtrl->height(), r.width(),
                              m_headerCtrl->height());
    UpdateScrollRanges();
}

void CSkinListCtrl::scrollContentsBy(int dx, int) {
    if (dx != 0)
        m_headerCtrl->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

void CSkinListCtrl::UpdateScrollRanges() {
    const int visible = std::max(1, viewport()->height() / RowHeight());
    verticalScrollBar()->setRange(0, std::max(0, m_nItems - visible));
    verticalScrollBar()->setPageStep(visible);
    int totalWidth = 0;
    for (const Column& c : m_columns)
        totalWidth += c.m_nWidth;
    horizontalScrollBar()->setRange(0, std::max(0, totalWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

} // namespace vorn
