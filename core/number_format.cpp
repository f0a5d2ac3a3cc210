#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace vorn {

namespace {

// A positive value as 17 significant decimal digits d0.d1...d16 x 10^exp,
// correctly rounded to nearest, held as the integer n = d0d1...d16
// (10^16 <= n < 10^17). Every shown digit is taken from these.
struct DecimalDigits {
    std::uint64_t n;
    int exp;
};

// base^0 .. base^(N-1), made when the program is compiled.
template <typename T, std::size_t N> constexpr std::array<T, N> Powers(T base) {
    std::array<T, N> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < N; ++i)
        p[i] = p[i - 1] * base;
    return p;
}

constexpr auto kTens64 = Powers<std::uint64_t, 18>(10);

// The digits of a double of ordinary size come from exact integer
// arithmetic: the value m x 2^e times 10^k, for the k that leaves 17 digits
// before the point, is m x 5^k x 2^(e+k), which fits 128 bits when k is at
// most 27 (values from about 1e-11) and, for k below 0, when m x 2^e does
// (values below about 1e38). The library's general algorithm costs several
// times more, and a batch writes nine figures a motor.
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kSeventeenDigits = kTens64[17];
constexpr int kMaxFivePower = 27;  // 5^27 < 2^63
constexpr int kMaxTenDivisor = 22; // 10^22 < 2^74

constexpr auto kFivePowers = Powers<std::uint64_t, kMaxFivePower + 1>(5);
constexpr auto kTenPowers = Powers<Wide, kMaxTenDivisor + 1>(10);

// mantissa x 2^e times 10^k, rounded to the nearest integer with ties to
// even as the library rounds; false when that does not fit the arithmetic
// above.
inline bool ScaledToInteger(std::uint64_t mantissa, int e, int k, std::uint64_t& n) {
    Wide quotient;
    Wide remainder = 0;
    Wide divisor = 1;
    if (k >= 0) {
        if (k > kMaxFivePower)
            return false;
        const Wide n = Wide{mantissa} * kFivePowers[static_cast<std::size_t>(k)];
        const int shift = e + k;
        if (shift >= 0) {
            if (shift > 10) // cannot happen below 10^18; kept out all the same
                return false;
            quotient = n << shift;
        } else {
            if (-shift >= 120)
                return false;
            divisor = Wide{1} << -shift;
            quotient = n >> -shift;
            remainder = n & (divisor - 1);
        }
    } else {
        if (-k > kMaxTenDivisor || e > 127 - 53)
            return false;
        const Wide n = Wide{mantissa} << e;
        divisor = kTenPowers[static_cast<std::size_t>(-k)];
        quotient = n / divisor;
        remainder = n % divisor;
    }
    const Wide twice = remainder * 2;
    if (twice > divisor || (twice == divisor && (quotient & 1) != 0))
        ++quotient;
    if (quotient > Wide{kSeventeenDigits} * 10)
        return false;
    n = static_cast<std::uint64_t>(quotient);
    return true;
}

constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

bool SeventeenDigitsByIntegers(double magnitude, DecimalDigits& out) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7FF)
        return false; // zero, subnormal or not finite
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075; // magnitude = mantissa x 2^e
    // floor(log10(2^(e + 52))): the decimal exponent or one below it.
    int exp = ((e + 52) * 78913) >> 18;
    std::uint64_t n = 0;
    if (!ScaledToInteger(mantissa, e, 16 - exp, n))
        return false;
    if (n >= kSeventeenDigits) {
        // The exponent was one below; the digits are made again from the
        // value, not from the rounded ones.
        ++exp;
        if (!ScaledToInteger(mantissa, e, 16 - exp, n))
            return false;
    }
    if (n == kSeventeenDigits) { // rounded up to the next power of ten
        n /= 10;
        ++exp;
    }
    out.n = n;
    out.exp = exp;
    return true;
}

DecimalDigits SeventeenDigits(double magnitude) {
    DecimalDigits out;
    if (SeventeenDigitsByIntegers(magnitude, out))
        return out;
    // "d.dddddddddddddddde+XX", at most 24 characters for any double.
    char buf[32];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 16);
    out.n = static_cast<std::uint64_t>(buf[0] - '0');
    for (const char* d = buf + 2; d < buf + 18; ++d)
        out.n = out.n * 10 + static_cast<std::uint64_t>(*d - '0');
    const char* p = buf + 19; // after "e"
    const bool negExp = *p == '-';
    int e = 0;
    for (++p; p < res.ptr; ++p)
        e = e * 10 + (*p - '0');
    out.exp = negExp ? -e : e;
    return out;
}

// The digits of a rounded value: digit i stands for 10^(exp - i); positions
// past the end of the digits are zeros.
struct RoundedDigits {
    char d[18];
    int count;
    int exp;
    char at(int i) const { return i >= 0 && i < count ? d[i] : '0'; }
};

// Rounds the 17 digits to `keep` significant digits, ties away from zero.
RoundedDigits RoundTo(const DecimalDigits& v, int keep) {
    RoundedDigits r{};
    r.exp = v.exp;
    if (keep < 0) {
        r.count = 0; // well below half of the last shown place
        return r;
    }
    std::uint64_t q = v.n;
    r.count = 17;
    if (keep < 17) {
        // Up when the first digit left out is 5 or more.
        const std::uint64_t unit = kTens64[static_cast<std::size_t>(17 - keep)];
        q = v.n / unit + (v.n % unit >= unit / 2 ? 1 : 0);
        r.count = keep;
        if (q == kTens64[static_cast<std::size_t>(keep)]) {
            // Carried out of the first digit (also the keep == 0 case): 10^(exp+1).
            q = 1;
            r.count = 1;
            ++r.exp;
        }
    }
    int i = r.count;
    for (; i >= 2; q /= 100) {
        i -= 2;
        std::memcpy(r.d + i, &kDigitPairs[2 * (q % 100)], 2);
    }
    if (i == 1)
        r.d[0] = static_cast<char>('0' + q);
    return r;
}

// Longest text: sign, 10 integer digits with 3 separators, point, kMaxPlaces
// digits; or sign, digit, point, kMaxPlaces digits, "e+" and 3 digits.
constexpr std::size_t kBufferSize = 2 + 13 + 1 + kMaxPlaces + 8;

std::size_t WriteFixed(char* out, const DecimalDigits& v, int places, bool separators) {
    const RoundedDigits r = RoundTo(v, v.exp + 1 + places);
    char* p = out;
    const int top = std::max(r.exp, 0); // highest power written before the point
    for (int k = top; k >= 0; --k) {
        *p++ = r.at(r.exp - k);
        if (separators && k > 0 && k % 3 == 0)
            *p++ = ',';
    }
    if (places > 0) {
        *p++ = '.';
        for (int k = 1; k <= places; ++k)
            *p++ = r.at(r.exp + k);
    }
    return static_cast<std::size_t>(p - out);
}

std::size_t WriteScientific(char* out, const DecimalDigits& v, int places) {
    const RoundedDigits r = RoundTo(v, places + 1);
    char* p = out;
    *p++ = r.at(0);
    if (places > 0) {
        *p++ = '.';
        for (int i = 1; i <= places; ++i)
            *p++ = r.at(i);
    }
    *p++ = 'e';
    int e = r.exp;
    *p++ = e < 0 ? '-' : '+';
    if (e < 0)
        e = -e;
    char exp[8];
    int n = 0;
    do {
        exp[n++] = static_cast<char>('0' + e % 10);
        e /= 10;
    } while (e > 0);
    for (; n < 3; ++n)
        exp[n] = '0';
    while (n > 0)
        *p++ = exp[--n];
    return static_cast<std::size_t>(p - out);
}

// Digits before the point of a magnitude of at least 1, as counted by
// repeated division by 10 (the rule the published figures follow). Away from
// a power of ten that count is the decimal exponent plus one; only within a
// few units in the last place of one can the rounding of the divisions tip
// the count, so only there are the divisions done.
int IntegerDigits(double magnitude, const DecimalDigits& digits) {
    const std::uint64_t lead = digits.n / kTens64[7]; // the first ten digits
    if (lead != 9'999'999'999 && lead != 1'000'000'000)
        return digits.exp + 1;
    double q = magnitude / 10;
    int count = 1;
    while (q >= 1) {
        q /= 10;
        ++count;
    }
    return count;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void AppendNumber(std::string& out, double value, PrecisionType type, int places, bool commas) {
    if (std::isnan(value)) {
        out += kTextUndefined;
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? kTextNegInfinite : kTextInfinite;
        return;
    }
    if (!IsValid(type))
        type = PrecisionType::Auto;
    places = std::clamp(places, 0, kMaxPlaces);

    const double a = std::fabs(value);
    const bool negative = value < 0;

    const DecimalDigits v = SeventeenDigits(a);
    bool scientific;
    int digits;
    if (a > 1e9) {
        scientific = true;
        digits = type == PrecisionType::Auto ? 4 : places;
    } else if (type == PrecisionType::Scientific) {
        scientific = true;
        digits = places;
    } else if (type == PrecisionType::Fixed) {
        scientific = false;
        digits = places;
    } else if (a == 0) {
        scientific = false;
        digits = 1;
    } else if (a < 0.001) {
        scientific = true;
        digits = 4;
    } else if (a < 0.01) {
        scientific = false;
        digits = 6;
    } else if (a < 0.1) {
        scientific = false;
        digits = 5;
    } else if (a < 1) {
        scientific = false;
        digits = 4;
    } else {
        const int before = IntegerDigits(a, v);
        scientific = before >= 10;
        digits = scientific ? 0 : std::min(10 - before, 4);
    }

    char buf[kBufferSize];
    char* p = buf;
    if (negative)
        *p++ = '-';
    if (scientific) {
        p += WriteScientific(p, v, digits);
    } else {
        p += WriteFixed(p, v, digits, commas && a >= 1000);
        if (type == PrecisionType::Auto && digits > 0) {
            while (p[-1] == '0')
                --p;
            if (p[-1] == '.')
                --p;
        }
    }
    out.append(buf, p);
}

std::string FormatNumber(double value, PrecisionType type, int places, bool commas) {
    std::string text;
    AppendNumber(text, value, type, places, commas);
    return text;
}

std::string FormatNumber(double value, const PrecisionSettings& precision) {
    return FormatNumber(value, precision.m_nType, precision.m_nPlaces, precision.m_bCommas);
}

void AppendNumber(std::string& out, double value, const PrecisionSettings& precision) {
    AppendNumber(out, value, precision.m_nType, precision.m_nPlaces, precision.m_bCommas);
}

namespace {

// The parts of the number at the start of a text, as ParseNumber reads it.
struct NumberScan {
    const char* m_pEnd = nullptr; // one past the last character read
    bool m_bNumber = false;       // false: no digit, the text reads as 0
    bool m_bNegative = false;
    const char* intBegin = nullptr;
    const char* intEnd = nullptr;
    const char* fracBegin = nullptr;
    const char* fracEnd = nullptr;
    const char* expBegin = nullptr; // null without an exponent
    const char* expEnd = nullptr;
    bool expNegative = false;
};

NumberScan ScanNumber(std::string_view text) {
    NumberScan s;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && IsBlank(*p))
        ++p;
    if (p < end && (*p == '+' || *p == '-')) {
        s.m_bNegative = *p == '-';
        ++p;
    }
    s.intBegin = p;
    while (p < end && IsDigit(*p))
        ++p;
    s.intEnd = p;
    s.fracBegin = p;
    s.fracEnd = p;
    if (p < end && *p == '.') {
        s.fracBegin = ++p;
        while (p < end && IsDigit(*p))
            ++p;
        s.fracEnd = p;
    }
    if (s.intBegin == s.intEnd && s.fracBegin == s.fracEnd)
        return s;
    s.m_bNumber = true;

    // An exponent counts only with at least one digit after its marker.
    if (p < end && (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D')) {
        const char* q = p + 1;
        bool neg = false;
        if (q < end && (*q == '+' || *q == '-')) {
            neg = *q == '-';
            ++q;
        }
        const char* digits = q;
        while (q < end && IsDigit(*q))
            ++q;
        if (q > digits) {
            s.expBegin = digits;
            s.expEnd = q;
            s.expNegative = neg;
            p = q;
        }
    }
    s.m_pEnd = p;
    return s;
}

} // namespace

std::size_t NumberLength(std::string_view text) {
    const NumberScan s = ScanNumber(text);
    return s.m_bNumber ? static_cast<std::size_t>(s.m_pEnd - text.data()) : 0;
}

std::string FormatTotal(double value, const PrecisionSettings& precision) {
    if (precision.m_nType != PrecisionType::Fixed || !std::isfinite(value) ||
        std::fabs(value) <= 1e9)
        return FormatNumber(value, precision);
    const int places = std::clamp(precision.m_nPlaces, 0, kMaxPlaces);
    const DecimalDigits v = SeventeenDigits(std::fabs(value));
    // Sign, up to 309 digits with a separator for every three, the point
    // and the places.
    std::string text(2 + 309 + 103 + 1 + static_cast<std::size_t>(places), '\0');
    char* p = text.data();
    if (value < 0)
        *p++ = '-';
    p += WriteFixed(p, v, places, precision.m_bCommas);
    text.resize(static_cast<std::size_t>(p - text.data()));
    return text;
}

std::string ShortestText(double value) {
    if (!std::isfinite(value))
        return FormatNumber(value, PrecisionType::Auto, 0, false);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

// The number's value where one rounding gives it exactly: its digits as an
// integer of at most 53 bits, times or divided by a power of ten of at most
// 22, which a double holds exactly, is rounded once by the processor, as
// the exact value would be. "1750", "0.85" and "7.5e3" are read so;
// longer or far larger or smaller numbers go to the library.
std::optional<double> QuickValue(const NumberScan& s) {
    constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;
    // Each of these is a double exactly, so each product on the way is too.
    constexpr auto kTens = Powers<double, 23>(10);
    std::uint64_t digits = 0;
    int count = 0; // digits taken after the leading zeros
    const auto take = [&](const char* from, const char* to) {
        for (const char* d = from; d < to; ++d) {
            if (count == 0 && *d == '0')
                continue;
            if (++count > 16)
                return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*d - '0');
        }
        return true;
    };
    if (!take(s.intBegin, s.intEnd) || !take(s.fracBegin, s.fracEnd) || digits > kExactIntegers)
        return std::nullopt;
    int exponent = 0;
    if (s.expBegin) {
        if (s.expEnd - s.expBegin > 4)
            return std::nullopt;
        for (const char* d = s.expBegin; d < s.expEnd; ++d)
            exponent = exponent * 10 + (*d - '0');
        if (s.expNegative)
            exponent = -exponent;
    }
    exponent -= static_cast<int>(s.fracEnd - s.fracBegin);
    if (digits == 0)
        return 0.0;
    if (exponent < -22 || exponent > 22)
        return std::nullopt;
    const auto value = static_cast<double>(digits);
    const auto scale = kTens[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    return exponent < 0 ? value / scale : value * scale;
}

} // namespace

double ParseNumber(std::string_view text) {
    const NumberScan s = ScanNumber(text);
    if (!s.m_bNumber)
        return 0.0;
    const bool negative = s.m_bNegative;
    const char* const intBegin = s.intBegin;
    const char* const intEnd = s.intEnd;
    const char* const fracBegin = s.fracBegin;
    const char* const fracEnd = s.fracEnd;
    const char* const expBegin = s.expBegin;
    const char* const expEnd = s.expEnd;
    const bool expNegative = s.expNegative;

    if (const std::optional<double> quick = QuickValue(s))
        return negative ? -*quick : *quick;

    // Hand the plain form "int.frac" + "e-exp" to from_chars, which reads it
    // exactly and without regard to the locale.
    std::string plain;
    plain.reserve(static_cast<std::size_t>((intEnd - intBegin) + (fracEnd - fracBegin) +
                                           (expEnd - expBegin) + 4));
    if (intBegin == intEnd)
        plain += '0';
    else
        plain.append(intBegin, intEnd);
    if (fracBegin != fracEnd) {
        plain += '.';
        plain.append(fracBegin, fracEnd);
    }
    if (expBegin) {
        plain += 'e';
        if (expNegative)
            plain += '-';
        plain.append(expBegin, expEnd);
    }

    double value = 0.0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the doubles: infinite when the leading digit's power is
        // positive, else below the smallest double, which reads as 0.
        long long power = 0;
        const char* first = intBegin;
        while (first < intEnd && *first == '0')
            ++first;
        if (first < intEnd) {
            power = intEnd - first - 1;
        } else {
            const char* f = fracBegin;
            while (f < fracEnd && *f == '0')
                ++f;
            power = -(f - fracBegin) - 1;
        }
        long long e = 0;
        for (const char* d = expBegin; d && d < expEnd && e < 1'000'000'000; ++d)
            e = e * 10 + (*d - '0');
        power += expNegative ? -e : e;
        value = power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

} // namespace vorn
