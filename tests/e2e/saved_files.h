#pragma once

// Reading back what a run left on disk: scripts and the save file's record tables.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/file_io.h"
#include "engine/storage/value_codec.h"
#include "game/state/save_store.h"

namespace e2e {

// Entry `i` of record table `table`; a holder in angle brackets says what was missing.
inline game::RecordPair saved_record(const std::filesystem::path& file, const char* table,
                                     size_t i) {
  const auto bytes = eng::read_file(file);
  if (!bytes) return {"<no file>", -1};
  const auto v = eng::decode_value_file(*bytes.bytes);
  if (!v || !v.value->is_dictionary()) return {"<bad file>", -1};
  const eng::Value* t = v.value->as_dictionary().get(table);
  if (!t || !t->is_array() || i >= t->as_array().size()) return {"<no table>", -1};
  const eng::Array& pair = t->as_array()[i].as_array();
  return {pair[0].as_string(), pair[1].as_real()};
}

// The whole file as text (empty when it cannot be read).
inline std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace e2e
