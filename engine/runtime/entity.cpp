#include "engine/runtime/entity.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/runtime/fault.h"
#include "engine/runtime/scene.h"

namespace engine {

namespace {

glm::quat from_euler(glm::vec3 deg) {
  glm::vec3 r = glm::radians(deg);
  // Roll about Z first, then pitch about X, then yaw about Y.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // Rounding noise around zero would otherwise read as almost a full turn: -0.0002 becomes
  // 359.9998, then 0.
  if (d >= 359.9995f) d = 0.0f;
  return d;
}

glm::vec3 to_euler(glm::quat q) {
  // Inverse of from_euler: R = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; element (row 1, col 2) = -sin(pitch)
  float sp = -m[2][1];
  // Rounding can push this slightly past 1, where asin gives NaN.
  sp = std::clamp(sp, -1.0f, 1.0f);
  float pitch = std::asin(sp);
  float yaw, roll;
  if (std::abs(sp) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // With pitch at 90 or -90 degrees, yaw and roll turn about the same axis and cannot be told
    // apart, so yaw takes the whole turn. Pitch 90, yaw 50, roll 20 reads back as yaw 30, roll 0.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  return {wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll))};
}

// a * b for transforms whose bottom row is (0, 0, 0, 1), as every entity's is.
glm::mat4 affine_product(const glm::mat4& a, const glm::mat4& b) {
  glm::mat4 out;
  for (int i = 0; i < 3; ++i) out[i] = a[0] * b[i].x + a[1] * b[i].y + a[2] * b[i].z;
  out[3] = a[0] * b[3].x + a[1] * b[3].y + a[2] * b[3].z + a[3];
  return out;
}

}  // namespace

glm::quat euler_rotation(glm::vec3 degrees) { return from_euler(degrees); }

Entity::Entity(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  id_ = EntityTable::add(this);
}

Entity::~Entity() { EntityTable::remove(id_); }

Runtime& Entity::runtime() const { return scene_->runtime(); }

bool Entity::building() const { return scene_->building(); }

bool Entity::parent_active() const { return parent_ ? parent_->active_ : true; }

void Entity::set_shown(bool shown) {
  if (shown_self_ == shown) return;
  shown_self_ = shown;
  if (!activated_once_ || destroying_) return;  // taken in later with its flag as set
  bool should = shown && parent_active();
  if (should && !active_) scene_->activate(*this);
  if (!should && active_) scene_->deactivate(*this);
}

void Entity::destroy() { scene_->queue_destroy(*this); }

void Entity::set_parent(Entity* parent, bool keep_world) {
  if (parent == parent_ || parent == this) return;
  for (Entity* p = parent; p; p = p->parent_)
    if (p == this) throw Fault("cannot parent '" + name_ + "' under its own child");
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossy_scale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  moved(true);
  if (keep_world) {
    set_position(wp);
    set_rotation(wr);
    glm::vec3 ps = parent_ ? parent_->lossy_scale() : glm::vec3(1.0f);
    set_local_scale(ws / glm::max(ps, glm::vec3(1e-6f)));
  }
  if (!activated_once_ || destroying_) return;
  bool should = shown_self_ && parent_active();
  if (should && !active_) scene_->activate(*this);
  if (!should && active_) scene_->deactivate(*this);
}

Entity& Entity::child(long long index) const {
  if (index < 0 || static_cast<size_t>(index) >= children_.size())
    throw IndexFault(index, children_.size());
  return *children_[static_cast<size_t>(index)];
}

Entity* Entity::find_child(const std::string& name) const {
  for (auto* c : children_)
    if (c->name_ == name) return c;
  // Runs after all direct children were tested, so a direct match wins over a deeper one.
  for (auto* c : children_)
    if (auto* f = c->find_child(name)) return f;
  return nullptr;
}

const Entity::WorldCache& Entity::world() const {
  // Stamps come from one counter, so a stamp names one working-out of one entity.
  static std::uint64_t last_stamp = 0;
  WorldCache& w = world_;
  Scene& scene = *scene_;
  if (w.visit_mark != scene.visit_mark_) {
    w.visit_mark = scene.visit_mark_;
    ++scene.visited_;
  }
  if (!dirty_) return w;
  // A moved entity's parent may be still: the walk up ends at the first still one.
  const WorldCache* up = parent_ ? &parent_->world() : nullptr;
  // Translation, rotation and scale put together directly rather than as a
  // product of three matrices: the same values, a fraction of the work.
  const glm::mat3 r = glm::mat3_cast(local_rotation_);
  const glm::mat4 m(glm::vec4(r[0] * local_scale_.x, 0.0f), glm::vec4(r[1] * local_scale_.y, 0.0f),
                    glm::vec4(r[2] * local_scale_.z, 0.0f), glm::vec4(local_position_, 1.0f));
  w.matrix = up ? affine_product(up->matrix, m) : m;
  w.rotation = up ? up->rotation * local_rotation_ : local_rotation_;
  w.scale = up ? up->scale * local_scale_ : local_scale_;
  w.stamp = ++last_stamp;
  dirty_ = false;
  return w;
}

void Entity::moved(bool always_named) {
  if (dirty_) {
    if (always_named) scene_->note_moved(*this);
    return;
  }
  scene_->note_moved(*this);
  dirty_ = true;
  // Whatever is under a moved entity is moved too, so a still entity's
  // parents are all still and reading it never looks up its chain.
  std::vector<Entity*>& stack = scene_->moved_walk_;
  stack.assign(children_.begin(), children_.end());
  while (!stack.empty()) {
    Entity* e = stack.back();
    stack.pop_back();
    if (e->dirty_) continue;
    e->dirty_ = true;
    stack.insert(stack.end(), e->children_.begin(), e->children_.end());
  }
}

glm::vec3 Entity::position() const {
  return parent_ ? parent_->to_world(local_position_) : local_position_;
}

void Entity::set_position(glm::vec3 p) { set_local_position(parent_ ? parent_->to_local(p) : p); }

glm::quat Entity::rotation() const { return world().rotation; }

void Entity::set_rotation(glm::quat q) {
  set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Entity::euler() const { return to_euler(rotation()); }
void Entity::set_euler(glm::vec3 degrees) { set_rotation(from_euler(degrees)); }
glm::vec3 Entity::local_euler() const { return to_euler(local_rotation_); }
void Entity::set_local_euler(glm::vec3 degrees) { set_local_rotation(from_euler(degrees)); }

glm::vec3 Entity::lossy_scale() const { return world().scale; }

void Entity::look_at(glm::vec3 target, glm::vec3 up) {
  glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  // Looking straight up or down with Y as up would make the cross product below vanish and its
  // normalisation fail.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Left-handed: +Z forward, +Y up, +X = up x forward.
  glm::vec3 right = glm::normalize(glm::cross(up, dir));
  glm::vec3 real_up = glm::cross(dir, right);
  glm::mat3 m(right, real_up, dir);
  set_rotation(glm::quat_cast(m));
}

void Entity::rotate(glm::vec3 degrees) {
  set_local_rotation(local_rotation_ * from_euler(degrees));
}

glm::vec3 Entity::to_world(glm::vec3 local_point) const {
  return glm::vec3(world_matrix() * glm::vec4(local_point, 1.0f));
}

glm::vec3 Entity::to_local(glm::vec3 world_point) const {
  // Worked out when asked: few entities are ever asked, and a kept inverse
  // would cost every one of them its room.
  return glm::vec3(glm::inverse(world().matrix) * glm::vec4(world_point, 1.0f));
}

void Entity::attach(std::unique_ptr<Component> c) {
  static std::uint64_t last_seq = 0;
  c->entity_ = this;
  c->seq_ = ++last_seq;
  // Taken before the move empties c; the component itself stays at the same address.
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (activated_once_ && !destroying_) scene_->queue_component(ref);
}

}  // namespace engine
