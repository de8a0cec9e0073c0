#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class InputMap;
class SceneTree;
}  // namespace eng

namespace game {

// A recorded or hand-written sequence of inputs for scripted runs and end-to-end tests.
//
// One command per line, applied at the start of the frame with that number (frames count from 0):
//   <frame> press <action> [strength]   hold an input action (strength 0–1, default 1)
//   <frame> release <action>
//   <frame> tap <action>                press now, release one frame later
//   <frame> key <KeyName>               a raw key press and release (Enter, Escape, A, F11 …)
//   <frame> text <characters…>          type the rest of the line, one character per frame
//   <frame> quit                        end the run after this frame
// Blank lines and lines starting with '#' are ignored. Frame numbers run from 0 to kLastFrame;
// an action the controls do not know, a strength outside 0–1 (or not a number) refuses the
// script at its line, as does anything else it cannot read.
class InputScript {
 public:
  // About 190 days at 60 frames a second.
  static constexpr int64_t kLastFrame = 1'000'000'000;
  static constexpr size_t kMaxCommands = 1'000'000;
  static constexpr size_t kMaxFileBytes = 16u * 1024u * 1024u;

  struct Command {
    int64_t frame = 0;
    enum class Verb { Press, Release, Key, Text, Quit } verb = Verb::Press;
    std::string arg;
    double strength = 1.0;
    int line = 0;
  };

  // Parses a script whose actions must be those of `actions`; on failure returns nullopt and
  // sets `error` to "file:line: what".
  static std::optional<InputScript> parse(const std::string& text, const std::string& source,
                                          const eng::InputMap& actions, std::string& error);
  // The same from a file; a file that cannot be read gives "file: why".
  static std::optional<InputScript> load(const std::string& path, const eng::InputMap& actions,
                                         std::string& error);

  // Applies the commands of `frame` to the tree's input map and raw input.
  void apply(int64_t frame, eng::SceneTree& tree) const;
  bool quits_after(int64_t frame) const;
  const std::vector<Command>& commands() const { return commands_; }

 private:
  std::vector<Command> commands_;  // sorted by frame, file order within a frame
  std::optional<int64_t> quit_frame_;
};

}  // namespace game
