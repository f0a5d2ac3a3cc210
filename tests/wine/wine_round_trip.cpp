// The Windows installer as a Windows user meets it: run silently into a
// fresh Wine prefix, the program started from where it was installed, values
// typed into its window with xdotool on an X server of the test's own, the
// window closed, the choices found in %APPDATA%\Halvern\Vorn.ini with the
// line ends of Windows, then the uninstaller, which takes the program and
// leaves the user's settings. The installer is the one VORN_INSTALLER names
// (scripts/windows round-trip passes it).
//
// The cases run in this order and build on each other, as a user's day does.

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "file_version.h"
#include "res/resource_ids.h"
#include "tests/poppler_tool.h"
#include "window/vorn_dlg.h"
#include "wine_prefix.h"
#include "x_display.h"

namespace vorn::wine {
namespace {

using desktop::milliseconds;

constexpr milliseconds kInstallBound{180000};

// The name and version that the list of programs and --version give, of the
// build whose installer this is.
const QString kDisplayName = QStringLiteral("Vorn Calculator " VORN_PROJECT_VERSION);
const QString kInstallFolder = QStringLiteral("Program Files/Vorn Calculator");
const QString kProgram = QStringLiteral("C:\\Program Files\\Vorn Calculator\\vorn.exe");
const QString kCompanion = QStringLiteral("C:\\Program Files\\Vorn Calculator\\vorn.com");
const QString kUninstaller = QStringLiteral("C:\\Program Files\\Vorn Calculator\\Uninstall.exe");
const QString kUninstallKey = QStringLiteral(
    "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vorn Calculator");
const QString kStartMenuFolder =
    QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs/Vorn Calculator");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RoundTrip : public testing::Test {
protected:
    // One prefix and one installation for all the cases.
    static void SetUpTestSuite() {
        s_prefix = std::make_unique<WinePrefix>();
        const QString installer = qEnvironmentVariable("VORN_INSTALLER");
        if (installer.isEmpty() || !QFileInfo(installer).isFile()) {
            s_failure = QStringLiteral("VORN_INSTALLER names no installer");
            return;
        }
        if (const auto failure = s_prefix->Create()) {
            s_failure = *failure;
            return;
        }
        // The installer as an administrator runs it from a script: /S, no
        // question asked.
        const desktop::RunResult run = s_prefix->Run(
            {QFileInfo(installer).absoluteFilePath(), QStringLiteral("/S")}, kInstallBound);
        if (!run.m_bFinished || run.m_nExitCode != 0 ||
            !s_prefix->WaitForWindowsPrograms(kInstallBound))
            s_failure = QStringLiteral("the installer did not finish");
    }
    static void TearDownTestSuite() { s_prefix.reset(); }

    void SetUp() override {
        if (!s_failure.isEmpty())
            GTEST_FAIL() << s_failure.toStdString();
    }

    static QString Installed(const QString& file) {
        return s_prefix->DriveC(kInstallFolder + QLatin1Char('/') + file);
    }
    static QString SettingsFile() {
        return s_prefix->RoamingAppData() + QStringLiteral("/Halvern/Vorn.ini");
    }
    // The screen point of a control's centre in the calculator window.
    QPoint At(quint32 window, int id) {
        return m_user.Geometry(window).topLeft() +
               desktop::ControlRect(res::kIddVornDialog, id).center();
    }

    static inline std::unique_ptr<WinePrefix> s_prefix;
    static inline QString s_failure;
    desktop::User m_user;
};

TEST_F(RoundTrip, InstallerLaysOutTheProgramItsManualAndItsEntries) {
    for (const char* file :
         {"vorn.exe", "vorn.com", "vorn_printing.dll", "Vorn Manual.pdf", "Uninstall.exe",
          "qt.conf", "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll"})
        EXPECT_TRUE(QFileInfo(Installed(QString::fromLatin1(file))).isFile()) << file;
    // The Start menu, and the list of installed programs.
    EXPECT_TRUE(
        QFileInfo(s_prefix->DriveC(kStartMenuFolder + QStringLiteral("/Vorn Calculator.lnk")))
            .isFile());
    const desktop::RunResult entry =
        s_prefix->Run({QStringLiteral("reg"), QStringLiteral("query"), kUninstallKey});
    ASSERT_TRUE(entry.m_bFinished);
    EXPECT_EQ(entry.m_nExitCode, 0);
    EXPECT_TRUE(entry.m_strOut.contains(kDisplayName)) << kDisplayName.toStdString() << " in\n"
                                                       << entry.m_strOut.toStdString();
    EXPECT_TRUE(entry.m_strOut.contains(QStringLiteral("Uninstall.exe")));
}

// Qt as the installer lays it out, and the release the program ships: Qt
// 6.8.2, the long-term-support release with Debian's security fixes, as
// Explorer's "File version" of each file says.
TEST_F(RoundTrip, InstallerShipsQtOfTheSupportedRelease) {
    for (const char* file :
         {"Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6PrintSupport.dll",
          "platforms/qwindows.dll", "platforms/qoffscreen.dll", "styles/qmodernwindowsstyle.dll",
          "imageformats/qgif.dll", "imageformats/qico.dll", "imageformats/qjpeg.dll"}) {
        const QString path = Installed(QString::fromLatin1(file));
        ASSERT_TRUE(QFileInfo(path).isFile()) << file;
        EXPECT_EQ(FileVersion(ReadAll(path)), QStringLiteral("6.8.2.0")) << file;
    }
}

// Qt's own dialogs (print, file, a message box's buttons) speak the
// program's languages from the compiled translations beside it.
TEST_F(RoundTrip, InstallerShipsQtsTranslationsOfEveryLanguage) {
    for (const char* language : {"de", "fr", "es", "pt_BR", "zh_CN", "ja"}) {
        const QString path = Installed(QStringLiteral("translations/qtbase_%1.qm").arg(language));
        const QByteArray file = ReadAll(path);
        // Every compiled translation opens with lrelease's magic number.
        EXPECT_TRUE(file.startsWith(QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd")))
            << path.toStdString();
    }
}

TEST_F(RoundTrip, CommandLineAnswersThroughTheCompanion) {
    // In the program's folder cmd finds vorn.com before vorn.exe for
    // "vorn", and gets its status.
    const desktop::RunResult version =
        s_prefix->Run({QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("vorn"),
                       QStringLiteral("--version")},
                      desktop::kActionBound, kInstallFolder);
    ASSERT_TRUE(version.m_bFinished);
    EXPECT_EQ(version.m_nExitCode, 0);
    EXPECT_EQ(version.m_strOut, kDisplayName + QLatin1Char('\n'));

    const desktop::RunResult bad = s_prefix->Run({kCompanion, QStringLiteral("--bogus")});
    ASSERT_TRUE(bad.m_bFinished);
    EXPECT_EQ(bad.m_nExitCode, 2);

    // "Help" finds the manual that the installer put beside the program.
    const desktop::RunResult manual = s_prefix->Run({kCompanion, QStringLiteral("--find-manual")});
    ASSERT_TRUE(manual.m_bFinished);
    EXPECT_EQ(manual.m_nExitCode, 0);
    EXPECT_EQ(manual.m_strOut,
              QStringLiteral("C:\\Program Files\\Vorn Calculator\\Vorn Manual.pdf\n"));
}

// A report made without a window is drawn with the system's own fonts
// (Qt's offscreen platform alone knows none on Windows): its title and
// figures read back from the PDF, and its fonts are in it.
TEST_F(RoundTrip, ReportWithoutAWindowHasItsTextAndItsFonts) {
    // Arial in the Fonts folder, as every Windows has it: Liberation Sans,
    // drawn to Arial's measures, stands in for it here.
    const QString fonts = s_prefix->DriveC(QStringLiteral("windows/Fonts/"));
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    for (const auto& [from, to] : {std::pair{"LiberationSans-Regular.ttf", "arial.ttf"},
                                   std::pair{"LiberationSans-Bold.ttf", "arialbd.ttf"}}) {
        QFile::remove(fonts + QString::fromLatin1(to));
        ASSERT_TRUE(
            QFile::copy(liberation + QString::fromLatin1(from), fonts + QString::fromLatin1(to)))
            << from;
    }
    const QString pdf = s_prefix->DriveC(QStringLiteral("pump 3.pdf"));
    const desktop::RunResult run = s_prefix->Run(
        {kCompanion, QStringLiteral("--speed"), QStringLiteral("1750"), QStringLiteral("--torque"),
         QStringLiteral("10"), QStringLiteral("--title"), QStringLiteral("Pump 3"),
         QStringLiteral("--report"), QStringLiteral("C:\\pump 3.pdf")});
    ASSERT_TRUE(run.m_bFinished);
    EXPECT_EQ(run.m_nExitCode, 0) << run.m_strOut.toStdString();
    ASSERT_TRUE(QFileInfo(pdf).isFile());

    const QString text = QString::fromUtf8(
        test::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).m_out);
    for (const char* shown : {"Pump 3", "1,750 rpm", "207.0555 W"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << " in\n"
                                                               << text.toStdString();
    // pdffonts: a heading of two lines, then a font a line, "yes" where it
    // is embedded.
    const QStringList lines =
        QString::fromUtf8(test::RunTool(QStringLiteral("pdffonts"), {pdf}).m_out)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2) << "no font in the report";
    for (const QString& font : lines.mid(2))
        EXPECT_TRUE(font.simplified().contains(QStringLiteral(" yes "))) << font.toStdString();
}

TEST_F(RoundTrip, ChoicesTypedIntoTheWindowAreKeptInTheRoamingAppData) {
    QProcess program;
    ASSERT_TRUE(s_prefix->Start(program, {kProgram}));
    quint32 window = 0;
    desktop::WaitUntil(
        [&] {
            window = m_user.FindWindow(QStringLiteral("Vorn Calculator"));
            return window != 0;
        },
        desktop::kStartBound);
    ASSERT_NE(window, 0u) << "the calculator window did not appear";
    ASSERT_TRUE(m_user.Focus(window));
    // The size of the expanded calculator, laid out from the template with
    // Tahoma as on Linux.
    const QRect shown = m_user.Geometry(window);
    const QRect frame = desktop::ControlRect(res::kIddVornDialog, idc::kLargeFrame);
    EXPECT_EQ(shown.size(),
              QSize(frame.x() + frame.width(), desktop::DialogSize(res::kIddVornDialog).height()));

    // A motor (the speed field has the focus, Enter goes on to the torque),
    // a voltage for the DC supply, 10 hours a day, and kW (Alt+K).
    ASSERT_TRUE(m_user.Type(QStringLiteral("1750")));
    ASSERT_TRUE(m_user.Key(QStringLiteral("Return")));
    ASSERT_TRUE(m_user.Type(QStringLiteral("10")));
    ASSERT_TRUE(m_user.ClickAt(At(window, idc::kVoltage)));
    ASSERT_TRUE(m_user.Key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(m_user.Type(QStringLiteral("24")));
    ASSERT_TRUE(m_user.ClickAt(At(window, idc::kHrDay)));
    ASSERT_TRUE(m_user.Key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(m_user.Type(QStringLiteral("10")));
    desktop::Shot(desktop::Grab(m_user.Geometry(window)), QStringLiteral("window-wine"));
    ASSERT_TRUE(m_user.Key(QStringLiteral("alt+k")));
    ASSERT_TRUE(m_user.ClickAt(At(window, idc::kDone)));
    ASSERT_TRUE(desktop::WaitUntil([&] { return program.state() == QProcess::NotRunning; },
                                   desktop::kActionBound))
        << "the program did not end";
    EXPECT_EQ(program.exitCode(), 0);

    const QByteArray ini = ReadAll(SettingsFile());
    ASSERT_FALSE(ini.isEmpty()) << "no settings file at " << SettingsFile().toStdString();
    EXPECT_EQ(desktop::IniValue(ini, "CE", "StrDCVoltage"), "24");
    EXPECT_EQ(desktop::IniValue(ini, "AOC", "HrDay"), "10");
    EXPECT_EQ(desktop::IniValue(ini, "Selections", "PowerUnits"), "1");
    EXPECT_TRUE(desktop::IniValue(ini, "Window", "position").startsWith("0,5,400,400,"))
        << desktop::IniValue(ini, "Window", "position").toStdString();
    // Every line ends as Windows' own ini files do.
    EXPECT_EQ(ini.count("\r\n"), ini.count('\n')) << ini.toStdString();
}

TEST_F(RoundTrip, UninstallerTakesTheProgramAndLeavesTheSettings) {
    const QByteArray settings = ReadAll(SettingsFile());
    const desktop::RunResult run =
        s_prefix->Run({kUninstaller, QStringLiteral("/S")}, kInstallBound);
    ASSERT_TRUE(run.m_bFinished);
    // The uninstaller works on in a copy of itself.
    ASSERT_TRUE(s_prefix->WaitForWindowsPrograms(kInstallBound));

    EXPECT_FALSE(QFileInfo::exists(Installed(QStringLiteral("vorn.exe"))));
    EXPECT_FALSE(QFileInfo::exists(s_prefix->DriveC(kInstallFolder)));
    EXPECT_FALSE(QFileInfo::exists(s_prefix->DriveC(kStartMenuFolder)));
    const desktop::RunResult entry =
        s_prefix->Run({QStringLiteral("reg"), QStringLiteral("query"), kUninstallKey});
    ASSERT_TRUE(entry.m_bFinished);
    EXPECT_NE(entry.m_nExitCode, 0) << "the entry in the list of programs is still there";
    // The user's choices are the user's.
    EXPECT_EQ(ReadAll(SettingsFile()), settings);
}

} // namespace
} // namespace vorn::wine

int main(int argc, char** argv) {
    return vorn::desktop::RunOnAnXServerOfTheirOwn(argc, argv, "The install round trip's cases");
}
