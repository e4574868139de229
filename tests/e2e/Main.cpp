// The end-to-end suite, which can also stand in as a tiny probe: started as
// `e2e_tests --report-code-page FILE` it writes its ANSI code page to FILE,
// so a test can see which code page a program started the same way gets.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "SelectedTests.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--report-code-page") == 0) {
        std::FILE* const file = std::fopen(argv[2], "w");
        if (file == nullptr) return 1;
        std::fprintf(file, "%u", GetACP());
        return std::fclose(file) == 0 ? 0 : 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return torvane::testing::runSelectedTests();
}
