#pragma once

// A running tree with the default controls and one screen layer to put controls on; events go
// through the same route the platform uses.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/control.h"
#include "engine/ui/input_route.h"
#include "test_controls.h"

namespace eng::ui::test {

class UiTest : public ::testing::Test {
 public:
  void SetUp() override {
    tree.set_virtual_clock(true);
    eng::test::load_test_controls(tree.input());
    auto scene = std::make_unique<Node>("Screen");
    layer = scene->add<CanvasLayer>("Layer");
    tree.set_initial_scene(std::move(scene));
  }

  template <class T, class... A>
  T* add(Rect2 r, A&&... args) {
    T* c = layer->add<T>(std::forward<A>(args)...);
    c->set_rect(r);
    return c;
  }

  void send(const InputEvent& e) { deliver_input(tree, e); }
  void key(Key k, bool down, char32_t unicode = 0, uint8_t mods = kModNone) {
    KeyEvent e;
    e.key = k;
    e.pressed = down;
    e.unicode = down ? unicode : 0;
    e.mods = mods;
    send(e);
  }
  void tap_key(Key k, char32_t unicode = 0, uint8_t mods = kModNone) {
    key(k, true, unicode, mods);
    key(k, false, 0, mods);
  }
  // A key as the platform sends a typed character: the key, then its text.
  void type_char(Key k, char32_t c) {
    key(k, true, c);
    send(TextInputEvent{std::string(1, char(c))});
    key(k, false);
  }
  void mouse_move(Vec2 p) { send(MouseMotionEvent{p, {}}); }
  void mouse_button(Vec2 p, bool down) {
    send(MouseButtonEvent{MouseButton::Left, down, p, false});
  }
  void touch(int64_t finger, Vec2 p, bool down) { send(TouchEvent{finger, p, down}); }
  void drag(int64_t finger, Vec2 p) { send(TouchDragEvent{finger, p, {}}); }
  void frame() { tree.frame(1.0 / 60.0); }

  SceneTree tree;
  CanvasLayer* layer = nullptr;
};

}  // namespace eng::ui::test
