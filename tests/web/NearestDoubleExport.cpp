// The page's modules' nearestDouble, exported from a module of its own for
// the page's tests to set beside the native core's (nearest_doubles.cpp).
#include <cstdint>
#include <string_view>

#include "NearestDouble.h"

extern "C" __attribute__((export_name("torvane_nearest_double"))) double torvane_nearest_double(
    const char* digits, std::uint32_t length, std::int32_t exponent) {
    return torvane::nearestDouble(std::string_view(digits, length), exponent);
}
