#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "art/seeded_rng.h"
#include "art/sound/music/song.h"
#include "art/sound/music/style.h"

// Writes a whole piece from its style: a form of eight-bar sections (A the tune, B its
// answer, C a lighter bridge), each with bass, chords, drums and a melody grown from a few
// seeded motifs. The piece's name seeds every choice, so it comes out the same every run.
namespace art::snd {

eng::AudioSourcePtr compose_piece(const Style& style);

struct Motif {
  struct Step {
    int step, len, delta;
  };
  std::vector<Step> notes;  // two bars, 32 sixteenth steps
};

class Composer {
 public:
  explicit Composer(const Style& s);

  eng::AudioSourcePtr build();

 private:
  // composer.cpp: time, pitch and the melody
  int64_t frame_at(double step) const;
  int semi(int degree) const;
  void add(Inst inst, double step, double len, double midi, float vel, float pan);
  Motif make_motif(double density);
  std::vector<int> chord_tones(int chord) const;
  int nearest_tone(int d, int chord) const;
  int pentatonic_fix(int d, int dir) const;
  int play_motif(const Motif& m, int at, const int chords[2], int degree, int center, Inst inst,
                 float vel, bool echo, int max_step = 32);
  void melody(int at, int type, int pass);
  void section(int at, int type, int pass);

  // accompaniment.cpp: the band under the tune
  void bass(int at, int chord, int next_chord);
  void comp(int at, int chord, bool light);
  void drums(int at, bool fill, bool light);

  const Style& st_;
  Rng rng_;
  double step_frames_;
  std::vector<Note> notes_;
  std::array<Motif, 3> motifs_;
  Motif cadence_;
};

}  // namespace art::snd
