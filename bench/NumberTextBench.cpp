// numberToText against snprintf("%.13g") and textToNumber against strtod, on
// the same inputs: sleep times as the program computes them, doubles of every
// binade, and ties of the first rounding to 17 digits.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "NumberText.h"

namespace {

// Each generator yields this many inputs, and every benchmark cycles through them by an index
// taken modulo the size.
constexpr std::size_t kInputs = 4096;

std::vector<double> sleepTimes() {
    // A fixed seed gives the same inputs on every run. For example, 22 hours and 30 minutes give
    // 22·3600 + 30·60 = 81000.
    std::mt19937_64 random(1);
    std::vector<double> values;
    while (values.size() < kInputs) {
        // Mostly whole hours and minutes, now and then a decimal fraction.
        const double hours = static_cast<double>(random() % 24);
        // One time in eight, the minutes are hundredths below 60. For example, 4550 / 100 = 45.5
        // minutes adds 2730 seconds.
        const double minutes = random() % 8 == 0 ? static_cast<double>(random() % 6000) / 100.0
                                                 : static_cast<double>(random() % 60);
        values.push_back(hours * 3600.0 + minutes * 60.0);
    }
    return values;
}

std::vector<double> anyDoubles() {
    std::mt19937_64 random(2);
    std::vector<double> values;
    while (values.size() < kInputs) {
        // Random 64-bit patterns read as doubles make every exponent about equally likely. NaN and
        // infinity patterns are dropped.
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// Doubles whose exact value has 18 significant digits, the last a 5: the
// rounding to 17 digits is a tie that only the exact expansion decides.
// m / 2^k has 18 digits when m·5^k does.
std::vector<double> ties() {
    std::mt19937_64 random(4);
    std::vector<double> values;
    while (values.size() < kInputs) {
        // k runs from 2 to 25. low and high bound m so that m·5^k has 18 digits, while the 2^53
        // cap keeps m an exact double. For example, k = 2 gives low 4e15, and high is capped at
        // 2^53.
        const int k = 2 + static_cast<int>(random() % 24);
        const double low = std::ceil(1e17 / std::pow(5.0, k));
        const double high = std::min(std::floor(1e18 / std::pow(5.0, k)), 0x1p53);
        // Skips a k whose range holds no integer.
        if (low >= high) continue;
        const auto m = static_cast<std::uint64_t>(low) + random() % static_cast<std::uint64_t>(high - low);
        // Because m | 1 is odd, m / 2^k has exactly k fractional digits, the last of them a 5.
        values.push_back(std::ldexp(static_cast<double>(m | 1), -k));
    }
    return values;
}

std::vector<std::string> sleepTexts() {
    std::mt19937_64 random(3);
    // Short texts of the kind typed into the hour and minute fields, fractions included.
    const char* const typed[] = {"0", "6", "22", "30", "59", "7.5", "0.25", "23"};
    std::vector<std::string> texts;
    while (texts.size() < kInputs) texts.emplace_back(typed[random() % 8]);
    return texts;
}

std::vector<std::string> anyTexts() {
    std::vector<std::string> texts;
    char buffer[40];
    for (const double value : anyDoubles()) {
        // 15 significant digits give long decimal texts, with exponents where %g chooses them.
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        texts.emplace_back(buffer);
    }
    return texts;
}

template <std::vector<double> (*Inputs)()>
void numberToText(benchmark::State& state) {
    const std::vector<double> values = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps each result alive, so the conversion cannot be removed as unused.
        benchmark::DoNotOptimize(torvane::numberToText(values[i++ % values.size()]));
    }
}

template <std::vector<double> (*Inputs)()>
void snprintf13g(benchmark::State& state) {
    const std::vector<double> values = Inputs();
    std::size_t i = 0;
    // 32 bytes hold any %.13g output, for example "-1.234567890123e-308", which is 20 characters.
    char buffer[32];
    for (auto _ : state) {
        // Into a std::string as numberToText returns one.
        std::snprintf(buffer, sizeof buffer, "%.13g", values[i++ % values.size()]);
        benchmark::DoNotOptimize(std::string(buffer));
    }
}

template <std::vector<std::string> (*Inputs)()>
void textToNumber(benchmark::State& state) {
    const std::vector<std::string> texts = Inputs();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(torvane::textToNumber(texts[i++ % texts.size()]));
}

template <std::vector<std::string> (*Inputs)()>
void strtod(benchmark::State& state) {
    const std::vector<std::string> texts = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        // With no end pointer, the text is parsed without reporting where parsing stopped.
        benchmark::DoNotOptimize(std::strtod(texts[i++ % texts.size()].c_str(), nullptr));
    }
}

// Each pair times the program's routine against the standard one on the same inputs.
BENCHMARK_TEMPLATE(numberToText, sleepTimes)->Name("numberToText/sleep");
BENCHMARK_TEMPLATE(snprintf13g, sleepTimes)->Name("snprintf%.13g/sleep");
BENCHMARK_TEMPLATE(numberToText, anyDoubles)->Name("numberToText/any");
BENCHMARK_TEMPLATE(snprintf13g, anyDoubles)->Name("snprintf%.13g/any");
BENCHMARK_TEMPLATE(numberToText, ties)->Name("numberToText/ties");
BENCHMARK_TEMPLATE(snprintf13g, ties)->Name("snprintf%.13g/ties");
BENCHMARK_TEMPLATE(textToNumber, sleepTexts)->Name("textToNumber/sleep");
BENCHMARK_TEMPLATE(strtod, sleepTexts)->Name("strtod/sleep");
BENCHMARK_TEMPLATE(textToNumber, anyTexts)->Name("textToNumber/any");
BENCHMARK_TEMPLATE(strtod, anyTexts)->Name("strtod/any");

}  // namespace
