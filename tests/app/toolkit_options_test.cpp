// The toolkit's own options, as the command line knows them by hand
// (cli::ToolkitOptions), against what Qt really takes out of argv: each
// option, in each form Qt reads, is given to a fresh application object
// between two arguments of ours, and what is left must be what
// WithoutToolkitOptions leaves. A Qt that reads an option differently, or no
// longer, fails here. Options of a platform other than the one the test runs
// on are checked only on that platform. A program of its own: each case
// makes and ends its own application object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>

#include "cli/command_line.h"

namespace vorn::cli {
namespace {

// What is left of the arguments after the application object read them.
std::vector<std::string> LeftByQt(const std::vector<std::string>& args, bool widgets,
                                  std::string* platform) {
    std::vector<std::string> storage{"vorn"};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(storage.size());
    {
        std::unique_ptr<QGuiApplication> app;
        if (widgets)
            app = std::make_unique<QApplication>(argc, argv.data());
        else
            app = std::make_unique<QGuiApplication>(argc, argv.data());
        *platform = QGuiApplication::platformName().toStdString();
    }
    return {argv.begin() + 1, argv.begin() + argc};
}

// The forms an option is given in: one dash and two, and the value after
// "=" where an option takes one.
std::vector<std::vector<std::string>> Forms(const ToolkitOption& option) {
    const std::string one(option.m_strName);
    const std::string two = "-" + one;
    switch (option.m_nForm) {
    case ToolkitForm::WithValue:
    case ToolkitForm::WithValueOrEquals:
        // A value the platform can live with.
        return {{one, option.m_strName == "-platform" ? "offscreen" : "x"},
                {two, option.m_strName == "-platform" ? "offscreen" : "x"},
                {one + (option.m_strName == "-platform" ? "=offscreen" : "=x")}};
    case ToolkitForm::Flag:
        return {{one}, {two}};
    case ToolkitForm::Prefix:
        return {{one + "x"}};
    }
    return {};
}

TEST(ToolkitOptions, AreTheOnesQtTakesOutOfTheCommandLine) {
    int checked = 0;
    for (const ToolkitOption& option : ToolkitOptions()) {
        const bool widgets = option.m_nReader == ToolkitReader::Widgets;
        for (const std::vector<std::string>& form : Forms(option)) {
            // Between two arguments of ours, which stay.
            std::vector<std::string> args{"--power", "1hp"};
            args.insert(args.end(), form.begin(), form.end());
            args.push_back("--version");
            std::string platform;
            const std::vector<std::string> qt = LeftByQt(args, widgets, &platform);
            const bool platformsOwn =
                (option.m_nReader == ToolkitReader::X11 && platform != "xcb") ||
                (option.m_nReader == ToolkitReader::Windows && platform != "windows");
            if (platformsOwn)
                continue;
            EXPECT_EQ(WithoutToolkitOptions(args), qt) << form.front() << " on " << platform;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// A near miss of the toolkit's names is no option of Qt's, and stays.
TEST(ToolkitOptions, NearMissesStayForBoth) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-platforms", "x"}, std::vector<std::string>{"-stylex", "y"},
          std::vector<std::string>{"-reversed"}}) {
        std::string platform;
        EXPECT_EQ(LeftByQt(args, true, &platform), args) << args.front();
        EXPECT_EQ(WithoutToolkitOptions(args), args) << args.front();
    }
}

} // namespace
} // namespace vorn::cli

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
