#pragma once

#include <cstdint>
#include <string_view>

namespace torvane {

// The double nearest to digits × 10^exponent, ties to even: +infinity above
// the largest double, 0 below half the smallest. `digits` are decimal
// digits without leading zeros, at most 801 of them, and the number lies
// within 10^±400.
double nearestDouble(std::string_view digits, std::int64_t exponent);

}  // namespace torvane
