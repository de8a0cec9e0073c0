#pragma once

#include <SDL.h>

#include "engine/render/image.h"
#include "platform/sdl/letterbox.h"

namespace eng::sdl {

// Copies the canvas into a window surface through the letterbox: each canvas pixel becomes a
// block of whole screen pixels, the bars around it black. The common 32-bit window formats at a
// whole-number scale take a plain row-copying loop; anything else goes through SDL's blitter.
void copy_canvas_to_surface(const Image& canvas, const Letterbox& box, SDL_Surface* out);

}  // namespace eng::sdl
