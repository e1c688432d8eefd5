#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault ends the hook or handler it happens in, at that step; the runtime
// catches it, writes it to the development log and goes on with the next frame.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A scene-filled reference that was never set or whose entity is gone.
class MissingReference : public Fault {
 public:
  explicit MissingReference(const std::string& what) : Fault("missing reference: " + what) {}
};

// An index past the end of a scene-filled list.
class IndexFault : public Fault {
 public:
  IndexFault(long long index, size_t size)
      : Fault("index " + std::to_string(index) + " out of range (size " + std::to_string(size) +
              ")") {}
};

}  // namespace engine
