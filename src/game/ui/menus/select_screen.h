#pragma once

#include <functional>

#include "engine/core/node.h"
#include "game/state/season.h"

namespace eng {
class CanvasItem;
namespace ui {
class ColorRect;
}  // namespace ui
}  // namespace eng

namespace game {

class MenuMusic;

// --- what the character, track and chair screens share ------------------------------------------

// The pink wash the spring season lays over a select screen; it starts hidden and lets the
// mouse through to the buttons below.
eng::ui::ColorRect* add_secret_tint(eng::Node* parent);

// Dresses a select screen for `season`: the noise for Halloween, the wash for the secret season,
// and the season's menu piece for any season (the plain piece stays otherwise).
void apply_select_season(Season season, eng::CanvasItem& noise, eng::CanvasItem& tint,
                         MenuMusic& music);

// Moves on to the select screen `scene` with a tick; the menu piece carries on there from where
// `music` is now instead of starting over.
void go_on_with_music(eng::Node& screen, const MenuMusic& music, const char* scene);

// Leaves for the title with a tick; the title plays its own piece from the start.
void go_to_title(eng::Node& screen);

// The keys every select screen answers: the fullscreen key flips the window, cancel runs
// `cancel`. Either one is then marked handled so no other node sees it.
void select_screen_input(eng::Node& screen, const eng::InputEvent& event,
                         const std::function<void()>& cancel);

// A handheld's back button steps back one screen; closing the window goes to the title.
void select_screen_os_request(eng::OsRequest request, const std::function<void()>& back,
                              const std::function<void()>& title);

}  // namespace game
