// The estimate list: texts asked of their source at every paint, the fixed
// selection colours, the skin ground and the painted header.

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

#include "controls/skin_header_ctrl.h"
#include "controls/skin_list_ctrl.h"
#include "platform/dialog.h"
#include "platform/font_height.h"
#include "res/resource_ids.h"
#include "window_fixture.h"

namespace vorn {
namespace {

class SkinList : public testing::Test {
protected:
    void SetUp() override {
        list.resize(400, 200);
        list.InsertColumn("Eff (%)", Qt::AlignRight, 50);
        list.InsertColumn("A rather long column title", Qt::AlignHCenter, 80);
        list.SetBkColor(QColor(218, 218, 218));
        list.SetTextSource([this](int row, int column) {
            ++asked;
            return QStringLiteral("%1%2").arg(prefix).arg(row * 10 + column);
        });
        list.SetItemCount(19);
        list.show();
    }

    QImage Body() { return list.viewport()->grab().toImage(); }

    CSkinListCtrl list;
    QString prefix = QStringLiteral("r");
    int asked = 0;
};

TEST_F(SkinList, CellsAreAskedForAtEveryPaint) {
    Body();
    EXPECT_GT(asked, 0);
    const int first = asked;
    prefix = QStringLiteral("s");
    list.RefreshItems();
    Body();
    EXPECT_GT(asked, first); // nothing is kept between paints
}

TEST_F(SkinList, SelectedRowHasItsOwnColoursWithOrWithoutFocus) {
    list.SetSelectedRow(2);
    const int y = 2 * list.RowHeight() + list.RowHeight() / 2;
    for (bool focused : {false, true}) {
        if (focused)
            list.setFocus();
        const QImage body = Body();
        EXPECT_EQ(body.pixelColor(3, y), QColor(115, 123, 165)) << focused;
        EXPECT_EQ(body.pixelColor(3, y - list.RowHeight()), QColor(218, 218, 218)) << focused;
    }
    EXPECT_EQ(list.SelectedRow(), 2);
}

TEST_F(SkinList, KeysAndClicksMoveTheSelection) {
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.SelectedRow(), 0);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.SelectedRow(), 18);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.RowHeight() + 2));
    EXPECT_EQ(list.SelectedRow(), list.verticalScrollBar()->value() + 1);
    list.SetItemCount(0);
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST_F(SkinList, HeaderIsPaintedFromItsPieces) {
    const QImage header = list.Header()->viewport()->grab().toImage();
    // The top 12 rows of the shading stretched over 16: white near the top,
    // the darkest grey at the bottom, under a dark line that the fill piece
    // makes when it is shrunk into one row (its rows combined with AND).
    EXPECT_EQ(header.pixelColor(20, 0), QColor(66, 66, 66));
    // (Right of the last column, where no title covers the strip.)
    EXPECT_EQ(header.pixelColor(300, 2), QColor(255, 255, 255));
    EXPECT_EQ(header.pixelColor(300, 15), QColor(206, 206, 206));
    // The first column's start piece: its left column dark.
    EXPECT_EQ(header.pixelColor(0, 1), QColor(91, 91, 91));
    // Each column ends in the end piece's dark right column.
    EXPECT_EQ(header.pixelColor(49, 2), QColor(90, 90, 90));
}

TEST_F(SkinList, HeaderIsWholeAfterScrollingSideways) {
    list.Header()->resizeSection(1, 800); // wider than the list: it scrolls
    list.setFocus();
    // What the screen shows of the header, as the scrolls left it.
    const auto onScreen = [&] {
        QApplication::processEvents();
        const QPoint at = list.Header()->viewport()->mapTo(&list, QPoint(0, 0));
        const QSize size = list.Header()->viewport()->size();
        return list.screen()
            ->grabWindow(list.winId(), at.x(), at.y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const struct {
        const char* m_name;
        std::function<void(Qt::Key)> m_scroll;
    } ways[] = {
        {"arrow_keys", [&](Qt::Key key) { QTest::keyClick(&list, key); }},
        {"sideways_wheel",
         [&](Qt::Key key) {
             const QPoint inside(20, 20);
             QWheelEvent wheel(inside, list.viewport()->mapToGlobal(inside), QPoint(),
                               QPoint(key == Qt::Key_Right ? -120 : 120, 0), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(list.viewport(), &wheel);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.m_name);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            for (int step = 0; step < 6; ++step) {
                way.m_scroll(key);
                const QImage shown = onScreen();
                const QImage whole = list.Header()->viewport()->grab().toImage().convertToFormat(
                    QImage::Format_RGB32);
                ASSERT_EQ(shown, whole) << (key == Qt::Key_Right ? "right" : "left") << " step "
                                        << step << " at " << list.GetScrollPos(Qt::Horizontal);
            }
        }
        EXPECT_EQ(list.GetScrollPos(Qt::Horizontal), 0);
    }
}

TEST_F(SkinList, TitlesAreBlackInACellTwelvePixelsHigh) {
    // Height 12 is the cell, so the em is smaller (a fifth, for Tahoma).
    platform::TemplateFont(*res::FindDialogTemplate(res::kIddVornDialog)); // loads Tahoma
    const QFont font = CSkinHeaderCtrl::TitleFont();
    EXPECT_EQ(QFontInfo(font).family(), "Tahoma");
    EXPECT_EQ(platform::CellHeight(font), 12);
    EXPECT_LT(font.pixelSize(), 12);

    // Inside the first title's box, clear of the pieces at the column's
    // edges and the dark top line, only the title is near black (its
    // smoothed edges are lighter; a grey pen would leave it at 66 or more).
    const QImage header = list.Header()->viewport()->grab().toImage();
    int darkest = 3 * 255;
    for (int y = 2; y < 14; ++y)
        for (int x = 4; x < 46; ++x) {
            const QColor c = header.pixelColor(x, y);
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
    EXPECT_LT(darkest, 3 * 40);
}

} // namespace
} // namespace vorn
