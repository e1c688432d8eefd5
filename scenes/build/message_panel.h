#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class Entity;
}  // namespace engine

namespace scenes {

class UiBuilder;

// A dialog over a shade that keeps the screen beneath from being touched: a
// heading, a line or two of text and one OK button, which the scene wires.
// Made hidden, screen-sized in `parent`, centred on the reference screen.
struct MessagePanel {
  engine::Entity* panel = nullptr;
  engine::Button* ok = nullptr;
};

MessagePanel message_panel(UiBuilder& ui, engine::Entity& parent, const std::string& name,
                           const std::string& ok_name, const std::string& heading,
                           glm::vec4 heading_colour, const std::string& body);

}  // namespace scenes
