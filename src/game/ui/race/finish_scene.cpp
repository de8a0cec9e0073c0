// The results screen's scene: its panels, labels and buttons, named as the screen finds them.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/effects/confetti.h"
#include "game/sounds/sound_player.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/finish.h"

namespace game {

namespace {

using eng::ui::Button;
using eng::ui::Control;
using eng::ui::HAlign;
using eng::ui::Label;
using eng::ui::RichLabel;

// Every text made with label() uses this key unless another is passed. make_Finish() defines it at
// size 8 and fit_panels() sets the size again by language, so changing it there affects all three
// panels at once.
constexpr const char* kFont = "UI/Font_Finish";
constexpr const char* kBigFont = "UI/Font_Finish_big";
constexpr eng::Color kGold{1.0f, 0.9f, 0.0f, 1.0f};
constexpr eng::Color kCaption{0.75f, 0.8f, 0.86f, 1.0f};

// Where each element of a panel sits, by panel kind; paths are relative to the panel.
struct PanelNames {
  // This one path starts at the Finish screen ("TwoPlayers/Player1"), because the panel has to be
  // found before the other paths can be followed from it.
  const char* panel;
  const char *restart, *title, *timeTotalLabel, *timeTotal, *bestRoundLabel, *bestRound;
  // A nullptr entry means the panel has no such element. finishLabel is null for the one-player
  // panel, and build_panel() relies on exactly that to tell the two kinds of panel apart.
  const char *trackRecord, *roundRecord, *place, *finishLabel;
  const char *easter, *eggsCollected, *eggsRecord;
  const char *halloween, *sweetsCollected, *ghostEncountered, *finalScore, *sweetsRecord;
  const char *xmas, *presentsCollected, *presentsRecord;
  const char *confetti, *newRecord, *blink;
};

// clang-format off
constexpr PanelNames kOne{
    "OnePlayer", "Restart", "Title", "Time_Total_Label", "Time_Total", "Best_Round_Label",
    "Best_Round", "Track_Record", "Round_Record", "Race1/PlaceP1", nullptr,
    "Easter1", "Easter1/Eggs_Collected", "Easter1/Track_Record_eggs",
    "Halloween1", "Halloween1/Sweets_Collected", "Halloween1/Ghost_Encounter",
    "Halloween1/Final_Score", "Halloween1/TrackRecord_Sweets",
    "XMas1", "XMas1/Presents_Collected", "XMas1/Track_Record_presents",
    "FakeConfettiParticlesOne", "NewRecord", "NewRecordOneBlink"};
constexpr PanelNames kP1{
    "TwoPlayers/Player1", "Restart1", "Title1", "Time_Total_Label1", "Time_Total1",
    "Best_Round_Label1", "Best_Round1", "Track_Record1", "Round_Record1", "PlaceP1", "FinishP1",
    "Easter", "Easter/Eggs_Collected", "Easter/Track_Record_eggs1",
    "Halloween", "Halloween/Sweets_Collected", "Halloween/Ghost_Encountered",
    "Halloween/Final_Score", "Halloween/TrackRecord_Sweets1",
    "XMas", "XMas/Presents_Collected", "XMas/Track_Record_presents1",
    "FakeConfettiParticlesP1", "NewRecordP1", "NewRecordP1Blink"};
constexpr PanelNames kP2{
    "TwoPlayers/Player2", "Restart2", "Title2", "Time_Total_Label2", "Time_Total2",
    "Best_Round_Label2", "Best_Round2", "Track_Record2", "Round_Record2", "PlaceP2", "FinishP2",
    "Easter2", "Easter2/Eggs_Collected", "Easter2/Track_Record_eggs2",
    "Halloween2", "Halloween2/Sweets_Collected", "Halloween2/Ghost_Encountered",
    "Halloween2/Final_Score", "Halloween2/TrackRecord_Sweets2",
    "XMas2", "XMas2/Presents_Collected", "XMas2/Track_Record_presents2",
    "FakeConfettiParticlesP2", "NewRecordP2", "NewRecordP2Blink"};
// clang-format on

constexpr const char* kOrdinals[6] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};

template <class T>
T* at(const eng::Node& root, const char* path) {
  // The null check lets a name set leave an element out: its pointer in ResultPanel then stays
  // nullptr instead of a lookup being made with a null path.
  return path ? root.get<T>(path) : nullptr;
}

ResultPanel find_panel(const eng::Node& finish, const PanelNames& n) {
  ResultPanel p;
  p.panel = finish.get<Control>(n.panel);
  // Without the panel there is no root for the relative paths, so the result goes back with all
  // its pointers null.
  if (!p.panel) return p;
  const eng::Node& r = *p.panel;
  p.restart = at<Button>(r, n.restart);
  p.title = at<Button>(r, n.title);
  p.timeTotalLabel = at<Label>(r, n.timeTotalLabel);
  p.timeTotal = at<Label>(r, n.timeTotal);
  p.bestRoundLabel = at<Label>(r, n.bestRoundLabel);
  p.bestRound = at<Label>(r, n.bestRound);
  p.trackRecord = at<Label>(r, n.trackRecord);
  p.roundRecord = at<Label>(r, n.roundRecord);
  p.place = at<RichLabel>(r, n.place);
  p.finishLabel = at<Label>(r, n.finishLabel);
  p.easter = at<Control>(r, n.easter);
  p.eggsCollected = at<Label>(r, n.eggsCollected);
  p.eggsRecord = at<Label>(r, n.eggsRecord);
  p.halloween = at<Control>(r, n.halloween);
  p.sweetsCollected = at<Label>(r, n.sweetsCollected);
  p.ghostEncountered = at<Label>(r, n.ghostEncountered);
  p.finalScore = at<Label>(r, n.finalScore);
  p.sweetsRecord = at<Label>(r, n.sweetsRecord);
  p.xmas = at<Control>(r, n.xmas);
  p.presentsCollected = at<Label>(r, n.presentsCollected);
  p.presentsRecord = at<Label>(r, n.presentsRecord);
  p.confetti = at<FakeConfettiParticles>(r, n.confetti);
  p.newRecord = at<Label>(r, n.newRecord);
  p.blink = at<eng::AnimationPlayer>(r, n.blink);
  return p;
}

ResultsTable find_table(const eng::Node& finish, const char* path) {
  ResultsTable t;
  t.race = finish.get<Control>(path);
  if (!t.race) return t;
  for (std::size_t i = 0; i < 6; ++i) {
    // The names are put together the same way as in build_table(), for example "Name_1st_Label"
    // and "Time_Total_1st" for index 0. Change the pattern in both places, or the rows are no
    // longer found.
    t.names[i] = t.race->get<RichLabel>(std::string("Name_") + kOrdinals[i] + "_Label");
    t.times[i] = t.race->get<RichLabel>(std::string("Time_Total_") + kOrdinals[i]);
  }
  return t;
}

// --- building ------------------------------------------------------------------------------------

// Positions inside a panel, for the wide one-player panel and the narrow two-player ones.
struct PanelLayout {
  double width;
  double col;      // x of the value column
  double top;      // y of the first time line
  // Only a starting value: fit() later moves the buttons to just under the lowest label that
  // shows.
  double buttons;  // y of the buttons
};
constexpr PanelLayout kOneLayout{220, 120, 24, 144};
constexpr PanelLayout kTwoLayout{154, 80, 48, 150};

template <class L = Label>
L* label(Control& parent, const char* path_name, eng::Rect2 r, std::string text = {},
         const char* font = kFont, HAlign align = HAlign::Left) {
  // The node gets exactly the name passed in. For an element inside a group, pass leaf() of its
  // path, since the group is already the parent.
  auto* l = parent.add<L>(path_name, std::move(text));
  l->set_rect(r);
  l->font = font;
  l->align = align;
  l->mouse_filter = eng::ui::MouseFilter::Ignore;
  return l;
}

Control* group(Control& parent, const char* name, eng::Rect2 r) {
  auto* c = parent.add<Control>(name);
  c->set_rect(r);
  c->mouse_filter = eng::ui::MouseFilter::Ignore;
  return c;
}

// The last part of a panel-relative path ("Easter1/Eggs_Collected" → "Eggs_Collected").
const char* leaf(const char* path) {
  // Returns a pointer into the given string, or the whole string when it has no slash; nothing is
  // copied. The path must not be null.
  const char* slash = nullptr;
  for (const char* p = path; *p; ++p)
    if (*p == '/') slash = p;
  return slash ? slash + 1 : path;
}

// Builds the six rows for both kinds of table. With a place line (one-player), that line takes y 0
// to 14 and the rows run from 18 to 90; without it, the rows start at 0, end at 72 and get a
// background of their own.
void build_table(Control& parent, const char* name, eng::Rect2 r, bool with_place) {
  Control* t = group(parent, name, r);
  double y = 0;
  if (with_place) {
    label<RichLabel>(*t, "PlaceP1", {{0, 0}, {r.size.x, 14}}, {}, kBigFont, HAlign::Center);
    y = 18;
  } else {
    auto* bg = t->add<eng::ui::Panel>("Background");
    // Reaches 4 pixels past the table on each side, hence 8 more in width and height: a 180x76
    // table gets a 188x84 background.
    bg->set_rect({{-4, -4}, {r.size.x + 8, r.size.y + 8}});
    bg->picture = "UI/panel.png";
    bg->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
  const double half = r.size.x * 0.45;
  for (std::size_t i = 0; i < 6; ++i, y += 12) {
    label<RichLabel>(*t, (std::string("Name_") + kOrdinals[i] + "_Label").c_str(),
                     {{4, y}, {half, 11}}, "---");
    label<RichLabel>(*t, (std::string("Time_Total_") + kOrdinals[i]).c_str(),
                     {{half, y}, {r.size.x - half - 4, 11}});
  }
}

// The three groups lie on the same spot, starting at the height of the first time line. They
// overlap each other and the times, so the visible flags must leave just one kind of result
// showing.
void build_collect(Control& panel, const PanelNames& n, const PanelLayout& l) {
  const double w = l.width - 12;
  Control* easter = group(panel, n.easter, {{0, l.top}, {l.width, 70}});
  label(*easter, leaf(n.eggsCollected), {{6, 0}, {w, 10}});
  label(*easter, leaf(n.eggsRecord), {{6, 16}, {w, 20}});
  Control* halloween = group(panel, n.halloween, {{0, l.top}, {l.width, 70}});
  label(*halloween, leaf(n.sweetsCollected), {{6, 0}, {w, 10}});
  label(*halloween, leaf(n.ghostEncountered), {{6, 11}, {w, 10}});
  label(*halloween, leaf(n.finalScore), {{6, 22}, {w, 10}});
  label(*halloween, leaf(n.sweetsRecord), {{6, 38}, {w, 20}});
  Control* xmas = group(panel, n.xmas, {{0, l.top}, {l.width, 70}});
  label(*xmas, leaf(n.presentsCollected), {{6, 0}, {w, 10}});
  label(*xmas, leaf(n.presentsRecord), {{6, 16}, {w, 20}});
}

void build_blink(Control& panel, const PanelNames& n, Label* notice) {
  auto* blink = panel.add<eng::AnimationPlayer>(n.blink);
  eng::Animation& a = blink->add_animation("Blink");
  a.length = 0.8;
  // One round lasts 0.8: the notice shows from 0 to 0.5 and is hidden from 0.5 to 0.8. Step
  // interpolation switches at the keys with nothing in between.
  a.loop = true;
  eng::PropertyTrack& t = a.add_property_track("visible", eng::Interpolation::Step);
  t.add_key(0.0, true);
  t.add_key(0.5, false);
  // The callback keeps a plain pointer to the notice, so the label must live as long as the player
  // can run. Both are children of the same panel.
  blink->bind_property("visible", [notice](const eng::AnimValue& v) {
    if (const bool* on = std::get_if<bool>(&v)) notice->visible = *on;
  });
}

Control* build_panel(Control& parent, const PanelNames& n, const PanelLayout& l, eng::Rect2 rect,
                     eng::Vec2 confetti_origin, eng::Vec2 confetti_size) {
  const bool one = n.finishLabel == nullptr;
  auto* panel = parent.add<eng::ui::Panel>(leaf(n.panel));
  panel->set_rect(rect);
  panel->mouse_filter = eng::ui::MouseFilter::Ignore;
  if (one) {
    panel->picture = "UI/panel.png";
  } else {
    // The panels are told apart by the address of their name set, not by its content. Pass kP1 or
    // kP2 themselves; a copy of kP1 would be taken for player 2.
    auto* bg = panel->add<eng::ui::Panel>(&n == &kP1 ? "BackgroundP1" : "BackgroundP2");
    bg->set_rect({{0, 0}, rect.size});
    bg->picture = "UI/panel.png";
    bg->mouse_filter = eng::ui::MouseFilter::Ignore;
    // The background child draws the picture here, so the panel's own fill and border are made
    // fully transparent.
    panel->fill.a = 0.0f;
    panel->border.a = 0.0f;
  }
  // The confetti falls behind the panel's texts and buttons: drawn before them.
  auto* confetti = panel->add<FakeConfettiParticles>(n.confetti);
  // The origin is relative to the panel and cancels its x offset. For player 2 the panel starts at
  // x 163 and the origin is -3, so the 160 wide effect covers x 160 to 320, the right half of the
  // screen.
  confetti->position = confetti_origin;
  confetti->visibility_rect = {{0, 0}, confetti_size};
  const double w = l.width, inner = w - 12;
  auto* notice =
      label(*panel, n.newRecord, {{0, one ? 4.0 : 30.0}, {w, 12}}, {}, kBigFont, HAlign::Center);
  notice->color = kGold;
  if (!one) {
    label(*panel, n.finishLabel, {{0, 4}, {w, 12}}, eng::tr("FINISHED"), kBigFont, HAlign::Center);
    label<RichLabel>(*panel, n.place, {{0, 16}, {w, 14}}, {}, kBigFont, HAlign::Center);
    if (&n == &kP2) label(*panel, "Player2Label", {{4, 4}, {20, 10}}, "P2");
  }
  label(*panel, n.timeTotalLabel, {{6, l.top}, {l.col - 6, 10}}, eng::tr("TOTAL_TIME"))->color =
      kCaption;
  // Right-aligned to end 6 pixels before the panel's edge: from x 120 to 214 in the one-player
  // panel, 80 to 148 in the narrow ones.
  label(*panel, n.timeTotal, {{l.col, l.top}, {w - l.col - 6, 10}}, {}, kFont, HAlign::Right);
  label(*panel, n.bestRoundLabel, {{6, l.top + 11}, {l.col - 6, 10}}, eng::tr("BEST_LAP"))->color =
      kCaption;
  label(*panel, n.bestRound, {{l.col, l.top + 11}, {w - l.col - 6, 10}}, {}, kFont, HAlign::Right);
  // Two lines each, room for them at the larger Japanese size too.
  label(*panel, n.trackRecord, {{6, l.top + 28}, {inner, 24}});
  label(*panel, n.roundRecord, {{6, l.top + 52}, {inner, 24}});
  // Only the one-player panel holds its own table. The two-player table is shared, so
  // make_Finish() puts it beside the panels.
  if (one) build_table(*panel, "Race1", {{10, 18}, {w - 20, 100}}, true);
  build_collect(*panel, n, l);
  // The 18 pixels are three gaps of 6: left, between and right. A width of 220 gives buttons of
  // 101 at x 6 and 113; a width of 154 gives 68 at x 6 and 80.
  const double bw = (w - 18) / 2;
  auto* restart = panel->add<Button>(n.restart, eng::tr("RESTART"));
  restart->set_rect({{6, l.buttons}, {bw, 18}});
  restart->focus_mode = eng::ui::FocusMode::All;
  auto* title = panel->add<Button>(n.title, eng::tr("TITLE"));
  title->set_rect({{12 + bw, l.buttons}, {bw, 18}});
  title->focus_mode = eng::ui::FocusMode::All;
  // Two-player buttons start hidden and have to be shown later. fit() places them even while
  // hidden, so they appear in the right spot.
  if (!one) restart->visible = title->visible = false;
  build_blink(*panel, n, notice);
  return panel;
}

}  // namespace

// Needs the tree from make_Finish() to be in place, as it looks up the same name sets the panels
// were built from. The sound and the one-player notice are both called "NewRecord" but have
// different parents, so the paths do not clash.
void Finish::find_elements() {
  newRecordSound = get<SoundPlayer>("NewRecord");
  onePlayer = get<Control>("OnePlayer");
  twoPlayers = get<Control>("TwoPlayers");
  one = find_panel(*this, kOne);
  p1 = find_panel(*this, kP1);
  p2 = find_panel(*this, kP2);
  raceOne = find_table(*this, "OnePlayer/Race1");
  race2P = find_table(*this, "TwoPlayers/Race");
}

namespace {

// Whether `c` shows once its panel does (its own flag and its groups' up to the panel).
bool shows_in(const eng::Node& c, const eng::Node& panel) {
  // Stops before the panel itself, so a panel that is still hidden can be measured as if it were
  // shown.
  for (const eng::Node* n = &c; n && n != &panel; n = n->parent())
    if (const auto* item = dynamic_cast<const eng::CanvasItem*>(n); item && !item->visible)
      return false;
  return true;
}

// The lowest edge of what a panel shows above its buttons.
double content_bottom(const Control& panel) {
  double bottom = 0;
  // The walk takes a non-const node, hence the cast; the callback only reads.
  eng::for_each_in_tree(const_cast<Control*>(&panel), [&](eng::Node* n) {
    const auto* l = dynamic_cast<const Label*>(n);
    if (!l || !shows_in(*l, panel)) return;
    const eng::Rect2 r = l->global_rect();
    // Subtracting the panel's own position gives a height inside the panel however deep in groups
    // the label sits. It is the label's rectangle that counts, so a visible label with no text
    // still takes up room.
    bottom = std::max(bottom, r.end().y - panel.global_rect().position.y);
  });
  return bottom;
}

// Example for a two-player panel whose round record is the lowest visible label: it ends at 48 +
// 52 + 24 = 124, the buttons go to 132, the height is 132 + 18 + 6 = 156, and on a 180 high screen
// the panel starts at y 12.
void fit(ResultPanel& p, double area_top, double area_height) {
  if (!p.panel || !p.restart || !p.title) return;
  constexpr double kGap = 8, kPad = 6;
  const double buttons = content_bottom(*p.panel) + kGap;
  p.restart->position.y = p.title->position.y = buttons;
  const double height = buttons + p.restart->size.y + kPad;
  p.panel->size.y = height;
  // Rounded down to a whole pixel, since an odd height would leave the panel on a half one.
  p.panel->position.y = std::floor(area_top + (area_height - height) / 2);
  // The separate background of a two-player panel must follow the new height, or the picture would
  // no longer match the panel. Just direct children are looked at.
  for (size_t i = 0; i < p.panel->child_count(); ++i)
    if (auto* bg = dynamic_cast<eng::ui::Panel*>(p.panel->child(i))) bg->size.y = height;
}

}  // namespace

// The result depends on which labels are visible at this moment, so run it after the mode's
// elements have been chosen, and again if that choice changes.
void Finish::fit_panels() {
  // Kanji need more pixels than Latin letters to read at 320x180.
  const Stats_Signals* s = stats();
  // Both sizes are set explicitly, so going from Japanese back to another language restores 8.
  // Without the stats object the size is 8 as well.
  eng::fonts().set_size(kFont, s && s->locale() == Locale::Japanese ? 10 : 8);
  for (ResultPanel* p : {&one, &p1, &p2})
    fit(*p, 0, eng::kCanvasHeight);
}

// Builds the tree and leaves the element pointers of Finish null; find_elements() fills them. The
// caller owns the returned screen.
std::unique_ptr<Finish> make_Finish() {
  eng::fonts().define(kFont, 8);
  eng::fonts().define(kBigFont, 12, true);
  auto finish = std::make_unique<Finish>();
  finish->add<SoundPlayer>("NewRecord", "Music & Sounds/Sounds/NewRecord");
  build_panel(*finish, kOne, kOneLayout, {{50, 4}, {220, 172}}, {-50, -4}, eng::kCanvasSize);
  // Covers the whole canvas from 0,0, so the positions of the two panels and the table inside it
  // are also screen positions.
  Control* two = group(*finish, "TwoPlayers", {{0, 0}, eng::kCanvasSize});
  build_panel(*two, kP1, kTwoLayout, {{3, 4}, {154, 172}}, {-3, -4}, {160, 180});
  build_panel(*two, kP2, kTwoLayout, {{163, 4}, {154, 172}}, {-3, -4}, {160, 180});
  // Added after both panels so that it is drawn over them. It spans x 70 to 250, the middle of the
  // 320 wide screen, across the inner edges of both.
  build_table(*two, "Race", {{70, 50}, {180, 76}}, false);
  return finish;
}

}  // namespace game
