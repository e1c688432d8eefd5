#pragma once
#include <condition_variable>
#include <deque>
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
  // Like find, but never waits on the worker: null with `later` set when the
  // worker is making the clip or has it queued (it will be made() soon).
  ClipPtr find_or_later(const std::string& name, bool* later);
  bool made(const std::string& name) const;
  std::vector<std::string> names() const;
  // Makes every clip that is still only a recipe.
  void make_all();
  // Makes these clips on a worker thread, in order, so none stalls a frame
  // when it is first played. Never waits: the names go ahead of any still
  // queued, as the newest asker (a scene that just opened) needs them first.
  void make_in_background(std::vector<std::string> names);
  // Waits until the worker has made every queued clip.
  void wait_for_background();
  // Clips queued or being made on the worker.
  size_t queued() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable made_cv_;
  std::map<std::string, ClipPtr> clips_;
  std::map<std::string, Recipe> recipes_;
  std::set<std::string> making_;
  std::deque<std::string> queue_;  // what the worker makes next
  bool working_ = false;           // the worker runs (it stops once the queue is empty)
  void work(std::stop_token stop);
  std::jthread worker_;  // last: joined before the maps go
};

}  // namespace engine
