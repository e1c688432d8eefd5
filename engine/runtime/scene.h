#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/entity.h"

namespace engine {

class Behaviour;
class Runtime;

// The loaded scene: its entities and the lists of scripts whose hooks run.
// Finding by name or tag sees shown entities only. Destruction waits for the
// end of the frame.
class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int build_index);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }
  Runtime& runtime() const { return runtime_; }
  bool building() const { return building_; }
  // A builder with more work than one frame affords leaves the rest as parts:
  // they run one a frame, in order, after the builder, and the scene plays its
  // first frame once the last is done. Until then frames run nothing and the
  // screen keeps its last picture.
  void build_later(std::function<void(Scene&)> part);
  bool has_parts_left() const { return !parts_.empty(); }
  std::function<void(Scene&)> take_next_part();

  Entity& create(std::string name, Entity* parent = nullptr);
  Entity* find(const std::string& name) const;
  Entity* find_tag(const std::string& tag) const;
  std::vector<Entity*> find_all_tag(const std::string& tag) const;
  // Any entity by name, shown or not (for builders, dumps and scripted play).
  Entity* find_any(const std::string& name) const;
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
  std::vector<Entity*> roots() const;
  size_t update_count() const { return updaters_.size() - update_holes_; }
  // The live components of a listed kind (see Component::live_list), in scene
  // order; an entity being destroyed stays listed until it goes.
  const std::vector<Component*>& live(const void* key);
  // Scene order of components: by their entities' creation, then attachment.
  static bool in_scene_order(const Component& a, const Component& b);

  // Entities whose world transform this frame has read (or worked out), each
  // once: what the frame's work reached. Hidden ones are never among them.
  size_t visited() const { return visited_; }
  void start_visits() {
    ++visit_mark_;
    visited_ = 0;
  }

  // The entities moved (or given a new parent) since the list was last
  // taken, each the top of a moved subtree (what is under one moved too);
  // some may be gone by now, some named twice. For one reader, which takes
  // it each frame: false when more moved than the list holds (or it was
  // never taken), and the reader should treat everything as moved.
  bool take_moved(std::vector<EntityId>& out);

  // Frame phases, called by the runtime in its order.
  void take_in_new();
  void run_starts();
  void run_updates();
  void run_late_updates();
  void flush_destroyed();
  // Hides and destroys everything, with hooks (the scene is going).
  void unload();
  void finish_building();

 private:
  friend class Entity;
  friend class Behaviour;
  void activate(Entity& e);
  void deactivate(Entity& e);
  void activate_component(Component& c);
  void deactivate_component(Component& c);
  void behaviour_live(Behaviour& b);
  void behaviour_unlive(Behaviour& b);
  void queue_destroy(Entity& e);
  void queue_component(Component& c);
  void note_moved(Entity& e);
  void destroy_tree(Entity& e, bool erase);
  void compact(std::vector<Behaviour*>& list, size_t& holes, bool late);
  struct LiveList {
    const void* key;
    std::vector<Component*> items;
    bool sorted = true;
  };
  LiveList& list_of(const void* key);
  void list_add(Component& c);
  void list_remove(Component& c);

  Runtime& runtime_;
  size_t visited_ = 0;
  std::uint64_t visit_mark_ = 1;
  std::vector<EntityId> moved_;
  bool moved_whole_ = false;         // moved_ holds all that moved since it was taken
  std::vector<Entity*> moved_walk_;  // scratch of Entity::moved
  std::string name_;
  int build_index_;
  bool building_ = true;
  std::deque<std::function<void(Scene&)>> parts_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<EntityId> new_entities_;
  std::vector<std::pair<EntityId, Component*>> new_components_;
  std::vector<Behaviour*> starting_;
  std::vector<Behaviour*> updaters_;
  std::vector<Behaviour*> laters_;
  size_t update_holes_ = 0;
  size_t late_holes_ = 0;
  std::vector<EntityId> destroy_queue_;
  std::vector<LiveList> lists_;
  std::uint64_t created_ = 0;
};

}  // namespace engine
