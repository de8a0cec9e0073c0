/*
 * Plays one sound on demand: the first play() gives the voice its source and bus, so changing
 * either field later has no effect.
 */
#include "game/sounds/stream_player.h"

#include "engine/audio/sound_library.h"

namespace game {

StreamPlayer::StreamPlayer(std::string name, std::string stream_name)
    : eng::Node(std::move(name)), stream(std::move(stream_name)) {}

void StreamPlayer::play() {
  if (!loaded_) {
    voice_.set_source(eng::sounds().get(stream));
    voice_.set_bus(bus);
    loaded_ = true;
  }
  voice_.play();
  playing_ = true;
}

void StreamPlayer::stop() {
  voice_.stop();
  playing_ = false;
}

}  // namespace game
