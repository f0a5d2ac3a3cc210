#pragma once
// One fixture for every window test: a settings file in a fresh folder,
// every message captured instead of shown, every hand-off to the desktop
// and every file dialog answered by the test, and a failure (never a hang)
// if any modal window opens unexpectedly.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "platform/edit.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/translations.h"
#include "settings/settings_file.h"
#include "window/vorn_dlg.h"

namespace vorn {

// Makes the top-level window the active one, as the desktop does when the
// user brings it to the front, and waits until the application has made it
// so; false when it did not become active.
inline bool MakeActive(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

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
        platform::SetSaveFileHook([this](const QString& proposed) {
            m_proposedSaves.push_back(proposed);
            return m_strSaveAs;
        });
        m_modalGuard.setInterval(50);
        QObject::connect(&m_modalGuard, &QTimer::timeout, &m_modalGuard, [this] {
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
        platform::SetSaveFileHook({});
    }

    // A started window, as the program shows it.
    CVornDlg& Start() {
        m_dlg = std::make_unique<CVornDlg>(*m_settings);
        m_dlg->Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
        EXPECT_TRUE(MakeActive(m_dlg.get()));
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

    // Types the text over the field's whole text.
    void Replace(int id, const char* text) {
        Edit(id)->setFocus();
        Edit(id)->selectAll();
        if (*text)
            QTest::keyClicks(Edit(id), QString::fromUtf8(text));
        else
            QTest::keyClick(Edit(id), Qt::Key_Delete);
    }

    // Runs `open`, which opens a menu with a loop of its own. Once the menu
    // is open its entries are read and the one called `choose` is chosen by
    // the keyboard; without one the menu is closed with Escape. The entries
    // as the menu shows them, empty when no menu opened.
    QStringList AnswerMenu(const std::function<void()>& open, const QString& choose = {}) {
        QStringList entries;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                entries << a->text();
                if (a->text() == choose && a->isEnabled())
                    chosen = a;
            }
            if (chosen) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        QWidget* const active = QApplication::activeWindow();
        poll.start(10);
        open();
        // The window that had the keyboard gets it back, as a desktop gives it
        // back when a menu closes (the offscreen platform does not always).
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000));
        if (active && QApplication::activeWindow() != active) {
            EXPECT_TRUE(MakeActive(active));
        }
        return entries;
    }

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
    // What the save dialogs proposed, and the answer they give (empty:
    // cancelled).
    std::vector<QString> m_proposedSaves;
    QString m_strSaveAs;
    // While set, a modal window is closed (as cancelled) and its class noted.
    bool m_bExpectModal = false;
    std::vector<std::string> m_modalsSeen;
    QTimer m_modalGuard;
};

// A window test in another language: the language is installed before the
// case and English again after it.
class LanguageWindowTest : public WindowTest {
protected:
    virtual const char* Language() const = 0;
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(platform::InstallTranslations(Language()));
    }
    void TearDown() override {
        WindowTest::TearDown();
        platform::InstallTranslations("en");
    }
};

// The same, the language being the case's parameter.
class EachLanguageWindowTest : public LanguageWindowTest,
                               public testing::WithParamInterface<const char*> {
protected:
    const char* Language() const override { return GetParam(); }
};

} // namespace vorn
