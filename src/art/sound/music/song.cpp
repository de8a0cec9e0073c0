/*
 * Mixes a looping piece on demand from its note list. The constructor sorts the notes and finds
 * the longest span, which lets read() skip straight to the first note that can still be sounding;
 * render() then adds each note's share to the interleaved stereo output. Reading changes no
 * member, so stretches may be asked for in any order.
 */
#include "art/sound/music/song.h"

#include <algorithm>
#include <cmath>

#include "art/sound/synth.h"

namespace art::snd {

Song::Song(std::vector<Note> notes, int64_t loop_frames, float gain)
    : notes_(std::move(notes)), loop_frames_(std::max<int64_t>(1, loop_frames)), gain_(gain) {
  std::sort(notes_.begin(), notes_.end(),
            [](const Note& a, const Note& b) { return a.start < b.start; });
  for (const Note& n : notes_) {
    max_span_ = std::max<int64_t>(max_span_, n.span);
    // read() plays these a second time, one loop earlier, so the tail lands at the start.
    if (n.start + n.span > loop_frames_) tails_.push_back(n);
  }
}

void Song::render(const Note& n, int64_t note_start, int64_t from, int count, float* out) const {
  const int64_t a = std::max(from, note_start);
  const int64_t b = std::min(from + count, note_start + n.span);
  if (a >= b) return;
  const Env e = envelope_of(n.inst);
  const double gate = double(n.gate) / kRate;
  // Panning only lowers the far side: pan 0.3 leaves the right at 1 and takes the left to 0.7.
  const float gl = gain_ * n.vel * std::min(1.0f, 1.0f - n.pan);
  const float gr = gain_ * n.vel * std::min(1.0f, 1.0f + n.pan);
  const double rate = timbre_decay(n.inst);
  // Envelopes and fades move slowly: work them out on a grid of a few frames from the note's
  // start and interpolate. The grid is the note's own, so the output does not depend on how
  // the caller cuts its reads.
  constexpr int64_t kSub = 16;
  for (int64_t k0 = a; k0 < b;) {
    // Rounds down to the note's grid: 35 frames into the note uses the cell that begins at 32.
    const int64_t g0 = note_start + (k0 - note_start) / kSub * kSub;
    const int64_t k1 = std::min(b, g0 + kSub);
    const double t0 = double(g0 - note_start) / kRate, t1 = t0 + double(kSub) / kRate;
    const double e0 = env_at(e, t0, gate), e1 = env_at(e, t1, gate);
    const double f0 = rate > 0 ? std::exp(-rate * t0) : 1.0;
    const double f1 = rate > 0 ? std::exp(-rate * t1) : 1.0;
    constexpr double inv = 1.0 / double(kSub);
    for (int64_t k = k0; k < k1; ++k) {
      const int64_t i = k - note_start;
      const double w = double(k - g0) * inv;
      const double t = double(i) / kRate;
      const double env = e0 + (e1 - e0) * w;
      const float s = float(voice(n.inst, n.freq, t, i, n.seed, f0 + (f1 - f0) * w) * env);
      out[2 * (k - from)] += s * gl;
      out[2 * (k - from) + 1] += s * gr;
    }
    k0 = k1;
  }
}

void Song::read(int64_t start, int count, float* out) const {
  // render() adds to the buffer, so it must start from silence.
  std::fill(out, out + size_t(count) * 2, 0.0f);
  const int64_t end = start + count;
  // A note that starts more than max_span_ frames before `start` has already ended.
  auto it = std::lower_bound(notes_.begin(), notes_.end(), start - max_span_,
                             [](const Note& n, int64_t s) { return n.start < s; });
  for (; it != notes_.end() && it->start < end; ++it)
    render(*it, it->start, start, count, out);
  for (const Note& n : tails_)
    render(n, n.start - loop_frames_, start, count, out);
}

}  // namespace art::snd
