#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/store/store.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Store;

// A purchase in a game process that is killed at some point of its frame: on
// the next start the two writes are either both there or neither is.
TEST(StoreCrash, KilledGameKeepsAFramesWritesTogether) {
  struct Case {
    const char* name;
    bool kill_after_frame_end;
    int expected_coins;
    int expected_owned;
  };
  const Case cases[] = {
      {"after frame end", true, 3000, 1},
      {"between the two writes", false, 5000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const std::string path = dir.file("save.db");
    {
      std::string message;
      Store::open(path, &message)->set_int("coins", 5000);
    }
    testing_support::ChildProcess game([&](testing_support::ChildProcess& self) {
      std::string message;
      auto store = Store::open(path, &message);
      if (!store) return 1;
      store->begin_frame();
      store->set_int("coins", 3000);
      if (!c.kill_after_frame_end) self.ready();
      store->set_int("car1", 1);
      store->end_frame();
      store->flush();  // the frame only hands its batch over; the writer has it on disk now
      self.ready();
      ::pause();
      return 0;
    });
    ASSERT_TRUE(game.wait_ready());
    game.kill();
    EXPECT_EQ(game.wait(), 128 + SIGKILL);

    std::string message;
    auto store = Store::open(path, &message);
    ASSERT_TRUE(store) << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(store->get_int("coins"), c.expected_coins);
    EXPECT_EQ(store->get_int("car1"), c.expected_owned);
  }
}

// Kills at arbitrary moments of a stream of frames, each writing two keys that
// must agree: no kill may leave a frame half saved or the file damaged.
TEST(StoreCrash, KillAtAnyMomentLeavesWholeFrames) {
  for (int delay_ms : {1, 3, 7, 15}) {
    SCOPED_TRACE(delay_ms);
    testing_support::TempDir dir;
    const std::string path = dir.file("save.db");
    testing_support::ChildProcess game([&](testing_support::ChildProcess& self) {
      std::string message;
      auto store = Store::open(path, &message);
      if (!store) return 1;
      self.ready();
      for (int frame = 1;; ++frame) {
        store->begin_frame();
        store->set_int("coins", frame);
        store->set_string("receipt", std::string(frame % 500, 'x'));
        store->set_int("Vehicle1", frame);
        store->end_frame();
      }
    });
    ASSERT_TRUE(game.wait_ready());
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    game.kill();
    EXPECT_EQ(game.wait(), 128 + SIGKILL);

    std::string message;
    auto store = Store::open(path, &message);
    ASSERT_TRUE(store);
    EXPECT_EQ(message, "");
    int frame = store->get_int("coins");
    EXPECT_EQ(store->get_int("Vehicle1"), frame);
    EXPECT_EQ(store->get_string("receipt").size(), static_cast<size_t>(frame % 500));
  }
}

}  // namespace
