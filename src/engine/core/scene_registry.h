#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

// Scene name → factory. Names are the game's own ("UI/Title", "Level/Home_Level0"); a lookup also
// accepts the short form without the folder ("Title", "Home_Level0") when it is unambiguous.
class SceneRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  void add(std::string name, Factory factory);
  // The registered full name for `name` or its short form; empty if unknown or ambiguous.
  std::string resolve(std::string_view name) const;
  std::unique_ptr<Node> instantiate(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

SceneRegistry& scenes();

}  // namespace eng
