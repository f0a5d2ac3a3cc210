#include "app/command_line.h"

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

} // namespace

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
