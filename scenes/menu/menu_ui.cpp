/*
 * Supplies the pieces the menu's panels are put together from: pinned places, full-screen panels,
 * dialogs, headings and buttons. Several helpers create an entity at a provisional place and then
 * pin it to a screen edge. The helpers keep no state; what they make hangs under the parent or
 * canvas passed in.
 */
#include "scenes/menu/menu_ui.h"

#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/menu/menu_scene.h"

namespace scenes {

// The entity must already have a Rect. Anchors are fractions of the parent, so {0, 1} is its top
// left corner.
void pin(engine::Entity& e, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  e.get<engine::Rect>()->place(anchor, at, size);
}

engine::Entity& bottom_bar(UiBuilder& ui, engine::Entity& parent, const std::string& name,
                           float height, glm::vec4 colour) {
  engine::Entity& e = ui.band(parent, name, 0, height);
  auto* r = e.get<engine::Rect>();
  // Stretches the band across the full width. Its centre sits at half its height, so a band of 300
  // is centred at 150 and rests on the bottom edge.
  r->set_anchors({0.0f, 0.0f}, {1.0f, 0.0f});
  r->set_anchored_position({0.0f, height * 0.5f});
  e.add<engine::Image>("").colour = colour;
  return e;
}

engine::Entity& menu_panel(MenuUi& m, const std::string& name, glm::vec4 shade, bool shown) {
  engine::Entity& panel = m.ui.screen(m.canvas, name, shown);
  auto& back = m.ui.backdrop(panel, "", shade);
  back.catches_pointer = true;  // what lies beneath is not touched through it
  return panel;
}

engine::Entity& dialog(UiBuilder& ui, engine::Entity& parent, const std::string& name, glm::vec2 at,
                       glm::vec2 size) {
  engine::Entity& box = ui.node(parent, name, at, size);
  box.add<engine::Image>("panel").colour = look::kPanelSolid;
  return box;
}

engine::Label& heading(UiBuilder& ui, engine::Entity& panel, const std::string& text) {
  auto& l = ui.text(panel, "Heading", text, {0, 0}, {900, 100}, 68, look::kText);
  pin(l.entity(), {0.5f, 1.0f}, {0, -75}, {900, 100});
  return l;
}

// Sets no handler; the caller has to add one.
engine::Button& back_button(UiBuilder& ui, engine::Entity& panel, const std::string& name) {
  auto& b = ui.icon_button(panel, name, "arrow_left", {0, 0}, 110, look::kPlain);
  pin(b.entity(), {0.0f, 1.0f}, {85, -75}, {110, 110});
  return b;
}

// On a press, hands the function string to MenuScene::ButtonFunction, which must know that exact
// spelling.
engine::Button& menu_button(MenuUi& m, engine::Entity& parent, const std::string& name,
                            const std::string& function, const std::string& caption, glm::vec2 at,
                            glm::vec2 size, glm::vec4 colour, const std::string& icon) {
  auto& b = m.ui.button(parent, name, caption, at, size, colour, icon);
  game::MenuScene* menu = &m.menu;
  b.on_click_with([menu](const std::string& f) { menu->ButtonFunction(f); }, function, menu);
  return b;
}

}  // namespace scenes
