#include "export/batch.h"

#include <optional>
#include <variant>

#include "export/batch_heading.h"
#include "export/batch_motor.h"
#include "export/batch_table.h"
#include "export/csv_reader.h"
#include "export/utf8.h"
#include "language/translate.h"

namespace vorn {

using namespace batch;

namespace {

using language::Arg;
using language::Tr;

// An error of one line of the file, in one sentence.
std::string LineError(int line, std::string_view error) {
    //: %1 the line's number in the file, %2 what is wrong on it
    return Arg(Tr("Batch", "line %1: %2"), {std::to_string(line), error});
}

// The line, from 1, that the byte at `at` is on.
int LineAt(std::string_view text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

// Why the file is no text a spreadsheet saved as CSV (a picture, a
// workbook, text in another encoding), or nothing: any of its cells would
// be read as nonsense.
std::optional<std::string> NotText(std::string_view csv) {
    std::string_view what;
    std::size_t at = csv.find('\0');
    if (at != std::string_view::npos) {
        //: "CSV UTF-8" is the name of the spreadsheet's file type and stays
        what = Tr("Batch", "not a CSV text file: it holds NUL bytes; save it as \"CSV UTF-8\" "
                           "and try again");
    } else {
        at = FirstNonUtf8(csv);
        //: "CSV UTF-8" is the name of the spreadsheet's file type and stays
        what = Tr("Batch", "not a CSV text file: it holds bytes that are not UTF-8; save it as "
                           "\"CSV UTF-8\" and try again");
    }
    if (at == std::string_view::npos)
        return std::nullopt;
    return LineError(LineAt(csv, at), what);
}

} // namespace

std::vector<std::string_view> BatchColumnNames() {
    std::vector<std::string_view> names;
    for (const ColumnSpec& c : kColumns)
        names.push_back(c.m_strName);
    return names;
}

BatchResult RunBatch(std::string_view csv, const BatchDefaults& defaults, OutputFormat format,
                     const BatchSink& csvSink) {
    BatchResult result;
    // Excel's "Unicode Text" and other UTF-16 files: every other byte is a
    // NUL, and no cell could be read.
    if (csv.starts_with("\xFF\xFE") || csv.starts_with("\xFE\xFF")) {
        //: "CSV UTF-8" and "CSV" are the names of the spreadsheet's file types and stay
        result.m_strFileError = Tr("Batch", "the file is UTF-16 text; save it as \"CSV UTF-8\" "
                                            "(or \"CSV\") and try again");
        return result;
    }
    // A spreadsheet that writes the decimal comma separates by ';'.
    const char separator = CsvSeparator(csv);
    if (const std::optional<std::string> binary = NotText(csv)) {
        result.m_strFileError = *binary;
        return result;
    }
    CsvReader reader(csv, separator);
    CsvReader::Record record;
    if (!reader.Next(record)) {
        //: %1 the names of the columns, which stay English: name, speed, torque, ...
        result.m_strFileError =
            Arg(Tr("Batch", "no heading: the first line names the columns (%1)"), {ColumnList()});
        return result;
    }
    if (!record.m_strError.empty()) {
        result.m_strFileError = LineError(record.m_nLine, record.m_strError);
        return result;
    }
    auto heading = ReadHeading(record.m_fields);
    if (const auto* failure = std::get_if<ReadFailure>(&heading)) {
        result.m_strFileError = LineError(record.m_nLine, failure->m_strReason);
        return result;
    }
    MotorReader motors(std::get<Heading>(heading), defaults, separator == ';');

    // CSV goes out row by row; the other two need every width or the
    // count of failures first. Kept whole, the table is about twice the
    // size of its file (eleven figures a motor for five), reserved at once
    // so that it is never moved as it grows.
    std::optional<CsvTable> csvOut;
    if (format == OutputFormat::Csv)
        csvOut.emplace(motors.OutUnits(), defaults.m_precision, 2 * csv.size(), csvSink);
    std::vector<Motor> kept;
    Totals totals;
    while (reader.Next(record)) {
        if (!record.m_strError.empty()) {
            result.m_errors.push_back(LineError(record.m_nLine, record.m_strError));
            continue;
        }
        auto motor = motors.Read(record.m_fields);
        if (const auto* failure = std::get_if<ReadFailure>(&motor)) {
            result.m_errors.push_back(LineError(record.m_nLine, failure->m_strReason));
            continue;
        }
        Motor& m = std::get<Motor>(motor);
        m.m_nLine = record.m_nLine;
        if (!totals.Add(m)) {
            result.m_errors.push_back(LineError(
                record.m_nLine,
                Tr("Batch", "the totals with this motor are beyond the range of numbers")));
            continue;
        }
        if (csvOut)
            csvOut->Add(m);
        else
            kept.push_back(std::move(m));
    }
    result.m_nMotors = totals.m_nMotors;
    switch (format) {
    case OutputFormat::Csv:
        result.m_strOutput = csvOut->Finish(totals);
        break;
    case OutputFormat::Text:
        result.m_strOutput = TextTable(motors.OutUnits(), kept, totals, defaults.m_precision);
        break;
    case OutputFormat::Json:
        result.m_strOutput = JsonTable(motors.OutUnits(), kept, totals, defaults.m_precision,
                                       static_cast<int>(result.m_errors.size()));
        break;
    }
    return result;
}

} // namespace vorn
