// The estimate list's column titles fit their columns in every language:
// each translated title, measured in the header's own font, is no wider than
// the room the header draws it in (its column less the header's inset), so
// it is drawn whole and never cut with an ellipsis, and the font's cell
// fits the header's height. A title that does not fit is shortened; the
// columns do not move.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <sstream>
#include <string>
#include <vector>

#include "controls/skin_header_ctrl.h"
#include "controls/skin_list_ctrl.h"
#include "window_fixture.h"

namespace vorn {
namespace {

// One line for each column whose title does not fit.
std::vector<std::string> HeadingMisfits(const CSkinHeaderCtrl& header) {
    std::vector<std::string> found;
    const QFontMetrics fm(CSkinHeaderCtrl::TitleFont());
    for (int i = 0; i < header.count(); ++i) {
        const QString title = header.model()->headerData(i, Qt::Horizontal).toString();
        const QRect room =
            CSkinHeaderCtrl::TitleRect(QRect(header.sectionViewportPosition(i), 0,
                                             header.sectionSize(i), header.viewport()->height()));
        const int wide = fm.horizontalAdvance(title) - room.width();
        const int high = fm.height() - room.height();
        const bool cut = fm.elidedText(title, Qt::ElideRight, room.width()) != title;
        if (wide > 0 || high > 0 || cut) {
            std::ostringstream line;
            line << "column " << i << " \"" << title.toStdString() << "\": ";
            if (wide > 0 || cut)
                line << std::max(wide, 0) << " px too wide (" << fm.horizontalAdvance(title)
                     << " for " << room.width() << ")";
            if (high > 0)
                line << (wide > 0 || cut ? ", " : "") << high << " px too high (" << fm.height()
                     << " for " << room.height() << ")";
            found.push_back(line.str());
        }
    }
    return found;
}

using ListHeadings = EachLanguageWindowTest;

TEST_P(ListHeadings, FitTheirColumns) {
    CVornDlg& window = Start();
    const CSkinHeaderCtrl& header = *window.EstimateList().Header();
    ASSERT_EQ(header.count(), 5);
    for (const std::string& misfit : HeadingMisfits(header))
        ADD_FAILURE() << GetParam() << ", the estimate list's heading: " << misfit;
}

INSTANTIATE_TEST_SUITE_P(Languages, ListHeadings,
                         testing::Values("en", "de", "fr", "es", "pt_BR", "zh_CN", "ja"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace vorn
