#include "engine/storage/value.h"

#include <cmath>
#include <limits>
#include <ostream>

#include <fmt/format.h>

namespace eng {

// ---- Dictionary -------------------------------------------------------------------------------

Dictionary::Dictionary(std::initializer_list<std::pair<std::string, Value>> entries) {
  for (const auto& [key, value] : entries)
    set(key, value);
}

Dictionary::Dictionary(const Dictionary& other) : keys_(other.keys_), values_(other.values_) {
  if (other.index_) rebuild_index();
}

Dictionary::Dictionary(Dictionary&& other) noexcept
    : keys_(std::move(other.keys_)),
      values_(std::move(other.values_)),
      index_(std::move(other.index_)) {
  other.keys_.clear();
  other.values_.clear();
}

Dictionary& Dictionary::operator=(const Dictionary& other) {
  if (this != &other) {
    Dictionary copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Dictionary& Dictionary::operator=(Dictionary&& other) noexcept {
  if (this != &other) {
    keys_ = std::move(other.keys_);
    values_ = std::move(other.values_);
    index_ = std::move(other.index_);
    other.keys_.clear();
    other.values_.clear();
  }
  return *this;
}

Dictionary::~Dictionary() = default;

std::size_t Dictionary::find(std::string_view key) const {
  if (index_) {
    const auto it = index_->find(std::string(key));
    return it == index_->end() ? npos : it->second;
  }
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return i;
  }
  return npos;
}

void Dictionary::rebuild_index() {
  index_ = std::make_unique<std::unordered_map<std::string, std::size_t>>();
  index_->reserve(keys_.size());
  for (std::size_t i = 0; i < keys_.size(); ++i)
    index_->emplace(keys_[i], i);
}

const Value* Dictionary::get(std::string_view key) const {
  const std::size_t i = find(key);
  return i == npos ? nullptr : &values_[i];
}

Value* Dictionary::get(std::string_view key) {
  const std::size_t i = find(key);
  return i == npos ? nullptr : &values_[i];
}

const Value& Dictionary::get_or(std::string_view key, const Value& fallback) const {
  const Value* v = get(key);
  return v ? *v : fallback;
}

Value& Dictionary::set(std::string_view key, Value value) {
  const std::size_t i = find(key);
  if (i != npos) {
    values_[i] = std::move(value);
    return values_[i];
  }
  keys_.emplace_back(key);
  values_.push_back(std::move(value));
  if (index_) {
    index_->emplace(keys_.back(), keys_.size() - 1);
  } else if (keys_.size() > kIndexFrom) {
    rebuild_index();
  }
  return values_.back();
}

bool Dictionary::erase(std::string_view key) {
  const std::size_t i = find(key);
  if (i == npos) return false;
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
  values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
  if (index_) rebuild_index();
  return true;
}

void Dictionary::reserve(std::size_t n) {
  keys_.reserve(n);
  values_.reserve(n);
}

void Dictionary::clear() {
  keys_.clear();
  values_.clear();
  index_.reset();
}

const Value& Dictionary::value_at(std::size_t i) const {
  return values_[i];
}
Value& Dictionary::value_at(std::size_t i) {
  return values_[i];
}

bool Dictionary::operator==(const Dictionary& other) const {
  return keys_ == other.keys_ && values_ == other.values_;
}

// ---- Value ------------------------------------------------------------------------------------

bool Value::as_bool(bool fallback) const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(data_);
    case Type::Int:
      return std::get<std::int64_t>(data_) != 0;
    case Type::Real:
      return std::get<double>(data_) != 0.0;
    default:
      return fallback;
  }
}

std::int64_t Value::as_int(std::int64_t fallback) const {
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
  if (const auto* d = std::get_if<double>(&data_)) {
    if (std::isnan(*d)) return fallback;
    // 2^63 is exactly representable; anything at or above it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (*d >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (*d <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return std::llround(*d);
  }
  return fallback;
}

double Value::as_real(double fallback) const {
  if (const auto* d = std::get_if<double>(&data_)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
  return fallback;
}

const std::string& Value::as_string() const {
  static const std::string kEmpty;
  const auto* s = std::get_if<std::string>(&data_);
  return s ? *s : kEmpty;
}

Vec2 Value::as_vector2() const {
  const auto* v = std::get_if<Vec2>(&data_);
  return v ? *v : Vec2{};
}

const Array& Value::as_array() const {
  static const Array kEmpty;
  const auto* a = std::get_if<Array>(&data_);
  return a ? *a : kEmpty;
}

const Dictionary& Value::as_dictionary() const {
  static const Dictionary kEmpty;
  const auto* d = std::get_if<Dictionary>(&data_);
  return d ? *d : kEmpty;
}

const char* type_name(Value::Type type) {
  switch (type) {
    case Value::Type::Null:
      return "null";
    case Value::Type::Bool:
      return "bool";
    case Value::Type::Int:
      return "int";
    case Value::Type::Real:
      return "real";
    case Value::Type::String:
      return "string";
    case Value::Type::Vector2:
      return "vector2";
    case Value::Type::List:
      return "array";
    case Value::Type::Dictionary:
      return "dictionary";
  }
  return "unknown";
}

namespace {

void append_display(std::string& out, const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      out += "null";
      break;
    case Value::Type::Bool:
      out += v.as_bool() ? "true" : "false";
      break;
    case Value::Type::Int:
      out += fmt::format("{}", v.as_int());
      break;
    case Value::Type::Real: {
      // Always show a decimal point so that 1 and 1.0 stay distinguishable.
      std::string s = fmt::format("{}", v.as_real());
      if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
      out += s;
      break;
    }
    case Value::Type::String:
      out += fmt::format("\"{}\"", v.as_string());
      break;
    case Value::Type::Vector2:
      out += fmt::format("({}, {})", v.as_vector2().x, v.as_vector2().y);
      break;
    case Value::Type::List: {
      out += '[';
      const Array& a = v.as_array();
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (i) out += ", ";
        append_display(out, a[i]);
      }
      out += ']';
      break;
    }
    case Value::Type::Dictionary: {
      out += '{';
      const Dictionary& d = v.as_dictionary();
      for (std::size_t i = 0; i < d.size(); ++i) {
        if (i) out += ", ";
        out += fmt::format("\"{}\": ", d.key_at(i));
        append_display(out, d.value_at(i));
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

std::string to_display_string(const Value& value) {
  std::string out;
  append_display(out, value);
  return out;
}

std::ostream& operator<<(std::ostream& os, const Value& value) {
  return os << to_display_string(value);
}

}  // namespace eng
