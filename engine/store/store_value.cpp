/*
 * Gives each saved kind a printable name; a number outside the enum gives "?".
 */
#include "engine/store/store_value.h"

namespace engine {

const char* kind_name(StoreKind kind) {
  switch (kind) {
    case StoreKind::Int:
      return "int";
    case StoreKind::Float:
      return "float";
    case StoreKind::String:
      return "string";
  }
  return "?";
}

}  // namespace engine
