/*
 * Runs the save store against real files in a per-test folder: writing defaults, saving, loading,
 * repairing damage, and surviving failed writes. Most tests build file bytes with the fixture's
 * helpers, put them at store.save_file, call load_data and then save_data, and compare stderr, the
 * in-memory dictionary and the folder's contents. Order matters: a damaged original is copied
 * aside at the save, not at the load, so checks for a .bad file come after save_data. Stderr is
 * captured around the calls because both the message and the silence are part of what is tested.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/value_codec.h"
#include "game/save_fixture.h"
#include "game/state/save_store.h"

namespace {

using eng::Array;
using eng::Dictionary;
using eng::Value;
using game::SaveStore;
using namespace save_test;

// Builds one record entry as the store keeps it, a two-element array of holder then value. An
// empty holder with the table's start value stands for a record nobody has set.
Value pair(const char* holder, Value v) {
  return Value(Array{Value(holder), std::move(v)});
}

// Decodes bytes without going through SaveStore, so a written file is checked independently of
// load_data. A failed decode is recorded as a test failure and yields an empty dictionary, which
// lets the caller's comparison go on instead of reading a missing value.
Dictionary decode_file(const std::vector<std::uint8_t>& bytes) {
  const auto r = eng::decode_value_file(bytes);
  EXPECT_TRUE(r) << r.error;
  return r ? r.value->as_dictionary() : Dictionary{};
}

using SaveDefaults = SaveDir;

TEST_F(SaveDefaults, FirstRunWritesTheDefaultsByteForByte) {
  SaveStore store(dir_);
  EXPECT_TRUE(store.write_defaults_if_missing());
  // The expected bytes come from the fixture's builder, not from the store, so a change in key
  // order, value kind or encoding shows up here even if the store could still read its own file.
  EXPECT_EQ(read(dir_ / "KWB_data_0.330.sav"), build_file(Layout::Current));
  // Once it exists it is never overwritten by this step.
  write(store.save_file, {1, 2, 3});
  EXPECT_FALSE(store.write_defaults_if_missing());
  EXPECT_EQ(read(store.save_file), (std::vector<std::uint8_t>{1, 2, 3}));
}

// Pins the default table itself. Repair falls back to these values and the damage tests compare
// against them, so a changed default has to be changed here on purpose.
TEST_F(SaveDefaults, DefaultDictionaryHoldsTheTableValues) {
  const Dictionary d = game::default_save_dict();
  EXPECT_EQ(d.size(), 38u);
  EXPECT_EQ(*d.get("old_records"), Value(0.1));
  const Array& round = d.get("Round_Records")->as_array();
  ASSERT_EQ(round.size(), 12u);
  for (const Value& p : round)
    EXPECT_EQ(p, pair("", 999.0));
  // Track keys count from 1 while t counts from 0, so this covers Track1Records to Track12Records.
  // These tables have 10 entries starting at 9999, unlike the 12 entries at 999 in Round_Records.
  for (int t = 0; t < 12; ++t) {
    const Array& tr = d.get(game::track_records_key(t))->as_array();
    ASSERT_EQ(tr.size(), 10u) << t;
    EXPECT_EQ(tr[9], pair("", 9999.0));
  }
  for (const char* k : {"Egg_Records", "Sweets_Records", "Presents_Records"}) {
    ASSERT_EQ(d.get(k)->as_array().size(), 12u) << k;
    EXPECT_EQ(d.get(k)->as_array()[11], pair("", 0)) << k;
  }
  EXPECT_EQ(*d.get("Music_VolumeUI"), Value(0.5));
  EXPECT_EQ(*d.get("Music_Volume"), Value(-10));
  EXPECT_EQ(*d.get("Touch_active"), Value(0));  // desktop build
  EXPECT_EQ(*d.get("Fullscreen"), Value(1));
  EXPECT_EQ(*d.get("Difficulty"), Value(1));
  EXPECT_EQ(*d.get("Vibrations"), Value(1));
  EXPECT_EQ(d.get("Chars_unlocked")->as_array().size(), 13u);
  // Season is no default key. Other tests use it for that reason, as a key that the store has to
  // carry without knowing it.
  EXPECT_FALSE(d.has("Season"));

  // The second option alone decides Touch_active: it is 1 for {1, true} and {0, true}, and 0 for
  // {1, false}.
  EXPECT_EQ(*game::default_save_dict({1, true}).get("Touch_active"), Value(1));
  EXPECT_EQ(*game::default_save_dict({0, true}).get("Touch_active"), Value(1));
  EXPECT_EQ(*game::default_save_dict({1, false}).get("Touch_active"), Value(0));
}

TEST_F(SaveDefaults, OlderTemplatesAndKeySets) {
  const Dictionary old = game::default_save_dict_old();
  const Dictionary old2 = game::default_save_dict_old2();
  const Array& round = old.get("Round_Records")->as_array();
  ASSERT_EQ(round.size(), 12u);
  // In this older template a round record is a bare number, with no holder beside it.
  EXPECT_EQ(round[0], Value(999.0));
  // Entry 6 starts at 993 while entry 7 is back at 999, so this table is not one value repeated
  // and must not be tidied into a fill.
  EXPECT_EQ(round[6], Value(993.0));
  EXPECT_EQ(round[7], Value(999.0));
  EXPECT_EQ(*old.get("old_records"), Value(0.0));
  EXPECT_EQ(*old.get("Touch_active"), Value(0));
  for (const Dictionary* d : {&old, &old2}) {
    EXPECT_FALSE(d->has("Presents_Records"));
    EXPECT_FALSE(d->has("SecretChar5"));
  }
  EXPECT_FALSE(old.has("FullscreenChecked"));
  EXPECT_TRUE(old2.has("FullscreenChecked"));
  // Each key set fits one older template: the first lacks both FullscreenChecked and SecretChar5,
  // the second already has FullscreenChecked and lacks SecretChar5. Presents_Records is absent
  // from both templates but belongs to neither set.
  EXPECT_EQ(game::default_new_keys(), (Dictionary{{"FullscreenChecked", 0}, {"SecretChar5", 0}}));
  EXPECT_EQ(game::default_new_keys2(), (Dictionary{{"SecretChar5", 0}}));
}

TEST_F(SaveDefaults, ReadsAFileItWroteAndKeepsTheStoredValues) {
  {
    // The first store lives in its own scope, so what the second one reports further down can come
    // from nowhere but the file.
    SaveStore store(dir_);
    store.set_setting(game::save_keys::kDifficulty, 3);
    store.save_dict.set("Season", 4);
    // 301.75 has an exact binary fraction, so the comparison after loading does not depend on
    // rounding.
    ASSERT_TRUE(store.set_record("Track3Records", 4, "Dee", 301.75));
    ASSERT_TRUE(store.save_data());
  }
  SaveStore store(dir_);
  testing::internal::CaptureStderr();
  store.load_data();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(store.bad_file_pending());
  EXPECT_EQ(store.setting_int(game::save_keys::kDifficulty), 3);
  EXPECT_EQ(*store.save_dict.get("Season"), Value(4));
  const game::RecordPair r = store.record("Track3Records", 4);
  EXPECT_EQ(r.holder, "Dee");
  EXPECT_DOUBLE_EQ(r.value, 301.75);
}

TEST_F(SaveDefaults, TypedHelpers) {
  SaveStore store(dir_);
  EXPECT_EQ(store.setting_int(game::save_keys::kVibrations), 1);
  EXPECT_DOUBLE_EQ(store.setting_real(game::save_keys::kMusicVolumeUI), 0.5);
  // An erased key and a value of the wrong kind take the same way out: the typed getter answers
  // with the default, 0 for both Glow and Locale.
  store.save_dict.erase("Glow");
  store.set_setting(game::save_keys::kLocale, "fr");  // not a number: the default is read
  EXPECT_EQ(store.setting_int(game::save_keys::kGlow), 0);
  EXPECT_EQ(store.setting_int(game::save_keys::kLocale), 0);

  // Index 11 is the last of the 12 entries and is accepted. Index 12 and an unknown table are
  // refused with false, and the table is not extended.
  EXPECT_TRUE(store.set_record("Egg_Records", 11, "Eve", 9));
  EXPECT_EQ(store.save_dict.get("Egg_Records")->as_array()[11], pair("Eve", 9));
  EXPECT_FALSE(store.set_record("Egg_Records", 12, "Eve", 9));
  EXPECT_FALSE(store.set_record("No_Records", 0, "Eve", 9));
  // Past the end there is no default entry to fall back on, so the answer is an empty holder and
  // 0.0. A damaged entry inside the table, as below, gives its default of 999 instead.
  const game::RecordPair missing = store.record("Round_Records", 40);
  EXPECT_EQ(missing.holder, "");
  EXPECT_DOUBLE_EQ(missing.value, 0.0);
  store.save_dict.get("Round_Records")->array_ptr()->at(2) = Value("broken");
  EXPECT_DOUBLE_EQ(store.record("Round_Records", 2).value, 999.0);  // falls back to the default
  EXPECT_EQ(game::track_records_key(0), "Track1Records");
  EXPECT_EQ(game::track_records_key(11), "Track12Records");
}

TEST_F(SaveDefaults, FailedSaveIsReportedAndTheOldFileStays) {
  SaveStore store(dir_);
  ASSERT_TRUE(store.save_data());
  const auto before = read(store.save_file);
  // Changes a value after the snapshot, so the refused write would have had different contents and
  // a partly replaced file could not pass for the old one.
  store.set_setting(game::save_keys::kDifficulty, 3);

  bool ok = true;
  std::string err;
  {
    // Room for the message on the captured stderr, not for the save file.
    storage_test::ScopedFileSizeLimit limit(1000);
    ASSERT_TRUE(limit.ok());
    testing::internal::CaptureStderr();
    ok = store.save_data();
    // The capture ends while the limit is still in force. The checks wait until the limit is
    // lifted, so their own failure reports are not held to it.
    err = testing::internal::GetCapturedStderr();
  }

  EXPECT_FALSE(ok);
  EXPECT_NE(err.find("KWB_data_0.330.sav"), std::string::npos) << err;
  EXPECT_EQ(read(store.save_file), before);
  // The complete folder listing is compared, so a temporary file left behind by the failed write
  // fails the test too.
  EXPECT_EQ(files(), std::set<std::string>{"KWB_data_0.330.sav"});
}

TEST_F(SaveDefaults, MissingFolderIsCreatedOnSave) {
  // Neither of the two folder levels exists yet, so the save has to create the whole chain and not
  // just the last folder.
  SaveStore store(dir_ / "deeper" / "still");
  EXPECT_TRUE(store.save_data());
  EXPECT_TRUE(fs::exists(dir_ / "deeper" / "still" / "KWB_data_0.330.sav"));
}

TEST(SaveMarkers, AreComparedWithATolerance) {
  EXPECT_TRUE(game::marker_equals(0.309, 0.309));
  // Between 0.25 and 0.5 neighbouring floats lie about 3e-8 apart, so the widened 0.309f may
  // differ from the double 0.309 by up to about 1.5e-8. The tolerance has to absorb that and still
  // tell 0.3 from 0.309, a gap of 0.009.
  EXPECT_TRUE(game::marker_equals(static_cast<double>(0.309f), 0.309));  // went through f32
  EXPECT_FALSE(game::marker_equals(0.3, 0.309));
  EXPECT_TRUE(game::marker_below(0.309, 0.33));
  // A marker equal within the tolerance is not below, even if its float form landed slightly under
  // the double. A plain less-than would leave the answer to the rounding.
  EXPECT_FALSE(game::marker_below(static_cast<double>(0.33f), 0.33));
  EXPECT_FALSE(game::marker_below(0.33, 0.33));
}

// ---- damaged files ------------------------------------------------------------------------------

// The player's good data in the fixture files below.
FileSpec good_data() {
  // The values differ from the defaults on purpose: Difficulty 2 against 1, Locale 3 against 0,
  // and Ann's 123.5 at index 2 against 9999. Falling back to defaults can therefore never look
  // like keeping the data. 123.5 is exact as a 32-bit float, so it equals the double it is
  // compared with.
  return FileSpec()
      .with("Track1Records", table(10,
                                   [](Bytes& b, int i) {
                                     if (i == 2) {
                                       b.pair_f32("Ann", 123.5f);
                                     } else {
                                       b.pair_f32("", 9999.0f);
                                     }
                                   }))
      .with("Difficulty", i32(2))
      .with("Locale", i32(3));
}

// Covers Ann's entry and Locale. Difficulty is left to the case that stores it in another form.
void expect_good_data_kept(const SaveStore& s) {
  EXPECT_EQ(s.save_dict.get("Track1Records")->as_array()[2], pair("Ann", 123.5));
  EXPECT_EQ(s.setting_int(game::save_keys::kLocale), 3);
}

// Shared cycle for damaged files: load, check the result, save, then load again with a second
// store.
class SaveDamage : public SaveDir {
 protected:
  // Loads `bytes` as the save file and checks what every damaged file must give: no crash, a
  // line on stderr naming the file, the original kept byte for byte as .bad at the next write,
  // and a clean file after it.
  void load_damaged(const char* name, const std::vector<std::uint8_t>& bytes,
                    const std::function<void(const SaveStore&)>& check) {
    SCOPED_TRACE(name);
    // Several cases run inside one test. A .bad file left by the case before would push this one's
    // copy to .bad.2 and fail the check for .bad.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    SaveStore store(dir_);
    write(store.save_file, bytes);
    testing::internal::CaptureStderr();
    store.load_data();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("KWB_data_0.330.sav"), std::string::npos) << err;
    EXPECT_TRUE(store.bad_file_pending());
    // Runs between load and save, so the case sees the repaired dictionary before anything has
    // been written back.
    check(store);

    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.save_data());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(".bad"), std::string::npos);
    EXPECT_EQ(read(dir_ / "KWB_data_0.330.sav.bad"), bytes);
    EXPECT_EQ(decode_file(read(store.save_file)), store.save_dict);

    // A fresh store reads the repaired file without a message. This shows that repair is stable:
    // what it produces needs no second repair, so a player is not warned at every start.
    SaveStore again(dir_);
    testing::internal::CaptureStderr();
    again.load_data();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(again.bad_file_pending());
    EXPECT_EQ(again.save_dict, store.save_dict);
  }
};

// Makes repeatable noise: the same seed gives the same bytes, so a failure can be reproduced. The
// 32-bit unsigned arithmetic wraps by definition.
std::vector<std::uint8_t> random_bytes(std::size_t n, std::uint32_t seed) {
  std::vector<std::uint8_t> out(n);
  for (auto& b : out) {
    seed = seed * 1664525u + 1013904223u;
    // Takes the top byte because the low bits of a generator that wraps at a power of two repeat
    // after short periods.
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  return out;
}

TEST_F(SaveDamage, UndecodableFilesLeaveTheDefaults) {
  const auto good = build_file(Layout::Current, good_data());
  auto hostile_length = good;
  // The first four bytes are the length field. All ones claim far more data than the file has.
  hostile_length[0] = hostile_length[1] = hostile_length[2] = hostile_length[3] = 0xFF;
  auto hostile_count = good;
  // Bytes 8 to 11 hold the dictionary's entry count. Read low byte first, FF FF FF 7F is
  // 2147483647, the largest signed 32-bit number, so reserving memory for the claimed count before
  // comparing it with the file size would be costly.
  hostile_count[8] = hostile_count[9] = hostile_count[10] = 0xFF;
  hostile_count[11] = 0x7F;
  // One key holding 100000 arrays of one element each, with a null at the bottom. Every count
  // matches its contents, so the depth itself is what must be refused; a decoder recursing freely
  // would use a stack frame or more per level.
  Bytes deep = Bytes().dict(1).str("old_records");
  for (int i = 0; i < 100000; ++i)
    deep.array(1);
  deep.null();
  // The key claims 0xFFFFFFF0 bytes and four follow. Adding 16 or more to that length in 32 bits
  // wraps round to a small number, so a bounds check done that way would let it pass.
  Bytes hostile_string = Bytes().dict(1).u32(4).u32(0xFFFFFFF0u).bytes({'a', 'b', 'c', 'd'});
  // One value of unknown type makes the whole file undecodable, although the entries around it are
  // good.
  const FileSpec unknown_type = good_data().with("Glow", [](Bytes& b) { b.u32(24).u32(0); });

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty file", {}},
      {"truncated in the middle",
       {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
      {"length field larger than the file", hostile_length},
      {"dictionary count beyond the file", hostile_count},
      {"key length of 4 GiB", hostile_string.file()},
      {"nesting 100000 deep", deep.file()},
      {"unknown value type", build_file(Layout::Current, unknown_type)},
      {"an array, not a dictionary", Bytes().array(2).i32(1).i32(2).file()},
      {"a number, not a dictionary", Bytes().i32(5).file()},
      {"random bytes", random_bytes(300, 7)},
  };
  // Nothing is salvaged from a file that does not decode, not even the good entries ahead of the
  // damage. All cases therefore expect exactly the defaults.
  const Dictionary defaults = game::default_save_dict();
  for (const auto& c : cases) {
    load_damaged(c.name, c.bytes, [&](const SaveStore& s) { EXPECT_EQ(s.save_dict, defaults); });
  }
}

TEST_F(SaveDamage, RepairableFilesKeepTheGoodDataAndDefaultTheRest) {
  // Each row is a file that decodes but breaks a rule. Its check covers what that row damages; the
  // loop below adds what has to hold for all rows.
  const struct {
    const char* name;
    FileSpec spec;
    std::function<void(const SaveStore&)> check;
  } cases[] = {
      {"a key missing", good_data().without("Glow").without("Presents_Records"),
       [](const SaveStore& s) {
         EXPECT_EQ(*s.save_dict.get("Glow"), Value(0));
         EXPECT_EQ(s.save_dict.get("Presents_Records")->as_array().size(), 12u);
         EXPECT_EQ(s.setting_int(game::save_keys::kDifficulty), 2);
         EXPECT_EQ(s.setting_int(game::save_keys::kLocale), 3);
       }},
      {"a setting of the wrong kind", good_data().with("Difficulty", str("hard")),
       [](const SaveStore& s) { EXPECT_EQ(*s.save_dict.get("Difficulty"), Value(1)); }},
      {"a real that is not finite", good_data().with("Music_VolumeUI", f64(INFINITY)),
       [](const SaveStore& s) {
         // The infinite volume goes back to 0.5. The level of -10 stays because it fits that
         // volume: 20 * 0.5 - 20 = -10.
         EXPECT_EQ(*s.save_dict.get("Music_VolumeUI"), Value(0.5));
         EXPECT_EQ(*s.save_dict.get("Music_Volume"), Value(-10));
       }},
      {"damaged pairs in a record table",
       good_data().with("Track1Records",
                        [](Bytes& b) {
                          // Eight entries where the table needs ten. Repair works entry by entry
                          // and keeps positions: the good ones at 0 and 2 stay put, and the
                          // others, including the absent 8 and 9, become the default pair.
                          b.array(8);
                          b.pair_f32("Zed", 80.0f);                 // 0 good
                          b.array(2).str("x").str("y");             // 1 value is text
                          b.pair_f32("Ann", 123.5f);                // 2 good
                          b.array(1).str("short");                  // 3 one half only
                          b.i32(5);                                 // 4 not a pair
                          b.array(2).i32(3).f32(1.0f);              // 5 holder not text
                          // NaN compares false with every number, so a test for zero and less
                          // would not catch it; it needs a check of its own.
                          b.array(2).str("nan").f64(std::nan(""));  // 6 not a number
                          b.array(3).str("w").f32(1.0f).f32(2.0f);  // 7 three entries
                        }),                                         // 8, 9 missing
       [](const SaveStore& s) {
         const Array& t = s.save_dict.get("Track1Records")->as_array();
         ASSERT_EQ(t.size(), 10u);
         EXPECT_EQ(t[0], pair("Zed", 80.0));
         for (int i : {1, 3, 4, 5, 6, 7, 8, 9})
           EXPECT_EQ(t[i], pair("", 9999.0)) << i;
       }},
      {"best times of zero and less",
       good_data()
           .with("Round_Records", table(12,
                                        [](Bytes& b, int i) {
                                          // The first three entries take these times and the rest
                                          // 999. The i < 3 test also keeps the index inside this
                                          // array.
                                          const float t[] = {0.0f, -5.0f, 61.25f};
                                          b.pair_f32("Cheat", i < 3 ? t[i] : 999.0f);
                                        }))
           .with("Track2Records",
                 table(10, [](Bytes& b,
                              int i) { b.array(2).str("Neg").f64(i == 4 ? -0.01 : 9999.0); })),
       [](const SaveStore& s) {
         const Array& round = s.save_dict.get("Round_Records")->as_array();
         EXPECT_EQ(round[0], pair("", 999.0)) << "an unbeatable record is damage";
         EXPECT_EQ(round[1], pair("", 999.0));
         EXPECT_EQ(round[2], pair("Cheat", 61.25));
         // Even -0.01 counts as damage, and the holder goes with the time: the entry is the
         // default pair, not Neg with a corrected value.
         EXPECT_EQ(s.save_dict.get("Track2Records")->as_array()[4], pair("", 9999.0));
       }},
      {"a record table that is not a table", good_data().with("Round_Records", str("oops")),
       [](const SaveStore& s) {
         EXPECT_EQ(s.save_dict.get("Round_Records")->as_array()[0], pair("", 999.0));
       }},
      {"a record table that is too long",
       good_data().with("Egg_Records", table(14, [](Bytes& b, int i) { b.pair_i32("E", i); })),
       [](const SaveStore& s) {
         const Array& t = s.save_dict.get("Egg_Records")->as_array();
         ASSERT_EQ(t.size(), 12u);
         // The table is cut at the end: of 14 entries the first 12 stay with their values, and 12
         // and 13 are dropped.
         EXPECT_EQ(t[11], pair("E", 11));
       }},
      {"settings out of range",
       good_data()
           .with("Difficulty", i32(9))
           .with("Vibrations", i32(-4))
           .with("Glow", i32(5))
           .with("Music_VolumeUI", f64(7.3))
           .with("Music_Volume", i32(40)),
       [](const SaveStore& s) {
         // A number out of range moves to the nearest bound and not to the default: 9 becomes 3
         // although the default is 1, and Vibrations of -4 becomes 0 although its default is 1.
         // The default is for values of the wrong kind.
         EXPECT_EQ(*s.save_dict.get("Difficulty"), Value(3));
         EXPECT_EQ(*s.save_dict.get("Vibrations"), Value(0));
         EXPECT_EQ(*s.save_dict.get("Glow"), Value(1));
         EXPECT_EQ(*s.save_dict.get("Music_VolumeUI"), Value(1.0));
         EXPECT_EQ(*s.save_dict.get("Music_Volume"), Value(0));
       }},
      {"a locale below range", good_data().with("Locale", i32(-2)),
       [](const SaveStore& s) { EXPECT_EQ(*s.save_dict.get("Locale"), Value(0)); }},
      {"a setting between whole numbers", good_data().with("Difficulty", f64(1.6)),
       [](const SaveStore& s) { EXPECT_EQ(*s.save_dict.get("Difficulty"), Value(2)); }},
      {"a volume between tenths",
       good_data().with("Music_VolumeUI", f64(0.34)).with("Music_Volume", i32(-13)),
       [](const SaveStore& s) {
         // 0.34 goes to the nearest tenth, 0.3, and the level follows it: 20 * 0.3 - 20 = -14, so
         // the stored -13 is replaced.
         EXPECT_EQ(*s.save_dict.get("Music_VolumeUI"), Value(0.3));
         EXPECT_EQ(*s.save_dict.get("Music_Volume"), Value(-14));
       }},
      {"a music level louder than the volume", good_data().with("Music_Volume", i32(6)),
       [](const SaveStore& s) { EXPECT_EQ(*s.save_dict.get("Music_Volume"), Value(-10)); }},
      {"volume zero with an unmuted level",
       good_data().with("Music_VolumeUI", f32(0.0f)).with("Music_Volume", i32(0)),
       [](const SaveStore& s) { EXPECT_EQ(*s.save_dict.get("Music_Volume"), Value(-20)); }},
  };
  for (const auto& c : cases) {
    load_damaged(c.name, build_file(Layout::Current, c.spec), [&](const SaveStore& s) {
      EXPECT_EQ(s.save_dict.get("Track1Records")->as_array()[2], pair("Ann", 123.5));
      // Missing keys have been filled in and none added, whatever the damage was.
      EXPECT_EQ(s.save_dict.size(), 38u);
      c.check(s);
    });
  }
}

// The counterpart to the repairs: these files differ from what the store writes, yet load without
// a message and leave no .bad copy. Treating them as damage would warn players about good files.
TEST_F(SaveDamage, AcceptableVariationsAreNotRepairs) {
  const struct {
    const char* name;
    FileSpec spec;
    std::function<void(const SaveStore&)> check;
  } cases[] = {
      {"numbers of either kind",
       good_data()
           .with("Difficulty", f32(2.0f))
           .with("old_records", i32(0))
           .with("Music_VolumeUI", i32(1))
           .with("Music_Volume", i32(0))
           .with("Egg_Records", table(12, [](Bytes& b, int) { b.pair_f32("", 3.0f); })),
       [](const SaveStore& s) {
         // The number is taken over in the setting's own kind: a real 2.0 becomes the integer 2,
         // and below an integer 0 becomes the real 0.0.
         EXPECT_EQ(*s.save_dict.get("Difficulty"), Value(2));
         EXPECT_EQ(*s.save_dict.get("old_records"), Value(0.0));
         EXPECT_EQ(*s.save_dict.get("Music_VolumeUI"), Value(1.0));
         EXPECT_DOUBLE_EQ(s.record("Egg_Records", 0).value, 3.0);
       }},
      {"unknown keys are kept",
       good_data().plus("Season", i32(4)).plus("Later_Key", [](Bytes& b) { b.array(1).str("x"); }),
       [](const SaveStore& s) {
         EXPECT_EQ(*s.save_dict.get("Season"), Value(4));
         EXPECT_EQ(*s.save_dict.get("Later_Key"), Value(Array{Value("x")}));
         // The 38 known keys take positions 0 to 37, so position 38 is the first unknown one.
         // Extra keys follow the known ones.
         EXPECT_EQ(s.save_dict.key_at(38), "Season");
       }},
      {"a music level stored as a real with rounding noise",
       good_data().with("Music_VolumeUI", f64(0.3)).with("Music_Volume", f64(20 * 0.3 - 20)),
       [](const SaveStore& s) { EXPECT_EQ(*s.save_dict.get("Music_Volume"), Value(-14)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStore store(dir_);
    write(store.save_file, build_file(Layout::Current, c.spec));
    testing::internal::CaptureStderr();
    store.load_data();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(store.bad_file_pending());
    expect_good_data_kept(store);
    EXPECT_EQ(store.setting_int(game::save_keys::kLocale), 3);
    c.check(store);
    // A .bad copy would be made by this save, so looking for one before it would prove nothing.
    ASSERT_TRUE(store.save_data());
    EXPECT_FALSE(fs::exists(dir_ / "KWB_data_0.330.sav.bad"));
  }
}

TEST_F(SaveDamage, BadCopyFailureOnAFullDiskBlocksTheWriteAndLeavesNoPartCopy) {
  SaveStore store(dir_);
  // 5000 bytes do not fit under the 1000-byte limit, so making the .bad copy has to fail.
  const std::vector<std::uint8_t> junk(5000, 9);
  write(store.save_file, junk);
  testing::internal::CaptureStderr();
  store.load_data();
  bool ok = true;
  {
    // Room for the message on the captured stderr, not for the copy.
    storage_test::ScopedFileSizeLimit limit(1000);
    ASSERT_TRUE(limit.ok());
    ok = store.save_data();
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ok);
  EXPECT_NE(err.find("not written"), std::string::npos) << err;
  // As long as no copy exists, this file is the one place that holds the player's bytes. The save
  // must give up rather than replace it.
  EXPECT_EQ(read(store.save_file), junk);
  // The copy is still owed, so the flag stays set and a later save knows about it.
  EXPECT_TRUE(store.bad_file_pending());
  EXPECT_EQ(files(), std::set<std::string>{"KWB_data_0.330.sav"}) << "no empty or part copy";
}

TEST_F(SaveDamage, EachDamageKeepsItsOwnCopy) {
  const std::vector<std::vector<std::uint8_t>> damages{{1, 1, 1}, {2, 2}, {3}};
  for (const auto& bytes : damages) {
    // A new store for each round, all in the same folder. Each write replaces the clean file that
    // the round before had saved.
    SaveStore store(dir_);
    write(store.save_file, bytes);
    testing::internal::CaptureStderr();
    store.load_data();
    EXPECT_TRUE(store.save_data());
    // The text is not needed, but the capture must be ended: GoogleTest allows one stderr capture
    // at a time.
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(read(dir_ / "KWB_data_0.330.sav.bad"), damages[0]);
  EXPECT_EQ(read(dir_ / "KWB_data_0.330.sav.bad.2"), damages[1]);
  EXPECT_EQ(read(dir_ / "KWB_data_0.330.sav.bad.3"), damages[2]);
}

TEST_F(SaveDamage, AFailingSaveIsReportedOncePerRun) {
  SaveStore store(dir_);
  ASSERT_TRUE(store.save_data());
  std::string err;
  {
    // Room for the messages on the captured stderr, not for the save file.
    storage_test::ScopedFileSizeLimit limit(1000);
    ASSERT_TRUE(limit.ok());
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i)
      EXPECT_FALSE(store.save_data());
    err = testing::internal::GetCapturedStderr();
  }
  // Five failed saves, one line break: the first failure is reported and the four after it stay
  // quiet.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// What a write killed half-way leaves: its temporary files, removed at the next start once
// their process is gone; another running game's, and other files, stay.
TEST_F(SaveDamage, TemporariesOfAKilledWriteGoAtTheNextStart) {
  // Obtains a process id that was real and is now gone. The child leaves through _exit, which
  // skips the exit handlers and buffered output it inherited from the test program. The waitpid
  // call reaps it; until then it would still count as an existing process.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  // The parent of the test program is running and is not this process, so it plays the other game.
  const std::string dead = std::to_string(child), alive = std::to_string(getppid());
  const std::vector<std::uint8_t> part{1, 2};
  write(dir_ / (".KWB_data_0.330.sav.tmp-" + dead + "-0"), part);
  // The temporary of a .bad copy follows the same naming, a process id and a counter at the end,
  // and has to be cleaned up as well.
  write(dir_ / (".KWB_data_0.330.sav.bad.2.tmp-" + dead + "-7"), part);
  write(dir_ / (".KWB_data_0.330.sav.tmp-" + alive + "-1"), part);
  write(dir_ / ".other.sav.tmp-1-1", part);
  SaveStore store(dir_);
  // Two go: those carrying the dead id. The third has a live id, and the fourth belongs to a
  // different file name.
  EXPECT_EQ(store.remove_stale_temporaries(), 2u);
  EXPECT_EQ(files(), (std::set<std::string>{".KWB_data_0.330.sav.tmp-" + alive + "-1",
                                            ".other.sav.tmp-1-1"}));
}

TEST(SaveRepairFunction, ReportsEachRepairedKey) {
  Dictionary d = game::default_save_dict();
  d.set("Difficulty", 8);
  d.erase("Glow");
  const auto r = game::repair_save_dict(Value(d));
  // The notes do not follow the order of the edits above. The missing Glow is named first, then
  // Difficulty, whose 8 is over the upper bound of 3.
  ASSERT_EQ(r.notes.size(), 2u);
  EXPECT_NE(r.notes[0].find("Glow"), std::string::npos) << r.notes[0];
  EXPECT_NE(r.notes[1].find("Difficulty"), std::string::npos) << r.notes[1];
  // The defaults must pass their own rules. Otherwise every freshly written save would be reported
  // as damaged.
  EXPECT_TRUE(game::repair_save_dict(Value(game::default_save_dict())).notes.empty());
}

}  // namespace
