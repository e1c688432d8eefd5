#pragma once
#include <vector>

namespace engine {

class Runtime;
class Vehicle;

// The vehicles of a runtime that carry a fifth wheel and are in the scene,
// for trailers to find the one backing under them.
class Hitches {
 public:
  static Hitches& of(Runtime& runtime);  // made on first use

  void add(Vehicle& v);
  void remove(Vehicle& v);
  const std::vector<Vehicle*>& vehicles() const { return vehicles_; }

 private:
  std::vector<Vehicle*> vehicles_;
};

}  // namespace engine
