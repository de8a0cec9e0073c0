#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/core/node.h"
#include "engine/math/rect2.h"
#include "game/state/race_mode.h"
#include "game/state/season.h"

namespace eng {
class CanvasLayer;
namespace ui {
class Button;
class Label;
class LineEdit;
class TextureRect;
}  // namespace ui
}  // namespace eng

namespace game {

class CheatCodeDetector;

// Registers UI/Title, UI/Char_select, UI/Track_select and UI/Chair_select. Called once by the
// start-up before the first scene starts.
void register_menu_scenes();

// --- what the title and the three select screens share ----------------------------------------

// The short menu tick for `player` (1 or 2), unless the player turned vibration off.
void menu_tick(int player);

// Music of a season on the menus: the piece and its level. No season (and any unknown value)
// is the given plain piece at 0 dB.
struct Season_music {
  std::string stream;
  double volume_db = 0.0;
};
Season_music season_music(Season seasonEvent, std::string_view plain_stream);

inline constexpr const char* kTitleMusic = "Music & Sounds/Music/Title";
inline constexpr const char* kMenuMusic = "Music & Sounds/Music/Menu";

// A screen's music player on the music bus. It keeps its stream and level between plays, so a
// screen can ask what it holds before deciding to restart it.
class Menu_music : public eng::Node {
 public:
  explicit Menu_music(std::string name = "Music", std::string stream = {});

  const std::string& stream() const { return stream_; }
  void set_stream(std::string stream, double volume_db);
  double volume_db() const { return voice_.volume_db(); }
  void play(double from_seconds = 0.0);
  void stop();
  bool playing() const { return voice_.is_playing(); }
  double get_playback_position() const { return voice_.position(); }
  int plays() const { return plays_; }

 private:
  std::string stream_;
  eng::Voice voice_;
  bool loaded_ = false;
  int plays_ = 0;
};

// Flips the window between fullscreen and windowed and records the new mode in `Fullscreen`
// (memory only; the caller decides whether to write the file).
void toggle_fullscreen_setting();

// Background pool entry `index` (0 to 50, the title's layout) as a picture name.
std::string background_picture(int index);

// Whether the window-close request ends the program, for as long as a menu screen lives: the
// menus answer it themselves (the title with its quit dialog, the select screens by going to
// the title).
class Close_request_guard {
 public:
  Close_request_guard();
  ~Close_request_guard();
  Close_request_guard(const Close_request_guard&) = delete;
  Close_request_guard& operator=(const Close_request_guard&) = delete;

 private:
  bool before_;
};

// Small builders so the screens read as their layouts.
eng::ui::Button* add_button(eng::Node* parent, std::string name, eng::Rect2 r,
                            std::string text = {}, std::string font = {});
eng::ui::Button* add_icon_button(eng::Node* parent, std::string name, eng::Rect2 r,
                                 std::string_view picture);
eng::ui::Label* add_label(eng::Node* parent, std::string name, eng::Rect2 r, std::string text = {},
                          std::string font = "default");
eng::ui::TextureRect* add_picture(eng::Node* parent, std::string name, eng::Rect2 r,
                                  std::string_view picture);

// The code toggle and its one-line field of a screen (the field starts hidden).
struct Code_field {
  eng::ui::Button* SecretCode = nullptr;
  eng::ui::LineEdit* SecretTextfield = nullptr;
};
Code_field add_code_field(eng::Node* parent, eng::Vec2 at, std::string font);
// The toggle's behaviour, the same on every screen: pressed shows the field and focuses it.
void code_field_toggled(const Code_field& f, bool pressed);
// A confirmed entry: `detected` judges a copy of it, since `text` may be the field's own text
// that the clearing rewrites; then the field empties for the next try.
void code_field_entered(const Code_field& f, const std::string& text,
                        const std::function<void(const std::string&)>& detected);

// Longest name a player can type, in characters.
inline constexpr size_t kMaxNameLength = 12;

}  // namespace game
