/*
 * Checks the render service and what it draws with: scene-wide settings, the choice of main
 * camera, shared materials, clip ranges, textures, colour codes, primitive meshes and the renderer
 * list. Tests that need a scene build it in the callback given to load, keep pointers to the
 * components made there, and read the service afterwards. Several run a table of cases in a loop,
 * with a message or trace naming the one that failed. The last test leans on pictures shared by
 * the whole run, so it asks two runtimes for the same names.
 */
#include "engine/render/render.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/camera.h"
#include "engine/render/colour.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/stock_textures.h"
#include "tests/support/test_world.h"

using engine::Camera;
using engine::Render;
using testing_support::TestWorld;

TEST(Render, DefaultsAreADaySkyNoFogAndPlainComponents) {
  TestWorld w;
  Render& r = Render::install(w.rt);
  Camera* cam = nullptr;
  engine::Light* sun = nullptr;
  w.load([&](engine::Scene& sc) {
    cam = &sc.create("cam").add<Camera>();
    sun = &sc.create("sun").add<engine::Light>();
  });
  EXPECT_EQ(r.sky().name(), "day");
  EXPECT_EQ(r.sky().exposure(), 1.0f);
  EXPECT_EQ(r.sky().atmosphere_thickness(), 1.0f);
  EXPECT_FALSE(r.fog().on);
  EXPECT_EQ(cam->field_of_view(), 60.0f);
  EXPECT_EQ(cam->far_clip(), 1000.0f);
  EXPECT_EQ(sun->intensity(), 1.0f);
  EXPECT_EQ(sun->shadows, engine::ShadowMode::none);
  engine::Material m;
  EXPECT_EQ(m.colour(), glm::vec4(1.0f));
  EXPECT_FALSE(m.emission());
  EXPECT_EQ(r.main_camera(), cam) << "an untagged camera serves when no main camera is tagged";
}

TEST(Render, MainCameraIsTheFirstShownEnabledTaggedOneElseTheFirstShownEnabled) {
  struct Case {
    const char* what;
    bool tagged_enabled, tagged_shown;
    const char* expect;
  };
  for (Case c : {Case{"tagged wins", true, true, "main"},
                 Case{"disabled tagged is passed over", false, true, "plain"},
                 Case{"hidden tagged is passed over", true, false, "plain"}}) {
    TestWorld w;
    Render& r = Render::install(w.rt);
    w.load([&](engine::Scene& sc) {
      // The untagged camera is created first, so in the first case "main" can win only by its tag.
      // In the other two the tagged one is ruled out by a single flag, and the choice falls back
      // to "plain".
      sc.create("plain").add<Camera>();
      auto& main = sc.create("main");
      main.set_tag("MainCamera");
      main.add<Camera>().enabled = c.tagged_enabled;
      main.set_shown(c.tagged_shown);
    });
    ASSERT_NE(r.main_camera(), nullptr) << c.what;
    EXPECT_EQ(r.main_camera()->entity().name(), c.expect) << c.what;
  }
  TestWorld none;
  Render& r = Render::install(none.rt);
  EXPECT_EQ(r.main_camera(), nullptr) << "no scene, no camera";
}

TEST(Render, SceneWideSettingsGoBackToDefaultsWhenTheSceneChanges) {
  TestWorld w;
  Render& r = Render::install(w.rt);
  w.load([&](engine::Scene&) {
    // Set while the scene is being built, these still hold after the load returns, so the reset to
    // defaults has to come before the builder runs. A reset after it would wipe what the new scene
    // chose.
    r.set_sky(engine::SkyMaterial::night());
    r.set_ambient({0.1f, 0.1f, 0.2f, 1});
    r.fog().on = true;
  });
  EXPECT_EQ(r.sky().name(), "night");
  r.sky().set_exposure(0.3f);
  // The builder sets nothing, so only defaults are read next. The 0.3 exposure was given to the
  // night sky and must not carry over to the day sky.
  w.load([](engine::Scene&) {}, "Next");
  EXPECT_EQ(r.sky().name(), "day");
  EXPECT_EQ(r.sky().exposure(), 1.0f);
  EXPECT_EQ(r.ambient(), glm::vec4(0.4f, 0.42f, 0.45f, 1.0f));
  EXPECT_FALSE(r.fog().on);
  r.set_sky(nullptr);
  EXPECT_THROW(r.sky(), engine::MissingReference);
}

TEST(Render, MaterialsAreSharedBetweenRenderersAndAMissingOneIsAFault) {
  TestWorld w;
  Render& r = Render::install(w.rt);
  auto paint = std::make_shared<engine::Material>("paint");
  engine::MeshRenderer *body = nullptr, *hood = nullptr, *bare = nullptr;
  w.load([&](engine::Scene& sc) {
    body = &sc.create("body").add<engine::MeshRenderer>(engine::Primitive::box, paint);
    hood = &sc.create("hood").add<engine::MeshRenderer>(engine::Primitive::box, paint);
    bare = &sc.create("bare").add<engine::MeshRenderer>();
  });
  uint64_t before = paint->version();
  // Set through one renderer and read through the other, which works only if both hold the same
  // material object. The version is compared as greater, not as one more, so a change may raise it
  // by any amount.
  body->material().set_colour({1, 0, 0, 1});
  EXPECT_EQ(hood->material().colour(), glm::vec4(1, 0, 0, 1));
  EXPECT_GT(paint->version(), before);
  auto livery = r.textures().get("livery_flames");
  paint->set_texture(livery);
  paint->set_emission_texture(livery);
  paint->set_emission(true);
  EXPECT_EQ(hood->describe(),
            "mesh box 'paint' #FF0000 texture 'livery_flames' emission #FFFFFF 'livery_flames'");
  EXPECT_THROW(bare->material(), engine::MissingReference);
  hood->entity().set_shown(false);
  EXPECT_EQ(r.renderers().size(), 2u) << "hidden renderers are not drawn";
}

TEST(Render, CameraClipRangeStaysUsableAndScreenProjectionIsLeftHanded) {
  TestWorld w;
  Camera* cam = nullptr;
  w.load([&](engine::Scene& sc) { cam = &sc.create("cam").add<Camera>(); });
  struct Case {
    float near_in, far_in, near_kept, far_kept;
  };
  // Near is kept at 0.01 or more, and far at least 0.01 beyond near: near 0.3 with far 0.1 keeps
  // 0.31, and near 5 with far 2 keeps 5.01. One camera runs through all the cases, so each near
  // value is set while the far of the case before is still in place.
  for (Case c : {Case{0.3f, 450, 0.3f, 450},
                 {0.3f, 0.1f, 0.3f, 0.31f},
                 {-1, 200, 0.01f, 200},
                 {5, 2, 5, 5.01f}}) {
    cam->set_near_clip(c.near_in);
    cam->set_far_clip(c.far_in);
    EXPECT_FLOAT_EQ(cam->near_clip(), c.near_kept);
    EXPECT_FLOAT_EQ(cam->far_clip(), c.far_kept);
  }
  cam->set_near_clip(0.3f);
  cam->set_far_clip(1000);
  glm::vec2 screen(1280, 720);
  glm::vec3 ahead = cam->world_to_screen({0, 0, 10}, screen);
  EXPECT_NEAR(ahead.x, 640, 0.5);
  EXPECT_NEAR(ahead.y, 360, 0.5);
  EXPECT_GT(ahead.z, 0) << "in front";
  EXPECT_GT(cam->world_to_screen({2, 0, 10}, screen).x, 640) << "+X is to the right";
  EXPECT_GT(cam->world_to_screen({0, 2, 10}, screen).y, 360) << "+Y is up";
  cam->entity().set_euler({0, 90, 0});  // now facing +X
  EXPECT_NEAR(cam->world_to_screen({10, 0, 0}, screen).x, 640, 0.5);
  EXPECT_GT(cam->world_to_screen({10, 0, -2}, screen).x, 640) << "a right turn: -Z is on the right";
}

TEST(Render, StockTexturesAreDistinctDeterministicPictures) {
  engine::TextureLibrary a, b;
  engine::StockTextures::add_to(a);
  engine::StockTextures::add_to(b);
  std::set<std::vector<uint8_t>> seen;
  for (const auto& name : engine::StockTextures::names()) {
    auto t = a.get(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(t->name(), name);
    EXPECT_EQ(t->pixels().size(), static_cast<size_t>(t->width() * t->height() * 4));
    EXPECT_TRUE(seen.insert(t->pixels()).second) << "same picture as another texture";
    EXPECT_EQ(t->pixels(), b.get(name)->pixels()) << "made the same way each time";
  }
  for (const auto& name : engine::StockTextures::livery_names()) {
    auto t = a.get(name);
    std::set<uint32_t> colours;
    // Packs red, green and blue into one number, so 255, 128, 0 becomes 0xFF8000. Alpha is left
    // out, so a picture that varies only in alpha would count as one colour.
    for (size_t i = 0; i < t->pixels().size(); i += 4)
      colours.insert(static_cast<uint32_t>(t->pixels()[i]) << 16 | t->pixels()[i + 1] << 8 |
                     t->pixels()[i + 2]);
    EXPECT_GE(colours.size(), 2u) << name << " is a pattern, not a flat colour";
    EXPECT_EQ(t->width(), 256);
  }
  EXPECT_THROW(a.get("no_such_texture"), engine::MissingReference);
}

// Once on the GPU a painted texture's pixels go; read again, its recipe
// paints the same ones. One made without a recipe has no other copy and keeps them.
TEST(Render, APaintedTextureLetsItsPixelsGoAndPaintsThemAgainWhenRead) {
  int paintings = 0;
  auto t = engine::Texture::painted([&paintings] {
    ++paintings;
    engine::Texture out("halves", 8, 4);
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y) out.set(x, y, {1, 0, 0, 1});
    return out;
  });
  const std::vector<uint8_t> first = t->pixels();
  t->let_pixels_go();
  EXPECT_FALSE(t->holds_pixels());
  EXPECT_EQ(paintings, 1) << "painted again only when read";
  // This read causes the second painting; pixels() then finds them held again, which is why the
  // count ends at 2 and not 3.
  EXPECT_EQ(t->pixel(0, 0), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(t->pixels(), first);
  EXPECT_EQ(paintings, 2);

  auto kept = std::make_shared<engine::Texture>("plain", 2, 2);
  kept->set(1, 1, {0, 0, 1, 1});
  kept->let_pixels_go();
  EXPECT_TRUE(kept->holds_pixels());
  EXPECT_EQ(kept->pixel(1, 1), glm::u8vec4(0, 0, 255, 255));
}

TEST(Render, HtmlColourCodesParseOrAreRefused) {
  struct Case {
    const char* text;
    bool ok;
    glm::vec4 colour;
  };
  // Three digits are each doubled, so f00 reads as FF0000. Eight digits end in alpha, so 80 gives
  // 128 / 255 and 00 a fully clear green; without alpha digits it is 1. For refused texts only the
  // lack of a value is checked, and the colour in the table is not used.
  for (Case c : {Case{"#FF0000", true, {1, 0, 0, 1}},
                 {"#f00", true, {1, 0, 0, 1}},
                 {"#00FF0000", true, {0, 1, 0, 0}},
                 {"#0000ff80", true, {0, 0, 1, 128 / 255.0f}},
                 {"Yellow", true, {1, 1, 0, 1}},
                 {"FF0000", false, {}},
                 {"#GG0000", false, {}},
                 {"#12345", false, {}},
                 {"", false, {}},
                 {"#", false, {}}}) {
    auto got = engine::Colour::parse_html(c.text);
    ASSERT_EQ(got.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(*got, c.colour) << c.text;
    }
  }
  // 0.5 * 255 is 127.5, which has to round up to 128, written 80; alpha is left out of the text.
  EXPECT_EQ(engine::Colour::hex(glm::vec4(1, 0.5f, 0, 1)), "#FF8000");
}

TEST(Render, PrimitiveMeshesAreClosedUnitShapesFacingOutward) {
  using engine::Primitive;
  for (Primitive p : {Primitive::box, Primitive::plane, Primitive::cylinder, Primitive::wheel,
                      Primitive::sphere, Primitive::cone}) {
    const auto& m = engine::PrimitiveMeshes::get(p);
    SCOPED_TRACE(engine::primitive_name(p));
    ASSERT_GT(m.triangle_count(), 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    // Half the diagonal of a unit cube is sqrt(0.75), about 0.86603, so a corner at 0.5 on each
    // axis just fits under this bound.
    for (glm::vec3 v : m.positions) EXPECT_LE(glm::length(glm::max(glm::abs(v), 0.0f)), 0.8661f);
    for (glm::vec3 n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                c = m.positions[m.indices[t + 2]];
      // The corner normals are summed without scaling, because only the side of the triangle they
      // point to matters. The corner order a, b, c has to give a cross product on that same side:
      // a flipped triangle gives a negative result and one without area gives 0, and both fail.
      glm::vec3 n =
          m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
      EXPECT_GT(glm::dot(glm::cross(b - a, c - a), n), 0) << "triangle " << t / 3;
    }
  }
}

// The scene keeps the renderers it draws as they come, go, show and hide:
// in scene order whatever order that happened in, and without a destroyed one.
TEST(Render, RendererListFollowsShowHideAddAndDestroyInSceneOrder) {
  TestWorld w;
  Render& r = Render::install(w.rt);
  std::vector<engine::Entity*> e;
  w.load([&](engine::Scene& sc) {
    for (const char* name : {"a", "b", "c", "d"}) {
      e.push_back(&sc.create(name));
      if (e.size() != 3) e.back()->add<engine::MeshRenderer>();
    }
  });
  auto names = [&] {
    std::string out;
    for (auto* m : r.renderers()) out += m->entity().name();
    return out;
  };
  EXPECT_EQ(names(), "abd");
  // Hidden as a then b, shown again as b then a: a list that appended on show would read "dba", so
  // "abd" proves that the place comes from the scene order.
  e[0]->set_shown(false);
  e[1]->set_shown(false);
  EXPECT_EQ(names(), "d");
  e[1]->set_shown(true);
  e[0]->set_shown(true);
  EXPECT_EQ(names(), "abd");
  e[2]->add<engine::MeshRenderer>();  // taken in with the next frame
  w.frames(1);
  EXPECT_EQ(names(), "abcd");
  // Destruction itself waits for the end of a frame, but the list has to drop the renderer at
  // once. The pointer e[1] is not used after this, as the next frame carries the destruction out.
  e[1]->destroy();
  EXPECT_EQ(names(), "acd") << "a renderer being destroyed is not drawn";
  w.frames(1);
  EXPECT_EQ(names(), "acd");
  // Written straight to the field, and the list follows with no frame in between.
  e[3]->get<engine::MeshRenderer>()->enabled = false;
  EXPECT_EQ(names(), "ac");
}

// Stock textures are painted once per run, whichever runtime asks first, and
// the worker painting them ahead hands out the very same pictures.
TEST(Render, StockTexturesArePaintedOncePerRunAndShared) {
  TestWorld a, b;
  Render& ra = Render::install(a.rt);
  Render& rb = Render::install(b.rt);
  for (const auto& name : engine::StockTextures::names()) {
    auto t = ra.textures().get(name);
    // Pointers are compared, so both runtimes have to hold the very same object, not equal copies.
    EXPECT_EQ(t, rb.textures().get(name)) << name;
    EXPECT_EQ(t, engine::StockTextures::painted(name)) << name;
  }
  EXPECT_EQ(engine::StockTextures::painted("no such texture"), nullptr);
}
