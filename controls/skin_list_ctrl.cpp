/*
 * Draws a report list whose rows exist only as a count and a text callback, with a header for the
 * titles and two skinned bars beside it. Qt's own scroll bars still hold the scroll position:
 * whole rows down, pixels across. Keys, wheel and skinned-bar requests change their values,
 * scrollContentsBy then repaints the body and shifts the header, and each paint makes the skinned
 * thumbs follow. A change of rows, columns or size goes through UpdateScrollRanges so that the
 * values stay within the contents. CreateSkinScrollBars is the step that joins the bars to the
 * list.
 */
#include "controls/skin_list_ctrl.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "controls/mem_dc.h"
#include "controls/skin_header_ctrl.h"
#include "controls/skin_list_accessible.h"
#include "platform/context_menu_keys.h"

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
    // The column count the header sees is the size of m_titles, so the vector may grow only
    // between the begin and end calls, which tell the header to add its section.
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

// The skinned bars' control number, the one a dialog gives controls it does
// not look up; and their thickness.
constexpr int kSkinBarId = 0xFFFF;
constexpr int kSkinBarSize = 12;

// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;

// What each scroll request does to the list's own bar, in either direction:
// a line back, a line on, a page back, a page on.
constexpr QAbstractSlider::SliderAction kScrollActions[] = {
    QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd,
    QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderPageStepAdd};

// `value + delta`, kept within [low, high] without overflowing on the way.
int AddClamped(int value, long long delta, int low, int high) {
    // The sum is taken in long long and brought into the range before it is narrowed to int; low
    // must not exceed high.
    return static_cast<int>(std::clamp<long long>(value + delta, low, high));
}

CellAlign ToCellAlign(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight)
        return CellAlign::Right;
    if (alignment & Qt::AlignHCenter)
        return CellAlign::Center;
    return CellAlign::Left;
}
} // namespace

CSkinListCtrl::CSkinListCtrl(QWidget* parent)
    : QAbstractScrollArea(parent), m_headerCtrl(new CSkinHeaderCtrl(this)),
      m_headerModel(new HeaderModel(this)) {
    m_headerCtrl->setModel(m_headerModel);
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setAutoFillBackground(false);
    // The top margin leaves a strip the height of the header above the viewport; resizeEvent puts
    // the header into it.
    setViewportMargins(0, m_headerCtrl->height(), 0, 0);
    // The list opens its own menu from the keyboard as well.
    platform::MarkOwnContextMenu(this);
    InstallSkinListAccessibility();
    // m_columns holds the widths that painting and hit tests use, so it has to follow the header.
    // The guard drops signals for sections it does not hold.
    connect(m_headerCtrl, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section >= 0 && section < ColumnCount())
            m_columns[static_cast<std::size_t>(section)].m_nWidth = size;
        UpdateScrollRanges();
        viewport()->update();
    });
}

CSkinListCtrl::~CSkinListCtrl() = default;

// The source is called while painting, while copying and for the accessible cells, so what it
// captures must live as long as the list may call it. With an empty source the cells stay blank.
void CSkinListCtrl::SetTextSource(TextSource source) {
    m_textSource = std::move(source);
    viewport()->update();
}

// The column is stored before the header learns of it, because the resize signal writes into
// m_columns. The ranges are updated here as well, since no signal comes when the width equals the
// section's present size.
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

// A row outside the list means no selection. An unchanged selection returns early and neither
// scrolls nor repaints; the notification comes last because it reads the new row from the list.
void CSkinListCtrl::SetSelectedRow(int row) {
    const int selected = row >= 0 && row < m_nItems ? row : -1;
    if (selected == m_nSelected)
        return;
    m_nSelected = selected;
    EnsureVisible(selected);
    viewport()->update();
    NotifySelectionChanged(*this);
}

void CSkinListCtrl::SetBkColor(const QColor& color) {
    m_clrBack = color;
    viewport()->update();
}

// The list keeps no copy of the texts and cannot see them change, so whoever changes them calls
// this.
void CSkinListCtrl::RefreshItems() {
    viewport()->update();
    NotifyCellsChanged(*this);
}

QString CSkinListCtrl::ItemText(int row, int column) const {
    if (!m_textSource || row < 0 || row >= m_nItems || column < 0 || column >= ColumnCount())
        return {};
    return m_textSource(row, column);
}

TableText CSkinListCtrl::ShownTable() const {
    TableText table;
    for (int col = 0; col < ColumnCount(); ++col) {
        table.m_titles.push_back(ColumnTitle(col).toStdString());
        table.m_align.push_back(ToCellAlign(ColumnAlignment(col)));
    }
    for (int row = 0; row < m_nItems; ++row) {
        std::vector<std::string>& cells = table.m_rows.emplace_back();
        for (int col = 0; col < ColumnCount(); ++col)
            cells.push_back(ItemText(row, col).toStdString());
    }
    return table;
}

void CSkinListCtrl::CopyTable() const {
    const TableText table = ShownTable();
    // The clipboard takes ownership of the data object. It holds both forms so that the program
    // pasted into can choose plain text or a table.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(TabSeparated(table)));
    data->setHtml(QString::fromStdString(HtmlTable(table)));
    QGuiApplication::clipboard()->setMimeData(data);
}

// In pixels: a font 16 high gives 21. The added 5 also keeps the divisions by this height away
// from zero.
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

    UpdateThumbs();

    const int rowHeight = RowHeight();
    const int dx = -horizontalScrollBar()->value();
    const int first = verticalScrollBar()->value();
    // One past the last row to draw. The 2 covers the division's remainder: a body 100 high with
    // rows of 21 holds 4 whole rows and part of a fifth, and 4 + 2 = 6 is enough.
    const int last = std::min(m_nItems, first + client.height() / rowHeight + 2);
    const int totalWidth = ContentWidth();

    for (int row = first; row < last; ++row) {
        const int top = (row - first) * rowHeight;
        const bool selected = row == m_nSelected;
        if (selected)
            dc.fillRect(QRect(dx, top, totalWidth, rowHeight), m_clrSelBack);
        dc.setPen(selected ? m_clrSelText : palette().color(QPalette::Active, QPalette::Text));
        int left = dx;
        for (int col = 0; col < ColumnCount(); ++col) {
            const Column& c = m_columns[static_cast<std::size_t>(col)];
            // Six pixels are kept free on either side, so a column 100 wide gives its text 88; at
            // a width of 12 or less no text is drawn.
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

// The sign is tested because integer division cuts towards zero: y = -5 would otherwise count as
// the first row in view. Below the last row the result is -1.
int CSkinListCtrl::RowAt(int y) const {
    const int row = verticalScrollBar()->value() + y / RowHeight();
    return y >= 0 && row < m_nItems ? row : -1;
}

int CSkinListCtrl::ColumnAt(int x) const {
    int left = -horizontalScrollBar()->value();
    for (int col = 0; col < ColumnCount(); ++col) {
        const int width = m_columns[static_cast<std::size_t>(col)].m_nWidth;
        if (x >= left && x < left + width)
            return col;
        left += width;
    }
    return -1;
}

// Scrolls no further than needed. With 10 rows in view from row 0, a call for row 12 moves the top
// to 12 - 10 + 1 = 3, so that rows 3 to 12 show.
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
    // The thumbs show where the list was; the repaint after the key moves
    // them again.
    UpdateThumbs();
    const int page = std::max(1, viewport()->height() / RowHeight());
    // The cases below may give a row outside the list; SetSelectedRow turns that into no
    // selection. With nothing selected, Down goes to row 0 and Page Down to one page on from row
    // 0. In an empty list Down gives min(0, -1) = -1 and Up gives 0, and both end as no selection.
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
        if (event->matches(QKeySequence::Copy)) {
            CopyTable();
            event->accept();
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    SetSelectedRow(row);
}

void CSkinListCtrl::keyReleaseEvent(QKeyEvent* event) {
    UpdateThumbs();
    QAbstractScrollArea::keyReleaseEvent(event);
}

void CSkinListCtrl::wheelEvent(QWheelEvent* event) {
    UpdateThumbs();
    // The list's own bars take no input, so the list turns the wheel itself:
    // the desktop's number of lines a notch down, a line's width a notch
    // across.
    m_ptWheelRest += event->angleDelta();
    // What does not fill a notch waits for the next event: three turns of 50 add up to 150, which
    // is one notch with 30 left over. Division cuts towards zero, so both directions behave alike.
    const int down = m_ptWheelRest.y() / kWheelNotch;
    const int across = m_ptWheelRest.x() / kWheelNotch;
    m_ptWheelRest -= QPoint(across, down) * kWheelNotch;
    const int lines = QApplication::wheelScrollLines();
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // A positive angle scrolls back, hence the minus: one notch at 3 lines takes the value from 10
    // to 7.
    v->setValue(
        AddClamped(v->value(), -static_cast<long long>(down) * lines, v->minimum(), v->maximum()));
    h->setValue(AddClamped(h->value(), -static_cast<long long>(across) * h->singleStep(),
                           h->minimum(), h->maximum()));
    event->accept();
}

void CSkinListCtrl::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    emit focusReceived();
}

void CSkinListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the menu opens at the selected row, or at the top
    // of the rows.
    QPoint global = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QRect row = GetItemRect(m_nSelected);
        const QPoint local = row.isValid() ? QPoint(kCellPadding, row.bottom()) : QPoint(0, 0);
        global = viewport()->mapToGlobal(local);
    }
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("EstimateList", kCopyTable));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutVisibleInContextMenu(true);
    const QAction* save = menu.addAction(QCoreApplication::translate("EstimateList", kSaveTableAs));
    const QAction* chosen = menu.exec(global);
    if (chosen == copy)
        CopyTable();
    else if (chosen == save)
        emit saveTableRequested();
    event->accept();
}

void CSkinListCtrl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QRect r = viewport()->geometry();
    m_headerCtrl->setGeometry(r.left(), r.top() - m_headerCtrl->height(), r.width(),
                              m_headerCtrl->height());
    UpdateScrollRanges();
    UpdateThumbs();
}

// The body is repainted whole, not shifted. The header is a separate widget and has to be given
// the new offset, or the titles would no longer stand above their cells.
void CSkinListCtrl::scrollContentsBy(int dx, int) {
    if (dx != 0)
        m_headerCtrl->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

int CSkinListCtrl::CountPerPage() const {
    return std::max(1, viewport()->height() / RowHeight());
}

int CSkinListCtrl::ContentWidth() const {
    int totalWidth = 0;
    for (const Column& c : m_columns)
        totalWidth += c.m_nWidth;
    return totalWidth;
}

// GetScrollLimit is negative when there is room to spare, so it is cut off at 0. With 30 rows and
// 9 to a page the range is 0 to 21, and at 21 the rows 21 to 29 fill the page. Qt pulls a value
// beyond the new range back into it.
void CSkinListCtrl::UpdateScrollRanges() {
    const int visible = CountPerPage();
    verticalScrollBar()->setRange(0, std::max(0, GetScrollLimit(Qt::Vertical)));
    verticalScrollBar()->setPageStep(visible);
    horizontalScrollBar()->setRange(0, std::max(0, GetScrollLimit(Qt::Horizontal)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // A line across is a character's width, not a single pixel.
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

// The skinned bars are members of the list but become children of its parent, as they lie outside
// the list's rectangle. The list needs its parent by now, or the bars would become windows of
// their own. They are left disabled and hidden.
void CSkinListCtrl::CreateSkinScrollBars() {
    verticalScrollBar()->setEnabled(false);
    horizontalScrollBar()->setEnabled(false);
    for (QWidget* bar : {static_cast<QWidget*>(&m_vertBar), static_cast<QWidget*>(&m_horzBar)}) {
        bar->setParent(parentWidget());
        bar->setObjectName(QString::number(kSkinBarId));
        bar->setGeometry(0, 0, 0, 0);
        bar->setEnabled(false);
        bar->hide();
    }
    m_vertBar.SetOwnerList(this);
    m_horzBar.SetOwnerList(this);
    PlaceScrollBars();
}

void CSkinListCtrl::PlaceScrollBars() {
    // Outside the list, in its parent's coordinates; placing shows nothing.
    const QRect r = geometry();
    // A list at (10, 20) of 300 by 200 gets the vertical bar at (310, 20), 12 by 212, so that it
    // fills the corner, and the horizontal one at (10, 220), 301 by 12, overlapping it by a pixel.
    // Both come from the geometry of this moment, so call this again after moving or resizing the
    // list.
    m_vertBar.setGeometry(r.x() + r.width(), r.y(), kSkinBarSize, r.height() + kSkinBarSize);
    m_horzBar.setGeometry(r.x(), r.y() + r.height(), r.width() + 1, kSkinBarSize);
    UpdateThumbs();
}

void CSkinListCtrl::UpdateThumbs() {
    m_vertBar.FollowListScroll();
    m_horzBar.FollowListScroll();
}

int CSkinListCtrl::GetScrollPos(Qt::Orientation orientation) const {
    return orientation == Qt::Vertical ? verticalScrollBar()->value()
                                       : horizontalScrollBar()->value();
}

int CSkinListCtrl::GetScrollLimit(Qt::Orientation orientation) const {
    return orientation == Qt::Vertical ? m_nItems - CountPerPage()
                                       : ContentWidth() - viewport()->width();
}

// In viewport coordinates, also for rows out of view: with row 5 at the top and rows 21 high, row
// 2 has its top at -63.
QRect CSkinListCtrl::GetItemRect(int row) const {
    if (row < 0 || row >= m_nItems)
        return {};
    const int rowHeight = RowHeight();
    return {-horizontalScrollBar()->value(), (row - verticalScrollBar()->value()) * rowHeight,
            ContentWidth(), rowHeight};
}

QRect CSkinListCtrl::GetCellRect(int row, int column) const {
    const QRect r = GetItemRect(row);
    if (r.isEmpty() || column < 0 || column >= ColumnCount())
        return {};
    int left = r.left();
    for (int col = 0; col < column; ++col)
        left += m_columns[static_cast<std::size_t>(col)].m_nWidth;
    return {left, r.top(), m_columns[static_cast<std::size_t>(column)].m_nWidth, r.height()};
}

void CSkinListCtrl::OnVScroll(VScroll request) {
    // The enumerators index kScrollActions, so their order must stay that of the table: line back,
    // line on, page back, page on.
    verticalScrollBar()->triggerAction(kScrollActions[static_cast<int>(request)]);
}

void CSkinListCtrl::OnHScroll(HScroll request) {
    horizontalScrollBar()->triggerAction(kScrollActions[static_cast<int>(request)]);
}

void CSkinListCtrl::Scroll(int dx, int dy) {
    QScrollBar* h = horizontalScrollBar();
    h->setValue(AddClamped(h->value(), dx, h->minimum(), h->maximum()));
    // Down the list only whole rows scroll: the nearest number of them.
    const int rowHeight = RowHeight();
    // With rows 21 high, 10 pixels come to 0.48 and scroll nothing, while 11 come to 0.52 and
    // scroll one row.
    const long long rows = std::llround(static_cast<double>(dy) / rowHeight);
    QScrollBar* v = verticalScrollBar();
    v->setValue(AddClamped(v->value(), rows, v->minimum(), v->maximum()));
}

} // namespace vorn
