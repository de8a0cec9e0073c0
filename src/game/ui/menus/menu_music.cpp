/*
 * Chooses the menu piece for a season and plays a stream on the music bus, fetching the sound at
 * the first play rather than when the stream is set.
 */
#include "game/ui/menus/menu_music.h"

#include "engine/audio/sound_library.h"

namespace game {

SeasonMusic season_music(Season seasonEvent, std::string_view plain_stream) {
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

MenuMusic::MenuMusic(std::string name, std::string stream)
    : eng::Node(std::move(name)), stream_(std::move(stream)) {
  voice_.set_bus(eng::Mixer::kMusicBus);
}

void MenuMusic::set_stream(std::string stream, double volume_db) {
  // Naming the current stream again does not interrupt it; just the level below changes.
  if (stream != stream_) {
    voice_.stop();
    stream_ = std::move(stream);
    loaded_ = false;
  }
  voice_.set_volume_db(volume_db);
}

void MenuMusic::play(double from_seconds) {
  // Counts every call, even one that finds no source to play.
  ++plays_;
  if (!loaded_) {
    voice_.set_source(stream_.empty() ? nullptr : eng::sounds().get(stream_));
    // Set even when there is no source, so the lookup is not repeated until the stream changes.
    loaded_ = true;
  }
  if (voice_.source()) voice_.play(from_seconds);
}

void MenuMusic::stop() {
  voice_.stop();
}

}  // namespace game
