#pragma once

#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/core/node.h"
#include "game/state/season.h"

namespace game {

// Music of a season on the menus: the piece and its level. No season (and any unknown value)
// is the given plain piece at 0 dB.
struct SeasonMusic {
  std::string stream;
  double volume_db = 0.0;
};
SeasonMusic season_music(Season seasonEvent, std::string_view plain_stream);

inline constexpr const char* kTitleMusic = "Music & Sounds/Music/Title";
inline constexpr const char* kMenuMusic = "Music & Sounds/Music/Menu";

// A screen's music player on the music bus. It keeps its stream and level between plays, so a
// screen can ask what it holds before deciding to restart it.
class MenuMusic : public eng::Node {
 public:
  explicit MenuMusic(std::string name = "Music", std::string stream = {});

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

}  // namespace game
