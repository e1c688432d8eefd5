/*
 * Names an orientation; whatever is not portrait reads as landscape left.
 */
#include "engine/device/orientation.h"

namespace engine {

const char* orientation_name(Orientation o) {
  return o == Orientation::portrait ? "portrait" : "landscape left";
}

}  // namespace engine
