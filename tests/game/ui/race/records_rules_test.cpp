/*
 * Checks the rules by which a finished race enters the records: which table and slot a result
 * belongs to, when it replaces the stored one, and how it is saved and shown. Offers are whole
 * numbers, with times in hundredths, while the store keeps times as real seconds, so the tests
 * cover the conversion in both directions. The tests that use the store get one in a fresh folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/state/save_store.h"
#include "game/ui/race/records.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;
using game::RecordKind;

struct RecordsTest : ::testing::Test {
  fs::path dir;
  std::unique_ptr<game::SaveStore> store;
  void SetUp() override {
    dir = test_support::fresh_test_dir("records");
    store = std::make_unique<game::SaveStore>(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(RecordsTest, TablesAndSlotsByKindTrackAndLaps) {
  // Best laps share one table with a slot per track, whereas best totals have a table per track
  // with a slot per lap count. Tracks run from 0 to 11, and any other gives an empty name.
  EXPECT_EQ(game::record_table(RecordKind::BestLap, 3), "Round_Records");
  EXPECT_EQ(game::record_table(RecordKind::BestTotal, 0), "Track1Records");
  EXPECT_EQ(game::record_table(RecordKind::BestTotal, 11), "Track12Records");
  EXPECT_EQ(game::record_table(RecordKind::Sweets, 2), "Sweets_Records");
  EXPECT_EQ(game::record_table(RecordKind::Eggs, 12), "");
  EXPECT_EQ(game::record_table(RecordKind::Presents, -1), "");
  // Lap counts 1 to 10 map to slots 0 to 9; outside that range there is no slot.
  EXPECT_EQ(game::record_slot(RecordKind::BestTotal, 0, 3), 2u);
  EXPECT_EQ(game::record_slot(RecordKind::BestTotal, 0, 10), 9u);
  EXPECT_EQ(game::record_slot(RecordKind::BestTotal, 0, 11), std::nullopt);
  EXPECT_EQ(game::record_slot(RecordKind::BestTotal, 0, 0), std::nullopt);
  // Laps play no part in this kind, so 0 is accepted and the slot is the track.
  EXPECT_EQ(game::record_slot(RecordKind::BestLap, 4, 0), 4u);
}

TEST_F(RecordsTest, ReplaceRules) {
  struct Case {
    const char* what;
    RecordKind kind;
    double stored;
    int64_t offered;  // hundredths for times, counts otherwise
    bool replaces;
  };
  const Case cases[] = {
      {"faster lap", RecordKind::BestLap, 40.0, 3999, true},
      {"equal lap", RecordKind::BestLap, 40.0, 4000, false},
      {"slower lap", RecordKind::BestLap, 40.0, 4001, false},
      {"stored real equal to offered hundredths", RecordKind::BestLap, 4.14, 414, false},
      {"faster total", RecordKind::BestTotal, 9999.0, 11750, true},
      {"equal total", RecordKind::BestTotal, 117.5, 11750, false},
      {"more eggs", RecordKind::Eggs, 5, 6, true},
      {"equal eggs", RecordKind::Eggs, 5, 5, false},
      {"zero score on an untouched slot", RecordKind::Sweets, 0, 0, false},
      {"negative score", RecordKind::Sweets, 0, -3, false},
      {"fewer presents", RecordKind::Presents, 7, 6, false},
  };
  // A time must be lower and a count higher to replace the old entry; a tie keeps the old holder.
  // The stored 4.14 ties with 414 because the comparison is made in hundredths, free of binary
  // fractions.
  for (const Case& c : cases) {
    const std::string table = game::record_table(c.kind, 1);
    const size_t slot = *game::record_slot(c.kind, 1, 3);
    // Seeding the slot anew keeps a case from seeing the result of an earlier one of the same
    // kind.
    ASSERT_TRUE(store->set_record(table, slot, "old", eng::Value(c.stored)));
    EXPECT_EQ(game::offer_record(*store, c.kind, 1, 3, "new", c.offered), c.replaces) << c.what;
    const game::RecordPair after = store->record(table, slot);
    EXPECT_EQ(after.holder, c.replaces ? "new" : "old") << c.what;
    if (c.replaces)
      EXPECT_EQ(game::stored_record_value(after, c.kind), c.offered) << c.what;
    else
      EXPECT_DOUBLE_EQ(after.value, c.stored) << c.what;
  }
}

TEST_F(RecordsTest, TimesAreStoredAsSecondsAndCountsAsWholeNumbers) {
  ASSERT_TRUE(game::offer_record(*store, RecordKind::BestLap, 0, 3, "Ann", 3850));
  const eng::Value* lap = store->save_dict.get("Round_Records");
  ASSERT_TRUE(lap);
  const eng::Value& pair = lap->as_array()[0];
  // A pair holds the name first and the value second; 3850 hundredths must arrive as the real
  // number 38.5.
  EXPECT_TRUE(pair.as_array()[1].is_real());
  EXPECT_DOUBLE_EQ(pair.as_array()[1].as_real(), 38.5);
  ASSERT_TRUE(game::offer_record(*store, RecordKind::Eggs, 0, 3, "", 12));
  const eng::Value& eggs = store->save_dict.get("Egg_Records")->as_array()[0];
  EXPECT_TRUE(eggs.as_array()[1].is_int());
  EXPECT_EQ(eggs.as_array()[1].as_int(), 12);
  EXPECT_EQ(eggs.as_array()[0].as_string(), "");
}

TEST_F(RecordsTest, OutOfRangeTrackOrLapsChangesNothing) {
  // One hundredth and 99 eggs are strong offers, so the refusal comes from the range and not from
  // the comparison.
  EXPECT_FALSE(game::offer_record(*store, RecordKind::BestLap, 12, 3, "x", 1));
  EXPECT_FALSE(game::offer_record(*store, RecordKind::BestTotal, 0, 11, "x", 1));
  EXPECT_FALSE(game::offer_record(*store, RecordKind::Eggs, -1, 3, "x", 99));
}

TEST_F(RecordsTest, LabelTexts) {
  // Without a translation table the captions read as their keys.
  EXPECT_EQ(game::time_record_text("RECORD_ROUND", {"", 999.0}), "RECORD_ROUND16:39.00 s\n()");
  EXPECT_EQ(game::time_record_text("RECORD", {"Ann", 9999.0}), "RECORD166:39.00 s\n(Ann)");
  // The caption key itself ends in 2 and the count 14 follows directly, hence the run of digits.
  EXPECT_EQ(game::count_record_text({"Bo", 14}), "RECORD_TRACK214\n(Bo)");
}

TEST(CharacterNames, ByIdAndOutOfRange) {
  // Ids count from 1 to 18, and the neighbours on both sides give an empty name.
  EXPECT_EQ(game::character_name(1), "Marvin");
  EXPECT_EQ(game::character_name(16), "Tortoise");
  EXPECT_EQ(game::character_name(18), "Flux");
  EXPECT_EQ(game::character_name(0), "");
  EXPECT_EQ(game::character_name(19), "");
}

}  // namespace
