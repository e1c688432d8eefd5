/*
 * Builds two button groups of the CLASSIC shop, the paint slots and the camera stations, and
 * connects them to the shop script. A slot tap passes its number to CarNumber, while a station tap
 * passes a name to ButtonFunctioncam. The handlers keep references to the script, which must
 * therefore live as long as the buttons.
 */
#include "scenes/garage/classic_shop_pieces.h"

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/paint.h"
#include "game/customization/customizationscript.h"
#include "scenes/build/ui_builder.h"
#include "scenes/garage/dock.h"
#include "scenes/garage/shop_stage.h"

namespace scenes {

namespace {

using engine::Entity;

struct Station {
  const char* name;
  const char* caption;
  // The string handed to the script on a tap; the script tells stations apart by it, so it must
  // match what the script expects.
  const char* button;
};
constexpr Station kStations[4] = {{"ClassicGrillCam", "GRILL", "grillbtn"},
                                  {"ClassicOverviewCam", "TRUCK", "originalposbtn"},
                                  {"ClassicInteriorCam", "CAB", "interiorcam"},
                                  {"ClassicHoodCam", "HOOD", "hoodcam"}};

}  // namespace

// Runs before any buy button exists, so `buys` is shared, not copied, and is read only when a slot
// is tapped.
void build_classic_paint_slots(UiBuilder& ui, Entity& screen, game::customizationscript& shop,
                               ShopStage& stage,
                               std::shared_ptr<std::vector<engine::Ref<Entity>>> buys) {
  engine::Scene& scene = ui.scene();
  Entity& slots = dock(scene, screen, "PaintSlots", {0.5f, 1}, {0, -150}, {700, 130});
  slots.add<engine::Image>("panel").colour = look::kPanel;
  for (int k = 1; k <= game::kPaintSlots; ++k) {
    // The paint shop's slots and colours; the stock slot wears the truck's own paint.
    int entry = game::paint_of_slot(k);
    // A negative entry means the slot has no colour of its own in the table.
    glm::vec4 swatch = entry >= 0 ? game::kPaintColours[entry].rgba : stage.classic.body->colour();
    // A white truck's swatch is toned down, so its white caption reads.
    if (glm::min(swatch.r, glm::min(swatch.g, swatch.b)) > 0.7f)
      swatch *= glm::vec4(0.7f, 0.7f, 0.7f, 1);
    // Slots are 130 apart and centred for five: slot 1 at -260, slot 3 at 0, slot 5 at 260.
    auto& b = ui.button(slots, "PaintSlot" + std::to_string(k), "",
                        {-260.0f + 130.0f * float(k - 1), 0}, {120, 110}, swatch);
    // The stock slot has no lock, so slot 2's lock is entry 0 of LocBtncolors.
    if (k >= 2) {
      auto& lock = ui.picture(b.entity(), "Lock", "lock", {34, 30}, {44, 44}, look::kGold);
      lock.catches_pointer = false;
      shop.LocBtncolors.push_back(lock.entity());
    }
    ui.text(b.entity(), "Number", std::to_string(k), {0, 12}, {110, 60}, 44);
    ui.text(b.entity(), "Name", game::slot_caption(k), {0, -32}, {116, 30}, 20);
    b.on_click(
        [&shop, k, buys] {
          // Only the shown slot's buy button stays up.
          for (auto& e : *buys) e->set_shown(false);
          // Must follow the loop, which would otherwise hide the button this call brings up.
          shop.CarNumber(k);
        },
        &shop);
  }
}

void build_classic_stations(UiBuilder& ui, Entity& screen, game::customizationscript& shop) {
  engine::Scene& scene = ui.scene();
  Entity& cams = dock(scene, screen, "ClassicCameras", {1, 1}, {-16, -150}, {140, 340});
  for (int i = 0; i < 4; ++i) {
    // Four rows 84 apart, at 126, 42, -42 and -126.
    auto& b = ui.button(cams, kStations[i].name, kStations[i].caption,
                        {0, 126.0f - 84.0f * float(i)}, {130, 76}, look::kCalm);
    b.on_click_with([&shop](const std::string& s) { shop.ButtonFunctioncam(s); },
                    kStations[i].button, &shop);
  }
}

}  // namespace scenes
