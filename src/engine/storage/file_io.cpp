/*
 * Reads and writes whole files and reports failures as text instead of throwing for system errors.
 * Reads go through one bounded loop. Writes go to a temporary file in the destination's folder
 * that is flushed and then renamed over the old one, so the path holds either the old content or
 * the complete new one. The temporary's name carries the process id, which the cleanup of
 * leftovers later reads back to see whether the writer still runs.
 */
#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string errno_text(int err) {
  return std::error_code(err, std::generic_category()).message();
}

// Closes the descriptor on every path out of a function.
class Fd {
 public:
  // Takes ownership of the descriptor; a negative one is accepted and never closed by the
  // destructor.
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error close may carry (delayed write errors on some filesystems).
  int close_now() {
    const int rc = ::close(fd_);
    // Forgotten even when closing failed, so the destructor does not close a number that may by
    // then belong to another file.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

IoResult failure(std::string what) {
  return IoResult{false, std::move(what)};
}

}  // namespace

namespace {

// The whole file, or nothing with the reason (without the path) in `why`. Opened without
// blocking, so a pipe or a device in the file's place is refused instead of waited on.
std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& path, std::size_t max_bytes,
                                                    std::string& why) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    why = fmt::format("cannot be opened ({})", errno_text(errno));
    return std::nullopt;
  }
  struct stat st {};
  // Asks about the opened descriptor rather than the path, so the checks concern the very file
  // that is read.
  if (::fstat(fd.get(), &st) != 0) {
    why = fmt::format("cannot be examined ({})", errno_text(errno));
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
    return std::nullopt;
  }
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    why = fmt::format("is {} bytes, more than the {} allowed", st.st_size, max_bytes);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = fmt::format("cannot be read ({})", errno_text(errno));
      return std::nullopt;
    }
    if (n == 0) break;
    // The file may grow after its size was taken, so the limit is checked again while reading.
    // Exactly `max_bytes` is still accepted.
    if (bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
      why = fmt::format("grew past the {} bytes allowed", max_bytes);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buf, buf + n);
  }
  return bytes;
}

}  // namespace

ReadResult read_file(const fs::path& path, std::size_t max_bytes) {
  ReadResult result;
  std::string why;
  result.bytes = read_bytes(path, max_bytes, why);
  // An empty file is a success with zero bytes; only a missing value means failure.
  if (!result.bytes) result.error = fmt::format("{} {}", path.string(), why);
  return result;
}

TextReadResult read_text_file(const fs::path& path, std::size_t max_bytes) {
  TextReadResult result;
  // The error stays without the path here, unlike in `read_file`. The bytes become text unchanged,
  // with no check of their encoding.
  if (auto bytes = read_bytes(path, max_bytes, result.error))
    result.text.emplace(bytes->begin(), bytes->end());
  return result;
}

IoResult atomic_write_file(const fs::path& path, std::span<const std::uint8_t> bytes) {
  static std::atomic<unsigned> counter{0};
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string base = path.filename().string();

  fs::path tmp;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    // For "save.dat" in process 123 the first name is ".save.dat.tmp-123-0". The atomic counter
    // keeps threads apart, and `temporary_owner` relies on this pattern.
    tmp = dir / fmt::format(".{}.tmp-{}-{}", base, static_cast<long>(::getpid()), counter++);
    raw = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL refuses a name already taken; only then is the next number worth trying.
    if (raw < 0 && errno != EEXIST) break;
  }
  if (raw < 0) {
    return failure(fmt::format("cannot create a temporary file beside {}: {}", path.string(),
                               errno_text(errno)));
  }
  Fd fd(raw);
  // Callers turn `errno` into text in the argument, before closing and unlinking can change it.
  auto give_up = [&](std::string what) {
    fd.close_now();
    ::unlink(tmp.c_str());
    return failure(fmt::format("cannot write {}: {}; the old file is unchanged", path.string(),
                               std::move(what)));
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may accept fewer bytes than asked, so the loop goes on from `done`; an interrupted
    // call is simply repeated.
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return give_up(errno_text(errno));
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (::fsync(fd.get()) != 0) return give_up(fmt::format("flush failed: {}", errno_text(errno)));
  if (fd.close_now() != 0) {
    // Saved first, since `unlink` may overwrite `errno`.
    const int err = errno;
    ::unlink(tmp.c_str());
    return failure(fmt::format("cannot write {}: close failed: {}; the old file is unchanged",
                               path.string(), errno_text(err)));
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return failure(fmt::format("cannot replace {}: {}; the old file is unchanged", path.string(),
                               errno_text(err)));
  }
  // Make the rename itself durable; a failure here leaves a complete file either way.
  Fd dir_fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_fd.get() >= 0) ::fsync(dir_fd.get());
  return IoResult{true, {}};
}

// Holds the whole file in memory, so the default size limit of `read_file` applies.
IoResult copy_file_atomic(const fs::path& from, const fs::path& to) {
  const ReadResult read = read_file(from);
  if (!read) return failure(read.error);
  return atomic_write_file(to, *read.bytes);
}

namespace {

// The process id in a temporary file's name ".<name>.tmp-<pid>-<n>", or 0 when it has none.
long temporary_owner(const std::string& file, const std::string& prefix) {
  if (file.rfind(prefix, 0) != 0) return 0;
  const std::size_t at = file.find(".tmp-", prefix.size());
  if (at == std::string::npos) return 0;
  char* end = nullptr;
  const long pid = std::strtol(file.c_str() + at + 5, &end, 10);
  // ".save.dat.tmp-123-0" gives 123; a number that is not followed by a dash gives 0.
  return end && *end == '-' && pid > 0 ? pid : 0;
}

bool process_alive(long pid) {
  // Signal 0 sends nothing and only checks. EPERM means that the process exists but may not be
  // signalled by us.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::size_t remove_stale_temporaries(const fs::path& path) {
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string prefix = "." + path.filename().string();
  std::size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const long pid = temporary_owner(name, prefix);
    // Files of this process are left alone because another thread may be writing one right now.
    if (pid == 0 || pid == static_cast<long>(::getpid()) || process_alive(pid)) continue;
    std::error_code gone;
    if (it->is_regular_file(gone) && fs::remove(it->path(), gone)) ++removed;
  }
  return removed;
}

// Replaces an existing file at `to`; a move to another filesystem fails instead of copying.
IoResult rename_file(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return failure(
        fmt::format("cannot rename {} to {}: {}", from.string(), to.string(), errno_text(errno)));
  }
  return IoResult{true, {}};
}

// Folders give false, and so do paths that cannot be examined.
bool file_exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

IoResult ensure_directory(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return IoResult{true, {}};
  // Creates missing parents too and resets `ec`, so an error from the check above is not reported.
  fs::create_directories(path, ec);
  if (ec) return failure(fmt::format("cannot create folder {}: {}", path.string(), ec.message()));
  return IoResult{true, {}};
}

// Only builds the path and creates nothing. The override comes first, then XDG_DATA_HOME, then
// HOME, and last the current directory; empty variables count as unset.
fs::path user_data_dir(std::string_view folder, const fs::path& override_dir) {
  if (!override_dir.empty()) return override_dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    // Relative values are to be ignored by the base-directory rules.
    const fs::path p(xdg);
    if (p.is_absolute()) return p / folder;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / folder;
  }
  return fs::path(".") / folder;
}

}  // namespace eng
