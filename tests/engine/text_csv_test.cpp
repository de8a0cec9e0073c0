/*
 * Feeds short texts to parse_csv and compares the rows, the line numbers and the errors it
 * returns. The three tests cover quoting, line counting and recovery: a malformed record is left
 * out and reported while the records around it are kept.
 */
#include "engine/text/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

using Fields = std::vector<std::string>;

// Drops the line numbers, so that rows can be compared as plain lists of cells.
std::vector<Fields> fields_of(const CsvResult& r) {
  std::vector<Fields> out;
  for (const auto& row : r.rows)
    out.push_back(row.fields);
  return out;
}

TEST(Csv, QuotingCases) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Fields> rows;
  };
  // Inside quotes a CRLF becomes a single \n. A blank line gives no row at all, while a line
  // holding only a comma gives a row of two empty cells.
  const std::vector<Case> cases = {
      {"plain", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
      {"no final line break", "a,b", {{"a", "b"}}},
      {"comma inside quotes", "k,\"Hello, world\"\n", {{"k", "Hello, world"}}},
      {"doubled quotes", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
      {"line break inside quotes", "k,\"one\ntwo\"\nx,y\n", {{"k", "one\ntwo"}, {"x", "y"}}},
      {"CRLF, also inside quotes", "a,\"b\r\nc\"\r\nd,e\r\n", {{"a", "b\nc"}, {"d", "e"}}},
      {"empty cells and trailing comma", "a,,\n,\n", {{"a", "", ""}, {"", ""}}},
      {"empty quoted cell", "a,\"\",b\n", {{"a", "", "b"}}},
      {"byte-order mark and blank lines",
       "\xEF\xBB\xBFkey,en\n\n\r\nk,v\n",
       {{"key", "en"}, {"k", "v"}}},
      {"UTF-8 passes through", "k,\"Jürgen, Юрий\",ゆうた\n", {{"k", "Jürgen, Юрий", "ゆうた"}}},
      {"spaces are kept", " a , b \n", {{" a ", " b "}}},
  };
  for (const auto& c : cases) {
    const CsvResult r = parse_csv(c.text);
    EXPECT_TRUE(r.errors.empty()) << c.name;
    EXPECT_EQ(fields_of(r), c.rows) << c.name;
  }
}

TEST(Csv, LinesCountThroughQuotedLineBreaks) {
  const CsvResult r = parse_csv("a,b\n\nc,\"1\n2\n3\"\nd,e\n");
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[0].line, 1);
  EXPECT_EQ(r.rows[1].line, 3);
  EXPECT_EQ(r.rows[2].line, 6);
}

TEST(Csv, MalformedRecordsAreReportedWithTheirLineAndSkipped) {
  struct Case {
    const char* name;
    std::string text;
    int error_line;
    std::vector<Fields> rows;
  };
  const std::vector<Case> cases = {
      {"quote inside an unquoted cell", "a,b\nc,d\"e\nf,g\n", 2, {{"a", "b"}, {"f", "g"}}},
      {"text after a closing quote", "a,b\n\"c\"x,d\nf,g\n", 2, {{"a", "b"}, {"f", "g"}}},
      {"after a quoted line break", "a,\"1\n2\"\nb,c\"\nd,e\n", 3, {{"a", "1\n2"}, {"d", "e"}}},
      {"quote never closed", "a,b\nc,d\ne,\"open\nf,g\n", 3, {{"a", "b"}, {"c", "d"}}},
  };
  for (const auto& c : cases) {
    const CsvResult r = parse_csv(c.text);
    ASSERT_EQ(r.errors.size(), 1u) << c.name;
    EXPECT_EQ(r.errors[0].line, c.error_line) << c.name;
    EXPECT_FALSE(r.errors[0].message.empty());
    EXPECT_EQ(fields_of(r), c.rows) << c.name;
  }
}

}  // namespace
}  // namespace eng
