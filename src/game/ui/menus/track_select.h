#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/render/picture_library.h"
#include "engine/ui/control.h"
#include "game/state/race_mode.h"
#include "game/ui/menus/close_request_guard.h"

namespace eng {
class CanvasLayer;
namespace ui {
class Button;
class ColorRect;
class Label;
class TextureRect;
}  // namespace ui
}  // namespace eng

namespace game {

class MenuMusic;

inline constexpr int kTrackCount = 5;

// --- rules --------------------------------------------------------------------------------------

// "Marvin's " … "Rozezer's ": the owner's name before the word for home.
const char* track_owner_text(int track);
// The preview's node name ("Marvin_Background").
std::string track_preview_name(int track);
// A stored time as the records show it: "SS.hh" below a minute, "MM:SS.hh" from one on, each
// part cut to a whole number.
std::string record_time_text(double seconds);
// The two record texts of a choice; `round` is empty in the collect modes, which show no best
// lap.
struct TrackRecords {
  std::string track;
  std::string round;
  bool shows_round = true;
};
TrackRecords track_records_text(RaceMode race_mode, int track, int laps);
// Laps and tracks after an arrow, wrapping.
int track_arrow(int track, bool right);
int laps_arrow(int laps, bool right);

// A looping picture sequence standing in for a video: it plays its frames at a fixed rate,
// pauses where it is, and reports `finished` each time it reaches its end (it then waits for its
// owner to start it again).
class TrackPreview : public eng::ui::Control {
 public:
  explicit TrackPreview(std::string name = {});
  std::vector<eng::TextureId> frames;
  double fps = 8.0;
  bool paused = false;

  eng::Signal<> finished;

  void play(double from_seconds = 0.0);
  void stop();
  bool is_playing() const { return playing_ && !paused; }
  double position() const { return time_; }
  double length() const { return frames.empty() ? 0.0 : double(frames.size()) / fps; }
  int current_frame() const;

  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  bool playing_ = false;
  double time_ = 0.0;
};

// The frames of a home's preview: views along its racing path, made once and kept in the
// picture library.
std::vector<eng::TextureId> track_preview_frames(int track);

// The track select screen: the track and lap count, the records of that choice, the looping
// previews; on to the chair select screen, back to the character select screen, or the title.
class Track_select : public eng::Node {
 public:
  Track_select();
  ~Track_select() override;

  eng::CanvasLayer* layer = nullptr;
  eng::ui::TextureRect* Background = nullptr;
  eng::ui::TextureRect* Noise = nullptr;
  eng::ui::ColorRect* SecretTint = nullptr;
  eng::ui::Label* Track = nullptr;
  eng::ui::Button* arrow_left_track = nullptr;
  eng::ui::Button* arrow_right_track = nullptr;
  eng::ui::Label* Trackname = nullptr;
  eng::ui::Label* Rounds = nullptr;
  eng::ui::Label* Rounds_no = nullptr;
  eng::ui::Button* arrow_left_rounds = nullptr;
  eng::ui::Button* arrow_right_rounds = nullptr;
  eng::ui::Label* TrackRecordLabel = nullptr;
  eng::ui::Label* TrackRecord = nullptr;
  eng::ui::Label* RoundRecordLabel = nullptr;
  eng::ui::Label* RoundRecord = nullptr;
  eng::ui::Button* Select_Chair = nullptr;
  eng::ui::Button* Back = nullptr;
  eng::ui::Button* Title = nullptr;
  std::array<TrackPreview*, kTrackCount> previews{};
  std::vector<std::string> backgroundpool;
  MenuMusic* music = nullptr;
  // Which preview is the current one.
  TrackPreview* current = nullptr;

  void _ready() override;
  void _input(const eng::InputEvent& event) override;
  void _os_request(eng::OsRequest request) override;

  void track_select();
  void _on_arrow_left_track_pressed();
  void _on_arrow_right_track_pressed();
  void _on_arrow_left_rounds_pressed();
  void _on_arrow_right_rounds_pressed();
  void _on_Select_Chair_pressed();
  void _on_Back_pressed();
  void _on_Title_pressed();
  void _on_Marvin_Background_finished();
  void _on_Eddy_Background_finished();
  void _on_Lizzy_Background_finished();
  void _on_Betty_Background_finished();
  void _on_Rozezer_Background_finished();

 private:
  CloseRequestGuard close_guard_;
};

std::unique_ptr<Track_select> make_Track_select();

}  // namespace game
