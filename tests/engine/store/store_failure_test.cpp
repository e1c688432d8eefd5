#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/store/store.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Store;

void set_file_size_limit(rlim_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A full disk, in a child whose files may not grow: the game keeps its values,
// hears of it once, keeps retrying, and the last good save stays whole.
TEST(StoreFailure, FullDiskKeepsPlayingAndReportsOnce) {
  for (bool space_comes_back : {true, false}) {
    SCOPED_TRACE(space_comes_back ? "space comes back" : "killed while full");
    testing_support::TempDir dir;
    const std::string path = dir.file("save.db");
    {
      std::string message;
      auto store = Store::open(path, &message);
      store->set_int("coins", 700);
    }
    testing_support::ChildProcess game([&](testing_support::ChildProcess& self) {
      std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails like a full disk
      std::string message;
      auto store = Store::open(path, &message);
      if (!store) return 1;
      int reports = 0;
      store->set_problem_handler([&](const std::string&) { ++reports; });
      set_file_size_limit(256 * 1024);
      const std::string big(1024 * 1024, 'p');
      for (int frame = 0; frame < 3; ++frame) {
        store->begin_frame();
        store->set_int("coins", 100 + frame);
        store->set_string("PlayerName", big + std::to_string(frame));
        store->end_frame();
      }
      if (!store->save_failed()) return 2;
      if (reports != 1) return 3;
      if (store->get_int("coins") != 102 || store->get_string("PlayerName") != big + "2") {
        return 4;
      }
      if (!space_comes_back) {
        self.ready();
        ::pause();
      }
      set_file_size_limit(RLIM_INFINITY);
      store->begin_frame();
      store->set_int("Paint", 3);
      store->end_frame();
      if (store->save_failed()) return 5;
      return 0;
    });
    if (space_comes_back) {
      EXPECT_EQ(game.wait(), 0);
    } else {
      ASSERT_TRUE(game.wait_ready());
      game.kill();
      EXPECT_EQ(game.wait(), 128 + SIGKILL);
    }

    std::string message;
    auto store = Store::open(path, &message);
    ASSERT_TRUE(store);
    EXPECT_EQ(message, "");
    if (space_comes_back) {
      // The retried frames land with the one that finally saved.
      EXPECT_EQ(store->get_int("coins"), 102);
      EXPECT_EQ(store->get_int("Paint"), 3);
      EXPECT_EQ(store->get_string("PlayerName").size(), 1024u * 1024u + 1u);
    } else {
      EXPECT_EQ(store->get_int("coins"), 700);
      EXPECT_FALSE(store->has("PlayerName"));
    }
  }
}

// A save location that cannot be created: the game still starts and plays.
TEST(StoreFailure, UnwritableLocationPlaysOnWithoutSaving) {
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("file"), "x");
  const std::string path = dir.file("file/fifthwheel/save.db");
  std::string message;
  auto store = Store::open(path, &message);
  ASSERT_TRUE(store);
  EXPECT_NE(message.find("cannot write " + path), std::string::npos) << message;
  EXPECT_NE(message.find("playing on without saving"), std::string::npos) << message;
  int reports = 0;
  store->set_problem_handler([&](const std::string&) { ++reports; });
  EXPECT_TRUE(store->save_failed());
  store->begin_frame();
  store->set_int("coins", 5);
  store->end_frame();
  EXPECT_EQ(store->get_int("coins"), 5);
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(reports, 0);  // the open message was the one report
}

// A save in a folder the player cannot write: its progress still shows. The
// player is another user than root (whom permissions do not bind), in a child.
TEST(StoreFailure, ReadOnlyFolderShowsTheSaveAndPlaysOn) {
  testing_support::TempDir dir;
  const std::string folder = dir.file("saves");
  const std::string path = folder + "/save.db";
  {
    std::string message;
    Store::open(path, &message)->set_int("TotalCash", 1200);
  }
  std::filesystem::remove(path + ".lock");
  const bool root = ::geteuid() == 0;
  if (root) {
    ::chmod(dir.path().c_str(), 0755);
    for (const std::string& f : {folder, path}) ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0);
  }
  ::chmod(folder.c_str(), 0500);
  testing_support::ChildProcess player([&](testing_support::ChildProcess&) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    std::string message;
    auto store = Store::open(path, &message);
    if (!store) return 1;
    if (message.find("playing on without saving") == std::string::npos) return 2;
    if (store->get_int("TotalCash") != 1200) return 3;
    store->set_int("TotalCash", 1500);
    if (store->get_int("TotalCash") != 1500) return 4;
    return 0;
  });
  EXPECT_EQ(player.wait(), 0);
  ::chmod(folder.c_str(), 0700);
  std::string message;
  EXPECT_EQ(Store::open(path, &message)->get_int("TotalCash"), 1200);
}

}  // namespace
