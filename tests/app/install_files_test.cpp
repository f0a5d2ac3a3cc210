// What an installation adds for the command line: the manual page, whose
// options are the program's and whose examples are the built program's own
// answers, and the completion of the options in bash, run by bash itself.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cli/options.h"
#include "cli/run.h"

namespace vorn::app {
namespace {

// Holds the manual page and the bash completion to the program's own option table. ProgramOptions
// gathers the expected names for both tests, so an option added to the table must reach the page
// and the completion as well. The manual test searches the page as raw roff text and gets the
// expected answer by running the calculator in its own process. The completion test asks through
// Offered, which starts a new bash for each question in a folder whose files the test lays out
// itself.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every option the program reads, with its dashes.
std::set<std::string> ProgramOptions() {
    // These three are added by hand to the names taken from the table.
    std::set<std::string> options = {"--help", "--version", "--find-manual"};
    for (const cli::OptionSpec& entry : cli::OptionTable())
        options.insert("--" + std::string(entry.m_strName));
    return options;
}

// roff's spelling of an option: "\-\-power\-factor".
std::string Roff(const std::string& option) {
    // Both branches build a std::string, since the two results of ?: need a common type: "10lb-in"
    // becomes "10lb\-in".
    std::string out;
    for (char c : option)
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

TEST(ManualPage, NamesEveryOptionAndShowsTheProgramsOwnAnswers) {
    const std::string page = ReadFile(VORN_MAN_PAGE);
    // ReadFile gives an empty string for a file it cannot open, so the test stops here instead of
    // failing once for each option.
    ASSERT_FALSE(page.empty());
    for (const std::string& option : ProgramOptions())
        EXPECT_NE(page.find(Roff(option)), std::string::npos) << option;

    // The first example, as the program answers it here.
    cli::Options options;
    options.m_speed = "1750rpm";
    options.m_torque = "10lb-in";
    cli::Streams io;
    ASSERT_EQ(cli::Run(options, io), 0);
    std::string expected = "$ vorn \\-\\-speed 1750rpm \\-\\-torque 10lb\\-in\n";
    for (char c : io.m_strOut)
        expected += c == '-' ? std::string("\\-") : std::string(1, c);
    // With .nf before and .fi after, the block must hold the command and the whole answer, with
    // nothing added or left out.
    EXPECT_NE(page.find(".nf\n" + expected + ".fi\n"), std::string::npos) << page;
    // No example line was left for the build to fill.
    EXPECT_EQ(page.find("example:"), std::string::npos);
}

class Completion : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // What bash offers for the words typed, the last one being completed.
    std::set<std::string> Offered(const QStringList& words) {
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty()) {
            // Without this failure the empty set returned would satisfy the cases that expect no
            // offers.
            ADD_FAILURE() << "bash not found";
            return {};
        }
        // The words travel as arguments, not as script text, so bash does not interpret them. $0
        // is "bash", $1 the completion file and the words start at $2: for "vorn", "--no" the
        // array is ( "${2}" "${3}" ) and COMP_CWORD is 1. The quotes keep an empty last word as an
        // element.
        QString script = QStringLiteral("source \"$1\"; COMP_WORDS=(");
        for (int i = 0; i < words.size(); ++i)
            script += QStringLiteral(" \"${%1}\"").arg(i + 2);
        script += QStringLiteral(" ); COMP_CWORD=%1; _vorn; printf '%s\\n' \"${COMPREPLY[@]}\"")
                      .arg(words.size() - 1);
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(bash, QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"),
                                        QStringLiteral(VORN_BASH_COMPLETION)} +
                                words);
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        std::set<std::string> offered;
        // With nothing to offer, printf still prints one blank line, which is dropped here.
        for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                offered.insert(line.toStdString());
        return offered;
    }

    QTemporaryDir m_dir;
};

TEST_F(Completion, OffersEveryOptionAndTheWordsAndFilesTheyTake) {
    EXPECT_EQ(Offered({"vorn", "--"}), ProgramOptions());
    EXPECT_EQ(Offered({"vorn", ""}), ProgramOptions());

    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("plant")));
    // Only the names matter, so the files stay empty. The capitals in "pump.PDF" check that the
    // ending is matched in either case.
    for (const char* name : {"motors.csv", "pump.PDF", "notes.txt"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    using Set = std::set<std::string>;
    const struct {
        const char* m_name;
        QStringList m_words;
        Set m_offered;
    } cases[] = {
        {"an option begun", {"vorn", "--no"}, Set{"--notation", "--notes"}},
        {"after a value", {"vorn", "--speed", "1750", "--su"}, Set{"--supply"}},
        {"supplies", {"vorn", "--supply", ""}, Set{"dc", "1ph", "3ph"}},
        {"formats", {"vorn", "--format", "j"}, Set{"json"}},
        {"notations", {"vorn", "--notation", "s"}, Set{"scientific"}},
        {"separators", {"vorn", "--separators", ""}, Set{"on", "off"}},
        {"a number is the user's", {"vorn", "--speed", ""}, Set{}},
        {"a title is the user's", {"vorn", "--title", ""}, Set{}},
        {"a batch file or standard input",
         {"vorn", "--batch", ""},
         Set{"-", "motors.csv", "plant"}},
        {"a report", {"vorn", "--report", ""}, Set{"pump.PDF", "plant"}},
        {"any output file", {"vorn", "--output", "n"}, Set{"notes.txt"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Offered(c.m_words), c.m_offered) << c.m_name;
}

} // namespace
} // namespace vorn::app
