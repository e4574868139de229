/*
 * Rebuilds the digits and exponent as a text such as "125e-2" and lets from_chars round it to the
 * nearest double. When from_chars reports out of range, the sign of the scientific exponent
 * chooses infinity or zero.
 */
#include "NearestDouble.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace torvane {

// Locale-free, by the standard library's from_chars.
double nearestDouble(std::string_view digits, std::int64_t exponent) {
    std::string text(digits);
    text.push_back('e');
    text.append(std::to_string(exponent));
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // The power of ten of the leading digit; for example, digits "125" with exponent -2 give
        // 0.
        const std::int64_t scientific = exponent + static_cast<std::int64_t>(digits.size()) - 1;
        value = scientific > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace torvane
