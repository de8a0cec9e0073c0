#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

// Texts of every language, read from a comma-separated table whose header names the languages:
// `key,en,de,fr,ja,ru`. Cells are UTF-8 and may be quoted to hold commas, quotes and line breaks.
//
// Bad rows (wrong number of cells, broken quotes, invalid UTF-8, a key given twice) are reported
// on stderr with their line and skipped; the rest of the table loads. A file that cannot be read
// (missing, a folder, larger than kMaxFileBytes) is reported in one line and loads nothing. An
// empty cell falls back to the first language's text; a key the table lacks comes back as itself
// and is reported once.
class TranslationTable {
 public:
  // The longest text a cell may hold (the longest the game ships is about 120 bytes); a longer
  // one is reported and left out, so its language falls back to the first one.
  static constexpr size_t kMaxCellBytes = 1024;
  static constexpr size_t kMaxFileBytes = 4u * 1024u * 1024u;

  // Replaces the table. `source` names it in messages. False when the header is unusable; the
  // table is then empty and every key reads as itself.
  bool load_csv(std::string_view text, std::string_view source = "translations");
  bool load_file(const std::filesystem::path& path);

  const std::vector<std::string>& locales() const { return locales_; }
  // Exact code first, then the language part of a system locale ("de_DE.UTF-8" → "de").
  std::optional<int> find_locale(std::string_view code) const;
  // An unknown locale is reported and the current one stays.
  bool set_locale(int index);
  bool set_locale(std::string_view code);
  int locale_index() const { return locale_; }
  std::string_view locale() const;

  // Where the table's messages go, one line each without its line break; stderr when unset.
  void set_reporter(std::function<void(const std::string& line)> reporter) {
    reporter_ = std::move(reporter);
  }

  std::string tr(std::string_view key) const;
  bool has_key(std::string_view key) const;
  size_t size() const { return rows_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Eq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };

  void report(int line, std::string_view message) const;

  std::string source_ = "translations";
  std::function<void(const std::string&)> reporter_;
  std::vector<std::string> locales_;
  int locale_ = 0;
  std::unordered_map<std::string, std::vector<std::string>, Hash, Eq> rows_;
  mutable std::unordered_set<std::string, Hash, Eq> reported_;
};

// The game's table.
TranslationTable& translations();
// The text of `key` in the current language of the game's table.
std::string tr(std::string_view key);

}  // namespace eng
