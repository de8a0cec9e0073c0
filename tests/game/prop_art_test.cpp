// The props' pictures against the frames the props place them by: a picture of another size
// would stand off its body and its areas.

#include <gtest/gtest.h>

#include <string>

#include "art/art.h"
#include "game/level/props/computer_rozezer.h"
#include "game/level/props/flickering_lights.h"
#include "game/level/props/pool_yellow.h"
#include "game/level/props/season_decoration.h"
#include "game/level/props/smoker.h"
#include "game/level/props/spider_trap.h"
#include "game/level/props/tentacles.h"
#include "game/level/props/traffic.h"
#include "game/level/props/valentine_couch.h"
#include "game/level/props/ze_ruzu.h"

namespace {

// A picture is one row of equal frames, so its expected width is the frame's width times `frames`
// and its height is a single frame's.
struct PropPicture {
  std::string picture;
  game::PropFrame frame;
  int frames;
};

TEST(PropArt, EveryPropPictureIsWholeFramesOfItsPropsSize) {
  // A picture that changes size, or gains or loses frames, has to change here together with the
  // prop's kFrame.
  const PropPicture pictures[] = {
      {"Level/Props/Pool_yellow.png", game::Pool_yellow::kFrame, 1},
      {"Level/Props/valentine_couch.png", game::valentine_couch::kFrame, 1},
      {"Level/Props/Smoker.png", game::Smoker::kFrame, 3},
      {"Level/Props/ZeRUZU.png", game::ZeRUZU::kFrame, 1},
      {"Level/Props/ZeRUZU_counter.png", game::ZeRUZU::kFrame, 1},
      {"Level/Props/Computer_Rozezer.png", game::Computer_Rozezer::kFrame, 1},
      {"Level/Props/monster_toilet.png", game::TentacleProp::kFrame, 6},
      {"Level/Props/monster_trashbin.png", game::TentacleProp::kFrame, 6},
      {"Level/Props/Chimney_white.png", game::trap_spider::kFrame, 1},
      {"Tree1.png", game::Tree::kFrame, 1},
      {"Tree5_xmas.png", game::Tree::kFrame, 1},
      {"Hedge_spritesheet_xmas.png", game::Hedge::kFrame, 4},
      {"Level/Props/Lamp_blue.png", game::Lamp_blue::kFrame, 1},
      {"Level/Props/fireplace.png", game::fireplace::kFrame, 2},
      {"Level/Props/Burning_Pumpkin.png", game::Burning_Pumpkin::kFrame, 2},
      {"Level/Props/TV_QLM.png", game::TV_QLM::kFrame, 1},
      {"Level/Props/TV_on_table_game.png", game::TV_on_table_game::kFrame, 1},
      {"Level/Props/XMas_tree.png", game::XMas_tree::kFrame, 1},
      {"Level/Props/Skater_robot.png", game::Skater::kFrame, 2},
      {"Level/Props/dry_grass.png", game::dry_grass::kFrame, 4},
  };
  for (const PropPicture& p : pictures) {
    const auto img = art::make_picture(p.picture);
    // Stops at a picture that cannot be made, since the size checks below read through the
    // pointer.
    ASSERT_TRUE(img) << p.picture;
    EXPECT_EQ(img->width(), int(p.frame.size.x) * p.frames) << p.picture;
    EXPECT_EQ(img->height(), int(p.frame.size.y)) << p.picture;
    // Searching back from position 0 can only match at the very start, so this leaves out names
    // that begin with "Hedge". Single pictures are left out too, as they are no strips.
    if (p.frames > 1 && p.picture.rfind("Hedge", 0) != 0) {
      EXPECT_EQ(art::picture_frame_width(p.picture), int(p.frame.size.x)) << p.picture;
    }
  }
  // The kinds come from the game's own list, so a new vehicle is checked without touching this
  // test and fails until it has a picture.
  for (const std::string& kind : game::vehicle_kinds()) {
    const std::string name = "Level/Props/Vehicles/" + kind + ".png";
    const auto img = art::make_picture(name);
    ASSERT_TRUE(img) << name;
    // Each vehicle is a strip of four frames: a frame 50 px wide would need a picture of 200.
    EXPECT_EQ(img->width(), int(game::Vehicle::kFrame.size.x) * 4) << name;
    EXPECT_EQ(img->height(), int(game::Vehicle::kFrame.size.y)) << name;
  }
}

// A strip's frames fill it exactly, so the gallery and the sprites cut whole frames.
TEST(PropArt, EveryStripIsAWholeNumberOfFrames) {
  int strips = 0;
  for (const std::string& name : art::picture_names()) {
    const int fw = art::picture_frame_width(name);
    // A frame width of 0 marks a picture that is no strip. Skipping it also keeps the divisions
    // below from dividing by zero.
    if (fw == 0) continue;
    ++strips;
    const auto img = art::make_picture(name);
    EXPECT_EQ(img->width() % fw, 0) << name;
    // A strip needs two frames or more; one whose frame is as wide as the picture gives 1 and
    // fails.
    EXPECT_GT(img->width() / fw, 1) << name;
  }
  // Keeps the test from passing on an almost empty loop, should the pictures stop reporting their
  // frame widths.
  EXPECT_GT(strips, 20);
}

}  // namespace
