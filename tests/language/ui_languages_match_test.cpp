// The command line's reading of the system's languages (os::UserLanguages)
// chooses the language that the window's (Qt's QLocale::uiLanguages)
// chooses, environment by environment. Qt reads the system locale once a
// process, so a small program prints Qt's list in each environment.
//
// Where they differ, gettext's rules and Qt's do: Qt takes LANGUAGE under
// the C locale too, and passes over a "C" in it, where gettext (and so the
// command line) speaks English.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "file_faults.h"
#include "language/languages.h"
#include "system/user_languages.h"

namespace vorn::language {
namespace {

// Keeps the order, which decides the choice, and turns each item into UTF-8.
std::vector<std::string> Strings(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& item : list)
        out.push_back(item.toStdString());
    return out;
}

// In the order of Environment::Value, which is asked by the same index; the loops below count
// these four.
const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// A null pointer means the variable is unset, an empty string that it is set to nothing. The two
// differ for the code under test, as the case of an empty LC_ALL shows. The designated
// initializers in the cases must keep the order of these fields.
struct Environment {
    const char* m_language = nullptr;
    const char* m_all = nullptr;
    const char* m_messages = nullptr;
    const char* m_lang = nullptr;
    // i runs from 0 to 3 and is not checked.
    const char* Value(int i) const {
        const char* const values[] = {m_language, m_all, m_messages, m_lang};
        return values[i];
    }
};

// Qt's languages in the environment, from a process of their own.
std::vector<std::string> QtLanguages(const Environment& environment) {
    // Starts from the real environment, so that the probe keeps whatever else it needs to run,
    // such as library paths. Variables the case leaves out are removed, or the tester's own LANG
    // would leak into the result.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (int i = 0; i < 4; ++i) {
        if (const char* value = environment.Value(i))
            variables.insert(QString::fromLatin1(kVariables[i]), QString::fromUtf8(value));
        else
            variables.remove(QString::fromLatin1(kVariables[i]));
    }
    QProcess probe;
    probe.setProcessEnvironment(variables);
    probe.start(QStringLiteral(VORN_UI_LANGUAGES_PROBE), {});
    // Waits up to 30 seconds. A probe that fails to start or hangs is reported here, and the list
    // is then made from whatever was printed.
    EXPECT_TRUE(probe.waitForFinished(30000)) << probe.errorString().toStdString();
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    // The probe ends each language with a line break, so the split leaves an empty part at the
    // end, which is skipped.
    return Strings(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

// The command line's languages in the environment, read in this process.
std::vector<std::string> OurLanguages(const Environment& environment) {
    // qgetenv gives an empty value both for an unset variable and for an empty one, so had
    // remembers which it was. The change touches the whole process, so nothing else may read these
    // variables until they are restored.
    std::vector<QByteArray> saved;
    std::vector<bool> had;
    for (int i = 0; i < 4; ++i) {
        had.push_back(qEnvironmentVariableIsSet(kVariables[i]));
        saved.push_back(qgetenv(kVariables[i]));
        if (const char* value = environment.Value(i))
            qputenv(kVariables[i], value);
        else
            qunsetenv(kVariables[i]);
    }
    // Must come between the change and the restoring. The result is a list of its own strings and
    // stays good afterwards.
    std::vector<std::string> languages = os::UserLanguages();
    // Puts each variable back as it was, unset where it was unset, so that the next case and later
    // tests start from the same environment.
    for (int i = 0; i < 4; ++i) {
        if (had[i])
            qputenv(kVariables[i], saved[i]);
        else
            qunsetenv(kVariables[i]);
    }
    return languages;
}

TEST(UserLanguagesAgainstQt, ChooseAsTheWindowChooses) {
    if (faults::kWindows)
        GTEST_SKIP() << "Windows keeps the user's languages in its settings, not in the "
                        "environment";
    // Each row names both choices. They are equal except in the last three: LANGUAGE=de under
    // LANG=C gives en for the command line and de for Qt.
    const struct {
        const char* m_name;
        Environment m_environment;
        std::string_view m_chosen;
        std::string_view m_chosenByQt; // where it differs, why is said above
    } cases[] = {
        {"nothing set", {}, "en", "en"},
        {"LANG", {.m_lang = "de_DE.UTF-8"}, "de", "de"},
        {"LANG of a region", {.m_lang = "de_AT.UTF-8@euro"}, "de", "de"},
        {"LANG of Portugal", {.m_lang = "pt_PT.UTF-8"}, "pt_BR", "pt_BR"},
        {"LANG of Taiwan", {.m_lang = "zh_TW.UTF-8"}, "en", "en"},
        {"LANG of Singapore", {.m_lang = "zh_SG.UTF-8"}, "zh_CN", "zh_CN"},
        {"LANG not shipped", {.m_lang = "it_IT.UTF-8"}, "en", "en"},
        {"LANG of the C locale", {.m_lang = "C"}, "en", "en"},
        {"LANG of the POSIX locale", {.m_lang = "POSIX"}, "en", "en"},
        {"LANG of C.UTF-8", {.m_lang = "C.UTF-8"}, "en", "en"},
        {"LC_MESSAGES before LANG",
         {.m_messages = "ja_JP.UTF-8", .m_lang = "fr_FR.UTF-8"},
         "ja",
         "ja"},
        {"LC_ALL before LC_MESSAGES",
         {.m_all = "es_ES.UTF-8", .m_messages = "ja_JP.UTF-8", .m_lang = "fr_FR.UTF-8"},
         "es",
         "es"},
        {"an empty LC_ALL", {.m_all = "", .m_lang = "fr_FR.UTF-8"}, "fr", "fr"},
        {"LANGUAGE before LANG", {.m_language = "fr:de", .m_lang = "de_DE.UTF-8"}, "fr", "fr"},
        {"LANGUAGE, the first that fits",
         {.m_language = "it:zh_TW:pt_PT", .m_lang = "de_DE.UTF-8"},
         "pt_BR",
         "pt_BR"},
        {"LANGUAGE where nothing fits, LANG would",
         {.m_language = "it", .m_lang = "de_DE"},
         "en",
         "en"},
        {"LANGUAGE with English first", {.m_language = "en_GB:de", .m_lang = "de_DE"}, "en", "en"},
        {"LANGUAGE under C.UTF-8", {.m_language = "de", .m_lang = "C.UTF-8"}, "de", "de"},
        {"LANGUAGE under the C locale", {.m_language = "de", .m_lang = "C"}, "en", "de"},
        {"LANGUAGE without a locale", {.m_language = "de"}, "en", "de"},
        {"LANGUAGE starting with C", {.m_language = "C:de", .m_lang = "fr_FR.UTF-8"}, "en", "de"},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        EXPECT_TRUE(names.insert(c.m_name).second) << "twice: " << c.m_name;
        // The empty setting leaves the choice to the languages read. Only the chosen language is
        // compared, as the two lists may differ in length and spelling and still lead to the same
        // one.
        EXPECT_EQ(ChooseLanguage(OurLanguages(c.m_environment), ""), c.m_chosen) << c.m_name;
        EXPECT_EQ(ChooseLanguage(QtLanguages(c.m_environment), ""), c.m_chosenByQt) << c.m_name;
    }
}

// Here the languages come from the machine the test runs on, so no fixed answer can be expected
// and the two choices are compared with each other.
TEST(UserLanguagesAgainstQt, ChooseAsTheWindowChoosesOnThisSystem) {
    if (!faults::kWindows)
        GTEST_SKIP() << "the environments above stand for this system";
    const std::vector<std::string> ours = os::UserLanguages();
    // Qt can be asked in this process, without the probe, because no environment is changed
    // between readings.
    const std::vector<std::string> qts = Strings(QLocale::system().uiLanguages());
    EXPECT_EQ(ChooseLanguage(ours, ""), ChooseLanguage(qts, ""));
}

} // namespace
} // namespace vorn::language
