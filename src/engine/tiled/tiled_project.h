#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/tiled/tiled_map.h"

namespace eng::tiled {

// One property a class declares. A member without a default must be given by every object of
// that class; the others fall back to the default when the map leaves them out (the editor does
// not write a property left at its default).
struct ClassMember {
  std::string name;
  PropertyType type = PropertyType::String;
  std::optional<Property> default_value;
};

struct ClassType {
  std::string name;
  std::vector<ClassMember> members;
  const ClassMember* member(std::string_view name) const;
};

// The class declarations of a Tiled project file (its "propertyTypes" of type "class").
class Project {
 public:
  // False with a message naming the file and the entry when the file cannot be read or a
  // declaration is malformed.
  bool load(const std::string& path, std::string& error);
  bool parse(const nlohmann::json& doc, const std::string& path, std::string& error);

  const ClassType* find_class(std::string_view name) const;
  const std::vector<ClassType>& classes() const { return classes_; }
  void add_class(ClassType c) { classes_.push_back(std::move(c)); }

 private:
  bool read_classes(const nlohmann::json& doc, const std::string& path, std::string& error);
  std::vector<ClassType> classes_;
};

}  // namespace eng::tiled
