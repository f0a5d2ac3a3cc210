// The window's timings on Qt's offscreen platform: one keystroke from the
// key event to every field and list row repainted, and start-up to the first
// shown window against a bare Qt dialog with as many widgets.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "controls/skin_list_ctrl.h"
#include "platform/edit.h"
#include "platform/message_box.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "settings/settings_file.h"
#include "window/vorn_dlg.h"

namespace {

QTemporaryDir* g_dir = nullptr;

std::filesystem::path SettingsPath() {
    return std::filesystem::path(g_dir->path().toStdString()) / "Vorn.ini";
}

// Delivers what the last event queued, the repaints of every widget it made
// stale included, as the event loop would before the next key.
void Flush(QWidget&) {
    QCoreApplication::processEvents();
}

void BM_WindowKeystroke(benchmark::State& state) {
    vorn::SettingsFile settings(SettingsPath());
    vorn::CVornDlg dlg(settings);
    dlg.Create();
    auto* speed = dlg.Item<vorn::platform::CEdit>(vorn::idc::kSpeed);
    auto* torque = dlg.Item<vorn::platform::CEdit>(vorn::idc::kTorque);
    auto* voltage = dlg.Item<vorn::platform::CEdit>(vorn::idc::kVoltage);
    QTest::keyClicks(voltage, "24");
    QTest::keyClicks(torque, "10");
    speed->setFocus();
    QTest::keyClicks(speed, "175");
    Flush(dlg);
    bool typed = false;
    for (auto _ : state) {
        // "1750" and back to "175": one keystroke each.
        QTest::keyClick(speed, typed ? Qt::Key_Backspace : Qt::Key_0);
        typed = !typed;
        Flush(dlg);
    }
    if (dlg.State().m_rows.size() != 19 || dlg.State().m_rows[0].m_strCost == "---")
        state.SkipWithError("the estimate carries no values");
}
BENCHMARK(BM_WindowKeystroke)->Unit(benchmark::kMicrosecond);

void BM_WindowStartup(benchmark::State& state) {
    for (auto _ : state) {
        vorn::SettingsFile settings(SettingsPath());
        auto* dlg = new vorn::CVornDlg(settings);
        dlg->Create();
        Flush(*dlg);
        state.PauseTiming(); // closing writes the settings: not start-up
        delete dlg;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowStartup)->Unit(benchmark::kMillisecond);

// The same number and kinds of widgets, with no logic of ours.
void BM_BareDialogStartup(benchmark::State& state) {
    const vorn::res::DialogTemplate* t = vorn::res::FindDialogTemplate(vorn::res::kIddVornDialog);
    for (auto _ : state) {
        auto* dlg = new QDialog;
        for (const vorn::res::DialogControl& c : t->m_controls) {
            const QString caption = QString::fromUtf8(
                c.m_strCaption.data(), static_cast<qsizetype>(c.m_strCaption.size()));
            QWidget* w = nullptr;
            switch (c.m_kind) {
            case vorn::res::ControlKind::Edit:
                w = new QLineEdit(dlg);
                break;
            case vorn::res::ControlKind::RadioButton:
                w = new QRadioButton(caption, dlg);
                break;
            case vorn::res::ControlKind::PushButton:
                w = new QPushButton(caption, dlg);
                break;
            case vorn::res::ControlKind::GroupBox:
                w = new QGroupBox(caption, dlg);
                break;
            case vorn::res::ControlKind::CheckBox:
                w = new QCheckBox(caption, dlg);
                break;
            default:
                w = new QLabel(caption, dlg);
                break;
            }
            w->setGeometry(c.m_rect.x * 3 / 2, c.m_rect.y * 13 / 8, c.m_rect.cx * 3 / 2,
                           c.m_rect.cy * 13 / 8);
        }
        dlg->resize(890, 488);
        dlg->show();
        Flush(*dlg);
        state.PauseTiming();
        delete dlg;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareDialogStartup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    vorn::platform::SetMessageHook([](const QString&, vorn::platform::MessageIcon) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
