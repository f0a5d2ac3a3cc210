// What a screen reader gets through Qt's accessibility: a name and a role
// for every control, the logo and the About box's address as links, the
// estimate list as a table of rows and cells; and the keyboard route (F6)
// into the list and back.

#include <QAccessible>
#include <QLabel>

#include "controls/hyper_link.h"
#include "controls/skin_list_ctrl.h"
#include "platform/updown.h"
#include "res/resource_ids.h"
#include "window/about_dlg.h"
#include "window/dlg_title_notes.h"
#include "window/precision_dlg.h"
#include "window_fixture.h"

namespace vorn {
namespace {

// Builds the window or a dialog, asks Qt for the accessible interface of its widgets and compares
// names, roles, values, states and actions with what the controls show. Accessible() leads from a
// widget to its interface, and Name() turns that into text to compare. A failed lookup is recorded
// but the pointer is still returned, so a caller that must not go on with null asserts it. Tests
// of the main window call Start() before they touch a control, while dialogs are built directly.
// The EstimateTable tests share one table interface, fetched after the inputs are set.
QAccessibleInterface* Accessible(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    EXPECT_TRUE(iface && iface->isValid());
    return iface;
}

std::string Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name).toStdString() : std::string("<none>");
}

using Accessibility = WindowTest;

TEST_F(Accessibility, EveryShownControlHasANameAndARole) {
    Start();
    int seen = 0;
    for (QWidget* w : m_dlg->Controls()) {
        // Controls() may hold null entries, and a hidden control is not offered to the user, so
        // neither is held to the rule.
        if (!w || !w->isVisible())
            continue;
        QAccessibleInterface* iface = Accessible(w);
        const std::string what = w->objectName().toStdString() + " " + w->metaObject()->className();
        EXPECT_FALSE(Name(iface).empty()) << what;
        // Client is the role Qt gives a plain widget that has declared none, so it counts as a
        // missing role here.
        EXPECT_NE(iface->role(), QAccessible::Client) << what;
        EXPECT_NE(iface->role(), QAccessible::NoRole) << what;
        // Qt marks a keyboard mnemonic with an ampersand in a caption; it must not reach the
        // spoken name.
        EXPECT_EQ(iface->text(QAccessible::Name).count(QLatin1Char('&')), 0) << what;
        ++seen;
    }
    // Keeps the loop from passing on nothing: at least 71 visible controls must have been checked.
    EXPECT_GT(seen, 70);
}

// The picture controls have no number: found by the picture they show.
QWidget* Picture(const CVornDlg& dlg, int bitmap) {
    const auto& controls = dlg.Template().m_controls;
    // One index serves both lists, so the template's controls and the dialog's widgets must stay
    // in the same order. The first match wins.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].m_kind == res::ControlKind::Bitmap && controls[i].m_nImage == bitmap)
            return dlg.Controls()[i];
    // Null tells the caller that no such picture exists; the table of cases asserts against it.
    return nullptr;
}

TEST_F(Accessibility, EveryControlOfTheOtherDialogsHasANameAndARole) {
    CAboutDlg about;
    CLicense agreement;
    CPrecisionDlg precision;
    CDlgTitleNotes notes;
    for (platform::CDialog* dialog :
         std::initializer_list<platform::CDialog*>{&about, &agreement, &precision, &notes}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        // Without this every control would count as invisible and be skipped below.
        dialog->show();
        for (QWidget* w : dialog->Controls()) {
            if (!w || !w->isVisible())
                continue;
            QAccessibleInterface* iface = Accessible(w);
            const std::string what =
                w->objectName().toStdString() + " " + w->metaObject()->className();
            EXPECT_FALSE(Name(iface).empty()) << what;
            EXPECT_NE(iface->role(), QAccessible::Client) << what;
        }
    }
    // Fields take the label before them, or the dialog's name.
    EXPECT_EQ(Name(Accessible(notes.GetDlgItem(1061))), "Title");
    EXPECT_EQ(Name(Accessible(notes.GetDlgItem(1062))), "Notes");
    EXPECT_EQ(Name(Accessible(agreement.GetDlgItem(1017))), "Freeware License");
}

TEST_F(Accessibility, TheDecimalPlacesArrowsAreASpinBox) {
    CPrecisionDlg dlg;
    dlg.m_precision = {PrecisionType::Fixed, 4, false};
    // The settings have to be in m_precision before this call, since the 4 expected from the
    // arrows comes from there.
    dlg.OnInitDialog();
    QAccessibleInterface* arrows = Accessible(&dlg.PlacesUpDown());
    EXPECT_EQ(arrows->role(), QAccessible::SpinBox);
    EXPECT_EQ(Name(arrows), "Decimal Places");
    EXPECT_EQ(Name(Accessible(&dlg.PlacesEdit())), "Decimal Places");
    QAccessibleValueInterface* value = arrows->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 4);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    // The arrows' own range is 0 to 6, narrower than what the dialog accepts on OK.
    EXPECT_EQ(value->maximumValue().toInt(), 6);
    arrows->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(dlg.PlacesEdit().text(), "5");
    value->setCurrentValue(9); // held within the range, as the arrows hold it
    EXPECT_EQ(dlg.PlacesEdit().text(), "6");
    arrows->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    // The whole trace is 4, up to 5, 9 held to 6, then down to 5, read this time from the
    // accessible value instead of the field.
    EXPECT_EQ(arrows->text(QAccessible::Value), "5");
}

TEST_F(Accessibility, NamesAndRolesSayWhatEachControlIs) {
    Start();
    Type(idc::kSpeed, "1750");
    Type(idc::kTorque, "10");
    // The widgets are looked up while the table is built, so Start() must have run before it.
    // m_what only labels a failure.
    const struct {
        const char* m_what;
        QWidget* m_widget;
        QAccessible::Role m_role;
        const char* m_name;
    } cases[] = {
        {"owner-drawn button", Item(idc::kPrecision), QAccessible::PushButton, "Precision"},
        {"owner-drawn button", Item(idc::kClear), QAccessible::PushButton, "Clear"},
        {"owner-drawn button", Item(idc::kMoreLess), QAccessible::PushButton,
         "<<< Close Estimator"},
        {"radio button", Item(1020), QAccessible::RadioButton, "lb-ft"},
        {"mode button", Item(1125), QAccessible::RadioButton, "Unit Conversion Only"},
        {"input field", Item(idc::kSpeed), QAccessible::EditableText, "Speed (rpm)"},
        {"solved field", Item(idc::kPower), QAccessible::EditableText, "Power (W)"},
        {"unit pane", Item(1023), QAccessible::EditableText, "Torque in oz-in"},
        {"unit pane", Item(1045), QAccessible::EditableText, "Power in kW"},
        {"unit pane", Item(1036), QAccessible::EditableText, "Speed in rad/s"},
        {"schedule", Item(idc::kHrYr), QAccessible::EditableText, "Hours per year"},
        {"logo", Item(idc::kLogo), QAccessible::Link, "Halvern web site"},
        {"heading", Picture(*m_dlg, res::kBmpKnownValues), QAccessible::Graphic, "Known Values"},
        {"heading", Picture(*m_dlg, res::kBmpAnnualOperatingCost), QAccessible::Graphic,
         "Annual Operating Cost"},
        {"heading", Item(idc::kElectricalInput), QAccessible::Graphic, "Electrical Input"},
        {"list", Item(idc::kEstimateList), QAccessible::Table, "Estimate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_what);
        // Stops before a null widget is asked for its interface.
        ASSERT_NE(c.m_widget, nullptr);
        QAccessibleInterface* iface = Accessible(c.m_widget);
        EXPECT_EQ(iface->role(), c.m_role) << c.m_name;
        EXPECT_EQ(Name(iface), c.m_name);
    }

    // A value reads as its number, and a pane says it cannot be changed.
    QAccessibleInterface* pane = Accessible(Item(1030));
    EXPECT_EQ(pane->text(QAccessible::Value).toStdString(), Text(1030));
    // Guards the comparison above, which two empty texts would also pass.
    EXPECT_FALSE(Text(1030).empty());
    EXPECT_TRUE(pane->state().readOnly);
    // Speed is typed in this mode, so it is the counterpart that must stay editable.
    EXPECT_FALSE(Accessible(Item(idc::kSpeed))->state().readOnly);
}

// The unit in a field's name is not fixed: "Speed (rpm)" has to become "Speed (rad/s)" once the
// other unit is chosen, so the name must be read again after each click.
TEST_F(Accessibility, FieldNamesFollowTheUnit) {
    Start();
    Click(1033); // rad/s
    Click(1022); // N-m
    Click(1029); // hp
    EXPECT_EQ(Name(Accessible(Item(idc::kSpeed))), "Speed (rad/s)");
    EXPECT_EQ(Name(Accessible(Item(idc::kTorque))), "Torque (N-m)");
    EXPECT_EQ(Name(Accessible(Item(idc::kPower))), "Power (hp)");
}

TEST_F(Accessibility, TheLogoIsALinkThatOpensTheMakersSite) {
    Start();
    QAccessibleInterface* logo = Accessible(Item(idc::kLogo));
    EXPECT_TRUE(logo->state().linked);
    // The name says what the link is; the address it leads to is given in the description.
    EXPECT_EQ(logo->text(QAccessible::Description).toStdString(), "http://www.halvern.example/");
    QAccessibleActionInterface* actions = logo->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press must open exactly one address; the assertion also protects the index below.
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].toString().toStdString(), "http://www.halvern.example/");
}

TEST_F(Accessibility, TheAboutBoxAddressIsAMailLink) {
    CAboutDlg about;
    about.OnInitDialog();
    QAccessibleInterface* link = Accessible(&about.Link());
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(Name(link), "sales@halvern.example");
    // The name is the bare address for reading aloud, and the value is the full target with its
    // scheme.
    EXPECT_EQ(link->text(QAccessible::Value).toStdString(), "mailto:sales@halvern.example");
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].toString().toStdString(), "mailto:sales@halvern.example");
    EXPECT_TRUE(about.Link().IsOpened()); // as after a click
}

// Gives each test a filled estimate: 100 W of output on 24 V DC with the default schedule, so the
// expected cells can be worked out by hand.
class EstimateTable : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start();
        // The mode comes first because power is a typed input only in this one; in the mode the
        // window starts with it is solved from speed and torque.
        Click(1126);
        Replace(idc::kPower, "100");
        Click(idc::kSupplyDC);
        Replace(idc::kVoltage, "24");
        m_table = Accessible(&List());
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(m_table, nullptr);
        m_grid = m_table->tableInterface();
        ASSERT_NE(m_grid, nullptr);
    }
    CSkinListCtrl& List() { return m_dlg->EstimateList(); }

    // Neither pointer is owned here: Qt keeps the interfaces, and m_grid is the table view of
    // m_table.
    QAccessibleInterface* m_table = nullptr;
    QAccessibleTableInterface* m_grid = nullptr;
};

TEST_F(EstimateTable, RowsAndCellsReadAsTheListShowsThem) {
    // The efficiencies run from 100 down to 10 in steps of 5, which gives 90 / 5 + 1 = 19 rows.
    // The titles are not counted as a row.
    EXPECT_EQ(m_grid->rowCount(), 19);
    EXPECT_EQ(m_grid->columnCount(), 5);
    EXPECT_EQ(m_grid->columnDescription(4).toStdString(), "Cost ($/yr)");
    EXPECT_EQ(m_table->text(QAccessible::Description).toStdString(),
              "Current is per phase, input power and loss are totals.");
    for (int row = 0; row < 19; ++row)
        for (int col = 0; col < 5; ++col) {
            QAccessibleInterface* cell = m_grid->cellAt(row, col);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), List().ItemText(row, col));
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), col);
            // A reader must be able to go from the cell back to its table as well as from the
            // table to the cell.
            EXPECT_EQ(place->table(), m_table);
            EXPECT_EQ(cell->parent(), m_table);
        }
    // At 100 % the input is 100 W; 8 x 5 x 50 = 2,000 hours make 200 kWh, and at .10 each that
    // costs $20.00.
    EXPECT_EQ(Name(m_grid->cellAt(0, 4)), "$20.00");
    // The last row is 10 %, so 100 W of output needs 100 / 0.10 = 1,000 W of input.
    EXPECT_EQ(Name(m_grid->cellAt(18, 2)), "1,000");
    // One past the last row or column gives null, not the nearest cell.
    EXPECT_EQ(m_grid->cellAt(19, 0), nullptr);
    EXPECT_EQ(m_grid->cellAt(0, 5), nullptr);

    const auto headers = m_grid->cellAt(3, 1)->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(Name(headers[0]), "Current (Amps)");
}

TEST_F(EstimateTable, ChildrenAreTheTitlesThenTheCellsRowByRow) {
    // Five titles and 19 x 5 = 95 cells make 100 children. The cell at row r and column c is child
    // 5 + 5r + c.
    ASSERT_EQ(m_table->childCount(), 5 * 20);
    for (int i = 0; i < m_table->childCount(); ++i) {
        QAccessibleInterface* child = m_table->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(m_table->indexOfChild(child), i);
        EXPECT_EQ(child->role(), i < 5 ? QAccessible::ColumnHeader : QAccessible::Cell) << i;
    }
    EXPECT_EQ(Name(m_table->child(0)), "Eff (%)");
    // Compares pointers: both routes must hand out the same interface object, not two that merely
    // read alike.
    EXPECT_EQ(m_table->child(5), m_grid->cellAt(0, 0));
    EXPECT_EQ(m_table->child(5 * 20), nullptr);

    // A point on the screen finds its cell, and a title its header.
    QAccessibleInterface* cell = m_grid->cellAt(2, 3);
    // Both rect() and childAt() work in screen coordinates, so the centre needs no mapping.
    const QPoint centre = cell->rect().center();
    EXPECT_EQ(m_table->childAt(centre.x(), centre.y()), cell);
    const QPoint title = m_table->child(1)->rect().center();
    EXPECT_EQ(m_table->childAt(title.x(), title.y()), m_table->child(1));
}

TEST_F(EstimateTable, CellsFollowTheEstimateAndTheSelection) {
    // Fetched before the voltage is cleared and read afterwards: a cell must look up its text when
    // asked, not keep the text it had when created.
    QAccessibleInterface* cost = m_grid->cellAt(0, 4);
    Replace(idc::kVoltage, "");
    EXPECT_EQ(Name(cost), "---");
    Replace(idc::kHrDay, "25");
    // A day has no 25 hours, so the cost column shows the error, even though the voltage is still
    // empty.
    EXPECT_EQ(Name(m_grid->cellAt(1, 4)), "**ERROR**");

    EXPECT_TRUE(m_grid->selectRow(3));
    EXPECT_EQ(List().SelectedRow(), 3);
    EXPECT_EQ(m_grid->selectedRows(), QList<int>{3});
    // Selection goes by whole rows, so one selected row counts as its five cells.
    EXPECT_EQ(m_grid->selectedCellCount(), 5);
    EXPECT_TRUE(m_grid->cellAt(3, 2)->tableCellInterface()->isSelected());
    EXPECT_TRUE(m_grid->cellAt(3, 2)->state().selected);
    EXPECT_FALSE(m_grid->cellAt(2, 2)->state().selected);
    EXPECT_TRUE(m_grid->unselectRow(3));
    EXPECT_EQ(List().SelectedRow(), -1);
    // Row 19 is one past the end and must be refused.
    EXPECT_FALSE(m_grid->selectRow(19));
}

TEST_F(EstimateTable, F6GoesIntoTheListAndBack) {
    Edit(idc::kVoltage)->setFocus();
    QTest::keyClick(Edit(idc::kVoltage), Qt::Key_F6);
    EXPECT_EQ(Focus(), &List());
    EXPECT_EQ(List().SelectedRow(), 0); // a row to stand on
    // The focused child is the first cell of the selected row, which is how a reader learns where
    // the arrow keys have moved.
    EXPECT_EQ(m_table->focusChild(), m_grid->cellAt(0, 0));
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(List().SelectedRow(), 1);
    EXPECT_EQ(m_table->focusChild(), m_grid->cellAt(1, 0));

    QTest::keyClick(&List(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Item(idc::kVoltage));
    // Coming back selects the whole text of the field, so typing replaces it.
    EXPECT_EQ(Edit(idc::kVoltage)->selectedText(), "24");
    QTest::keyClick(Edit(idc::kVoltage), Qt::Key_F6);
    EXPECT_EQ(List().SelectedRow(), 1); // the row stays where it was
}

TEST_F(Accessibility, F6DoesNotReachTheListOfAClosedEstimator) {
    // Has to be stored before Start() so that the window opens with its estimator closed.
    WriteSetting("CE", "Expand", "0");
    Start();
    Edit(idc::kSpeed)->setFocus();
    QTest::keyClick(Edit(idc::kSpeed), Qt::Key_F6);
    EXPECT_EQ(Focus(), Item(idc::kSpeed));
    // The key must leave no trace either: in an open estimator the first F6 would have selected
    // row 0.
    EXPECT_EQ(m_dlg->EstimateList().SelectedRow(), -1);
}

} // namespace
} // namespace vorn
