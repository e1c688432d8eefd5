#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/component.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui_parts.h"

namespace engine {

// The layout rectangle of an interface element, in its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom left, 1,1 top
// right). With both anchors at one point the element keeps its size; with
// them apart it stretches with the parent, and the size offset is what it has
// beyond the anchored span. The pivot (fractions of the element's own size)
// is the point the anchored position places, measured from the anchor point.
//
// The entity's transform holds the result: its local position is the pivot's
// place relative to the parent's pivot, in canvas units, so scripts may move
// an element through its transform or through the anchored position alike.
// When a rectangle changes size its children keep their anchored positions.
class Rect : public Component {
 public:
  glm::vec2 anchor_min() const { return anchor_min_; }
  glm::vec2 anchor_max() const { return anchor_max_; }
  void set_anchors(glm::vec2 min, glm::vec2 max);
  void set_anchor_min(glm::vec2 a) { set_anchors(a, anchor_max_); }
  void set_anchor_max(glm::vec2 a) { set_anchors(anchor_min_, a); }
  glm::vec2 pivot() const { return pivot_; }
  void set_pivot(glm::vec2 p);

  // Size beyond the anchored span (the size itself when the anchors meet).
  glm::vec2 size_offset() const { return size_offset_; }
  void set_size_offset(glm::vec2 s);
  // The element's size in its own units.
  glm::vec2 size() const;
  void set_size(glm::vec2 s);

  glm::vec2 anchored_position() const;
  void set_anchored_position(glm::vec2 p);

  // Shortcuts for builders: a fixed-size element whose anchors and pivot sit
  // at one point of the parent (0.5,0.5 is the centre); and one that fills the
  // parent less an inset on every side.
  void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  void fill_parent(float inset = 0.0f);

  // The rectangle in its own space, the pivot at the origin.
  ScreenRect local_rect() const;
  // The same, given the parent's size (null: no parent rectangle); for walks
  // that go down the tree and know it already.
  ScreenRect local_rect_within(const glm::vec2* parent_size) const;
  // On the screen, in pixels (the bounds, if something above it is rotated).
  ScreenRect screen_rect() const;
  glm::vec2 screen_center() const { return screen_rect().center(); }
  bool contains(glm::vec2 screen_point) const { return screen_rect().contains(screen_point); }
  static bool screen_point_inside(const Rect& r, glm::vec2 screen_point) {
    return r.contains(screen_point);
  }
  // The pivot in world space; on a screen canvas that is in screen pixels.
  glm::vec3 world_position() const;
  void set_world_position(glm::vec3 p);

  // The rectangle above it, or null at the top of an interface tree.
  Rect* parent_rect() const;

  // The group, picture, text and controls on this element.
  const UiParts& parts() const;

  // Catches the pointer with no picture of its own (an invisible touch area).
  bool catches_pointer = false;
  // Children are drawn and touched only inside this rectangle (a scroll viewport).
  bool clips_children = false;

 private:
  glm::vec2 anchor_reference() const;  // in the parent's space
  // Runs a change of this rectangle's shape, keeping the anchored positions of
  // everything below it (and its own, when keep_own).
  template <class F>
  void reshape(F&& change, bool keep_own);

  glm::vec2 anchor_min_{0.5f};
  glm::vec2 anchor_max_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 size_offset_{100.0f};
  mutable UiParts parts_;
};

}  // namespace engine
