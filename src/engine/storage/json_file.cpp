#include "engine/storage/json_file.h"

#include <fmt/core.h>

#include "engine/storage/file_io.h"

namespace eng {

namespace {

// The deepest nesting of arrays and objects, counted outside strings; stops counting once past
// `limit`. Text that is not JSON gets some number here and fails in the parser.
int nesting_depth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<nlohmann::json> parse_json_text(std::string_view text, int max_depth,
                                              std::string& why) {
  if (nesting_depth(text, max_depth) > max_depth) {
    why = fmt::format("nests deeper than {} levels", max_depth);
    return std::nullopt;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    why = "is not valid JSON";
    return std::nullopt;
  }
  return doc;
}

std::optional<nlohmann::json> read_json_file(const std::filesystem::path& path,
                                             std::size_t max_bytes, int max_depth,
                                             std::string& why) {
  const TextReadResult read = read_text_file(path, max_bytes);
  if (!read) {
    why = read.error;
    return std::nullopt;
  }
  return parse_json_text(*read.text, max_depth, why);
}

}  // namespace eng
