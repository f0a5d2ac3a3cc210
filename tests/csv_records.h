#pragma once
// A CSV text read back by a reader of the tests' own, as strict as RFC 4180
// writes it: fields separated by commas, records ended by CR LF, a field in
// double quotes when it holds a comma, a quote or a line break, a quote
// inside doubled. Anything else fails the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::test {

using Records = std::vector<std::vector<std::string>>;

inline Records ReadCsv(const std::string& text) {
    Records records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    const auto endOfRecord = [&] { return text.compare(i, 2, "\r\n") == 0; };
    while (i < text.size()) {
        field.clear();
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "a quoted field is not closed";
                    return records;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ',' && !endOfRecord()) {
                if (text[i] == '"' || text[i] == '\r' || text[i] == '\n')
                    ADD_FAILURE() << "a bare quote or line break at " << i;
                field += text[i++];
            }
        }
        record.push_back(field);
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        if (!endOfRecord()) {
            ADD_FAILURE() << "a record does not end in CR LF at " << i;
            return records;
        }
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

} // namespace vorn::test
