#include <algorithm>

#include "art/racer.h"
#include "art/racers/frames.h"
#include "art/racers/seasons.h"

namespace art {

int racer_frame(FrameKind kind, Facing facing, int variant) {
  for (const FrameBlock& b : kRacerFrames) {
    if (b.kind != kind) continue;
    const int dir = std::clamp(int(facing), 0, b.directions - 1);
    if (kind == FrameKind::RollWobble && (variant < 0 || variant >= b.variants))
      return racer_frame(FrameKind::Roll, facing, variant);
    const int v = std::clamp(variant, 0, b.variants - 1);
    return b.first + (b.direction_major ? dir * b.variants + v : v * b.directions + dir);
  }
  return 0;
}

eng::Rect2 racer_frame_rect(int index) {
  index = std::clamp(index, 0, kRacerSheetCols * kRacerSheetRows - 1);
  return {double(index % kRacerSheetCols * kRacerFrameSize),
          double(index / kRacerSheetCols * kRacerFrameSize), double(kRacerFrameSize),
          double(kRacerFrameSize)};
}

std::optional<eng::Image> make_racer_frame(int image_number, SeasonLook look, ChairLook chair,
                                           int frame_index) {
  const racers::Character* c = racers::find_character(image_number);
  if (!c || frame_index < 0 || frame_index >= kRacerSheetCols * kRacerSheetRows)
    return std::nullopt;
  return racers::draw_frame(racers::season_look(*c, look), chair, frame_index);
}

std::optional<eng::Image> make_racer_sheet(int image_number, SeasonLook look, ChairLook chair) {
  const racers::Character* c = racers::find_character(image_number);
  if (!c) return std::nullopt;
  const racers::Look l = racers::season_look(*c, look);
  eng::Image sheet(kRacerSheetSize, kRacerSheetSize);
  for (int i = 0; i < kRacerSheetCols * kRacerSheetRows; ++i) {
    const eng::Rect2 r = racer_frame_rect(i);
    sheet.blit(racers::draw_frame(l, chair, i), int(r.position.x), int(r.position.y));
  }
  return sheet;
}

}  // namespace art
