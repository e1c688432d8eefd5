#pragma once
#include "engine/runtime/behaviour.h"

namespace engine {

// A widget the pointer works: button, toggle, slider, scroll bar, scroll
// view. One that does not react (switched off, hidden, its script disabled, or
// a group above turning controls off) takes no pointer at all: the pointer
// reaches whatever lies below it.
class Control : public Behaviour {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  // Reacts to the pointer now.
  bool interactive() const;
  // Takes drags for itself, so the panels above it do not get them.
  virtual bool takes_drags() const { return false; }

 protected:
  virtual void interactable_changed() {}

 private:
  bool interactable_ = true;
};

}  // namespace engine
