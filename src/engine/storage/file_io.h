#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct IoResult {
  bool ok = false;
  std::string error;  // what failed and why; empty when ok

  explicit operator bool() const { return ok; }
};

struct ReadResult {
  std::optional<std::vector<std::uint8_t>> bytes;  // empty when the file could not be read
  std::string error;

  explicit operator bool() const { return bytes.has_value(); }
};

// Save files are a few kilobytes; anything far larger is not ours and is refused unread.
inline constexpr std::size_t kDefaultMaxReadBytes = 16u * 1024u * 1024u;

ReadResult read_file(const std::filesystem::path& path,
                     std::size_t max_bytes = kDefaultMaxReadBytes);

struct TextReadResult {
  std::optional<std::string> text;  // empty when the file could not be read
  std::string error;                // why, without the path: the caller names the file

  explicit operator bool() const { return text.has_value(); }
};

// A data file (map, table, script) as text. A folder, a pipe or a device in its place, a file
// larger than `max_bytes` or one that fails to read is refused with the reason; nothing throws.
TextReadResult read_text_file(const std::filesystem::path& path, std::size_t max_bytes);

// Replaces `path` with `bytes` so that a crash or a full disk leaves either the old file or the
// new one, never a torn mix: the bytes go to a temporary file in the same folder, are flushed to
// the disk, and the temporary file is renamed over `path`. On failure the temporary file is
// removed and `path` is untouched.
IoResult atomic_write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Copies `from` to `to` the same way: a copy that fails (a full disk) leaves no part of `to`.
IoResult copy_file_atomic(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes what atomic_write_file left beside `path` (or beside files whose names begin with
// `path`'s, like "save.bad.2") when its process was killed during a write: the temporary files
// of processes that are gone. Returns how many it removed.
std::size_t remove_stale_temporaries(const std::filesystem::path& path);

// Renames `from` to `to`, replacing `to` if it exists.
IoResult rename_file(const std::filesystem::path& from, const std::filesystem::path& to);

// A regular file (or a link to one) exists at `path`.
bool file_exists(const std::filesystem::path& path);

// Creates the folder and its parents when missing.
IoResult ensure_directory(const std::filesystem::path& path);

// Where a program keeps its per-user files in its own `folder`: `override_dir` when it is not
// empty, else $XDG_DATA_HOME/folder when that is an absolute path, else
// $HOME/.local/share/folder, else ./folder as a last resort. Does not create it.
std::filesystem::path user_data_dir(std::string_view folder,
                                    const std::filesystem::path& override_dir = {});

}  // namespace eng
