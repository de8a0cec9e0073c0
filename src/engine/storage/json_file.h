#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// JSON data files (maps, tilesets, the project file, the link list) are read through here, so a
// file that is not JSON, nests without end or is far too large gets one reason and never an
// exception, a deep recursion or a runaway allocation.

// Parses `text`; nothing, with the reason in `why`, when it is not JSON or nests arrays and
// objects deeper than `max_depth`.
std::optional<nlohmann::json> parse_json_text(std::string_view text, int max_depth,
                                              std::string& why);

// Reads and parses a file of at most `max_bytes`; `why` holds the reason without the path.
std::optional<nlohmann::json> read_json_file(const std::filesystem::path& path,
                                             std::size_t max_bytes, int max_depth,
                                             std::string& why);

}  // namespace eng
