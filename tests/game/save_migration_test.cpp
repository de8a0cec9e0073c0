/*
 * Starts SaveStore on folders holding different mixes of current, intermediate and oldest save
 * files, and checks which file is carried over and what ends up in memory and on disk. One
 * table-driven test covers the title's start-up and the start after it. Further tests cover a
 * damaged marker, a migration onto plain defaults, keys the older layouts lack, and the merge of a
 * single record table. Files are built by the fixture's build_file and must be in the folder
 * before the store loads them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/value_codec.h"
#include "game/save_fixture.h"
#include "game/state/save_store.h"

namespace {

using eng::Array;
using eng::Dictionary;
using eng::Value;
using game::SaveStore;
using game::TitleLoad;
using namespace save_test;

// The intermediate version's file of a player who set records and settings. One entry is of the
// wrong kind and must not be carried. Its music level is the real that version computed.
std::vector<std::uint8_t> old2_file(double marker) {
  // The marker decides whether the file is carried: the cases expect 0.309 to be accepted and 0.0
  // to be refused. The music level works out as 20 * 0.3 - 20 = -14, which the carried settings
  // must hold as -14.
  return build_file(
      Layout::Old2,
      FileSpec()
          .with("old_records", f64(marker))
          .with("Round_Records", table(12, [](Bytes& b, int i) { b.f32(i == 0 ? 42.5f : 999.0f); }))
          .with("Track1Records",
                table(10, [](Bytes& b, int i) { b.f32(i == 0 ? 100.25f : 9999.0f); }))
          .with("Egg_Records", table(12, [](Bytes& b, int i) { b.i32(i == 3 ? 7 : 0); }))
          .with("Sweets_Records", table(12,
                                        [](Bytes& b, int i) {
                                          // A string where a count belongs. Entry 5 must then stay
                                          // at the default 0 while entry 0 still brings its 55, so
                                          // one bad entry does not cost the rest of the table.
                                          if (i == 5) {
                                            b.str("lots");
                                          } else {
                                            b.i32(i == 0 ? 55 : 0);
                                          }
                                        }))
          .with("Music_VolumeUI", f64(0.3))
          .with("Music_Volume", f64(20 * 0.3 - 20))
          .with("Touch_active", i32(1))
          .with("Glow", i32(1))
          .with("Difficulty", i32(3))
          .with("Locale", i32(2))
          .with("Fullscreen", i32(0))
          .with("FullscreenChecked", i32(1))
          .with("SecretChar1", i32(1)));
}

// The oldest version's file: a shorter lap table, and a locale beyond the range.
std::vector<std::uint8_t> old_file(double marker) {
  // The lap table has three entries, 61, 70 and 70, so entry 3 of the migrated table must keep its
  // default of 999. Locale 11 must come out as 4, the highest locale number.
  return build_file(
      Layout::Oldest,
      FileSpec()
          .with("old_records", f64(marker))
          .with("Round_Records", table(3, [](Bytes& b, int i) { b.f32(i == 0 ? 61.0f : 70.0f); }))
          .with("Egg_Records", table(12, [](Bytes& b, int i) { b.i32(i == 0 ? 2 : 0); }))
          .with("Music_VolumeUI", f64(0.8))
          .with("Music_Volume", f32(-4.0f))
          .with("Locale", i32(11))
          .with("SecretSeason", i32(1)));
}

// The current file of a player who already holds one lap record.
std::vector<std::uint8_t> current_file(double marker) {
  // Bea's 50.0 is slower than the 42.5 in the intermediate file, so a merge that simply kept the
  // better time would fail the case that uses both. A marker of 0.1 leaves the file open to
  // migration, while 0.33 marks it as done.
  return build_file(Layout::Current, FileSpec()
                                         .with("old_records", f64(marker))
                                         .with("Round_Records", table(12,
                                                                      [](Bytes& b, int i) {
                                                                        if (i == 0) {
                                                                          b.pair_f32("Bea", 50.0f);
                                                                        } else {
                                                                          b.pair_f32("", 999.0f);
                                                                        }
                                                                      }))
                                         .with("Difficulty", i32(2)));
}

// One value to check after the load; key is read by lookup, so it may name a setting or a single
// table entry.
struct Expect {
  const char* key;
  Value value;
};

// One start-up scenario. An empty optional means that file is absent from the folder.
struct MigrationCase {
  const char* name;
  std::optional<std::vector<std::uint8_t>> current;  // none: the first run writes the defaults
  std::optional<std::vector<std::uint8_t>> old2;
  std::optional<std::vector<std::uint8_t>> oldest;
  // What the title load must report on the first start with these files.
  TitleLoad first;
  TitleLoad next;  // the title's next start
  // Kept apart from the marker on disk because the two can differ: with no older file, memory
  // holds 0.33 while the file still says 0.1.
  double marker_in_memory;
  double marker_on_disk;
  std::vector<Expect> values;  // settings, and record pairs as "Table[index]"
};

// Finds a setting by its key, or a table entry by a form such as "Round_Records[2]", where the
// table name is cut at the bracket and stoul reads 2 and stops at the closing one. A missing table
// or an index past its end gives nullptr. The result points into d, so it is valid only while d
// lives unchanged.
const Value* lookup(const Dictionary& d, const std::string& key) {
  const auto bracket = key.find('[');
  if (bracket == std::string::npos) return d.get(key);
  const Value* table = d.get(key.substr(0, bracket));
  const std::size_t index = std::stoul(key.substr(bracket + 1));
  if (!table || index >= table->as_array().size()) return nullptr;
  return &table->as_array()[index];
}

// Builds a record in its stored form, an array of holder and value. An empty holder means nobody
// is named.
Value pair(const char* holder, Value v) {
  return Value(Array{Value(holder), std::move(v)});
}

class SaveMigration : public SaveDir {};

TEST_F(SaveMigration, TitleStartUpCases) {
  // Taken together, the cases fix the order of choice. An intermediate file is judged first, and
  // if it is refused or cannot be decoded, a valid oldest file beside it is not used instead. The
  // oldest file counts only when there is no intermediate one. A current file already marked 0.33
  // takes nothing from either.
  const std::vector<MigrationCase> cases = {
      {"no older file",
       std::nullopt,
       std::nullopt,
       std::nullopt,
       TitleLoad::Confirmed,
       TitleLoad::Confirmed,
       0.33,
       0.1,
       {{"Round_Records[0]", pair("", 999.0)}, {"Difficulty", 1}}},
      {"intermediate file with marker 0.309",
       current_file(0.1),
       old2_file(0.309),
       std::nullopt,
       TitleLoad::CarriedOverOld2,
       TitleLoad::Confirmed,
       0.33,
       0.33,
       {{"Round_Records[0]", pair("Bea", 50.0)},  // a record held now is never replaced
        {"Round_Records[1]", pair("", 999.0)},
        {"Track1Records[0]", pair("", 100.25)},
        {"Egg_Records[3]", pair("", 7)},
        {"Sweets_Records[0]", pair("", 55)},
        {"Sweets_Records[5]", pair("", 0)},
        {"Presents_Records[0]", pair("", 0)},
        {"Music_VolumeUI", 0.3},
        {"Music_Volume", -14},
        {"Touch_active", 1},
        {"Glow", 1},
        {"Locale", 2},
        {"Fullscreen", 0},
        {"FullscreenChecked", 1},
        {"SecretChar1", 1},
        {"SecretChar5", 0},
        {"Difficulty", 2}}},
      {"intermediate file of another marker, oldest file present",
       std::nullopt,
       old2_file(0.0),
       old_file(0.3),
       TitleLoad::OlderFileNotCarried,
       TitleLoad::OlderFileNotCarried,
       0.1,
       0.1,
       {{"Round_Records[0]", pair("", 999.0)}, {"Locale", 0}, {"Glow", 0}}},
      {"both older files valid",
       std::nullopt,
       old2_file(0.309),
       old_file(0.3),
       TitleLoad::CarriedOverOld2,
       TitleLoad::Confirmed,
       0.33,
       0.33,
       {{"Round_Records[0]", pair("", 42.5)}, {"Locale", 2}, {"SecretSeason", 0}}},
      {"only the oldest file",
       std::nullopt,
       std::nullopt,
       old_file(0.3),
       TitleLoad::CarriedOverOldest,
       TitleLoad::Confirmed,
       0.33,
       0.33,
       {{"Round_Records[0]", pair("", 61.0)},
        {"Round_Records[2]", pair("", 70.0)},
        {"Round_Records[3]", pair("", 999.0)},
        {"Egg_Records[0]", pair("", 2)},
        {"Music_VolumeUI", 0.8},
        {"Music_Volume", -4},
        {"Locale", 4},
        {"SecretSeason", 1},
        {"FullscreenChecked", 0},
        {"Difficulty", 1}}},
      {"oldest file of another marker",
       std::nullopt,
       std::nullopt,
       old_file(0.2),
       TitleLoad::OlderFileNotCarried,
       TitleLoad::OlderFileNotCarried,
       0.1,
       0.1,
       {{"Round_Records[0]", pair("", 999.0)}}},
      {"marker already 0.33",
       current_file(0.33),
       old2_file(0.309),
       old_file(0.3),
       TitleLoad::Confirmed,
       TitleLoad::Confirmed,
       0.33,
       0.33,
       {{"Round_Records[0]", pair("Bea", 50.0)}, {"Difficulty", 2}, {"Locale", 0}}},
      {"undecodable intermediate file",
       std::nullopt,
       std::vector<std::uint8_t>{1, 2, 3, 4, 5},
       old_file(0.3),
       TitleLoad::OlderFileNotCarried,
       TitleLoad::OlderFileNotCarried,
       0.1,
       0.1,
       {{"Round_Records[0]", pair("", 999.0)}}},
  };

  // Far enough back that any write to an older file would visibly change its time, even where file
  // times are coarse.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  for (const MigrationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, not once per case, so each case has to empty the folder
    // itself.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The names are spelled out instead of being taken from the store, so the test also pins which
    // files the store looks for.
    const fs::path old2_path = dir_ / "KWB_data_0.309.sav";
    const fs::path old_path = dir_ / "KWB_data_0.3.sav";
    const fs::path current_path = dir_ / "KWB_data_0.330.sav";
    if (c.current) write(current_path, *c.current);
    for (const auto& [path, bytes] :
         {std::pair{old2_path, c.old2}, std::pair{old_path, c.oldest}}) {
      if (!bytes) continue;
      write(path, *bytes);
      // Has to follow the write, which sets the time to now.
      fs::last_write_time(path, long_ago);
    }

    // Google Test allows one stderr capture at a time, so each capture must be ended by
    // GetCapturedStderr before the next begins. The text is dropped.
    testing::internal::CaptureStderr();
    SaveStore store(dir_);
    // Runs before the title load, so a case without a current file starts from defaults on disk.
    // Where a current file exists it must survive this call, as Bea's record shows.
    store.write_defaults_if_missing();  // the global node's first-run step
    EXPECT_EQ(store.title_load_save_file(), c.first);
    testing::internal::GetCapturedStderr();

    EXPECT_NEAR(store.old_records(), c.marker_in_memory, 1e-9);
    // The file is decoded directly rather than through a store, so memory and disk are checked
    // independently.
    const auto on_disk = eng::decode_value_file(read(current_path));
    ASSERT_TRUE(on_disk) << on_disk.error;
    EXPECT_NEAR(on_disk.value->as_dictionary().get("old_records")->as_real(), c.marker_on_disk,
                1e-9);
    for (const Expect& e : c.values) {
      // Values are looked up in memory; for a carried file, the comparison after this loop extends
      // the result to the disk.
      const Value* got = lookup(store.save_dict, e.key);
      ASSERT_NE(got, nullptr) << e.key;
      EXPECT_EQ(*got, e.value) << e.key;
    }
    if (c.first == TitleLoad::CarriedOverOld2 || c.first == TitleLoad::CarriedOverOldest) {
      // What was carried is what the file now holds.
      EXPECT_EQ(on_disk.value->as_dictionary(), store.save_dict);
    }

    // The older files are read, never written, moved or deleted; none gains a .bad twin.
    for (const auto& [path, bytes] :
         {std::pair{old2_path, c.old2}, std::pair{old_path, c.oldest}}) {
      // Starting up must not create an older file that was not there.
      if (!bytes) {
        EXPECT_FALSE(fs::exists(path));
        continue;
      }
      EXPECT_EQ(read(path), *bytes) << path;
      EXPECT_EQ(fs::last_write_time(path), long_ago) << path;
      // The suffix is added to a copy of the whole name, giving "KWB_data_0.3.sav.bad";
      // replace_extension would have dropped the ".sav".
      EXPECT_FALSE(fs::exists(fs::path(path) += ".bad")) << path;
    }

    testing::internal::CaptureStderr();
    // A second store on the same folder plays the next launch and knows only what the first left
    // on disk. After a carry-over it must report Confirmed, so nothing migrates twice; a refused
    // older file is reported again because the marker stayed at 0.1.
    SaveStore next(dir_);
    EXPECT_EQ(next.title_load_save_file(), c.next);
    testing::internal::GetCapturedStderr();
  }
}

// A current file whose marker cannot be read is repaired to 0.1 and so migrates again from the
// intermediate file beside it. Its own records, better than the old ones, must stay with their
// holders; only the entries it has no record in take the old values.
TEST_F(SaveMigration, ADamagedMarkerNeverLetsOlderRecordsReplaceHeldOnes) {
  // Built before any file exists so that its own paths can be used for writing; the load happens
  // later, in title_load_save_file.
  SaveStore store(dir_);
  write(store.save_file,
        build_file(Layout::Current, FileSpec()
                                        .with("old_records", str("0.33?"))
                                        .with("Round_Records", table(12,
                                                                     [](Bytes& b, int i) {
                                                                       // An entry can be held in two ways: entry 0 has a
                                                                       // named holder, and entry 2 has no name but a value
                                                                       // other than the default 999. Both must be kept.
                                                                       if (i == 0)
                                                                         b.pair_f32("Bea", 30.0f);
                                                                       else if (i == 2)
                                                                         b.pair_f32("", 61.0f);
                                                                       else
                                                                         b.pair_f32("", 999.0f);
                                                                     }))
                                        .with("Egg_Records", table(12, [](Bytes& b, int i) {
                                                b.pair_i32(i == 3 ? "Cy" : "", i == 3 ? 9 : 0);
                                              }))));
  write(store.save_file_old2, old2_file(0.309));
  testing::internal::CaptureStderr();
  EXPECT_EQ(store.title_load_save_file(), TitleLoad::CarriedOverOld2);
  testing::internal::GetCapturedStderr();
  // A new store reads the file again, so the checks below see what was saved and not what the
  // first store has in memory.
  SaveStore reread(dir_);
  reread.load_data();
  // Puts holder and value in one std::pair so that a single EXPECT_EQ compares both. Counts are
  // compared as reals here too, hence 9.0 for Cy's eggs.
  const auto record = [&](const char* table, std::size_t i) {
    const game::RecordPair r = reread.record(table, i);
    return std::make_pair(r.holder, r.value);
  };
  EXPECT_EQ(record("Round_Records", 0), std::make_pair(std::string("Bea"), 30.0));  // not 42.5
  EXPECT_EQ(record("Round_Records", 2), std::make_pair(std::string(""), 61.0));     // not 999
  EXPECT_EQ(record("Egg_Records", 3), std::make_pair(std::string("Cy"), 9.0));      // not 7
  // Entries that held nothing take the old file's values, as a first migration does.
  EXPECT_EQ(record("Track1Records", 0), std::make_pair(std::string(""), 100.25));
  EXPECT_EQ(record("Sweets_Records", 0), std::make_pair(std::string(""), 55.0));
  // The repaired marker must have moved on to the current one, or the next start would migrate
  // again.
  EXPECT_NEAR(reread.old_records(), game::kMarkerCurrent, game::kMarkerTolerance);
}

// Onto the defaults of a first run every entry is free: each takes its old value, as before.
TEST_F(SaveMigration, AFirstMigrationOntoTheDefaultsFillsEveryEntry) {
  // The defaults are written first, so the title load finds a current file in which no record is
  // held.
  SaveStore store(dir_);
  store.write_defaults_if_missing();
  write(store.save_file_old, old_file(0.3));
  testing::internal::CaptureStderr();
  EXPECT_EQ(store.title_load_save_file(), TitleLoad::CarriedOverOldest);
  testing::internal::GetCapturedStderr();
  // Makes save_dict_old hold the old file's tables for the comparison, whatever the title load
  // left there.
  store.load_old_data();
  for (const char* table : {"Round_Records", "Egg_Records", "Sweets_Records", "Track1Records"}) {
    const Array& got = store.save_dict.get(table)->as_array();
    const Array& old = store.save_dict_old.get(table)->as_array();
    for (std::size_t n = 0; n < got.size(); ++n) {
      // The old lap table has 3 entries, so for n of 0 to 2 the old value is wanted with an empty
      // holder, and from n = 3 on the default entry.
      const Value want =
          n < old.size() ? pair("", old[n]) : game::default_save_dict().get(table)->as_array()[n];
      EXPECT_EQ(got[n], want) << table << "[" << n << "]";
    }
  }
}

TEST_F(SaveMigration, LoadOldDataAddsOnlyTheMissingNewKeys) {
  SaveStore store(dir_);
  // SecretChar5 is not part of the oldest layout; adding it as 1 shows whether loading overwrites
  // a key that is already there with the default 0.
  write(store.save_file_old, build_file(Layout::Oldest, FileSpec().plus("SecretChar5", i32(1))));
  write(store.save_file_old2, build_file(Layout::Old2));
  // Each call fills its own dictionary, save_dict_old from the oldest file and save_dict_old2 from
  // the intermediate one.
  store.load_old_data();
  store.load_old_data2();
  // The oldest layout is written without this key, so the 0 must come from loading.
  EXPECT_EQ(*store.save_dict_old.get("FullscreenChecked"), Value(0));
  EXPECT_EQ(*store.save_dict_old.get("SecretChar5"), Value(1));  // present keys keep their value
  EXPECT_EQ(*store.save_dict_old2.get("SecretChar5"), Value(0));
  // Entry 6 was written as 999 - 6 = 993 and is still a bare number, so loading alone does not
  // turn old records into pairs.
  EXPECT_EQ(store.save_dict_old2.get("Round_Records")->as_array()[6], Value(993.0));
}

TEST_F(SaveMigration, AddOldRecordsFillsValueSlotsOfBothTablesOnly) {
  SaveStore store(dir_);
  // Four slots meet five old values. Slot 0 changes from 10.0 to 1.5, slot 1 keeps 20.0 because
  // "x" is no number, slot 2 takes 3, and slot 3 stays as it is because it is no pair. The fifth
  // old value has no slot and is not counted.
  Array arr = {pair("Ann", 10.0), pair("Bob", 20.0), pair("", 999.0), Value("broken")};
  const Array old = {Value(1.5), Value("x"), Value(3), Value(4.0), Value(5.0)};
  // The result counts the entries that could not be carried. Ann's 10.0 is overwritten although
  // she holds it, so this call does not protect held records; that has to be settled before old
  // values are passed in.
  EXPECT_EQ(store.add_old_records(arr, old), 2u);  // "x", and the broken pair
  EXPECT_EQ(arr, (Array{pair("Ann", 1.5), pair("Bob", 20.0), pair("", 3), Value("broken")}));
}

}  // namespace
