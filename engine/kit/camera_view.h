#pragma once

namespace engine {

// The vehicle camera's views, in the order the view button cycles them.
enum class CameraView { kThirdPerson, kHood, kWheel, kFixed, kCinematic, kTop };

}  // namespace engine
