/*
 * Maps full scene names to factories. Lookups go through resolve, which turns a short name into
 * the one registered name it can mean.
 */
#include "engine/core/scene_registry.h"

#include "engine/core/node.h"

namespace eng {

void SceneRegistry::add(std::string name, Factory factory) {
  // Adding a name again replaces its factory.
  factories_[std::move(name)] = std::move(factory);
}

std::string SceneRegistry::resolve(std::string_view name) const {
  // An exact name wins even if it is also another scene's short form.
  if (factories_.count(name)) return std::string(name);
  std::string found;
  for (const auto& [full, f] : factories_) {
    const auto slash = full.rfind('/');
    if (slash != std::string::npos && std::string_view(full).substr(slash + 1) == name) {
      // With "A/Title" and "B/Title" registered, "Title" is ambiguous and gives an empty string.
      if (!found.empty()) return {};
      found = full;
    }
  }
  return found;
}

std::unique_ptr<Node> SceneRegistry::instantiate(std::string_view name) const {
  const std::string full = resolve(name);
  if (full.empty()) return nullptr;
  auto node = factories_.find(full)->second();
  // A name set by the factory is kept; otherwise "UI/Title" names the node "Title".
  if (node && node->name().empty()) {
    const auto slash = full.rfind('/');
    node->set_name(slash == std::string::npos ? full : full.substr(slash + 1));
  }
  return node;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [n, f] : factories_)
    out.push_back(n);
  return out;
}

SceneRegistry& scenes() {
  static SceneRegistry r;
  return r;
}

}  // namespace eng
