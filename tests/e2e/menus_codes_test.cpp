// Every secret code typed into the real program on its screen, in one run from the title
// through the select screens (only the title reads the save file, so the run must start
// there): each must leave its unlock flag in the save file for good.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "e2e/run_program.h"
#include "engine/storage/value_codec.h"
#include "game/state/save_store.h"

namespace {

const std::string kScript = std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/e2e/menus_codes.script";

eng::Dictionary read_save(const std::filesystem::path& dir) {
  std::ifstream f(dir / game::kSaveFileName, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
  const auto decoded = eng::decode_value_file(bytes);
  if (!decoded || !decoded.value->is_dictionary()) return {};
  return decoded.value->as_dictionary();
}

int64_t flag(const eng::Dictionary& d, const char* key) {
  const eng::Value* v = d.get(key);
  return v && v->is_int() ? v->as_int() : -1;
}

constexpr const char* kFlags[] = {"SecretSeason", "BigChairMode", "SecretChar1", "SecretChar2",
                                  "SecretChar3",  "SecretChar4",  "SecretChar5", "SecretChair"};

TEST(MenusCodes, EachSecretCodeUnlocksForGood) {
  e2e::TempDir dir("menus_codes");
  const std::string common = "--headless --seed 3 --user-data-dir '" + dir.path.string() + "'";
  // A first run on the title writes the save with every unlock off.
  const auto first = e2e::run_swivel(common + " --scene UI/Title --frames 1");
  ASSERT_EQ(first.exit_code, 0) << first.output;
  for (const char* key : kFlags)
    EXPECT_EQ(flag(read_save(dir.path), key), 0) << key << " before any code";

  const auto r = e2e::run_swivel(common + " --input-script '" + kScript + "'");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  for (const char* key : kFlags)
    EXPECT_EQ(flag(read_save(dir.path), key), 1) << key;

  // A later run that starts on the title keeps every unlock.
  const auto again = e2e::run_swivel(common + " --frames 20");
  ASSERT_EQ(again.exit_code, 0) << again.output;
  for (const char* key : kFlags)
    EXPECT_EQ(flag(read_save(dir.path), key), 1) << key << " after a new run";
}

}  // namespace
