#include <string>

#include "engine/render/colour.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/build/ui_builder.h"
#include "scenes/garage/dock.h"
#include "scenes/garage/parts_shop_pieces.h"

namespace scenes {

namespace {

using engine::Entity;

// Paint on the colour buttons, as HTML colour codes.
constexpr const char* kPaintCodes[8] = {"#D32F2F", "#1565C0", "#2E7D32", "#F9A825",
                                        "#FAFAFA", "#212121", "#EF6C00", "#6A1B9A"};

struct Station {
  const char* name;
  const char* caption;
  const char* button;  // what the shop's camera handler is passed
};
constexpr Station kStations[4] = {{"GrillCamButton", "GRILL", "grillbtn"},
                                  {"OverviewCamButton", "TRUCK", "originalposbtn"},
                                  {"InteriorCamButton", "CAB", "interiorcam"},
                                  {"HoodCamButton", "HOOD", "hoodcam"}};

}  // namespace

void build_try_paint_and_stations(UiBuilder& ui, Entity& screen, game::trucksCustom& shop) {
  engine::Scene& scene = ui.scene();
  // --- Paint swatches on the right ---
  Entity& swatches = dock(scene, screen, "PaintSwatches", {1, 1}, {-16, -290}, {200, 380});
  swatches.add<engine::Image>("panel").colour = look::kPanel;
  // Tried on only: the paint a truck keeps is bought in the store's paint shop.
  ui.text(swatches, "Caption", "TRY PAINT", {0, 160}, {200, 44}, 30, look::kMuted);
  ui.text(swatches, "Note", "PREVIEW ONLY", {0, -165}, {200, 36}, 22, look::kMuted);
  for (int i = 0; i < 8; ++i) {
    auto colour = engine::Colour::parse_html(kPaintCodes[i]);
    auto& b = ui.button(swatches, "Swatch" + std::to_string(i + 1), "",
                        {i % 2 == 0 ? -46.0f : 46.0f, 105.0f - 70.0f * float(i / 2)}, {80, 62},
                        colour.value_or(look::kText));
    b.on_click_with([&shop](const std::string& code) { shop.colorSlect(code); }, kPaintCodes[i],
                    &shop);
  }

  // --- Camera stations under the top bar ---
  Entity& cams = dock(scene, screen, "CameraStations", {1, 1}, {-16, -150}, {500, 100});
  for (int i = 0; i < 4; ++i) {
    auto& b = ui.button(cams, kStations[i].name, kStations[i].caption,
                        {-186.0f + 124.0f * float(i), 0}, {116, 90}, look::kCalm);
    b.on_click_with([&shop](const std::string& s) { shop.ButtonFunctioncam(s); },
                    kStations[i].button, &shop);
  }
}

}  // namespace scenes
