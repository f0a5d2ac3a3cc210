#pragma once
// CSkinHeaderCtrl: the estimate list's column header, painted from three
// bitmap pieces (a start piece for the first column on screen, a fill strip
// and an end piece per column) on the skin grey, with every title centred in
// black "Tahoma" with a cell 12 pixels high, and cut with an ellipsis where
// it does not fit.

#include <QHeaderView>

namespace vorn {

class CSkinHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CSkinHeaderCtrl(QWidget* parent = nullptr);

    // The font of the column titles.
    static QFont TitleFont();
    // Where a column's title is drawn within the column's rectangle: two
    // pixels in from every side. A title wider than this ends in an ellipsis.
    static QRect TitleRect(const QRect& column);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorn
