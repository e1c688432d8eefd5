/*
 * Fills the bottom strip with one hidden box for each kind of part and, in each box, one button
 * for each part. A press goes to the shop script twice: through the kind's view handler from
 * kHandlers, and as text to the price handler. The caller gets the hint label and the boxes in
 * kind order, and decides which box shows.
 */
#include <string>

#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/build/ui_builder.h"
#include "scenes/garage/dock.h"
#include "scenes/garage/parts_shop_pieces.h"

namespace scenes {

namespace {

using engine::Entity;
using game::trucksCustom;

// The interior lights' buttons wear their light's colour.
constexpr glm::vec4 kLightColours[8] = {{0.8f, 0.15f, 0.15f, 1}, {0.85f, 0.45f, 0.1f, 1},
                                        {0.8f, 0.7f, 0.1f, 1},   {0.15f, 0.65f, 0.25f, 1},
                                        {0.1f, 0.6f, 0.7f, 1},   {0.2f, 0.3f, 0.8f, 1},
                                        {0.5f, 0.2f, 0.75f, 1},  {0.8f, 0.3f, 0.6f, 1}};

}  // namespace

PartItems build_part_items(UiBuilder& ui, Entity& screen, trucksCustom& shop) {
  engine::Scene& scene = ui.scene();
  Entity& strip = dock(scene, screen, "PartItems", {0.5f, 0}, {0, 16}, {1040, 190});
  strip.add<engine::Image>("panel").colour = look::kPanel;
  PartItems out;
  out.hint =
      &ui.text(strip, "PartsHint", "CHOOSE A KIND OF PART", {0, 70}, {1000, 40}, 30, look::kMuted);
  for (int k = 0; k < kPartKindsUi; ++k) {
    const PartKindUi& kind = kPartKindUi[k];
    Entity& box = ui.node(strip, std::string(kind.id) + "Items", {0, -22}, {1020, 130});
    box.set_shown(false);
    // Centres the row on the box with 128 between button centres: four parts give x0 = -192 and
    // stand at -192, -64, 64 and 192.
    float x0 = -(kind.count - 1) * 64.0f;
    for (int i = 0; i < kind.count; ++i) {
      // Kind 4 is the interior lights; its count must stay within the eight entries of
      // kLightColours.
      glm::vec4 colour = k == 4 ? kLightColours[i] : look::kPanelLight;
      auto& b = ui.button(box, std::string(kind.id) + "Item" + std::to_string(i + 1), "",
                          {x0 + 128.0f * float(i), 0}, {120, 120}, colour);
      // The lock icon is the button's first child.
      ui.picture(b.entity(), "Lock", "lock", {36, 36}, {44, 44}, look::kGold).catches_pointer =
          false;
      ui.text(b.entity(), "Number", std::to_string(i + 1), {0, 12}, {110, 60}, 44);
      ui.text(b.entity(), "Name", kind.items[i], {0, -34}, {116, 30}, 19, look::kMuted);
      void (trucksCustom::*view)(int) = kHandlers[k].view;
      // Both handlers get the zero-based index, here as an int and below as text, so the button
      // numbered 3 sends 2 and "2".
      b.on_click_with([&shop, view](int item) { (shop.*view)(item); }, i, &shop);
      b.on_click_with([&shop](const std::string& n) { shop.ButtonFunctionprice(n); },
                      std::to_string(i), &shop);
    }
    out.boxes.push_back(&box);
    // Only kinds 0 to 4 enter the script's list; curtains (5) and ornaments (6) are reached
    // through out.boxes alone.
    if (k < 5) shop.hoodsPanelButtons.push_back(engine::ref_to(box));
  }

  return out;
}

}  // namespace scenes
