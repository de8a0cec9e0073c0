// How long the procedural art takes to make what a level shows, and how much memory it holds.
// Targets: everything one level needs in under 100 ms, in under 30 MB of pixels.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "art/tiles.h"
#include "game/player/character_sheets.h"

namespace {

// The pictures of one race in home `home`: its tiles, the props and garden, seven racers'
// sheets (two players and five opponents, a mix of seasons and chairs), the desk chairs,
// pickups, bubbles, effects and the race screens.
std::vector<std::string> level_pictures(int home) {
  std::vector<std::string> names;
  names.push_back("tiles/home" + std::to_string(home) + ".png");
  for (const std::string& t : art::home_tile_names(home))
    names.push_back("Level/Tiles/" + t + ".png");
  names.push_back("floor_grass_background4.png");
  for (const char* p :
       {"Desk",      "couch_red",        "valentine_couch", "Bed",          "Table",
        "Bookshelf", "Fridge",           "Counter",         "Stove",        "Sink",
        "Toilet",    "toilet_tentacles", "trash_tentacles", "Bathtub",      "Plant",
        "TV",        "Lamp_blue",        "fireplace",       "Pool_yellow",  "Smoker",
        "ZeRUZU",    "ZeRUZU_employee",  "Carpet",          "Carpet_round", "water_puddle",
        "Car_red",   "Skater",           "dry_grass1"})
    names.push_back(std::string("Level/Props/") + p + ".png");
  for (int t = 1; t <= 5; ++t)
    names.push_back("Tree" + std::to_string(t) + ".png");
  names.push_back("Hedge_spritesheet.png");
  names.push_back("Enemies/Big_Spider.png");
  const int seats[7][3] = {{0, 0, 1},  {0, 2, 6},  {0, 1, 3}, {0, 3, 9},
                           {0, 4, 12}, {0, 5, 14}, {0, 0, 18}};
  for (const auto& s : seats)
    names.push_back(*game::sheet_name(game::Season(s[0]), s[1], s[2]));
  for (const char* c : {"", "_green", "_red", "_yellow", "_blue", "_violet"})
    names.push_back(std::string("Level/Desk_chair") + c + ".png");
  for (const std::string& n : art::picture_names())
    if (n.rfind("Items/", 0) == 0 || n.rfind("Effects/", 0) == 0 ||
        (n.rfind("UI/", 0) == 0 && n.rfind("UI/Backgrounds/", 0) != 0 &&
         n.find("_Background") == std::string::npos && n.find("Char_Floor") == std::string::npos &&
         n.find("UI/Wall") == std::string::npos))
      names.push_back(n);
  return names;
}

void BM_LevelPictures(benchmark::State& state) {
  const auto names = level_pictures(int(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& n : names) {
      auto img = art::make_picture(n);
      bytes += img ? img->byte_size() : 0;
      benchmark::DoNotOptimize(img);
    }
  }
  state.counters["pictures"] = double(names.size());
  state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LevelPictures)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_OneRacerSheet(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(art::make_picture("Player/Char5_halloween_mcfly_6c.png"));
}
BENCHMARK(BM_OneRacerSheet)->Unit(benchmark::kMicrosecond);

// Holding every distinct racer sheet at once, as a racer that preloads the whole table would.
void BM_AllRacerSheets(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (game::Season season : game::kSeasons)
      for (int chair = 0; chair < game::kChairLooks; ++chair)
        for (int c = 1; c <= game::kRosterSize; ++c) {
          const std::string name = *game::sheet_name(season, chair, c);
          // A season look that a character lacks shares the normal look's image.
          if (season != game::Season::None &&
              name == *game::sheet_name(game::Season::None, chair, c))
            continue;
          auto img = art::make_picture(name);
          bytes += img->byte_size();
          benchmark::DoNotOptimize(img);
        }
  }
  state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_AllRacerSheets)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
