/*
 * Measures milliseconds since construction on the performance counter, and gives the median of a
 * set of timings.
 */
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace torvane::testing {

// Elapsed time on the performance counter.
class Stopwatch {
public:
    Stopwatch() { QueryPerformanceCounter(&start_); }
    double milliseconds() const {
        LARGE_INTEGER now{}, frequency{};
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
               static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER start_{};
};

// Takes a copy, so the caller's order is kept; an empty set gives 0, and an even count averages
// the middle two: {4,1,3,2} sorts to 1,2,3,4 and gives 2.5.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace torvane::testing
