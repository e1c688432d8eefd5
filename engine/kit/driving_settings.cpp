/*
 * Looks up the runtime's DrivingSettings service, or creates it and hands over ownership.
 */
#include "engine/kit/driving_settings.h"

#include <memory>

#include "engine/runtime/runtime.h"

namespace engine {

DrivingSettings& DrivingSettings::of(Runtime& runtime) {
  if (auto* s = runtime.find_service<DrivingSettings>()) return *s;
  auto owned = std::make_unique<DrivingSettings>();
  // Taken before the move empties owned; the object itself stays where it is.
  DrivingSettings& s = *owned;
  runtime.own<DrivingSettings>(std::move(owned));
  return s;
}

}  // namespace engine
