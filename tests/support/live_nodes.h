#pragma once

#include <vector>

#include "engine/core/node.h"

namespace test_support {

// Every node of class T below `root` (and `root` itself) that is not on its way out, in tree
// order.
template <class T>
std::vector<T*> live_nodes_below(eng::Node* root) {
  std::vector<T*> out;
  eng::for_each_in_tree(root, [&](eng::Node* n) {
    if (auto* t = dynamic_cast<T*>(n); t && !n->is_queued_for_deletion()) out.push_back(t);
  });
  return out;
}

}  // namespace test_support
