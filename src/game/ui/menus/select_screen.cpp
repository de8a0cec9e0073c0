/*
 * Gives the select screens their common behaviour as free functions that work on whatever screen
 * node they are handed: seasonal dressing, leaving for another scene, and the answer to keys and
 * system requests. The music position travels between screens through the shared stats.
 */
#include "game/ui/menus/select_screen.h"
#include "game/ui/menus/menu_music.h"
#include "game/ui/menus/menu_scenes.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_size.h"
#include "engine/ui/panel.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/menu_scenes.h"

namespace game {

eng::ui::ColorRect* add_secret_tint(eng::Node* parent) {
  auto* tint = parent->add<eng::ui::ColorRect>("SecretTint", eng::Color{0.9f, 0.3f, 0.6f, 0.18f});
  tint->set_rect({{0, 0}, eng::kCanvasSize});
  tint->mouse_filter = eng::ui::MouseFilter::Ignore;
  tint->hide();
  return tint;
}

void apply_select_season(Season season, eng::CanvasItem& noise, eng::CanvasItem& tint,
                         MenuMusic& music) {
  // Both overlays are assigned either way, so a season change also clears the earlier one.
  noise.visible = season == Season::Halloween;
  tint.visible = season == Season::Secret;
  // None and unlisted season numbers leave the current piece alone.
  if (season != Season::None && season_from_int(to_int(season))) {
    const SeasonMusic m = season_music(season, kMenuMusic);
    music.set_stream(m.stream, m.volume_db);
  }
}

void go_on_with_music(eng::Node& screen, const MenuMusic& music, const char* scene) {
  menu_tick(1);
  // Noted before the scene changes, while this screen's music can still be asked.
  stats()->playbackPosition = music.get_playback_position();
  if (screen.tree()) screen.tree()->change_scene(scene);
}

void go_to_title(eng::Node& screen) {
  menu_tick(1);
  if (screen.tree()) screen.tree()->change_scene("UI/Title");
}

void select_screen_input(eng::Node& screen, const eng::InputEvent& event,
                         const std::function<void()>& cancel) {
  eng::SceneTree* tree = screen.tree();
  if (!tree) return;
  if (tree->input().event_presses(event, "fullscreen")) {
    toggle_fullscreen_setting();
    tree->set_input_as_handled();
  } else if (tree->input().event_presses(event, "ui_cancel")) {
    // The screen decides what cancel means; the event is marked handled afterwards in any case.
    cancel();
    tree->set_input_as_handled();
  }
}

void select_screen_os_request(eng::OsRequest request, const std::function<void()>& back,
                              const std::function<void()>& title) {
  // Any request other than GoBack takes the title route.
  if (request == eng::OsRequest::GoBack)
    back();
  else
    title();
}

}  // namespace game
