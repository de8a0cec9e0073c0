// A seeded race must come out the same, step for step, whatever is done to make the engine
// faster. Each home is raced against the opponents at each difficulty, with player 1 driving a
// fixed pattern of keys, and every racer's position and velocity, the desk chairs' places and
// every finish are folded into one digest per race. The digests below were recorded before any
// engine speed work; a different digest means some race now runs differently.
//
// A map or tileset change may rightly change races (or leave them as they were: a hunt's items
// change no race): the table keeps a digest of the map files it was recorded against, so a race
// that differs on changed maps says so. Then run with SWIVEL_RECORD_RACE_DIGESTS=1 to print the
// new table (and look at why the race changed before pasting it).

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/enemies/opponent_blend_space.h"
#include "game/enemies/opponent_level_object.h"
#include "game/player/player.h"
#include "game/state/bus/race.h"
#include "level_fixture.h"

namespace {

constexpr int kCountdownLimit = 600;
constexpr int kFrameLimit = 60 * 360;
// After the last opponent's finish: the finish rolls and the results screen.
constexpr int kAfterFinishFrames = 120;

// FNV-1a over 64-bit words.
struct Digest {
  uint64_t h = 0xcbf29ce484222325ull;
  void add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 0x100000001b3ull;
    }
  }
  void add(double v) { add(std::bit_cast<uint64_t>(v)); }
  void add(eng::Vec2 v) {
    add(v.x);
    add(v.y);
  }
};

uint64_t file_digest(const std::filesystem::path& p, Digest d = {}) {
  std::ifstream in(p, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  for (unsigned char c : bytes)
    d.add(uint64_t(c));
  return d.h;
}

// The map of the home and every tileset, the files a race's walls and zones come from.
uint64_t maps_digest(int track) {
  const std::filesystem::path data = SWIVEL_TEST_DATA_DIR;
  Digest d;
  d.add(file_digest(data / "levels" / ("Home_Level" + std::to_string(track) + ".tmj")));
  std::vector<std::filesystem::path> tilesets;
  for (const auto& e : std::filesystem::directory_iterator(data / "tiles"))
    if (e.path().extension() == ".tsj") tilesets.push_back(e.path());
  std::sort(tilesets.begin(), tilesets.end());
  for (const auto& t : tilesets)
    d.add(file_digest(t));
  return d.h;
}

struct Recorded {
  int track;
  int difficulty;
  uint64_t maps;
  uint64_t race;
  int frames;
};

// The test's name says which race it is; gtest would print the bytes.
void PrintTo(const Recorded& r, std::ostream* os) {
  *os << "Home_Level" << r.track << " at difficulty " << r.difficulty;
}

// clang-format off
constexpr std::array<Recorded, 20> kRecorded{{
    {0, 0, 0xacf192fc598300b3ull, 0x15835d0d3d19fbdaull, 8123},
    {0, 1, 0xacf192fc598300b3ull, 0xf25f6dc495f11eacull, 7174},
    {0, 2, 0xacf192fc598300b3ull, 0x973e172408505d91ull, 6535},
    {0, 3, 0xacf192fc598300b3ull, 0x51acef4bd9662054ull, 6550},
    {1, 0, 0x6c2de8638b490bdfull, 0x520f02bd13800a59ull, 7047},
    {1, 1, 0x6c2de8638b490bdfull, 0xaefa7bd7ece03de3ull, 6602},
    {1, 2, 0x6c2de8638b490bdfull, 0x968cfeac9c7eecadull, 5548},
    {1, 3, 0x6c2de8638b490bdfull, 0xcf9f58dbef76d95cull, 5648},
    {2, 0, 0x32f8d1afdb77cf49ull, 0x47c1a060c5ed7917ull, 11514},
    {2, 1, 0x32f8d1afdb77cf49ull, 0x53a3c05c5df2f07dull, 10193},
    {2, 2, 0x32f8d1afdb77cf49ull, 0x2f9b99f0ffd05fe9ull, 9727},
    {2, 3, 0x32f8d1afdb77cf49ull, 0x27e6fcc489b72085ull, 11330},
    {3, 0, 0x4ba02b737b85c52aull, 0x89f659e4211acc4bull, 11001},
    {3, 1, 0x4ba02b737b85c52aull, 0xcfcb9f29d94006e3ull, 9281},
    {3, 2, 0x4ba02b737b85c52aull, 0x2cada220ec37cb6eull, 8787},
    {3, 3, 0x4ba02b737b85c52aull, 0x32ae25df6a7ac973ull, 8892},
    {4, 0, 0xfaa8c0c9eb180f2full, 0x3ec594f3248cc6f9ull, 14972},
    {4, 1, 0xfaa8c0c9eb180f2full, 0xc4ea2e167501a764ull, 13022},
    {4, 2, 0xfaa8c0c9eb180f2full, 0x2a104e3547e880d2ull, 11602},
    {4, 3, 0xfaa8c0c9eb180f2full, 0x5ef63205dd87f565ull, 11910},
}};
// clang-format on

// Player 1's keys by frame since GO: forward all the time, and a steer that changes every
// 1.5 s, so the player rides into walls, chairs and opponents along the way.
void drive_player(eng::InputMap& input, int frame) {
  input.action_press("up_1");
  switch ((frame / 90) % 4) {
    case 0:
      input.action_release("left_1");
      input.action_release("right_1");
      break;
    case 1:
      input.action_press("left_1");
      break;
    case 2:
      input.action_release("left_1");
      input.action_press("right_1");
      break;
    default:
      input.action_release("right_1");
      break;
  }
}

class RaceDigest : public level_test::LevelTest, public ::testing::WithParamInterface<Recorded> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    previous_ = game::level_classes()["Opponent"];
    game::register_opponent_class();
  }
  void TearDown() override {
    tree.shutdown();
    game::level_classes()["Opponent"] = previous_;
    LevelTest::TearDown();
  }

  void add_racers(Digest& d) const {
    for (int id = 1; id <= game::kRacerCount; ++id) {
      eng::Node2D* r = level->racer(id);
      if (!r) {
        d.add(uint64_t(id));
        continue;
      }
      d.add(r->global_position());
      if (const auto* p = dynamic_cast<const game::Player*>(r)) d.add(p->velocity);
      if (const auto* o = dynamic_cast<const game::OpponentBlendSpace*>(r)) d.add(o->velocity);
    }
    for (int c = 0; c < game::kDeskChairCount; ++c)
      if (const game::Desk_chair* ch = chair(c)) {
        d.add(ch->global_position());
        d.add(uint64_t(ch->is_collision_enabled()));
      }
  }

  struct Result {
    uint64_t race;
    int frames;
  };
  // The race from the start of the countdown until the finish and the results screen.
  Result race(const Recorded& want) {
    stats->race_mode = game::RaceMode::Race;
    stats->addAI = true;
    stats->playerName1 = "Ann";
    stats->set_setting(game::save_keys::kDifficulty, want.difficulty);
    eng::rng().seed(uint64_t(7 + 31 * want.track + want.difficulty));

    Digest d;
    std::array<int, game::kRacerCount> finished_at{};
    int frame = 0;
    stats->bus.race.finish.connect_forever([&](int id) {
      if (!game::valid_racer(id)) return;
      d.add(uint64_t(id));
      d.add(uint64_t(frame));
      if (finished_at[size_t(id - 1)] == 0) finished_at[size_t(id - 1)] = frame;
    });
    start(false, want.track);
    EXPECT_TRUE(step_until([&] { return stats->allow_movement[0]; }, kCountdownLimit))
        << "the countdown never let the racers go";

    auto opponents_done = [&] {
      for (int id = 3; id <= game::kRacerCount; ++id)
        if (finished_at[size_t(id - 1)] == 0) return false;
      return true;
    };
    int after = 0;
    for (; frame < kFrameLimit && after < kAfterFinishFrames; ++frame) {
      drive_player(tree.input(), frame);
      step();
      add_racers(d);
      if (opponents_done()) ++after;
    }
    EXPECT_TRUE(opponents_done()) << "the opponents never all finished";
    return {d.h, frame};
  }

 private:
  game::LevelClassFactory previous_;
};

TEST_P(RaceDigest, SeededRaceRunsAsRecorded) {
  const Recorded want = GetParam();
  const Result got = race(want);
  const uint64_t maps = maps_digest(want.track);
  if (std::getenv("SWIVEL_RECORD_RACE_DIGESTS")) {
    std::printf("    {%d, %d, 0x%llxull, 0x%llxull, %d},\n", want.track, want.difficulty,
                static_cast<unsigned long long>(maps), static_cast<unsigned long long>(got.race),
                got.frames);
    return;
  }
  const char* why = maps == want.maps
                        ? "the race ran differently from the recorded one"
                        : "the race ran differently, and the map files of this home changed since "
                          "it was recorded: if the maps explain it, record the table again";
  EXPECT_EQ(got.frames, want.frames) << why;
  EXPECT_EQ(got.race, want.race) << why;
}

// The physics world syncs only the objects whose fields were written since its last sync
// point. With the audit on it asks every object at every point as well: over a whole race in
// each home, none may have had a change that no write announced, and the race is the same.
class RaceSyncAudit : public RaceDigest {};

TEST_P(RaceSyncAudit, NoObjectChangesUnannounced) {
  const Recorded want = GetParam();
  world.set_sync_audit(true);
  const Result got = race(want);
  EXPECT_EQ(world.sync_audit_misses(), 0u);
  EXPECT_EQ(got.race, want.race);
}

std::string race_name(const ::testing::TestParamInfo<Recorded>& info) {
  return "Home" + std::to_string(info.param.track) + "_difficulty" +
         std::to_string(info.param.difficulty);
}

INSTANTIATE_TEST_SUITE_P(EveryHomeAndDifficulty, RaceDigest, ::testing::ValuesIn(kRecorded),
                         race_name);
// One difficulty per home, a different one in each.
INSTANTIATE_TEST_SUITE_P(EveryHome, RaceSyncAudit,
                         ::testing::Values(kRecorded[0], kRecorded[5], kRecorded[10], kRecorded[15],
                                           kRecorded[16]),
                         race_name);

}  // namespace
