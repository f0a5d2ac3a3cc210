/*
 * Presents a CSkinListCtrl to Qt's accessibility layer as a table of cells that hold only a list
 * pointer, a row and a column. Qt calls Factory for the list and gets the table interface, which
 * makes cells on demand in Cell and keeps their ids; child, cellAt, childAt and focusChild all end
 * there. Cells copy nothing: text, rectangle and state are worked out from the list at each call.
 * In the other direction the list calls the two Notify functions after its own state has changed,
 * since they read that state back.
 */
#include "controls/skin_list_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include "controls/skin_header_ctrl.h"
#include "controls/skin_list_ctrl.h"

namespace vorn {

namespace {

// Row -1 is the row of column titles.
constexpr int kTitleRow = -1;

class CSkinListAccessible;

// One cell, or one column title, of the list.
class CSkinListCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CSkinListCellAccessible(CSkinListCtrl* list, int row, int column)
        : m_list(list), m_nRow(row), m_nColumn(column) {}

    // A cell can outlast the row it stands for: after the list shrinks it stays in the table's
    // store and reports itself invalid, and it is valid again if the row comes back.
    bool isValid() const override {
        return m_list && m_nColumn >= 0 && m_nColumn < m_list->ColumnCount() &&
               m_nRow >= kTitleRow && m_nRow < m_list->ItemCount();
    }
    // With no QObject of its own the cell cannot be found through one, which is why Cell registers
    // it by hand and the table deletes it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return IsTitle() ? m_list->ColumnTitle(m_nColumn) : m_list->ItemText(m_nRow, m_nColumn);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        // The header and the rows lie in two viewports, each with its own origin, so each
        // rectangle is mapped to the screen through the viewport it was measured in.
        if (IsTitle()) {
            const CSkinHeaderCtrl* header = m_list->Header();
            const QRect r(header->sectionViewportPosition(m_nColumn), 0,
                          header->sectionSize(m_nColumn), header->height());
            return {header->viewport()->mapToGlobal(r.topLeft()), r.size()};
        }
        const QRect r = m_list->GetCellRect(m_nRow, m_nColumn);
        return {m_list->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override {
        return IsTitle() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (IsTitle())
            return s;
        s.selectable = true;
        s.selected = isSelected();
        s.focusable = true;
        // At most one cell has the focus: the first of the selected row, the same cell that
        // focusChild returns and NotifySelectionChanged reports.
        s.focused = s.selected && m_nColumn == 0 && m_list->hasFocus();
        if (!m_list->viewport()->rect().intersects(m_list->GetCellRect(m_nRow, m_nColumn)))
            s.offscreen = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast moves the pointer to the second base class; a plain this returned through void*
        // would give the caller the wrong part of the object.
        if (t == QAccessible::TableCellInterface && !IsTitle())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The cell interface.
    bool isSelected() const override {
        return m_list && !IsTitle() && m_list->SelectedRow() == m_nRow;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_nColumn; }
    int rowIndex() const override { return m_nRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    CSkinListCtrl* List() const { return m_list.data(); }

private:
    bool IsTitle() const { return m_nRow == kTitleRow; }

    // Becomes null when the list is destroyed, so a cell still held elsewhere turns invalid
    // instead of pointing at freed memory.
    QPointer<CSkinListCtrl> m_list;
    int m_nRow;
    int m_nColumn;
};

class CSkinListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CSkinListAccessible(CSkinListCtrl* list)
        : QAccessibleWidget(list, QAccessible::Table) {}

    // The hash holds only ids; the cells themselves are in Qt's registry, so each has to be
    // deleted there by its id.
    ~CSkinListAccessible() override {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    CSkinListCtrl* List() const { return static_cast<CSkinListCtrl*>(widget()); }

    // The cell at (row, column); row -1 for the titles. Made on first use.
    QAccessibleInterface* Cell(int row, int column) const {
        if (column < 0 || column >= List()->ColumnCount() || row < kTitleRow ||
            row >= List()->ItemCount())
            return nullptr;
        // Row and column share one 64-bit key, the row in the upper half: row 2, column 3 gives 2
        // * 4294967296 + 3 = 8589934595. Titles, with row -1, get negative keys and cannot collide
        // with cells.
        const qint64 key = (static_cast<qint64>(row) << 32) | static_cast<quint32>(column);
        if (const auto it = m_cells.constFind(key); it != m_cells.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* cell = new CSkinListCellAccessible(List(), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // The children: the titles, then the cells row by row.
    int childCount() const override { return List()->ColumnCount() * (List()->ItemCount() + 1); }
    // The inverse of indexOfChild. With 3 columns, index 7 gives row 7 / 3 - 1 = 1 and column 7 %
    // 3 = 1, and back again (1 + 1) * 3 + 1 = 7; indexes 0 to 2 are the titles. Without columns it
    // returns before the division.
    QAccessibleInterface* child(int index) const override {
        const int columns = List()->ColumnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return Cell(index / columns - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CSkinListCellAccessible*>(child);
        if (!cell || cell->List() != List() || !cell->isValid())
            return -1;
        return (cell->rowIndex() + 1) * List()->ColumnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint global(x, y);
        const CSkinHeaderCtrl* header = List()->Header();
        const QPoint onHeader = header->viewport()->mapFromGlobal(global);
        if (header->viewport()->rect().contains(onHeader))
            return Cell(kTitleRow, header->logicalIndexAt(onHeader.x()));
        const QPoint onBody = List()->viewport()->mapFromGlobal(global);
        if (!List()->viewport()->rect().contains(onBody))
            return nullptr;
        return Cell(List()->RowAt(onBody.y()), List()->ColumnAt(onBody.x()));
    }
    QAccessibleInterface* focusChild() const override {
        if (!List()->hasFocus() || List()->SelectedRow() < 0)
            return nullptr;
        return Cell(List()->SelectedRow(), 0);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table interface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Titles are children but not table rows, so row -1, which is also the value for no selection,
    // gives null here although Cell would accept it.
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 ? Cell(row, column) : nullptr;
    }
    // Selection goes by whole rows, one at the most, so the cells of the selected row all count as
    // selected and columns never do.
    int selectedCellCount() const override {
        return List()->SelectedRow() >= 0 ? List()->ColumnCount() : 0;
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        const int row = List()->SelectedRow();
        for (int col = 0; row >= 0 && col < List()->ColumnCount(); ++col)
            cells.append(Cell(row, col));
        return cells;
    }
    QString columnDescription(int column) const override { return List()->ColumnTitle(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return List()->SelectedRow() >= 0 ? 1 : 0; }
    int columnCount() const override { return List()->ColumnCount(); }
    int rowCount() const override { return List()->ItemCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        return List()->SelectedRow() >= 0 ? QList<int>{List()->SelectedRow()} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == List()->SelectedRow(); }
    bool selectRow(int row) override {
        if (row < 0 || row >= List()->ItemCount())
            return false;
        List()->SetSelectedRow(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        if (row < 0 || row != List()->SelectedRow())
            return false;
        List()->SetSelectedRow(-1);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // Cells read their texts when asked and check their place each time, so
    // a change of the texts or the number of rows leaves nothing stale.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Mutable because the const lookups add cells to it on first use.
    mutable QHash<qint64, QAccessible::Id> m_cells;
};

// Defined down here because it needs the complete table class. The static cast relies on Factory
// giving a CSkinListCtrl that class and no other.
QList<QAccessibleInterface*> CSkinListCellAccessible::columnHeaderCells() const {
    const auto* table = static_cast<const CSkinListAccessible*>(
        QAccessible::queryAccessibleInterface(m_list.data()));
    QAccessibleInterface* title = table ? table->Cell(kTitleRow, m_nColumn) : nullptr;
    return title ? QList<QAccessibleInterface*>{title} : QList<QAccessibleInterface*>{};
}

// Qt asks with an object's class name and then with those of its base classes, so a class derived
// from the list gets this table too. Qt owns the interface that is returned.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(CSkinListCtrl::staticMetaObject.className()))
        if (auto* list = qobject_cast<CSkinListCtrl*>(object))
            return new CSkinListAccessible(list);
    return nullptr;
}

} // namespace

// The event covers the whole table, and its last row and column are inclusive: 4 rows are told as
// 0 to 3. An empty table has no such range, so nothing is sent.
void NotifyCellsChanged(CSkinListCtrl& list) {
    if (!QAccessible::isActive() || list.ItemCount() == 0 || list.ColumnCount() == 0)
        return;
    QAccessibleTableModelChangeEvent changed(&list, QAccessibleTableModelChangeEvent::DataChanged);
    changed.setFirstRow(0);
    changed.setLastRow(list.ItemCount() - 1);
    changed.setFirstColumn(0);
    changed.setLastColumn(list.ColumnCount() - 1);
    QAccessible::updateAccessibility(&changed);
}

// Call it after the list has stored the new selection, since the cell is looked up by SelectedRow.
// Clearing the selection sends nothing, because cellAt gives null for -1.
void NotifySelectionChanged(CSkinListCtrl& list) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
    QAccessibleTableInterface* grid = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = grid ? grid->cellAt(list.SelectedRow(), 0) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent selected(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selected);
    if (list.hasFocus()) {
        QAccessibleEvent focused(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void InstallSkinListAccessibility() {
    // The static is initialised once, so every list's constructor can make this call and the
    // factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace vorn
