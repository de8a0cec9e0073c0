#include "engine/text/csv.h"

namespace eng {

CsvResult parse_csv(std::string_view text) {
  CsvResult out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  size_t i = 0;
  int line = 1;
  const size_t n = text.size();

  auto at_line_end = [&](size_t p) { return p >= n || text[p] == '\n' || text[p] == '\r'; };
  // Moves past the line break at p (LF, CRLF or a lone CR) and counts it.
  auto skip_break = [&](size_t& p) {
    if (p < n && text[p] == '\r') ++p;
    if (p < n && text[p] == '\n') ++p;
    ++line;
  };

  while (i < n) {
    const int start_line = line;
    if (at_line_end(i)) {  // blank line
      skip_break(i);
      continue;
    }
    CsvRow row;
    row.line = start_line;
    std::string field;
    std::string error;
    bool done = false;
    while (!done) {
      field.clear();
      if (i < n && text[i] == '"') {
        ++i;
        bool closed = false;
        while (i < n) {
          const char c = text[i];
          if (c == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (c == '\r' || c == '\n') {
            // Line breaks inside quotes are kept as LF.
            field += '\n';
            skip_break(i);
            continue;
          }
          field += c;
          ++i;
        }
        if (!closed) {
          error = "quoted field is never closed";
          i = n;
          break;
        }
        if (!at_line_end(i) && text[i] != ',') {
          error = "text after a closing quote";
          break;
        }
      } else {
        while (!at_line_end(i) && text[i] != ',') {
          if (text[i] == '"') {
            error = "quote inside an unquoted field";
            break;
          }
          field += text[i++];
        }
        if (!error.empty()) break;
      }
      row.fields.push_back(std::move(field));
      if (i < n && text[i] == ',') {
        ++i;
      } else {
        done = true;
      }
    }
    if (!error.empty()) {
      out.errors.push_back({start_line, std::move(error)});
      // Where a broken record really ends cannot be known; going on at the next line keeps
      // the rows after it readable.
      while (!at_line_end(i))
        ++i;
    } else {
      out.rows.push_back(std::move(row));
    }
    if (i < n) skip_break(i);
  }
  return out;
}

}  // namespace eng
