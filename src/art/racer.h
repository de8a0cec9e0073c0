#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/rect2.h"
#include "engine/render/image.h"

// Racer sheets: every character, in every season look and chair look, on one shared grid of
// 8 x 8 frames of 24 x 24 pixels. The frame table below is the only place that knows where a
// frame lives; animations ask it instead of hard-coding indices.
namespace art {

inline constexpr int kRacerFrameSize = 24;
inline constexpr int kRacerSheetCols = 8;
inline constexpr int kRacerSheetRows = 8;
inline constexpr int kRacerSheetSize = kRacerFrameSize * kRacerSheetCols;  // 192

enum class Facing : uint8_t { Down, Left, Right, Up };
enum class RacerPose : uint8_t { Fear, Joy, Sweat, Sad, Wave, Cheer, Fall };
enum class FrameKind : uint8_t { Idle, Use, Walk, Pose, Couch, Roll, RollWobble };

// One block of frames. `directions` x `variants` frames starting at `first`; with
// `direction_major` the variants of one direction are neighbours (walk cycles), otherwise the
// directions of one variant are (rolling rows per chair colour).
struct FrameBlock {
  FrameKind kind;
  int first;
  int directions;
  int variants;
  bool direction_major;
};

inline constexpr std::array<FrameBlock, 7> kRacerFrames{{
    {FrameKind::Idle, 0, 4, 1, true},
    {FrameKind::Use, 4, 4, 1, true},
    {FrameKind::Walk, 8, 4, 4, true},          // four steps per direction
    {FrameKind::Pose, 24, 1, 7, true},         // RacerPose order
    {FrameKind::Couch, 31, 1, 1, true},        // sitting on the couch
    {FrameKind::Roll, 32, 4, 6, false},        // desk chair colour x direction
    {FrameKind::RollWobble, 56, 4, 2, false},  // wobble of the first two colours' rows
}};

// The frame index of a kind, facing and variant (walk step, pose, or desk chair colour 0-5:
// plain, green, red, yellow, blue, violet). Out-of-range values are clamped; a wobble frame
// that the sheet does not have falls back to the plain rolling frame of that colour, so an
// animation can always ask for a wobble.
int racer_frame(FrameKind kind, Facing facing = Facing::Down, int variant = 0);
// Pixel rectangle of a frame index 0-63 on the sheet.
eng::Rect2 racer_frame_rect(int index);

enum class SeasonLook : uint8_t { Normal, Halloween, Christmas, Easter, Secret };
enum class ChairLook : uint8_t { Office, Gaming, Racing, Boss, Glowing, Toilet };

// The image numbers that have a drawn character (1-5, 7, 8, 10-20; 6 and 9 are unused).
std::span<const int> racer_image_numbers();
bool is_racer_image_number(int image_number);
// Whether the season look has its own drawing for that image number; characters that have
// none wear their normal look in that season.
bool has_season_look(int image_number, SeasonLook look);

// A whole sheet (192 x 192). nullopt for an image number without a character.
std::optional<eng::Image> make_racer_sheet(int image_number, SeasonLook look, ChairLook chair);
// One frame alone (24 x 24), for previews and tests.
std::optional<eng::Image> make_racer_frame(int image_number, SeasonLook look, ChairLook chair,
                                           int frame_index);
// A 32 x 32 select-screen portrait: the idle figure on its home's backdrop in a frame.
std::optional<eng::Image> make_portrait(int image_number, bool grey);

}  // namespace art
