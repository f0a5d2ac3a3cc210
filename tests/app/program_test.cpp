// The built programs, run as a user runs them: the command line `vorn` and
// the window program it hands over to. The options answer on the terminal
// and end without a window in both, Qt's own options still work, the
// calculator answers where no display can be opened and the window says in
// one line that it needs one, the command line links no GUI library, and
// the window program finds the manual of the tree it is installed in and
// loads Qt Print Support only through the printing module beside it. A run
// that does not end in time opened a window, and fails.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "cli/command_line.h"
#include "file_faults.h"
#include "tests/poppler_tool.h"

namespace vorn::app {
namespace {

using cli::UsageText;

constexpr int kAnswerTimeoutMs = 30000;

// Both programs answer every option but the window's alike.
const char* const kPrograms[] = {VORN_PROGRAM, VORN_WINDOW_PROGRAM};

struct Outcome {
    bool m_bEnded = false;
    int m_nStatus = -1;
    QByteArray m_out;
    QByteArray m_err;
};

class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_runtime.isValid());
        // A home of the test's own: a run that reached the settings would
        // leave its folder there, never in the user's.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("HOME", m_home.path());
        m_env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        m_env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
    }

    Outcome Start(const QStringList& args, const QString& program = QStringLiteral(VORN_PROGRAM),
                  const QByteArray& input = {}) {
        Outcome run;
        QProcess process;
        process.setProcessEnvironment(m_env);
        // Under Wine a start has now and then been refused (once, for a
        // program copied a moment before) before the program ran at all;
        // another try tells that from a program that cannot start, and the
        // system's reason is kept for the one that cannot.
        for (int attempt = 1;; ++attempt) {
            process.start(program, args);
            if (process.waitForStarted())
                break;
            if (attempt == 3) {
                ADD_FAILURE() << "cannot start " << program.toStdString() << ": "
                              << process.errorString().toStdString();
                return run;
            }
            QThread::msleep(200);
        }
        process.write(input);
        process.closeWriteChannel();
        run.m_bEnded = process.waitForFinished(kAnswerTimeoutMs);
        if (!run.m_bEnded) {
            process.kill();
            process.waitForFinished();
        }
        run.m_nStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.m_out = process.readAllStandardOutput();
        run.m_err = process.readAllStandardError();
        return run;
    }

    // On POSIX systems a run finds its settings folder in the test's own
    // home. A Windows program asks the system for the user's folder, which
    // no test can move elsewhere, so there the checks of the folder are left
    // out.
    bool SettingsFolderKnown() const { return !faults::kWindows; }
    bool SettingsFolderMade() const {
        return SettingsFolderKnown() && QDir(m_home.filePath("config/Halvern")).exists();
    }

    // A display platform with no display to connect to.
    void NoDisplay() {
        m_env.insert("QT_QPA_PLATFORM", "xcb");
        m_env.remove("DISPLAY");
        m_env.remove("WAYLAND_DISPLAY");
    }

    QTemporaryDir m_home;
    QTemporaryDir m_runtime; // private to the user, as Qt wants it
    QProcessEnvironment m_env;
};

struct OptionCase {
    const char* m_szName;
    QStringList m_args;
    int m_nStatus;
    QByteArray m_out; // the whole of standard output
    QByteArray m_err; // the whole of standard error
};

TEST_F(Program, OptionsAnswerOnTheTerminalAndOpenNoWindow) {
    const QByteArray version = QByteArray("Vorn Calculator ") + VORN_PROJECT_VERSION + "\n";
    const QByteArray usage = QByteArray::fromStdString(UsageText());
    const OptionCase cases[] = {
        {"version", {"--version"}, 0, version, ""},
        {"short version", {"-v"}, 0, version, ""},
        {"help", {"--help"}, 0, usage, ""},
        {"short help", {"-h"}, 0, usage, ""},
        {"unknown option",
         {"--bogus"},
         2,
         "",
         "vorn: unknown option '--bogus'; 'vorn --help' lists the options\n"},
        {"unknown beside help",
         {"--help", "--bogus"},
         2,
         "",
         "vorn: unknown option '--bogus'; 'vorn --help' lists the options\n"},
        {"a file name",
         {"motor.ini"},
         2,
         "",
         "vorn: unexpected argument 'motor.ini'; 'vorn --help' lists the options\n"},
        {"a value missing",
         {"--power"},
         2,
         "",
         "vorn: option '--power' needs a value; 'vorn --help' lists the options\n"},
        {"an option twice",
         {"--power", "1", "--power=2"},
         2,
         "",
         "vorn: option '--power' is given more than once; 'vorn --help' lists the options\n"},
        // Qt takes its own options out first.
        {"after a Qt option", {"-platform", "offscreen", "--version"}, 0, version, ""},
        {"unknown after a Qt option",
         {"-platform", "offscreen", "-x"},
         2,
         "",
         "vorn: unknown option '-x'; 'vorn --help' lists the options\n"},
    };
    for (const char* program : kPrograms) {
        for (const OptionCase& c : cases) {
            const Outcome run = Start(c.m_args, QString::fromUtf8(program));
            ASSERT_TRUE(run.m_bEnded)
                << program << ", " << c.m_szName << ": the program did not end; a window opened?";
            EXPECT_EQ(run.m_nStatus, c.m_nStatus) << program << ", " << c.m_szName;
            EXPECT_EQ(run.m_out, c.m_out) << program << ", " << c.m_szName;
            // A mistake is the one line, never followed by the usage.
            EXPECT_EQ(run.m_err, c.m_err) << program << ", " << c.m_szName;
            EXPECT_FALSE(SettingsFolderMade()) << program << ", " << c.m_szName;
        }
    }
}

TEST_F(Program, AnswersNeedNoDisplay) {
    // A display platform with no display to connect to: only an answer
    // given before the application is made can succeed.
    m_env.insert("QT_QPA_PLATFORM", "xcb");
    m_env.remove("DISPLAY");
    m_env.remove("WAYLAND_DISPLAY");
    for (const char* program : kPrograms) {
        for (const char* option : {"--version", "--help"}) {
            const Outcome run = Start({option}, QString::fromUtf8(program));
            ASSERT_TRUE(run.m_bEnded) << program << option;
            EXPECT_EQ(run.m_nStatus, 0) << program << option << ": " << run.m_err.toStdString();
            EXPECT_FALSE(run.m_out.isEmpty()) << program << option;
        }
        for (const QStringList& line :
             {QStringList{"--bogus"}, QStringList{"-style", "fusion", "-x"}}) {
            const Outcome run = Start(line, QString::fromUtf8(program));
            ASSERT_TRUE(run.m_bEnded) << program << line.join(' ').toStdString();
            EXPECT_EQ(run.m_nStatus, 2) << program << run.m_err.toStdString();
            EXPECT_TRUE(run.m_err.startsWith("vorn: unknown option")) << run.m_err.toStdString();
            EXPECT_EQ(run.m_err.count('\n'), 1) << run.m_err.toStdString();
        }
    }
}

TEST_F(Program, WithoutADisplayTheWindowSaysSoInOneLine) {
    NoDisplay();
    struct Case {
        const char* m_szLanguage;
        const char* m_szLine;
    };
    const Case cases[] = {
        {"C", "vorn: found no display for the calculator window; 'vorn --help' shows what works "
              "without one\n"},
        {"de_DE.UTF-8", "vorn: keine Anzeige für das Rechnerfenster gefunden; 'vorn --help' "
                        "zeigt, was ohne Anzeige geht\n"},
    };
    for (const Case& c : cases) {
        // Windows takes the user's display language from the user's
        // settings, which a test cannot change for one process.
        if (faults::kWindows && std::string_view(c.m_szLanguage) != "C")
            continue;
        m_env.remove("LANGUAGE");
        m_env.remove("LC_ALL");
        m_env.remove("LC_MESSAGES");
        m_env.insert("LANG", c.m_szLanguage);
        for (const QStringList& line : {QStringList{}, QStringList{"--find-manual"}}) {
            const Outcome run = Start(line);
            ASSERT_TRUE(run.m_bEnded);
            // Not Qt's abort (134) with its plugin message, but one line.
            EXPECT_EQ(run.m_nStatus, 1) << line.join(' ').toStdString();
            EXPECT_EQ(run.m_err.toStdString(), c.m_szLine) << c.m_szLanguage;
            EXPECT_EQ(run.m_out, "");
        }
    }
    EXPECT_FALSE(SettingsFolderMade());
}

TEST_F(Program, TheCalculatorAnswersWithoutAWindowOrADisplay) {
    NoDisplay();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());

    const Outcome solved = Start({"--speed", "1750rpm", "--torque=10 lb-in"});
    ASSERT_TRUE(solved.m_bEnded);
    EXPECT_EQ(solved.m_nStatus, 0) << solved.m_err.toStdString();
    EXPECT_TRUE(solved.m_out.startsWith("Speed and Torque\n")) << solved.m_out.toStdString();
    EXPECT_TRUE(solved.m_out.contains("207.0555  W"));
    EXPECT_EQ(solved.m_err, "");

    // The report chooses the offscreen platform for its own run.
    const QString pdf = out.filePath(QString::fromUtf8("r\u00e9sum\u00e9.pdf"));
    const Outcome report = Start({"--power", "1hp", "--report", pdf, "--title", "Pump"});
    ASSERT_TRUE(report.m_bEnded);
    EXPECT_EQ(report.m_nStatus, 0) << report.m_err.toStdString();
    EXPECT_EQ(report.m_err, "");
    EXPECT_EQ(report.m_out, "");
    EXPECT_TRUE(QFile(pdf).size() > 1000);

    // A bad row of a batch on standard input: its line, the rest written.
    const Outcome batch =
        Start({"--batch", "-", "--voltage", "24", "--format", "csv"}, QStringLiteral(VORN_PROGRAM),
              "name,power,efficiency\r\nfan,1hp,85\r\npump,,85\r\n");
    ASSERT_TRUE(batch.m_bEnded);
    EXPECT_EQ(batch.m_nStatus, 1);
    EXPECT_EQ(batch.m_err, "vorn: standard input: line 3: no speed, torque or power\n");
    EXPECT_TRUE(batch.m_out.contains("\r\nfan,,,,745.6999,85,877.294,"))
        << batch.m_out.toStdString();

    // Qt's own options are taken out, but never a value of the calculator's.
    const Outcome titled = Start({"--speed", "1750", "--power", "1", "--title=Pump", "--notes",
                                  "-reverse", "-style", "fusion", "--format", "csv"});
    ASSERT_TRUE(titled.m_bEnded);
    EXPECT_EQ(titled.m_nStatus, 0) << titled.m_err.toStdString();
    EXPECT_TRUE(titled.m_out.startsWith("Title,Pump,,,\r\nNotes,'-reverse,,,\r\n"))
        << titled.m_out.toStdString();

    // A mistake: one line, status 2, nothing on standard output.
    const Outcome mistake = Start({"--power", "1 PS"});
    ASSERT_TRUE(mistake.m_bEnded);
    EXPECT_EQ(mistake.m_nStatus, 2);
    EXPECT_EQ(mistake.m_err, "vorn: --power: 'PS' is not a power unit (W, kW, hp)\n");
    EXPECT_EQ(mistake.m_out, "");

    // The command line never writes the settings, nor makes their folder.
    EXPECT_FALSE(SettingsFolderMade());
}

TEST_F(Program, AReportWithoutItsPlatformPluginFailsInOneLine) {
    // Both programs in a folder of their own, as built, whose qt.conf sends
    // Qt to an empty folder for its plugins: the offscreen platform of the
    // report, which the command line hands over to the window program,
    // cannot be loaded, and Qt's error is fatal.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath("bin"));
    ASSERT_TRUE(root.mkpath("no-plugins"));
    const QString program =
        root.filePath("bin/" + QFileInfo(QStringLiteral(VORN_PROGRAM)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_PROGRAM), program));
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(VORN_WINDOW_PROGRAM),
        root.filePath("bin/" + QFileInfo(QStringLiteral(VORN_WINDOW_PROGRAM)).fileName())));
    QFile conf(root.filePath("bin/qt.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins = " + root.filePath("no-plugins").toUtf8() + "\n");
    conf.close();
    m_env.remove("QT_PLUGIN_PATH");
    m_env.remove("QT_QPA_PLATFORM_PLUGIN_PATH");

    const QString pdf = root.filePath("pump.pdf");
    const Outcome run = Start({"--power", "1hp", "--report", pdf}, program);
    ASSERT_TRUE(run.m_bEnded);
    // Not Qt's abort with a core dump, but a failure in one line.
    EXPECT_EQ(run.m_nStatus, 1) << run.m_err.toStdString();
    EXPECT_TRUE(run.m_err.startsWith("vorn: ")) << run.m_err.toStdString();
    EXPECT_EQ(run.m_err.count('\n'), 1) << run.m_err.toStdString();
    EXPECT_EQ(run.m_out, "");
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(Program, AReportWithoutThePrintingModuleFailsInOneLine) {
    // Both programs in a folder of their own, as built, without the printing
    // module that lies beside the window program as built and as installed:
    // the report, which the command line hands over to the window program,
    // says which file is missing, and no PDF is made.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(QFileInfo(folder.path()).canonicalFilePath());
    const QString program = root.filePath(QFileInfo(QStringLiteral(VORN_PROGRAM)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_PROGRAM), program));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORN_WINDOW_PROGRAM),
                    root.filePath(QFileInfo(QStringLiteral(VORN_WINDOW_PROGRAM)).fileName())));
    const QString module =
        root.filePath(QFileInfo(QStringLiteral(VORN_PRINTING_MODULE_FILE)).fileName());

    const QString pdf = root.filePath("pump.pdf");
    const Outcome run = Start({"--power", "1hp", "--report", pdf}, program);
    ASSERT_TRUE(run.m_bEnded);
    EXPECT_EQ(run.m_nStatus, 1) << run.m_err.toStdString();
    EXPECT_EQ(run.m_err.toStdString(), "vorn: cannot make the report '" + pdf.toStdString() +
                                           "': Printing is not available: " +
                                           QDir::toNativeSeparators(module).toStdString() +
                                           " could not be loaded (the file is missing).\n");
    EXPECT_EQ(run.m_out, "");
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // With the module beside it, the same program makes the report.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_PRINTING_MODULE_FILE), module));
    const Outcome printed = Start({"--power", "1hp", "--report", pdf}, program);
    ASSERT_TRUE(printed.m_bEnded);
    EXPECT_EQ(printed.m_nStatus, 0) << printed.m_err.toStdString();
    EXPECT_EQ(printed.m_err, "");
    EXPECT_TRUE(QFile(pdf).size() > 1000);
}

// The examples of the README are the program's answers: each code block
// that starts with "$ vorn" is run in the source folder, as a reader would.
TEST_F(Program, TheReadmesExamplesAreWhatItAnswers) {
    QFile readme(QStringLiteral(VORN_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString fence = QStringLiteral("```\n$ vorn ");
    int examples = 0;
    for (qsizetype at = text.indexOf(fence); at >= 0; at = text.indexOf(fence, at + 1)) {
        const qsizetype start = at + 6;
        const qsizetype end = text.indexOf(QStringLiteral("\n```"), start);
        ASSERT_GT(end, start);
        const QString block = text.mid(start, end - start + 1);
        const qsizetype lineEnd = block.indexOf(QLatin1Char('\n'));
        const QStringList args = block.left(lineEnd).split(QLatin1Char(' ')).mid(1);
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setWorkingDirectory(QStringLiteral(VORN_SOURCE_DIR));
        process.start(QStringLiteral(VORN_PROGRAM), args);
        ASSERT_TRUE(process.waitForFinished(kAnswerTimeoutMs));
        EXPECT_EQ(process.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).toStdString(),
                  block.mid(lineEnd + 1).toStdString())
            << args.join(' ').toStdString();
        ++examples;
    }
    EXPECT_EQ(examples, 2);
}

TEST_F(Program, FindsTheManualOfTheBuild) {
    const Outcome run = Start({"--find-manual"});
    ASSERT_TRUE(run.m_bEnded);
    EXPECT_EQ(run.m_nStatus, 0) << run.m_err.toStdString();
    EXPECT_EQ(
        QString::fromUtf8(run.m_out).trimmed(),
        QDir::toNativeSeparators(QFileInfo(QStringLiteral(VORN_MANUAL_PDF)).absoluteFilePath()));
    // No settings were read or written, so not even their folder was made.
    EXPECT_FALSE(SettingsFolderMade());
}

TEST_F(Program, FindsTheManualOfTheTreeItIsInstalledIn) {
    // bin/vorn, lib/vorn/vorn-gui and share/doc/vorn/Vorn Manual.pdf under a
    // prefix of the test's own: the command line hands over to the window
    // program of that tree, and the manual beside the build is found only
    // after this one. A Windows program's folder holds vorn.com, vorn.exe
    // and the manual side by side.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(QFileInfo(prefix.path()).canonicalFilePath());
    const QString folder = faults::kWindows ? "Vorn Calculator/" : "";
    const QString programPath = folder + (faults::kWindows ? "" : "bin/") +
                                QFileInfo(QStringLiteral(VORN_PROGRAM)).fileName();
    const QString windowPath = folder + QStringLiteral(VORN_WINDOW_INSTALL_DIR "/") +
                               QFileInfo(QStringLiteral(VORN_WINDOW_PROGRAM)).fileName();
    const QString manualPath =
        faults::kWindows ? "Vorn Calculator/Vorn Manual.pdf" : "share/doc/vorn/Vorn Manual.pdf";
    const QString program = root.filePath(programPath);
    const QString manual = root.filePath(manualPath);
    for (const QString& path : {programPath, windowPath, manualPath})
        ASSERT_TRUE(root.mkpath(QFileInfo(path).path())) << path.toStdString();
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_PROGRAM), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_WINDOW_PROGRAM), root.filePath(windowPath)));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_MANUAL_PDF), manual));

    const Outcome run = Start({"--find-manual"}, program);
    ASSERT_TRUE(run.m_bEnded);
    EXPECT_EQ(run.m_nStatus, 0) << run.m_err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.m_out).trimmed(), QDir::toNativeSeparators(manual));

    // Without the window program the command line says so in one line, and
    // still answers what needs no window.
    ASSERT_TRUE(QFile::remove(root.filePath(windowPath)));
    const Outcome alone = Start({"--find-manual"}, program);
    ASSERT_TRUE(alone.m_bEnded);
    EXPECT_EQ(alone.m_nStatus, 1);
    EXPECT_TRUE(alone.m_err.startsWith("vorn: ")) << alone.m_err.toStdString();
    EXPECT_EQ(alone.m_err.count('\n'), 1) << alone.m_err.toStdString();
    EXPECT_EQ(alone.m_out, "");
    const Outcome answered = Start({"--power", "1hp"}, program);
    EXPECT_EQ(answered.m_nStatus, 0) << answered.m_err.toStdString();
    EXPECT_TRUE(answered.m_out.startsWith("Unit Conversion Only\n"))
        << answered.m_out.toStdString();
}

// The dynamic section of a built program or module, whose NEEDED entries
// name the libraries the system loads with it.
test::ToolOutput DynamicSection(const QString& file) {
    return test::RunTool(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
}
constexpr const char* kReadelfOnly =
    "the libraries a program needs are read with readelf, a Linux tool";

// The command line is a program of its own that loads no GUI library, nor
// Qt at all: it starts as fast as any Unix tool.
TEST_F(Program, TheCommandLineLinksNoGuiLibrary) {
    if (faults::kWindows)
        GTEST_SKIP() << kReadelfOnly;
    const test::ToolOutput read = DynamicSection(QStringLiteral(VORN_PROGRAM));
    ASSERT_TRUE(read.m_out.contains("(NEEDED)")) << read.m_err.toStdString();
    EXPECT_TRUE(read.m_out.contains("libstdc++")) << read.m_out.toStdString();
    for (const char* library :
         {"libQt6", "libX11", "libxcb", "libEGL", "libGL", "libfontconfig", "libicu", "libdbus"})
        EXPECT_FALSE(read.m_out.contains(library)) << library << " in\n"
                                                   << read.m_out.toStdString();
    // ... while the window program does load the toolkit.
    const test::ToolOutput window = DynamicSection(QStringLiteral(VORN_WINDOW_PROGRAM));
    EXPECT_TRUE(window.m_out.contains("libQt6Widgets")) << window.m_out.toStdString();
}

// Qt Print Support is loaded with the printing module on the first print,
// not at every start of the window program (windows_program_test reads the
// Windows program's imports).
TEST_F(Program, TheWindowProgramLeavesPrintSupportToItsModule) {
    if (faults::kWindows)
        GTEST_SKIP() << kReadelfOnly;
    const test::ToolOutput window = DynamicSection(QStringLiteral(VORN_WINDOW_PROGRAM));
    ASSERT_TRUE(window.m_out.contains("[libQt6Widgets.so.6]")) << window.m_err.toStdString();
    EXPECT_FALSE(window.m_out.contains("libQt6PrintSupport")) << window.m_out.toStdString();
    const test::ToolOutput module = DynamicSection(QStringLiteral(VORN_PRINTING_MODULE_FILE));
    EXPECT_TRUE(module.m_out.contains("[libQt6PrintSupport.so.6]")) << module.m_out.toStdString();
}

TEST_F(Program, WithoutArgumentsOpensTheWindow) {
    // The window program as the desktop starts it; and the command line,
    // which becomes the window program (POSIX). On Windows vorn.com ends
    // as soon as the window opens, and would leave vorn.exe behind here.
    std::vector<QString> programs{QStringLiteral(VORN_WINDOW_PROGRAM)};
    if (!faults::kWindows)
        programs.push_back(QStringLiteral(VORN_PROGRAM));
    for (const QString& program : programs) {
        QDir(m_home.filePath("config/Halvern")).removeRecursively();
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(program, {});
        ASSERT_TRUE(process.waitForStarted()) << program.toStdString();
        // The settings folder is made just before the window opens; where it
        // cannot be watched, the program is given the time that an answer on
        // the terminal takes at most.
        if (SettingsFolderKnown()) {
            for (int waited = 0; !SettingsFolderMade() && waited < kAnswerTimeoutMs; waited += 50) {
                if (process.waitForFinished(50))
                    break;
            }
            EXPECT_TRUE(SettingsFolderMade()) << program.toStdString();
        } else {
            EXPECT_FALSE(process.waitForFinished(5000))
                << process.readAllStandardError().toStdString();
        }
        // ... and the window keeps the program running until it is closed.
        EXPECT_FALSE(process.waitForFinished(500)) << program.toStdString();
        EXPECT_EQ(process.state(), QProcess::Running) << program.toStdString();
        process.kill();
        process.waitForFinished();
    }
}

} // namespace
} // namespace vorn::app
