#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Control;
class Group;
class Image;
class Label;

// The interface components of one element, found once instead of by a type
// search on every walk. Components are only ever added to an entity, so the
// component count tells when the list is stale.
struct UiParts {
  size_t count = static_cast<size_t>(-1);
  Group* group = nullptr;
  Image* image = nullptr;
  Label* label = nullptr;
  std::vector<Control*> controls;
};

}  // namespace engine
