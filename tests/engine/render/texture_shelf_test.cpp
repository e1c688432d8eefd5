/*
 * Checks that a background worker and a caller can fill one shelf of textures without the caller
 * having to wait for the worker. The first test holds the worker inside a recipe while the caller
 * asks for the same name. The second lets the worker finish, then asks with a recipe that fails
 * the test if it runs.
 */
#include "engine/render/texture_shelf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

engine::Texture plain(const std::string& name, int size) {
  engine::Texture t(name, size, size);
  t.fill({1, 0, 0, 1});
  return t;
}

TEST(TextureShelf, AnAskerPaintsItsOwnCopyRatherThanWaitForTheWorker) {
  engine::TextureShelf shelf;
  std::mutex m;
  std::condition_variable cv;
  bool started = false, open = false;
  const auto asker = std::this_thread::get_id();
  auto recipe = [&] {
    // Only the worker stops here; the asker's own call skips the block and paints at once.
    if (std::this_thread::get_id() != asker) {
      std::unique_lock lock(m);
      started = true;
      cv.notify_all();
      // An asker that waited for the worker would hang here; it opens by itself after a while.
      cv.wait_for(lock, std::chrono::seconds(20), [&] { return open; });
    }
    return plain("slow", 16);
  };
  shelf.in_background([&] { shelf.get("slow", recipe); });
  {
    std::unique_lock lock(m);
    // The worker must already be inside the recipe before find and get are tried, or the two
    // paintings might not overlap.
    cv.wait(lock, [&] { return started; });
  }
  EXPECT_EQ(shelf.find("slow"), nullptr) << "nothing is handed out half painted";
  engine::TexturePtr mine = shelf.get("slow", recipe);
  {
    std::lock_guard lock(m);
    EXPECT_FALSE(open) << "the asker waited for the worker";
    open = true;
  }
  cv.notify_all();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->width(), 16);
  // The worker now finishes its own painting, which has to give way to the copy already kept. Its
  // job uses the locals above by reference, so it must be done before they go.
  shelf.wait_for_background();
  EXPECT_EQ(shelf.queued(), 0u);
  EXPECT_EQ(shelf.find("slow"), mine) << "the first whole copy is the one kept";
  EXPECT_EQ(shelf.get("slow", recipe), mine);
}

TEST(TextureShelf, WhatTheWorkerPaintedIsHandedOutWithoutPaintingAgain) {
  engine::TextureShelf shelf;
  // A job that fails leaves the worker going for the next one.
  shelf.in_background([] { throw std::runtime_error("no paint"); });
  shelf.in_background([&] {
    shelf.get("a", [] { return plain("a", 8); });
    shelf.get("b", [] { return plain("b", 4); });
  });
  shelf.wait_for_background();
  auto painted_again = []() -> engine::Texture {
    ADD_FAILURE() << "painted again";
    return plain("again", 1);
  };
  ASSERT_NE(shelf.find("a"), nullptr);
  EXPECT_EQ(shelf.get("a", painted_again)->width(), 8);
  EXPECT_EQ(shelf.get("b", painted_again)->width(), 4);
  EXPECT_EQ(shelf.find("c"), nullptr);
}

}  // namespace
