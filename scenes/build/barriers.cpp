/*
 * Builds each barrier, door or gate as a small entity tree: a root that holds the fixed posts and
 * the animation component, and a kinematic child that the motion clips move. The clips address
 * that child by name, so the names given to moving_part ("ArmPivot", "Hinge", "Panel") must match
 * the names in the clips. Arms share clips parsed from a data file, while doors and gates make
 * theirs in code from their own width or swing. Both arm kinds go through barrier() and differ
 * there only in the counterweight.
 */
#include "scenes/build/barriers.h"

#include <memory>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_file.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/entity.h"
#include "scenes/build/data_file.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

constexpr const char* kClipFile = "barrier_clips.json";
constexpr float kHingeHeight = 1.0f;

// A moving part: a kinematic body whose boxes are the meshes below it.
engine::Entity& moving_part(Shapes& s, engine::Entity& parent, const std::string& name,
                            glm::vec3 at) {
  engine::Entity& part = s.group(&parent, name, at);
  part.add<engine::Body>(100.0f).set_kinematic(true);
  return part;
}

// The collider is a unit cube whatever `size` is; the measurements go to the mesh alone.
engine::Entity& solid_box(Shapes& s, engine::Entity& parent, const std::string& name,
                          const std::string& material, glm::vec3 at, glm::vec3 size) {
  engine::Entity& e = s.mesh(&parent, name, engine::Primitive::box, material, at, size);
  e.add<engine::BoxCollider>(glm::vec3(1.0f));
  return e;
}

engine::MotionClipPtr arm_clip(const char* name) {
  return engine::ClipFile::find(Barriers::arm_clips(), name, kClipFile);
}

engine::Entity& barrier(Shapes& s, engine::Entity* parent, std::string name, glm::vec3 at,
                        float yaw, float length, const BarrierFlags& flags, bool counterweight) {
  engine::Entity& root = s.group(parent, std::move(name), at, yaw);
  s.solid(&root, "Post", engine::Primitive::box, "post", {0, 0.55f, 0}, {0.3f, 1.1f, 0.3f});
  s.mesh(&root, "Housing", engine::Primitive::box, "paint_white", {0, kHingeHeight, 0},
         {0.36f, 0.3f, 0.36f});
  // The pivot stands 0.22 out along Z, so the back face of the 0.1 thick arm is at 0.17, just in
  // front of the post's face at 0.15.
  engine::Entity& pivot = moving_part(s, root, "ArmPivot", {0, kHingeHeight, 0.22f});
  // The centre is half a length out, which puts the near end on the pivot: a length of 4 spans x
  // from 0 to 4.
  solid_box(s, pivot, "Arm", "barrier_stripes", {length * 0.5f, 0, 0}, {length, 0.12f, 0.1f});
  if (counterweight)
    solid_box(s, pivot, "Counterweight", "post", {-0.45f, 0, 0}, {0.5f, 0.22f, 0.14f});
  auto& a = root.add<engine::AnimController>();
  a.add_state("Closed", arm_clip("closed"))
      .add_state("Up", arm_clip("raise"))
      .add_state("Down", arm_clip("lower"))
      .add_transition("Closed", "Up", flags.open, true, 0.0f)
      .add_transition("Up", "Down", flags.close, true, 0.0f);
  // Without this transition Down has no way out, so flags that stay set give one raise and one
  // lowering. With it, the arm rises again whenever the open flag is true in Down.
  if (flags.reopens) a.add_transition("Down", "Up", flags.open, true, 0.0f);
  a.add_flag(flags.close);
  return root;
}

}  // namespace

const std::vector<engine::MotionClipPtr>& Barriers::arm_clips() {
  // Parsed on the first call and shared by every arm after that. If parsing throws, the list stays
  // unset and the next call tries again.
  static const std::vector<engine::MotionClipPtr> clips =
      engine::ClipFile::parse(read_data_file(kClipFile), kClipFile, {"ArmPivot"});
  return clips;
}

engine::Entity& Barriers::toll_barrier(Shapes& s, engine::Entity* parent, std::string name,
                                       glm::vec3 at, float yaw, float length,
                                       const BarrierFlags& flags) {
  return barrier(s, parent, std::move(name), at, yaw, length, flags, false);
}

engine::Entity& Barriers::crossing_barrier(Shapes& s, engine::Entity* parent, std::string name,
                                           glm::vec3 at, float yaw, float length,
                                           const BarrierFlags& flags) {
  return barrier(s, parent, std::move(name), at, yaw, length, flags, true);
}

engine::Entity& Barriers::gate_door(Shapes& s, engine::Entity* parent, std::string name,
                                    glm::vec3 at, float yaw, float width, float swing) {
  engine::Entity& root = s.group(parent, std::move(name), at, yaw);
  s.solid(&root, "HingePost", engine::Primitive::box, "post", {0, 1.25f, 0}, {0.25f, 2.5f, 0.25f});
  engine::Entity& hinge = moving_part(s, root, "Hinge", {0, 0, 0});
  // The extra 0.15 keeps the door clear of the post, whose face is at 0.125: a width of 3 spans x
  // from 0.15 to 3.15.
  solid_box(s, hinge, "Door", "fence", {width * 0.5f + 0.15f, 1.2f, 0}, {width, 2.0f, 0.08f});
  s.mesh(&hinge, "Frame", engine::Primitive::box, "steel_grey", {width * 0.5f + 0.15f, 2.22f, 0},
         {width, 0.08f, 0.1f});
  auto open = std::make_shared<engine::MotionClip>("open", 2.0f);
  // The door swings 4% too far and settles back: for 90 degrees it reaches -93.6 at 1.6 s and
  // rests at -90 at 2 s. The negative sign turns the +X end towards +Z.
  open->euler("Hinge", 0.0f, {0, 0, 0})
      .euler("Hinge", 1.6f, {0, -swing * 1.04f, 0})
      .euler("Hinge", 2.0f, {0, -swing, 0});
  root.add<engine::ClipPlayer>(open);
  return root;
}

engine::Entity& Barriers::sliding_gate(Shapes& s, engine::Entity* parent, std::string name,
                                       glm::vec3 at, float yaw, float width) {
  engine::Entity& root = s.group(parent, std::move(name), at, yaw);
  // Twice the width and centred on the root, so the rail lies under the panel both shut (0 to
  // width) and open (-width to 0).
  s.mesh(&root, "Rail", engine::Primitive::box, "steel_grey", {0, 0.03f, 0},
         {width * 2.0f, 0.06f, 0.16f});
  s.solid(&root, "EndPost", engine::Primitive::box, "post", {width + 0.2f, 1.1f, 0},
          {0.25f, 2.2f, 0.25f});
  engine::Entity& panel = moving_part(s, root, "Panel", {0, 0, 0});
  solid_box(s, panel, "PanelBox", "fence", {width * 0.5f, 1.1f, 0}, {width, 1.9f, 0.1f});
  s.mesh(&panel, "PanelTop", engine::Primitive::box, "steel_grey", {width * 0.5f, 2.08f, 0},
         {width, 0.08f, 0.12f});
  // The time is fixed, so wider gates move faster: a width of 6 slides at 2 units a second.
  const float travel = 3.0f;  // seconds for the full width
  auto shut = std::make_shared<engine::MotionClip>("shut", 1.0f);
  shut->position("Panel", 0.0f, {0, 0, 0});
  auto opening = std::make_shared<engine::MotionClip>("opening", travel);
  opening->position("Panel", 0.0f, {0, 0, 0}).position("Panel", travel, {-width, 0, 0});
  auto closing = std::make_shared<engine::MotionClip>("closing", travel);
  closing->position("Panel", 0.0f, {-width, 0, 0}).position("Panel", travel, {0, 0, 0});
  // No transition leads back to Shut. After its first opening the gate comes to rest at the end of
  // Close, whose last key is the same position as Shut's.
  root.add<engine::AnimController>()
      .add_state("Shut", shut)
      .add_state("Open", opening)
      .add_state("Close", closing)
      .add_transition("Shut", "Open", "open", true, 0.0f)
      .add_transition("Close", "Open", "open", true, 0.0f)
      .add_transition("Open", "Close", "open", false, 0.0f);
  return root;
}

}  // namespace scenes
