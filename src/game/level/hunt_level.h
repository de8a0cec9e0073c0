#pragma once

namespace eng {
class Node;
class Node2D;
}  // namespace eng

namespace game {

// The depth-sorted layer that holds the racers of the level a scene shows (the one-player level,
// or the level in the first view of the split screen): where a sweet's ghost joins them.
// nullptr when the scene holds no level.
eng::Node2D* hunt_racers_layer(eng::Node* scene);

}  // namespace game
