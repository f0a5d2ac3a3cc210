#include "cli/run.h"

#include <cstdio>
#include <system_error>
#include <variant>

#include "cli/request.h"
#include "export/batch.h"
#include "export/calculation_output.h"
#include "export/printable_text.h"
#include "export/text.h"
#include "language/translate.h"
#include "settings/settings_path.h"
#include "system/atomic_file.h"
#include "system/error_text.h"
#include "system/file_system.h"

namespace vorn::cli {

namespace {

using language::Arg;
using language::Tr;

// The answer to standard output: moved, not copied, when it is the whole
// of it (a batch's table runs to megabytes).
void Out(Streams& io, std::string&& text) {
    if (io.m_strOut.empty())
        io.m_strOut = std::move(text);
    else
        io.m_strOut += text;
}

// One line on standard error; what someone else wrote in it (a file name, a
// value, a cell) cannot break it or drive the terminal.
void Say(Streams& io, const std::string& line) {
    io.m_strErr += "vorn: " + PrintableText(line) + "\n";
}

// The answer of a run that failed: the --output file stays as it was, and
// the answer goes to standard output instead.
// `sentence` says so, with %1 for the file's name.
void DeliverBeside(const std::optional<NamedFile>& file, std::string text, Streams& io,
                   std::string_view sentence) {
    Out(io, std::move(text));
    if (file)
        Say(io, Arg(sentence, {vorn::Quoted(file->m_strName)}));
}

// The text to the named file, replaced whole, or to standard output.
bool Deliver(const std::optional<NamedFile>& file, std::string text, Streams& io) {
    if (!file) {
        Out(io, std::move(text));
        return true;
    }
    std::error_code error;
    if (os::WriteFileAtomically(file->m_path, text, &error))
        return true;
    // The system's own words for what went wrong (errno's, or Windows').
    //: %1 the file's name in quotes, %2 the system's words for the error
    Say(io, Arg(Tr("Files", "cannot write %1: %2"),
                {vorn::Quoted(file->m_strName), os::ErrorText(error)}));
    return false;
}

std::optional<os::FileBytes> ReadBatchFile(const NamedFile& file, Streams& io) {
    os::FileBytes bytes;
    if (const std::error_code error = os::ReadWholeFile(file.m_path, bytes)) {
        //: %1 the file's name in quotes, %2 the system's words for the error
        Say(io, Arg(Tr("Files", "cannot read %1: %2"),
                    {vorn::Quoted(file.m_strName), os::ErrorText(error)}));
        return std::nullopt;
    }
    return bytes;
}

// The report of Print, drawn by the caller and put in place whole.
bool WriteReport(const Request& r, Streams& io) {
    const std::string& name = r.m_report->m_strName;
    if (!io.m_drawReport) {
        //: %1 the PDF file's name in quotes
        Say(io,
            Arg(Tr("Files", "cannot make the report %1 without graphics"), {vorn::Quoted(name)}));
        return false;
    }
    DrawnReport drawn = io.m_drawReport(r.m_state, r.m_calculation.m_bEstimate);
    if (!drawn.m_pdf) {
        //: %1 the PDF file's name in quotes, %2 what went wrong
        Say(io, Arg(Tr("Files", "cannot make the report %1: %2"),
                    {vorn::Quoted(name), drawn.m_strProblem.empty()
                                             ? Tr("Files", "no PDF")
                                             : std::string_view(drawn.m_strProblem)}));
        return false;
    }
    return Deliver(r.m_report, std::move(*drawn.m_pdf), io);
}

int RunCalculation(const Request& r, Streams& io) {
    int status = 0;
    if (r.m_report && !WriteReport(r, io))
        status = kExitFailed;
    // With --report alone the answer is the file.
    if (r.m_report && !r.m_bFormatGiven && !r.m_output)
        return status;
    std::string answer;
    switch (r.m_nFormat) {
    case OutputFormat::Text:
        answer = CalculationText(r.m_state, r.m_calculation);
        break;
    case OutputFormat::Csv:
        answer = CalculationCsv(r.m_state, r.m_calculation);
        break;
    case OutputFormat::Json:
        answer = CalculationJson(r.m_state, r.m_calculation);
        break;
    }
    if (status != 0)
        //: %1 the --output file's name in quotes
        DeliverBeside(r.m_output, std::move(answer), io, Tr("Files", "%1 is left as it was"));
    else if (!Deliver(r.m_output, std::move(answer), io))
        status = kExitFailed;
    return status;
}

int RunBatchRequest(const Request& r, Streams& io) {
    const NamedFile& file = *r.m_batch;
    const bool standardInput = IsStandardStream(file);
    //: names the batch's input in its errors: "standard input: line 3: ..."
    const std::string name =
        standardInput ? std::string(Tr("Files", "standard input")) : file.m_strName;
    std::optional<os::FileBytes> bytes;
    std::optional<std::string> input;
    std::string_view text;
    if (!standardInput) {
        bytes = ReadBatchFile(file, io);
        if (!bytes)
            return kExitFailed;
        text = bytes->View();
    } else {
        if (io.m_readInput)
            input = io.m_readInput();
        if (!input) {
            Say(io, std::string(Tr("Files", "cannot read standard input")));
            return kExitFailed;
        }
        text = *input;
    }

    // Only an answer bound for standard output anyway goes out as it is
    // made; one for --output waits for the verdict on every row.
    BatchSink sink;
    if (!r.m_output && io.m_writeOut)
        sink = io.m_writeOut;
    BatchResult result = RunBatch(text, r.m_batchDefaults, r.m_nFormat, sink);
    if (!result.m_strFileError.empty()) {
        //: %1 the batch file's name (or "standard input"), %2 what is wrong with it
        Say(io, Arg(Tr("Files", "%1: %2"), {name, result.m_strFileError}));
        return kExitFailed;
    }
    // "motors.csv: line 3: ...", as the file's own errors.
    for (const std::string& error : result.m_errors)
        Say(io, Arg(Tr("Files", "%1: %2"), {name, error}));
    if (!result.m_errors.empty() && !r.m_bSkipBadRows) {
        DeliverBeside(r.m_output, std::move(result.m_strOutput), io,
                      //: %1 the --output file's name in quotes
                      Tr("Files", "%1 is left as it was; --skip-bad-rows writes the good rows "
                                  "to it"));
        return kExitFailed;
    }
    const bool delivered = Deliver(r.m_output, std::move(result.m_strOutput), io);
    return delivered && result.m_errors.empty() ? 0 : kExitFailed;
}

// The answer put over the batch's own file would replace the motors with
// their table. Names can differ (a link, "./"), so the files' identities are
// compared.
std::optional<std::string> OutputOverInput(const Request& r) {
    if (!r.m_batch || !r.m_output)
        return std::nullopt;
    const bool standardInput = IsStandardStream(*r.m_batch);
    const os::FileStamp input =
        standardInput ? os::StandardInputStamp() : os::StampOf(r.m_batch->m_path);
    if (!input.m_bRegular || !os::SameFile(input, os::StampOf(r.m_output->m_path)))
        return std::nullopt;
    const std::string name = vorn::Quoted(r.m_output->m_strName);
    if (standardInput)
        //: %1 the file's name in quotes
        return Arg(Tr("Usage", "--output: %1 is the batch's standard input; write the answer to "
                               "another file"),
                   {name});
    //: %1 the file's name in quotes
    return Arg(Tr("Usage", "--output: %1 is the file of --batch; write the answer to another file"),
               {name});
}

} // namespace

bool NeedsGraphics(const Options& options) {
    return options.m_report.has_value();
}

int Run(const Options& options, Streams& io) {
    std::filesystem::path settingsFile;
    if (options.m_bUseSettings)
        settingsFile = io.m_settingsFile ? io.m_settingsFile() : UserSettingsFilePath();
    const SettingsFile settings(settingsFile);
    auto made = MakeRequest(options, settings);
    if (const auto* mistake = std::get_if<std::string>(&made)) {
        Say(io, *mistake);
        return kExitBadUsage;
    }
    const Request& request = std::get<Request>(made);
    if (const std::optional<std::string> mistake = OutputOverInput(request)) {
        Say(io, *mistake);
        return kExitBadUsage;
    }
    return request.m_batch ? RunBatchRequest(request, io) : RunCalculation(request, io);
}

} // namespace vorn::cli
