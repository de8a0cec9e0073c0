// Swivel Rally: command line, start-up and the main loop.
#include <chrono>
#include <cstdio>
#include <string>

#include <fmt/core.h>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "game/app/command_line.h"
#include "game/app/controls.h"
#include "game/app/data_dir.h"
#include "game/app/game_app.h"
#include "game/app/input_script.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/render_path.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"

// Locals are destroyed in reverse order: app and tree go first, then audio, then the platform, so
// SDL outlasts the objects that use it. A new object has to be placed with that in mind.
int main(int argc, char** argv) {
  const game::ParseResult parsed = game::parse_command_line(argc, argv);
  // Without options there is nothing to run. Exit code 0 sends the message to stdout, any other
  // code sends it to stderr.
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.exit_code == 0 ? stdout : stderr);
    std::fputc('\n', parsed.exit_code == 0 ? stdout : stderr);
    return parsed.exit_code;
  }
  const game::Options& options = *parsed.options;

  std::optional<game::InputScript> script;
  if (!options.input_script.empty()) {
    // Checked against the game's controls before any window opens.
    eng::InputMap controls;
    game::load_default_actions(controls);
    std::string error;
    script = game::InputScript::load(options.input_script, controls, error);
    if (!script) {
      fmt::print(stderr, "swivel: {}\n", error);
      return 2;
    }
  }

  // A seed on the command line fixes where the random sequence starts, and a given 0 counts as a
  // seed; otherwise the clock supplies one.
  eng::rng().seed(
      options.seed
          ? *options.seed
          : uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));

  eng::sdl::SdlPlatform platform;
  eng::sdl::PlatformOptions platform_options;
  platform_options.headless = options.headless;
  platform_options.fullscreen = options.fullscreen.value_or(false);
  platform_options.mute = options.mute || options.headless;
  platform_options.render_path =
      eng::sdl::requested_render_path(eng::sdl::parse_render_path(options.renderer));
  if (!platform.init(platform_options)) return 1;

  eng::sdl::SdlAudio audio(eng::mixer());
  audio.open(platform_options.mute);
  // Set before app.start(), so that a sound loaded from there on finds a decoder.
  eng::sounds().set_decoder(eng::sdl::load_sound_file);

  eng::SceneTree tree;
  game::GameApp app(tree, options, game::find_data_dir(argc > 0 ? argv[0] : nullptr));
  std::string error;
  if (!app.start(error)) {
    fmt::print(stderr, "{}\n", error);
    return app.start_exit_code();
  }

  eng::sdl::RunOptions run;
  run.frames = uint64_t(options.frames);
  run.screenshot = options.screenshot;
  run.frame_stats = options.frame_stats;
  // On the virtual clock the sound follows game time exactly, frame by frame.
  if (tree.virtual_clock())
    run.audio_pump = [&audio] { audio.pump_for(eng::SceneTree::kPhysicsDt); };
  else
    run.audio_pump = [&audio] { audio.pump(); };
  // A quit requested in this hook still lets the current frame play out, because run() tests for
  // it after tree.frame() and the audio pump.
  if (script) {
    run.before_frame = [&](uint64_t frame) {
      script->apply(int64_t(frame), tree);
      if (script->quits_after(int64_t(frame))) tree.quit();
    };
  }
  // The hooks hold references to audio, tree and script, so those locals must outlive this call.
  const int code = eng::sdl::run(platform, tree, run);
  audio.close();
  return code;
}
