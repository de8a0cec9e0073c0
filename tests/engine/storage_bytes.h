#pragma once

// A test-only byte writer that lays values out by hand, field by field, following the save
// encoding's table: u32 header (type in the low 16 bits, bit 16 for 64-bit payloads), then the
// payload. Fixtures are built with this and never with the encoder under test.

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace storage_test {

class Bytes {
 public:
  enum : std::uint32_t {
    kNull = 0,
    kBool = 1,
    kInt = 2,
    kFloat = 3,
    kString = 4,
    kVector2 = 5,
    kDict = 18,
    kArray = 19,
    kWide = 1u << 16
  };

  Bytes& u32(std::uint32_t v) { return raw(&v, 4); }
  Bytes& u64(std::uint64_t v) { return raw(&v, 8); }
  Bytes& raw_f32(float v) { return raw(&v, 4); }
  Bytes& raw_f64(double v) { return raw(&v, 8); }
  Bytes& bytes(std::initializer_list<std::uint8_t> bs) {
    b_.insert(b_.end(), bs);
    return *this;
  }

  Bytes& null() { return u32(kNull); }
  Bytes& boolean(bool v) { return u32(kBool).u32(v ? 1 : 0); }
  Bytes& i32(std::int32_t v) { return u32(kInt).u32(static_cast<std::uint32_t>(v)); }
  Bytes& i64(std::int64_t v) { return u32(kInt | kWide).u64(static_cast<std::uint64_t>(v)); }
  Bytes& f32(float v) { return u32(kFloat).raw_f32(v); }
  Bytes& f64(double v) { return u32(kFloat | kWide).raw_f64(v); }
  Bytes& str(std::string_view s) {
    u32(kString).u32(static_cast<std::uint32_t>(s.size()));
    b_.insert(b_.end(), s.begin(), s.end());
    while (b_.size() % 4 != 0)
      b_.push_back(0);
    return *this;
  }
  Bytes& dict(std::uint32_t count) { return u32(kDict).u32(count); }
  Bytes& array(std::uint32_t count) { return u32(kArray).u32(count); }
  // A record pair [holder, value] with the value as f32 or as i32.
  Bytes& pair_f32(std::string_view holder, float v) { return array(2).str(holder).f32(v); }
  Bytes& pair_i32(std::string_view holder, std::int32_t v) { return array(2).str(holder).i32(v); }

  const std::vector<std::uint8_t>& value() const { return b_; }
  // The whole file: u32 byte length, then the value.
  std::vector<std::uint8_t> file() const {
    const auto len = static_cast<std::uint32_t>(b_.size());
    std::vector<std::uint8_t> out(4 + b_.size());
    std::memcpy(out.data(), &len, 4);
    if (!b_.empty()) std::memcpy(out.data() + 4, b_.data(), b_.size());
    return out;
  }
  std::size_t size() const { return b_.size(); }

 private:
  Bytes& raw(const void* p, std::size_t n) {
    const auto* c = static_cast<const std::uint8_t*>(p);
    b_.insert(b_.end(), c, c + n);
    return *this;
  }
  std::vector<std::uint8_t> b_;
};

// Makes writes past `bytes` fail with EFBIG, as a full disk would, for the length of a scope.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~ScopedFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  bool ok_ = false;
};

}  // namespace storage_test
