#include "app/command_line.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "app/build_info.h"

namespace vorn::app {

namespace {

struct Option {
    std::string_view m_strShort;
    std::string_view m_strLong;
    StartAction m_action;
};

// In order of precedence.
constexpr Option kOptions[] = {
    {"-h", "--help", StartAction::Help},
    {"-v", "--version", StartAction::Version},
    {"", "--find-manual", StartAction::FindManual},
};

int Precedence(StartAction action) {
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        if (kOptions[i].m_action == action)
            return static_cast<int>(i);
    }
    return static_cast<int>(std::size(kOptions));
}

// The options that Qt's application objects and its X11 platform take out
// of the command line, written with one dash; Qt accepts two as well.
constexpr std::string_view kToolkitOptionsWithValue[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",       "-qwindowgeometry",
    "-geometry", "-qwindowicon",        "-icon",          "-qwindowtitle", "-title",
    "-style",    "-stylesheet",         "-session",       "-display",      "-name",
    "-visual",
};
constexpr std::string_view kToolkitFlags[] = {
    "-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability",
};
constexpr std::string_view kToolkitPrefixes[] = {"-qmljsdebugger=", "-dialogs="};

} // namespace

std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& args) {
    std::vector<std::string> left;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.starts_with("--") && arg.size() > 2)
            arg.remove_prefix(1);
        const std::string_view name = arg.substr(0, arg.find('='));
        const bool withValue =
            std::find(std::begin(kToolkitOptionsWithValue), std::end(kToolkitOptionsWithValue),
                      name) != std::end(kToolkitOptionsWithValue);
        if (withValue && name.size() < arg.size())
            continue; // -style=fusion
        if (withValue && i + 1 < args.size()) {
            ++i; // -style fusion
            continue;
        }
        const bool flag = std::find(std::begin(kToolkitFlags), std::end(kToolkitFlags), arg) !=
                          std::end(kToolkitFlags);
        const bool prefixed = std::any_of(std::begin(kToolkitPrefixes), std::end(kToolkitPrefixes),
                                          [arg](std::string_view p) { return arg.starts_with(p); });
        if (flag || prefixed)
            continue;
        left.push_back(args[i]);
    }
    return left;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (const std::string& arg : args) {
        const Option* known = nullptr;
        for (const Option& option : kOptions) {
            if (arg == option.m_strLong || (!option.m_strShort.empty() && arg == option.m_strShort))
                known = &option;
        }
        if (!known)
            return {StartAction::BadArgument, arg};
        if (Precedence(known->m_action) < Precedence(line.m_action))
            line.m_action = known->m_action;
    }
    return line;
}

std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return args;
}

std::string VersionText() {
    return std::string("Vorn Calculator ") + kVersion + "\n";
}

std::string UsageText() {
    return "Usage: vorn [OPTION]\n"
           "Solves the shaft speed, torque or power of an electric motor and estimates\n"
           "its electrical input. Without an option, it opens the calculator window.\n"
           "\n"
           "  -h, --help         show this help and exit\n"
           "  -v, --version      show the name and version and exit\n"
           "      --find-manual  show where Help finds the user manual and exit\n";
}

int Answer(const CommandLine& line, std::FILE* out, std::FILE* err) {
    switch (line.m_action) {
    case StartAction::Help:
        std::fputs(UsageText().c_str(), out);
        return 0;
    case StartAction::Version:
        std::fputs(VersionText().c_str(), out);
        return 0;
    case StartAction::BadArgument: {
        const bool option = line.m_strBadArgument.starts_with('-');
        const std::string what = option ? "unknown option" : "unexpected argument";
        std::fprintf(err, "vorn: %s '%s'\n", what.c_str(), line.m_strBadArgument.c_str());
        std::fputs(UsageText().c_str(), err);
        return kExitBadUsage;
    }
    case StartAction::Window:
    case StartAction::FindManual:
        break;
    }
    return 0;
}

} // namespace vorn::app
