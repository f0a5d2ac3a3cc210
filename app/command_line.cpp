/*
 * Decides what a command line asks for and writes the answers that need no window.
 * ToolkitArguments marks, position by position, what the toolkit will consume, and
 * WithoutToolkitOptions drops what is marked. ParseCommandLine hands the arguments it gets to a
 * QCommandLineParser filled from kOptions and the calculator's option table, and returns an action
 * with the options given, or BadArgument with its problem. Answer turns that result into text and
 * an exit status.
 */
#include "app/command_line.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/build_info.h"
#include "cli/exit_status.h"
#include "export/printable_text.h"
#include "platform/qt_text.h"

namespace vorn::app {

namespace {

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

bool IsToolkitOption(std::string_view name, std::span<const std::string_view> options) {
    return std::find(options.begin(), options.end(), name) != options.end();
}

// The calculator's option of that name ("speed", "title"), or nothing.
const cli::OptionSpec* CalculatorOption(std::string_view name) {
    for (const cli::OptionSpec& entry : cli::OptionTable())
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
        // A second dash is cut so that one spelling serves for both: "--title=Pump" becomes
        // "-title=Pump", with the name "-title". A lone "--" stays as it is and is refused in
        // ParseCommandLine.
        const bool twoDashes = arg.starts_with("--") && arg.size() > 2;
        if (twoDashes)
            arg.remove_prefix(1);
        // Without an equals sign, find gives npos and the name is the whole argument, so equal
        // sizes of name and arg mean that no value is attached.
        const std::string_view name = arg.substr(0, arg.find('='));
        const bool withValue = IsToolkitOption(name, kToolkitOptionsWithValue);
        const bool flag = IsToolkitOption(arg, kToolkitFlags);
        // With one dash, a name that both share is the toolkit's.
        const cli::OptionSpec* ours = name.starts_with('-') && (twoDashes || !(withValue || flag))
                                          ? CalculatorOption(name.substr(1))
                                          : nullptr;
        if (ours) {
            // For "--notes -reverse" the index moves past "-reverse", which would otherwise be
            // marked as a toolkit flag and lost.
            if (!ours->m_strValue.empty() && name.size() == arg.size())
                ++i; // its value, in the next argument
            continue;
        }
        if (withValue && name.size() < arg.size()) {
            toolkit[i] = true; // -style=fusion
            continue;
        }
        // The value is taken unseen: "-style --help" marks both, and no help is asked for. As the
        // last argument, "-style" stays unmarked.
        if (withValue && i + 1 < args.size()) {
            toolkit[i] = toolkit[i + 1] = true; // -style fusion
            ++i;
            continue;
        }
        const bool prefixed = std::any_of(std::begin(kToolkitPrefixes), std::end(kToolkitPrefixes),
                                          [arg](std::string_view p) { return arg.starts_with(p); });
        toolkit[i] = flag || prefixed;
    }
    return toolkit;
}

std::vector<std::string> Utf8(const QStringList& args) {
    std::vector<std::string> out;
    for (const QString& arg : args)
        out.push_back(platform::Utf8(arg));
    return out;
}

// The option's name in an argument: "--speed=10" and "-speed" name "speed".
QString NameIn(const QString& arg) {
    QString name = arg;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    // indexOf gives -1 when there is no equals sign, and left(-1) keeps the whole text.
    return name.left(name.indexOf(QLatin1Char('=')));
}

CommandLine Bad(const QString& argument, std::string problem = {}) {
    CommandLine line;
    line.m_action = StartAction::BadArgument;
    line.m_strBadArgument = platform::Utf8(argument);
    line.m_strProblem = std::move(problem);
    return line;
}

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The argument that Qt's parser complained of without naming it as
// unknown: an option that lacks its value, or a flag given one.
CommandLine Misused(const QStringList& args, const QString& error) {
    // Qt gives only a message here, so the option is taken from between its first two single
    // quotes. Without quotes both positions are -1 and mid(0, -1) yields the entire message, which
    // then stands in for the argument. The problem reported depends on the word "Missing" in Qt's
    // text.
    const qsizetype open = error.indexOf(QLatin1Char('\''));
    const qsizetype close = error.indexOf(QLatin1Char('\''), open + 1);
    const QString named = error.mid(open + 1, close - open - 1);
    const bool missing = error.contains(QLatin1String("Missing"), Qt::CaseInsensitive);
    for (const QString& arg : args) {
        // If the message names '--help', the typed "--help=3" is found by its prefix and reported
        // whole, with "takes no value".
        if (arg == named || arg.startsWith(named + QLatin1Char('=')))
            return Bad(arg, missing ? "needs a value" : "takes no value");
    }
    return Bad(named, missing ? "needs a value" : "takes no value");
}

} // namespace

std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& args) {
    const std::vector<bool> toolkit = ToolkitArguments(args);
    std::vector<std::string> left;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!toolkit[i])
            left.push_back(args[i]);
    return left;
}

// Only the judging is done on UTF-8 copies; the arguments kept are the original QStrings, so no
// conversion can alter them.
QStringList WithoutToolkitOptions(const QStringList& args) {
    const std::vector<bool> toolkit = ToolkitArguments(Utf8(args));
    QStringList left;
    for (qsizetype i = 0; i < args.size(); ++i)
        if (!toolkit[static_cast<std::size_t>(i)])
            left.push_back(args[i]);
    return left;
}

// Checks run in a fixed order and the first failure ends the parse: a lone "--", an option error,
// a stray argument, a repeated value, then --find-manual mixed with calculator options. Help does
// not excuse a mistake elsewhere: "--help pump" is bad.
CommandLine ParseCommandLine(const QStringList& args) {
    // A lone "--" would end the options; nothing after it is ours either.
    for (const QString& arg : args)
        if (arg == QLatin1String("--"))
            return Bad(arg);

    QCommandLineParser parser;
    // In Qt's default mode "-speed" would be read as one-letter options; here it is the same as
    // "--speed".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : kOptions) {
        QStringList names;
        if (!option.m_strShort.empty())
            names << Latin(option.m_strShort);
        names << Latin(option.m_strLong);
        parser.addOption(QCommandLineOption(names));
    }
    for (const cli::OptionSpec& entry : cli::OptionTable()) {
        const QString name = Latin(entry.m_strName);
        // An empty value name makes a flag. ToolkitArguments uses the same test to skip values, so
        // both must agree on which options take one.
        parser.addOption(entry.m_strValue.empty()
                             ? QCommandLineOption(name)
                             : QCommandLineOption(name, QString(), Latin(entry.m_strValue)));
    }
    // parse skips the first entry as the program's name, so a placeholder goes in front; without
    // it the first real argument would be ignored.
    if (!parser.parse(QStringList{QStringLiteral("vorn")} + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        for (const QString& arg : args)
            if (arg.startsWith(QLatin1Char('-')) && unknown.contains(NameIn(arg)))
                return Bad(arg);
        return Misused(args, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return Bad(parser.positionalArguments().front());

    CommandLine line;
    for (const cli::OptionSpec& entry : cli::OptionTable()) {
        const QString name = Latin(entry.m_strName);
        if (!parser.isSet(name))
            continue;
        // An entry without m_pFlag is written through m_pValue, so each must set one of the two.
        // Giving a flag twice just sets it to true again.
        if (entry.m_pFlag) {
            line.m_options.*entry.m_pFlag = true;
            continue;
        }
        // "--speed 10 --speed 20" gives two values and is refused, rather than letting one of them
        // win. isSet held above, so the list has a front.
        const QStringList values = parser.values(name);
        if (values.size() > 1)
            return Bad(QStringLiteral("--") + name, "is given more than once");
        line.m_options.*entry.m_pValue = values.front();
    }
    // The table's order decides, not the user's: "--version --help" gives Help.
    for (const Option& option : kOptions) {
        if (parser.isSet(Latin(option.m_strLong))) {
            line.m_action = option.m_action;
            break;
        }
    }
    // With --help or --version the calculator's options are parsed but do not change the action:
    // "--speed 10 --help" stays Help, while "--speed 10" alone turns Window into Calculate.
    if (cli::AnyGiven(line.m_options)) {
        if (line.m_action == StartAction::FindManual)
            return Bad(QStringLiteral("--find-manual"),
                       "does not go with the calculator's options");
        if (line.m_action == StartAction::Window)
            line.m_action = StartAction::Calculate;
    }
    return line;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    QStringList list;
    for (const std::string& arg : args)
        list.push_back(QString::fromLocal8Bit(arg.data(), static_cast<qsizetype>(arg.size())));
    return ParseCommandLine(list);
}

std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return args;
}

QStringList ApplicationArguments() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

std::string VersionText() {
    return std::string("Vorn Calculator ") + kVersion + "\n";
}

// The lines for kOptions are written out here, so they must be kept in step with that table; the
// calculator's come from cli::OptionsUsage.
std::string UsageText() {
    return "Usage: vorn [OPTION]...\n"
           "Solves the shaft speed, torque or power of an electric motor and estimates\n"
           "its electrical input. Without an option, it opens the calculator window;\n"
           "the options answer on the terminal and open no window.\n"
           "\n"
           "  -h, --help         show this help and exit\n"
           "  -v, --version      show the name and version and exit\n"
           "      --find-manual  show where Help finds the user manual and exit\n" +
           cli::OptionsUsage() +
           "\n"
           "Examples:\n"
           "  vorn --speed 1750rpm --torque 10lb-in\n"
           "  vorn --power 1hp --supply 3ph --voltage 480 --power-factor .85 --format csv\n"
           "  vorn --batch motors.csv --voltage 480 --supply 3ph --power-factor .85\n"
           "\n"
           "Exit status: 0 done, 1 a file or a row of a batch failed, 2 bad usage.\n";
}

int Answer(const CommandLine& line, std::FILE* out, std::FILE* err) {
    switch (line.m_action) {
    case StartAction::Help:
        std::fputs(UsageText().c_str(), out);
        return 0;
    case StartAction::Version:
        std::fputs(VersionText().c_str(), out);
        return 0;
    // Three wordings: Bad("--speed", "is given more than once") reads "option '--speed' is given
    // more than once"; with no problem text, "--foo" is an unknown option and "foo" an unexpected
    // argument.
    case StartAction::BadArgument: {
        // One line: what was wrong, and where the options are listed.
        std::string argument(1, '\'');
        argument.append(PrintableText(line.m_strBadArgument)).append(1, '\'');
        std::string what;
        if (!line.m_strProblem.empty())
            what = "option " + argument + " " + line.m_strProblem;
        else if (line.m_strBadArgument.starts_with('-'))
            what = "unknown option " + argument;
        else
            what = "unexpected argument " + argument;
        std::fputs(("vorn: " + what + "; " + std::string(kSeeHelp) + "\n").c_str(), err);
        return cli::kExitBadUsage;
    }
    case StartAction::Window:
    case StartAction::FindManual:
    case StartAction::Calculate:
        break;
    }
    return 0;
}

} // namespace vorn::app
