/*
 * Runs the pause menu: a bus signal opens it and stops the tree, and the buttons continue, reload
 * the scene or go to the title. `make_Pause` creates the children, `_ready` binds them by name,
 * and each way out lifts the pause again. The frame and step numbers stored at opening let the
 * input and system handlers tell the event that opened the menu from a later one.
 */
#include "game/ui/race/pause.h"

#include <iostream>

#include "engine/core/scene_tree.h"
#include "engine/os/os.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/state/bus/pausing.h"
#include "game/state/bus/selection.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/finish.h"

namespace game {

namespace {

constexpr int kButtonFontSize = 12;
constexpr int kButtonFontSizeRu = 10;

struct PauseButton {
  const char* name;
  const char* text_key;
  const char* font;
  double y;
};
// The names serve twice, for the nodes made in `make_Pause` and for the lookups in `_ready`. Rows
// are 24 px apart and 18 px high, so 6 px stay free between them, and the last one ends at 140,
// above the panel's bottom edge at 152.
constexpr PauseButton kButtons[] = {
    {"Continue", "CONTINUE", "UI/Font_Pause_continue", 74},
    {"Restart", "RESTART", "UI/Font_Pause_restart", 98},
    {"Title", "TITLE", "UI/Font_Pause_title", 122},
};
constexpr eng::Rect2 kPanelRect{{100, 30}, {120, 122}};
constexpr eng::Rect2 kLabelRect{{100, 40}, {120, 20}};
constexpr double kButtonX = 115, kButtonW = 90, kButtonH = 18;

// Both ways out of the pause start the next race with full energy and nobody finished.
void refill_and_clear() {
  Stats_Signals* s = stats();
  if (!s) return;
  s->set_energy1(s->max_energy1());
  s->set_energy2(s->max_energy2());
  s->playersFinished.fill(0);
}

}  // namespace

Pause::Pause(std::string name) : eng::ui::Control(std::move(name)) {
  size = eng::kCanvasSize;
  // The menu has to keep processing while the tree is paused, or nothing could answer the buttons
  // that end the pause.
  pause_mode = eng::PauseMode::Process;
  modal = true;
}

void Pause::_ready() {
  // Visibility is the open flag that `is_open`, `pause` and the event handlers read, so the menu
  // must start hidden.
  hide();
  Pause_Label = get<eng::ui::Label>("Pause_Label");
  Continue = get<eng::ui::Button>("Continue");
  Restart = get<eng::ui::Button>("Restart");
  Title = get<eng::ui::Button>("Title");
  if (Pause_Label) Pause_Label->text = eng::tr("PAUSE");
  if (Continue) Continue->pressed.connect(this, [this] { _on_Continue_pressed(); });
  if (Restart) Restart->pressed.connect(this, [this] { _on_Restart_pressed(); });
  if (Title) Title->pressed.connect(this, [this] { _on_Title_pressed(); });
  Stats_Signals* s = stats();
  if (!s) return;
  s->bus.pausing.pause.connect(this, [this] { pause(); });
  const bool russian = s->locale() == Locale::Russian;
  for (const PauseButton& b : kButtons) {
    eng::fonts().define(b.font, kButtonFontSize);
    // The size is set for every language, not just Russian, so a 10 set earlier goes back to 12
    // after a change of language.
    eng::fonts().set_size(b.font, russian ? kButtonFontSizeRu : kButtonFontSize);
  }
}

void Pause::pause() {
  // Over the results the way back is theirs: a back request must not hide them behind the menu.
  if (!visible && results_offered()) return;
  // The moment of opening is stored only when the menu goes from hidden to shown. A repeated
  // `pause` on an open menu must not make it look freshly opened.
  if (!visible && tree()) {
    back_latch_armed_ = true;
    opened_frame_ = tree()->frames_drawn();
    opened_step_ = tree()->physics_steps();
  }
  show();
  if (Continue && Continue->is_inside_tree()) Continue->grab_focus();
  if (tree()) tree()->set_paused(true);
}

void Pause::_on_Continue_pressed() {
  hide();
  if (tree()) tree()->set_paused(false);
  if (Stats_Signals* s = stats()) s->bus.pausing.unpause.emit();
}

void Pause::_on_Restart_pressed() {
  if (Stats_Signals* s = stats()) s->bus.selection.sameChars.emit(true);
  refill_and_clear();
  if (!tree()) return;
  // The pause is held by the tree and not by this menu, so it is lifted before the scene is
  // reloaded.
  tree()->set_paused(false);
  tree()->reload_current_scene();
}

void Pause::_on_Title_pressed() {
  refill_and_clear();
  if (tree()) tree()->set_paused(false);
  if (Stats_Signals* s = stats()) s->bus.selection.sameChars.emit(false);
  if (tree() && !tree()->change_scene("UI/Title"))
    std::cerr << "pause: the title screen is not available\n";
}

bool Pause::opened_just_now() const {
  // Both numbers have to match: several physics steps can fall within one drawn frame, and several
  // frames can be drawn between two steps.
  return tree() && opened_frame_ == tree()->frames_drawn() &&
         opened_step_ == tree()->physics_steps();
}

bool Pause::results_offered() const {
  // Looked up on each call, so no pointer can go stale; without a parent or a `Finish` there, the
  // answer is no.
  const auto* results =
      parent() ? dynamic_cast<const Finish*>(parent()->find_child("Finish")) : nullptr;
  return results && results->offers_way_back();
}

void Pause::_input(const eng::InputEvent& event) {
  if (!visible || !tree() || !tree()->input().event_presses(event, "ui_cancel")) return;
  // The racers turn the same press into the `pause` that opened the menu.
  if (opened_just_now()) return;
  // The racers turn a cancel press into `pause`, so the press is marked as handled before closing,
  // or it could open the menu again.
  tree()->set_input_as_handled();
  _on_Continue_pressed();
}

void Pause::_os_request(eng::OsRequest request) {
  // The level opened the menu for this very request when the open happened just now.
  const bool opened_now = back_latch_armed_ && opened_just_now();
  // The latch serves one request only. If two back requests arrive in the frame and step of the
  // opening, the first leaves the menu open and the second closes it.
  back_latch_armed_ = false;
  if (!visible) return;
  if (request == eng::OsRequest::CloseWindow) {
    _on_Title_pressed();
  } else if (!opened_now) {
    _on_Continue_pressed();
  }
}

void Pause::_process(double) {
  // There is no check for `visible`, so the switch works with the menu closed too.
  if (tree() && tree()->input().is_action_just_pressed("fullscreen")) toggle_fullscreen();
}

void Pause::toggle_fullscreen() {
  const bool to_fullscreen = !eng::os().is_fullscreen();
  eng::os().set_fullscreen(to_fullscreen);
  // Memory only: the next save of any screen makes it last.
  if (Stats_Signals* s = stats())
    s->set_setting(save_keys::kFullscreen, eng::Value(to_fullscreen ? 1 : 0));
}

std::unique_ptr<Pause> make_Pause() {
  auto menu = std::make_unique<Pause>();
  // Added first so that it lies under the panel and buttons; it covers the whole canvas and stops
  // the mouse from reaching what is below.
  auto* dim = menu->add<eng::ui::ColorRect>("Backdrop", eng::Color{0.05f, 0.04f, 0.1f, 0.6f});
  dim->size = menu->size;
  dim->mouse_filter = eng::ui::MouseFilter::Stop;
  auto* panel = menu->add<eng::ui::Panel>("Panel");
  panel->set_rect(kPanelRect);
  panel->picture = "UI/panel.png";
  auto* label = menu->add<eng::ui::Label>("Pause_Label");
  label->set_rect(kLabelRect);
  label->align = eng::ui::HAlign::Center;
  label->font = "UI/Font_Pause_label";
  eng::fonts().define("UI/Font_Pause_label", 16, true);
  for (const PauseButton& b : kButtons) {
    auto* button = menu->add<eng::ui::Button>(b.name, eng::tr(b.text_key));
    button->set_rect({{kButtonX, b.y}, {kButtonW, kButtonH}});
    button->font = b.font;
    button->focus_mode = eng::ui::FocusMode::All;
  }
  return menu;
}

}  // namespace game
