#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/clip.h"

namespace engine {

// Clips by name. A clip can be registered as a recipe that is made the first
// time it is asked for, so start-up does not pay for sounds never played; long
// ones (the music) can be made ahead on a worker thread instead.
class ClipLibrary {
 public:
  using Recipe = std::function<Clip()>;

  ClipLibrary() = default;
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  void add(ClipPtr clip);
  void add_recipe(const std::string& name, Recipe recipe);
  // Recipes every new library starts with: the game adds its own sounds here
  // at start-up, before the first sound service is made.
  static void add_stock(const std::string& name, Recipe recipe);
  void add_stock_recipes();
  bool has(const std::string& name) const;
  // Null when unknown. Waits if the worker is making this very clip.
  ClipPtr find(const std::string& name);
  // A fault when unknown.
  ClipPtr get(const std::string& name);
  bool made(const std::string& name) const;
  std::vector<std::string> names() const;
  // Makes every clip that is still only a recipe.
  void make_all();
  // Makes these clips on a worker thread, in order, so none stalls a frame
  // when it is first played.
  void make_in_background(std::vector<std::string> names);
  // Waits until the worker is done.
  void wait_for_background();

 private:
  mutable std::mutex mutex_;
  std::condition_variable made_cv_;
  std::map<std::string, ClipPtr> clips_;
  std::map<std::string, Recipe> recipes_;
  std::set<std::string> making_;
  std::jthread worker_;  // last: joined before the maps go
};

}  // namespace engine
