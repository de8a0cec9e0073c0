#pragma once

#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/node.h"

namespace game {

// A scene's player of one sound by resource name; each play starts it from the beginning.
// It counts its plays, so a screen's behaviour (the record fanfare sounding twice) can be seen.
class SoundPlayer : public eng::Node {
 public:
  SoundPlayer(std::string name, std::string stream, int bus = 1);
  std::string stream;
  int bus = 1;
  void play();
  void stop() { voice_.stop(); }
  int plays() const { return plays_; }

 private:
  eng::Voice voice_;
  bool loaded_ = false;
  int plays_ = 0;
};

}  // namespace game
