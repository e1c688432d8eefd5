/*
 * Runs the lives of a scene's entities and the hooks of their components. New entities and
 * components wait in queues until take_in_new activates them; a behaviour that goes live waits in
 * starting_ until run_starts calls its start hook, and only then gets slots in updaters_ and
 * laters_. Hiding leaves a null hole in those lists, so hooks may show and hide things during a
 * walk, and the holes are closed after it. Destruction marks a subtree first and frees it in
 * flush_destroyed.
 */
#include "engine/runtime/scene.h"

#include <algorithm>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int build_index)
    : runtime_(runtime), name_(std::move(name)), build_index_(build_index) {}

Scene::~Scene() {
  // Children are owned by the list as well; drop links first so no destructor
  // walks a freed parent.
  for (auto& e : entities_) {
    e->parent_ = nullptr;
    e->children_.clear();
  }
  entities_.clear();
}

Entity& Scene::create(std::string name, Entity* parent) {
  entities_.push_back(std::make_unique<Entity>(*this, std::move(name)));
  Entity& e = *entities_.back();
  e.order_ = ++created_;
  if (parent) {
    e.parent_ = parent;
    parent->children_.push_back(&e);
  }
  // While building nothing is queued here, because finish_building queues every entity at once.
  if (!building_) new_entities_.push_back(e.id());
  return e;
}

// With several matches the earliest created wins, since entities_ keeps creation order.
Entity* Scene::find(const std::string& name) const {
  for (auto& e : entities_)
    if (e->active_ && e->name_ == name) return e.get();
  return nullptr;
}

Entity* Scene::find_any(const std::string& name) const {
  for (auto& e : entities_)
    if (!e->destroying_ && e->name_ == name) return e.get();
  return nullptr;
}

Entity* Scene::find_tag(const std::string& tag) const {
  for (auto& e : entities_)
    if (e->active_ && e->tag_ == tag) return e.get();
  return nullptr;
}

std::vector<Entity*> Scene::find_all_tag(const std::string& tag) const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (e->active_ && e->tag_ == tag) out.push_back(e.get());
  return out;
}

std::vector<Entity*> Scene::roots() const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (!e->parent_) out.push_back(e.get());
  return out;
}

void Scene::build_later(std::function<void(Scene&)> part) { parts_.push_back(std::move(part)); }

// Needs a part to be left: front() on an empty deque is undefined. The part leaves the queue
// before it runs, so it may call build_later itself.
std::function<void(Scene&)> Scene::take_next_part() {
  auto part = std::move(parts_.front());
  parts_.pop_front();
  return part;
}

void Scene::finish_building() {
  building_ = false;
  for (auto& e : entities_) new_entities_.push_back(e->id());
  take_in_new();
}

// Entities and components made since the last frame are taken in here: the
// shown ones get their created and shown hooks, in creation order.
void Scene::take_in_new() {
  while (!new_entities_.empty() || !new_components_.empty()) {
    // Hooks may create more while this batch runs; those land in the emptied member and are taken
    // in by the next pass.
    auto ents = std::move(new_entities_);
    new_entities_.clear();
    for (EntityId id : ents) {
      Entity* e = EntityTable::lookup(id);
      if (!e || e->activated_once_ || e->destroying_) continue;
      if (e->parent_ && !e->parent_->activated_once_) continue;  // reached from its parent
      std::vector<Entity*> stack{e};
      while (!stack.empty()) {
        Entity* x = stack.back();
        stack.pop_back();
        // The whole subtree is marked, hidden children too. With parent P and child C queued as
        // [P, C], P's turn marks both and C's own turn is skipped.
        x->activated_once_ = true;
        for (auto* c : x->children_) stack.push_back(c);
      }
      if (e->shown_self_ && e->parent_active()) activate(*e);
    }
    auto comps = std::move(new_components_);
    new_components_.clear();
    for (auto& [id, c] : comps) {
      Entity* e = EntityTable::lookup(id);
      // The id is looked up before c is touched, as c may have gone with its entity.
      if (e && e->active_ && !e->destroying_) activate_component(*c);
    }
  }
}

void Scene::queue_component(Component& c) { new_components_.push_back({c.entity().id(), &c}); }

void Scene::activate(Entity& e) {
  if (e.active_ || e.destroying_) return;
  // Set before the hooks, since activate_component refuses components of an inactive entity.
  e.active_ = true;
  // Walked by index with the size read again each time, because a hook may attach a component and
  // move the vector's storage.
  for (size_t i = 0; i < e.components_.size() && e.active_; ++i)
    activate_component(*e.components_[i]);
  if (!e.active_) return;  // a hook hid it again
  // A copy, so hooks that change the children do not disturb the walk.
  auto children = e.children_;
  for (Entity* c : children)
    if (c->shown_self_ && e.active_) activate(*c);
}

void Scene::deactivate(Entity& e) {
  if (!e.active_) return;
  e.active_ = false;
  for (auto& c : e.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->stop_routines();
    deactivate_component(*c);
  }
  auto children = e.children_;
  for (Entity* c : children) deactivate(*c);
}

// The created hook runs once, even for a disabled behaviour; whether c may go live is tested
// afterwards, because that hook can hide the entity or disable the behaviour.
void Scene::activate_component(Component& c) {
  if (!c.created_) {
    c.created_ = true;
    runtime_.guard(&c, "created", [&] { c.on_created(); });
  }
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (c.live_ || !c.entity().active_ || (b && !b->enabled_)) return;
  c.live_ = true;
  list_add(c);
  runtime_.guard(&c, "shown", [&] { c.on_shown(); });
  if (b && c.live_) behaviour_live(*b);
}

void Scene::deactivate_component(Component& c) {
  if (!c.live_) return;
  // Cleared before the hook, so hiding it again from inside on_hidden returns at once.
  c.live_ = false;
  list_remove(c);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviour_unlive(*b);
  runtime_.guard(&c, "hidden", [&] { c.on_hidden(); });
}

// Called on going live and again after the start hook. The queued flag and the slot tests keep a
// behaviour from being listed twice.
void Scene::behaviour_live(Behaviour& b) {
  if (!b.started_) {
    if (!b.queued_start_) {
      b.queued_start_ = true;
      starting_.push_back(&b);
    }
    return;
  }
  if (b.wants_update_ && b.update_slot_ < 0) {
    b.update_slot_ = static_cast<int32_t>(updaters_.size());
    updaters_.push_back(&b);
  }
  if (b.wants_late_ && b.late_slot_ < 0) {
    b.late_slot_ = static_cast<int32_t>(laters_.size());
    laters_.push_back(&b);
  }
}

void Scene::behaviour_unlive(Behaviour& b) {
  if (b.update_slot_ >= 0) {
    updaters_[static_cast<size_t>(b.update_slot_)] = nullptr;
    b.update_slot_ = -1;
    ++update_holes_;
  }
  if (b.late_slot_ >= 0) {
    laters_[static_cast<size_t>(b.late_slot_)] = nullptr;
    b.late_slot_ = -1;
    ++late_holes_;
  }
}

void Scene::run_starts() {
  // Behaviours that go live during these start hooks join the new list and start on the next call.
  auto list = std::move(starting_);
  starting_.clear();
  for (Behaviour* b : list) {
    // Cleared even when the start is skipped, so one hidden before its start can queue again when
    // shown.
    b->queued_start_ = false;
    if (!b->live_ || b->started_) continue;
    b->started_ = true;
    runtime_.guard(b, "start", [&] { b->on_start(); });
    if (b->live_) behaviour_live(*b);
  }
}

void Scene::run_updates() {
  // The count is fixed up front: behaviours added during the walk get their first update on the
  // next call.
  const size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = updaters_[i];
    if (!b) continue;
    runtime_.guard(b, "update", [b] { b->on_update(); });
    // The hook may have turned its updates off. If it also hid b, the slot is already -1 and the
    // hole already counted.
    if (!b->wants_update_ && b->update_slot_ >= 0) {
      updaters_[static_cast<size_t>(b->update_slot_)] = nullptr;
      b->update_slot_ = -1;
      ++update_holes_;
    }
  }
  if (update_holes_) compact(updaters_, update_holes_, false);
}

void Scene::run_late_updates() {
  const size_t n = laters_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = laters_[i];
    if (!b) continue;
    runtime_.guard(b, "late update", [b] { b->on_late_update(); });
    if (!b->wants_late_ && b->late_slot_ >= 0) {
      laters_[static_cast<size_t>(b->late_slot_)] = nullptr;
      b->late_slot_ = -1;
      ++late_holes_;
    }
  }
  if (late_holes_) compact(laters_, late_holes_, true);
}

// Keeps the order and rewrites each slot, which behaviour_unlive uses as an index: [A, null, B,
// null, C] becomes [A, B, C] with slots 0, 1, 2.
void Scene::compact(std::vector<Behaviour*>& list, size_t& holes, bool late) {
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[out] = list[i];
    (late ? list[out]->late_slot_ : list[out]->update_slot_) = static_cast<int32_t>(out);
    ++out;
  }
  list.resize(out);
  holes = 0;
}

// Adding a new key can move lists_, so a reference from here or from live() must not be kept past
// such a call.
Scene::LiveList& Scene::list_of(const void* key) {
  for (auto& l : lists_)
    if (l.key == key) return l;
  return lists_.emplace_back(LiveList{key, {}, true});
}

void Scene::list_add(Component& c) {
  const void* key = c.live_list();
  if (!key || c.list_slot_ >= 0) return;
  LiveList& l = list_of(key);
  c.list_slot_ = static_cast<std::int32_t>(l.items.size());
  if (!l.items.empty()) l.sorted = false;
  l.items.push_back(&c);
}

void Scene::list_remove(Component& c) {
  if (c.list_slot_ < 0) return;
  LiveList& l = list_of(c.live_list());
  auto slot = static_cast<size_t>(c.list_slot_);
  // The last item fills the gap: removing B from [A, B, C, D] gives [A, D, C], with D in slot 1
  // and the order to be restored by live().
  if (slot + 1 != l.items.size()) {
    l.items[slot] = l.items.back();
    l.items[slot]->list_slot_ = c.list_slot_;
    l.sorted = false;
  }
  l.items.pop_back();
  c.list_slot_ = -1;
}

void Scene::note_moved(Entity& e) {
  // Kept only while someone takes the list; past this many between takes,
  // the reader is better off looking at everything.
  constexpr size_t kMostMoved = 16384;
  // False until the first take. The 16385th move between takes drops the list, and nothing more is
  // noted until the next take, which returns false.
  if (!moved_whole_) return;
  if (moved_.size() >= kMostMoved) {
    moved_whole_ = false;
    moved_.clear();
    return;
  }
  moved_.push_back(e.id());
}

bool Scene::take_moved(std::vector<EntityId>& out) {
  out.clear();
  out.swap(moved_);
  const bool whole = moved_whole_;
  moved_whole_ = true;
  return whole;
}

bool Scene::in_scene_order(const Component& a, const Component& b) {
  const std::uint64_t ea = a.entity_->order_, eb = b.entity_->order_;
  return ea != eb ? ea < eb : a.seq_ < b.seq_;
}

// Sorts only when read after a change, then renumbers the slots list_remove relies on. The result
// is the list itself, so showing or hiding listed components changes it under a caller's loop.
const std::vector<Component*>& Scene::live(const void* key) {
  LiveList& l = list_of(key);
  if (!l.sorted) {
    std::sort(l.items.begin(), l.items.end(),
              [](const Component* a, const Component* b) { return in_scene_order(*a, *b); });
    for (size_t i = 0; i < l.items.size(); ++i)
      l.items[i]->list_slot_ = static_cast<std::int32_t>(i);
    l.sorted = true;
  }
  return l.items;
}

// Only the top is queued, as destroy_tree reaches the rest; the marks stop anything below from
// being activated or queued again.
void Scene::queue_destroy(Entity& e) {
  if (e.destroying_) return;
  destroy_queue_.push_back(e.id());
  std::vector<Entity*> stack{&e};
  while (!stack.empty()) {
    Entity* x = stack.back();
    stack.pop_back();
    x->destroying_ = true;
    for (auto* c : x->children_) stack.push_back(c);
  }
}

void Scene::flush_destroyed() {
  // Hooks may queue further destruction, so this repeats until none is left.
  while (!destroy_queue_.empty()) {
    auto queue = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (EntityId id : queue) {
      Entity* e = EntityTable::lookup(id);
      if (!e) continue;
      if (e->active_) deactivate(*e);
      destroy_tree(*e, true);
    }
  }
}

void Scene::destroy_tree(Entity& e, bool erase) {
  // Copied because each child erases itself from e.children_ as it goes.
  auto children = e.children_;
  for (Entity* c : children) destroy_tree(*c, erase);
  for (auto& c : e.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      b->stop_routines();
      behaviour_unlive(*b);
      if (b->queued_start_) {
        // starting_ holds raw pointers, so the behaviour must leave it before it is freed.
        starting_.erase(std::remove(starting_.begin(), starting_.end(), b), starting_.end());
        b->queued_start_ = false;
      }
    }
    if (c->created_) runtime_.guard(c.get(), "destroyed", [&] { c->on_destroyed(); });
  }
  if (!erase) return;  // the whole scene goes at once
  if (e.parent_) {
    auto& sib = e.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &e), sib.end());
    e.parent_ = nullptr;
  }
  e.children_.clear();
  auto it = std::find_if(entities_.begin(), entities_.end(),
                         [&](const std::unique_ptr<Entity>& p) { return p.get() == &e; });
  // e is dangling from here on, so nothing may use it after this.
  if (it != entities_.end()) entities_.erase(it);  // frees the entity and its handle
}

// Hides everything while all entities still exist, then runs the destroyed hooks without erasing,
// so entities_ keeps its size during the walk, and frees them together at the end.
void Scene::unload() {
  for (Entity* r : roots())
    if (r->active_) deactivate(*r);
  for (auto& e : entities_) e->destroying_ = true;
  for (Entity* r : roots()) destroy_tree(*r, false);
  for (auto& e : entities_) {
    e->parent_ = nullptr;
    e->children_.clear();
  }
  entities_.clear();
  starting_.clear();
  updaters_.clear();
  laters_.clear();
  update_holes_ = late_holes_ = 0;
  lists_.clear();  // emptied as everything was hidden above; the components are gone now
  destroy_queue_.clear();
  new_entities_.clear();
  new_components_.clear();
}

}  // namespace engine
