#pragma once
// The manual's examples of the command line: each command run through the
// program's own reading of its options (cli/command_line.h) and its own
// answers (cli/run.h) while the manual is made, and put in as it answered,
// so that no example can fall behind the program. Also the table of the
// options, from the same table that --help walks.
//
//   CommandExample (arguments, standard input) -> ParseCommandLine -> Run
//   -> "$ vorn ..." and the answer, in a code block under cli.<key>

#include <string>
#include <string_view>
#include <vector>

#include "tools/manual/manual_figures.h"

namespace vorn::manual {

struct CommandExample {
    std::string_view m_strKey; // the figure: cli.<key>
    std::vector<std::string> m_args;
    std::string_view m_strInput; // standard input; shown as "< motors.csv"
};

// The batch file that the examples read, as a spreadsheet saves it.
inline constexpr std::string_view kExampleMotors = "name,speed,torque,power,supply,efficiency\r\n"
                                                   "Conveyor 1,1750,,1hp,3ph,85\r\n"
                                                   "Mixer,,40 lb-in,2.2kW,3ph,89\r\n"
                                                   "Fan \"north\",3450,,0.5hp,1ph,78\r\n"
                                                   "Pump 4,1750,,x,3ph,85\r\n";

const std::vector<CommandExample>& CommandExamples();

// The figures cli.<key> of every example, cli.motors (the batch file) and
// cli.options (every option with its value and example).
FigureMap CommandFigures();

} // namespace vorn::manual
