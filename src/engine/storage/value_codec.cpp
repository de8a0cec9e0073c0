#include "engine/storage/value_codec.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

#include <fmt/format.h>
#include <utf8.h>

namespace eng {

using namespace value_codec;

namespace {

static_assert(std::endian::native == std::endian::little,
              "the save encoding is little-endian; a big-endian port needs byte swaps here");

// ---- writer -----------------------------------------------------------------------------------

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  const std::size_t at = out.size();
  out.resize(at + 4);
  std::memcpy(out.data() + at, &v, 4);
}

void put_u64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  const std::size_t at = out.size();
  out.resize(at + 8);
  std::memcpy(out.data() + at, &v, 8);
}

void put_f32(std::vector<std::uint8_t>& out, float f) {
  put_u32(out, std::bit_cast<std::uint32_t>(f));
}
void put_f64(std::vector<std::uint8_t>& out, double d) {
  put_u64(out, std::bit_cast<std::uint64_t>(d));
}

// True when the double survives a trip through f32 unchanged. Out-of-range finite values are
// refused before the cast, which would be undefined for them.
bool exact_in_f32(double d) {
  if (std::isnan(d)) return false;
  if (std::isinf(d)) return true;
  if (std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
  return static_cast<double>(static_cast<float>(d)) == d;
}

void put_string_payload(std::vector<std::uint8_t>& out, const std::string& s) {
  put_u32(out, static_cast<std::uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
  while (out.size() % 4 != 0)
    out.push_back(0);
}

void encode(const Value& v, std::vector<std::uint8_t>& out);

void encode_dictionary(const Dictionary& d, std::vector<std::uint8_t>& out) {
  put_u32(out, kTypeDictionary);
  put_u32(out, static_cast<std::uint32_t>(d.size()));
  for (std::size_t i = 0; i < d.size(); ++i) {
    put_u32(out, kTypeString);
    put_string_payload(out, d.key_at(i));
    encode(d.value_at(i), out);
  }
}

void encode(const Value& v, std::vector<std::uint8_t>& out) {
  switch (v.type()) {
    case Value::Type::Null:
      put_u32(out, kTypeNull);
      break;
    case Value::Type::Bool:
      put_u32(out, kTypeBool);
      put_u32(out, v.as_bool() ? 1u : 0u);
      break;
    case Value::Type::Int: {
      const std::int64_t i = v.as_int();
      if (i >= std::numeric_limits<std::int32_t>::min() &&
          i <= std::numeric_limits<std::int32_t>::max()) {
        put_u32(out, kTypeInt);
        put_u32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(i)));
      } else {
        put_u32(out, kTypeInt | kFlag64);
        put_u64(out, static_cast<std::uint64_t>(i));
      }
      break;
    }
    case Value::Type::Real: {
      const double d = v.as_real();
      if (exact_in_f32(d)) {
        put_u32(out, kTypeFloat);
        put_f32(out, static_cast<float>(d));
      } else {
        put_u32(out, kTypeFloat | kFlag64);
        put_f64(out, d);
      }
      break;
    }
    case Value::Type::String:
      put_u32(out, kTypeString);
      put_string_payload(out, v.as_string());
      break;
    case Value::Type::Vector2: {
      const Vec2 p = v.as_vector2();
      if (exact_in_f32(p.x) && exact_in_f32(p.y)) {
        put_u32(out, kTypeVector2);
        put_f32(out, static_cast<float>(p.x));
        put_f32(out, static_cast<float>(p.y));
      } else {
        put_u32(out, kTypeVector2 | kFlag64);
        put_f64(out, p.x);
        put_f64(out, p.y);
      }
      break;
    }
    case Value::Type::List: {
      const Array& a = v.as_array();
      put_u32(out, kTypeArray);
      put_u32(out, static_cast<std::uint32_t>(a.size()));
      for (const Value& e : a)
        encode(e, out);
      break;
    }
    case Value::Type::Dictionary:
      encode_dictionary(v.as_dictionary(), out);
      break;
  }
}

// ---- reader -----------------------------------------------------------------------------------

class Reader {
 public:
  // `base` is where these bytes sit in the file, so that errors name file offsets.
  Reader(std::span<const std::uint8_t> bytes, std::size_t base) : bytes_(bytes), base_(base) {}

  // Decodes one value into `out`, in place, so that nested tables are never moved about.
  bool read(Value& out, int depth) {
    if (depth > kMaxDepth) return fail(fmt::format("nesting deeper than {}", kMaxDepth));
    std::uint32_t header = 0;
    const std::size_t header_at = pos_;
    if (!u32(header, "value header")) return false;
    const std::uint32_t type = header & 0xFFFFu;
    const bool wide = (header & kFlag64) != 0;
    switch (type) {
      case kTypeNull:
        out = Value{};
        return true;
      case kTypeBool: {
        std::uint32_t b = 0;
        if (!u32(b, "bool")) return false;
        out = Value{b != 0};
        return true;
      }
      case kTypeInt: {
        if (wide) {
          std::uint64_t i = 0;
          if (!u64(i, "int64")) return false;
          out = Value{static_cast<std::int64_t>(i)};
          return true;
        }
        std::uint32_t i = 0;
        if (!u32(i, "int32")) return false;
        out = Value{static_cast<std::int64_t>(static_cast<std::int32_t>(i))};
        return true;
      }
      case kTypeFloat: {
        double d = 0.0;
        if (!real(wide, d)) return false;
        out = Value{d};
        return true;
      }
      case kTypeString: {
        std::string s;
        if (!string(s)) return false;
        out = Value{std::move(s)};
        return true;
      }
      case kTypeVector2: {
        double x = 0.0, y = 0.0;
        if (!real(wide, x) || !real(wide, y)) return false;
        out = Value{Vec2{x, y}};
        return true;
      }
      case kTypeArray:
        return array(out, depth);
      case kTypeDictionary:
        return dictionary(out, depth);
      default:
        pos_ = header_at;
        return fail(fmt::format("unknown value type {}", type));
    }
  }

  std::size_t pos() const { return pos_; }
  const std::string& error() const { return error_; }

 private:
  // Hostile counts pass the bytes-left check yet would reserve far more memory than the input
  // holds; tables larger than this grow as they are read instead.
  static constexpr std::uint32_t kReserveAtMost = 1024;

  std::size_t left() const { return bytes_.size() - pos_; }

  bool fail(std::string what) {
    if (error_.empty()) error_ = fmt::format("{} at byte {}", what, base_ + pos_);
    return false;
  }

  bool need(std::size_t n, const char* what) {
    if (left() >= n) return true;
    return fail(fmt::format("truncated {} ({} bytes needed, {} left)", what, n, left()));
  }

  bool u32(std::uint32_t& v, const char* what) {
    if (!need(4, what)) return false;
    std::memcpy(&v, bytes_.data() + pos_, 4);
    pos_ += 4;
    return true;
  }

  bool u64(std::uint64_t& v, const char* what) {
    if (!need(8, what)) return false;
    std::memcpy(&v, bytes_.data() + pos_, 8);
    pos_ += 8;
    return true;
  }

  bool real(bool wide, double& d) {
    if (wide) {
      std::uint64_t bits = 0;
      if (!u64(bits, "float64")) return false;
      d = std::bit_cast<double>(bits);
    } else {
      std::uint32_t bits = 0;
      if (!u32(bits, "float32")) return false;
      d = static_cast<double>(std::bit_cast<float>(bits));
    }
    return true;
  }

  bool string(std::string& s) {
    std::uint32_t len = 0;
    if (!u32(len, "string length")) return false;
    const std::size_t padded = (static_cast<std::size_t>(len) + 3u) & ~std::size_t{3};
    if (!need(padded, "string")) return false;
    const char* begin = reinterpret_cast<const char*>(bytes_.data() + pos_);
    const char* end = begin + len;
    if (utf8::is_valid(begin, end)) {
      s.assign(begin, end);
    } else {
      s.reserve(len);
      utf8::replace_invalid(begin, end, std::back_inserter(s));
    }
    pos_ += padded;
    return true;
  }

  bool array(Value& out, int depth) {
    std::uint32_t count = 0;
    if (!u32(count, "array count")) return false;
    count &= 0x7FFFFFFFu;
    // Every element takes at least a 4-byte header.
    if (count > left() / 4) {
      return fail(fmt::format("array count {} larger than the {} bytes left", count, left()));
    }
    out = Value{Array{}};
    Array& a = *out.array_ptr();
    a.reserve(std::min(count, kReserveAtMost));
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!read(a.emplace_back(), depth + 1)) return false;
    }
    return true;
  }

  bool dictionary(Value& out, int depth) {
    std::uint32_t count = 0;
    if (!u32(count, "dictionary count")) return false;
    count &= 0x7FFFFFFFu;
    // Every entry takes at least two 4-byte headers.
    if (count > left() / 8) {
      return fail(fmt::format("dictionary count {} larger than the {} bytes left", count, left()));
    }
    out = Value{Dictionary{}};
    Dictionary& d = *out.dictionary_ptr();
    d.reserve(std::min(count, kReserveAtMost));
    std::string key;
    for (std::uint32_t i = 0; i < count; ++i) {
      std::uint32_t key_header = 0;
      const std::size_t key_at = pos_;
      if (!u32(key_header, "dictionary key")) return false;
      if ((key_header & 0xFFFFu) != kTypeString) {
        pos_ = key_at;
        return fail(fmt::format("dictionary key of type {} is not a string", key_header & 0xFFFFu));
      }
      if (!string(key)) return false;
      // A repeated key keeps its first position and its last value.
      if (!read(d.set(key, Value{}), depth + 1)) return false;
    }
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t base_ = 0;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

void encode_value_into(const Value& value, std::vector<std::uint8_t>& out) {
  encode(value, out);
}

std::vector<std::uint8_t> encode_value(const Value& value) {
  std::vector<std::uint8_t> out;
  out.reserve(256);
  encode(value, out);
  return out;
}

namespace {

template <class Body>
std::vector<std::uint8_t> with_length_prefix(Body&& body) {
  std::vector<std::uint8_t> out;
  out.reserve(4096);
  put_u32(out, 0);
  body(out);
  const auto len = static_cast<std::uint32_t>(out.size() - 4);
  std::memcpy(out.data(), &len, 4);
  return out;
}

}  // namespace

std::vector<std::uint8_t> encode_value_file(const Value& value) {
  return with_length_prefix([&](std::vector<std::uint8_t>& out) { encode(value, out); });
}

std::vector<std::uint8_t> encode_value_file(const Dictionary& dict) {
  return with_length_prefix([&](std::vector<std::uint8_t>& out) { encode_dictionary(dict, out); });
}

namespace {

DecodeResult decode_at(std::span<const std::uint8_t> bytes, std::size_t base) {
  DecodeResult result;
  try {
    Reader reader(bytes, base);
    Value v;
    if (reader.read(v, 0)) {
      result.value = std::move(v);
      result.consumed = reader.pos();
    } else {
      result.error = reader.error();
    }
  } catch (const std::exception& e) {
    // Allocation failure on a huge but well-formed input: refuse it like any other bad file.
    result.value.reset();
    result.error = fmt::format("cannot decode: {}", e.what());
  }
  return result;
}

}  // namespace

DecodeResult decode_value(std::span<const std::uint8_t> bytes) {
  return decode_at(bytes, 0);
}

DecodeResult decode_value_file(std::span<const std::uint8_t> bytes) {
  DecodeResult result;
  if (bytes.size() < 4) {
    result.error = fmt::format("file of {} bytes is too short for its length field", bytes.size());
    return result;
  }
  std::uint32_t len = 0;
  std::memcpy(&len, bytes.data(), 4);
  if (len > bytes.size() - 4) {
    result.error =
        fmt::format("declared length {} exceeds the {} bytes after it", len, bytes.size() - 4);
    return result;
  }
  result = decode_at(bytes.subspan(4, len), 4);
  if (result.value) result.consumed += 4;
  return result;
}

}  // namespace eng
