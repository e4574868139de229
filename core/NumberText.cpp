#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "NearestDouble.h"

namespace torvane {

namespace {

// Two-byte GBK characters that stand for a one-byte character.
struct FoldedPair {
    unsigned char lead;
    unsigned char trail;
    char folded;
};
constexpr std::array<FoldedPair, 4> kFoldedPairs{{
    {0xA1, 0xA1, ' '},  // ideographic space
    {0xA1, 0xAB, '~'},  // full-width tilde
    {0xA1, 0xEE, '*'},  // white star
    {0xA1, 0xEF, '*'},  // black star
}};
// Lead byte of the full-width forms of 0x21..0x7E, which sit at 0xA1..0xFE.
constexpr unsigned char kFullWidthLead = 0xA3;

std::optional<char> foldPair(unsigned char lead, unsigned char trail) {
    if (lead == kFullWidthLead && trail >= 0xA1 && trail <= 0xFE) {
        return static_cast<char>(trail - 0x80);
    }
    for (const FoldedPair& pair : kFoldedPairs) {
        if (pair.lead == lead && pair.trail == trail) return pair.folded;
    }
    return std::nullopt;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// More significant digits than any double needs to be rounded correctly
// (767); digits beyond are replaced by one sticky digit.
constexpr std::size_t kMaxDigits = 800;
// Exponents are summed in 64 bits; anything beyond this is far outside the
// range of a double either way.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// A decimal number: value = digits × 10^exponent, digits without leading zeros.
struct Decimal {
    bool negative = false;
    bool hasDigit = false;
    std::string digits;
    std::int64_t exponent = 0;
    bool sticky = false;  // a non-zero digit was dropped beyond kMaxDigits

    void addDigit(char c, bool afterPoint) {
        hasDigit = true;
        if (digits.size() < kMaxDigits) {
            if (!digits.empty() || c != '0') digits.push_back(c);
            if (afterPoint) --exponent;
        } else {
            if (!afterPoint) ++exponent;
            sticky = sticky || c != '0';
        }
    }
};

// Reads [sign] mantissa [exponent] from the start of an ASCII text.
Decimal scanNumber(std::string_view s) {
    Decimal number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.negative = s[i++] == '-';
    while (i < s.size() && isDigit(s[i])) number.addDigit(s[i++], false);
    if (i < s.size() && s[i] == '.' &&
        (number.hasDigit || (i + 1 < s.size() && isDigit(s[i + 1])))) {
        ++i;
        while (i < s.size() && isDigit(s[i])) number.addDigit(s[i++], true);
    }
    if (!number.hasDigit || i >= s.size()) return number;

    const char letter = s[i];
    if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D') return number;
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
    if (j >= s.size() || !isDigit(s[j])) return number;  // the letter is not part of it
    std::int64_t exponent = 0;
    for (; j < s.size() && isDigit(s[j]); ++j) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (s[j] - '0');
    }
    number.exponent += negativeExponent ? -exponent : exponent;
    return number;
}

double signedValue(bool negative, double magnitude) { return negative ? -magnitude : magnitude; }

// Short numbers, such as every hour and minute typed by hand: up to 15 digits
// are an integer below 2^53 and powers of ten up to 10^22 are exact doubles,
// so a single multiplication or division rounds the value correctly.
static_assert(FLT_EVAL_METHOD == 0, "the quick path needs arithmetic in double precision");
std::optional<double> quickMagnitude(const Decimal& number) {
    constexpr std::array<double, 23> kPowersOfTen{
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::int64_t kLargestPower = kPowersOfTen.size() - 1;
    if (number.digits.size() > 15 || number.sticky || number.exponent < -kLargestPower ||
        number.exponent > kLargestPower) {
        return std::nullopt;
    }
    std::uint64_t mantissa = 0;
    for (const char c : number.digits) mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    const auto value = static_cast<double>(mantissa);
    const double power = kPowersOfTen[static_cast<std::size_t>(std::abs(number.exponent))];
    return number.exponent < 0 ? value / power : value * power;
}

}  // namespace

Text foldFullWidth(std::string_view text) {
    Text folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            folded.push_back(text[i++]);
            continue;
        }
        if (i + 1 == text.size()) break;  // a lead byte without its partner
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        if (const auto one = foldPair(byte, trail)) {
            folded.push_back(*one);
        } else {
            folded.append(text.substr(i, 2));
        }
        i += 2;
    }
    return folded;
}

double textToNumber(std::string_view text) {
    const Text folded = foldFullWidth(text);
    std::size_t start = 0;
    while (start < folded.size() && isBlank(folded[start])) ++start;

    Decimal number = scanNumber(std::string_view(folded).substr(start));
    if (!number.hasDigit) return 0.0;
    if (number.digits.empty()) return signedValue(number.negative, 0.0);
    if (const auto quick = quickMagnitude(number)) return signedValue(number.negative, *quick);
    if (number.sticky) {
        number.digits.push_back('1');
        --number.exponent;
    }

    // Decide far-out magnitudes here so that nearestDouble only sees
    // exponents of a few hundred.
    const std::int64_t scientific =
        number.exponent + static_cast<std::int64_t>(number.digits.size()) - 1;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (scientific > 400) return signedValue(number.negative, kInfinity);
    if (scientific < -400) return signedValue(number.negative, 0.0);
    return signedValue(number.negative, nearestDouble(number.digits, number.exponent));
}

namespace {

// Rounds a digit string half away from zero to its first `keep` digits; a
// carry out of the first digit adds one to the decimal exponent.
void roundDigits(std::string& digits, std::size_t keep, int& exponent) {
    const bool up = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.front() = '1';  // 99…9 became 100…0
    ++exponent;
}

void trimTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

constexpr int kSignificantDigits = 13;

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "the exact digits are read from the bits of an IEEE double");

// 5^0 to 5^13, the largest power of five in 32 bits.
constexpr std::array<std::uint32_t, 14> kPowersOfFive{
    1,       5,        25,        125,        625,        3125,        15625,
    78125,   390625,   1953125,   9765625,    48828125,   244140625,   1220703125};
constexpr int kLargestFivePower = static_cast<int>(kPowersOfFive.size()) - 1;

// A natural number in 32-bit limbs, least significant first, with room for
// the largest one the scaling below makes: a significand below 2^53 times
// 5^341, for the smallest subnormals (845 bits). A significand shifted left
// for the largest magnitudes stays below 2^734.
class Natural {
public:
    explicit Natural(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> kLimbBits);
        size_ = 2;
        trim();
    }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            carry += std::uint64_t{limbs_[i]} * factor;
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= kLimbBits;
        }
        if (carry != 0) push(static_cast<std::uint32_t>(carry));
    }

    // Divides, dropping the remainder.
    void divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = size_; i-- > 0;) {
            remainder = remainder << kLimbBits | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(remainder / divisor);
            remainder %= divisor;
        }
        trim();
    }

    void shiftLeft(unsigned bits) {
        const unsigned part = bits % kLimbBits;
        if (part != 0) {
            const std::uint32_t top = limbs_[size_ - 1] >> (kLimbBits - part);
            for (std::size_t i = size_ - 1; i > 0; --i) {
                limbs_[i] = limbs_[i] << part | limbs_[i - 1] >> (kLimbBits - part);
            }
            limbs_[0] <<= part;
            if (top != 0) push(top);
        }
        const std::size_t whole = bits / kLimbBits;
        assert(size_ + whole <= kCapacity);
        std::copy_backward(limbs_.begin(), limbs_.begin() + size_, limbs_.begin() + size_ + whole);
        std::fill_n(limbs_.begin(), whole, 0);
        size_ += whole;
    }

    // Shifts right, dropping the bits shifted out.
    void shiftRight(unsigned bits) {
        const std::size_t whole = bits / kLimbBits;
        if (whole >= size_) {
            *this = Natural(0);
            return;
        }
        std::copy(limbs_.begin() + whole, limbs_.begin() + size_, limbs_.begin());
        size_ -= whole;
        const unsigned part = bits % kLimbBits;
        if (part != 0) {
            for (std::size_t i = 0; i + 1 < size_; ++i) {
                limbs_[i] = limbs_[i] >> part | limbs_[i + 1] << (kLimbBits - part);
            }
            limbs_[size_ - 1] >>= part;
        }
        trim();
    }

    // The number, which the caller knows to be below 2^64.
    std::uint64_t value() const {
        assert(size_ <= 2);
        return size_ == 2 ? std::uint64_t{limbs_[1]} << kLimbBits | limbs_[0] : limbs_[0];
    }

private:
    static constexpr unsigned kLimbBits = 32;
    static constexpr std::size_t kCapacity = (845 + kLimbBits - 1) / kLimbBits;

    void push(std::uint32_t limb) {
        assert(size_ < kCapacity);
        limbs_[size_++] = limb;
    }

    void trim() {
        while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
    }

    // The count first, so that writing past the limbs runs past the object.
    std::size_t size_ = 1;
    std::array<std::uint32_t, kCapacity> limbs_{};
};

// floor(significand · 2^power · 10^scale), which the caller knows to be below
// 2^64. 10^scale is 5^scale · 2^scale: the fives multiply or divide, the twos
// join the shift. Taking the floor of a floor on the way changes nothing.
std::uint64_t scaledFloor(std::uint64_t significand, int power, int scale) {
    // The whole steps by a constant, which the compiler turns into a
    // multiplication where it divides.
    constexpr std::uint32_t kStep = kPowersOfFive[kLargestFivePower];
    Natural number(significand);
    int fives = std::max(scale, 0);
    for (; fives >= kLargestFivePower; fives -= kLargestFivePower) number.multiply(kStep);
    if (fives > 0) number.multiply(kPowersOfFive[static_cast<std::size_t>(fives)]);
    const int shift = power + scale;
    if (shift >= 0) {
        number.shiftLeft(static_cast<unsigned>(shift));
    } else {
        number.shiftRight(static_cast<unsigned>(-shift));
    }
    fives = std::max(-scale, 0);
    for (; fives >= kLargestFivePower; fives -= kLargestFivePower) number.divide(kStep);
    if (fives > 0) number.divide(kPowersOfFive[static_cast<std::size_t>(fives)]);
    return number.value();
}

// floor(log10(2^power)) for |power| up to 2620: 315653 / 2^20 lies close
// enough to log10(2) that the product never steps over an integer there.
int floorLog10OfPowerOfTwo(int power) {
    const std::int64_t product = std::int64_t{power} * 315653;
    constexpr std::int64_t kScale = std::int64_t{1} << 20;
    return static_cast<int>(product >= 0 ? product / kScale : -((-product + kScale - 1) / kScale));
}

// The last `count` decimal digits of `value`, leading zeros included.
void writeDigits(std::uint64_t value, char* digits, std::size_t count) {
    for (std::size_t i = count; i-- > 0; value /= 10) digits[i] = static_cast<char>('0' + value % 10);
}

// The exact value rounded half away from zero to 17 significant digits.
// Half away from zero rounds up exactly when the 18th exact digit is 5 or
// more, whatever follows it, so the first 18 digits of the exact value,
// truncated, decide it: the floor of the value scaled to 18 digits.
std::string roundedToSeventeen(double magnitude, int& exponent) {
    // Whole numbers below 2^53, such as most times of day, have at most 16
    // digits and are exact as integers.
    if (magnitude < 0x1p53 && std::trunc(magnitude) == magnitude) {
        const auto whole = static_cast<std::uint64_t>(magnitude);
        std::size_t count = 1;
        for (std::uint64_t rest = whole; rest >= 10; rest /= 10) ++count;
        std::string digits(17, '0');
        writeDigits(whole, digits.data(), count);
        exponent = static_cast<int>(count) - 1;
        return digits;
    }

    // magnitude = significand · 2^power, with 2^52 ≤ significand < 2^53
    // (subnormals shifted up to that).
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
    const auto biasedExponent = static_cast<int>(bits >> 52);
    std::uint64_t significand = bits & (kHiddenBit - 1);
    int power = -1074;
    if (biasedExponent != 0) {
        significand |= kHiddenBit;
        power = biasedExponent - 1075;
    }
    while (significand < kHiddenBit) {
        significand <<= 1;
        --power;
    }

    // 10^first ≤ 2^(power+52) ≤ magnitude < 2^(power+53) < 10^(first+2): the
    // value scaled by 10^(17-first) has 18 or 19 digits before the point.
    int first = floorLog10OfPowerOfTwo(power + 52);
    std::uint64_t leading = scaledFloor(significand, power, 17 - first);
    constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000;
    if (leading >= kEighteenDigits) {
        leading /= 10;
        ++first;
    }
    std::string digits(18, '0');
    writeDigits(leading, digits.data(), digits.size());
    exponent = first;
    roundDigits(digits, 17, exponent);
    return digits;
}

}  // namespace

std::string numberToText(double value) { return numberToText(value, kSignificantDigits); }

std::string numberToText(double value, int significantDigits) {
    const int precision = std::clamp(significantDigits, 1, 17);
    if (value == 0.0) return "0";
    if (std::isnan(value)) return "-1.#IND";
    if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";

    int exponent = 0;
    std::string digits = roundedToSeventeen(std::fabs(value), exponent);
    roundDigits(digits, static_cast<std::size_t>(precision), exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= precision) {
        std::string fraction = digits.substr(1);
        trimTrailingZeros(fraction);
        text.push_back(digits[0]);
        if (!fraction.empty()) text.append(".").append(fraction);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text.push_back('e');
        text.push_back(exponent < 0 ? '-' : '+');
        text.push_back(static_cast<char>('0' + magnitude / 100));
        text.push_back(static_cast<char>('0' + magnitude / 10 % 10));
        text.push_back(static_cast<char>('0' + magnitude % 10));
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        std::string fraction = digits.substr(integerDigits);
        trimTrailingZeros(fraction);
        text.append(digits, 0, integerDigits);
        if (!fraction.empty()) text.append(".").append(fraction);
    } else {
        trimTrailingZeros(digits);
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    }
    return text;
}

}  // namespace torvane
