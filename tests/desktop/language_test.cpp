// The calculator started in the user's language on a real X server: the
// window speaks German or Japanese, and a screen reader reads the
// translated names.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "at_spi.h"
#include "x_display.h"

namespace vorn::desktop {
namespace {

struct LanguageCase {
    const char* m_szName; // for the test's name and its picture
    const char* m_szLang; // as the desktop sets LANG
    // Names a screen reader reads: a heading picture, a button, a field.
    std::vector<const char*> m_names;
};

const LanguageCase kLanguages[] = {
    {"de", "de_DE.UTF-8", {"Gegebene Werte", "Löschen", "Versorgung"}},
    {"ja", "ja_JP.UTF-8", {"既知の値", "クリア(C)", "電源"}},
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.m_szLang;
}

class StartedIn : public testing::TestWithParam<LanguageCase> {};

TEST_P(StartedIn, TheWindowAndItsScreenReaderNamesSpeakTheLanguage) {
    const LanguageCase& c = GetParam();
    Session user;
    AccessibilityBus bus;
    const std::optional<QString> failed = bus.Start(user.Home());
    ASSERT_FALSE(failed) << failed->toStdString();
    QProcessEnvironment env = bus.Environment();
    env.insert(QStringLiteral("LANG"), QString::fromUtf8(c.m_szLang));
    for (const char* other : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.insert(QString::fromUtf8(other), QString());
    user.SetEnvironment(env);
    ASSERT_TRUE(user.Start()) << "the calculator window did not appear";
    Shot(Grab(user.Geometry(user.Window())), QStringLiteral("window-%1").arg(c.m_szName));

    std::optional<QStringList> names;
    WaitUntil(
        [&] {
            names = bus.NamesOf(user.ProcessId());
            return names.has_value();
        },
        kStartBound);
    ASSERT_TRUE(names) << "the program offered no accessible tree";
    for (const char* name : c.m_names)
        EXPECT_TRUE(names->contains(QString::fromUtf8(name)))
            << name << " not among: " << names->join(QStringLiteral(" | ")).toStdString();
    // Nothing is read in English where a translation exists.
    EXPECT_FALSE(names->contains(QStringLiteral("Known Values")));
    user.RequestClose(user.Window());
    EXPECT_TRUE(user.WaitForExit().has_value());
}

INSTANTIATE_TEST_SUITE_P(Languages, StartedIn, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.m_szName);
                         });

} // namespace
} // namespace vorn::desktop
