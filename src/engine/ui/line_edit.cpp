/*
 * Edits one line of UTF-8 text around a caret and draws both. Events enter through _focused_input,
 * which calls the insert, delete and caret methods. The caret counts characters while the string
 * is indexed in bytes, so edits convert through byte_offset first. The caret must stay between 0
 * and the character count of text_.
 */
#include "engine/ui/line_edit.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/fonts.h"
#include "engine/text/utf8_text.h"

namespace eng::ui {

namespace {

// Holds an empty function until a reader is installed, so callers test it before calling.
std::function<std::string()>& clipboard() {
  static std::function<std::string()> reader;
  return reader;
}

// Byte offset of the `cp`-th character of valid UTF-8.
size_t byte_offset(const std::string& s, size_t cp) {
  size_t i = 0;
  // Each round steps over a lead byte and then its continuation bytes (binary 10xxxxxx). In "aéb",
  // cp 2 gives offset 3, as é takes two bytes. A cp past the end gives the string's size.
  while (i < s.size() && cp > 0) {
    ++i;
    while (i < s.size() && (uint8_t(s[i]) & 0xC0) == 0x80)
      ++i;
    --cp;
  }
  return i;
}

// Shift is not in this set, so shifted letters still count as typing.
bool command_mods(uint8_t mods) {
  return mods & (kModCtrl | kModAlt | kModMeta);
}

bool is_edit_key(Key k) {
  switch (k) {
    case Key::Backspace:
    case Key::Delete:
    case Key::Left:
    case Key::Right:
    case Key::Home:
    case Key::End:
    case Key::Enter:
    case Key::KpEnter:
      return true;
    default:
      return false;
  }
}

}  // namespace

void set_clipboard_reader(std::function<std::string()> reader) {
  clipboard() = std::move(reader);
}

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
  focus_mode = FocusMode::All;
}

void LineEdit::set_text(std::string_view t) {
  std::string clean = utf8_strip_controls(utf8_sanitize(t));
  // Cutting comes after the cleaning, so stripped characters use up none of the limit.
  if (max_length > 0) clean = utf8_truncate(clean, max_length);
  text_ = std::move(clean);
  caret_ = utf8_length(text_);
}

void LineEdit::set_caret(size_t c) {
  caret_ = std::min(c, utf8_length(text_));
}

void LineEdit::changed() {
  const std::string copy = text_;  // a handler may change the field again
  text_changed.emit(copy);
}

void LineEdit::insert_at_caret(std::string_view t) {
  std::string clean = utf8_strip_controls(utf8_sanitize(t));
  const size_t len = utf8_length(text_);
  if (max_length > 0) {
    // max_length is a public field and may have been lowered below the present length; this return
    // also keeps the unsigned subtraction below from wrapping.
    if (len >= max_length) return;
    clean = utf8_truncate(clean, max_length - len);
  }
  if (clean.empty()) return;
  text_.insert(byte_offset(text_, caret_), clean);
  caret_ += utf8_length(clean);
  // Reported last, so a handler sees text and caret already in step.
  changed();
}

void LineEdit::delete_before_caret() {
  if (caret_ == 0) return;
  const size_t from = byte_offset(text_, caret_ - 1);
  // Removes the whole character: in "aé" with the caret at 2, from is 1 and two bytes go.
  text_.erase(from, byte_offset(text_, caret_) - from);
  --caret_;
  changed();
}

void LineEdit::delete_at_caret() {
  if (caret_ >= utf8_length(text_)) return;
  const size_t from = byte_offset(text_, caret_);
  text_.erase(from, byte_offset(text_, caret_ + 1) - from);
  changed();
}

bool LineEdit::takes_input(const InputEvent& event) const {
  if (std::holds_alternative<TextInputEvent>(event)) return true;
  const auto* k = std::get_if<KeyEvent>(&event);
  if (!k || !k->pressed) return false;
  // Has to come before the modifier check, which would turn away any chord with Ctrl.
  if (k->key == Key::V && (k->mods & kModCtrl)) return true;
  if (command_mods(k->mods)) return false;  // Alt+Enter and the like stay system chords
  return is_edit_key(k->key) || k->unicode >= 32;
}

bool LineEdit::_focused_input(const InputEvent& event) {
  if (const auto* t = std::get_if<TextInputEvent>(&event)) {
    // A read-only field still uses up the text, so it goes no further.
    if (editable) insert_at_caret(t->text);
    return true;
  }
  // Past this point the event can only be a key press, so the std::get below cannot throw.
  if (!takes_input(event)) return false;
  const auto& k = std::get<KeyEvent>(event);
  if (k.key == Key::V && (k.mods & kModCtrl)) {
    if (editable && clipboard()) insert_at_caret(clipboard()());
    return true;
  }
  switch (k.key) {
    case Key::Backspace:
      if (editable) delete_before_caret();
      break;
    case Key::Delete:
      if (editable) delete_at_caret();
      break;
    case Key::Left:
      // The caret is unsigned, so stepping left from 0 would wrap; stepping right relies on the
      // clamp in set_caret.
      if (caret_ > 0) --caret_;
      break;
    case Key::Right:
      set_caret(caret_ + 1);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = utf8_length(text_);
      break;
    case Key::Enter:
    case Key::KpEnter:
      // Holding Enter submits once; its repeats are still marked handled.
      if (!k.repeat) {
        const std::string copy = text_;
        text_entered.emit(copy);
      }
      break;
    default:
      break;  // a printable key: its text input event brings the character
  }
  return true;
}

void LineEdit::_draw(Canvas& canvas) {
  const FieldLook& l = look ? *look : theme().field;
  const std::string& f = font.empty() ? theme().font : font;
  const Rect2 r{{0, 0}, size};
  // The caret always tells where typing goes; the focus look only while the keys lead.
  const bool focus_look = has_focus() && !pointer_leads();
  // draw_box shows the focus through its border colour, while a nine-slice picture needs an extra
  // outline over it.
  if (!draw_nine_slice(canvas, l.background, r, l.slice))
    draw_box(canvas, r, l.fill, focus_look ? l.focus_border : l.border);
  else if (focus_look)
    canvas.draw_rect(r, l.focus_border, false, 1.0);
  const double line_h = fonts().measure(f, "Ag").y;
  const double y = std::floor((size.y - line_h) / 2.0);
  const double pad = 3.0;
  // Keep the caret in view: a long name scrolls left.
  const double caret_x = fonts().measure(f, text_.substr(0, byte_offset(text_, caret_))).x;
  // With a width of 100 and caret_x 120, the scroll is 120 - 93 = 27, which puts the one-pixel
  // caret at 96, just inside the right padding.
  const double scroll = std::max(0.0, caret_x - (size.x - 2 * pad - 1));
  if (text_.empty()) {
    if (!placeholder.empty()) canvas.draw_text(f, {pad, y}, placeholder, l.placeholder);
  } else {
    canvas.draw_text(f, {std::floor(pad - scroll), y}, text_, l.text);
  }
  // The caret shows for 30 drawn frames, then hides for 30; outside a tree it stays lit.
  const bool blink_on = !tree() || (tree()->frames_drawn() / 30) % 2 == 0;
  if (has_focus() && blink_on) {
    const double x = std::floor(pad + caret_x - scroll);
    canvas.draw_rect({x, y, 1, line_h}, l.caret);
  }
  if (focus_look) draw_focus_ring(canvas, r, l.focus_border, theme().button.focus_outline);
}

}  // namespace eng::ui
