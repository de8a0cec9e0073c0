#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/app/data_dir.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the length of a scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Players' saves are in swivel-rally under their data folder; a game that looked anywhere else
// would start from nothing and write defaults over nothing they could find again.
TEST(SaveFolder, StaysWherePlayersSavesAre) {
  struct Case {
    const char* xdg;
    const char* home;
    fs::path override_dir;
    fs::path expected;
  };
  const Case cases[] = {
      {"/xdg", "/home/u", {}, "/xdg/swivel-rally"},
      {nullptr, "/home/u", {}, "/home/u/.local/share/swivel-rally"},
      {"/xdg", "/home/u", "/tmp/run", "/tmp/run"},
  };
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(game::save_folder(c.override_dir), c.expected) << c.expected;
  }
}

}  // namespace
