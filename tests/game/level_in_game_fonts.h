#pragma once

// A level test whose texts are measured in the game's own fonts and read from the game's
// translations: what a test of where the race screens' texts stand needs.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "level_fixture.h"
#include "platform/sdl/sdl_text.h"

namespace level_test {

class LevelInGameFonts : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    eng::fonts().set_measurer(&text_);
    ASSERT_TRUE(
        eng::translations().load_file(std::string(SWIVEL_TEST_DATA_DIR) + "/translations.csv"));
  }
  // A test that switched languages leaves the Latin face behind it.
  void TearDown() override {
    eng::fonts().set_measurer(nullptr);
    eng::fonts().set_face(eng::FontFace::Latin);
    LevelTest::TearDown();
  }

  eng::sdl::SdlText text_;
};

}  // namespace level_test
