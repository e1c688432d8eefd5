#include "engine/render/gl/renderer_quality.h"

#include <gtest/gtest.h>

namespace {

using engine::QualityLevel;
using engine::RendererQuality;

TEST(RendererQuality, SoftwareRenderersAreToldByTheirName) {
  struct Case {
    const char* renderer;
    bool software;
  };
  for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                 Case{"Google SwiftShader", true}, Case{"Mesa Intel(R) UHD Graphics 620", false},
                 Case{"", false}}) {
    EXPECT_EQ(RendererQuality::software(c.renderer), c.software) << c.renderer;
  }
  EXPECT_LT(RendererQuality::ceiling(true), RendererQuality::ceiling(false));
  EXPECT_EQ(RendererQuality::ceiling(false), static_cast<int>(QualityLevel::table().size()) - 1);
}

// The level memory chose is held to the ceiling part by part; below it, it is
// left as it is, so the memory rules still choose among what the renderer carries.
TEST(RendererQuality, ChosenLevelIsHeldToTheCeilingPartByPart) {
  const auto& table = QualityLevel::table();
  const QualityLevel& top = table.back();
  const QualityLevel& low = table[1];
  QualityLevel held = RendererQuality::hold(top, low);
  EXPECT_EQ(held.name, top.name);
  EXPECT_EQ(held.max_shadows, low.max_shadows);
  EXPECT_EQ(held.shadow_resolution, low.shadow_resolution);
  EXPECT_EQ(held.shadow_distance, low.shadow_distance);
  EXPECT_EQ(held.pixel_lights, low.pixel_lights);
  EXPECT_EQ(held.render_scale, low.render_scale);
  EXPECT_EQ(held.anti_aliasing, low.anti_aliasing);
  EXPECT_EQ(held.texture_divisor, low.texture_divisor);
  QualityLevel lowest = RendererQuality::hold(table[0], low);
  EXPECT_EQ(lowest.render_scale, table[0].render_scale);
  EXPECT_EQ(lowest.texture_divisor, table[0].texture_divisor);
}

}  // namespace
