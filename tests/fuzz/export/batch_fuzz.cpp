// libFuzzer harness for a batch of motors: any bytes as the CSV file. Besides
// crashes and undefined behaviour it checks that every record after the
// heading becomes a motor of the table or an error, never both and never
// neither; that the table reads back as CSV with a row per motor, its
// heading and its totals, twelve fields each; and that the three forms of
// the table agree on the motors and the errors.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "export/batch.h"
#include "export/csv_reader.h"
#include "tests/fuzz/check.h"

using vorn::fuzz::Check;

namespace {

int Records(std::string_view text, bool expectWhole, std::size_t width) {
    vorn::CsvReader reader(text, vorn::CsvSeparator(text));
    vorn::CsvReader::Record record;
    int count = 0;
    while (reader.Next(record)) {
        if (expectWhole)
            Check(record.m_strError.empty() && record.m_fields.size() == width);
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vorn::BatchDefaults defaults;
    defaults.m_strVoltage = "24";
    defaults.m_strEfficiency = "85";
    defaults.m_strPowerFactor = ".8";

    const vorn::BatchResult csv = vorn::RunBatch(text, defaults, vorn::OutputFormat::Csv);
    if (!csv.m_strFileError.empty()) {
        Check(csv.m_strOutput.empty() && csv.m_errors.empty() && csv.m_nMotors == 0);
        return 0;
    }
    const int records = Records(text, false, 0);
    Check(csv.m_nMotors + static_cast<int>(csv.m_errors.size()) == records - 1);
    Check(Records(csv.m_strOutput, true, 12) == csv.m_nMotors + 2);

    for (const auto format : {vorn::OutputFormat::Text, vorn::OutputFormat::Json}) {
        const vorn::BatchResult other = vorn::RunBatch(text, defaults, format);
        Check(other.m_nMotors == csv.m_nMotors && other.m_errors == csv.m_errors);
        Check(!other.m_strOutput.empty());
    }
    return 0;
}
