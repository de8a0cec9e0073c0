// Any bytes as a save file: the decoder must refuse or accept them without a crash, a hang or a
// leak; whatever it accepts must encode back to bytes that decode to the same thing; and the
// repair and the carry-over of an accepted dictionary must always give a well-formed save.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/storage/value_codec.h"
#include "game/state/save_keys.h"
#include "game/state/save_store.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Every key of the defaults is present with a value of the default's kind, and the music level
// follows the shown volume.
void check_well_formed(const eng::Dictionary& dict, const eng::Dictionary& defaults) {
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    const eng::Value* v = dict.get(defaults.key_at(i));
    check(v != nullptr);
    const eng::Value& def = defaults.value_at(i);
    if (def.is_number()) {
      check(v->is_number() && std::isfinite(v->as_real()));
    } else if (def.is_array()) {
      check(v->is_array() && v->as_array().size() == def.as_array().size());
    }
  }
  const double ui = dict.get(game::save_keys::kMusicVolumeUI)->as_real();
  check(ui >= 0.0 && ui <= 1.0);
  check(dict.get(game::save_keys::kMusicVolume)->as_int() == std::llround(20.0 * ui - 20.0));
  check(dict.get(game::save_keys::kDifficulty)->as_int() >= 0 &&
        dict.get(game::save_keys::kDifficulty)->as_int() <= 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const eng::DecodeResult decoded = eng::decode_value_file(bytes);
  // The same bytes without the length field, as a bare value.
  (void)eng::decode_value(bytes);
  if (!decoded) {
    check(!decoded.error.empty());
    return 0;
  }

  const std::vector<std::uint8_t> again = eng::encode_value_file(*decoded.value);
  const eng::DecodeResult round = eng::decode_value_file(again);
  check(round.value.has_value());
  check(eng::encode_value_file(*round.value) == again);

  const eng::Dictionary defaults = game::default_save_dict();
  const game::SaveRepair repaired = game::repair_save_dict(*decoded.value);
  check_well_formed(repaired.dict, defaults);

  if (const eng::Dictionary* old = decoded.value->dictionary_ptr()) {
    eng::Dictionary current = defaults;
    (void)game::carry_over_into(current, *old, true);
    check_well_formed(current, defaults);
  }
  return 0;
}
