#pragma once
// The maker's name and contact data, in one place: the About box, the
// licence text, the logo's click-through, the report footer and the artwork
// all read them from here. The addresses lie under a reserved example domain
// and the numbers in the 555-01xx range kept for fiction, so nothing here
// reaches a real party. Texts are UTF-8.
//
// The install rules (dist/identity.cmake) read the name, the domain, the web
// address and the mail address from this file for the desktop entry and the
// package, so each of those stays a plain one-line constant.

#include <string>
#include <string_view>

#include "language/mark.h"

namespace vorn::maker {

inline constexpr std::string_view kName = "Halvern";
inline constexpr std::string_view kStreet = "1200 Commerce Drive, Suite 100";
inline constexpr std::string_view kCity = "Anytown, ST 00000";
inline constexpr std::string_view kCountry = "USA";
inline constexpr std::string_view kTelephone = "Tel (555) 555-0142";
inline constexpr std::string_view kTollFree = "Toll-free (800) 555-0143";
inline constexpr std::string_view kFax = "Fax (555) 555-0144";

// The maker's internet domain: the web host and the mail address lie under
// it, and the program's desktop identity is built from it, reversed
// ("example.halvern.Vorn").
inline constexpr std::string_view kDomain = "halvern.example";
inline constexpr std::string_view kWebHost = "www.halvern.example";
inline constexpr std::string_view kWebUrl = "http://www.halvern.example/";
inline constexpr std::string_view kSalesMail = "sales@halvern.example";

// The About box's rights notice (with the product's years) and credit line,
// in English; the About box shows them translated.
//: The maker's name stays as it is. 212 dialog units wide.
inline constexpr std::string_view kRightsNotice =
    language::TrNoop("AboutDialog", "Copyright \u00a9 1998-2011 Halvern. All rights reserved.");
//: The maker's name stays as it is. 85 dialog units wide.
inline constexpr std::string_view kCredit = language::TrNoop("AboutDialog", "By the Halvern team");

// The name and full postal address on one line (the report footer).
inline std::string AddressLine() {
    std::string line(kName);
    for (std::string_view part : {kStreet, kCity, kCountry}) {
        line.append(", ").append(part);
    }
    return line;
}

// Telephone, toll-free and fax on one line, joined by a middle dot.
inline std::string PhoneLine() {
    constexpr std::string_view kSeparator = " \u00b7 ";
    std::string line(kTelephone);
    line.append(kSeparator).append(kTollFree).append(kSeparator).append(kFax);
    return line;
}

// The rights notice of the report footer: %1 is the year the report is
// printed, %2 the maker's name. The report shows it translated.
//: The report's footer. %1 is the year, %2 the maker's name.
inline constexpr std::string_view kReportRightsPattern =
    language::TrNoop("Report", "Copyright \u00a9 %1 %2. All rights reserved.");

// The English rights notice of the report footer, for the year the report is
// printed.
inline std::string ReportRightsNotice(std::string_view year) {
    std::string line(kReportRightsPattern);
    line.replace(line.find("%1"), 2, year);
    line.replace(line.find("%2"), 2, kName);
    return line;
}

} // namespace vorn::maker
