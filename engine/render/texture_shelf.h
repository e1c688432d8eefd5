#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Painted textures kept for the whole run, by name. Painting is pure CPU work,
// so a scene can have the next one's textures painted on a worker while it
// plays. Whoever asks for a texture the worker has not finished paints its own
// copy rather than wait for it, so a frame never waits on the worker; the first
// whole copy is kept and handed out, never one half made.
class TextureShelf {
 public:
  using Recipe = std::function<Texture()>;

  TextureShelf() = default;
  ~TextureShelf();  // the worker stops after its current job
  TextureShelf(const TextureShelf&) = delete;
  TextureShelf& operator=(const TextureShelf&) = delete;

  // The texture by this name, painted from `recipe` on the caller if no one
  // has yet. With `again` (a recipe that stays valid for the run), the
  // texture can let its pixels go once on the GPU (Texture::painted).
  TexturePtr get(const std::string& name, const Recipe& recipe, Recipe again = nullptr);
  TexturePtr find(const std::string& name) const;  // null until painted
  std::vector<TexturePtr> all() const;             // every one painted so far
  // Runs `job` (which paints through get()) on the shelf's worker, after any
  // queued before it. In a page, which has no threads, nothing is run: each
  // texture is painted when it is first asked for.
  void in_background(std::function<void()> job);
  // Jobs queued or running.
  size_t queued() const;
  // Waits for the worker to finish every queued job (start-up and tests, never a frame).
  void wait_for_background();

 private:
  void work(std::stop_token stop);
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::map<std::string, TexturePtr> made_;
  std::deque<std::function<void()>> jobs_;
  bool working_ = false;  // the worker runs (it leaves once the queue is empty)
  std::jthread worker_;   // last: stopped and joined before the maps go
};

}  // namespace engine
