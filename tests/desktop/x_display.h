#pragma once
// What the real-display tests need of the desktop: their own X server, the
// built program run as a user runs it, xdotool for real keys and clicks,
// and what a user can see (windows, their places, their pixels, files).
//
//   XServer (Xvfb on a free display) -> one Session per case (own HOME and
//   configuration folder) -> the program -> xdotool -> checks
//
// Every wait is on something that happens (a window shown, a file written,
// the process ended), polled with a bound; none is a bare sleep.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorn::desktop {

using std::chrono::milliseconds;

// Generous bounds: the tests share a slow machine with other builds.
inline constexpr milliseconds kStartBound{20000};
inline constexpr milliseconds kActionBound{10000};

// Polls `done` (letting events through) until it holds or the bound passes.
bool WaitUntil(const std::function<bool()>& done, milliseconds bound);

// The X server of the whole run: Xvfb on a display number it picks itself.
class XServer {
public:
    ~XServer();
    // Starts it; on failure, the reason for the user.
    std::optional<QString> Start();
    void Stop();
    QString Display() const { return m_strDisplay; }

private:
    QProcess m_process;
    QTemporaryDir m_dir;
    QString m_strDisplay;
};

// The display the tests run on (set by the test main).
void SetDisplay(const QString& display);
QString Display();

struct RunResult {
    bool m_bFinished = false;
    int m_nExitCode = -1;
    QString m_strOut;
};

// Runs a helper program to its end, within the bound, on the test display.
RunResult Run(const QString& program, const QStringList& args, milliseconds bound = kActionBound);
// The same in an environment and a working folder of the caller's.
RunResult RunIn(const QProcessEnvironment& env, const QString& folder, const QString& program,
                const QStringList& args, milliseconds bound = kActionBound);

// The main of a suite of real-display tests: an X server of its own, an
// application on it (for the pictures), then the cases; `suite` names the
// suite in the message when there is no X server.
int RunOnAnXServerOfTheirOwn(int argc, char** argv, const char* suite);

// What a person does with the keyboard and the mouse, and sees of the
// windows on the screen (xdotool).
class User {
public:
    // The first visible window with this exact title (of the process given,
    // when one is), 0 while there is none.
    quint32 FindWindow(const QString& title, qint64 pid = 0) const;

    // Keyboard focus, keys with real press and release, typing.
    bool Focus(quint32 window);
    bool Key(const QString& keys);
    bool Type(const QString& text);
    // A click at a point of the screen.
    bool ClickAt(QPoint screen);
    bool MoveMouseTo(QPoint screen);
    // The left button pressed down, or let go, where the pointer is.
    bool Press(bool down);
    // The window's place and size on the screen (no frame without a window
    // manager).
    QRect Geometry(quint32 window) const;
    bool Move(quint32 window, QPoint to);
    // What the window manager's close box sends: a request to close.
    void RequestClose(quint32 window);
};

// One user: a home folder of its own, and the program started in it.
class Session : public User {
public:
    Session();
    ~Session();

    QString Home() const { return m_home.path(); }
    QString SettingsPath() const;
    // A value of the settings file as it stands ("" when absent).
    QString Setting(const QString& section, const QString& key) const;
    // Writes the settings file whole, as a user edits it by hand.
    bool WriteSettings(const QByteArray& text) const;

    // Variables the program starts with besides the session's own (the
    // user's language, a bus): an empty value takes the variable away.
    void SetEnvironment(const QProcessEnvironment& extra) { m_extraEnv = extra; }
    // Starts the program and waits for its window; false when none came.
    bool Start();
    qint64 ProcessId() const { return m_process.processId(); }
    // The program's window with this exact title, 0 while there is none.
    quint32 FindWindow(const QString& title) const;
    quint32 Window() const { return m_window; }
    // Waits for the program to end; its exit code, or nullopt if it did not.
    std::optional<int> WaitForExit(milliseconds bound = kActionBound);
    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_extraEnv;
    QProcess m_process;
    quint32 m_window = 0;
};

// A value of an ini file's text as the program reads it ("" when absent).
QString IniValue(const QByteArray& text, const QString& section, const QString& key);

// Where control `id` of a dialog template lies in its window, in pixels, as
// the program lays it out from the same template and fonts.
QRect ControlRect(int dialogId, int id);
// The size of a dialog's window (no frame without a window manager).
QSize DialogSize(int dialogId);

// The screen's pixels, or the part of them in the rectangle.
QImage Grab(const QRect& rect);

// Saves a picture for a person to look at, when VORN_DESKTOP_SHOTS names a
// folder; does nothing otherwise.
void Shot(const QImage& image, const QString& name);

} // namespace vorn::desktop
