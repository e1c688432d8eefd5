#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/gl_world.h"

namespace {

using engine::Entity;
using engine::Image;
using engine::Label;
using engine::Rect;
using engine::Scene;
using testing_support::expect_colour;
using testing_support::GlWorld;

// Nothing looks at the 3D scene in these fixtures, so the screen under the
// interface is the renderer's dark clear.
const glm::vec3 kClear{0.05f, 0.05f, 0.07f};
const glm::vec3 kPanel{0.2f, 0.4f, 0.8f};

Entity& panel(Scene& sc, Entity& parent, const std::string& name, glm::vec2 corner, glm::vec2 size,
              glm::vec3 colour = kPanel) {
  Entity& e = GlWorld::box(sc, parent, name, corner, size);
  e.add<Image>().colour = glm::vec4(colour, 1);
  return e;
}

Entity& label(Scene& sc, Entity& parent, const std::string& text) {
  Entity& e = sc.create("Text", &parent);
  e.add<Rect>().fill_parent(20);
  Label& l = e.add<Label>(text);
  l.font_size = 60;
  return e;
}

// 1280×720 shows the 1920×1080 layout at two thirds: canvas point p is pixel p·2/3.
glm::ivec2 px(glm::vec2 canvas) { return glm::ivec2(canvas * (2.0f / 3.0f)); }

TEST(GlCanvas, PanelWithLabelDrawsItsColourAndLegibleText) {
  GlWorld w;
  w.load_ui([](Scene& sc, Entity& root) {
    Entity& p = panel(sc, root, "Welcome", {360, 240}, {1200, 600});
    label(sc, p, "Welcome, driver!");
  });
  w.draw();
  // The panel's corner is clear of text and shows its colour exactly.
  expect_colour(w.region(px({380, 260}), px({480, 320})).mean, kPanel);
  // Across the middle the text makes light strokes on the panel.
  auto text = w.region(px({500, 480}), px({1420, 600}));
  EXPECT_GT(text.spread, 0.08f);
  EXPECT_GT(text.mean.r, kPanel.r + 0.03f);
  // Outside the panel nothing is drawn.
  expect_colour(w.region(px({40, 40}), px({300, 200})).mean, kClear);
}

TEST(GlCanvas, TextStaysSharpWhenTheWindowGrows) {
  // Glyphs are rendered at the size they land on screen: at twice the
  // window size the text covers the same share and is no blurrier.
  auto edge_pixels = [](glm::ivec2 size) {
    GlWorld w(size);
    w.load_ui([](Scene& sc, Entity& root) {
      Entity& p = panel(sc, root, "P", {0, 0}, {1920, 1080}, {0, 0, 0});
      label(sc, p, "Sharp text");
    });
    w.draw();
    int hard = 0, soft = 0;
    for (int y = 0; y < w.size().y; ++y)
      for (int x = 0; x < w.size().x; ++x) {
        float g = w.at(x, y).g;
        if (g > 0.9f)
          ++hard;
        else if (g > 0.1f)
          ++soft;
      }
    return float(soft) / float(std::max(hard, 1));
  };
  float small = edge_pixels({960, 540}), large = edge_pixels({1920, 1080});
  EXPECT_LT(large, small);  // relatively fewer grey edge pixels when larger
}

TEST(GlCanvas, PortraitWindowHasTheSwappedSizeAndAnUprightLayout) {
  GlWorld w({720, 1280});
  w.load_ui([](Scene& sc, Entity& root) {
    // Anchored to the top edge of a 1080×1920 portrait layout.
    Entity& e = sc.create("Top", &root);
    e.add<Rect>().place({0.5f, 1}, {0, 0}, {1080, 200});
    e.add<Image>().colour = glm::vec4(kPanel, 1);
  });
  w.draw();
  EXPECT_EQ(w.pixels.size(), size_t(720 * 1280 * 4));
  EXPECT_EQ(w.canvas.orientation(), engine::Canvas::Orientation::Portrait);
  // 720 / 1080 = 2/3 again: the bar fills the top 133 pixels of 1280.
  expect_colour(w.region({10, 1160}, {710, 1270}).mean, kPanel);
  expect_colour(w.region({10, 600}, {710, 700}).mean, kClear);
}

// Each case: what happens to a panel drawn over a white one, and the colour
// its middle then shows.
struct Case {
  const char* name;
  std::function<void(Scene&, Entity& panel)> change;
  glm::vec3 expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class GlPanelCases : public ::testing::TestWithParam<Case> {};

TEST_P(GlPanelCases, MiddleShows) {
  GlWorld w;
  const Case& c = GetParam();
  w.load_ui([&](Scene& sc, Entity& root) {
    panel(sc, root, "Under", {0, 0}, {1920, 1080}, glm::vec3(1));
    Entity& p = panel(sc, root, "Over", {660, 340}, {600, 400}, kPanel);
    c.change(sc, p);
  });
  w.draw();
  expect_colour(w.region(px({900, 500}), px({1020, 580})).mean, c.expected, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, GlPanelCases,
    ::testing::Values(
        Case{"Shown", [](Scene&, Entity&) {}, kPanel},
        Case{"Hidden", [](Scene&, Entity& p) { p.set_shown(false); }, glm::vec3(1)},
        Case{"HalfOpaqueGroup", [](Scene&, Entity& p) { p.add<engine::Group>().set_opacity(0.5f); },
             (kPanel + glm::vec3(1)) * 0.5f},
        Case{"ClearColour", [](Scene&, Entity& p) { p.get<Image>()->colour.a = 0.0f; },
             glm::vec3(1)},
        Case{"DisabledButton",
             [](Scene&, Entity& p) { p.add<engine::Button>().set_interactable(false); },
             // Greyed (×0.75) and half faded over white.
             kPanel * 0.75f * 0.5f + glm::vec3(0.5f)},
        Case{"HalfFilledAcross",
             [](Scene&, Entity& p) {
               Image& im = *p.get<Image>();
               im.fill_method = Image::FillMethod::Horizontal;
               im.set_fill(0.3f);  // the filled part ends left of the middle
             },
             glm::vec3(1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlCanvas, PressedButtonDarkens) {
  GlWorld w;
  engine::Button* b = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& p = panel(sc, root, "Buy", {660, 340}, {600, 400}, glm::vec3(1));
    b = &p.add<engine::Button>();
  });
  w.draw();
  glm::vec3 normal = w.region(px({900, 500}), px({1020, 580})).mean;
  b->press_began();
  w.draw();
  glm::vec3 pressed = w.region(px({900, 500}), px({1020, 580})).mean;
  expect_colour(normal, glm::vec3(1));
  EXPECT_LT(pressed.r, 0.85f);
}

TEST(GlCanvas, ScrollViewportClipsItsContent) {
  GlWorld w;
  w.load_ui([](Scene& sc, Entity& root) {
    Entity& view = GlWorld::box(sc, root, "View", {660, 340}, {600, 400});
    view.get<Rect>()->clips_children = true;
    // Content far wider than the view, running off its right edge.
    panel(sc, view, "Content", {0, 0}, {1800, 400}, kPanel);
  });
  w.draw();
  expect_colour(w.region(px({700, 400}), px({1200, 700})).mean, kPanel);
  expect_colour(w.region(px({1300, 400}), px({1800, 700})).mean, kClear);
}

}  // namespace
