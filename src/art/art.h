#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/render/image.h"

// Every picture of the game, made from its resource name. The same name gives the same pixels
// on every run. A file of that name under data/ replaces the made picture (the resource loader
// looks there first); this only generates.
//
// Names, by folder (sizes in pixels):
//   Player/Char<n>[<look>][<chair>]_6c.png   racer sheets, 192x192, 8x8 frames of 24x24
//       n = image number (1-5, 7, 8, 10-20), look = _halloween _Xmas _easter _naked,
//       chair = _rogue _racer _boss _mcfly _toilet (see racer.h for the frame table)
//   Player/Char<n>[<look>].png               the same sheet on the plain chair (couch sitter,
//                                            title walkers)
//   Player/Char<n>_portrait[_gray].png       32x32 select-screen portraits
//   Level/Desk_chair[_green|_red|_yellow|_blue|_violet].png   16x16 desk chairs
//   Level/Tiles/<material>.png               16x16 floor and wall tiles (tiles_names())
//   tiles/home<N>.png                        a home's tiles side by side, for the level maps
//   Level/Props/<prop>.png                   furniture, hazards and decoration
//   Tree1.png..Tree5.png, Tree<N>_xmas.png, Hedge_spritesheet[_xmas].png,
//   floor_grass_background4[_xmas].png       garden decoration with its Christmas pictures
//   Items/..., Level/Easter/..., Level/Xmas/..., Enemies/...   pickups (12x12) and creatures
//   Effects/...                              bubbles (12x12), confetti, sparkles, boost effects
//   UI/...                                   bars, arrows, signs, buttons, icons, previews,
//                                            backdrops (UI/Backgrounds/background<i>.png, 0-50)
namespace art {

std::optional<eng::Image> make_picture(std::string_view resource_name);
// Every name make_picture answers, sorted.
const std::vector<std::string>& picture_names();
// The width of one frame of a picture that is a strip of frames side by side (an animation), or
// 0 for a picture that is shown whole.
int picture_frame_width(std::string_view resource_name);

// Where the menu backdrops lay their season's things on the floor: the top-left corners of
// pictures at most kBackdropThingSize square. The title screen keeps these spots free of its
// texts and buttons, so nothing lies under a label.
std::span<const eng::Vec2> backdrop_floor_spots();
inline constexpr int kBackdropThingSize = 16;

}  // namespace art
