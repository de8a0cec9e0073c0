/*
 * Adds a code toggle with a text field beside it to a screen and carries out the toggle's changes
 * and confirmed entries, working only on the two widgets held in CodeField.
 */
#include "game/ui/menus/code_field.h"

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"

namespace game {

CodeField add_code_field(eng::Node* parent, eng::Vec2 at, std::string font) {
  CodeField f;
  f.SecretCode = parent->add<eng::ui::ToggleButton>("SecretCode", "CODE");
  f.SecretCode->set_rect({at, {34, 12}});
  // Copied here, since the field below takes the string by move.
  f.SecretCode->font = font;
  f.SecretTextfield = parent->add<eng::ui::LineEdit>("SecretTextfield");
  // The toggle is 34 wide, so an offset of 36 leaves a gap of 2.
  f.SecretTextfield->set_rect({at + eng::Vec2{36, 0}, {72, 12}});
  f.SecretTextfield->font = std::move(font);
  f.SecretTextfield->max_length = 32;
  f.SecretTextfield->hide();
  return f;
}

void code_field_toggled(const CodeField& f, bool pressed) {
  if (pressed) {
    f.SecretTextfield->show();
    f.SecretTextfield->grab_focus();
  } else {
    f.SecretTextfield->hide();
  }
}

void code_field_entered(const CodeField& f, const std::string& text,
                        const std::function<void(const std::string&)>& detected) {
  const std::string entered = text;
  detected(entered);
  f.SecretTextfield->clear();
}

}  // namespace game
