#pragma once

#include <cstdint>
#include <vector>

#include "art/sound/music/instruments.h"
#include "engine/audio/audio_source.h"

// The sequencer: a piece is a list of notes on a loop, played by the instruments.
namespace art::snd {

struct Note {
  int64_t start = 0;  // frame within the loop
  int32_t gate = 0;   // frames held
  int32_t span = 0;   // frames sounding, release included
  float freq = 440.0f;
  float vel = 1.0f;
  float pan = 0.0f;  // -1 left .. 1 right
  Inst inst = Inst::SoftSquare;
  uint32_t seed = 0;
};

// A looping piece made of notes. Every note is a pure function of the time since it began, so
// any stretch of the piece can be rendered on request without a running state: seeking is
// free, memory is the note list, and notes that ring past the loop's end continue at its
// start, which keeps the seam clean.
class Song final : public eng::AudioSource {
 public:
  Song(std::vector<Note> notes, int64_t loop_frames, float gain);

  int64_t frames() const override { return loop_frames_; }
  bool loops() const override { return true; }
  void read(int64_t start, int count, float* out) const override;

  size_t note_count() const { return notes_.size(); }

 private:
  void render(const Note& n, int64_t note_start, int64_t from, int count, float* out) const;

  std::vector<Note> notes_;  // sorted by start
  std::vector<Note> tails_;  // notes that ring past the loop's end
  int64_t loop_frames_;
  int64_t max_span_ = 0;
  float gain_;
};

}  // namespace art::snd
