// libFuzzer harness for a batch of motors: any bytes as the CSV file. Besides
// crashes and undefined behaviour it checks that every record after the
// heading becomes a motor of the table or an error, never both and never
// neither; that the table reads back as CSV with a row per motor, its
// heading and its totals, twelve fields each (no table without a motor);
// that the JSON reads back with Qt's reader, its keys and whole counts
// agreeing; that the three forms of the table agree on the motors and the
// errors; and that no form shows "Infinity".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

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
    // No motor, no table: not even a heading and a total.
    Check(Records(csv.m_strOutput, true, 12) == (csv.m_nMotors == 0 ? 0 : csv.m_nMotors + 2));
    Check(csv.m_strOutput.find("Infinity") == std::string::npos);

    const vorn::BatchResult table = vorn::RunBatch(text, defaults, vorn::OutputFormat::Text);
    Check(table.m_nMotors == csv.m_nMotors && table.m_errors == csv.m_errors);
    Check(table.m_strOutput.empty() == (csv.m_nMotors == 0));

    // The JSON reads back, with a motor for each row written and whole
    // counts that agree.
    const vorn::BatchResult json = vorn::RunBatch(text, defaults, vorn::OutputFormat::Json);
    Check(json.m_nMotors == csv.m_nMotors && json.m_errors == csv.m_errors);
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.m_strOutput), &error);
    Check(error.error == QJsonParseError::NoError && document.isObject());
    const QJsonObject o = document.object();
    Check(o.keys() == QStringList({"failed_rows", "motors", "totals", "units"}));
    const QJsonArray motors = o["motors"].toArray();
    Check(motors.size() == csv.m_nMotors);
    for (const QJsonValue& motor : motors)
        Check(motor.toObject().size() == 13 && motor.toObject()["line"].isDouble());
    const QJsonObject totals = o["totals"].toObject();
    Check(totals["motors"].toInteger(-1) == csv.m_nMotors);
    Check(o["failed_rows"].toInteger(-1) == static_cast<qint64>(csv.m_errors.size()));
    Check(json.m_strOutput.find("Infinity") == std::string::npos);
    // Written as integers, never as "1e+05".
    Check(json.m_strOutput.find("\"totals\": { \"motors\": " + std::to_string(csv.m_nMotors) +
                                ",") != std::string::npos);
    Check(json.m_strOutput.find("\"failed_rows\": " + std::to_string(csv.m_errors.size()) + "\n") !=
          std::string::npos);
    return 0;
}
