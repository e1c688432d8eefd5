#pragma once
#include <string>
#include <vector>

#include "engine/anim/joint_pose.h"
#include "engine/runtime/entity_id.h"

namespace engine {

class Entity;

// The entities a controller's clips move, found once by name below the
// animated entity. Held by handle: a part destroyed meanwhile is skipped, never
// written through a dangling pointer.
class JointSet {
 public:
  void clear() {
    ids_.clear();
    names_.clear();
  }
  // The index of the part of that name ("" is the root), added on first use; -1 if none.
  int find_or_add(Entity& root, const std::string& target);
  size_t size() const { return ids_.size(); }
  Entity* entity(size_t i) const { return EntityTable::lookup(ids_[i]); }
  JointPose read(size_t i) const;
  void write(size_t i, const JointPose& pose) const;

  static JointPose read(const Entity& e);
  static void write(Entity& e, const JointPose& pose);

 private:
  std::vector<EntityId> ids_;
  std::vector<std::string> names_;
};

}  // namespace engine
