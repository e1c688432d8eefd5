#pragma once

namespace engine {
class Button;
class Entity;
}  // namespace engine

namespace scenes {

class UiBuilder;

// A message over a shade that keeps the screen beneath from being touched;
// its OK button closes it. Hidden until shown.
struct MessageBox {
  engine::Entity* panel = nullptr;
  engine::Button* ok = nullptr;
};

MessageBox build_message_box(UiBuilder& ui, engine::Entity& parent, const char* name,
                             const char* ok_name, const char* heading, const char* body);

}  // namespace scenes
