#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/theme.h"

namespace eng::ui {

// Reads the system clipboard for pasting into text fields; the platform installs it.
void set_clipboard_reader(std::function<std::string()> reader);

// A one-line text field. Typing arrives as text input events; Backspace and Delete remove a
// character, Left / Right / Home / End move the caret, Enter reports `text_entered`, Ctrl+V
// pastes. Every change reports `text_changed`. Lengths count characters (code points), and line
// breaks and control characters never get in, neither typed nor pasted.
//
// While it has the focus the field keeps the keys it uses from the input map's actions and from
// other objects (typing "w" in a name must not steer player 2); the key observers still hear
// them.
class LineEdit : public Control {
 public:
  explicit LineEdit(std::string name = {});

  std::string font;         // empty: the theme's font
  std::string placeholder;  // shown while empty
  size_t max_length = 0;    // in characters; 0 is no limit
  bool editable = true;
  std::optional<FieldLook> look;

  Signal<const std::string&> text_changed;
  Signal<const std::string&> text_entered;

  const std::string& text() const { return text_; }
  // Sets the text from code, cleaned and cut to max_length, caret at the end; no signal.
  void set_text(std::string_view t);
  void clear() { set_text({}); }
  size_t caret() const { return caret_; }  // in characters from the start
  void set_caret(size_t c);

  // Inserts at the caret as typing would (cleaned, cut to what max_length leaves); reports
  // `text_changed` when anything changed.
  void insert_at_caret(std::string_view t);
  void delete_before_caret();
  void delete_at_caret();

  bool takes_input(const InputEvent& event) const override;
  void _draw(Canvas& canvas) override;

 protected:
  bool _focused_input(const InputEvent& event) override;

 private:
  void changed();
  std::string text_;
  size_t caret_ = 0;
};

}  // namespace eng::ui
