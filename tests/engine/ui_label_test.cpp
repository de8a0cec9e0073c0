// Labels and rich labels: text kept as written, lines, alignment, shared fonts and colour runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/render_frame.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Checks labels by two routes: texts() builds a whole render frame from the scene tree and keeps
// its text commands, while lines() asks one label for its layout and joins the pieces of each line
// into a string. Expected widths come from the shared font store's own measure(), so the cases
// hold for whatever measurer is in place. Several tests change one label again and again and ask
// for its layout after each change, so a layout that went stale would show up as a mismatch. The
// colour markup cases need no scene and call the parser directly.
class LabelTest : public UiTest {
 public:
  std::vector<DrawCommand> texts() {
    RenderFrame f;
    build_render_frame(tree, f);
    std::vector<DrawCommand> out;
    for (const auto& c : f.screen)
      if (c.kind == DrawCommand::Kind::Text) out.push_back(c);
    return out;
  }
  static std::vector<std::string> lines(const Label& l) {
    std::vector<std::string> out;
    for (const auto& line : l.layout().lines) {
      std::string s;
      for (const auto& p : line.pieces)
        s += p.text;
      out.push_back(s);
    }
    return out;
  }
};

TEST_F(LabelTest, LeadingBlanksAreDrawnAndMeasured) {
  auto* border = add<Label>({10, 10, 200, 20}, "PlayerLabelBorder", "  PLAYER 1");
  auto* wrapped = add<Label>({10, 40, 200, 20}, "Char18Label", "   Flux Dabes");
  wrapped->autowrap = true;
  const auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "  PLAYER 1");
  EXPECT_EQ(t[1].text, "   Flux Dabes");
  // Measured against the same words without the two blanks: a label that trimmed its text before
  // measuring would give equal widths and fail here.
  EXPECT_GT(border->text_size().x, fonts().measure(border->font, "PLAYER 1").x);
}

TEST_F(LabelTest, LinesBreakAtLineBreaksAndWrapToTheWidth) {
  auto* l = add<Label>({0, 0, 0, 0}, "L");
  // Measured in the label's own font, so the wrap width in the table ends exactly at "one two".
  // The pair must still fit at that width, which pins the rule to "breaks when wider", not "when
  // as wide".
  const double one_two = fonts().measure(l->font, "one two").x;
  struct Case {
    std::string text;
    bool wrap;
    double width;
    std::vector<std::string> lines;
  };
  // Without wrap a width of 10 breaks nothing. With wrap, a word wider than the line is cut
  // between characters: ten letters at the width of four give 4 + 4 + 2, and five kana at the
  // width of two give 2 + 2 + 1. An empty line between two breaks stays as an empty string.
  const Case cases[] = {
      {"162:03.50 s\n(Anna)", false, 0, {"162:03.50 s", "(Anna)"}},
      {"one two three", false, 10, {"one two three"}},
      {"one two three", true, one_two, {"one two", "three"}},
      {"one two   three", true, one_two + 1, {"one two", "three"}},  // no blanks at a wrap
      {"  one two three", true, 1000, {"  one two three"}},
      {"a\n\nb", true, 1000, {"a", "", "b"}},
      {"abcdefghij", true, fonts().measure(l->font, "abcd").x, {"abcd", "efgh", "ij"}},
      {"はやいいす", true, fonts().measure(l->font, "はや").x, {"はや", "いい", "す"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    l->text = c.text;
    l->autowrap = c.wrap;
    l->size = {c.width, 0};
    EXPECT_EQ(lines(*l), c.lines);
  }
}

TEST_F(LabelTest, AHugeTextIsLaidOutAsItsFirstCharacters) {
  auto* l = add<Label>({0, 0, 200, 0}, "L", std::string(1'000'000, 'a') + " end");
  l->autowrap = true;
  // The capture has to start before lines() runs the layout, since the message is written while
  // the text is laid out. It reports the full length: 1,000,000 letters plus the four characters
  // of " end".
  testing::internal::CaptureStderr();
  size_t shown = 0;
  for (const std::string& line : lines(*l))
    shown += line.size();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("1000004 characters"), std::string::npos);
  // Adding up bytes counts characters here because the letters are ASCII, and a run without blanks
  // loses nothing at a wrap.
  EXPECT_EQ(shown, kMaxLaidOutCodePoints);
}

TEST_F(LabelTest, AlignmentPlacesEachLineInTheRect) {
  auto* l = add<Label>({0, 0, 100, 50}, "L", "wide line\nab");
  // The two lines differ in width, so right and centre alignment must use each line's own width,
  // not that of the widest.
  const double w0 = l->layout().lines[0].width, w1 = l->layout().lines[1].width;
  const double h = l->layout().line_height;
  struct Case {
    HAlign h;
    VAlign v;
    Vec2 first, second;
  };
  // Centred and bottom positions are rounded down to whole pixels, and the second line sits
  // exactly one line height below the first. With a line height of 9, for example, the centred
  // block starts at floor((50 - 18) / 2) = 16 and its second line at 25.
  const Case cases[] = {
      {HAlign::Left, VAlign::Top, {0, 0}, {0, h}},
      {HAlign::Right, VAlign::Top, {100 - w0, 0}, {100 - w1, h}},
      {HAlign::Center,
       VAlign::Center,
       {std::floor((100 - w0) / 2), std::floor((50 - 2 * h) / 2)},
       {std::floor((100 - w1) / 2), std::floor((50 - 2 * h) / 2) + h}},
      {HAlign::Left, VAlign::Bottom, {0, std::floor(50 - 2 * h)}, {0, std::floor(50 - 2 * h) + h}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.h) * 10 + int(c.v));
    l->align = c.h;
    l->valign = c.v;
    EXPECT_EQ(l->line_origin(0), c.first);
    EXPECT_EQ(l->line_origin(1), c.second);
  }
}

TEST_F(LabelTest, ResizingASharedFontChangesEveryLabelUsingIt) {
  fonts().define("UI/Font_test_pause", 12);
  // Sets the start to 12 whatever define() does with a name it already knows; the test itself
  // leaves this font at 10.
  fonts().set_size("UI/Font_test_pause", 12);
  auto* a = add<Label>({0, 0, 100, 20}, "Continue", "Continue");
  auto* b = add<Label>({0, 30, 100, 20}, "Restart", "Restart");
  auto* other = add<Label>({0, 60, 100, 20}, "Other", "Title");
  a->font = b->font = "UI/Font_test_pause";
  const double a_before = a->text_size().x, b_before = b->text_size().x;
  const double other_before = other->text_size().x;
  fonts().set_size("UI/Font_test_pause", 10);
  EXPECT_LT(a->text_size().x, a_before);
  EXPECT_LT(b->text_size().x, b_before);
  EXPECT_EQ(other->text_size().x, other_before);
  const auto t = texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].font_size, 10);
  EXPECT_EQ(t[1].font_size, 10);
  EXPECT_EQ(t[2].font_size, fonts().get(other->font).size);
}

TEST(ColorMarkup, RunsTakeTheirColoursAndPlainTextTheDefault) {
  const Color def{0.9f, 0.9f, 0.9f, 1};
  const Color red = Color::hex(0xff0000), gold = Color::hex(0xfeae34);
  struct Case {
    std::string markup;
    std::vector<TextRun> runs;
  };
  // Closing a nested colour returns to the one around it, and a colour left open runs to the end.
  // Tags that are not understood stay in the text as one run, while an empty coloured stretch
  // gives no run at all.
  const Case cases[] = {
      {"plain", {{"plain", def}}},
      {"a [color=#ff0000]red[/color] b", {{"a ", def}, {"red", red}, {" b", def}}},
      {"[color=#feae34]gold [color=red]red[/color] gold[/color]",
       {{"gold ", gold}, {"red", red}, {" gold", gold}}},
      {"[color=#ff000080]half[/color]", {{"half", Color::rgba8(255, 0, 0, 128)}}},
      {"[color=#12]x[/color]", {{"[color=#12]x[/color]", def}}},  // bad colour: as written
      {"[b]bold[/b]", {{"[b]bold[/b]", def}}},
      {"stray[/color] close", {{"stray[/color] close", def}}},
      {"[lb]1[rb] [color=red]open", {{"[1] ", def}, {"open", red}}},
      {"[color=red][/color]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(parse_color_markup(c.markup, def), c.runs);
  }
}

TEST_F(LabelTest, RichLabelDrawsEachRunInItsColourOnOneLine) {
  auto* r = add<RichLabel>({5, 5, 200, 20}, "Results");
  r->set_default_color({1, 1, 1, 1});
  r->text = "1st! [color=#feae34]Anna[/color] 60 s";
  const auto t = texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].text, "1st! ");
  EXPECT_EQ(t[1].text, "Anna");
  EXPECT_EQ(t[1].color, Color::hex(0xfeae34));
  EXPECT_EQ(t[2].color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(t[0].a.y, t[2].a.y);
  EXPECT_LT(t[0].a.x, t[1].a.x);
  EXPECT_LT(t[1].a.x, t[2].a.x);
  // The second run starts exactly where the first one's measured width ends, its trailing blank
  // included.
  EXPECT_EQ(t[1].a.x - t[0].a.x, fonts().measure(r->font, "1st! ").x);
}

}  // namespace
}  // namespace eng::ui::test
