// numberToText on arbitrary doubles: at most 20 bytes of the allowed
// characters, and for finite values the text reads back as the double nearest
// to the value rounded half away from zero to 17, then to 13 digits. With 17
// digits, the text holds exactly the digits and the power of ten of the value
// rounded half away from zero to 17 digits.
//
// The expected value is built apart from the product code: glibc's printf
// writes the exact decimal expansion (767 digits are always enough, so it
// rounds nothing), the roundings are done here on that digit string, and
// strtod reads the result.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NumberText.h"

#include "FuzzCheck.h"

namespace {

using torvane::fuzz::fail;

[[noreturn]] void fail(double value, const std::string& text, const char* what) {
    fprintf(stderr, "%a -> \"%s\": ", value, text.c_str());
    fail(what);
}

// digits[0..keep) rounded half away from zero on digit `keep`; returns true on
// a carry out of the first digit (the digits then read 1000…).
bool roundHalfUp(std::string& digits, std::size_t keep) {
    const bool up = digits[keep] >= '5';
    digits.erase(keep);
    if (!up) return false;
    std::size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        return true;
    }
    ++digits[i - 1];
    return false;
}

// The exact decimal expansion of a positive finite double: its significant
// digits and the power of ten of the first.
struct Expansion {
    std::string digits;
    int exponent;
};

Expansion exactExpansion(double magnitude) {
    char exact[800];
    snprintf(exact, sizeof exact, "%.766e", magnitude);
    char* e = std::strchr(exact, 'e');
    Expansion expansion{std::string(1, exact[0]), std::atoi(e + 1)};
    expansion.digits.append(exact + 2, e);
    return expansion;
}

double expectedReadBack(Expansion expansion) {
    if (roundHalfUp(expansion.digits, 17)) ++expansion.exponent;
    if (roundHalfUp(expansion.digits, 13)) ++expansion.exponent;
    const std::string decimal = expansion.digits + "e" + std::to_string(expansion.exponent - 12);
    return std::strtod(decimal.c_str(), nullptr);
}

// The significant digits of a text such as "-0.00123", "1234.5" or
// "1.25e+020" without trailing zeros, and the power of ten of the first.
Expansion writtenDigits(const std::string& text) {
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    Expansion written{"", e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1)};
    int beforePoint = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] < '0' || mantissa[i] > '9') continue;
        if (written.digits.empty() && mantissa[i] == '0') {
            if (i > point) --written.exponent;  // a leading zero after the point
            continue;
        }
        written.digits.push_back(mantissa[i]);
        if (i < point) ++beforePoint;
    }
    written.exponent += beforePoint - 1;
    while (written.digits.size() > 1 && written.digits.back() == '0') written.digits.pop_back();
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::string text = torvane::numberToText(value);

    if (text.empty() || text.size() > 20) fail(value, text, "length outside 1..20");
    for (const char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || std::strchr("-+.e#INFD", c) != nullptr;
        if (!allowed || c == '\0') fail(value, text, "character outside the allowed set");
    }
    if (std::isnan(value)) {
        if (text != "-1.#IND") fail(value, text, "not-a-number");
        return 0;
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "1.#INF" : "-1.#INF")) fail(value, text, "infinity");
        return 0;
    }
    if (value == 0) {
        if (text != "0") fail(value, text, "zero");
        return 0;
    }
    const double back = torvane::textToNumber(text);
    const Expansion exact = exactExpansion(std::fabs(value));
    const double expected = std::copysign(expectedReadBack(exact), value);
    if (std::memcmp(&back, &expected, sizeof back) != 0) fail(value, text, "reads back as the wrong double");

    Expansion seventeen = exact;
    if (roundHalfUp(seventeen.digits, 17)) ++seventeen.exponent;
    while (seventeen.digits.size() > 1 && seventeen.digits.back() == '0') seventeen.digits.pop_back();
    const std::string full = torvane::numberToText(value, 17);
    const Expansion written = writtenDigits(full);
    if (written.digits != seventeen.digits || written.exponent != seventeen.exponent ||
        (full[0] == '-') != (value < 0)) {
        fail(value, full, "17 digits other than the exact value's");
    }
    return 0;
}
