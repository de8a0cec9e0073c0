#pragma once

#include <filesystem>
#include <string_view>

namespace test_support {

// An empty folder in the temp folder for the running test alone: named after the test and this
// process, so the same test run at the same time by another program, checkout or developer on
// this machine never writes into it. The test removes it when done.
std::filesystem::path fresh_test_dir(std::string_view prefix);

}  // namespace test_support
