#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/vec2.h"

namespace eng {

class Value;
using Array = std::vector<Value>;

// A dictionary keyed by text that keeps its keys in insertion order, so a file written back
// lists its keys in the order it was read (players diff their saves; modders read them).
class Dictionary {
 public:
  Dictionary() = default;
  Dictionary(std::initializer_list<std::pair<std::string, Value>> entries);
  Dictionary(const Dictionary& other);
  Dictionary(Dictionary&& other) noexcept;
  Dictionary& operator=(const Dictionary& other);
  Dictionary& operator=(Dictionary&& other) noexcept;
  ~Dictionary();

  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  bool has(std::string_view key) const { return find(key) != npos; }

  // nullptr when the key is missing.
  const Value* get(std::string_view key) const;
  Value* get(std::string_view key);
  // The stored value, or `fallback` when the key is missing.
  const Value& get_or(std::string_view key, const Value& fallback) const;

  // Replaces the value of an existing key in place (its position stays), else appends.
  Value& set(std::string_view key, Value value);
  bool erase(std::string_view key);
  void reserve(std::size_t n);
  void clear();

  // Entries in insertion order.
  const std::string& key_at(std::size_t i) const { return keys_[i]; }
  const Value& value_at(std::size_t i) const;
  Value& value_at(std::size_t i);
  const std::vector<std::string>& keys() const { return keys_; }

  bool operator==(const Dictionary& other) const;

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  // Small dictionaries are searched linearly; large ones (only hostile files have those)
  // get a hash index so that building them stays linear.
  static constexpr std::size_t kIndexFrom = 64;

  std::size_t find(std::string_view key) const;
  void rebuild_index();

  std::vector<std::string> keys_;
  std::vector<Value> values_;
  std::unique_ptr<std::unordered_map<std::string, std::size_t>> index_;
};

// One stored value: what the save files hold.
class Value {
 public:
  enum class Type { Null, Bool, Int, Real, String, Vector2, List, Dictionary };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T i) : data_(static_cast<std::int64_t>(i)) {}
  Value(double d) : data_(d) {}
  Value(float f) : data_(static_cast<double>(f)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(Vec2 v) : data_(v) {}
  Value(eng::Array a) : data_(std::move(a)) {}
  Value(eng::Dictionary d) : data_(std::move(d)) {}

  Type type() const { return static_cast<Type>(data_.index()); }
  bool is_null() const { return type() == Type::Null; }
  bool is_bool() const { return type() == Type::Bool; }
  bool is_int() const { return type() == Type::Int; }
  bool is_real() const { return type() == Type::Real; }
  bool is_number() const { return is_int() || is_real(); }
  bool is_string() const { return type() == Type::String; }
  bool is_vector2() const { return type() == Type::Vector2; }
  bool is_array() const { return type() == Type::List; }
  bool is_dictionary() const { return type() == Type::Dictionary; }

  // Readers never throw: a value of another kind reads as `fallback` (or an empty
  // container), so game code can read settings without checking each one first.
  bool as_bool(bool fallback = false) const;
  // An int, or a real rounded to the nearest whole number (saturating).
  std::int64_t as_int(std::int64_t fallback = 0) const;
  // A real, or an int converted.
  double as_real(double fallback = 0.0) const;
  const std::string& as_string() const;
  Vec2 as_vector2() const;
  const eng::Array& as_array() const;
  const eng::Dictionary& as_dictionary() const;

  // Mutable access to the container held; nullptr when the value is of another kind.
  eng::Array* array_ptr() { return std::get_if<eng::Array>(&data_); }
  eng::Dictionary* dictionary_ptr() { return std::get_if<eng::Dictionary>(&data_); }
  const eng::Array* array_ptr() const { return std::get_if<eng::Array>(&data_); }
  const eng::Dictionary* dictionary_ptr() const { return std::get_if<eng::Dictionary>(&data_); }

  // Same kind and same contents: 1 and 1.0 differ, dictionaries compare in order.
  bool operator==(const Value& other) const { return data_ == other.data_; }

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, eng::Array,
               eng::Dictionary>
      data_;
};

const char* type_name(Value::Type type);

// A short, readable rendering for logs and test failures ({"a": [1, 2.5, "x"]}).
std::string to_display_string(const Value& value);
std::ostream& operator<<(std::ostream& os, const Value& value);

}  // namespace eng
