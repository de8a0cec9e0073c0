// Any bytes as the translation table: it must load what it can, report every bad row in one
// line each, and then give every key a text of bounded length in every language.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/csv.h"
#include "engine/text/translation_table.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const eng::CsvResult csv = eng::parse_csv(text);
  for (const eng::CsvError& e : csv.errors)
    check(e.line >= 1 && !e.message.empty());

  eng::TranslationTable table;
  table.set_reporter([](const std::string& line) { check(line.find('\n') == std::string::npos); });
  if (!table.load_csv(text, "fuzz.csv")) {
    check(table.size() == 0);
    return 0;
  }
  for (const eng::CsvRow& row : csv.rows) {
    if (row.fields.empty()) continue;
    for (int i = 0; i < int(table.locales().size()); ++i) {
      table.set_locale(i);
      check(table.tr(row.fields[0]).size() <=
            std::max(eng::TranslationTable::kMaxCellBytes, row.fields[0].size()));
    }
  }
  return 0;
}
