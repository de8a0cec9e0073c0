#pragma once

namespace game {

// A development scene ("ArtGallery") that lays every built-in picture out on screen, so a person
// can look at all the art. Arrow keys turn the pages; left alone they turn every three seconds.
void register_art_gallery_scene();

}  // namespace game
