#include "game/ui/menus/menu_scenes.h"

#include "engine/audio/sound_library.h"
#include "engine/core/scene_registry.h"
#include "engine/os/os.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/state/bus/haptics.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/chair_select.h"
#include "game/ui/menus/char_select.h"
#include "game/ui/menus/title.h"
#include "game/ui/menus/track_select.h"

namespace game {

void register_menu_scenes() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::scenes().add("UI/Title", [] { return make_Title(); });
  eng::scenes().add("UI/Char_select", [] { return make_Char_select(); });
  eng::scenes().add("UI/Track_select", [] { return make_Track_select(); });
  eng::scenes().add("UI/Chair_select", [] { return make_Chair_select(); });
}

void menu_tick(int player) {
  Stats_Signals* s = stats();
  if (!s || s->setting_int("Vibrations") != 1) return;
  s->bus.haptics.vibrate.emit(player, 3, player == 2 ? 1 : 0);
}

Season_music season_music(Season seasonEvent, std::string_view plain_stream) {
  switch (seasonEvent) {
    case Season::Halloween:
      return {"Music & Sounds/Music/Halloween", 0.0};
    case Season::Christmas:
      return {"Music & Sounds/Music/Christmas", 3.0};
    case Season::Easter:
      return {"Music & Sounds/Music/Easter", 0.0};
    case Season::Secret:
      return {"Music & Sounds/Music/Secret", 0.0};
    default:
      return {std::string(plain_stream), 0.0};
  }
}

Menu_music::Menu_music(std::string name, std::string stream)
    : eng::Node(std::move(name)), stream_(std::move(stream)) {
  voice_.set_bus(eng::Mixer::kMusicBus);
}

void Menu_music::set_stream(std::string stream, double volume_db) {
  if (stream != stream_) {
    voice_.stop();
    stream_ = std::move(stream);
    loaded_ = false;
  }
  voice_.set_volume_db(volume_db);
}

void Menu_music::play(double from_seconds) {
  ++plays_;
  if (!loaded_) {
    voice_.set_source(stream_.empty() ? nullptr : eng::sounds().get(stream_));
    loaded_ = true;
  }
  if (voice_.source()) voice_.play(from_seconds);
}

void Menu_music::stop() {
  voice_.stop();
}

void toggle_fullscreen_setting() {
  eng::Os& os = eng::os();
  const bool now = !os.is_fullscreen();
  os.set_fullscreen(now);
  if (Stats_Signals* s = stats()) s->set_setting("Fullscreen", eng::Value(int64_t(now ? 1 : 0)));
}

std::string background_picture(int index) {
  if (index < 0 || index > 50) index = 25;
  return "UI/Backgrounds/background" + std::to_string(index) + ".png";
}

Close_request_guard::Close_request_guard() : before_(eng::os().quit_on_close()) {
  eng::os().set_quit_on_close(false);
}

Close_request_guard::~Close_request_guard() {
  eng::os().set_quit_on_close(before_);
}

eng::ui::Button* add_button(eng::Node* parent, std::string name, eng::Rect2 r, std::string text,
                            std::string font) {
  auto* b = parent->add<eng::ui::Button>(std::move(name), std::move(text));
  b->set_rect(r);
  b->font = std::move(font);
  return b;
}

eng::ui::Button* add_icon_button(eng::Node* parent, std::string name, eng::Rect2 r,
                                 std::string_view picture) {
  auto* b = parent->add<eng::ui::Button>(std::move(name));
  b->set_rect(r);
  b->flat = true;
  b->set_icon(picture);
  return b;
}

eng::ui::Label* add_label(eng::Node* parent, std::string name, eng::Rect2 r, std::string text,
                          std::string font) {
  auto* l = parent->add<eng::ui::Label>(std::move(name), std::move(text));
  l->set_rect(r);
  l->font = std::move(font);
  l->outline = true;
  l->mouse_filter = eng::ui::MouseFilter::Ignore;
  return l;
}

eng::ui::TextureRect* add_picture(eng::Node* parent, std::string name, eng::Rect2 r,
                                  std::string_view picture) {
  auto* t = parent->add<eng::ui::TextureRect>(std::move(name));
  t->set_rect(r);
  t->set_texture(picture);
  t->mouse_filter = eng::ui::MouseFilter::Ignore;
  return t;
}

Code_field add_code_field(eng::Node* parent, eng::Vec2 at, std::string font) {
  Code_field f;
  f.SecretCode = parent->add<eng::ui::ToggleButton>("SecretCode", "CODE");
  f.SecretCode->set_rect({at, {34, 12}});
  f.SecretCode->font = font;
  f.SecretTextfield = parent->add<eng::ui::LineEdit>("SecretTextfield");
  f.SecretTextfield->set_rect({at + eng::Vec2{36, 0}, {72, 12}});
  f.SecretTextfield->font = std::move(font);
  f.SecretTextfield->max_length = 32;
  f.SecretTextfield->hide();
  return f;
}

void code_field_toggled(const Code_field& f, bool pressed) {
  if (pressed) {
    f.SecretTextfield->show();
    f.SecretTextfield->grab_focus();
  } else {
    f.SecretTextfield->hide();
  }
}

void code_field_entered(const Code_field& f, const std::string& text,
                        const std::function<void(const std::string&)>& detected) {
  const std::string entered = text;
  detected(entered);
  f.SecretTextfield->clear();
}

}  // namespace game
