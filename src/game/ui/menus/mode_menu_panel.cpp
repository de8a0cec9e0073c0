/*
 * Runs the dialog for race mode, computer opponents, difficulty and player names. The mode arrows
 * take the next mode from mode_arrow, store it in the shared Stats_Signals and call mode_select to
 * bring the widgets into line. Typed names wait in playerNameSave1 and playerNameSave2 until the
 * enter key, a timer or OK passes them to take_name. Choices are stored as they are made, so OK
 * and Cancel mainly tell the owner through signals that the dialog is done. The owner opens it
 * with open(), whose player count decides which modes the arrows visit.
 */
#include "game/ui/menus/mode_menu_panel.h"

#include "engine/core/timer.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/menus/title.h"
#include "game/ui/ui_look.h"

namespace game {

using eng::tr;

// --- rules --------------------------------------------------------------------------------------

RaceMode mode_arrow(Season season, bool multiplayer, RaceMode m, bool right) {
  using enum RaceMode;
  // A few tests take every number up to or from a mode, listed or not.
  const auto at_most = [m](RaceMode limit) { return to_int(m) <= to_int(limit); };
  const auto at_least = [m](RaceMode limit) { return to_int(m) >= to_int(limit); };
  // Without a seasonal hunt there are two modes for each player count, so either arrow swaps them.
  // For one player the ends are wider: Left also takes any number below TimeAttack to Race, and
  // Right any number above Race to TimeAttack.
  if (season == Season::None || season == Season::Secret) {
    if (!multiplayer) {
      if (!right) return m == Race ? TimeAttack : at_most(TimeAttack) ? Race : m;
      return m == TimeAttack ? Race : at_least(Race) ? TimeAttack : m;
    }
    if (m == TimeAttack2P) return Race2P;
    if (m == Race2P) return TimeAttack2P;
    return m;
  }
  // A season that has no hunt leaves the mode unchanged, so the arrows have no effect.
  const std::optional<RaceMode> own_hunt = collect_mode(season);
  if (!own_hunt) return m;
  if (!multiplayer) {
    // Three modes form a ring: Right goes from TimeAttack to Race to c and back to TimeAttack,
    // Left the other way round. Left tests the range up to TimeAttack first, so it counts on Race
    // and c having higher numbers.
    const RaceMode c = *own_hunt;
    if (!right) return at_most(TimeAttack) ? c : m == Race ? TimeAttack : m == c ? Race : m;
    return m == TimeAttack ? Race : m == Race ? c : m == c ? TimeAttack : m;
  }
  // The same ring in the two player forms: Left goes from c2 to Race2P to TimeAttack2P and back to
  // c2. Here the range test comes last, after c2 and Race2P have been matched exactly.
  const RaceMode c2 = two_player_form(*own_hunt);
  if (!right) return m == c2 ? Race2P : m == Race2P ? TimeAttack2P : at_most(TimeAttack2P) ? c2 : m;
  return m == c2 ? TimeAttack2P : m == TimeAttack2P ? Race2P : m == Race2P ? c2 : m;
}

const char* mode_text_key(RaceMode m) {
  switch (m) {
    case RaceMode::TimeAttack:
      return "TIME_ATTACK";
    case RaceMode::Race:
      return "RACE_AI";
    case RaceMode::EggHunt:
      return "EGGHUNT";
    case RaceMode::TrickOrTreat:
      return "TRICK_OR_TREAT";
    case RaceMode::PresentHunt:
      return "XMAS_PRESENT_MADNESS";
    case RaceMode::TimeAttack2P:
      return "TIME_ATTACK_2P";
    case RaceMode::Race2P:
      return "RACE_AI_2P";
    case RaceMode::EggHunt2P:
      return "EGGHUNT_2P";
    case RaceMode::TrickOrTreat2P:
      return "TRICK_OR_TREAT_2P";
    case RaceMode::PresentHunt2P:
      return "XMAS_PRESENT_MADNESS_2P";
  }
  // Reached by a number that is not a listed mode; callers take null as a sign to keep the text
  // they show.
  return nullptr;
}

const char* difficulty_key(int d) {
  static constexpr const char* kKeys[] = {"CASUAL", "EASY", "NORMAL", "HARD"};
  // The bounds test guards the array: 2 gives "NORMAL", while -1 and 4 give null.
  return d >= 0 && d <= 3 ? kKeys[d] : nullptr;
}

// --- the panel ----------------------------------------------------------------------------------

namespace {

// Tints for modulate: half grey dims a widget, white shows it in its own colours.
const eng::Color kGreyed{0.5f, 0.5f, 0.5f, 1.0f};
const eng::Color kNormal{1, 1, 1, 1};

// Dereferences without a test, so a Stats_Signals must exist before any method that uses this
// runs.
Stats_Signals& st() {
  return *stats();
}

}  // namespace

// Builds the widgets once and connects their handlers. The labels stay blank until translation()
// runs, and the look that depends on the mode waits for mode_select().
ModeMenuPanel::ModeMenuPanel() : eng::ui::Panel("ModeMenu") {
  modal = true;  // the main screen stays locked behind it
  look::style_dialog(*this);
  set_rect({{40, 26}, {240, 146}});
  eng::ui::Panel* P = this;
  const std::string mf = kTitleFonts[6];
  const std::string df = kTitleFonts[7];
  GameModeLabel = add_label(P, "GameModeLabel", {{0, 4}, {240, 14}}, {}, mf);
  GameModeLabel->align = eng::ui::HAlign::Center;
  mode_arrow_left =
      add_icon_button(P, "mode_arrow_left", {{20, 22}, {12, 12}}, "UI/arrow_left.png");
  GameModeSelection = add_label(P, "GameModeSelection", {{34, 20}, {172, 14}}, {}, mf);
  GameModeSelection->align = eng::ui::HAlign::Center;
  mode_arrow_right =
      add_icon_button(P, "mode_arrow_right", {{208, 22}, {12, 12}}, "UI/arrow_right.png");
  mode_arrow_left->pressed.connect(this, [this] { _on_mode_arrow_left_pressed(); });
  mode_arrow_right->pressed.connect(this, [this] { _on_mode_arrow_right_pressed(); });

  AIButton = P->add<eng::ui::CheckButton>("AIButton");
  AIButton->set_rect({{20, 40}, {14, 14}});
  look::style_check(static_cast<eng::ui::CheckButton&>(*AIButton));
  AIButton->toggled.connect(this, [this](bool on) { _on_AIButton_toggled(on); });
  AIOpponents = add_label(P, "AIOpponents", {{38, 40}, {150, 14}}, {}, df);
  // Lies over the switch as a fixed tick for the modes that lock it on. add_picture makes it
  // ignore the mouse, so it does not block AIButton.
  CheckboxActive = add_picture(P, "CheckboxActive", {{20, 41}, {12, 12}}, look::kTickOn);

  AIDiff_label = add_label(P, "AIDiff_label", {{20, 58}, {90, 14}}, {}, df);
  AIdiff_arrow_left =
      add_icon_button(P, "AIdiff_arrow_left", {{112, 60}, {12, 12}}, "UI/arrow_left.png");
  AIDifficulty = add_label(P, "AIDifficulty", {{126, 58}, {80, 14}}, {}, df);
  AIDifficulty->align = eng::ui::HAlign::Center;
  AIdiff_arrow_right =
      add_icon_button(P, "AIdiff_arrow_right", {{208, 60}, {12, 12}}, "UI/arrow_right.png");
  AIdiff_arrow_left->pressed.connect(this, [this] { _on_AIdiff_arrow_left_pressed(); });
  AIdiff_arrow_right->pressed.connect(this, [this] { _on_AIdiff_arrow_right_pressed(); });

  // Holds the addresses of the member pointers, so one loop can create both rows and fill in the
  // members.
  struct NameRow {
    eng::ui::Label** label;
    eng::ui::LineEdit** field;
    eng::ui::TextureRect** check;
    eng::Timer** timer;
    int player;
  };
  for (const NameRow& r : {NameRow{&PlayerName1, &NameField1, &NameCheck1, &NameTimer1, 1},
                           NameRow{&PlayerName2, &NameField2, &NameCheck2, &NameTimer2, 2}}) {
    // The rows stand 18 apart; label and check sit one lower than their field.
    const double y = r.player == 1 ? 80 : 98;
    const std::string n = std::to_string(r.player);
    *r.label = add_label(P, "PlayerName" + n, {{20, y + 1}, {80, 14}}, {}, df);
    *r.field = P->add<eng::ui::LineEdit>("NameField" + n);
    (*r.field)->set_rect({{104, y}, {96, 14}});
    (*r.field)->font = df;
    (*r.field)->max_length = kMaxNameLength;
    *r.check = add_picture(P, "NameCheck" + n, {{204, y + 1}, {12, 12}}, "UI/Checkbox_active.png");
    *r.timer = add<eng::Timer>("NameTimer" + n, 1.0, true);
  }
  NameField1->text_changed.connect(
      this, [this](const std::string& t) { _on_NameField1_text_changed(t); });
  NameField1->text_entered.connect(
      this, [this](const std::string& t) { _on_NameField1_text_entered(t); });
  NameField2->text_changed.connect(
      this, [this](const std::string& t) { _on_NameField2_text_changed(t); });
  NameField2->text_entered.connect(
      this, [this](const std::string& t) { _on_NameField2_text_entered(t); });
  NameTimer1->timeout.connect(this, [this] { _on_NameTimer1_timeout(); });
  NameTimer2->timeout.connect(this, [this] { _on_NameTimer2_timeout(); });

  // Down from the last name field leads to OK rather than to whichever button is nearer.
  OKButton = add_button(P, "OKButton", {{40, 122}, {72, 16}}, {}, kTitleFonts[1]);
  CancelButton = add_button(P, "CancelButton", {{128, 122}, {72, 16}}, {}, kTitleFonts[1]);
  OKButton->pressed.connect(this, [this] { _on_OKButton_pressed(); });
  CancelButton->pressed.connect(this, [this] { _on_CancelButton_pressed(); });
  NameField2->set_focus_neighbour(eng::ui::Side::Bottom, OKButton);
  // A starting value only: open() sets this link again to suit the number of players, while the
  // one from NameField2 down to OK stays.
  OKButton->set_focus_neighbour(eng::ui::Side::Top, NameField1);
}

// Brings the label, the opponents switch and the difficulty row into line with the stored mode. A
// mode without a text key changes nothing. Time attack leaves the switch free, a race against
// opponents locks it on, and a hunt locks it off.
void ModeMenuPanel::mode_select() {
  Stats_Signals& s = st();
  const RaceMode m = s.race_mode;
  const char* key = mode_text_key(m);
  if (!key) return;
  GameModeSelection->set_text(tr(key));
  // Reducing the mode to its one player form lets TimeAttack and TimeAttack2P share this branch.
  if (one_player_form(m) == RaceMode::TimeAttack) {
    AIButton->set_disabled(false);
    AIOpponents->modulate = kNormal;
    // Coming from a hunt the switch is off, so this runs _on_AIButton_toggled, which sets addAI
    // and lights the difficulty row. If it is already on, nothing further happens.
    AIButton->set_pressed(true);
    CheckboxActive->hide();
  } else if (is_against_opponents(m)) {
    AIButton->set_pressed(true);
    AIButton->set_disabled(true);
    AIOpponents->modulate = kGreyed;
    CheckboxActive->show();
  } else if (is_collect(m)) {
    // Nobody hunts against the computer: the switch goes off and stays locked, whatever it
    // showed before (its handler runs only when the state changes, so addAI is set here too).
    AIButton->set_pressed(false);
    AIButton->set_disabled(true);
    AIOpponents->modulate = kGreyed;
    CheckboxActive->hide();
    s.addAI = false;
    difficulty_row_look(false);
  }
}

void ModeMenuPanel::difficulty_select() {
  // A stored value outside 0 to 3 has no key and leaves the old text standing.
  if (const char* key = difficulty_key(int(st().setting_int(save_keys::kDifficulty))))
    AIDifficulty->set_text(tr(key));
}

void ModeMenuPanel::difficulty_row_look(bool on) {
  for (eng::CanvasItem* c :
       {static_cast<eng::CanvasItem*>(AIDiff_label), static_cast<eng::CanvasItem*>(AIDifficulty),
        static_cast<eng::CanvasItem*>(AIdiff_arrow_left),
        static_cast<eng::CanvasItem*>(AIdiff_arrow_right)})
    c->modulate = on ? kNormal : kGreyed;
  // The tint alone would leave the arrows working, so they are disabled as well.
  AIdiff_arrow_left->set_disabled(!on);
  AIdiff_arrow_right->set_disabled(!on);
}

// Shows the panel for one or two players and keeps the count for the arrows. The vertical focus
// chain runs from NameField1 through NameField2 to OK for two players, and straight from
// NameField1 to OK for one.
void ModeMenuPanel::open(bool multiplayer) {
  _multiplayer = multiplayer;
  show();
  OKButton->grab_focus();
  if (multiplayer) {
    NameField2->show();
    PlayerName2->show();
    NameField1->set_focus_neighbour(eng::ui::Side::Bottom, NameField2);
    OKButton->set_focus_neighbour(eng::ui::Side::Top, NameField2);
  } else {
    NameField2->hide();
    PlayerName2->hide();
    NameCheck2->hide();
    // The second field is hidden now, so the links in both directions must pass it by.
    NameField1->set_focus_neighbour(eng::ui::Side::Bottom, OKButton);
    OKButton->set_focus_neighbour(eng::ui::Side::Top, NameField1);
  }
  Stats_Signals& s = st();
  // Only a change in the number of players converts the mode: a stored Race2P becomes Race when
  // one player opens the panel. Otherwise mode_select is not run, and the opponents switch keeps
  // the player's choice.
  if (multiplayer != is_two_players(s.race_mode)) {
    s.race_mode = multiplayer ? two_player_form(s.race_mode) : one_player_form(s.race_mode);
    mode_select();
  }
}

// Writes all texts anew from the current language and the stored values, so it can run repeatedly.
// It sets just the text of the mode instead of calling mode_select, which would turn the opponents
// switch back on in time attack.
void ModeMenuPanel::translation() {
  PlayerName1->set_text(tr("PLAYER1_") + ":");
  PlayerName2->set_text(tr("PLAYER2_") + ":");
  GameModeLabel->set_text(tr("GAME_MODE"));
  AIOpponents->set_text(tr("AI_OPPONENTS"));
  AIDiff_label->set_text(tr("DIFFICULTY"));
  if (const char* k = mode_text_key(st().race_mode)) GameModeSelection->set_text(tr(k));
  difficulty_select();
  NameField1->placeholder = tr("NAME");
  NameField2->placeholder = tr("NAME");
  OKButton->text = tr("OK");
  CancelButton->text = tr("CANCEL");
}

void ModeMenuPanel::_on_mode_arrow_left_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  const RaceMode next = mode_arrow(s.seasonEvent, _multiplayer, s.race_mode, false);
  // An unchanged mode must stop here, because mode_select would switch the opponents on again in
  // time attack.
  if (next == s.race_mode) return;
  s.race_mode = next;
  mode_select();
}

void ModeMenuPanel::_on_mode_arrow_right_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  const RaceMode next = mode_arrow(s.seasonEvent, _multiplayer, s.race_mode, true);
  if (next == s.race_mode) return;
  s.race_mode = next;
  mode_select();
}

// Runs for a click and also when mode_select changes the switch, so addAI and the difficulty row
// follow in both cases.
void ModeMenuPanel::_on_AIButton_toggled(bool on) {
  menu_tick(1);
  st().addAI = on;
  difficulty_row_look(on);
}

void ModeMenuPanel::_on_AIdiff_arrow_left_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  const int64_t d = s.setting_int(save_keys::kDifficulty);
  // Wraps at the lower end: 0 goes to 3, while 2 goes to 1.
  s.set_setting(save_keys::kDifficulty, eng::Value(d == 0 ? int64_t(3) : d - 1));
  difficulty_select();
}

void ModeMenuPanel::_on_AIdiff_arrow_right_pressed() {
  menu_tick(1);
  Stats_Signals& s = st();
  const int64_t d = s.setting_int(save_keys::kDifficulty);
  // Wraps at the upper end: 3 goes to 0, while 1 goes to 2.
  s.set_setting(save_keys::kDifficulty, eng::Value(d == 3 ? int64_t(0) : d + 1));
  difficulty_select();
}

// The one place where a name is stored, whether it comes from the enter key, the timer or OK. The
// check then shows that it was taken. An empty text is stored too, and any number other than 1
// means player 2.
void ModeMenuPanel::take_name(int player, const std::string& text) {
  Stats_Signals& s = st();
  (player == 1 ? s.playerName1 : s.playerName2) = text;
  (player == 1 ? NameCheck1 : NameCheck2)->show();
}

void ModeMenuPanel::_on_NameField1_text_changed(const std::string& text) {
  // The text in the field is no longer the stored name, so the check goes until take_name runs
  // again.
  NameCheck1->hide();
  // The timeout carries no text, so the latest one is kept for it here.
  playerNameSave1 = text;
  // Every change starts the second afresh, so the name is taken once typing pauses.
  NameTimer1->start(1.0);
}

void ModeMenuPanel::_on_NameField2_text_changed(const std::string& text) {
  NameCheck2->hide();
  playerNameSave2 = text;
  NameTimer2->start(1.0);
}

void ModeMenuPanel::_on_NameField1_text_entered(const std::string& text) {
  take_name(1, text);
}

void ModeMenuPanel::_on_NameField2_text_entered(const std::string& text) {
  take_name(2, text);
}

void ModeMenuPanel::_on_NameTimer1_timeout() {
  _on_NameField1_text_entered(playerNameSave1);
}

void ModeMenuPanel::_on_NameTimer2_timeout() {
  _on_NameField2_text_entered(playerNameSave2);
}

void ModeMenuPanel::_on_OKButton_pressed() {
  // A name typed less than a second ago is taken now rather than lost with the screen.
  if (!NameTimer1->is_stopped()) {
    // Stopped before the name is taken, so the timeout does not follow and take it a second time.
    NameTimer1->stop();
    _on_NameTimer1_timeout();
  }
  if (!NameTimer2->is_stopped()) {
    NameTimer2->stop();
    _on_NameTimer2_timeout();
  }
  menu_tick(1);
  // Comes last, so a listener that leaves the screen finds both names already stored.
  confirmed.emit();
}

void ModeMenuPanel::_on_CancelButton_pressed() {
  menu_tick(1);
  // Hidden before the signal goes out, so listeners find the panel already closed. The mode and
  // difficulty chosen so far stay stored.
  hide();
  cancelled.emit();
}

}  // namespace game
