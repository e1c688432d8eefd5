#pragma once

namespace engine {

// Broadphase groups. Pairs form only where each side's mask has the other's
// group, which keeps static-static and kinematic-static work out of the step:
// a trigger needs a body on one side, as does a collision.
namespace groups {
constexpr int kDynamic = 1;
constexpr int kStatic = 2;
constexpr int kKinematic = 4;
constexpr int kBodyTrigger = 8;     // a trigger riding on a body
constexpr int kStaticTrigger = 16;  // a trigger volume of its own

constexpr int kDynamicMask = kDynamic | kStatic | kKinematic | kBodyTrigger | kStaticTrigger;
constexpr int kStaticMask = kDynamic | kBodyTrigger;
constexpr int kKinematicMask = kDynamic | kBodyTrigger | kStaticTrigger;
constexpr int kBodyTriggerMask = kDynamic | kStatic | kKinematic | kBodyTrigger | kStaticTrigger;
constexpr int kStaticTriggerMask = kDynamic | kKinematic | kBodyTrigger;
}  // namespace groups

}  // namespace engine
