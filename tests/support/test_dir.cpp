#include "support/test_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace test_support {

std::filesystem::path fresh_test_dir(std::string_view prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "swivel_" + std::string(prefix) + "_" + info->test_suite_name() + "_" +
                     info->name() + "_" + std::to_string(::getpid());
  // Parameterised tests are called "Cases/Suite.Test/3": one folder, not a tree of them.
  std::replace(name.begin(), name.end(), '/', '_');
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace test_support
