/*
 * Turns a mesh kind into a fixed lower-case name; the results are string literals, so callers must
 * not free them.
 */
#include "engine/render/primitive.h"

namespace engine {

const char* primitive_name(Primitive p) {
  switch (p) {
    case Primitive::box:
      return "box";
    case Primitive::plane:
      return "plane";
    case Primitive::cylinder:
      return "cylinder";
    case Primitive::wheel:
      return "wheel";
    case Primitive::sphere:
      return "sphere";
    case Primitive::cone:
      return "cone";
  }
  return "?";
}

}  // namespace engine
