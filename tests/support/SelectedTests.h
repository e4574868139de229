#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace torvane::testing {

// GoogleTest's filter patterns: '*' any run of characters, '?' any one.
inline bool matchesPattern(const char* name, const char* pattern) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') return matchesPattern(name, pattern + 1) || (*name != '\0' && matchesPattern(name + 1, pattern));
    return *name != '\0' && (*pattern == '?' || *pattern == *name) && matchesPattern(name + 1, pattern + 1);
}

// The positive patterns of a --gtest_filter value (those before a '-') that
// match no test of this program.
inline std::vector<std::string> patternsMatchingNoTest(const std::string& filter) {
    const std::string positive = filter.substr(0, filter.find('-'));
    std::vector<std::string> unmatched;
    std::size_t start = 0;
    while (start <= positive.size()) {
        const std::size_t end = std::min(positive.find(':', start), positive.size());
        const std::string pattern = positive.substr(start, end - start);
        start = end + 1;
        if (pattern.empty()) continue;
        bool matched = false;
        const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
        for (int s = 0; s < tests.total_test_suite_count() && !matched; ++s) {
            const ::testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count() && !matched; ++t) {
                const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
                matched = matchesPattern(name.c_str(), pattern.c_str());
            }
        }
        if (!matched) unmatched.push_back(pattern);
    }
    return unmatched;
}

// Runs the tests the command line selected, after InitGoogleTest. A run
// whose filter names a pattern that matches no test fails before any test
// runs: GoogleTest 1.12 passes a run that selects nothing, so a renamed suite
// would silently empty a run meant for it (and the checks in it that the
// run's display setting took).
inline int runSelectedTests() {
    const std::vector<std::string> unmatched = patternsMatchingNoTest(GTEST_FLAG_GET(filter));
    for (const std::string& pattern : unmatched) {
        std::fprintf(stderr, "The filter pattern %s matches no test of this program.\n", pattern.c_str());
    }
    if (!unmatched.empty()) return 1;
    return RUN_ALL_TESTS();
}

}  // namespace torvane::testing
