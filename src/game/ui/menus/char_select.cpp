/*
 * Builds and runs the screen on which one or two players pick a character from a grid of two
 * pages. The constructor creates the nodes through build, and _ready sets language, season,
 * backdrop and starting cursors. From then on _process reads the players' actions: player 1
 * chooses first, and player 2 may move once player 1 has confirmed. Cursor moves write straight
 * into the shared character array, while the flags char1_selected and char2_selected record the
 * confirmations. update_go turns both, together with the unlock flags in the save data, into the
 * state of the GO button.
 */
#include "game/ui/menus/char_select.h"
#include "game/ui/menus/menu_music.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/menus/shared_focus_keys.h"

#include "art/racer.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/render/light2d.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/theme.h"
#include "game/player/character_sheets.h"
#include "game/state/bus/selection.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/cheat_code_detector.h"
#include "game/ui/menus/select_screen.h"
#include "game/ui/menus/snow.h"
#include "game/ui/ui_look.h"

namespace game {

using eng::tr;
using eng::Vec2;

// --- rules --------------------------------------------------------------------------------------

int cursor_step(int id, int step) {
  // An overshoot goes to the far end of the roster instead of keeping its column. With a roster of
  // 18, 3 - 6 = -3 lands on 18, and 15 + 6 = 21 lands on 1.
  int n = id + step;
  if (n < 1) n = kRosterSize;
  if (n > kRosterSize) n = 1;
  return n;
}

Vec2 cell_of(int id) {
  // Six columns lie 48 apart. Id 8 has column 1 in the bottom row, at {56, 112}; id 14 has column
  // 1 in the top row, at {56, 72}. Characters on different pages can share a cell, as 1 and 13 do.
  const int col = (id - 1) % 6;
  const bool bottom = id >= 7 && id <= 12;
  return {8.0 + 48.0 * col, bottom ? 112.0 : 72.0};
}

bool is_secret_character(int id) {
  return secret_flag(id).has_value();
}

// Gives the save key of a character that must be unlocked. 17 has no key because that character is
// always there, and callers take an empty result to mean that nothing needs unlocking.
std::optional<SaveKey> secret_flag(int id) {
  switch (id) {
    case 13:
      return save_keys::kSecretChar1;
    case 14:
      return save_keys::kSecretChar2;
    case 15:
      return save_keys::kSecretChar3;
    case 16:
      return save_keys::kSecretChar4;
    case 18:
      return save_keys::kSecretChar5;
    default:
      return std::nullopt;
  }
}

// Translates a grid button into a character id for the page on view, with 0 for a cell that has
// none. Button 3 is character 3 on page 1 and 15 on page 2; button 8 gives 0 on page 2.
int grid_button_character(int button, int page) {
  if (button < 1 || button > 12) return 0;
  if (page == 1) return button;
  return button <= 6 ? 12 + button : 0;
}

namespace {

// Each entry holds a code, the character it unlocks and the player who gets that character. Each
// of these characters has one code per player.
constexpr CharacterCode kCodes[] = {{"dorian", 13, 1}, {"quibnar", 13, 2}, {"vorlunk", 14, 1},
                                    {"blivok", 14, 2}, {"marisol", 15, 1}, {"sorceress", 15, 2},
                                    {"rogue", 16, 1},  {"cobalt", 16, 2},  {"moonwhisks", 18, 1},
                                    {"yiprack", 18, 2}};

// Label texts of a character that can be locked. The two counts are the spaces put before the
// question marks on player 1's and player 2's label while it is locked.
struct SecretText {
  int id;
  const char* unlocked;
  const char* unlocked_halloween;
  int spaces1, spaces2;
};
constexpr SecretText kSecretTexts[] = {
    {13, " Dorian Quibnar", " Skeleton", 6, 5},
    {14, " Vorlunk", " Vorlunk", 2, 2},
    {15, "Marisol 'Pagan' Sorceress", " Cannibal", 8, 9},
    {16, "Kung Fu Tortoise", "Kung Fu Tortoise", 6, 5},
    {18, "   Flux Dabes", "Invisible Woman", 5, 5},
};

// Returns nullptr for an id without an entry. unlock relies on each id in kCodes having one here.
const SecretText* secret_text(int id) {
  for (const SecretText& t : kSecretTexts)
    if (t.id == id) return &t;
  return nullptr;
}

// Names of the characters that are always there (ids 1 to 12 and 17), plain and in costume.
constexpr const char* kNames[kRosterSize] = {
    "Marvin", "Eddy",  "Lizzy", "Betty", "Rozezer", "Andi", "Jerry", "Sarah", "Nathan",
    "Doreen", "Craig", "Angie", "",      "",        "",     "",      "Alex",  ""};
// The empty names belong to the characters in kSecretTexts, whose labels are filled in by
// set_secret_looks.
constexpr const char* kHalloweenNames[kRosterSize] = {"Count Marvin",
                                                      "Mummy Eddy",
                                                      "Witch Lizzy",
                                                      "Ghost Betty",
                                                      "Zombie Rozezer",
                                                      "Pirate Andi",
                                                      "Wolf Jerry",
                                                      "Bat Sarah",
                                                      "Robot Nathan",
                                                      "Cat Doreen",
                                                      "Devil Craig",
                                                      "Pumpkin Angie",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "Scarecrow Alex",
                                                      ""};

// One preview animation per season, in the order of the season numbers.
constexpr std::array<const char*, kSeasons.size()> kSeasonAnimations{"default", "halloween", "xmas",
                                                                     "easter", "swingersclub"};

// Sizes of the screen's fonts: normal, and the smaller ones for long Russian words.
struct ScreenFont {
  // The name under which labels and buttons refer to the font.
  const char* name;
  int size;
  int size_ru;
};
constexpr ScreenFont kFonts[] = {{"UI/Font_char_selectTrack", 9, 7},
                                 {"UI/Font_char_secretcode", 9, 7},
                                 {"UI/Font_char_P1Label", 12, 10},
                                 {"UI/Font_char_P2Label", 12, 10},
                                 {"UI/Font_border_player", 13, 11}};

// Encloses the twelve cells, which are 36 square and reach from 8 to 284 across and from 72 to 148
// down.
constexpr eng::Rect2 kGridRect{{4, 68}, {288, 84}};
// These three tints act as markers: blue for player 1's turn, green for player 2's and white when
// nobody has to choose. turn_colour tells them apart, so a changed value must still pass its
// tests.
const eng::Color kBlue{0, 0, 1, 1};
const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};

Stats_Signals& st() {
  return *stats();
}

// The selection border keeps whose turn it is in its tint; the grid's panel below draws that
// turn in the palette's colour of the player (the tint itself would paint a pure blue or green).
class BorderFrame : public eng::ui::Control {
 public:
  using eng::ui::Control::Control;
};

// Reads the turn back from the border's tint. Blue passes the first test and green the second.
// White has high green and high red, fails both and becomes the neutral colour.
eng::Color turn_colour(const eng::Color& tint) {
  if (tint.b > 0.5f && tint.g < 0.5f) return look::kPlayer1;
  if (tint.g > 0.5f && tint.r < 0.5f) return look::kPlayer2;
  return look::kNeutral;
}

// The grid's backing in the panel look, edged in the colour of whose turn it is.
class GridPanel : public eng::ui::Control {
 public:
  using eng::ui::Control::Control;
  // Not owned. build sets it once the border exists, and until then the panel is drawn without an
  // edge.
  const eng::ui::Control* border = nullptr;
  void _draw(eng::Canvas& canvas) override {
    const eng::Rect2 r{{0, 0}, size};
    eng::ui::draw_nine_slice(canvas, look::kPanelPicture, r, 3.0);
    // The tint is read at drawing time, so changing the border's modulate is enough to recolour
    // the edge.
    if (border) canvas.draw_rect(r.grow(-1), turn_colour(border->modulate), false, 2.0);
  }
};

// What stays on a confirmed pick: a frame in the player's colour and the menus' tick.
class ConfirmedMark : public eng::ui::Control {
 public:
  ConfirmedMark(std::string name, eng::Color c) : eng::ui::Control(std::move(name)), colour(c) {
    // The mark lies on top of a grid button of the same size and must not take the mouse from it.
    mouse_filter = eng::ui::MouseFilter::Ignore;
    size = {36, 36};
  }
  eng::Color colour;
  void _draw(eng::Canvas& canvas) override {
    // A black line on the outermost pixel sets off the player's colour, which is drawn one pixel
    // further in.
    canvas.draw_rect({{0, 0}, size}, look::kBlack, false, 1.0);
    canvas.draw_rect({{1, 1}, size - eng::Vec2{2, 2}}, colour, false, 2.0);
    const eng::TextureId tick = eng::pictures().get(look::kTickOn);
    // With a width of 36 the tick starts at x 23 and ends at 35, one pixel from the right edge.
    canvas.draw_texture_region(tick, {{0, 0}, {12, 12}}, {{size.x - 13, 1}, {12, 12}});
  }
};

}  // namespace

// The whole code must match exactly; otherwise the result is nullptr. The pointer refers to the
// static table and stays valid.
const CharacterCode* find_character_code(std::string_view code) {
  for (const CharacterCode& c : kCodes)
    if (code == c.code) return &c;
  return nullptr;
}

void CharPreview::play(const std::string& name) {
  const auto it = animations.find(name);
  // An unknown name leaves the running animation and its clock untouched.
  if (it == animations.end()) return;
  animation = name;
  set_texture(it->second);
  time_ = 0.0;
}

void CharPreview::_process(double delta) {
  time_ += delta;
  // Walks through four frames at six per second: 0.5 seconds gives frame 3, and 0.7 seconds gives
  // 4, which wraps to 0.
  frame = art::racer_frame(art::FrameKind::Walk, art::Facing::Down, int(time_ * 6.0) % 4);
}

// --- construction -------------------------------------------------------------------------------

Char_select::Char_select() : eng::Node("Char_select") {
  add<SharedFocusKeys>();
  // Defined at the normal sizes; _ready sets the size that suits the language.
  for (const ScreenFont& f : kFonts)
    eng::fonts().define(f.name, f.size, true);
  build();
}

Char_select::~Char_select() = default;

// Creates the node tree and connects the signals without reading the run's state. Texts that
// depend on the language stay empty here and are filled in by _ready.
void Char_select::build() {
  layer = add<eng::CanvasLayer>("CanvasLayer");
  eng::Node* L = layer;
  music = add<MenuMusic>("Music", kMenuMusic);
  for (int t = 0; t < 5; ++t) {
    Char_Floor[size_t(t)] =
        add_picture(L, "Char_Floor" + std::to_string(t), {{0, 40}, {eng::kCanvasWidth, 140}},
                    "UI/Char_Floor" + std::to_string(t) + ".png");
    Char_Floor[size_t(t)]->stretch = eng::ui::TextureRect::Stretch::Tile;
    Wall[size_t(t)] = add_picture(L, "Wall" + std::to_string(t), {{0, 0}, {eng::kCanvasWidth, 48}},
                                  "UI/Wall" + std::to_string(t) + ".png");
    // One floor and one wall are visible at a time, starting with number 0.
    Char_Floor[size_t(t)]->visible = Wall[size_t(t)]->visible = t == 0;
  }
  // These pointers, with shownCouch below, must name the visible pieces, because backdrop hides
  // exactly what they point to.
  shownFloor = Char_Floor[0];
  shownWall = Wall[0];
  couch_red = add_picture(L, "couch_red", {{144, 34}, {32, 16}}, "Level/Props/couch_red.png");
  CouchBlue = add_picture(L, "CouchBlue", {{144, 34}, {32, 16}}, "Level/Props/CouchBlue.png");
  CouchPink = add_picture(L, "CouchPink", {{144, 34}, {32, 16}}, "Level/Props/CouchPink.png");
  CouchYellow = add_picture(L, "CouchYellow", {{144, 34}, {32, 16}}, "Level/Props/CouchYellow.png");
  // The comma joins two statements into the loop's single body; the red couch is the one left
  // visible.
  for (auto* c : {couch_red, CouchBlue, CouchPink, CouchYellow})
    c->fit_to_texture(), c->visible = c == couch_red;
  shownCouch = couch_red;

  // Groups the clouds and the snow, so _ready can give them a cold tint together at Christmas.
  Portrait_Background = L->add<eng::ui::Control>("Portrait_Background");
  Portrait_Background->set_rect({{0, 64}, {eng::kCanvasWidth, 90}});
  Portrait_Background->mouse_filter = eng::ui::MouseFilter::Ignore;
  add_picture(Portrait_Background, "Cloud1", {{20, 2}, {48, 20}}, "UI/cloud.png")->modulate = {
      1, 1, 1, 0.25f};
  add_picture(Portrait_Background, "Cloud2", {{230, 60}, {48, 20}}, "UI/cloud.png")->modulate = {
      1, 1, 1, 0.25f};
  Snow = Portrait_Background->add<SnowFlakes>("Snow", Vec2{eng::kCanvasWidth, 90});

  // Each season's decorations hang under one control, which lets _ready switch a season on or off
  // through a single visible flag.
  Halloween = L->add<eng::ui::Control>("Halloween");
  Halloween->mouse_filter = eng::ui::MouseFilter::Ignore;
  add_picture(Halloween, "Pumpkin", {{296, 30}, {16, 16}}, "Level/Props/Burning_Pumpkin.png")
      ->stretch = eng::ui::TextureRect::Stretch::Keep;
  Player1Light = Halloween->add<eng::PointLight2D>("Player1Light");
  Player2Light = Halloween->add<eng::PointLight2D>("Player2Light");
  Xmas = L->add<eng::ui::Control>("Xmas");
  Xmas->mouse_filter = eng::ui::MouseFilter::Ignore;
  add_picture(Xmas, "Tree", {{296, 22}, {16, 24}}, "Level/Props/XMas_tree.png")->stretch =
      eng::ui::TextureRect::Stretch::Keep;
  Easter = L->add<eng::ui::Control>("Easter");
  Easter->mouse_filter = eng::ui::MouseFilter::Ignore;
  add_picture(Easter, "Egg", {{300, 34}, {12, 12}}, "Level/Easter/egg_top.png");

  // Added before the portraits, frames and buttons, as it forms the backing they lie on.
  auto* grid = L->add<GridPanel>("GridPanel");
  grid->set_rect(kGridRect);
  grid->mouse_filter = eng::ui::MouseFilter::Ignore;
  grid_panel_ = grid;
  Page1 = L->add<eng::ui::Control>("Page1");
  Page2 = L->add<eng::ui::Control>("Page2");
  for (eng::ui::Control* p : {Page1, Page2}) {
    p->mouse_filter = eng::ui::MouseFilter::Ignore;
    p->set_rect({{0, 0}, eng::kCanvasSize});
  }
  Page2->hide();
  for (int id = 1; id <= kRosterSize; ++id) {
    // Dereferenced without a check, so each id in the roster needs an image number.
    const int image = *character_image_number(id);
    // Portraits are 32 square and sit 2 inside their 36 square cell, which leaves room for the
    // selection frame.
    portraits[size_t(id - 1)] =
        add_picture(id <= 12 ? Page1 : Page2, "Char" + std::to_string(id) + "Portrait",
                    {cell_of(id) + Vec2{2, 2}, {32, 32}},
                    "Player/Char" + std::to_string(image) + "_portrait.png");
  }
  CharSelectFrame =
      add_picture(L, "CharSelectFrame", {cell_of(1), {36, 36}}, "UI/CharSelectFrame.png");
  CharSelectFrame2 =
      add_picture(L, "CharSelectFrame2", {cell_of(2), {36, 36}}, "UI/CharSelectFrame2.png");
  FrameLight = CharSelectFrame->add<eng::PointLight2D>("Light");
  FrameLight2 = CharSelectFrame2->add<eng::PointLight2D>("Light");
  // The same twelve buttons serve both pages. Their handlers get the button number and work out
  // the character from the current page.
  for (int b = 1; b <= 12; ++b) {
    eng::ui::Button* btn = L->add<eng::ui::Button>("ButtonChar" + std::to_string(b));
    btn->set_rect({cell_of(b), {36, 36}});
    btn->flat = true;
    // b is captured by value, since the loop variable is gone by the time the signal fires.
    btn->pressed.connect(this, [this, b] { _on_ButtonChar_pressed(b); });
    btn->mouse_entered.connect(this, [this, b] { _on_ButtonChar_mouse_entered(b); });
    btn->mouse_exited.connect(this, [this, b] { _on_ButtonChar_mouse_exited(b); });
    btn->focus_entered.connect(this, [this, b] { _on_ButtonChar_focus_entered(b); });
    ButtonChar[size_t(b - 1)] = btn;
  }

  for (int p = 1; p <= 2; ++p) {
    auto* mark = L->add<ConfirmedMark>(p == 1 ? "Confirmed1" : "Confirmed2",
                                       p == 1 ? look::kPlayer1 : look::kPlayer2);
    mark->hide();
    confirmed_marks_[size_t(p - 1)] = mark;
  }
  // Draws nothing itself. It holds the turn's tint, which the grid panel picks up through the
  // pointer set below.
  Border = L->add<BorderFrame>("Border");
  Border->set_rect(kGridRect);
  grid->border = Border;
  Border->mouse_filter = eng::ui::MouseFilter::Ignore;
  PlayerLabelBorder =
      add_label(L, "PlayerLabelBorder", {{4, 150}, {140, 14}}, {}, "UI/Font_border_player");

  // Previews and name labels of every character for both players.
  for (int id = 1; id <= kRosterSize; ++id) {
    const std::string n = std::to_string(id);
    // Each character gets a preview and a label per player, so both players can look at the same
    // character at once.
    eng::ui::Control* group = L->add<eng::ui::Control>("Char" + n);
    group->mouse_filter = eng::ui::MouseFilter::Ignore;
    for (int p = 1; p <= 2; ++p) {
      const std::string suffix = p == 1 ? "" : "2";
      auto* pv = group->add<CharPreview>("Char" + n + "Animated" + suffix);
      pv->character = id;
      pv->hframes = art::kRacerSheetCols;
      pv->vframes = art::kRacerSheetRows;
      pv->position = p == 1 ? Vec2{36, 46} : Vec2{284, 46};
      // Loads the season variants up front under the names play looks for. The chair type is 0,
      // and a sheet must exist for each pair of season and character.
      for (Season season : kSeasons)
        pv->animations[kSeasonAnimations[size_t(to_int(season))]] = *sheet_name(season, 0, id);
      pv->hide();
      preview_of(p, id) = pv;
      const eng::Rect2 lr =
          p == 1 ? eng::Rect2{{52, 40}, {100, 14}} : eng::Rect2{{168, 40}, {100, 14}};
      auto* lbl = add_label(group, "Char" + n + "Label" + suffix, lr, kNames[id - 1],
                            "UI/Font_char_selectTrack");
      // Player 2's side mirrors player 1's, with its text aligned to the right.
      lbl->align = p == 1 ? eng::ui::HAlign::Left : eng::ui::HAlign::Right;
      lbl->hide();
      (p == 1 ? label1 : label2)[size_t(id - 1)] = lbl;
      // 14 and 16 carry the same name in costume, so their Halloween entries stay null and _ready
      // falls back to the plain label.
      if (id != 14 && id != 16) {
        auto* h = add_label(group, "Char" + n + "LabelHalloween" + suffix, lr,
                            kHalloweenNames[id - 1], "UI/Font_char_selectTrack");
        h->align = lbl->align;
        h->hide();
        (p == 1 ? labelHalloween1 : labelHalloween2)[size_t(id - 1)] = h;
      }
    }
  }

  Player1Label = add_label(L, "Player1Label", {{4, 2}, {120, 16}}, {}, "UI/Font_char_P1Label");
  Player2Label = add_label(L, "Player2Label", {{196, 2}, {120, 16}}, {}, "UI/Font_char_P2Label");
  Player2Label->align = eng::ui::HAlign::Right;
  // The names the players typed, under their headings, in each player's colour.
  for (int p = 1; p <= 2; ++p) {
    auto* tag = add_label(L, p == 1 ? "Player1Name" : "Player2Name",
                          {{p == 1 ? 4.0 : 196.0, 17}, {120, 12}}, {}, "UI/Font_char_selectTrack");
    tag->align = p == 1 ? eng::ui::HAlign::Left : eng::ui::HAlign::Right;
    tag->color = p == 1 ? look::kPlayer1 : look::kPlayer2;
    tag->outline = true;
    name_tags_[size_t(p - 1)] = tag;
  }
  Page_label = add_label(L, "Page_label", {{140, 2}, {40, 14}}, "1/2", "UI/Font_char_selectTrack");
  Page_label->align = eng::ui::HAlign::Center;
  arrow_page_up =
      add_icon_button(L, "arrow_page_up", {{298, 80}, {16, 12}}, "UI/arrow_page_up.png");
  arrow_page_down =
      add_icon_button(L, "arrow_page_down", {{298, 124}, {16, 12}}, "UI/arrow_page_down.png");
  arrow_page_up->pressed.connect(this, [this] { _on_arrow_page_up_pressed(); });
  arrow_page_down->pressed.connect(this, [this] { _on_arrow_page_down_pressed(); });
  // Fills the place of player 2's preview in a one-player game; _ready hides it for two players.
  DeskChair = L->add<eng::Sprite2D>("DeskChair");
  DeskChair->set_texture("Level/Desk_chair_red.png");
  DeskChair->position = {284, 50};

  Title = add_button(L, "Title", {{4, 164}, {60, 14}}, {}, "UI/Font_char_selectTrack");
  Title->pressed.connect(this, [this] { _on_Title_pressed(); });
  P1_Label = add_label(L, "P1_Label", {{68, 165}, {16, 12}}, {}, "UI/Font_char_selectTrack");
  P1Select = L->add<eng::ui::CheckButton>("P1Select");
  P1Select->set_rect({{84, 164}, {14, 14}});
  look::style_check(static_cast<eng::ui::CheckButton&>(*P1Select));
  P1Select->toggled.connect(this, [this](bool p) { _on_P1Select_toggled(p); });
  P2_Label = add_label(L, "P2_Label", {{102, 165}, {16, 12}}, {}, "UI/Font_char_selectTrack");
  // Just a picture, unlike player 1's check button: player 2 confirms with the use_2 action, and
  // the texture is swapped to match.
  P2Select = add_picture(L, "P2Select", {{118, 165}, {12, 12}}, "UI/Checkbox_inactive.png");
  code = add_code_field(L, {136, 165}, "UI/Font_char_secretcode");
  code.SecretCode->toggled.connect(this, [this](bool p) { _on_SecretCode_toggled(p); });
  code.SecretTextfield->text_entered.connect(
      this, [this](const std::string& t) { _on_SecretTextfield_text_entered(t); });
  GO = add_button(L, "GO", {{272, 164}, {44, 14}}, {}, "UI/Font_char_selectTrack");
  GO->pressed.connect(this, [this] { _on_GO_pressed(); });
  // From the confirmation the next step is GO, not the grid above it.
  P1Select->set_focus_neighbour(eng::ui::Side::Right, GO);
  GO->set_focus_neighbour(eng::ui::Side::Left, P1Select);

  // Delays the release of player 1's pick by 0.1 seconds. Until it fires char1_selected stays
  // true, so a use_1 press seen in the same frame cannot confirm the pick again.
  FalseTimer = add<eng::Timer>("FalseTimer", 0.1, true);
  FalseTimer->timeout.connect(this, [this] { _on_FalseTimer_timeout(); });
  // The detector gets its codes from the table that find_character_code searches, so the two
  // cannot drift apart.
  std::vector<std::string> codes;
  for (const CharacterCode& c : kCodes)
    codes.emplace_back(c.code);
  detector = add<CheatCodeDetector>(std::move(codes));
  detector->cheat_detected.connect(
      this, [this](const std::string& c) { _on_CheatCodeDetector_cheat_detected(c); });

  CanvasLayer_Noise =
      add_picture(L, "CanvasLayer_Noise", {{0, 0}, eng::kCanvasSize}, "UI/noise.png");
  SecretTint = add_secret_tint(L);
}

std::unique_ptr<Char_select> make_Char_select() {
  return std::make_unique<Char_select>();
}

// --- start-up -----------------------------------------------------------------------------------

bool Char_select::two_players() const {
  return is_two_players(st().race_mode);
}

// A character without a key is never locked; one with a key is locked while its stored setting is
// 0.
bool Char_select::is_locked(int id) const {
  const std::optional<SaveKey> flag = secret_flag(id);
  return flag && st().setting_int(*flag) == 0;
}

void Char_select::_ready() {
  Stats_Signals* s = stats();
  // The methods below use st(), which needs the state node, so nothing is set up without it.
  if (!s) return;
  const Season season = s->seasonEvent;
  // GO waits for a choice; the texts in the current language.
  GO->set_disabled(true);
  Player1Label->set_text(tr("PLAYER1"));
  P1_Label->set_text(tr("P1"));
  Player2Label->set_text(tr("PLAYER2"));
  P2_Label->set_text(tr("P2"));
  PlayerLabelBorder->set_text("  " + tr("PLAYER1"));
  Title->text = tr("TITLE");
  GO->text = tr("GO");
  code.SecretCode->text = tr("CODE");
  // Every preview in the season's look, and the season's names on the labels.
  for (int id = 1; id <= kRosterSize; ++id) {
    // A season number that is not listed must not index the animation table, so it gets the plain
    // look, as does a character that has no look for this season.
    const bool listed = season_from_int(to_int(season)).has_value();
    const char* anim = listed && !lacks_season_look(season, id)
                           ? kSeasonAnimations[size_t(to_int(season))]
                           : kSeasonAnimations[size_t(to_int(Season::None))];
    for (int p = 1; p <= 2; ++p)
      preview_of(p, id)->play(anim);
    const size_t i = size_t(id - 1);
    const bool halloween = season == Season::Halloween && labelHalloween1[i];
    // Points at the label in use for this season. set_secret_looks and unlock write through these
    // pointers, so they must be filled before set_secret_looks runs further down.
    idLabel1[i] = halloween ? labelHalloween1[i] : label1[i];
    idLabel2[i] = halloween ? labelHalloween2[i] : label2[i];
  }
  // The season's decoration, lights and music.
  CanvasLayer_Noise->visible = season == Season::Halloween;
  Halloween->visible = season == Season::Halloween;
  Xmas->visible = season == Season::Christmas;
  Easter->visible = season == Season::Easter;
  const bool lights = season == Season::Halloween;
  FrameLight->enabled = FrameLight2->enabled = Player1Light->enabled = lights;
  // Stays off until the two-player branch below turns it on for Halloween.
  Player2Light->enabled = false;
  static_cast<eng::CanvasItem*>(Snow)->visible = season == Season::Christmas;
  Portrait_Background->modulate =
      season == Season::Christmas ? eng::Color{0.8f, 0.9f, 1.0f, 1.0f} : eng::Color{1, 1, 1, 1};
  SecretTint->visible = season == Season::Secret;
  const SeasonMusic m = season_music(season, kMenuMusic);
  // The season may bring another stream, so the music starts afresh from 0 instead of going on
  // from a stored position.
  music->stop();
  music->set_stream(m.stream, m.volume_db);
  music->play(0.0);
  backdrop(s->trackNo);
  // Player 1 starts on the first character; player 2's cursor waits hidden on the second.
  currentChar = preview_of(1, 1);
  currentLabel = label_of(1, 1);
  currentChar->show();
  currentLabel->show();
  // Matches the cursor's start, so leaving without a move still hands on a valid character.
  s->character[0] = 1;
  // Set even for one player, because big_chair_scale and the hover handler dereference
  // currentChar2 in either case.
  currentChar2 = preview_of(2, 2);
  currentLabel2 = label_of(2, 2);
  CharSelectFrame->show();
  CharSelectFrame2->hide();
  Border->modulate = kBlue;
  Player2Label->hide();
  P2_Label->hide();
  P2Select->hide();
  set_secret_looks();
  // A second player gets a cursor, a frame and a light of its own; alone, player 2 rides none.
  if (two_players()) {
    Player2Label->show();
    // Character 2 has no unlock key, so its preview is shown; the test is the same one
    // show_preview makes.
    currentChar2->visible = !is_locked(2);
    currentLabel2->show();
    P2_Label->show();
    P2Select->show();
    CharSelectFrame2->show();
    DeskChair->hide();
    s->character[1] = 2;
    if (season == Season::Halloween) Player2Light->enabled = true;
  } else {
    // With one player, character 0 stands for no second one. Sent over the bus, it reaches
    // updateChars, which stores 0 at index 1, and other subscribers hear of it too.
    s->bus.selection.character.emit(2, 0);
  }
  show_names();
  // The code field stays closed; big chairs and the Russian font sizes if they apply.
  code.SecretTextfield->hide();
  if (s->bigChairModeActive) big_chair_scale();
  const bool ru = s->locale() == Locale::Russian;
  // Sets the size in both cases, so a switch away from Russian brings the normal sizes back.
  for (const ScreenFont& f : kFonts)
    eng::fonts().set_size(f.name, ru ? f.size_ru : f.size);
}

void Char_select::backdrop(int track) {
  // A track number outside 0 to 4 keeps the backdrop as it is and protects the arrays below.
  if (track < 0 || track > 4) return;
  // Tracks 0 and 1 share the red couch.
  eng::ui::TextureRect* couches[] = {couch_red, couch_red, CouchBlue, CouchPink, CouchYellow};
  // The old pieces are hidden before the new ones are shown, since they can be the same nodes.
  // Going from track 0 to 1 in the reverse order would hide the red couch.
  shownFloor->hide();
  shownWall->hide();
  shownCouch->hide();
  shownFloor = Char_Floor[size_t(track)];
  shownWall = Wall[size_t(track)];
  shownCouch = couches[track];
  shownFloor->show();
  shownWall->show();
  shownCouch->show();
}

// Brings portraits and labels in line with the stored unlock flags: a grey picture and question
// marks while locked, the real ones afterwards.
void Char_select::set_secret_looks() {
  const bool halloween = st().seasonEvent == Season::Halloween;
  for (const SecretText& t : kSecretTexts) {
    const size_t i = size_t(t.id - 1);
    const int image = *character_image_number(t.id);
    const bool locked = is_locked(t.id);
    portraits[i]->set_texture("Player/Char" + std::to_string(image) +
                              (locked ? "_portrait_gray.png" : "_portrait.png"));
    if (locked) {
      // The leading spaces shift the marks within the label. For 13 that is six on player 1's side
      // and five on player 2's.
      idLabel1[i]->set_text(std::string(size_t(t.spaces1), ' ') + "?????");
      idLabel2[i]->set_text(std::string(size_t(t.spaces2), ' ') + "?????");
    } else {
      const char* text = halloween ? t.unlocked_halloween : t.unlocked;
      idLabel1[i]->set_text(text);
      idLabel2[i]->set_text(text);
    }
  }
}

// --- every frame --------------------------------------------------------------------------------

void Char_select::show_names() {
  const Stats_Signals& s = st();
  name_tags_[0]->set_text(s.playerName1);
  name_tags_[1]->set_text(s.playerName2);
  name_tags_[1]->visible = two_players();
}

void Char_select::update_marks() {
  // Player 1's mark goes as soon as the release timer runs, 0.1 seconds before char1_selected is
  // cleared.
  const bool chosen[2] = {char1_selected && FalseTimer->is_stopped(),
                          two_players() && char2_selected};
  const int ids[2] = {currentCharNo, currentCharNo2};
  for (size_t i = 0; i < 2; ++i) {
    eng::ui::Control* mark = confirmed_marks_[i];
    // A pick on the other page gets no mark, because the cell on view there belongs to a different
    // character.
    mark->visible = chosen[i] && page_of(ids[i]) == page;
    mark->position = cell_of(ids[i]);
  }
  // The turn's name under the grid in the turn's colour, as the grid's edge.
  PlayerLabelBorder->color = turn_colour(Border->modulate);
}

void Char_select::_process(double) {
  update_marks();
  if (!tree()) return;
  const eng::InputMap& in = tree()->input();
  const bool two = two_players();
  // These tests read the flags afresh at each call. If use_1 confirms player 1 in this frame, a
  // use_2 press handled further down already counts for player 2.
  auto p1_free = [&] { return !char1_selected; };
  auto p2_free = [&] { return two && char1_selected && !char2_selected; };
  if (in.is_action_just_pressed("left_1") && p1_free()) move_cursor(1, -1);
  if (in.is_action_just_pressed("left_2") && p2_free()) move_cursor(2, -1);
  if (in.is_action_just_pressed("right_1") && p1_free()) move_cursor(1, 1);
  if (in.is_action_just_pressed("right_2") && p2_free()) move_cursor(2, 1);
  // A row holds six cells, so up and down are steps of 6: up from 8 goes to 2.
  if (in.is_action_just_pressed("up_1") && p1_free()) move_cursor(1, -6);
  if (in.is_action_just_pressed("up_2") && p2_free()) move_cursor(2, -6);
  if (in.is_action_just_pressed("down_1") && p1_free()) move_cursor(1, 6);
  if (in.is_action_just_pressed("down_2") && p2_free()) move_cursor(2, 6);
  if (in.is_action_just_pressed("use_1") && p1_free()) confirm_player1();
  // One action both confirms and releases player 2's pick. The else keeps a single press from
  // doing one and then the other.
  if (in.is_action_just_pressed("use_2")) {
    if (p2_free())
      confirm_player2();
    else if (two && char2_selected)
      release_player2();
  }
  // The border tells whose turn it is.
  const bool p1_done = char1_selected;
  // Player 1's turn has no branch here; _ready and the release timer set the blue tint and the
  // heading for it.
  if (two && p1_done && !char2_selected) {
    Border->modulate = kGreen;
    PlayerLabelBorder->set_text("  " + tr("PLAYER2"));
  } else if (p1_done && (!two || char2_selected)) {
    Border->modulate = kWhite;
    PlayerLabelBorder->set_text("  ");
  }
  // Checked each frame, so changes to the flags or the timer reach GO without a call of their own.
  update_go();
}

void Char_select::update_go() {
  // A locked character can be confirmed, but GO then stays disabled. A running release timer
  // counts as not confirmed.
  const bool p1 = char1_selected && FalseTimer->is_stopped();
  bool ok = p1 && !is_locked(currentCharNo);
  if (two_players()) ok = ok && char2_selected && !is_locked(currentCharNo2);
  GO->set_disabled(!ok);
}

// Shows the page that holds the given character, without moving a cursor.
void Char_select::set_page_for(int id) {
  page = page_of(id);
  Page1->visible = page == 1;
  Page2->visible = page == 2;
  Page_label->set_text(page == 1 ? "1/2" : "2/2");
  // Page 2 has six characters, so the lower row of buttons has nothing to offer there.
  for (int b = 7; b <= 12; ++b)
    ButtonChar[size_t(b - 1)]->set_disabled(page == 2);
}

void Char_select::show_preview(int player, int id) {
  // References to the member pointers, so the assignments below change which preview the screen
  // regards as current.
  CharPreview*& shown = player == 1 ? currentChar : currentChar2;
  eng::ui::Label*& shown_label = player == 1 ? currentLabel : currentLabel2;
  shown->hide();
  shown_label->hide();
  shown = preview_of(player, id);
  shown_label = label_of(player, id);
  // A locked character keeps its preview hidden while its label, with the question marks, is
  // shown.
  shown->visible = !is_locked(id);
  shown_label->show();
}

// The scale belongs to each preview node, so this has to be repeated whenever another character
// becomes current.
void Char_select::big_chair_scale() {
  currentChar->scale = {2, 2};
  currentChar2->scale = {2, 2};
}

// Moves one player's cursor and brings page, frame, shared state and preview along. From 12, a
// step of 1 gives 13 and turns to page 2.
void Char_select::move_cursor(int player, int step) {
  menu_tick(player);
  int& id = player == 1 ? currentCharNo : currentCharNo2;
  id = cursor_step(id, step);
  set_page_for(id);
  (player == 1 ? CharSelectFrame : CharSelectFrame2)->position = cell_of(id);
  // Written with each move, not at confirmation; the shared array therefore follows the cursor.
  st().character[size_t(player - 1)] = id;
  show_preview(player, id);
  if (st().bigChairModeActive) big_chair_scale();
}

void Char_select::confirm_player1() {
  menu_tick(1);
  // A release still waiting would otherwise clear the new confirmation when it fires.
  FalseTimer->stop();
  char1_selected = true;
  CharSelectFrame->hide();
  // Set without the signal, since _on_P1Select_toggled would play a second tick.
  P1Select->set_pressed_no_signal(true);
  P1Select->grab_focus();
}

void Char_select::confirm_player2() {
  menu_tick(2);
  char2_selected = true;
  P2Select->set_texture("UI/Checkbox_active.png");
  CharSelectFrame2->hide();
}

// Undoes confirm_player2 and returns the turn to player 2; the frame reappears at the cell where
// the cursor stood.
void Char_select::release_player2() {
  menu_tick(2);
  char2_selected = false;
  Border->modulate = kGreen;
  PlayerLabelBorder->set_text("  " + tr("PLAYER2"));
  P2Select->set_texture("UI/Checkbox_inactive.png");
  CharSelectFrame2->show();
}

void Char_select::_on_P1Select_toggled(bool pressed) {
  menu_tick(1);
  if (pressed) {
    // Ticking the box again within the delay cancels the pending release.
    FalseTimer->stop();
    char1_selected = true;
    CharSelectFrame->hide();
    update_go();
  } else {
    // char1_selected is left alone here and cleared when the timer fires. GO is disabled below
    // without waiting for that.
    FalseTimer->start(0.1);
    P1Select->release_focus();
    GO->set_disabled(true);
  }
}

// Completes the release: the cursor can move again, and the turn goes back to player 1. Player 2's
// confirmation is kept.
void Char_select::_on_FalseTimer_timeout() {
  char1_selected = false;
  CharSelectFrame->show();
  Border->modulate = kBlue;
  PlayerLabelBorder->set_text("  " + tr("PLAYER1"));
}

// --- grid buttons -------------------------------------------------------------------------------

void Char_select::_on_ButtonChar_pressed(int button) {
  const int id = grid_button_character(button, page);
  // An empty cell of page 2 does nothing.
  if (id == 0) return;
  // The grid buttons always act for player 1, selecting a character and confirming it in one
  // press.
  menu_tick(1);
  currentCharNo = id;
  st().character[0] = id;
  show_preview(1, id);
  CharSelectFrame->position = cell_of(id);
  if (st().bigChairModeActive) big_chair_scale();
  FalseTimer->stop();
  // This method does not set char1_selected itself. It uses the call that signals, so that
  // _on_P1Select_toggled does it.
  P1Select->set_pressed(true);
  P1Select->grab_focus();
  update_go();
}

// Shows the character under the pointer in place of player 1's current one. currentChar,
// currentCharNo and the shared array stay as they are, which lets the exit handler bring the
// selection back.
void Char_select::_on_ButtonChar_mouse_entered(int button) {
  const int id = grid_button_character(button, page);
  if (id == 0) return;
  currentChar->hide();
  currentLabel->hide();
  hovered_ = preview_of(1, id);
  hovered_label_ = label_of(1, id);
  hovered_->visible = !is_locked(id);
  hovered_label_->show();
  if (st().bigChairModeActive) {
    hovered_->scale = {2, 2};
    currentChar2->scale = {2, 2};
  }
}

void Char_select::_on_ButtonChar_mouse_exited(int button) {
  // If focus has made the hovered preview the current one, it must stay visible.
  if (hovered_ && hovered_ != currentChar) hovered_->hide();
  if (hovered_label_ && hovered_label_ != currentLabel) hovered_label_->hide();
  hovered_ = nullptr;
  hovered_label_ = nullptr;
  // The preview carries its own character id, so the locked test fits whatever is current.
  currentChar->visible = !is_locked(currentChar->character);
  currentLabel->show();
  ButtonChar[size_t(button - 1)]->release_focus();
}

void Char_select::_on_ButtonChar_focus_entered(int button) {
  const int id = grid_button_character(button, page);
  if (id == 0) return;
  _on_ButtonChar_mouse_entered(button);
  // Focus adopts the preview that the hover code has just put on show, so a later mouse exit keeps
  // it. The cursor's number and the shared array are not touched.
  currentChar = hovered_;
  currentLabel = hovered_label_;
}

void Char_select::_on_arrow_page_up_pressed() {
  menu_tick(1);
  // With two pages, up and down both just switch to the other one. 13 and 1 serve only as
  // characters that lie on the wanted page.
  set_page_for(page == 1 ? 13 : 1);
}

void Char_select::_on_arrow_page_down_pressed() {
  menu_tick(1);
  set_page_for(page == 1 ? 13 : 1);
}

// --- leaving ------------------------------------------------------------------------------------

void Char_select::_on_GO_pressed() {
  // The picks are already in the shared array, so the next screen needs nothing passed to it but
  // the music.
  go_on_with_music(*this, *music, "UI/Track_select");
}

void Char_select::_on_Title_pressed() {
  go_to_title(*this);
}

void Char_select::_input(const eng::InputEvent& event) {
  select_screen_input(*this, event, [this] { _on_Title_pressed(); });
}

void Char_select::_os_request(eng::OsRequest) {
  // The kind of request makes no difference here; each one leads to the title.
  _on_Title_pressed();
}

// --- typed codes --------------------------------------------------------------------------------

void Char_select::_on_SecretCode_toggled(bool pressed) {
  code_field_toggled(code, pressed);
}

void Char_select::_on_SecretTextfield_text_entered(const std::string& text) {
  code_field_entered(code, text,
                     [this](const std::string& c) { _on_CheatCodeDetector_cheat_detected(c); });
}

void Char_select::_on_CheatCodeDetector_cheat_detected(const std::string& c) {
  const CharacterCode* found = find_character_code(c);
  // Text that matches no code is ignored.
  if (!found) return;
  // In a one-player game a code for player 2, such as "quibnar", has no effect.
  if (found->player == 2 && !two_players()) return;
  unlock(found->id, found->player);
}

// Unlocks a secret character for good and puts the given player's cursor on it. The flag is set
// first, because show_preview asks is_locked and would otherwise keep the preview hidden.
void Char_select::unlock(int id, int player) {
  Stats_Signals& s = st();
  if (const std::optional<SaveKey> flag = secret_flag(id))
    s.set_setting(*flag, eng::Value(int64_t(1)));
  const size_t i = size_t(id - 1);
  portraits[i]->set_texture("Player/Char" + std::to_string(*character_image_number(id)) +
                            "_portrait.png");
  const SecretText* t = secret_text(id);
  const bool halloween = s.seasonEvent == Season::Halloween;
  // Not null here, as the caller passes ids from kCodes and each of those has a text.
  std::string text = halloween ? t->unlocked_halloween : t->unlocked;
  // The table's text for 18 starts with three spaces, which are left out right after the unlock.
  if (id == 18 && !halloween) text = "Flux Dabes";
  idLabel1[i]->set_text(text);
  idLabel2[i]->set_text(text);
  (player == 1 ? currentCharNo : currentCharNo2) = id;
  set_page_for(id);
  (player == 1 ? CharSelectFrame : CharSelectFrame2)->position = cell_of(id);
  // Goes to the same index move_cursor uses, so the unlocked character is chosen as if the cursor
  // had been moved there.
  s.character[size_t(player - 1)] = id;
  show_preview(player, id);
  // Writes the flag to the save file, so the unlock outlasts this run.
  s.save_data();
  // show_preview has just made a different node current, which needs the big scale too.
  if (s.bigChairModeActive) big_chair_scale();
}

}  // namespace game
