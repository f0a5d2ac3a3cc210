/*
 * Runs every example command inside the manual's own process and turns it into a Markdown code
 * block holding the command, its answer and, on failure, its exit status. CommandFigures walks the
 * examples and passes each to Run, which parses the arguments, lets the calculator write into
 * in-memory streams and quotes the words for display. The batch file and the option table join
 * them in the same map, under keys that begin with "cli.".
 */
#include "tools/manual/manual_commands.h"

#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/run.h"

namespace vorn::manual {

namespace {

// As a shell shows it: an argument with a blank or a quote in quotes.
std::string ShellWord(const std::string& arg) {
    // An empty argument is quoted too, since it would vanish from the line otherwise. "1 N-m"
    // becomes '1 N-m', while 1750rpm stays bare.
    if (!arg.empty() && arg.find_first_of(" \"'$*?<>|;&") == std::string::npos)
        return arg;
    std::string quoted = "'";
    quoted += arg;
    quoted += '\'';
    return quoted;
}

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The file name is fixed, so an example with input must use the text shown as cli.motors.
std::string Run(const CommandExample& example) {
    std::string command = "$ vorn";
    for (const std::string& arg : example.m_args)
        command.append(" ").append(ShellWord(arg));
    if (!example.m_strInput.empty())
        command += " < motors.csv";
    const cli::CommandLine line = cli::ParseCommandLine(example.m_args);
    cli::Streams io;
    const std::string input(example.m_strInput);
    // The closure keeps its own copy of the input.
    io.m_readInput = [input] { return std::optional<std::string>(input); };
    // Only a Calculate action is run. For another one the streams stay empty and the block shows
    // just the command and the status.
    const int status = line.m_action == cli::StartAction::Calculate ? cli::Run(line.m_options, io)
                                                                    : cli::kExitBadUsage;
    std::string block = "\n```\n" + command + "\n" + WithoutCarriageReturns(io.m_strOut) +
                        WithoutCarriageReturns(io.m_strErr);
    // Success adds nothing; a failure is shown as the reader would ask the shell for it.
    if (status != 0)
        block += "$ echo $?\n" + std::to_string(status) + "\n";
    return block + "```\n";
}

} // namespace

const std::vector<CommandExample>& CommandExamples() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<CommandExample> examples = {
        {"solve", {"--speed", "1750rpm", "--torque", "10lb-in"}, ""},
        {"convert", {"--torque", "1 N-m", "--notation", "fixed", "--places", "3"}, ""},
        {"estimate",
         {"--power", "1hp", "--supply", "3ph", "--voltage", "480", "--power-factor", ".85"},
         ""},
        {"json", {"--speed", "1750", "--power", "1hp", "--format", "json"}, ""},
        {"csv",
         {"--power", "1hp", "--supply", "3ph", "--voltage", "480", "--power-factor", ".85",
          "--hours-per-day", "25", "--title", "Conveyor 1", "--format", "csv"},
         ""},
        {"batch",
         {"--batch", "-", "--voltage", "480", "--power-factor", ".85", "--format", "csv"},
         kExampleMotors},
        {"mistake", {"--speed", "1,750rpm"}, ""},
        {"no-power-factor", {"--power", "1hp", "--supply", "3ph", "--voltage", "480"}, ""},
    };
    return examples;
}

FigureMap CommandFigures() {
    FigureMap figures;
    for (const CommandExample& example : CommandExamples())
        figures["cli." + std::string(example.m_strKey)] = Run(example);
    figures["cli.motors"] =
        "\n```\n" + WithoutCarriageReturns(std::string(kExampleMotors)) + "```\n";

    std::string table = "\n| Option | What it does | Example |\n|---|---|---|\n";
    for (const cli::OptionSpec& entry : cli::OptionTable()) {
        // Name and value share one code span, as in `--name value`. The help is plain text and is
        // therefore escaped, but the example is not, because a backslash inside a code span would
        // be printed.
        std::string option = "`--" + std::string(entry.m_strName);
        if (!entry.m_strValue.empty())
            option.append(" ").append(entry.m_strValue);
        option += "`";
        table += "| " + option + " | " + MarkdownText(entry.m_strHelp) + " | `" +
                 entry.m_strExample + "` |\n";
    }
    figures["cli.options"] = table;
    return figures;
}

} // namespace vorn::manual
