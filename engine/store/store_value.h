#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What a saved key holds. The numbers are what the file stores; never renumber.
enum class StoreKind : int { Int = 0, Float = 1, String = 2 };

// One saved value. Only the field of its kind is meaningful. Integers are kept
// 64-bit as the file holds them; the game reads them as int.
struct StoreValue {
  StoreKind kind = StoreKind::Int;
  std::int64_t i = 0;
  float f = 0.0f;
  std::string s;
};

const char* kind_name(StoreKind kind);

}  // namespace engine
