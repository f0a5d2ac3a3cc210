// libFuzzer harness for the number texts: any bytes as a field's text. Besides
// crashes and undefined behaviour it checks that a text never reads as NaN,
// that what FormatNumber writes with 17 digits reads back exactly, and that
// every notation and number of places gives a text for whatever was read.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_format.h"
#include "tests/fuzz/check.h"

using vorn::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = vorn::ParseNumber(text);
    Check(!std::isnan(value));
    if (std::isfinite(value)) {
        const std::string exact =
            vorn::FormatNumber(value, vorn::PrecisionType::Scientific, 16, false);
        const double again = vorn::ParseNumber(exact);
        // Zero is written without a sign, whichever zero it is.
        Check(again == value && (value == 0 || std::signbit(again) == std::signbit(value)));
    }

    // The first byte picks the places, as a hand-edited settings file could.
    const int places = size > 0 ? data[0] % (vorn::kMaxPlaces + 2) : 0;
    for (const auto type :
         {vorn::PrecisionType::Auto, vorn::PrecisionType::Scientific, vorn::PrecisionType::Fixed})
        for (const bool commas : {false, true})
            Check(!vorn::FormatNumber(value, type, places, commas).empty());
    return 0;
}
