/*
 * Stores and draws the tidied value, then tells listeners if it differs from the old one.
 */
#include "engine/ui/value_control.h"

namespace engine {

void ValueControl::set_value(float v) {
  float old = value_;
  set_value_without_notify(v);
  if (value_ != old) changes_.call(*this, change_hook_, value_);
}

void ValueControl::set_value_without_notify(float v) {
  value_ = tidy(v);
  show_value();
}

}  // namespace engine
