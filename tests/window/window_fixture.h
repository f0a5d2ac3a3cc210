#pragma once
// One fixture for every window test: a settings file in a fresh folder,
// every message captured instead of shown, every hand-off to the desktop
// answered by the test, and a failure (never a hang) if any modal window
// opens unexpectedly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "platform/edit.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/settings_file.h"
#include "window/vorn_dlg.h"

namespace vorn {

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = std::filesystem::path(m_dir.path().toStdString()) / "Vorn.ini";
        m_settings = std::make_unique<SettingsFile>(m_path);
        platform::SetMessageHook([this](const QString& text, platform::MessageIcon) {
            m_messages.push_back(text.toStdString());
        });
        platform::SetOpenHook([this](const QUrl& url) {
            m_opened.push_back(url);
            return m_bOpenSucceeds;
        });
        m_modalGuard.setInterval(50);
        QObject::connect(&m_modalGuard, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (m_bExpectModal)
                    m_modalsSeen.push_back(modal->metaObject()->className());
                else
                    ADD_FAILURE() << "an unexpected modal window opened: "
                                  << modal->windowTitle().toStdString();
                modal->close();
            }
        });
        m_modalGuard.start();
    }

    void TearDown() override {
        m_dlg.reset();
        m_modalGuard.stop();
        platform::SetMessageHook({});
        platform::SetOpenHook({});
    }

    // A started window, as the program shows it.
    CVornDlg& Start() {
        m_dlg = std::make_unique<CVornDlg>(*m_settings);
        m_dlg->Create();
        QApplication::setActiveWindow(m_dlg.get());
        m_dlg->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
        return *m_dlg;
    }

    // Closes the window the way the close box does, then starts a new one
    // on the same settings file.
    CVornDlg& Restart() {
        m_dlg->reject();
        m_dlg.reset();
        m_settings = std::make_unique<SettingsFile>(m_path);
        return Start();
    }

    platform::CEdit* Edit(int id) const { return m_dlg->Item<platform::CEdit>(id); }
    std::string Text(int id) const { return Edit(id)->text().toStdString(); }
    QWidget* Item(int id) const { return m_dlg->GetDlgItem(id); }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    void Type(int id, const char* text) {
        Edit(id)->setFocus();
        QTest::keyClicks(Edit(id), QString::fromLatin1(text));
    }

    void Click(int id) { QTest::mouseClick(Item(id), Qt::LeftButton); }

    void WriteSetting(const char* section, const char* key, const char* value) {
        m_settings->WriteProfileString(section, key, value);
    }

    QTemporaryDir m_dir;
    std::filesystem::path m_path;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<CVornDlg> m_dlg;
    std::vector<std::string> m_messages;
    std::vector<QUrl> m_opened;
    bool m_bOpenSucceeds = true;
    // While set, a modal window is closed (as cancelled) and its class noted.
    bool m_bExpectModal = false;
    std::vector<std::string> m_modalsSeen;
    QTimer m_modalGuard;
};

} // namespace vorn
