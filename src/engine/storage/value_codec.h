#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/value.h"

namespace eng {

// The little-endian typed value encoding of the save files. Each value is a u32 header (low 16
// bits the type, bit 16 the 64-bit flag) followed by its payload; a file is the u32 byte length
// of the encoded value followed by the value.
namespace value_codec {
inline constexpr std::uint32_t kTypeNull = 0;
inline constexpr std::uint32_t kTypeBool = 1;
inline constexpr std::uint32_t kTypeInt = 2;
inline constexpr std::uint32_t kTypeFloat = 3;
inline constexpr std::uint32_t kTypeString = 4;
inline constexpr std::uint32_t kTypeVector2 = 5;
inline constexpr std::uint32_t kTypeDictionary = 18;
inline constexpr std::uint32_t kTypeArray = 19;
inline constexpr std::uint32_t kFlag64 = 1u << 16;
// Deep enough for any save (a record pair sits at depth 3), shallow enough for the stack.
inline constexpr int kMaxDepth = 64;
}  // namespace value_codec

struct DecodeResult {
  std::optional<Value> value;  // empty when the bytes are not a valid value
  std::string error;           // what was wrong, with the byte offset; empty on success
  std::size_t consumed = 0;    // bytes read on success

  explicit operator bool() const { return value.has_value(); }
};

// Writer rules: an int is an i32 unless it does not fit; a real is an f32 only when the f32
// gives back exactly the same double (so 0.1 and 0.33 go out as f64); a vector2 follows the
// same rule for both of its components together.
std::vector<std::uint8_t> encode_value(const Value& value);
void encode_value_into(const Value& value, std::vector<std::uint8_t>& out);
// A whole file: u32 byte length, then the value.
std::vector<std::uint8_t> encode_value_file(const Value& value);
// The same for a dictionary, without copying it into a Value first.
std::vector<std::uint8_t> encode_value_file(const Dictionary& dict);

// Reader rules: every length and count is checked against the bytes left, nesting is bounded,
// an unknown type or a non-text dictionary key makes the whole input invalid. Text that is not
// valid UTF-8 is repaired with U+FFFD rather than refused. Never throws.
DecodeResult decode_value(std::span<const std::uint8_t> bytes);
// A whole file: the declared length must fit in the file and the value must fit in it; bytes
// after the declared length are ignored.
DecodeResult decode_value_file(std::span<const std::uint8_t> bytes);

}  // namespace eng
