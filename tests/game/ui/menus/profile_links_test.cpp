// The title's link list from data/profile_links.json, when what stands there is not that file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/ui/menus/link_button.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

// Each entry must give an empty list and a message naming both the file and the reason, without
// throwing or hanging.
TEST(ProfileLinkFiles, AnythingButTheListGivesOneLineAndNoLinks) {
  const fs::path dir = test_support::fresh_test_dir("profile_links");
  fs::create_directories(dir / "folder.json");
  // Opening a pipe for reading normally waits for a writer, and there is none here, so the loader
  // has to look at the kind of file first or the test would hang.
  ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
  auto put = [&](const char* name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader reads it.
    std::ofstream(dir / name, std::ios::binary) << text;
  };
  // This and the nested lists below are well-formed JSON, so only the size or the depth can be the
  // reason to refuse them.
  put("huge.json", "{\"Instagram\": \"https://a.example/" + std::string(100'000, 'x') + "\"}");
  put("deep.json", std::string(1000, '[') + std::string(1000, ']'));
  put("list.json", "[\"https://a.example/\"]");
  // The doubled backslash leaves an escape in the file, which becomes a real line break once the
  // JSON is decoded.
  put("long_address.json", "{\"Instagram\": \"https://a.example/" + std::string(5000, 'x') +
                               "\", " + "\"Itchio\": \"https://b.example/\\nrm -rf\"}");
  struct Case {
    const char* file;
    const char* mention;
    size_t lines;  // on stderr
  };
  const Case cases[] = {
      {"missing.json", "cannot be opened", 1}, {"folder.json", "folder", 1},
      {"pipe.json", "not a regular file", 1},  {"huge.json", "more than", 1},
      {"deep.json", "nests deeper", 1},        {"list.json", "not a JSON object", 1},
      {"long_address.json", "Instagram", 5},  // every service named once, none kept
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const auto links = game::load_profile_links((dir / c.file).string());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(links.empty()) << c.file;
    EXPECT_NE(err.find(c.file), std::string::npos) << err;
    EXPECT_NE(err.find(c.mention), std::string::npos) << c.file << ": " << err;
    // The count is exact, so a line break from an address that was printed as it stands would show
    // up as an extra line.
    EXPECT_EQ(size_t(std::count(err.begin(), err.end(), '\n')), c.lines) << err;
  }
  fs::remove_all(dir);
}

}  // namespace
