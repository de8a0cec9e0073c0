#pragma once

#include <functional>
#include <string>

#include "engine/math/vec2.h"

namespace eng {
class Node;
}
namespace eng::ui {
class Button;
class LineEdit;
}  // namespace eng::ui

namespace game {

// The code toggle and its one-line field of a screen (the field starts hidden).
struct CodeField {
  eng::ui::Button* SecretCode = nullptr;
  eng::ui::LineEdit* SecretTextfield = nullptr;
};
CodeField add_code_field(eng::Node* parent, eng::Vec2 at, std::string font);
// The toggle's behaviour, the same on every screen: pressed shows the field and focuses it.
void code_field_toggled(const CodeField& f, bool pressed);
// A confirmed entry: `detected` judges a copy of it, since `text` may be the field's own text
// that the clearing rewrites; then the field empties for the next try.
void code_field_entered(const CodeField& f, const std::string& text,
                        const std::function<void(const std::string&)>& detected);

}  // namespace game
