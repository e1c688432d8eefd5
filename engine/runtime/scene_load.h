#pragma once
#include <string>

namespace engine {

// A scene loading in the background: progress climbs from 0 to 0.9 over the
// frames after the request; the scene is built and takes over a frame later.
class SceneLoad {
 public:
  explicit SceneLoad(int index) : index_(index) {}
  float progress() const { return progress_; }
  bool done() const { return done_; }
  int index() const { return index_; }

 private:
  friend class Runtime;
  int index_;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace engine
