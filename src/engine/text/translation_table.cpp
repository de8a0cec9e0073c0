/*
 * Turns comma-separated text into a map from key to one text per language, and answers lookups in
 * the chosen language. Loading runs from the file's text through parse_csv to a header check,
 * which can fail the whole load, and then to row checks, which report a bad row and go on. The key
 * column is dropped, so locale_ indexes both locales_ and the cells of a row. Messages pass
 * through report(), which puts source_ in front, so a load sets source_ before its first message.
 */
#include "engine/text/translation_table.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <fmt/core.h>
#include <utf8.h>

#include "engine/storage/file_io.h"
#include "engine/text/csv.h"
#include "engine/text/utf8_text.h"

namespace eng {

namespace {

// Strips spaces and tabs only. The result is a view into the same characters, so it must not
// outlive them.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

// A key as a message shows it: on one line, cut when long.
std::string shown_key(std::string_view key) {
  // The limit counts code points, not bytes: a key of 61 characters shows its first 60 and the
  // ellipsis.
  const std::string line = utf8_strip_controls(utf8_sanitize(key));
  return utf8_length(line) <= 60 ? line : utf8_truncate(line, 60) + "…";
}

}  // namespace

void TranslationTable::report(int line, std::string_view message) const {
  const std::string text = line > 0 ? fmt::format("{}:{}: {}", source_, line, message)
                                    : fmt::format("{}: {}", source_, message);
  if (reporter_)
    reporter_(text);
  else
    fmt::print(stderr, "{}\n", text);
}

bool TranslationTable::load_csv(std::string_view text, std::string_view source) {
  source_ = std::string(source);
  locales_.clear();
  rows_.clear();
  reported_.clear();

  const CsvResult csv = parse_csv(text);
  const int header_line = csv.rows.empty() ? INT_MAX : csv.rows.front().line;
  const int first_error = csv.errors.empty() ? INT_MAX : csv.errors.front().line;
  if (first_error < header_line || csv.rows.empty() || csv.rows.front().fields.size() < 2 ||
      trim(csv.rows.front().fields[0]) != "key") {
    const int line = std::min(first_error, header_line);
    report(line == INT_MAX ? 0 : line,
           "the first row must be the header \"key,<language>,...\"; no texts loaded");
    locale_ = 0;
    return false;
  }
  const CsvRow& header = csv.rows.front();
  for (size_t c = 1; c < header.fields.size(); ++c) {
    locales_.emplace_back(trim(header.fields[c]));
  }

  // Record errors and rows together in line order, so messages read top to bottom.
  auto err = csv.errors.begin();
  // Merges two lists that parse_csv leaves in ascending line order; err only moves forward, so no
  // error is reported twice.
  auto flush_errors_before = [&](int line) {
    for (; err != csv.errors.end() && err->line < line; ++err) {
      report(err->line, err->message + "; row skipped");
    }
  };
  for (size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    flush_errors_before(row.line);
    bool all_empty = true;
    for (const auto& f : row.fields)
      all_empty = all_empty && f.empty();
    if (all_empty) continue;  // spacer rows between groups of texts
    if (row.fields.size() != header.fields.size()) {
      report(row.line, fmt::format("row has {} cells, the header {}; row skipped",
                                   row.fields.size(), header.fields.size()));
      continue;
    }
    bool valid = true;
    for (const auto& f : row.fields)
      valid = valid && utf8::is_valid(f.begin(), f.end());
    if (!valid) {
      report(row.line, "row is not valid UTF-8; row skipped");
      continue;
    }
    const std::string key(trim(row.fields[0]));
    if (key.empty()) {
      report(row.line, "row has no key; row skipped");
      continue;
    }
    if (key.size() > kMaxCellBytes) {
      report(row.line, fmt::format("key of {} bytes, more than the {} a cell may hold; row skipped",
                                   key.size(), kMaxCellBytes));
      continue;
    }
    // Without the key column cells[c] belongs to locales_[c]; the equal cell count checked above
    // gives each cell its language.
    std::vector<std::string> cells(row.fields.begin() + 1, row.fields.end());
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c].size() <= kMaxCellBytes) continue;
      // Left empty, the cell falls back to the first language as a missing text does.
      report(row.line,
             fmt::format("the {} text of \"{}\" is {} bytes, more than the {} a cell may hold; "
                         "left out",
                         shown_key(locales_[c]), shown_key(key), cells[c].size(), kMaxCellBytes));
      cells[c].clear();
    }
    if (rows_.find(key) != rows_.end()) {
      report(row.line, fmt::format("key \"{}\" given again; the first one stays", shown_key(key)));
      continue;
    }
    rows_.emplace(key, std::move(cells));
  }
  // Errors after the last good row are still waiting here, and INT_MAX lets them all through.
  flush_errors_before(INT_MAX);

  // A reload keeps the chosen language by position, not by code. With locale_ at 3 and a new
  // header of two languages it goes back to 0.
  if (locale_ < 0 || size_t(locale_) >= locales_.size()) locale_ = 0;
  return true;
}

bool TranslationTable::load_file(const std::filesystem::path& path) {
  const TextReadResult read = read_text_file(path, kMaxFileBytes);
  if (!read) {
    // This path never reaches load_csv, so it names the source for the message and empties the old
    // table itself.
    source_ = path.string();
    report(0, read.error + "; no texts loaded");
    locales_.clear();
    rows_.clear();
    reported_.clear();
    locale_ = 0;
    return false;
  }
  return load_csv(*read.text, path.string());
}

std::optional<int> TranslationTable::find_locale(std::string_view code) const {
  for (size_t i = 0; i < locales_.size(); ++i) {
    if (locales_[i] == code) return int(i);
  }
  // Without a separator find_first_of gives npos and substr keeps the whole code; "fr-CA" is
  // looked up as "fr".
  const auto lang = code.substr(0, code.find_first_of("_-."));
  for (size_t i = 0; i < locales_.size(); ++i) {
    if (locales_[i] == lang) return int(i);
  }
  return std::nullopt;
}

bool TranslationTable::set_locale(int index) {
  if (index < 0 || size_t(index) >= locales_.size()) {
    report(0, fmt::format("no language number {}; the language stays", index));
    return false;
  }
  locale_ = index;
  return true;
}

bool TranslationTable::set_locale(std::string_view code) {
  const auto index = find_locale(code);
  if (!index) {
    report(0, fmt::format("no language \"{}\"; the language stays", shown_key(code)));
    return false;
  }
  locale_ = *index;
  return true;
}

std::string_view TranslationTable::locale() const {
  // True while no table is loaded, as locale_ is then 0 and locales_ is empty.
  if (locale_ < 0 || size_t(locale_) >= locales_.size()) return {};
  return locales_[size_t(locale_)];
}

std::string TranslationTable::tr(std::string_view key) const {
  const auto it = rows_.find(key);
  if (it == rows_.end()) {
    // reported_ is mutable so that this const lookup can remember the key. A load clears it, so a
    // key the new table also lacks is reported once more.
    if (reported_.find(key) == reported_.end()) {
      reported_.emplace(key);
      report(0, fmt::format("no text for key \"{}\"", shown_key(key)));
    }
    return std::string(key);
  }
  const auto& cells = it->second;
  const size_t i = size_t(locale_);
  // When the first language's cell is empty too, the result is an empty text, not the key.
  if (i < cells.size() && !cells[i].empty()) return cells[i];
  return cells.empty() ? std::string() : cells[0];
}

bool TranslationTable::has_key(std::string_view key) const {
  return rows_.find(key) != rows_.end();
}

TranslationTable& translations() {
  // Built on the first call and empty until something loads it; until then tr() gives back its
  // keys.
  static TranslationTable table;
  return table;
}

std::string tr(std::string_view key) {
  return translations().tr(key);
}

}  // namespace eng
