#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One record of a comma-separated table, with the line it starts on (1-based).
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};

// A record that could not be read, with the line it starts on.
struct CsvError {
  int line = 0;
  std::string message;
};

struct CsvResult {
  std::vector<CsvRow> rows;
  std::vector<CsvError> errors;
};

// Reads comma-separated text with double-quote quoting: a quoted field may hold commas, line
// breaks and doubled quotes (""). Lines end in LF or CRLF; a leading byte-order mark and blank
// lines are skipped. A record with a stray quote, text after a closing quote or a quote left open
// at the end is reported and skipped, and reading goes on at the next record.
CsvResult parse_csv(std::string_view text);

}  // namespace eng
