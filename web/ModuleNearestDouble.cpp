// The modules' nearestDouble (NearestDouble.h): the C library's strtod, in
// place of the standard library's from_chars, which brings a table of
// powers of ten and code around it, a third of the page's module, that
// every page start decodes and validates. Both round correctly, so both
// give the same double; strtod's far ends are the same +infinity and 0. The
// module's C library has only the "C" locale, and the text has no point.
#include <cstdlib>
#include <string>

#include "NearestDouble.h"

namespace torvane {

double nearestDouble(std::string_view digits, std::int64_t exponent) {
    std::string text(digits);
    text.push_back('e');
    text.append(std::to_string(exponent));
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace torvane
