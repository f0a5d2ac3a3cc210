// The package's copyright file carries the agreement that the program shows,
// word for word, and the maker's rights notice.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "res/maker.h"
#include "window/about_dlg.h"

namespace vorn {
namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Words separated by single blanks, whatever the line breaks were.
std::string Words(const std::string& text) {
    std::istringstream in(text);
    std::string words;
    for (std::string word; in >> word;)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

// The text of the stand-alone licence paragraph: its lines after the
// "License:" line, each indented by one blank, " ." for an empty line.
std::string LicenceText(const std::string& copyright, const std::string& name) {
    const std::string head = "\n\nLicense: " + name + "\n";
    const std::size_t start = copyright.find(head);
    if (start == std::string::npos)
        return {};
    std::istringstream lines(copyright.substr(start + head.size()));
    std::string text;
    for (std::string line; std::getline(lines, line) && line.starts_with(' ');)
        text += (line == " ." ? std::string() : line.substr(1)) + "\n";
    return text;
}

TEST(PackageCopyright, CarriesTheAgreementTheProgramShows) {
    const std::string copyright = ReadFile(VORN_COPYRIGHT_FILE);
    ASSERT_FALSE(copyright.empty());
    EXPECT_TRUE(copyright.starts_with(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    const std::string licence = LicenceText(copyright, "Vorn-Freeware");
    ASSERT_FALSE(licence.empty());
    EXPECT_EQ(Words(licence), Words(AgreementText()));
}

TEST(PackageCopyright, NamesTheMakerAsTheAboutBoxDoes) {
    const std::string copyright = ReadFile(VORN_COPYRIGHT_FILE);
    // "Copyright © 1998-2011 Halvern. All rights reserved." in the About box.
    const std::string notice(maker::kRightsNotice);
    const std::string years = notice.substr(notice.find("\u00a9 ") + 3, 9);
    EXPECT_NE(copyright.find("\nCopyright: " + years + " " + std::string(maker::kName) + "\n"),
              std::string::npos)
        << years;
    EXPECT_NE(copyright.find("\nUpstream-Contact: " + std::string(maker::kName) + " <" +
                             std::string(maker::kSalesMail) + ">\n"),
              std::string::npos);
}

} // namespace
} // namespace vorn
