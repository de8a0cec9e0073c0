/*
 * Turns coloured text into positioned lines and reads bracket markup into coloured runs. The
 * layout caps the runs, splits them into paragraphs at line breaks and, when wrapping, into
 * tokens, then feeds these to a line builder that measures and stores each line. The markup reader
 * works on its own: its runs can be handed to the layout, which knows nothing of tags. The one
 * state kept between calls is the flag that an over-long text was reported.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>
#include <utf8.h>

#include "engine/render/fonts.h"
#include "engine/text/utf8_text.h"

namespace eng::ui {

namespace {

// Empty text is 0 wide without asking the font.
double text_width(std::string_view font, std::string_view s) {
  return s.empty() ? 0.0 : fonts().measure(font, s).x;
}

// Where a line may break: each space run and each word is one token; Japanese and other wide
// scripts break between any two characters.
struct Token {
  std::string text;
  Color color;
  bool space = false;
};

// A single threshold: every code point from here up counts as wide, emoji included, and becomes a
// token of its own.
bool is_wide(char32_t c) {
  return c >= 0x2E80;
}

void tokenize(const std::string& text, Color color, std::vector<Token>& out) {
  // utf8::next throws on malformed UTF-8, so the walk runs over the sanitized copy.
  const std::string clean = utf8_sanitize(text);
  auto it = clean.begin();
  while (it != clean.end()) {
    auto start = it;
    const char32_t c = utf8::next(it, clean.end());
    if (c == ' ') {
      // Comparing bytes is enough here, as no byte inside a multi-byte UTF-8 character equals a
      // space.
      while (it != clean.end() && *it == ' ')
        ++it;
      out.push_back({std::string(start, it), color, true});
    } else if (is_wide(c)) {
      out.push_back({std::string(start, it), color, false});
    } else {
      auto end = it;
      // Looks one character ahead with `probe`; `end` moves only once that character is accepted,
      // so the space or wide character that stops the word is left for the next token. "go  now"
      // gives "go", one token of two spaces, and "now".
      while (end != clean.end()) {
        auto probe = end;
        const char32_t d = utf8::next(probe, clean.end());
        if (d == ' ' || is_wide(d)) break;
        end = probe;
      }
      it = end;
      out.push_back({std::string(start, it), color, false});
    }
  }
}

// Collects the current line and hands it to the layout on finish(). It keeps only a view of the
// font name and a reference to the layout, so both must outlive it.
class LineBuilder {
 public:
  LineBuilder(std::string_view font, TextLayout& out) : font_(font), out_(out) {}

  void add(const std::string& text, Color color) {
    // Text in the colour of the last piece joins that piece, so neighbouring pieces of a line
    // always differ in colour.
    if (!line_.pieces.empty() && line_.pieces.back().color == color) {
      line_.pieces.back().text += text;
    } else {
      line_.pieces.push_back({text, color, 0.0});
    }
    // Measure the whole line again so kerning inside pieces counts.
    double x = 0.0;
    for (auto& p : line_.pieces) {
      p.x = x;
      x += text_width(font_, p.text);
    }
    line_.width = x;
  }
  double width() const { return line_.width; }
  bool empty() const { return line_.pieces.empty(); }
  // The width the line would have with `text` added, leaving the line as it is. Only the last
  // piece is measured again, joined with the new text: if it starts at 30 and the joined text
  // measures 25, the answer is 55.
  double width_with(const std::string& text) const {
    if (line_.pieces.empty()) return text_width(font_, text);
    const auto& last = line_.pieces.back();
    return last.x + text_width(font_, last.text + text);
  }
  // Also stores a line without pieces, which is how a blank line gets its height.
  void finish() {
    out_.width = std::max(out_.width, line_.width);
    out_.lines.push_back(std::move(line_));
    // Moving the line leaves its old width behind; without the reset a blank line after it would
    // be stored with that width.
    line_ = {};
  }

 private:
  std::string_view font_;
  TextLayout& out_;
  LaidLine line_;
};

// Whether an over-long text was reported in this run of the game.
bool& long_text_reported() {
  static bool reported = false;
  return reported;
}

// Runs cut to kMaxLaidOutCodePoints in all; a longer text is reported once per run of the game.
std::vector<TextRun> capped(const std::vector<TextRun>& runs) {
  // Counted in code points over all runs together, not in bytes and not per run.
  size_t total = 0;
  for (const TextRun& r : runs)
    total += utf8_length(r.text);
  if (total <= kMaxLaidOutCodePoints) return runs;
  if (bool& reported = long_text_reported(); !reported) {
    reported = true;
    fmt::print(stderr, "text: a text of {} characters is shown as its first {}\n", total,
               kMaxLaidOutCodePoints);
  }
  std::vector<TextRun> out;
  size_t left = kMaxLaidOutCodePoints;
  for (const TextRun& r : runs) {
    if (left == 0) break;
    const size_t n = utf8_length(r.text);
    // With runs of 2000 and 100 characters the first is kept whole, the second is cut to the 48
    // left, and later runs are dropped.
    out.push_back(n <= left ? r : TextRun{utf8_truncate(r.text, left), r.color});
    left -= std::min(n, left);
  }
  return out;
}

}  // namespace

void forget_long_text_report() {
  long_text_reported() = false;
}

TextLayout layout_text(const std::vector<TextRun>& all_runs, std::string_view font,
                       double wrap_width) {
  const std::vector<TextRun> runs = capped(all_runs);
  TextLayout out;
  out.line_height = std::ceil(fonts().measure(font, "Ag").y);  // lines on whole pixels
  LineBuilder line(font, out);
  const bool wrap = wrap_width > 0.0;
  bool wrapped = false;  // the current line began at a wrap, not at a line break

  // Break the runs at line breaks first.
  std::vector<std::vector<Token>> paragraphs(1);
  for (const TextRun& r : runs) {
    size_t start = 0;
    while (start <= r.text.size()) {
      const size_t nl = r.text.find('\n', start);
      // A count of npos takes the rest of the run. A run without a line break stays in the current
      // paragraph, so several runs can share a line.
      const std::string part = r.text.substr(start, nl == std::string::npos ? nl : nl - start);
      if (!wrap) {
        if (!part.empty()) paragraphs.back().push_back({part, r.color, false});
      } else {
        tokenize(part, r.color, paragraphs.back());
      }
      if (nl == std::string::npos) break;
      paragraphs.emplace_back();
      start = nl + 1;
    }
  }

  for (const auto& para : paragraphs) {
    // Cleared for each paragraph, so that blanks after a real line break are kept.
    wrapped = false;
    for (const Token& t : para) {
      if (!wrap) {
        line.add(t.text, t.color);
        continue;
      }
      if (t.space) {
        if (wrapped && line.empty()) continue;  // no blank at the start of a wrapped line
        // A space run that would overflow ends the line and is dropped whole. On an empty line
        // that did not begin at a wrap it is kept, even if wider than the wrap width.
        if (!line.empty() && line.width_with(t.text) > wrap_width) {
          line.finish();
          wrapped = true;
          continue;
        }
        line.add(t.text, t.color);
        continue;
      }
      if (line.width_with(t.text) <= wrap_width) {
        line.add(t.text, t.color);
        continue;
      }
      // Does not fit: on a fresh line if there is anything on this one, else cut it up.
      if (!line.empty()) {
        line.finish();
        wrapped = true;
        if (line.width_with(t.text) <= wrap_width) {
          line.add(t.text, t.color);
          continue;
        }
      }
      auto it = t.text.begin();
      while (it != t.text.end()) {
        auto start = it;
        utf8::next(it, t.text.end());
        const std::string ch(start, it);
        // The check for an empty line puts at least one character on each line, even one wider
        // than the wrap width. With a width of 25 and characters 10 wide, the third would reach
        // 30, so each line takes two.
        if (!line.empty() && line.width_with(ch) > wrap_width) {
          line.finish();
          wrapped = true;
        }
        line.add(ch, t.color);
      }
    }
    // Stores the paragraph's last line, or a blank one if the paragraph had no tokens.
    line.finish();
  }
  return out;
}

namespace {

std::optional<Color> parse_color(std::string_view v) {
  struct Named {
    std::string_view name;
    uint32_t rgb;
  };
  static constexpr Named kNames[] = {{"white", 0xffffff}, {"black", 0x000000}, {"red", 0xff0000},
                                     {"green", 0x00ff00}, {"blue", 0x0000ff},  {"yellow", 0xffff00},
                                     {"gray", 0x808080},  {"grey", 0x808080}};
  for (const auto& n : kNames)
    if (v == n.name) return Color::hex(n.rgb);
  if (v.empty() || v[0] != '#') return std::nullopt;
  v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : v) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    // Each digit shifts the earlier ones up by four bits; eight digits fill the 32 bits exactly,
    // so nothing is lost.
    value = value << 4 | uint32_t(d);
  }
  if (v.size() == 6) return Color::hex(value);
  // The first pair is red and the last is alpha: "#ff000080" gives 255, 0, 0, 128.
  return Color::rgba8(uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8),
                      uint8_t(value));
}

}  // namespace

std::vector<TextRun> parse_color_markup(std::string_view markup, Color default_color) {
  std::vector<TextRun> out;
  // The bottom entry is the default colour and is never popped, so stack.back() is always valid.
  std::vector<Color> stack{default_color};
  std::string text;
  // Text is gathered without a colour and takes the one on top of the stack here, so it must be
  // flushed before each push or pop.
  auto flush = [&] {
    if (text.empty()) return;
    if (!out.empty() && out.back().color == stack.back())
      out.back().text += text;
    else
      out.push_back({text, stack.back()});
    text.clear();
  };
  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] != '[') {
      text += markup[i++];
      continue;
    }
    const size_t close = markup.find(']', i);
    if (close == std::string_view::npos) {
      text += markup.substr(i);
      break;
    }
    const std::string_view tag = markup.substr(i + 1, close - i - 1);
    bool understood = true;
    if (tag == "lb") {
      text += '[';
    } else if (tag == "rb") {
      text += ']';
    } else if (tag.starts_with("color=")) {
      if (auto c = parse_color(tag.substr(6))) {
        flush();
        stack.push_back(*c);
      } else {
        understood = false;
      }
    } else if (tag == "/color" && stack.size() > 1) {
      flush();
      stack.pop_back();
    } else {
      understood = false;
    }
    if (understood) {
      i = close + 1;
    } else {
      // Only the bracket is copied and scanning goes on right behind it, so a tag inside is still
      // found: "[x[lb]" first yields the unknown tag "x[lb", then comes out as "[x[".
      text += '[';
      ++i;
    }
  }
  flush();
  return out;
}

}  // namespace eng::ui
