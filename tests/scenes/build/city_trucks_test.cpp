#include "scenes/build/city_trucks.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "scenes/build/truck_parts.h"
#include "tests/support/test_world.h"

using testing_support::TestWorld;

namespace {

// The opaque body box of a model (a direct child) that holds a point, if any.
const engine::Entity* solid_around(const engine::Entity& model, glm::vec3 point) {
  for (const engine::Entity* e : model.children()) {
    auto* r = e->get<engine::MeshRenderer>();
    if (!r || r->mesh != engine::Primitive::box || r->material().colour().a < 0.999f) continue;
    glm::vec3 q = glm::abs(e->to_local(point));
    if (q.x < 0.5f && q.y < 0.5f && q.z < 0.5f) return e;
  }
  return nullptr;
}

// What is fitted inside a cab (the interior lights and the curtains) stands
// in the open cab, not buried in a solid box, and glass lets it be seen from
// ahead, behind and both sides: for every one of the five models.
TEST(CityTrucks, TheCabIsOpenBehindGlassSoItsLightsAndCurtainsShow) {
  for (int k = 0; k < scenes::CityTrucks::kCount; ++k) {
    SCOPED_TRACE(scenes::CityTrucks::name(k));
    TestWorld w;
    engine::Entity* model = nullptr;
    scenes::TruckParts parts;
    w.load([&](engine::Scene& sc) {
      model = &scenes::city_truck_model(sc, k);
      parts = scenes::add_truck_parts(sc, *model, scenes::CityTrucks::dims(k), "Truck");
    });
    ASSERT_NE(solid_around(*model, model->find_child("Cab")->position()), nullptr)
        << "the probe finds a solid box";

    std::vector<engine::Entity*> inside = parts.interior_lights;
    inside.insert(inside.end(), parts.curtains.begin(), parts.curtains.end());
    int probed = 0;
    for (engine::Entity* variant : inside)
      for (engine::Entity* piece : variant->children()) {
        const engine::Entity* solid = solid_around(*model, piece->position());
        EXPECT_EQ(solid, nullptr) << variant->name() << " " << piece->name() << " is inside "
                                  << (solid ? solid->name() : "");
        ++probed;
      }
    EXPECT_GT(probed, 30);

    int panes = 0;
    glm::vec3 sides_seen(0.0f);
    for (const engine::Entity* e : model->children()) {
      auto* r = e->get<engine::MeshRenderer>();
      if (!r || r->material().colour().a > 0.5f) continue;
      ++panes;
      glm::vec3 s = e->local_scale();  // a pane is thin across what it faces
      if (s.z < s.x) sides_seen.z += 1;
      if (s.x < s.z) sides_seen.x += 1;
    }
    EXPECT_GE(panes, 4) << "windscreen, back window and two side windows";
    EXPECT_GE(sides_seen.z, 2) << "front and back";
    EXPECT_GE(sides_seen.x, 2) << "left and right";
  }
}

// Each model's paint can be made its own, so the garage's colour buttons
// repaint one truck and leave the scene's shared palette alone.
TEST(CityTrucks, OwnBodyPaintTakesEveryPaintedPanelAndNothingElse) {
  TestWorld w;
  engine::Entity* model = nullptr;
  engine::MaterialPtr shared, own;
  w.load([&](engine::Scene& sc) {
    model = &scenes::city_truck_model(sc, 0);
    shared = model->find_child("Cab")->get<engine::MeshRenderer>()->material_ptr();
    own = scenes::own_body_paint(*model);
  });
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->colour(), shared->colour());
  int painted = 0;
  for (const engine::Entity* e : model->children())
    if (auto* r = e->get<engine::MeshRenderer>()) {
      EXPECT_NE(r->material_ptr(), shared) << e->name();
      if (r->material_ptr() == own) ++painted;
    }
  EXPECT_GE(painted, 6) << "the cab's shell, roof, back, pillars and hood";
  EXPECT_EQ(model->find_child("Hood")->get<engine::MeshRenderer>()->material_ptr(), own);
  EXPECT_NE(model->find_child("Grille")->get<engine::MeshRenderer>()->material_ptr(), own);
}

}  // namespace
