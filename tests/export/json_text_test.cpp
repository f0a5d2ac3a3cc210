// JSON text: strings that every reader takes, figures as numbers, and the
// layout of the writer, parsed back by Qt's JSON reader.

#include <gtest/gtest.h>

#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "export/json_text.h"

namespace vorn {
namespace {

// Each byte that is not part of valid UTF-8 becomes one U+FFFD, written EF BF BD: the two-byte
// overlong form gives two of them and the three-byte surrogate three. Valid characters beyond
// ASCII go out unescaped.
TEST(JsonString, EscapesWhatJsonMustAndMendsBrokenUtf8) {
    const struct {
        std::string m_text;
        std::string m_json;
    } cases[] = {
        {"Fan 3", "\"Fan 3\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\r\nlines\tand a tab", "\"two\\r\\nlines\\tand a tab\""},
        {std::string("bell\x07", 5), "\"bell\\u0007\""},
        {"Gebl\xC3\xA4se \xE2\x82\xAC \xF0\x9F\x94\xA7",
         "\"Gebl\xC3\xA4se \xE2\x82\xAC \xF0\x9F\x94\xA7\""},
        {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
        {"latin-1 \xE4t", "\"latin-1 \xEF\xBF\xBDt\""},
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        const std::string json = JsonString(c.m_text);
        EXPECT_EQ(json, c.m_json) << c.m_text;
        QJsonParseError error;
        // QJsonDocument expects an array or object at the top level, so the bare string is wrapped
        // in brackets for the parse.
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]"), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    }
}

// The number keeps its shown digits, so "$20.00" becomes 20.00 and not 20. JSON wants a digit
// before the point and allows no leading zeros, which is why .5 turns into 0.5 and 007 into 7.
TEST(JsonFigure, ShownNumbersAreNumbersAndEveryOtherTextIsNullOrAString) {
    const struct {
        const char* m_shown;
        const char* m_json;
    } cases[] = {
        {"1,750", "1750"},
        {"$20.00", "20.00"},
        {"$4.3680e+008", "4.3680e+008"},
        {"  95.0", "95.0"},
        {"-1,234.5678", "-1234.5678"},
        {"0", "0"},
        {"---", "null"},
        {"", "null"},
        {"Infinity", "null"}, // no JSON reader takes it for a number
        {"-Infinity", "null"},
        {"$Infinity", "null"},
        {"Undefined", "null"},
        {".5", "0.5"}, // typed, not shown: made a JSON number
        {"007", "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonFigure(c.m_shown), c.m_json) << c.m_shown;
        QJsonParseError error;
        QJsonDocument::fromJson(QByteArray("[") + JsonFigure(c.m_shown).c_str() + "]", &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << c.m_shown;
    }
    EXPECT_EQ(JsonNumber(0.1), "0.1");
    // All sixteen digits must survive: JsonNumber does not round to the four decimals of shown
    // figures. Yet 0.1 must not trail the digits of its binary approximation.
    EXPECT_EQ(JsonNumber(745.6998715822702), "745.6998715822702");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(JsonWriter, NestsObjectsAndArraysWithRowsOnALineEach) {
    JsonWriter json;
    json.BeginObject();
    // Value writes its second argument as finished JSON, so a string has to pass through
    // JsonString first, while "null" can be given as it is.
    json.Value("name", JsonString("a"));
    json.BeginObject("empty");
    json.EndObject();
    json.BeginArray("rows");
    for (int i = 0; i < 2; ++i) {
        // Array elements have no key, hence the empty first argument. The flag puts the whole
        // object on one line, and the writer sets the commas between elements itself.
        json.BeginObject({}, true);
        json.Value("n", JsonNumber(i));
        json.Value("v", "null");
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    // The text is taken after each Begin has had its End; it closes with a line break.
    const std::string text = json.Take();
    EXPECT_EQ(text, "{\n"
                    "  \"name\": \"a\",\n"
                    "  \"empty\": {},\n"
                    "  \"rows\": [\n"
                    "    { \"n\": 0, \"v\": null },\n"
                    "    { \"n\": 1, \"v\": null }\n"
                    "  ]\n"
                    "}\n");
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(doc.object().value("rows").toArray().size(), 2);
}

} // namespace
} // namespace vorn
