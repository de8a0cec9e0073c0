/*
 * Turns a text script into commands stamped with frame numbers, then plays them into a scene tree
 * one frame at a time. Parsing checks the action names, key names, strengths and UTF-8 and stops
 * at the first bad line, which lets playback use them without testing again. "tap" and "text"
 * become several simple commands, and the list is sorted by frame at the end. Playback keeps no
 * position of its own: the caller passes the frame number to apply, then asks quits_after whether
 * the run is over.
 */
#include "game/app/input_script.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <variant>

#include <fmt/core.h>
#include <utf8.h>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/storage/file_io.h"
#include "engine/text/utf8_text.h"
#include "engine/ui/input_route.h"

namespace game {
namespace {

std::string trim(const std::string& s) {
  // '\r' is in the set so that scripts with Windows line ends read the same as others.
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Finds the key that would type a character. It relies on the letters and the digits each being
// consecutive in eng::Key: 'c' and 'C' both give A + 2. Other characters give Unknown, and what
// was typed then shows only in the event's unicode field and the text event.
eng::Key key_for_char(char32_t c) {
  if (c >= 'a' && c <= 'z') return eng::Key(int(eng::Key::A) + int(c - 'a'));
  if (c >= 'A' && c <= 'Z') return eng::Key(int(eng::Key::A) + int(c - 'A'));
  if (c >= '0' && c <= '9') return eng::Key(int(eng::Key::Num0) + int(c - '0'));
  if (c == ' ') return eng::Key::Space;
  return eng::Key::Unknown;
}

// The same route as the platform's events: key observers, the input map, the scene.
void send(eng::SceneTree& tree, const eng::InputEvent& ev) {
  eng::ui::deliver_input(tree, ev);
}

// The first plain key bound to an action: a full press of the action is that key's press, so
// the menus, which answer key events rather than the held state, take it as a player's press.
std::optional<eng::Key> key_of(const eng::InputMap& map, const std::string& action) {
  // With the default controls "use_1" gives Enter, the first in its list, while "mouse_use" has no
  // key at all and gives nullopt, so only its action state changes.
  for (const eng::Binding& b : map.bindings(action))
    if (const auto* k = std::get_if<eng::KeyBinding>(&b); k && k->mods == eng::kModNone)
      return k->key;
  return std::nullopt;
}

void send_key_edge(eng::SceneTree& tree, eng::Key key, bool pressed) {
  eng::KeyEvent e;
  e.key = key;
  e.pressed = pressed;
  send(tree, e);
}

// Sends a whole keystroke in one call, in the order key down, typed text, key up. Codes below 32
// type nothing; the "key" command passes 0 and so sends just the two key events.
void send_key(eng::SceneTree& tree, eng::Key key, char32_t unicode) {
  eng::KeyEvent down;
  down.key = key;
  down.pressed = true;
  down.unicode = unicode;
  send(tree, down);
  if (unicode >= 32) {
    std::string utf;
    utf8::append(char32_t(unicode), std::back_inserter(utf));
    send(tree, eng::TextInputEvent{utf});
  }
  eng::KeyEvent up = down;
  up.pressed = false;
  up.unicode = 0;
  send(tree, up);
}

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& source,
                                              const eng::InputMap& actions, std::string& error) {
  InputScript s;
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  auto fail = [&](const std::string& what) {
    error = fmt::format("{}:{}: {}", source, line_no, what);
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++line_no;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string frame_s, verb;
    words >> frame_s >> verb;
    Command c;
    c.line = line_no;
    const auto [p, ec] = std::from_chars(frame_s.data(), frame_s.data() + frame_s.size(), c.frame);
    // from_chars stops at the first character it can't use, so the pointer check is what refuses
    // "12a". A number too large for int64_t comes back as an error code.
    if (ec != std::errc{} || p != frame_s.data() + frame_s.size() || c.frame < 0 ||
        c.frame > kLastFrame)
      return fail(fmt::format("expected a frame number from 0 to {}, found '{}'", kLastFrame,
                              eng::utf8_truncate(frame_s, 40)));
    std::string rest;
    std::getline(words, rest);
    rest = trim(rest);
    if (verb == "press" || verb == "release" || verb == "tap") {
      std::istringstream args(rest);
      args >> c.arg;
      if (c.arg.empty()) return fail(verb + " needs an action name");
      if (!actions.has_action(c.arg))
        return fail("unknown action '" + eng::utf8_truncate(c.arg, 40) + "'");
      std::string strength;
      if (args >> strength) {
        const auto [q, sec] =
            std::from_chars(strength.data(), strength.data() + strength.size(), c.strength);
        if (sec != std::errc{} || q != strength.data() + strength.size())
          return fail("bad strength '" + eng::utf8_truncate(strength, 40) + "'");
        // Written so that NaN fails it too.
        if (!(c.strength >= 0 && c.strength <= 1)) return fail("strength must be from 0 to 1");
      }
      c.verb = verb == "release" ? Command::Verb::Release : Command::Verb::Press;
      s.commands_.push_back(c);
      // A tap at frame 10 is stored as a press at 10 and a release at 11.
      if (verb == "tap") {
        Command up = c;
        up.frame = c.frame + 1;
        up.verb = Command::Verb::Release;
        s.commands_.push_back(up);
      }
    } else if (verb == "key") {
      // apply dereferences the result of key_from_name without a check, so a name must not get
      // past this point unless it resolves.
      if (!eng::key_from_name(rest))
        return fail("unknown key '" + eng::utf8_truncate(rest, 40) + "'");
      c.verb = Command::Verb::Key;
      c.arg = rest;
      s.commands_.push_back(c);
    } else if (verb == "text") {
      if (!utf8::is_valid(rest.begin(), rest.end())) return fail("text is not valid UTF-8");
      // One character per frame, so screens that read one key a frame see each.
      auto it = rest.begin();
      // "Hi" at frame 100 becomes 'H' at 100 and 'i' at 101. The frames run on without regard to
      // the lines that follow, so later commands can fall in the middle of the typing.
      int64_t f = c.frame;
      while (it != rest.end()) {
        const auto start = it;
        utf8::next(it, rest.end());
        Command t = c;
        t.verb = Command::Verb::Text;
        t.frame = f++;
        t.arg.assign(start, it);
        s.commands_.push_back(t);
      }
    } else if (verb == "quit") {
      c.verb = Command::Verb::Quit;
      // A quit is kept only as a frame number, not as a command. With several, the earliest wins:
      // quits at 50 and 30 end the run after 30.
      s.quit_frame_ = s.quit_frame_ ? std::min(*s.quit_frame_, c.frame) : c.frame;
    } else {
      return fail("unknown command '" + eng::utf8_truncate(verb, 40) + "'");
    }
    // Counts the commands after expansion: a tap is two, a text line one per character.
    if (s.commands_.size() > kMaxCommands)
      return fail(fmt::format("more than {} commands", kMaxCommands));
  }
  // Lines may come in any order, and a tap or text stores frames ahead of the next line's. The
  // sort must be stable so that commands of the same frame keep their file order, such as a
  // release followed by a press.
  std::stable_sort(s.commands_.begin(), s.commands_.end(),
                   [](const Command& a, const Command& b) { return a.frame < b.frame; });
  return s;
}

std::optional<InputScript> InputScript::load(const std::string& path, const eng::InputMap& actions,
                                             std::string& error) {
  const eng::TextReadResult read = eng::read_text_file(path, kMaxFileBytes);
  if (!read) {
    error = fmt::format("{}: {}", path, read.error);
    return std::nullopt;
  }
  return parse(*read.text, path, actions, error);
}

void InputScript::apply(int64_t frame, eng::SceneTree& tree) const {
  // The binary search needs the list sorted by frame, as parse leaves it. Only exact matches are
  // applied, so a frame the caller skips loses its commands.
  auto it = std::lower_bound(commands_.begin(), commands_.end(), frame,
                             [](const Command& c, int64_t f) { return c.frame < f; });
  for (; it != commands_.end() && it->frame == frame; ++it) {
    switch (it->verb) {
      case Command::Verb::Press:
        // A key is either down or up, so a press at strength 0.5 sends no key event and sets only
        // the action's state below.
        if (const auto key = key_of(tree.input(), it->arg); key && it->strength == 1.0)
          send_key_edge(tree, *key, true);
        tree.input().action_press(it->arg, it->strength);
        break;
      case Command::Verb::Release:
        if (const auto key = key_of(tree.input(), it->arg)) send_key_edge(tree, *key, false);
        tree.input().action_release(it->arg);
        break;
      case Command::Verb::Key:
        send_key(tree, *eng::key_from_name(it->arg), 0);
        break;
      case Command::Verb::Text: {
        auto b = it->arg.begin();
        // parse put exactly one valid character in `arg`, so one decoding step reads all of it.
        const char32_t cp = utf8::next(b, it->arg.end());
        send_key(tree, key_for_char(cp), cp);
        break;
      }
      case Command::Verb::Quit:
        break;
    }
  }
}

bool InputScript::quits_after(int64_t frame) const {
  // True from the quit frame on, not just at it, so a caller that misses that exact frame still
  // stops. Without a quit it stays false.
  return quit_frame_ && frame >= *quit_frame_;
}

}  // namespace game
