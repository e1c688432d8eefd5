#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh_grid.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/render.h"
#include "engine/runtime/scene.h"
#include "tests/support/test_world.h"

using engine::Entity;
using engine::Frustum;
using engine::MeshRenderer;
using engine::Primitive;
using testing_support::TestWorld;

namespace {

float mesh_reach(Primitive p) {
  float r = 0;
  for (glm::vec3 v : engine::PrimitiveMeshes::get(p).positions) r = std::max(r, glm::length(v));
  return r;
}

// A town of boxes over 600 m square, halls nearly a cell wide, rigs of parts that drive about, a
// ground, a long road and a sea that reach over many cells, a few skyline
// towers, and some of it hidden.
struct Town {
  TestWorld w;
  engine::Render& render = w.rt.service<engine::Render>();
  std::vector<Entity*> boxes, rigs, towers;
  Entity *ground = nullptr, *road = nullptr, *sea = nullptr, *quarter = nullptr;

  Town() {
    w.load([&](engine::Scene& s) {
      auto paint = std::make_shared<engine::Material>("paint", glm::vec4(1));
      auto shape = [&](Entity* parent, const char* name, Primitive p, glm::vec3 at,
                       glm::vec3 size) -> Entity& {
        Entity& e = s.create(name, parent);
        e.set_local_position(at);
        e.set_local_scale(size);
        e.add<MeshRenderer>(p, paint);
        return e;
      };
      quarter = &s.create("Quarter");
      quarter->set_local_position({150, 0, 150});
      for (int i = 0; i < 400; ++i) {
        glm::vec3 at(-300.0f + 30.0f * static_cast<float>(i % 20), 1.0f,
                     -300.0f + 30.0f * static_cast<float>(i / 20));
        Entity* parent = i % 7 == 0 ? quarter : nullptr;
        if (parent) at -= parent->local_position();
        boxes.push_back(&shape(parent, "Box", i % 3 ? Primitive::box : Primitive::cylinder, at,
                               glm::vec3(1.0f + static_cast<float>(i % 5))));
      }
      // Halls reaching nearly a cell, standing by the cells' edges.
      for (int i = 0; i < 60; ++i)
        shape(nullptr, "Hall", Primitive::box,
              {-320.0f + 31.0f + 64.0f * static_cast<float>(i % 10), 17.0f,
               -320.0f + 0.5f + 112.0f * static_cast<float>(i / 10)},
              {34, 34, 34});
      for (int i = 0; i < 6; ++i) {
        Entity& rig = s.create("Rig");
        rig.set_local_position({-200.0f + 80.0f * static_cast<float>(i), 0, 0});
        for (int p = 0; p < 4; ++p) {
          Entity& arm = shape(&rig, "Arm", Primitive::box, {0, 1, 2.0f * p}, {1, 1, 1});
          shape(&arm, "Wheel", Primitive::wheel, {1, 0, 0}, {0.5f, 0.5f, 0.5f});
        }
        rigs.push_back(&rig);
      }
      ground = &shape(nullptr, "Ground", Primitive::plane, {0, 0, 0}, {80, 1, 80});
      road = &shape(nullptr, "Road", Primitive::box, {0, 0.05f, 100}, {600, 0.1f, 8});
      sea = &shape(nullptr, "Sea", Primitive::plane, {0, -1, 2000}, {300, 1, 100});
      for (int i = 0; i < 3; ++i) {
        Entity& t = shape(nullptr, "Tower", Primitive::box,
                          {-900.0f + 900.0f * static_cast<float>(i), 40, 1200}, {10, 80, 10});
        t.get<MeshRenderer>()->set_skyline(true);
        towers.push_back(&t);
      }
      boxes[5]->set_shown(false);
      rigs[2]->set_shown(false);
    });
    w.frames(1);
  }

  struct View {
    const char* name;
    glm::mat4 view_projection;
    bool skyline_only = false;
  };
  static std::vector<View> views() {
    auto eye = [](glm::vec3 at, glm::vec3 to, float fov, float far) {
      return glm::perspectiveLH_NO(glm::radians(fov), 16.0f / 9.0f, 0.3f, far) *
             glm::lookAtLH(at, to, glm::vec3(0, 1, 0));
    };
    return {
        {"street level, looking north", eye({0, 2, -250}, {0, 2, 0}, 60, 300)},
        {"high over the town, looking down", eye({50, 400, 50}, {60, 0, 61}, 50, 600)},
        {"upright phone, sideways", eye({-280, 1.5f, 120}, {0, 1.5f, 100}, 80, 150)},
        {"a narrow look past the edge", eye({320, 5, 0}, {400, 5, 0}, 20, 500)},
        {"the sun's map",
         glm::orthoLH_NO(-60.0f, 60.0f, -40.0f, 40.0f, -200.0f, 200.0f) *
             glm::lookAtLH(glm::vec3(10, 0, -10), glm::vec3(10.3f, -1, -9.6f), glm::vec3(0, 1, 0))},
        {"the skyline camera", eye({0, 2, -250}, {0, 2, 0}, 60, 2400), true},
    };
  }

  // What the grid hands out for a view, and what a walk of every shown
  // renderer takes in: exactly (as the painter tests), and loosely.
  struct Found {
    std::set<MeshRenderer*> grid, exact, loose;
  };
  Found look(const View& v) {
    Frustum f = Frustum::of(v.view_projection);
    engine::MeshGrid& grid = render.mesh_grid();
    std::vector<MeshRenderer*> out;
    grid.begin_round();
    grid.look(f, v.skyline_only, out);
    Found r{{out.begin(), out.end()}, {}, {}};
    EXPECT_EQ(r.grid.size(), out.size()) << "each handed out once";
    for (MeshRenderer* m : render.renderers()) {
      if (v.skyline_only && !m->skyline()) continue;
      const glm::mat4& model = m->entity().world_matrix();
      float reach = engine::world_reach(mesh_reach(m->mesh), model);
      if (!f.misses(glm::vec3(model[3]), reach)) r.exact.insert(m);
      if (!f.misses(glm::vec3(model[3]), reach * 1.02f + 0.02f)) r.loose.insert(m);
    }
    return r;
  }
  void expect_as_a_walk(const char* when) {
    SCOPED_TRACE(when);
    size_t found = 0;
    for (const View& v : views()) {
      SCOPED_TRACE(v.name);
      Found r = look(v);
      for (MeshRenderer* m : r.exact) EXPECT_TRUE(r.grid.count(m)) << m->entity().name();
      for (MeshRenderer* m : r.grid) EXPECT_TRUE(r.loose.count(m)) << m->entity().name();
      found += r.exact.size();
    }
    EXPECT_GT(found, 50u) << "the views see something";
  }
};

}  // namespace

// The grid hands a view what a walk of every shown renderer would, from the
// street, from above, past the town's edge, for the sun's map and for the
// skyline camera, also after things move, hide, show, change parents, come
// and go: big things reaching over many cells included.
TEST(MeshGrid, HandsEachViewWhatAWalkOfEveryRendererWould) {
  Town t;
  t.expect_as_a_walk("as built");
  EXPECT_EQ(t.render.mesh_grid().size(), t.render.renderers().size());

  for (int f = 0; f < 3; ++f) {
    for (size_t i = 0; i < t.rigs.size(); ++i)
      t.rigs[i]->set_local_position(t.rigs[i]->local_position() +
                                    glm::vec3(37.0f * static_cast<float>(i + 1), 0, 45.0f));
    t.rigs[0]->child(1).set_local_euler({0, 30.0f * static_cast<float>(f + 1), 0});
    t.w.frames(1);
  }
  t.quarter->set_local_position({-100, 0, 40});
  t.boxes[3]->set_local_position({250, 1, 250});
  t.road->set_local_scale({20, 0.1f, 8});  // no longer big
  t.expect_as_a_walk("after moving");

  t.rigs[2]->set_shown(true);
  t.boxes[5]->set_shown(true);
  t.boxes[6]->set_shown(false);
  t.quarter->set_shown(false);
  t.boxes[9]->set_parent(t.rigs[1], false);
  t.boxes[12]->destroy();
  t.towers[0]->get<MeshRenderer>()->set_skyline(false);
  t.w.rt.scene().create("Late").add<MeshRenderer>(
      Primitive::sphere, std::make_shared<engine::Material>("m", glm::vec4(1)));
  t.w.frames(1);
  t.rigs[1]->set_local_position({0, 0, -240});
  t.expect_as_a_walk("after showing, hiding, parenting, destroying and adding");
  EXPECT_EQ(t.render.mesh_grid().size(), t.render.renderers().size());

  t.quarter->set_shown(true);
  t.expect_as_a_walk("with the quarter back");
  EXPECT_EQ(t.render.mesh_grid().size(), t.render.renderers().size());

  // Strays far out, or nowhere at all, are kept with the big things: seen
  // where a view takes them in, and the grid stays the town's size.
  const size_t town = t.render.mesh_grid().bytes();
  t.boxes[20]->set_local_position({90000, 1, -90000});
  t.boxes[21]->set_local_position({std::nanf(""), 1, 0});
  t.rigs[3]->set_local_position({-1e12f, 0, 1e12f});
  t.expect_as_a_walk("with strays");
  EXPECT_LT(t.render.mesh_grid().bytes(), town + 4096);
}

// A view sees a few cells, not the town: what it tests is far fewer than
// what is shown.
TEST(MeshGrid, AViewTestsOnlyWhatItsCellsHold) {
  Town t;
  engine::MeshGrid& grid = t.render.mesh_grid();
  std::vector<MeshRenderer*> out;
  grid.begin_round();
  grid.look(Frustum::of(Town::views()[2].view_projection), false, out);
  EXPECT_FALSE(out.empty());
  EXPECT_LT(grid.tested(), t.render.renderers().size() / 4);
}
