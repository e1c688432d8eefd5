#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/clock.h"
#include "engine/runtime/component.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/routines.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/scene_list.h"
#include "engine/runtime/scene_load.h"
#include "engine/runtime/system.h"
#include "engine/runtime/type_name.h"

namespace engine {

// Owns the clock, the scene list and the loaded scene, the services (store,
// input, audio, device, ...) and steps frames. Tests make as many as they like.
class Runtime {
 public:
  explicit Runtime(SceneList scenes = {}, uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Clock& clock() { return clock_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Routines& routines() { return routines_; }

  // Services are looked up by type; a missing one is a fault.
  template <class T>
  void provide(T& service) {
    for (auto& s : services_)
      if (s.key == &key<T>) {
        s.ptr = &service;
        return;
      }
    services_.push_back({&key<T>, &service});
  }
  template <class T>
  void own(std::unique_ptr<T> service) {
    provide<T>(*service);
    owned_.push_back(std::shared_ptr<void>(std::move(service)));
  }
  template <class T>
  T* find_service() const {
    for (auto& s : services_)
      if (s.key == &key<T>) return static_cast<T*>(s.ptr);
    return nullptr;
  }
  template <class T>
  T& service() const {
    if (T* s = find_service<T>()) return *s;
    throw MissingReference(std::string("service not provided: ") + __PRETTY_FUNCTION__);
  }
  // Systems take part in the frame in the order they were added.
  void add_system(System& s) { systems_.push_back(&s); }
  void remove_system(System& s);

  // Scenes.
  const SceneList& scene_list() const { return scenes_; }
  void add_scene(SceneEntry entry) { scenes_.push_back(std::move(entry)); }
  int scene_index(const std::string& name) const;  // -1 when unknown
  bool has_scene() const { return scene_ != nullptr || entering_ >= 0; }
  // A scene asked for is not yet whole: its frames run no hooks, draw nothing.
  bool building() const { return entering_ >= 0 || (scene_ && scene_->has_parts_left()); }
  Scene& scene() const;
  // Loads at the end of the frame (at once when called outside a frame): the
  // old scene ends with that frame and the new one is built as the next
  // begins, over more frames when built in parts (whole when asked for in
  // between).
  void load_scene(const std::string& name);
  void load_scene(int index);
  std::shared_ptr<SceneLoad> load_scene_background(const std::string& name);
  // Starts making the named scene's textures and sounds off the frame, so
  // opening it later finds them made; never waits. A scene likely to come
  // next asks for this while the current one plays (a name not in the list
  // is let be).
  void prepare_scene(const std::string& name);
  std::function<void(const std::string&)> on_scene_loaded;
  // A scene whose builder threw: it is not shown half-built, the runtime holds
  // an empty scene of that name in its place, and this says why.
  struct BuildFailure {
    std::string scene;
    std::string what;
  };
  // The failure of the latest scene build; empty once a scene builds again.
  const std::optional<BuildFailure>& build_failure() const { return build_failure_; }
  // Called when a scene cannot be built, before the systems hear of the (empty) scene.
  std::function<void(const BuildFailure&)> on_scene_failed;

  // One frame of real_dt seconds of real time (see the order in runtime.cpp).
  void step(double real_dt);
  bool in_frame() const { return in_frame_; }
  void request_quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  // Runs one hook or handler; a fault (or any exception) ends it there and is
  // written to the development log.
  template <class F>
  void guard(const Component* owner, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      report(owner, hook, e.what());
    }
  }
  void report(const Component* owner, const char* hook, const std::string& what);

 private:
  template <class T>
  static inline char key = 0;
  struct ServiceSlot {
    const char* key;
    void* ptr;
  };
  void build(int index);
  void leave();  // the old scene's end
  void enter(int index);
  void build_next_part();
  void finish_parts();
  // Runs a piece of the scene's building; a fault throws away all that was
  // built and leaves an empty scene of that name.
  void build_part(const std::function<void(Scene&)>& part);
  void entered();  // the systems hear of the whole scene, which is taken in
  // The animation point of the frame (see the order in runtime.cpp).
  void animate();

  Clock clock_;
  Log log_;
  Random random_;
  Routines routines_;
  SceneList scenes_;
  std::unique_ptr<Scene> scene_;
  std::vector<ServiceSlot> services_;
  std::vector<std::shared_ptr<void>> owned_;
  std::vector<System*> systems_;
  int pending_index_ = -1;
  int entering_ = -1;  // left at the end of the last frame, built at the start of the next
  std::shared_ptr<SceneLoad> entered_;  // the background load being entered
  bool in_part_ = false;
  std::shared_ptr<SceneLoad> background_;
  std::optional<BuildFailure> build_failure_;
  bool in_frame_ = false;
  bool quit_ = false;
  double fixed_accumulator_ = 0;
};

}  // namespace engine
