#include "support/fresh_services.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/os/os.h"
#include "engine/os/rumble.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/text/translation_table.h"
#include "engine/ui/control.h"
#include "engine/ui/input_route.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"
#include "game/level/level_builder.h"
#include "game/state/stats_signals.h"

namespace test_support {

void reset_services() {
  // The first call comes before the first test: the tables as the program starts.
  static const auto start_classes = game::level_classes();
  static const auto start_groups = game::level_group_classes();
  game::level_classes() = start_classes;
  game::level_group_classes() = start_groups;
  eng::scenes() = eng::SceneRegistry{};
  eng::set_os(nullptr);
  eng::os() = eng::Os{};  // the headless one keeps a quit request and a run's window mode
  eng::set_rumble(nullptr);
  eng::mixer() = eng::Mixer{};
  eng::sounds() = eng::SoundLibrary{};
  eng::pictures() = eng::PictureLibrary{};
  eng::fonts() = eng::Fonts{};
  eng::ui::theme() = eng::ui::Theme{};
  eng::ui::reset_ui_state();
  eng::ui::forget_long_text_report();
  eng::ui::key_observers() = eng::ui::KeyObservers{};
  eng::translations() = eng::TranslationTable{};
  eng::rng() = eng::Random{};
  game::Stats_Signals::set_music_bus_hook({});
}

}  // namespace test_support
