#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace testing_support {

// A test world with physics installed. step() runs frames of exactly one
// fixed step each.
class PhysicsWorld : public TestWorld {
 public:
  static constexpr double kStep = 0.02;
  PhysicsWorld() : physics(engine::Physics::install(rt)) {}
  void steps(int n) { frames(n, kStep); }
  void seconds(double s) { steps(static_cast<int>(s / kStep + 0.5)); }

  engine::Physics& physics;
};

// Writes every contact hook it gets as "enter:Other", "stay:Other",
// "exit:Other", "hit:Other" (collision enter) and "part:Other" (collision exit).
struct ContactJournal : engine::Behaviour {
  std::vector<std::string> lines;
  void on_trigger_enter(engine::Entity& o) override { lines.push_back("enter:" + o.name()); }
  void on_trigger_stay(engine::Entity& o) override { lines.push_back("stay:" + o.name()); }
  void on_trigger_exit(engine::Entity& o) override { lines.push_back("exit:" + o.name()); }
  void on_collision_enter(engine::Entity& o) override { lines.push_back("hit:" + o.name()); }
  void on_collision_exit(engine::Entity& o) override { lines.push_back("part:" + o.name()); }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The lines without the stays, which depend on how long something sat inside.
  std::vector<std::string> changes() const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.rfind("stay:", 0) != 0) out.push_back(l);
    return out;
  }
};

}  // namespace testing_support
