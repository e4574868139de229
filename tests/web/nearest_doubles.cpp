// The native core's nearestDouble, for setting beside the page's modules'
// (tests/web/NearestDoubleExport.cpp), which read decimal numbers otherwise.
//
//   nearest_doubles < CASES
//
// One case a line: decimal digits without leading zeros, a space, and a
// decimal exponent. For each one line: the bits of the double, in 16 hex
// digits. A line that is no case stops the tool with exit status 1, naming
// the line.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "NearestDouble.h"

int main() {
    std::string line;
    for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
        std::istringstream fields(line);
        std::string digits;
        std::int64_t exponent = 0;
        if (!(fields >> digits >> exponent) || digits.empty() || digits.front() == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            std::cerr << "nearest_doubles: line " << number << " is no case\n";
            return 1;
        }
        const double value = torvane::nearestDouble(digits, exponent);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        std::printf("%016" PRIx64 "\n", bits);
    }
    return 0;
}
