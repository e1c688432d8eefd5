/*
 * Resolves each target name once to an entity id, kept beside its name at the same index, and
 * looks that id up again on every indexed read or write.
 */
#include "engine/anim/joint_set.h"

#include "engine/runtime/entity.h"

namespace engine {

int JointSet::find_or_add(Entity& root, const std::string& target) {
  // Clips that move the same part share one index, so they blend on one joint.
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == target) return static_cast<int>(i);
  Entity* e = target.empty() ? &root : root.find_child(target);
  if (!e) return -1;
  ids_.push_back(e->id());
  names_.push_back(target);
  return static_cast<int>(ids_.size()) - 1;
}

JointPose JointSet::read(size_t i) const {
  Entity* e = entity(i);
  // A part that is gone reads as the identity pose.
  return e ? read(*e) : JointPose{};
}

void JointSet::write(size_t i, const JointPose& pose) const {
  if (Entity* e = entity(i)) write(*e, pose);
}

JointPose JointSet::read(const Entity& e) {
  return {e.local_position(), e.local_rotation(), e.local_scale()};
}

void JointSet::write(Entity& e, const JointPose& pose) {
  e.set_local_position(pose.position);
  e.set_local_rotation(pose.rotation);
  e.set_local_scale(pose.scale);
}

}  // namespace engine
