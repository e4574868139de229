/*
 * Initialises GoogleTest from the command line, then runs only the selected tests.
 */
#include <gtest/gtest.h>

#include "SelectedTests.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return torvane::testing::runSelectedTests();
}
