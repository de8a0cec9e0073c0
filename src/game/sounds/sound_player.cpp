#include "game/sounds/sound_player.h"

#include "engine/audio/sound_library.h"

namespace game {

SoundPlayer::SoundPlayer(std::string name, std::string stream_name, int bus_index)
    : eng::Node(std::move(name)), stream(std::move(stream_name)), bus(bus_index) {}

void SoundPlayer::play() {
  ++plays_;
  // Made on first use, so building a screen costs no synthesis for sounds it never plays.
  if (!loaded_) {
    voice_.set_source(eng::sounds().get(stream));
    voice_.set_bus(bus);
    loaded_ = true;
  }
  voice_.play();
}

}  // namespace game
