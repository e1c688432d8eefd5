#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "tests/support/gl_world.h"

namespace {

using engine::Entity;
using engine::Primitive;
using engine::Scene;
using testing_support::GlWorld;

// A small 3D fixture: a camera at the origin looking along +Z, the day sky,
// a sun, and whatever the case adds.
struct World3d : GlWorld {
  explicit World3d(bool gles = false) : GlWorld({1280, 720}, gles) {}
  engine::Render& render = rt.service<engine::Render>();
  engine::Camera* camera = nullptr;
  engine::Light* sun = nullptr;

  void load_3d(const std::function<void(Scene&)>& build) {
    load([&](Scene& s) {
      render.set_sky(engine::SkyMaterial::day());
      render.set_ambient({0.3f, 0.3f, 0.3f, 1});
      Entity& cam = s.create("Camera");
      camera = &cam.add<engine::Camera>();
      camera->set_far_clip(100);
      Entity& light = s.create("Sun");
      light.look_at({0.2f, -1.0f, 0.3f});  // from above, a little behind the camera
      sun = &light.add<engine::Light>();
      build(s);
    });
  }
  Entity& mesh(Scene& s, Primitive p, glm::vec3 at, glm::vec3 scale, glm::vec4 colour) {
    Entity& e = s.create("Mesh");
    e.set_position(at);
    e.set_local_scale(scale);
    e.add<engine::MeshRenderer>(p, std::make_shared<engine::Material>("m", colour));
    return e;
  }
  glm::vec3 centre() const { return region(size() / 2 - 4, size() / 2 + 4).mean; }
};

float brightness(glm::vec3 c) { return (c.r + c.g + c.b) / 3.0f; }

class GlDialects : public ::testing::TestWithParam<bool> {};

// The same shaders on desktop GL and on GL ES 3.0, as a phone runs them.
TEST_P(GlDialects, LitBoxShowsItsColourAgainstTheSky) {
  World3d w(GetParam());
  EXPECT_EQ(w.window->es(), GetParam());
  w.load_3d([&](Scene& s) {
    w.mesh(s, Primitive::box, {0, 0, 6}, glm::vec3(2), {0.9f, 0.1f, 0.1f, 1});
  });
  w.draw();
  glm::vec3 c = w.centre();
  EXPECT_GT(c.r, 0.3f);
  EXPECT_LT(c.g, 0.2f);
  EXPECT_LT(c.b, 0.2f);
  // Beside the box: the sky, bluer than it is red.
  glm::vec3 sky = w.region({20, w.size().y - 40}, {60, w.size().y - 20}).mean;
  EXPECT_GT(sky.b, sky.r);
}

INSTANTIATE_TEST_SUITE_P(GlScene, GlDialects, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GlEs3" : "DesktopGl"; });

TEST(GlScene, ThingsFadeIntoTheSkyTowardTheFarClippingDistance) {
  auto seen = [](float distance) {
    World3d w;
    w.load_3d([&](Scene& s) {
      // Scaled with distance so it fills the same part of the view.
      w.mesh(s, Primitive::box, {0, 0, distance}, glm::vec3(distance * 0.3f),
             {0.1f, 0.1f, 0.1f, 1});
    });
    w.draw();
    return w.centre();
  };
  World3d sky_only;
  sky_only.load_3d([](Scene&) {});
  sky_only.draw();
  glm::vec3 sky = sky_only.centre();
  float near = glm::length(seen(20) - sky), far = glm::length(seen(90) - sky);
  EXPECT_GT(near, 0.3f);        // a dark box stands out close by
  EXPECT_LT(far, near * 0.5f);  // near the far clip it is mostly haze
}

// A skyline camera under the short view draws the things marked as skyline
// beyond its reach, and nothing else; what the view draws covers them.
TEST(GlScene, ASkylineCameraShowsMarkedThingsBeyondTheViewsReach) {
  struct Case {
    const char* name;
    float distance;
    bool skyline;
    bool box_in_front;
    bool dark;  // the dark box shows at the centre
  };
  World3d sky_only;
  sky_only.load_3d([](Scene&) {});
  sky_only.draw();
  glm::vec3 sky = sky_only.centre();
  for (Case c : {Case{"beyond the view's reach", 300, true, false, true},
                 Case{"unmarked beyond it", 300, false, false, false},
                 Case{"in its haze, handed over", 80, true, false, true},
                 Case{"behind a near box", 300, true, true, false}}) {
    SCOPED_TRACE(c.name);
    World3d w;
    w.load_3d([&](Scene& s) {
      w.camera->clear = engine::Camera::Clear::depth_only;
      w.camera->hands_over_skyline = true;
      auto& far = s.create("Skyline").add<engine::Camera>();
      far.order = -1;
      far.skyline_only = true;
      far.set_far_clip(1000);
      Entity& e = w.mesh(s, Primitive::box, {0, 0, c.distance}, glm::vec3(c.distance * 0.3f),
                         {0.1f, 0.1f, 0.1f, 1});
      e.get<engine::MeshRenderer>()->set_skyline(c.skyline);
      if (c.box_in_front)
        w.mesh(s, Primitive::box, {0, 0, 10}, glm::vec3(2), {0.9f, 0.1f, 0.1f, 1});
    });
    w.draw();
    glm::vec3 at = w.centre();
    bool dark = glm::length(at - sky) > 0.3f && std::max({at.r, at.g, at.b}) < 0.3f;
    EXPECT_EQ(dark, c.dark) << at.r << " " << at.g << " " << at.b;
    if (c.box_in_front) {
      EXPECT_GT(at.r, 0.3f);
    }
  }
}

// The sun from above casts the box's shadow on the ground below it, if the
// light and the quality level both allow it.
struct ShadowCase {
  const char* name;
  engine::ShadowMode mode;
  int quality;
  bool shadowed;
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class GlShadows : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(GlShadows, GroundUnderTheBox) {
  const ShadowCase& c = GetParam();
  World3d w;
  w.rt.service<engine::Device>().set_quality(c.quality);
  w.load_3d([&](Scene& s) {
    w.camera->entity().set_position({0, 6, -6});
    w.camera->entity().look_at({0, 0, 6});
    w.sun->shadows = c.mode;
    w.sun->entity().look_at(w.sun->entity().position() + glm::vec3(0, -1, 0.01f));
    w.mesh(s, Primitive::plane, {0, 0, 6}, {40, 1, 40}, {0.8f, 0.8f, 0.8f, 1});
    // A slab floating to the right of the view's middle, its shadow right below it.
    w.mesh(s, Primitive::box, {3, 1.5f, 6}, {2, 0.2f, 2}, {0.8f, 0.8f, 0.8f, 1});
  });
  w.draw();
  // Ground to the left of the middle is open to the sun; the shadow falls on
  // the ground under the slab, seen just below it on screen.
  auto ground = [&](glm::vec3 at) {
    glm::vec3 p = w.camera->world_to_screen(at, glm::vec2(w.size()));
    glm::ivec2 q(p);
    return brightness(w.region(q - 3, q + 3).mean);
  };
  float open = ground({-3, 0, 6}), under = ground({3, 0, 6.9f});
  if (c.shadowed)
    EXPECT_LT(under, open * 0.8f);
  else
    EXPECT_NEAR(under, open, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Modes, GlShadows,
                         ::testing::Values(ShadowCase{"Hard", engine::ShadowMode::hard, 2, true},
                                           ShadowCase{"Soft", engine::ShadowMode::soft, 3, true},
                                           ShadowCase{"None", engine::ShadowMode::none, 3, false},
                                           ShadowCase{"LowQuality", engine::ShadowMode::soft, 0,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the sun and the casters keep still the shadow map is kept; a caster
// that moves is drawn again, its shadow with it.
TEST(GlScene, ShadowMapIsKeptUntilACasterMoves) {
  World3d w;
  w.rt.service<engine::Device>().set_quality(2);
  Entity* slab = nullptr;
  w.load_3d([&](Scene& s) {
    w.camera->entity().set_position({0, 6, -6});
    w.camera->entity().look_at({0, 0, 6});
    w.sun->shadows = engine::ShadowMode::hard;
    w.sun->entity().look_at(w.sun->entity().position() + glm::vec3(0, -1, 0.01f));
    w.mesh(s, Primitive::plane, {0, 0, 6}, {40, 1, 40}, {0.8f, 0.8f, 0.8f, 1});
    slab = &w.mesh(s, Primitive::box, {3, 1.5f, 6}, {2, 0.2f, 2}, {0.8f, 0.8f, 0.8f, 1});
  });
  auto ground = [&](glm::vec3 at) {
    glm::ivec2 q(w.camera->world_to_screen(at, glm::vec2(w.size())));
    return brightness(w.region(q - 3, q + 3).mean);
  };
  w.draw();
  EXPECT_FALSE(w.renderer->stats().shadow_map_reused) << "the first frame draws it";
  w.draw();
  EXPECT_TRUE(w.renderer->stats().shadow_map_reused);
  float right = ground({3, 0, 6.9f}), left = ground({-3, 0, 6.9f});
  EXPECT_LT(right, left * 0.8f);
  slab->set_position({-3, 1.5f, 6});
  w.draw();
  EXPECT_FALSE(w.renderer->stats().shadow_map_reused);
  EXPECT_LT(ground({-3, 0, 6.9f}), ground({3, 0, 6.9f}) * 0.8f) << "the shadow moved with it";
}

TEST(GlScene, NightSkyIsDarkerThanTheDaySkyAndExposureBrightens) {
  auto sky = [](std::shared_ptr<engine::SkyMaterial> m, float exposure) {
    World3d w;
    w.load_3d([&](Scene&) {
      m->set_exposure(exposure);
      w.render.set_sky(m);
      w.camera->entity().look_at({0, 1, 1});
    });
    w.draw();
    return brightness(w.centre());
  };
  float day = sky(engine::SkyMaterial::day(), 1.0f);
  float night = sky(engine::SkyMaterial::night(), 1.0f);
  EXPECT_LT(night, day * 0.3f);
  EXPECT_GT(sky(engine::SkyMaterial::day(), 1.5f), day * 1.2f);
}

TEST(GlScene, EmissionGlowsWithoutLight) {
  auto seen = [](bool glowing) {
    World3d w;
    w.load_3d([&](Scene& s) {
      w.sun->set_intensity(0);
      w.render.set_ambient({0, 0, 0, 1});
      auto& r = *w.mesh(s, Primitive::box, {0, 0, 6}, glm::vec3(2), {0.2f, 0.2f, 0.2f, 1})
                     .get<engine::MeshRenderer>();
      r.material().set_emission(glowing);
      r.material().set_emission_colour({1, 0.8f, 0.3f, 1});
    });
    w.draw();
    return w.centre();
  };
  EXPECT_LT(brightness(seen(false)), 0.05f);
  EXPECT_GT(seen(true).r, 0.9f);
}

// A texture's painted copy goes once it is on the GPU; when the quality
// changes the texture's size it is painted again and still shows.
TEST(GlScene, ATextureDrawnAfterItsPixelsWentStillShowsThem) {
  World3d w;
  auto halves = engine::Texture::painted([] {
    engine::Texture t("halves", 64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        t.set(x, y, y < 32 ? glm::vec4(0.9f, 0.1f, 0.1f, 1) : glm::vec4(0.1f, 0.1f, 0.9f, 1));
    return t;
  });
  w.load_3d([&](Scene& s) {
    w.sun->set_intensity(0);
    w.render.set_ambient({1, 1, 1, 1});
    auto& r = *w.mesh(s, Primitive::box, {0, 0, 6}, glm::vec3(2), {1, 1, 1, 1})
                   .get<engine::MeshRenderer>();
    r.material().set_texture(halves);
  });
  auto& device = w.rt.service<engine::Device>();
  for (int level : {2, 0}) {  // the full-size texture, then a quarter of it
    SCOPED_TRACE(level);
    device.set_quality(level);
    w.draw();
    EXPECT_FALSE(halves->holds_pixels());
    glm::vec3 left = w.region({540, 330}, {610, 390}).mean;
    glm::vec3 right = w.region({670, 330}, {740, 390}).mean;
    EXPECT_GT(left.b, 0.6f);
    EXPECT_LT(left.r, 0.2f);
    EXPECT_GT(right.r, 0.6f);
    EXPECT_LT(right.b, 0.2f);
  }
}

}  // namespace

TEST(GlScene, TexturesAskedForAheadGoUpAFewAFrameOnceTheyArePainted) {
  World3d w;
  w.load_3d([](Scene&) {});
  w.frames(1);
  const size_t before = w.renderer->stats().gpu_bytes;
  std::vector<engine::TexturePtr> painted;
  w.render.upload_ahead([&painted] { return painted; });
  w.frames(1);
  EXPECT_EQ(w.renderer->stats().gpu_bytes, before) << "nothing is painted yet, nothing goes up";
  for (int i = 0; i < 5; ++i) {
    auto t = std::make_shared<engine::Texture>("ahead", 64, 64);
    t->fill({0.2f, 0.4f, 0.6f, 1});
    painted.push_back(t);
  }
  w.frames(1);
  const size_t three = w.renderer->stats().gpu_bytes - before;
  ASSERT_GT(three, 0u);
  EXPECT_EQ(three % 3, 0u);
  w.frames(2);
  EXPECT_EQ(w.renderer->stats().gpu_bytes - before, three / 3 * 5)
      << "three a frame, then the rest";
  // Unloading lets the finders go.
  w.load_3d([](Scene&) {});
  EXPECT_TRUE(w.render.uploads_ahead().empty());
}
