#pragma once
// What a screen reader sees of the estimate list: a table (Qt's accessible
// table interface) whose children are first the column titles (column
// headers), then the cells row by row. Every text is read from the list
// when it is asked for, so the reader always gets what the list shows; the
// list tells it when the cells change (CSkinListCtrl::RefreshItems).
//
// Cells are not objects of their own: each is made when it is first asked
// for, kept in the table's interface and removed with it. Changes are told
// only while a reader listens (Qt drops them otherwise).

namespace vorn {

class CSkinListCtrl;

// Makes Qt's accessibility use the table interface for every CSkinListCtrl.
// Safe to call more than once.
void InstallSkinListAccessibility();

// Tells a screen reader that the cells' texts changed.
void NotifyCellsChanged(CSkinListCtrl& list);
// Tells it that another row is selected: the row's first cell is selected,
// and has the focus while the list has it.
void NotifySelectionChanged(CSkinListCtrl& list);

} // namespace vorn
