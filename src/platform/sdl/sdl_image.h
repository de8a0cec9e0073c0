#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"

namespace eng::sdl {

// Reads a picture file (PNG and whatever else SDL2_image knows) as RGBA; nothing, with a
// message, when it cannot. Installed as the picture library's decoder, so files under data/
// replace generated pictures.
std::optional<Image> load_image_file(const std::string& path);

// Writes a picture as PNG, each pixel as a `scale`×`scale` block. False, with a message, on
// failure.
bool save_png(const Image& image, const std::string& path, int scale = 1);

}  // namespace eng::sdl
