#pragma once

namespace game {

// A development scene ("ArtGallery") that lays every built-in picture out on screen, so a person
// can look at all the art at once. Arrow keys scroll; pages turn by themselves in scripted runs.
void register_art_gallery_scene();

}  // namespace game
