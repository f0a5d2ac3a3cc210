#include "cli/command_line.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "cli/exit_status.h"
#include "export/printable_text.h"
#include "language/translate.h"
#include "system/standard_streams.h"

namespace vorn::cli {

namespace {

using language::Arg;
using language::Tr;
using language::TrNoop;

struct Option {
    std::string_view m_strShort;
    std::string_view m_strLong;
    StartAction m_action;
};

// In order of precedence.
constexpr Option kOptions[] = {
    {"h", "help", StartAction::Help},
    {"v", "version", StartAction::Version},
    {"", "find-manual", StartAction::FindManual},
};

using TF = ToolkitForm;
using TR = ToolkitReader;

// Written with one dash; Qt accepts two as well. -geometry, -title and
// -icon are the X11 platform's names of -qwindowgeometry, -qwindowtitle and
// -qwindowicon.
constexpr ToolkitOption kToolkitOptions[] = {
    {"-platform", TF::WithValue, TR::Application},
    {"-platformpluginpath", TF::WithValue, TR::Application},
    {"-platformtheme", TF::WithValue, TR::Application},
    {"-plugin", TF::WithValue, TR::Application},
    {"-qwindowgeometry", TF::WithValue, TR::Application},
    {"-qwindowicon", TF::WithValue, TR::Application},
    {"-qwindowtitle", TF::WithValue, TR::Application},
    {"-session", TF::WithValue, TR::Application},
    {"-reverse", TF::Flag, TR::Application},
    {"-testability", TF::Flag, TR::Application},
    {"-qmljsdebugger=", TF::Prefix, TR::Application},
    {"-style", TF::WithValueOrEquals, TR::Widgets},
    {"-stylesheet", TF::WithValueOrEquals, TR::Widgets},
    {"-widgetcount", TF::Flag, TR::Widgets},
    {"-geometry", TF::WithValue, TR::X11},
    {"-icon", TF::WithValue, TR::X11},
    {"-title", TF::WithValue, TR::X11},
    {"-display", TF::WithValue, TR::X11},
    {"-name", TF::WithValue, TR::X11},
    {"-visual", TF::WithValue, TR::X11},
    {"-nograb", TF::Flag, TR::X11},
    {"-dograb", TF::Flag, TR::X11},
    {"-sync", TF::Flag, TR::X11},
};

bool IsToolkitOption(std::string_view arg, ToolkitForm form) {
    return std::any_of(std::begin(kToolkitOptions), std::end(kToolkitOptions),
                       [arg, form](const ToolkitOption& option) {
                           return option.m_nForm == form &&
                                  (form == TF::Prefix ? arg.starts_with(option.m_strName)
                                                      : arg == option.m_strName);
                       });
}

// The calculator's option of that name ("speed", "title"), or nothing.
const OptionSpec* CalculatorOption(std::string_view name) {
    for (const OptionSpec& entry : OptionTable())
        if (entry.m_strName == name)
            return &entry;
    return nullptr;
}

// Which of the arguments are the toolkit's own or their values. The
// calculator's options come first: "--title=Pump" is ours although "-title"
// is the toolkit's, and the value after one of ours ("--notes -reverse") is
// ours whatever it looks like.
std::vector<bool> ToolkitArguments(const std::vector<std::string>& args) {
    std::vector<bool> toolkit(args.size(), false);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        const bool twoDashes = arg.starts_with("--") && arg.size() > 2;
        if (twoDashes)
            arg.remove_prefix(1);
        const std::string_view name = arg.substr(0, arg.find('='));
        const bool equals = IsToolkitOption(name, TF::WithValueOrEquals);
        const bool withValue = equals || IsToolkitOption(name, TF::WithValue);
        const bool flag = IsToolkitOption(arg, TF::Flag);
        // With one dash, a name that both share is the toolkit's.
        const OptionSpec* ours = name.starts_with('-') && (twoDashes || !(withValue || flag))
                                     ? CalculatorOption(name.substr(1))
                                     : nullptr;
        if (ours) {
            if (!ours->m_strValue.empty() && name.size() == arg.size())
                ++i; // its value, in the next argument
            continue;
        }
        if (equals && name.size() < arg.size()) {
            toolkit[i] = true; // -style=fusion
            continue;
        }
        if (withValue && name.size() == arg.size() && i + 1 < args.size()) {
            toolkit[i] = toolkit[i + 1] = true; // -style fusion
            ++i;
            continue;
        }
        toolkit[i] = flag || IsToolkitOption(arg, TF::Prefix);
    }
    return toolkit;
}

// What can be wrong with an option that is known, as CommandLine keeps it,
// and the whole sentence that says so.
constexpr std::string_view kTakesNoValue = "takes no value";
constexpr std::string_view kNeedsAValue = "needs a value";
constexpr std::string_view kGivenTwice = "is given more than once";
constexpr std::string_view kNotWithOptions = "does not go with the calculator's options";

struct ProblemSentence {
    std::string_view m_strProblem;
    std::string_view m_strSentence;
};
constexpr ProblemSentence kProblemSentences[] = {
    //: %1 the option as typed, in quotes: 'vorn --use-settings=yes'
    {kTakesNoValue, TrNoop("Usage", "option %1 takes no value")},
    //: %1 the option as typed, in quotes
    {kNeedsAValue, TrNoop("Usage", "option %1 needs a value")},
    //: %1 the option, in quotes
    {kGivenTwice, TrNoop("Usage", "option %1 is given more than once")},
    //: %1 '--find-manual'; the calculator's options are --speed, --torque, ...
    {kNotWithOptions, TrNoop("Usage", "option %1 does not go with the calculator's options")},
};

CommandLine Bad(std::string argument, std::string_view problem = {}) {
    CommandLine line;
    line.m_action = StartAction::BadArgument;
    line.m_strBadArgument = std::move(argument);
    line.m_strProblem = problem;
    return line;
}

// An option named on the line: one of the program's own (help, version,
// the manual) or one of the calculator's.
struct Named {
    const Option* m_pOwn = nullptr;
    const OptionSpec* m_pCalculator = nullptr;
};

Named Find(std::string_view name) {
    for (const Option& option : kOptions)
        if (name == option.m_strLong || (!option.m_strShort.empty() && name == option.m_strShort))
            return {&option, nullptr};
    return {nullptr, CalculatorOption(name)};
}

} // namespace

std::span<const ToolkitOption> ToolkitOptions() {
    return kToolkitOptions;
}

std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& args) {
    const std::vector<bool> toolkit = ToolkitArguments(args);
    std::vector<std::string> left;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!toolkit[i])
            left.push_back(args[i]);
    return left;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    // A lone "--" would end the options; nothing after it is ours either.
    for (const std::string& arg : args)
        if (arg == "--")
            return Bad(arg);

    const std::span<const OptionSpec> table = OptionTable();
    std::vector<std::vector<std::string>> values(table.size());
    std::vector<bool> flags(table.size(), false);
    bool own[std::size(kOptions)] = {};
    // The first of each kind of mistake; an unknown option is said first.
    std::optional<CommandLine> unknown;
    std::optional<CommandLine> misused;
    std::optional<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg.front() != '-') {
            if (!positional)
                positional = arg; // a file name, "-", an empty argument
            continue;
        }
        const std::string_view body = std::string_view(arg).substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t equals = body.find('=');
        const Named named = Find(body.substr(0, equals));
        if (!named.m_pOwn && !named.m_pCalculator) {
            if (!unknown)
                unknown = Bad(arg);
            continue;
        }
        const bool takesValue = named.m_pCalculator && !named.m_pCalculator->m_strValue.empty();
        if (!takesValue) {
            if (equals != std::string_view::npos) {
                if (!misused)
                    misused = Bad(arg, kTakesNoValue);
            } else if (named.m_pOwn) {
                own[static_cast<std::size_t>(named.m_pOwn - kOptions)] = true;
            } else {
                flags[static_cast<std::size_t>(named.m_pCalculator - table.data())] = true;
            }
            continue;
        }
        std::vector<std::string>& given =
            values[static_cast<std::size_t>(named.m_pCalculator - table.data())];
        if (equals != std::string_view::npos)
            given.emplace_back(body.substr(equals + 1));
        else if (i + 1 < args.size())
            given.push_back(args[++i]); // whatever it looks like
        else if (!misused)
            misused = Bad(arg, kNeedsAValue);
    }
    if (unknown)
        return *unknown;
    if (misused)
        return *misused;
    if (positional)
        return Bad(*positional);

    CommandLine line;
    for (std::size_t k = 0; k < table.size(); ++k) {
        const OptionSpec& entry = table[k];
        if (entry.m_pFlag) {
            line.m_options.*entry.m_pFlag = flags[k];
            continue;
        }
        if (values[k].empty())
            continue;
        if (values[k].size() > 1)
            return Bad("--" + std::string(entry.m_strName), kGivenTwice);
        line.m_options.*entry.m_pValue = values[k].front();
    }
    for (std::size_t k = 0; k < std::size(kOptions); ++k) {
        if (own[k]) {
            line.m_action = kOptions[k].m_action;
            break;
        }
    }
    if (AnyGiven(line.m_options)) {
        if (line.m_action == StartAction::FindManual)
            return Bad("--find-manual", kNotWithOptions);
        if (line.m_action == StartAction::Window)
            line.m_action = StartAction::Calculate;
    }
    return line;
}

std::string VersionText() {
    //: %1 the version number; "Vorn Calculator" is a name and stays
    return Arg(Tr("Help", "Vorn Calculator %1"), {VORN_VERSION}) + "\n";
}

std::string UsageText() {
    //: the first line of --help; vorn is the program and stays
    return std::string(Tr("Help", "Usage: vorn [OPTION]...")) + "\n" +
           //: lines of at most 79 characters (columns of a terminal)
           std::string(Tr("Help", "Solves the shaft speed, torque or power of an electric motor "
                                  "and estimates\nits electrical input. Without an option, it "
                                  "opens the calculator window;\nthe options answer on the "
                                  "terminal and open no window.")) +
           "\n\n" + OwnOptionLine("  -h, --help", Tr("Help", "show this help and exit")) +
           OwnOptionLine("  -v, --version", Tr("Help", "show the name and version and exit")) +
           OwnOptionLine("      --find-manual",
                         Tr("Help", "show where Help finds the user manual and exit")) +
           OptionsUsage() + "\n" + std::string(Tr("Help", "Examples:")) +
           "\n"
           "  vorn --speed 1750rpm --torque 10lb-in\n"
           "  vorn --power 1hp --supply 3ph --voltage 480 --power-factor .85 --format csv\n"
           "  vorn --batch motors.csv --voltage 480 --supply 3ph --power-factor .85\n"
           "\n" +
           //: the program's exit statuses, 0, 1 and 2, and what each means
           std::string(Tr("Help", "Exit status: 0 done, 1 a file or a row of a batch failed, "
                                  "2 bad usage.")) +
           "\n";
}

std::string SeeHelp() {
    //: ends a line about a mistake on the command line; 'vorn --help' stays
    return std::string(Tr("Usage", "'vorn --help' lists the options"));
}

std::string UsageLine(std::string_view what) {
    //: a mistake on the command line: %1 what is wrong, %2 where the options are listed
    return "vorn: " + Arg(Tr("Usage", "%1; %2"), {what, SeeHelp()}) + "\n";
}

int Answer(const CommandLine& line, std::FILE* out, std::FILE* err) {
    switch (line.m_action) {
    case StartAction::Help:
        os::WriteText(out, UsageText());
        return 0;
    case StartAction::Version:
        os::WriteText(out, VersionText());
        return 0;
    case StartAction::BadArgument: {
        // One line: what was wrong, and where the options are listed.
        std::string argument(1, '\'');
        argument.append(PrintableText(line.m_strBadArgument)).append(1, '\'');
        std::string what;
        if (!line.m_strProblem.empty()) {
            std::string_view sentence = "option %1 %2";
            for (const ProblemSentence& p : kProblemSentences)
                if (p.m_strProblem == line.m_strProblem)
                    sentence = Tr("Usage", p.m_strSentence);
            what = Arg(sentence, {argument, line.m_strProblem});
        } else if (line.m_strBadArgument.starts_with('-')) {
            //: %1 the option as typed, in quotes
            what = Arg(Tr("Usage", "unknown option %1"), {argument});
        } else {
            //: %1 the argument as typed, in quotes
            what = Arg(Tr("Usage", "unexpected argument %1"), {argument});
        }
        os::WriteText(err, UsageLine(what));
        return kExitBadUsage;
    }
    case StartAction::Window:
    case StartAction::FindManual:
    case StartAction::Calculate:
        break;
    }
    return 0;
}

} // namespace vorn::cli
