/*
 * Runs the program's own window and report code on one worked example and turns the results into
 * images. For the window, the example's choices go into a throwaway settings file, a dialog opened
 * on that file gets speed and power typed in, and the grabbed picture is overlaid with markers.
 * For the report, the page is printed on an image of the printable area, which is then laid on a
 * white sheet. Both functions report failure as a null image, so callers must test for it.
 */
#include "tools/manual/manual_pictures.h"

#include <filesystem>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "platform/edit.h"
#include "platform/message_box.h"
#include "platform/page/printer_page.h"
#include "print/report.h"
#include "tools/manual/manual_figures.h"
#include "window/vorn_dlg.h"

namespace vorn::manual {

namespace {

// The numbered parts of the window, in the order the manual explains them:
// the control a marker points at, and where the marker sits relative to the
// control's top-left corner, in the window's pixels.
struct Marker {
    int m_nNumber;
    int m_nId;
    // Leads to the marker's centre, not its corner: {-14, 4} puts the centre 14 pixels left of the
    // control, so a circle of radius 9 stays clear of it.
    QPoint m_offset;
};

constexpr Marker kMarkers[] = {
    {1, idc::kModeGroup, {-14, 4}},      {2, idc::kSpeed, {111, -21}},
    {3, idc::kSpeedUnitGroup, {-14, 5}}, {4, 1035, {74, 9}},
    {5, idc::kPrint, {12, -16}},         {6, idc::kMoreLess, {-10, -8}},
    {7, idc::kSupplyDC, {-14, 5}},       {8, idc::kHrDay, {-52, -10}},
    {9, idc::kEstimateList, {30, 330}},  {10, idc::kLogo, {150, 12}},
};

void DrawMarker(QPainter& painter, QPointF centre, int number) {
    constexpr double kRadius = 9.0;
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(196, 64, 32));
    painter.drawEllipse(centre, kRadius, kRadius);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius),
                     Qt::AlignCenter, QString::number(number));
}

// Selecting everything first makes the keys replace what the edit already holds. The text arrives
// as key events, so the dialog reacts as it does to a user.
void Type(platform::CEdit* edit, std::string_view text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

} // namespace

QImage WindowPicture() {
    bool messageShown = false;
    // The hook refers to a local variable, so it must be taken out again before this function
    // returns.
    platform::SetMessageHook(
        [&messageShown](const QString&, platform::MessageIcon) { messageShown = true; });
    QTemporaryDir dir;
    const std::filesystem::path path = std::filesystem::path(dir.path().toStdString()) / "Vorn.ini";
    SettingsFile settings(path);
    // The window opens as it was last left: in the example's mode, units and
    // supply, expanded.
    const WorkedExample& x = kExample;
    const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    settings.WriteProfileString("Selections", "CalcSorTorW", number(x.m_nMode));
    settings.WriteProfileString("Selections", "SpeedUnits", number(x.m_nSpeedUnit));
    settings.WriteProfileString("Selections", "TorqueUnits", number(x.m_nTorqueUnit));
    settings.WriteProfileString("Selections", "PowerUnits", number(x.m_nPowerUnit));
    settings.WriteProfileString("CE", "Phases", number(x.m_nSupply));
    settings.WriteProfileString("CE", "StrThreeVoltage", std::string(x.m_strVoltage));
    settings.WriteProfileString("CE", "StrThreePF", std::string(x.m_strPowerFactor));

    QImage picture;
    bool active = false;
    {
        CVornDlg dlg(settings);
        dlg.Create();
        // Active, as the window is while the user types into it.
        dlg.activateWindow();
        // Runs the event loop until the window is active or the wait times out; a timeout makes
        // the result null.
        active = QTest::qWaitForWindowActive(&dlg);
        Type(dlg.Item<platform::CEdit>(idc::kSpeed), x.m_strSpeed);
        Type(dlg.Item<platform::CEdit>(idc::kPower), x.m_strPower);
        // No caret in the picture.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // Lets the events still pending from the typing and the lost focus take effect before the
        // grab.
        QApplication::processEvents();

        picture = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Marker& m : kMarkers) {
            if (const QWidget* w = dlg.GetDlgItem(m.m_nId))
                DrawMarker(painter, w->mapTo(&dlg, QPoint(0, 0)) + m.m_offset, m.m_nNumber);
        }
        dlg.reject();
    }
    // Cleared only after the block has destroyed the dialog, so a message shown while it closes
    // still counts.
    platform::SetMessageHook({});
    return messageShown || !active ? QImage() : picture;
}

QImage ReportPicture(std::time_t when) {
    constexpr int kDpi = 150;
    constexpr double kDotsPerMetre = kDpi / 0.0254;
    // US Letter, and the quarter-inch margins the report is laid out for.
    const QSize paper(kDpi * 17 / 2, kDpi * 11);
    // Integer division gives 37 pixels for 37.5, so the 1275 by 1650 sheet has a printable area of
    // 1201 by 1576.
    const int margin = kDpi / 4;

    QImage printable(paper.width() - 2 * margin, paper.height() - 2 * margin, QImage::Format_RGB32);
    printable.setDotsPerMeterX(qRound(kDotsPerMetre));
    printable.setDotsPerMeterY(qRound(kDotsPerMetre));
    printable.fill(Qt::white);
    {
        const CCalcState state = ExampleState();
        ReportMembers members;
        FormatPrintDate(members, when);
        page::PrinterPage page(printable);
        if (!PrintReportOn(page, state, true, members))
            return {};
    }

    QImage sheet(paper, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(margin, margin, printable);
    painter.setPen(QPen(QColor(150, 150, 150), 2));
    // The pen is 2 wide and centred on the rectangle, so insetting it by 1 keeps the whole edge on
    // the sheet.
    painter.drawRect(QRectF(1, 1, paper.width() - 2, paper.height() - 2));
    return sheet;
}

} // namespace vorn::manual
