/*
 * Pins the save encoding from both sides. Byte sequences laid out by hand with Bytes are compared
 * with what encode_value and encode_value_file write, while hand-made, foreign or damaged bytes go
 * into decode_value and decode_value_file. A decode result tests true when it holds a value and
 * otherwise carries an error text, which the refusal tests search for the expected reason. The two
 * StorageValue tests at the end leave bytes aside and check the conversions of Value and the
 * ordering of Dictionary.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/value.h"
#include "engine/storage/value_codec.h"
#include "engine/storage_bytes.h"

namespace {

using eng::Array;
using eng::decode_value;
using eng::decode_value_file;
using eng::Dictionary;
using eng::encode_value;
using eng::Value;
using storage_test::Bytes;

// One row of the writer's table: encoding value must give exactly the bytes of expected, and name
// labels the row when it does not.
struct WriterCase {
  const char* name;
  Value value;
  Bytes expected;
};

// The writer's choices, byte for byte: i32 unless it does not fit, f32 only when exact.
TEST(StorageCodec, WriterFollowsTheTable) {
  // The string rows spell out header, length and padding as literal bytes instead of calling
  // str(), so the padding is not checked against the helper's own loop. "abcde" takes 4 + 4 + 5 +
  // 3 = 16 bytes, and its length field says 5, not 8. The neighbours of the int32 limits are
  // widened to int64 before the 1 is added or taken away, since the sum would overflow in int.
  const std::vector<WriterCase> cases = {
      {"null", Value(), Bytes().null()},
      {"true", Value(true), Bytes().boolean(true)},
      {"false", Value(false), Bytes().boolean(false)},
      {"small int", Value(7), Bytes().i32(7)},
      {"negative int", Value(-10), Bytes().i32(-10)},
      {"int32 min", Value(std::int64_t{INT32_MIN}), Bytes().i32(INT32_MIN)},
      {"int32 max", Value(std::int64_t{INT32_MAX}), Bytes().i32(INT32_MAX)},
      {"just above int32", Value(std::int64_t{INT32_MAX} + 1),
       Bytes().i64(std::int64_t{INT32_MAX} + 1)},
      {"just below int32", Value(std::int64_t{INT32_MIN} - 1),
       Bytes().i64(std::int64_t{INT32_MIN} - 1)},
      {"int64 min", Value(std::numeric_limits<std::int64_t>::min()),
       Bytes().i64(std::numeric_limits<std::int64_t>::min())},
      {"0.5 is exact in f32", Value(0.5), Bytes().f32(0.5f)},
      {"999.0 is exact in f32", Value(999.0), Bytes().f32(999.0f)},
      {"9999.0 is exact in f32", Value(9999.0), Bytes().f32(9999.0f)},
      {"-0.0 keeps its sign", Value(-0.0), Bytes().f32(-0.0f)},
      {"0.1 needs f64", Value(0.1), Bytes().f64(0.1)},
      {"0.3 needs f64", Value(0.3), Bytes().f64(0.3)},
      {"0.309 needs f64", Value(0.309), Bytes().f64(0.309)},
      {"0.33 needs f64", Value(0.33), Bytes().f64(0.33)},
      {"beyond f32 range", Value(1e300), Bytes().f64(1e300)},
      {"infinity", Value(std::numeric_limits<double>::infinity()),
       Bytes().f32(std::numeric_limits<float>::infinity())},
      {"empty string", Value(""), Bytes().u32(4).u32(0)},
      {"string padded by 1", Value("abc"), Bytes().u32(4).u32(3).bytes({'a', 'b', 'c', 0})},
      {"string not padded", Value("abcd"), Bytes().u32(4).u32(4).bytes({'a', 'b', 'c', 'd'})},
      {"string padded by 3", Value("abcde"),
       Bytes().u32(4).u32(5).bytes({'a', 'b', 'c', 'd', 'e', 0, 0, 0})},
      {"utf-8 length in bytes", Value("\xc3\xa9"), Bytes().u32(4).u32(2).bytes({0xc3, 0xa9, 0, 0})},
      {"vector2 of f32", Value(eng::Vec2{1.5, -2.0}), Bytes().u32(5).raw_f32(1.5f).raw_f32(-2.0f)},
      {"empty array", Value(Array{}), Bytes().array(0)},
      {"record pair", Value(Array{Value("Ann"), Value(45.25)}), Bytes().pair_f32("Ann", 45.25f)},
      {"dictionary in insertion order", Value(Dictionary{{"b", 1}, {"a", 0.1}}),
       Bytes().dict(2).str("b").i32(1).str("a").f64(0.1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encode_value(c.value), c.expected.value()) << c.name;
  }
}

TEST(StorageCodec, NanGoesOutAsF64AndComesBackNan) {
  const auto bytes = encode_value(Value(std::nan("")));
  // A 4-byte header and an 8-byte payload; an f32 would have made 8 bytes in all.
  ASSERT_EQ(bytes.size(), 12u);
  // With the low byte stored first, bit 16 of the header is the lowest bit of its third byte:
  // 0x00010003 lies in memory as 03 00 01 00.
  EXPECT_EQ(bytes[2], 1u);  // the 64-bit flag
  const auto back = decode_value(bytes);
  ASSERT_TRUE(back);
  // NaN is unequal even to itself, so comparing the values with EXPECT_EQ would fail on a correct
  // result.
  EXPECT_TRUE(std::isnan(back.value->as_real()));
}

TEST(StorageCodec, FileIsLengthThenValue) {
  const Value v(Dictionary{{"old_records", 0.1}});
  const auto file = eng::encode_value_file(v);
  // The length in front counts the value and not itself. Here that is 8 for the dictionary header
  // and count, 4 + 4 + 11 + 1 = 20 for the key and 12 for the f64, so the prefix says 40 and the
  // file has 44 bytes.
  const Bytes body = Bytes().dict(1).str("old_records").f64(0.1);
  EXPECT_EQ(file, body.file());
  // The dictionary overload writes the same bytes without a copy.
  EXPECT_EQ(eng::encode_value_file(v.as_dictionary()), file);
}

TEST(StorageCodec, RoundTripKeepsKindsOrderAndValues) {
  Dictionary inner{{"z", Array{Value("x"), Value(1), Value(2.5), Value(nullptr)}},
                   {"a", Value(eng::Vec2{0.1, 3.0})}};
  // The values take different paths through the encoding: 1 << 40 needs the 64-bit int, 0.33 the
  // f64 and 0.5 only the f32. The kana string is 3 + 5 = 8 bytes long and so gets no padding.
  const Value v(Dictionary{{"old_records", 0.33},
                           {"big", std::int64_t{1} << 40},
                           {"neg", -123456},
                           {"half", 0.5},
                           {"flag", true},
                           {"name", "\xe3\x81\x82 kana"},
                           {"nested", inner}});
  const auto back = decode_value_file(eng::encode_value_file(v));
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.value, v);
  // 1 and 1.0 are different kinds and stay so.
  EXPECT_TRUE(back.value->as_dictionary().get("neg")->is_int());
  EXPECT_TRUE(back.value->as_dictionary().get("half")->is_real());
  // Key order is checked on its own, so the test does not depend on whether == looks at it.
  EXPECT_EQ(
      back.value->as_dictionary().keys(),
      (std::vector<std::string>{"old_records", "big", "neg", "half", "flag", "name", "nested"}));
}

// The high bit of a count is not part of the number: 0x80000003 announces three elements and
// 0x80000001 one pair. On a vector2 the wide flag covers both components, giving 16 payload bytes
// instead of 8.
TEST(StorageCodec, ReaderAcceptsWhatOtherWritersProduce) {
  // A vector2 written with 64-bit components, an f32 real, and counts with the high bit set.
  const Bytes b = Bytes()
                      .u32(19)
                      .u32(0x80000003u)
                      .u32(5 | Bytes::kWide)
                      .raw_f64(0.1)
                      .raw_f64(0.2)
                      .f32(0.25f)
                      .u32(18)
                      .u32(0x80000001u)
                      .str("k")
                      .i64(5);
  const auto r = decode_value(b.value());
  ASSERT_TRUE(r) << r.error;
  const Array& a = r.value->as_array();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].as_vector2(), (eng::Vec2{0.1, 0.2}));
  EXPECT_EQ(a[1], Value(0.25));
  EXPECT_EQ(a[2].as_dictionary().get("k")->as_int(), 5);
  // The reader must stop exactly at the end: 8 for the array, 20 for the vector, 8 for the f32, 8
  // for the dictionary, 12 for its key and 12 for the i64 make 68 bytes.
  EXPECT_EQ(r.consumed, b.size());
}

TEST(StorageCodec, RepeatedKeyKeepsFirstPositionAndLastValue) {
  // The count of 3 is the number of pairs in the input, not of distinct keys. The later 3 replaces
  // the 1 under "a", which stays ahead of "b", and two entries remain.
  const Bytes b = Bytes().dict(3).str("a").i32(1).str("b").i32(2).str("a").i32(3);
  const auto r = decode_value(b.value());
  ASSERT_TRUE(r);
  EXPECT_EQ(*r.value, Value(Dictionary{{"a", 3}, {"b", 2}}));
}

TEST(StorageCodec, InvalidUtf8IsRepairedNotRefused) {
  // The byte 0xff cannot occur in UTF-8. It is replaced by U+FFFD, which is EF BF BD in UTF-8, so
  // the three bytes read become a string of five.
  const Bytes b = Bytes().u32(4).u32(3).bytes({'A', 0xff, 'B', 0});
  const auto r = decode_value(b.value());
  ASSERT_TRUE(r);
  // The literal is split before the B because a hex escape swallows every hex digit that follows
  // it, and B is one.
  EXPECT_EQ(r.value->as_string(),
            "A\xef\xbf\xbd"
            "B");
}

// An input that must be refused. Matching only a part of the message shows which check fired
// without fixing the full wording.
struct BadCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* reason;  // a part of the error message
};

// Builds depth arrays of one element, each inside the one before, around a single null: 8 * depth
// + 4 bytes. The loop writes the headers one after another, so even a depth of 100000 needs no
// recursion here.
std::vector<std::uint8_t> nested_arrays(int depth) {
  Bytes b;
  for (int i = 0; i < depth; ++i)
    b.array(1);
  b.null();
  return b.value();
}

TEST(StorageCodec, ReaderRefusesHostileInputWholly) {
  // Offsets in messages point at the header of the offending value: 8 for the dictionary, 12 for
  // the key "a", 8 for the array and 8 for the i32 put the unknown type at byte 36. A count is
  // held against the bytes left, where a value needs at least its 4-byte header, so after array(3)
  // the remaining 8 bytes have room for two. The length 0xFFFFFFFF would wrap to 0 if it were
  // rounded up to a multiple of 4 in 32 bits.
  const std::vector<BadCase> cases = {
      {"empty", {}, "truncated"},
      {"half a header", {2, 0}, "truncated value header"},
      {"int without payload", Bytes().u32(2).value(), "truncated int32"},
      {"int64 cut short", Bytes().u32(2 | Bytes::kWide).u32(1).value(), "truncated int64"},
      {"unknown type", Bytes().u32(24).u32(0).value(), "unknown value type 24 at byte 0"},
      {"unknown type deep inside", Bytes().dict(1).str("a").array(2).i32(1).u32(6).value(),
       "unknown value type 6 at byte 36"},
      {"string longer than the input", Bytes().u32(4).u32(1000).bytes({'a', 'b', 'c', 'd'}).value(),
       "truncated string"},
      {"string of 4 GiB", Bytes().u32(4).u32(0xFFFFFFFFu).value(), "truncated string"},
      {"string without its padding", Bytes().u32(4).u32(1).bytes({'a'}).value(),
       "truncated string"},
      {"array count beyond the bytes left", Bytes().array(0x7FFFFFFF).null().value(),
       "array count 2147483647 larger"},
      {"array count one too many", Bytes().array(3).null().null().value(), "array count 3"},
      {"dictionary count beyond the bytes left", Bytes().dict(1000).str("a").null().value(),
       "dictionary count 1000"},
      {"dictionary key not a string", Bytes().dict(1).i32(1).i32(2).value(), "not a string"},
      {"dictionary value missing", Bytes().dict(1).str("a").value(), "truncated value header"},
      {"nesting too deep", nested_arrays(eng::value_codec::kMaxDepth + 1), "nesting deeper"},
      {"nesting absurdly deep", nested_arrays(100000), "nesting deeper"},
  };
  for (const auto& c : cases) {
    const auto r = decode_value(c.bytes);
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
  }
  // The limit itself is still allowed; only one level more is refused.
  EXPECT_TRUE(decode_value(nested_arrays(eng::value_codec::kMaxDepth)));
}

TEST(StorageCodec, EveryTruncationOfAValidFileIsRefused) {
  const Bytes body = Bytes()
                         .dict(3)
                         .str("old_records")
                         .f64(0.33)
                         .str("Round_Records")
                         .array(2)
                         .pair_f32("Ann", 45.5f)
                         .pair_f32("", 999.0f)
                         .str("Locale")
                         .i32(2);
  const auto file = body.file();
  // Without this check a body that is wrong from the start would let the whole loop below pass.
  ASSERT_TRUE(decode_value_file(file));
  // The body has 148 bytes and the file 152, so the cuts run from 0 to 151 and fall inside the
  // length prefix, headers, payloads and padding alike.
  for (std::size_t n = 0; n < file.size(); ++n) {
    const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<long>(n));
    EXPECT_FALSE(decode_value_file(cut)) << "cut to " << n << " bytes";
  }
}

TEST(StorageCodec, FileLengthIsChecked) {
  const Bytes body = Bytes().i32(5);
  auto file = body.file();
  // The body is 8 bytes, so the low byte of the length goes from 8 to 200.
  file[0] = 200;  // claims more than the file has
  const auto r = decode_value_file(file);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("length"), std::string::npos) << r.error;

  // The value must fit within its declared length even when the file goes on.
  auto shortened = body.file();
  // A length of 4 takes in the int's header and leaves its payload outside, although those bytes
  // are there to be read.
  shortened[0] = 4;
  EXPECT_FALSE(decode_value_file(shortened));

  // Bytes after the declared value are not part of it.
  auto trailing = body.file();
  trailing.insert(trailing.end(), {9, 9, 9, 9});
  const auto t = decode_value_file(trailing);
  ASSERT_TRUE(t);
  EXPECT_EQ(*t.value, Value(5));
}

TEST(StorageValue, AccessorsReadAcrossNumberKindsAndNeverThrow) {
  EXPECT_TRUE(Value(3).is_number());
  EXPECT_TRUE(Value(3.0).is_number());
  EXPECT_FALSE(Value("3").is_number());
  // Reals round to the nearest integer with halves going away from zero; cutting off the fraction
  // would give 2 and -2 here.
  EXPECT_EQ(Value(2.6).as_int(), 3);
  EXPECT_EQ(Value(-2.5).as_int(), -3);
  // Too large a real stops at the limit of int64. A plain cast would be undefined behaviour for
  // such a value.
  EXPECT_EQ(Value(1e300).as_int(), std::numeric_limits<std::int64_t>::max());
  // The argument is the fallback for a value that has no integer reading, such as NaN or, below, a
  // string.
  EXPECT_EQ(Value(std::nan("")).as_int(7), 7);
  EXPECT_DOUBLE_EQ(Value(4).as_real(), 4.0);
  EXPECT_EQ(Value("x").as_int(9), 9);
  EXPECT_EQ(Value(5).as_string(), "");
  EXPECT_TRUE(Value(5).as_array().empty());
  // The null pointer tells a value of another kind from an empty array, which as_array() cannot
  // do.
  EXPECT_EQ(Value(5).array_ptr(), nullptr);
  EXPECT_TRUE(Value(1).as_bool());
  // Equality looks at the kind too, so int 1 and real 1.0 differ.
  EXPECT_FALSE(Value(Value(1) == Value(1.0)).as_bool());
}

TEST(StorageValue, DictionaryKeepsOrderThroughSetAndEraseAtAnySize) {
  for (int n : {5, 100}) {  // below and above the size at which lookups get an index
    Dictionary d;
    for (int i = 0; i < n; ++i)
      d.set("k" + std::to_string(i), i);
    d.set("k2", 200);  // an existing key keeps its place
    EXPECT_EQ(d.key_at(2), "k2");
    EXPECT_EQ(d.get("k2")->as_int(), 200);
    EXPECT_TRUE(d.erase("k1"));
    EXPECT_FALSE(d.erase("k1"));
    EXPECT_EQ(d.size(), static_cast<std::size_t>(n - 1));
    // Erasing moves the later entries up by one: "k2" goes from place 2 to 1, and the last key
    // from n - 1 to n - 2 with its value unchanged. A lookup that kept the old places would miss
    // it.
    EXPECT_EQ(d.key_at(1), "k2");
    EXPECT_EQ(d.get("k" + std::to_string(n - 1))->as_int(), n - 1) << n;
    EXPECT_EQ(d.get("missing"), nullptr);
    // The copy must find its keys by itself, with an index or without.
    const Dictionary copy = d;
    EXPECT_EQ(copy, d);
    EXPECT_EQ(copy.get("k3")->as_int(), 3);
  }
}

}  // namespace
