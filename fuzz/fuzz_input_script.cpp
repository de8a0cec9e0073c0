// Any bytes as an input script: it must be refused at a line or give commands in frame order,
// each with a frame in range, a known action and a strength from 0 to 1.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/input_map.h"
#include "game/app/controls.h"
#include "game/app/input_script.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

const eng::InputMap& controls() {
  static const eng::InputMap map = [] {
    eng::InputMap m;
    game::load_default_actions(m);
    return m;
  }();
  return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = game::InputScript::parse(text, "fuzz.script", controls(), error);
  if (!script) {
    check(error.rfind("fuzz.script:", 0) == 0 && error.find('\n') == std::string::npos);
    return 0;
  }
  using Verb = game::InputScript::Command::Verb;
  int64_t last = 0;
  for (const auto& c : script->commands()) {
    check(c.frame >= last && c.frame <= game::InputScript::kLastFrame + int64_t(size));
    last = c.frame;
    if (c.verb == Verb::Press || c.verb == Verb::Release) {
      check(controls().has_action(c.arg));
      check(c.strength >= 0.0 && c.strength <= 1.0);
    }
  }
  return 0;
}
