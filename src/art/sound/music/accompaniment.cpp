#include <algorithm>
#include <vector>

#include "art/sound/music/composer.h"

namespace art::snd {

void Composer::bass(int at, int chord, int next_chord) {
  const int r = st_.root - 24 + semi(chord);
  const Inst b = st_.bass_inst;
  const float v = 0.42f;
  switch (st_.bass) {
    case BassStyle::Eighths:
      for (int k = 0; k < 8; ++k) {
        const int note = k == 7 ? st_.root - 24 + semi(chord + 4) - 12 : r;
        add(b, at + 2 * k, 1.6, note, k % 2 ? v * 0.8f : v, 0.0f);
      }
      break;
    case BassStyle::RootFifth:
      add(b, at, 5, r, v, 0.0f);
      add(b, at + 6, 2, r, v * 0.7f, 0.0f);
      add(b, at + 8, 5, st_.root - 24 + semi(chord + 4), v * 0.9f, 0.0f);
      add(b, at + 14, 2, r + 12, v * 0.6f, 0.0f);
      break;
    case BassStyle::Octaves:
      for (int k = 0; k < 8; ++k)
        add(b, at + 2 * k, 1.5, r + (k % 2 ? 12 : 0), v, 0.0f);
      break;
    case BassStyle::Walking: {
      const int next = st_.root - 24 + semi(next_chord);
      const int walk[4] = {r, st_.root - 24 + semi(chord + 2), st_.root - 24 + semi(chord + 4),
                           next + (next > r ? -1 : 1)};
      for (int k = 0; k < 4; ++k)
        add(b, at + 4 * k, 3.4, walk[k], v, 0.0f);
      break;
    }
  }
}

void Composer::comp(int at, int chord, bool light) {
  std::vector<double> voicing;
  for (int t : chord_tones(chord)) {
    int midi = st_.root + semi(t);
    while (midi > st_.root + 7)
      midi -= 12;
    while (midi < st_.root - 5)
      midi += 12;
    voicing.push_back(midi);
  }
  std::sort(voicing.begin(), voicing.end());
  const Inst c = st_.comp_inst;
  const float v = light ? 0.07f : 0.1f;
  auto chord_at = [&](double step, double len, float vel) {
    for (size_t i = 0; i < voicing.size(); ++i) {
      add(c, at + step, len, voicing[i], vel, float(i) * 0.6f / float(voicing.size()) - 0.3f);
    }
  };
  switch (st_.comp) {
    case Comp::Stabs:
      for (int s : {2, 6, 10, 14})
        chord_at(s, 1.5, v);
      break;
    case Comp::Pad:
      chord_at(0, 16, v * 0.9f);
      break;
    case Comp::Arp:
      for (int k = 0; k < 16; ++k) {
        const size_t idx = size_t(k) % (voicing.size() + 1);
        const double midi = idx < voicing.size() ? voicing[idx] + 12 : voicing[0] + 24;
        add(c, at + k, 0.9, midi, v * (k % 4 == 0 ? 1.1f : 0.8f), k % 2 ? 0.3f : -0.3f);
      }
      break;
    case Comp::Charleston:
      chord_at(0, 3, v);
      chord_at(6, 2, v * 0.9f);
      if (!light) chord_at(12, 2, v * 0.7f);
      break;
  }
}

void Composer::drums(int at, bool fill, bool light) {
  auto hit = [&](Inst i, double step, float vel, float pan = 0.0f) {
    add(i, at + step, 0.5, 60, vel, pan);
  };
  switch (st_.drums) {
    case Drums::Pop:
      hit(Inst::Kick, 0, 0.7f);
      hit(Inst::Kick, 8, 0.65f);
      if (!light) hit(Inst::Kick, 10, 0.45f);
      hit(Inst::Snare, 4, 0.45f);
      if (!fill) hit(Inst::Snare, 12, 0.45f);
      for (int s = 0; s < 16; s += 2)
        hit(Inst::HatClosed, s, s % 4 ? 0.18f : 0.25f, 0.3f);
      if (!light) hit(Inst::HatOpen, 14, 0.15f, 0.3f);
      break;
    case Drums::Race:
      for (int s : {0, 4, 8, 12})
        hit(Inst::Kick, s, 0.7f);
      hit(Inst::Snare, 4, 0.45f);
      if (!fill) hit(Inst::Snare, 12, 0.45f);
      for (int s : {2, 6, 10, 14})
        hit(Inst::HatOpen, s, 0.16f, 0.3f);
      if (!light) {
        for (int s = 1; s < 16; s += 2)
          hit(Inst::HatClosed, s, 0.08f, -0.3f);
      }
      break;
    case Drums::Spooky:
      hit(Inst::Kick, 0, 0.65f);
      hit(Inst::Kick, 11, 0.45f);
      hit(Inst::Snare, 8, 0.35f);
      for (int s : {0, 4, 8, 12})
        hit(Inst::HatClosed, s, 0.14f, 0.3f);
      hit(Inst::Rim, 6, 0.2f, -0.4f);
      hit(Inst::Rim, 14, 0.2f, 0.4f);
      break;
    case Drums::Lounge:
      for (int s : {0, 4, 6, 8, 12, 14})
        hit(Inst::HatClosed, s, s % 4 ? 0.12f : 0.18f, 0.35f);
      hit(Inst::Kick, 0, 0.45f);
      hit(Inst::Kick, 10, 0.3f);
      hit(Inst::Rim, 4, 0.2f, -0.2f);
      hit(Inst::Rim, 12, 0.2f, -0.2f);
      break;
    case Drums::Light:
      hit(Inst::Kick, 0, 0.6f);
      hit(Inst::Kick, 10, 0.4f);
      hit(Inst::Rim, 4, 0.22f);
      hit(Inst::Rim, 12, 0.22f);
      for (int s = 0; s < 16; s += 2)
        hit(Inst::Shaker, s, s % 4 ? 0.12f : 0.18f, 0.3f);
      break;
    case Drums::Jingle:
      hit(Inst::Kick, 0, 0.6f);
      hit(Inst::Kick, 8, 0.55f);
      hit(Inst::Snare, 4, 0.35f);
      if (!fill) hit(Inst::Snare, 12, 0.35f);
      for (int s = 0; s < 16; s += 2)
        hit(Inst::Jingle, s, s % 4 ? 0.14f : 0.22f, 0.3f);
      break;
  }
  if (fill) {
    const bool soft = st_.drums == Drums::Spooky || st_.drums == Drums::Lounge;
    for (int s = 12; s < 16; ++s) {
      hit(soft ? Inst::Rim : Inst::Snare, s, 0.2f + 0.07f * float(s - 12), 0.0f);
    }
  }
}

}  // namespace art::snd
