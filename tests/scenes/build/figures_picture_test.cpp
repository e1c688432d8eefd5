/*
 * Builds one small scene with six figures and four barriers, lets it run, then checks it both by
 * joint positions and by the colours on the drawn frame. The load callback creates everything and
 * hands pointers to the figures and their controllers out to the test. Flags are set only after
 * two frames have run, and 100 more frames carry the poses and barriers forward before the single
 * draw that the pixel checks read.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "scenes/build/barriers.h"
#include "scenes/build/figures.h"
#include "scenes/build/palette.h"
#include "scenes/build/shapes.h"
#include "tests/support/gl_world.h"

using engine::AnimController;
using engine::Entity;
using scenes::Barriers;
using scenes::Figures;
using testing_support::GlWorld;

// The figures in their poses and the barriers open and shut, drawn: each
// figure stands out from the grass behind it. (FW_TEST_PNG_DIR keeps the frame.)
TEST(FiguresPicture, FiguresAndBarriersAreDrawnInTheirPoses) {
  GlWorld w;
  std::vector<Entity*> figures;
  std::vector<AnimController*> controllers;
  Entity* door = nullptr;
  w.load([&](engine::Scene& s) {
    auto& render = w.rt.service<engine::Render>();
    render.set_sky(engine::SkyMaterial::day());
    render.set_ambient({0.4f, 0.4f, 0.4f, 1});
    scenes::Palette palette(render.textures());
    scenes::Shapes shapes(s, palette);
    Entity& cam = s.create("Camera");
    cam.set_local_position({0, 1.6f, -5.5f});
    cam.set_euler({8, 0, 0});
    cam.add<engine::Camera>().set_far_clip(200);
    Entity& sun = s.create("Sun");
    sun.look_at({0.3f, -1.0f, 0.6f});
    sun.add<engine::Light>();
    shapes.mesh(nullptr, "Ground", engine::Primitive::box, "grass", {0, -0.05f, 10},
                {60, 0.1f, 60});
    // Entry i belongs to figure i. This array ends with the callback, so the same list stands
    // again after the load, and the two must be kept in step.
    const char* flags[] = {"", "walk", "talk", "salute", "Luggage", "Putting"};
    for (int i = 0; i < 6; ++i) {
      float x = -2.5f + i * 1.0f;
      // A yaw of 0 faces +Z, so 200 degrees turns a figure to within 20 degrees of facing the
      // camera at z -5.5.
      Entity& f = Figures::figure(shapes, nullptr, "Figure" + std::to_string(i), {x, 0, 0}, 200.0f,
                                  i == 3   ? Figures::guard()
                                  : i >= 4 ? Figures::porter()
                                           : Figures::officer());
      AnimController* a = nullptr;
      if (i == 3)
        a = &Figures::guard_controller(f);
      else if (i >= 4)
        a = &Figures::porter_controller(f), Figures::luggage(shapes, f);
      else
        a = &Figures::officer_controller(f);
      if (i == 1) a->set_travel("Walk", glm::vec3(0.0f));  // walk on the spot for the picture
      // Figure 0 has an empty name, so it gets no extra flag and stays as its controller starts
      // it.
      if (*flags[i]) a->add_flag(flags[i]);
      figures.push_back(&f);
      controllers.push_back(a);
    }
    Barriers::toll_barrier(shapes, nullptr, "Toll", {-4, 0, 6}, 0.0f);
    Barriers::crossing_barrier(shapes, nullptr, "Crossing", {0.5f, 0, 8}, 0.0f, 5.0f);
    door = &Barriers::gate_door(shapes, nullptr, "GateDoor", {-6, 0, 12}, 0.0f, 3.0f);
    Barriers::sliding_gate(shapes, nullptr, "SlidingGate", {1, 0, 14}, 0.0f, 5.0f);
  });
  const char* flags[] = {"", "walk", "talk", "salute", "Luggage", "Putting"};
  ASSERT_EQ(controllers.size(), 6u) << w.log().lines().back();
  w.frames(2);
  for (int i = 1; i < 6; ++i) controllers[static_cast<size_t>(i)]->set_flag(flags[i], true);
  w.rt.scene().find("Toll")->get<AnimController>()->set_flag("AnimOn", true);
  w.rt.scene().find("SlidingGate")->get<AnimController>()->set_flag("open", true);
  // The door is moved by a clip player that is switched on, not by a controller flag.
  door->get<engine::ClipPlayer>()->set_enabled(true);
  w.frames(100);
  w.draw();
  EXPECT_NEAR(w.rt.scene().find("Toll")->find_child("ArmPivot")->local_euler().z, 80.0f, 0.5f);
  // The panel is caught in mid-slide: 100 frames at 60 a second are 1.67 s, which is 0.56 of 3 s,
  // so it has gone about 2.78 of its 5 units towards -x.
  EXPECT_NEAR(w.rt.scene().find("SlidingGate")->find_child("Panel")->local_position().x,
              -5.0f * (100.0f / 60) / 3, 0.01f);
  // Each figure's torso is drawn in its shirt, not the grass or sky behind.
  glm::vec3 grass = w.region({5, 200}, {15, 210}).mean;
  for (Entity* f : figures) {
    glm::vec3 p = f->find_child("TorsoBox")->position();
    auto* cam = w.rt.scene().find("Camera")->get<engine::Camera>();
    glm::vec3 sp = cam->world_to_screen(p, glm::vec2(w.size()));
    SCOPED_TRACE(f->name());
    // A torso behind the camera would give no usable pixel, so the test stops before reading one.
    ASSERT_GT(sp.z, 0.0f);
    glm::ivec2 px(static_cast<int>(sp.x), static_cast<int>(sp.y));
    // The mean of a small patch around the torso's centre keeps one odd pixel from deciding the
    // result.
    glm::vec3 c = w.region(px - 2, px + 2).mean;
    EXPECT_GT(glm::distance(c, grass), 0.1f);
  }
}
