/*
 * Builds a hidden dialog from a full shade and a centred box, and returns pointers to the panel
 * and its OK button so that the caller can show it or press OK from elsewhere.
 */
#include "scenes/garage/message_box.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/ui_builder.h"

namespace scenes {

MessageBox build_message_box(UiBuilder& ui, engine::Entity& parent, const char* name,
                             const char* ok_name, const char* heading, const char* body) {
  MessageBox out;
  engine::Entity& panel = ui.screen(parent, name, false);
  ui.backdrop(panel, "", look::kShade);
  engine::Entity& box = ui.node(panel, "Dialog", {0, 0}, {860, 460});
  box.add<engine::Image>("panel").colour = look::kPanelSolid;
  ui.text(box, "Heading", heading, {0, 140}, {800, 80}, 56, look::kStop);
  ui.text(box, "Body", body, {0, 20}, {800, 140}, 36);
  auto& ok = ui.button(box, ok_name, "OK", {0, -140}, {280, 110}, look::kGo, "check");
  // The click handler outlives this function, so it holds its own reference to the panel.
  engine::Ref<engine::Entity> panel_ref(panel);
  ok.on_click([panel_ref] { panel_ref->set_shown(false); });
  out.panel = &panel;
  out.ok = &ok;
  return out;
}

}  // namespace scenes
