/*
 * Runs a program on a private X display and works it from outside. RunOnAnXServerOfTheirOwn brings
 * up Xvfb, stores its display with SetDisplay, and only then makes the Qt application and runs the
 * cases. Session starts the program in a temporary home on that display and keeps its window id;
 * User turns that id into xdotool commands through Run, or into an X message to close. The display
 * name is shared state: Run and Session::Start read it when they build an environment, so it has
 * to be set before either is called.
 */
#include "x_display.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <xcb/xcb.h>

#include "platform/dialog.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

namespace vorn::desktop {

namespace {

// Empty until SetDisplay is called. DisplayEnvironment reads it afresh for each child process, so
// a later change reaches only programs started after it.
QString g_display;

QProcessEnvironment DisplayEnvironment() {
    // The tests' own environment is the base, so PATH and the like still reach the helpers; only
    // DISPLAY is replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), g_display);
    return env;
}

QString XdoTool() {
    // Looked up once per run. An empty path means xdotool is missing, which XServer::Start reports
    // before a case can depend on it.
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    return path;
}

// The X server and the program end with the tests, also when the tests are
// killed half-way.
void EndWithTheTests(QProcess& process) {
    // The modifier runs in the child between fork and exec, so it has to be set before start().
    // The death signal survives the exec, which is why it still holds for Xvfb after the shell has
    // replaced itself.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The 0 asks the server to create the atom if no client has named it yet, so the lookup does
    // not depend on a window manager having done so.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
    // The reply is null when the connection fails, and the result is then XCB_ATOM_NONE. A reply
    // belongs to the caller and is released with free().
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

} // namespace

bool WaitUntil(const std::function<bool()>& done, milliseconds bound) {
    // The condition is asked before the first sleep, so one that already holds costs no time, and
    // once more at the deadline, since it may have come true during the last sleep. The bound is
    // not exact: a slow `done`, such as one that runs xdotool, adds its own time.
    const QDeadlineTimer deadline(bound.count());
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(20);
    }
    return true;
}

void SetDisplay(const QString& display) {
    g_display = display;
}

QString Display() {
    return g_display;
}

XServer::~XServer() {
    Stop();
}

std::optional<QString> XServer::Start() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return QStringLiteral("Xvfb is not installed (Debian package xvfb).");
    // The server itself does not need xdotool. Checking here gives one clear message instead of a
    // failure at each key and click.
    if (XdoTool().isEmpty())
        return QStringLiteral("xdotool is not installed (Debian package xdotool).");
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder for the X server.");

    // Xvfb picks a free display itself and writes its number once it takes
    // connections.
    const QString numberFile = m_dir.filePath(QStringLiteral("display"));
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    EndWithTheTests(m_process);
    // The shell is there to open descriptor 3 on the file for -displayfd. Its exec keeps the
    // process id, so terminate() and the death signal reach Xvfb and not a shell in between. The
    // paths travel as $0 and $1, so blanks in them need no quoting.
    m_process.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" -displayfd 3 -screen 0 1280x1024x24 "
                                    "-nolisten tcp -noreset 3>\"$1\""),
                     xvfb, numberFile});
    if (!m_process.waitForStarted(static_cast<int>(kStartBound.count())))
        return QStringLiteral("Xvfb could not be started: ") + m_process.errorString();

    QString number;
    const bool ready = WaitUntil(
        [&] {
            // Opened anew at each poll: until the shell has created the file the open fails and
            // the wait goes on. A read that catches "9" of "99\n" has no line end and is passed
            // over.
            QFile file(numberFile);
            // The number is whole once its line ends.
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray line = file.readAll();
                if (line.endsWith('\n'))
                    number = QString::fromLatin1(line).trimmed();
            }
            // (The tests' application does not run yet: the process is
            // asked directly whether it ended.)
            return !number.isEmpty() || m_process.waitForFinished(10);
        },
        kStartBound);
    // The wait also ends when the process does, so `ready` alone does not mean there is a display;
    // an empty number then tells that Xvfb gave up.
    if (!ready || number.isEmpty()) {
        const QString errors = QString::fromLocal8Bit(m_process.readAllStandardError());
        Stop();
        return QStringLiteral("Xvfb did not start: ") +
               (errors.isEmpty() ? QStringLiteral("no display within the time allowed") : errors);
    }
    m_strDisplay = QLatin1Char(':') + number;
    return std::nullopt;
}

void XServer::Stop() {
    // Makes a second call harmless: Stop runs after a failed start, at the end of the suite and
    // again from the destructor.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM first, so that the X server can remove its lock file and socket; SIGKILL comes only
    // after five seconds without an end.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

RunResult Run(const QString& program, const QStringList& args, milliseconds bound) {
    return RunIn(DisplayEnvironment(), QString(), program, args, bound);
}

RunResult RunIn(const QProcessEnvironment& env, const QString& folder, const QString& program,
                const QStringList& args, milliseconds bound) {
    QProcess process;
    process.setProcessEnvironment(env);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    RunResult result;
    // The bound counts for the start and again for the run, so a call can take about twice as
    // long. A program that does not start leaves the defaults: not finished, exit code -1, no
    // output.
    if (!process.waitForStarted(static_cast<int>(bound.count())))
        return result;
    result.m_bFinished = process.waitForFinished(static_cast<int>(bound.count()));
    if (!result.m_bFinished) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    // A crash is reported as finished with -1, so it can't pass for exit code 0. Standard error is
    // not handed back.
    result.m_nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.m_strOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    return result;
}

int RunOnAnXServerOfTheirOwn(int argc, char** argv, const char* suite) {
    testing::InitGoogleTest(&argc, argv);

    XServer server;
    // Comes before RUN_ALL_TESTS, so without a server the run ends with 1 and no case is counted
    // as passed or skipped.
    if (const std::optional<QString> failure = server.Start()) {
        std::fprintf(stderr, "%s need an X server of their own: %s\n", suite, qPrintable(*failure));
        return 1;
    }
    SetDisplay(server.Display());
    // Both variables must stand before QGuiApplication is made, because its constructor picks the
    // platform and connects to the display.
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    const int result = RUN_ALL_TESTS();
    server.Stop();
    return result;
}

namespace {

bool XdoTool(const QStringList& args) {
    // True only for a run that ended within the bound with exit code 0; a start that failed and a
    // timeout both come out as false.
    const RunResult r = Run(XdoTool(), args);
    return r.m_bFinished && r.m_nExitCode == 0;
}

} // namespace

Session::Session() = default;

Session::~Session() {
    // A case that failed half-way leaves no program behind.
    if (m_process.state() != QProcess::NotRunning) {
        // The process is waited for here because m_home removes its folder when the members are
        // destroyed, after this body.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString Session::SettingsPath() const {
    // Start points XDG_CONFIG_HOME at this same .config folder; the two have to change together.
    return m_home.filePath(QStringLiteral(".config/Halvern/Vorn.ini"));
}

QString Session::Setting(const QString& section, const QString& key) const {
    QFile file(SettingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniValue(file.readAll(), section, key);
}

bool Session::WriteSettings(const QByteArray& text) const {
    // A new home has no configuration folder until the program makes one, and a case may write
    // settings before the first start.
    if (!QDir().mkpath(QFileInfo(SettingsPath()).path()))
        return false;
    QFile file(SettingsPath());
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QString IniValue(const QByteArray& text, const QString& section, const QString& key) {
    // Holds the section of the lines being read, so a key before the first heading belongs to the
    // section "". Names match in any case and the first match wins. The value starts after the
    // first '=': "a=b=c" gives "b=c" for a, and a line beginning with '=' has no key and is
    // skipped.
    QString current;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && current.compare(section, Qt::CaseInsensitive) == 0 &&
            line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

bool Session::Start() {
    const QString config = m_home.filePath(QStringLiteral(".config"));
    const QString runtime = m_home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // Owner-only access is what the XDG convention asks of a runtime folder.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = DisplayEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Applied after the session's own variables, so an extra HOME or DISPLAY would win over those
    // set above.
    for (const QString& name : m_extraEnv.keys()) {
        if (m_extraEnv.value(name).isEmpty())
            env.remove(name);
        else
            env.insert(name, m_extraEnv.value(name));
    }
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_home.path());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    EndWithTheTests(m_process);
    m_process.start(QStringLiteral(VORN_PROGRAM), {});
    if (!m_process.waitForStarted(static_cast<int>(kStartBound.count())))
        return false;
    // Gives up as soon as the program has ended, so a crash at the start does not cost the whole
    // bound.
    WaitUntil(
        [&] {
            m_window = FindWindow(QStringLiteral("Vorn Calculator"));
            return m_window != 0 || !IsRunning();
        },
        kStartBound);
    // Without a window manager the keys go where the pointer is, unless a
    // window has the focus: the user's first click.
    return m_window != 0 && Focus(m_window);
}

quint32 Session::FindWindow(const QString& title) const {
    // The process id keeps out a window of the same title that belongs to another program.
    return User::FindWindow(title, m_process.processId());
}

quint32 User::FindWindow(const QString& title, qint64 pid) const {
    // With --all a window has to meet the conditions together; by default xdotool takes one that
    // meets any of them.
    QStringList args = {QStringLiteral("search"), QStringLiteral("--all"),
                        QStringLiteral("--onlyvisible")};
    if (pid != 0)
        args << QStringLiteral("--pid") << QString::number(pid);
    // xdotool reads the name as a regular expression, so the title is escaped and tied at both
    // ends: "Vorn Calculator" does not find "About Vorn Calculator".
    args << QStringLiteral("--name")
         << QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    const RunResult r = Run(XdoTool(), args);
    if (!r.m_bFinished || r.m_nExitCode != 0)
        return 0;
    // One id stands on each line and the first is taken; with no lines value(0) is an empty
    // string, which reads as 0.
    return r.m_strOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).toUInt();
}

std::optional<int> Session::WaitForExit(milliseconds bound) {
    // QProcess notices the end while events are handled, which WaitUntil does between its polls. A
    // crash then gives -1, and nullopt is left for a program still running.
    if (!WaitUntil([&] { return !IsRunning(); }, bound))
        return std::nullopt;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool User::Focus(quint32 window) {
    return XdoTool(
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)});
}

bool User::Key(const QString& keys) {
    // Blanks part the strokes: "ctrl+a Delete" sends two, one after the other. A doubled blank
    // would hand xdotool an empty key name.
    return XdoTool(QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')));
}

bool User::Type(const QString& text) {
    return XdoTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool User::MoveMouseTo(QPoint screen) {
    return XdoTool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                    QString::number(screen.x()), QString::number(screen.y())});
}

bool User::Press(bool down) {
    return XdoTool(
        {down ? QStringLiteral("mousedown") : QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool User::ClickAt(QPoint screen) {
    // The click falls where the pointer is, so it is sent only after the move has succeeded.
    return MoveMouseTo(screen) && XdoTool({QStringLiteral("click"), QStringLiteral("1")});
}

QRect User::Geometry(quint32 window) const {
    const RunResult r = Run(XdoTool(), {QStringLiteral("getwindowgeometry"),
                                        QStringLiteral("--shell"), QString::number(window)});
    // The output has lines such as "X=100"; those with other names are passed over. A value not
    // found stays 0, so a failed run gives an empty rectangle.
    int values[4] = {0, 0, 0, 0};
    const char* names[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
    for (const QString& line : r.m_strOut.split(QLatin1Char('\n')))
        for (int i = 0; i < 4; ++i)
            if (line.startsWith(QLatin1String(names[i])))
                values[i] = line.mid(static_cast<qsizetype>(qstrlen(names[i]))).toInt();
    return {values[0], values[1], values[2], values[3]};
}

bool User::Move(quint32 window, QPoint to) {
    return XdoTool({QStringLiteral("windowmove"), QStringLiteral("--sync"), QString::number(window),
                    QString::number(to.x()), QString::number(to.y())});
}

void User::RequestClose(quint32 window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    // The message a window manager sends under WM_PROTOCOLS. It only asks: the program handles it
    // as its own close event and may still put a question first.
    event.type = Atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // xcb keeps requests in a buffer; without the flush the message could sit there while the test
    // waits for the exit.
    xcb_flush(c);
}

namespace {

platform::DialogBaseUnits UnitsOf(const res::DialogTemplate& dialog) {
    // Dialog units depend on the template's font, so they are worked out for each dialog and not
    // shared.
    return platform::BaseUnits(platform::TemplateFont(dialog));
}

} // namespace

QRect ControlRect(int dialogId, int id) {
    const res::DialogTemplate* dialog = res::FindDialogTemplate(dialogId);
    if (!dialog)
        return {};
    for (const res::DialogControl& c : dialog->m_controls)
        if (c.m_nId == id)
            return platform::DialogToPixels(c.m_rect, UnitsOf(*dialog));
    return {};
}

QSize DialogSize(int dialogId) {
    const res::DialogTemplate* dialog = res::FindDialogTemplate(dialogId);
    if (!dialog)
        return {};
    // Goes through the same conversion as the controls, as a rectangle at 0,0, so size and
    // positions are scaled alike.
    return platform::DialogToPixels({0, 0, dialog->m_nWidth, dialog->m_nHeight}, UnitsOf(*dialog))
        .size();
}

QImage Grab(const QRect& rect) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Window 0 is the whole screen, so the picture shows what is visible there, including a window
    // lying over the one meant.
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

void Shot(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("VORN_DESKTOP_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace vorn::desktop
