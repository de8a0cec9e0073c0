#pragma once

#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/node.h"

namespace game {

// A scene's own player of one sound (a racer's charge hum): played and stopped by its owner,
// never freed by itself. The sound is made on its first play.
class StreamPlayer : public eng::Node {
 public:
  StreamPlayer(std::string name, std::string stream);

  std::string stream;
  int bus = eng::Mixer::kEffectsBus;

  void play();
  void stop();
  bool is_playing() const { return voice_.is_playing(); }
  // Whether the owner wants it sounding: true from play() to stop(), also where no audio
  // device runs the mixer.
  bool playing() const { return playing_; }

 private:
  eng::Voice voice_;
  bool loaded_ = false;
  bool playing_ = false;
};

}  // namespace game
