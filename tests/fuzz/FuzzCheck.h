#pragma once

#include <cstdio>
#include <cstdlib>

namespace torvane::fuzz {

// A broken invariant: named on stderr, then abort() so libFuzzer keeps the
// input as a reproducer.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

inline void check(bool condition, const char* what) {
    if (!condition) fail(what);
}

}  // namespace torvane::fuzz
