/*
 * Assembles a hidden dialog from the outside in: a shaded panel, a box on it, then the texts and
 * button as children of the box. The caller gets the panel to show and the button to wire.
 */
#include "scenes/build/message_panel.h"

#include "engine/runtime/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

MessagePanel message_panel(UiBuilder& ui, engine::Entity& parent, const std::string& name,
                           const std::string& ok_name, const std::string& heading,
                           glm::vec4 heading_colour, const std::string& body) {
  engine::Entity& panel = ui.screen(parent, name, false);
  ui.backdrop(panel, "", look::kShade);
  engine::Entity& box = ui.node(panel, "Dialog", {0.0f, 0.0f}, {960, 500});
  box.add<engine::Image>("panel").colour = look::kPanelSolid;
  // Places are offsets from the box's centre: the body ends at 30 - 70 = -40 and the button's top
  // is at -160 + 55 = -105, so they stay apart.
  ui.text(box, "Heading", heading, {0, 160}, {880, 80}, 60, heading_colour);
  ui.text(box, "Body", body, {0, 30}, {880, 140}, 38);
  auto& ok = ui.button(box, ok_name, "OK", {0, -160}, {280, 110}, look::kGo, "check");
  return {&panel, &ok};
}

}  // namespace scenes
