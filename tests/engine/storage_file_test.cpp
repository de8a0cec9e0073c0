/*
 * Runs the file helpers against the real file system and the real environment. Each StorageFile
 * test works in a scratch folder of its own, made in SetUp and removed in TearDown, and compares
 * what the helpers report with what is then found on disk. The test of user_data_dir touches no
 * files; it changes environment variables through EnvVar, which puts them back at the end of its
 * scope.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/file_io.h"
#include "engine/storage_bytes.h"

namespace {

namespace fs = std::filesystem;

class StorageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes that run at the same time apart. Clearing the
    // folder first removes what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() /
           ("swivel-storage-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes without atomic_write_file, so the starting state does not depend on the code under
  // test. The stream is a temporary and is closed when the statement ends.
  static void put(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
  }
  static std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }
  // Lists everything in the folder, so a forgotten temporary file shows up. The iteration order is
  // unspecified, which does not matter while one entry is expected.
  std::vector<fs::path> entries() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      out.push_back(e.path().filename());
    return out;
  }

  fs::path dir_;
};

TEST_F(StorageFile, AtomicWriteCreatesThenReplacesAndLeavesNoTemporaryFile) {
  const fs::path p = dir_ / "save.sav";
  ASSERT_TRUE(eng::atomic_write_file(p, bytes("first")));
  ASSERT_TRUE(eng::atomic_write_file(p, bytes("second, longer")));
  const auto r = eng::read_file(p);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(*r.bytes, bytes("second, longer"));
  EXPECT_EQ(entries(), std::vector<fs::path>{"save.sav"});
}

TEST_F(StorageFile, FailedWriteIsReportedAndLeavesTheOldFileIntact) {
  const fs::path p = dir_ / "save.sav";
  put(p, "the player's records");

  // The disk "fills up" in the middle of writing: the file size limit stops the write.
  eng::IoResult w;
  {
    // The limit holds only in this block, so the checks below run with the old one restored, even
    // if the ASSERT leaves early. 64 bytes stop the 4096-byte write partway.
    storage_test::ScopedFileSizeLimit limit(64);
    ASSERT_TRUE(limit.ok());
    w = eng::atomic_write_file(p, std::vector<std::uint8_t>(4096, 'x'));
  }

  EXPECT_FALSE(w);
  EXPECT_NE(w.error.find("save.sav"), std::string::npos) << w.error;
  EXPECT_EQ(*eng::read_file(p).bytes, bytes("the player's records"));
  EXPECT_EQ(entries(), std::vector<fs::path>{"save.sav"});
}

TEST_F(StorageFile, WriteIntoAMissingFolderFailsCleanly) {
  const auto w = eng::atomic_write_file(dir_ / "no-such-folder" / "save.sav", bytes("x"));
  EXPECT_FALSE(w);
  EXPECT_FALSE(w.error.empty());
}

TEST_F(StorageFile, ReadRefusesWhatIsNotAReasonableFile) {
  put(dir_ / "big", std::string(100, 'x'));
  fs::create_directories(dir_ / "folder");
  struct Case {
    const char* name;
    fs::path path;
    std::size_t max;
  };
  for (const Case& c : {Case{"missing", dir_ / "nope", 1000}, Case{"folder", dir_ / "folder", 1000},
                        Case{"too large", dir_ / "big", 99}}) {
    const auto r = eng::read_file(c.path, c.max);
    EXPECT_FALSE(r) << c.name;
    EXPECT_FALSE(r.error.empty()) << c.name;
  }
  // The maximum is inclusive: 100 bytes pass with 100 and fail with 99.
  EXPECT_TRUE(eng::read_file(dir_ / "big", 100));
  EXPECT_FALSE(eng::file_exists(dir_ / "folder"));
  EXPECT_TRUE(eng::file_exists(dir_ / "big"));
}

TEST_F(StorageFile, EnsureDirectoryMakesParents) {
  EXPECT_TRUE(eng::ensure_directory(dir_ / "a" / "b"));
  EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
  put(dir_ / "file", "x");
  // A regular file stands where a parent folder is needed, and that is reported through the return
  // value.
  EXPECT_FALSE(eng::ensure_directory(dir_ / "file" / "c"));
}

// Sets or clears an environment variable for the length of a scope.
class EnvVar {
 public:
  // A null value unsets the variable, which is not the same as setting it to "". The old text is
  // copied first, because the pointer from getenv may not survive setenv.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StorageUserDataDir, FollowsTheBaseDirectoryRules) {
  struct Case {
    const char* name;
    const char* xdg;
    const char* home;
    fs::path override_dir;
    fs::path expected;
  };
  const Case cases[] = {
      {"override wins", "/xdg", "/home/u", "/custom", "/custom"},
      {"XDG_DATA_HOME", "/xdg", "/home/u", {}, "/xdg/some-game"},
      {"relative XDG_DATA_HOME is ignored",
       "rel/dir",
       "/home/u",
       {},
       "/home/u/.local/share/some-game"},
      {"empty XDG_DATA_HOME is ignored", "", "/home/u", {}, "/home/u/.local/share/some-game"},
      {"no XDG_DATA_HOME", nullptr, "/home/u", {}, "/home/u/.local/share/some-game"},
      {"nothing set", nullptr, nullptr, {}, "./some-game"},
  };
  for (const Case& c : cases) {
    // Both variables are set for every case and restored at the end of each pass, so no case sees
    // the values of the one before or of the machine.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(eng::user_data_dir("some-game", c.override_dir), c.expected) << c.name;
  }
}

}  // namespace
