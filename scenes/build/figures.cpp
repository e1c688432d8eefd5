#include "scenes/build/figures.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <memory>

#include "engine/anim/anim_controller.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

using engine::MotionClip;
using Clip = std::shared_ptr<MotionClip>;

// Where the joints sit in their parents (metres), standing at rest.
constexpr float kHipsY = 0.95f;
constexpr glm::vec3 kHips{0, kHipsY, 0};
constexpr glm::vec3 kTorso{0, 0.06f, 0};
constexpr glm::vec3 kHead{0, 0.56f, 0};
constexpr float kShoulderX = 0.24f;
constexpr float kShoulderY = 0.5f;
constexpr float kUpperArm = 0.29f;
constexpr float kHipX = 0.1f;
constexpr float kHipDrop = 0.05f;
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.46f;  // knee to sole
constexpr float kLeg = kThigh + kShin;

glm::quat E(float pitch, float yaw = 0.0f, float roll = 0.0f) {
  return engine::euler_rotation({pitch, yaw, roll});
}

// The turn that points a limb hanging down its parent's -Y along `dir`, given
// in the space of the parent's parent (`parent` is the parent's turn there).
glm::quat aim(const glm::quat& parent, glm::vec3 dir) {
  glm::vec3 local = glm::inverse(parent) * glm::normalize(dir);
  return glm::rotation(glm::vec3(0, -1, 0), local);
}

// The walk's legs and hips: one leg planted and going back under the hips
// while the other swings through. Half a stride is kWalkSpeed * kWalkCycle / 2;
// the hip swing is the angle that spans it, and the hips drop where both feet
// are down so the planted sole stays on the ground.
void walk_legs(MotionClip& c) {
  const float half_step = Figures::kWalkSpeed * Figures::kWalkCycle / 4.0f;
  const float swing = glm::degrees(std::asin(half_step / kLeg));
  const float low = kHipsY - kLeg * (1.0f - std::cos(glm::radians(swing)));
  const float T = Figures::kWalkCycle;
  const float q[] = {0.0f, 0.25f * T, 0.5f * T, 0.75f * T, T};
  const float left[] = {-swing, 0.0f, swing, 0.0f, -swing};
  const float right[] = {swing, 0.0f, -swing, 0.0f, swing};
  const float left_knee[] = {0, 0, 0, 55, 0};
  const float right_knee[] = {0, 55, 0, 0, 0};
  const float hips[] = {low, kHipsY, low, kHipsY, low};
  for (int k = 0; k < 5; ++k) {
    c.euler("UpperLegL", q[k], {left[k], 0, 0});
    c.euler("UpperLegR", q[k], {right[k], 0, 0});
    c.euler("LowerLegL", q[k], {left_knee[k], 0, 0});
    c.euler("LowerLegR", q[k], {right_knee[k], 0, 0});
    c.position("Hips", q[k], {0, hips[k], 0});
  }
}

Clip make_walk() {
  auto c = std::make_shared<MotionClip>("walk", Figures::kWalkCycle, true);
  walk_legs(*c);
  const float T = Figures::kWalkCycle;
  const float q[] = {0.0f, 0.25f * T, 0.5f * T, 0.75f * T, T};
  const float arm[] = {20, 0, -20, 0, 20};  // the left arm goes back as the left leg comes forward
  for (int k = 0; k < 5; ++k) {
    c->euler("UpperArmL", q[k], {arm[k], 0, -3});
    c->euler("UpperArmR", q[k], {-arm[k], 0, 3});
    c->euler("LowerArmL", q[k], {-15, 0, 0});
    c->euler("LowerArmR", q[k], {-15, 0, 0});
    c->euler("Torso", q[k], {2.0f, k % 2 ? 0.0f : (k % 4 ? -4.0f : 4.0f), 0});
  }
  return c;
}

Clip make_idle() {
  auto c = std::make_shared<MotionClip>("idle", 4.0f, true);
  const float head[] = {0, 8, 0, -8, 0};
  for (int k = 0; k < 5; ++k) {
    float t = static_cast<float>(k);
    c->euler("Torso", t, {k % 2 ? 2.0f : 0.0f, 0, 0});
    c->euler("Head", t, {0, head[k], 0});
    c->euler("UpperArmL", t, {0, 0, k % 2 ? -5.0f : -3.0f});
    c->euler("UpperArmR", t, {0, 0, k % 2 ? 5.0f : 3.0f});
    c->euler("LowerArmL", t, {-8, 0, 0});
    c->euler("LowerArmR", t, {-8, 0, 0});
  }
  return c;
}

Clip make_talk() {
  auto c = std::make_shared<MotionClip>("talk", 2.0f, true);
  const float upper[] = {-35, -50, -30, -45, -35};
  const float lower[] = {-60, -80, -50, -75, -60};
  const float left[] = {0, -10, -20, -10, 0};
  const float nod[] = {0, 6, 0, 6, 0};
  const float turn[] = {0, 5, 0, -5, 0};
  for (int k = 0; k < 5; ++k) {
    float t = 0.5f * static_cast<float>(k);
    c->euler("UpperArmR", t, {upper[k], 0, 10});
    c->euler("LowerArmR", t, {lower[k], 0, 0});
    c->euler("UpperArmL", t, {left[k], 0, -5});
    c->euler("LowerArmL", t, {-30, 0, 0});
    c->euler("Head", t, {nod[k], turn[k], 0});
  }
  return c;
}

// The right hand comes up to the brow: the upper arm out to the side and a
// little forward at shoulder height, the forearm folded in towards the temple.
Clip make_salute() {
  auto c = std::make_shared<MotionClip>("salute", 1.0f, false);
  glm::quat upper = E(0, -40, 90);
  glm::vec3 elbow = glm::vec3(kShoulderX, kShoulderY, 0) + upper * glm::vec3(0, -kUpperArm, 0);
  glm::vec3 temple{0.1f, kShoulderY + 0.2f, 0.1f};
  glm::quat lower = aim(upper, temple - elbow);
  c->rotation("UpperArmR", 0.0f, E(0)).rotation("UpperArmR", 0.35f, upper);
  c->rotation("LowerArmR", 0.0f, E(0)).rotation("LowerArmR", 0.35f, lower);
  c->euler("Head", 0.0f, {0, 0, 0}).euler("Head", 0.35f, {-4, 0, 0});
  c->euler("Torso", 0.0f, {0, 0, 0}).euler("Torso", 0.35f, {-3, 0, 0});
  // Held a moment, the salute ends with the hand at the brow (a once clip holds its end).
  c->rotation("UpperArmR", 1.0f, upper).rotation("LowerArmR", 1.0f, lower);
  return c;
}

// Walking with a case in the right hand: the arm held straight and a little
// out, the left arm swinging.
Clip make_carry() {
  auto c = std::make_shared<MotionClip>("carry", Figures::kWalkCycle, true);
  walk_legs(*c);
  const float T = Figures::kWalkCycle;
  const float q[] = {0.0f, 0.25f * T, 0.5f * T, 0.75f * T, T};
  const float arm[] = {18, 0, -18, 0, 18};
  for (int k = 0; k < 5; ++k) {
    c->euler("UpperArmL", q[k], {arm[k], 0, -3});
    c->euler("LowerArmL", q[k], {-15, 0, 0});
    c->euler("UpperArmR", q[k], {0, 0, 12});
    c->euler("LowerArmR", q[k], {0, 0, -4});
    c->euler("Torso", q[k], {2, 0, k % 2 ? -5.0f : -4.0f});  // leaning off the weight
  }
  return c;
}

// Knees bent and back bowed until the case stands on the ground; held.
Clip make_put_down() {
  auto c = std::make_shared<MotionClip>("put_down", 1.0f, false);
  const float bend = 30.0f;
  const float knee = 70.0f;
  // The thighs come forward by `thigh`, the shins back by knee - thigh: the hips drop by this much.
  const float thigh = -45.0f;
  float drop = kThigh * (1 - std::cos(glm::radians(-thigh))) +
               kShin * (1 - std::cos(glm::radians(knee + thigh)));
  c->position("Hips", 0.0f, kHips).position("Hips", 0.8f, kHips - glm::vec3(0, drop, 0));
  for (const char* leg : {"UpperLegL", "UpperLegR"})
    c->euler(leg, 0.0f, {0, 0, 0}).euler(leg, 0.8f, {thigh, 0, 0});
  for (const char* leg : {"LowerLegL", "LowerLegR"})
    c->euler(leg, 0.0f, {0, 0, 0}).euler(leg, 0.8f, {knee, 0, 0});
  c->euler("Torso", 0.0f, {0, 0, 0}).euler("Torso", 0.8f, {bend, 0, 0});
  // The arm hangs straight down from the bowed shoulders.
  c->euler("UpperArmR", 0.0f, {0, 0, 12}).euler("UpperArmR", 0.8f, {-bend, 0, 8});
  c->euler("LowerArmR", 0.0f, {0, 0, -4}).euler("LowerArmR", 0.8f, {0, 0, 0});
  c->euler("UpperArmL", 0.0f, {0, 0, -3}).euler("UpperArmL", 0.8f, {-bend - 10, 0, -10});
  c->euler("Head", 0.0f, {0, 0, 0}).euler("Head", 0.8f, {10, 0, 0});
  return c;
}

template <Clip (*Make)()>
engine::MotionClipPtr once_made() {
  static const engine::MotionClipPtr clip = Make();
  return clip;
}

// A limb: a pivot group at the joint with its box hanging `length` below it.
engine::Entity& limb(Shapes& s, engine::Entity& parent, const std::string& name, glm::vec3 at,
                     glm::vec3 box, const std::string& material) {
  engine::Entity& pivot = s.group(&parent, name, at);
  s.mesh(&pivot, name + "Box", engine::Primitive::box, material, {0, -box.y * 0.5f, 0}, box);
  return pivot;
}

}  // namespace

const std::vector<std::string>& Figures::joints() {
  static const std::vector<std::string> names = {"Hips",      "Torso",     "Head",      "UpperArmL",
                                                 "LowerArmL", "UpperArmR", "LowerArmR", "UpperLegL",
                                                 "LowerLegL", "UpperLegR", "LowerLegR"};
  return names;
}

engine::Entity& Figures::figure(Shapes& s, engine::Entity* parent, std::string name, glm::vec3 at,
                                float yaw, const Outfit& o) {
  using engine::Primitive;
  engine::Entity& root = s.group(parent, std::move(name), at, yaw);
  engine::Entity& hips = s.group(&root, "Hips", kHips);
  s.mesh(&hips, "HipsBox", Primitive::box, o.trousers, {0, 0, 0}, {0.34f, 0.16f, 0.2f});
  engine::Entity& torso = s.group(&hips, "Torso", kTorso);
  s.mesh(&torso, "TorsoBox", Primitive::box, o.shirt, {0, 0.27f, 0}, {0.38f, 0.52f, 0.22f});
  engine::Entity& head = s.group(&torso, "Head", kHead);
  s.mesh(&head, "Neck", Primitive::box, o.skin, {0, 0.02f, 0}, {0.09f, 0.06f, 0.09f});
  s.mesh(&head, "HeadBox", Primitive::box, o.skin, {0, 0.15f, 0}, {0.2f, 0.22f, 0.22f});
  s.mesh(&head, "Hair", Primitive::box, o.hair, {0, 0.27f, -0.01f}, {0.21f, 0.05f, 0.23f});
  s.mesh(&head, "Nose", Primitive::box, o.skin, {0, 0.13f, 0.12f}, {0.04f, 0.05f, 0.03f});
  for (int side : {-1, 1}) {
    const std::string lr = side < 0 ? "L" : "R";
    const float x = static_cast<float>(side);
    engine::Entity& upper = limb(s, torso, "UpperArm" + lr, {x * kShoulderX, kShoulderY, 0},
                                 {0.1f, kUpperArm, 0.11f}, o.shirt);
    engine::Entity& lower =
        limb(s, upper, "LowerArm" + lr, {0, -kUpperArm, 0}, {0.09f, 0.25f, 0.09f}, o.shirt);
    s.mesh(&lower, "Hand" + lr, Primitive::box, o.skin, {0, -0.3f, 0}, {0.08f, 0.1f, 0.08f});
    engine::Entity& thigh = limb(s, hips, "UpperLeg" + lr, {x * kHipX, -kHipDrop, 0},
                                 {0.14f, kThigh, 0.15f}, o.trousers);
    engine::Entity& shin =
        limb(s, thigh, "LowerLeg" + lr, {0, -kThigh, 0}, {0.12f, kShin - 0.06f, 0.13f}, o.trousers);
    s.mesh(&shin, "Foot" + lr, Primitive::box, o.shoes, {0, -kShin + 0.03f, 0.04f},
           {0.11f, 0.06f, 0.24f});
  }
  return root;
}

engine::Entity& Figures::luggage(Shapes& s, engine::Entity& figure, std::string name) {
  engine::Entity* hand = figure.find_child("LowerArmR");
  if (!hand) throw engine::Fault("'" + figure.name() + "' is not a figure: it has no right hand");
  return s.mesh(hand, std::move(name), engine::Primitive::box, "luggage_brown", {0, -0.55f, 0},
                {0.14f, 0.4f, 0.52f});
}

engine::MotionClipPtr Figures::idle() { return once_made<make_idle>(); }
engine::MotionClipPtr Figures::walk() { return once_made<make_walk>(); }
engine::MotionClipPtr Figures::talk() { return once_made<make_talk>(); }
engine::MotionClipPtr Figures::salute() { return once_made<make_salute>(); }
engine::MotionClipPtr Figures::carry() { return once_made<make_carry>(); }
engine::MotionClipPtr Figures::put_down() { return once_made<make_put_down>(); }

engine::AnimController& Figures::officer_controller(engine::Entity& figure) {
  auto& a = figure.add<engine::AnimController>();
  a.add_state("Idle", idle())
      .add_state("Walk", walk())
      .add_state("Talk", talk())
      .set_travel("Walk", {0, 0, kWalkSpeed})
      .add_transition_from_any("Talk", "talk", true)
      .add_transition("Idle", "Walk", "walk", true)
      .add_transition("Walk", "Idle", "walk", false)
      .add_transition("Talk", "Idle", "talk", false);
  return a;
}

engine::AnimController& Figures::porter_controller(engine::Entity& figure) {
  auto& a = figure.add<engine::AnimController>();
  a.add_state("Walk", walk())
      .add_state("Idle", idle())
      .add_state("Carry", carry())
      .add_state("PutDown", put_down())
      .add_transition_from_any("Carry", "Luggage", true)
      .add_transition_from_any("PutDown", "Putting", true)
      .add_transition_from_any("Walk", "Walk", true)
      .add_transition_from_any("Idle", "Idle", true);
  return a;
}

engine::AnimController& Figures::guard_controller(engine::Entity& figure) {
  auto& a = figure.add<engine::AnimController>();
  a.add_state("Idle", idle())
      .add_state("Salute", salute())
      .add_transition_from_any("Salute", "salute", true, 0.2f);
  return a;
}

}  // namespace scenes
