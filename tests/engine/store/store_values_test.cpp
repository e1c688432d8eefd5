/*
 * Checks what the store promises its callers: values by key and kind, when writes are committed,
 * one user per save, private files and the default path. A write can be read back at once; it is
 * committed by itself, or together with the others between begin_frame() and end_frame(), and
 * commits() makes the difference visible. Tests of saved data let the store go at the end of an
 * inner block before they open the path again, because a second open is refused while the first
 * store lives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Store;

// Any message from the open fails the test. The checks are EXPECT because gtest's ASSERT macros
// need a function returning void.
std::unique_ptr<Store> open_clean(const std::string& path) {
  std::string message;
  auto store = Store::open(path, &message);
  EXPECT_EQ(message, "");
  EXPECT_TRUE(store);
  return store;
}

TEST(Store, MissingKeysReadZeroEmptyOrZeroPointZero) {
  testing_support::TempDir dir;
  std::vector<std::unique_ptr<Store>> stores;
  stores.push_back(Store::in_memory());
  stores.push_back(open_clean(dir.file("save.db")));
  for (auto& store : stores) {
    EXPECT_EQ(store->get_int("TotalCash"), 0);
    EXPECT_EQ(store->get_float("Music"), 0.0f);
    EXPECT_EQ(store->get_string("PlayerName"), "");
    EXPECT_FALSE(store->has("TotalCash"));
    // Reading a missing key must not create it, so the list is still empty after the reads above.
    EXPECT_TRUE(store->entries().empty());
  }
}

TEST(Store, KeyReadsOnlyAsTheKindItWasWritten) {
  auto store = Store::in_memory();
  store->set_int("coins", 7);
  EXPECT_EQ(store->get_int("coins"), 7);
  // No conversion takes place: the stored 7 does not read as 7.0, and a key of another kind looks
  // like a missing one.
  EXPECT_EQ(store->get_float("coins"), 0.0f);
  EXPECT_EQ(store->get_string("coins"), "");
  store->set_string("coins", "x");
  EXPECT_EQ(store->get_int("coins"), 0);
  EXPECT_EQ(store->get_string("coins"), "x");
}

TEST(Store, ValuesSurviveReopen) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  {
    auto store = open_clean(path);
    store->set_int("TotalCash", -25);
    store->set_int("big", 2147483647);
    store->set_float("Music", 0.7f);
    // The length is given because of the zero byte inside; without it the string would stop after
    // five characters.
    store->set_string("PlayerName", std::string("Ana\tR\0z", 7));
    store->set_int("Music00", 3);
    store->set_float("Music00", 1.0f);  // a later write of another kind replaces the key
  }
  auto store = open_clean(path);
  EXPECT_EQ(store->get_int("TotalCash"), -25);
  EXPECT_EQ(store->get_int("big"), 2147483647);
  EXPECT_EQ(store->get_float("Music"), 0.7f);
  EXPECT_EQ(store->get_string("PlayerName"), std::string("Ana\tR\0z", 7));
  EXPECT_EQ(store->get_int("Music00"), 0);
  EXPECT_EQ(store->get_float("Music00"), 1.0f);
  auto all = store->entries();
  // Six writes but five keys, as "Music00" was written twice.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all.front().first, "Music");  // sorted, upper case first
  EXPECT_EQ(all.back().first, "big");
}

TEST(Store, UnchangedWritesTouchNothing) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  {
    auto store = open_clean(path);
    store->set_int("coins", 500);
    store->set_float("Sound", 0.25f);
    store->set_string("PlayerName", "Sam");
    // Outside a frame each changed value is a commit of its own.
    EXPECT_EQ(store->commits(), 3u);
  }
  // Values loaded from the file count as stored, too.
  auto store = open_clean(path);
  store->set_int("coins", 500);
  store->set_float("Sound", 0.25f);
  store->set_string("PlayerName", "Sam");
  // A frame whose only write repeats the stored value has nothing to commit either.
  store->begin_frame();
  store->set_int("coins", 500);
  store->end_frame();
  // The count belongs to this store object, so the three commits made before the reopen are not in
  // it.
  EXPECT_EQ(store->commits(), 0u);
  // Same number, other kind: a change.
  store->set_float("coins", 500.0f);
  EXPECT_EQ(store->commits(), 1u);
  // A first write of 0 creates the key, so it is saved.
  store->set_int("one", 0);
  // has() is what tells a stored 0 from a missing key, since get_int() gives 0 for both.
  EXPECT_TRUE(store->has("one"));
  EXPECT_EQ(store->commits(), 2u);
}

TEST(Store, FrameWritesCommitTogetherAtFrameEnd) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  {
    auto store = open_clean(path);
    store->begin_frame();
    store->set_int("coins", 100);
    store->set_int("car1", 1);
    store->set_int("coins", 55);             // the latest write of a frame wins
    EXPECT_EQ(store->get_int("coins"), 55);  // in memory at once
    EXPECT_EQ(store->commits(), 0u);
    store->end_frame();
    // Three writes to two keys make one commit.
    EXPECT_EQ(store->commits(), 1u);
    store->begin_frame();
    store->end_frame();  // a frame without writes commits nothing
    EXPECT_EQ(store->commits(), 1u);
    store->set_int("Paint", 2);  // outside a frame: at once
    EXPECT_EQ(store->commits(), 2u);
  }
  auto store = open_clean(path);
  EXPECT_EQ(store->get_int("coins"), 55);
  EXPECT_EQ(store->get_int("car1"), 1);
  EXPECT_EQ(store->get_int("Paint"), 2);
}

TEST(Store, DestructorCommitsAnUnfinishedFrame) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  {
    auto store = open_clean(path);
    store->begin_frame();
    // The block ends without end_frame(), so this write reaches the file only if the destructor
    // commits it.
    store->set_int("semitruck", 4);
  }
  EXPECT_EQ(open_clean(path)->get_int("semitruck"), 4);
}

TEST(Store, SecondGameOnTheSameSaveIsRefused) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  auto first = open_clean(path);
  first->set_int("coins", 9);
  std::string message;
  // A save in use gives no store at all, unlike an unreadable one, which is replaced by a fresh
  // store.
  EXPECT_EQ(Store::open(path, &message), nullptr);
  EXPECT_NE(message.find("another game is running on " + path), std::string::npos) << message;
  // Destroying the first store releases the save. The refused attempt has left its contents as
  // they were.
  first.reset();
  auto again = open_clean(path);
  EXPECT_EQ(again->get_int("coins"), 9);
}

TEST(Store, SaveFolderAndFilesArePrivate) {
  testing_support::TempDir dir;
  // Neither folder exists yet; the open creates both, and the modes of both are checked.
  const std::string folder = dir.file("share/fifthwheel");
  auto store = open_clean(folder + "/save.db");
  store->set_int("coins", 1);
  auto mode = [](const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // Masks off the file type, leaving the permission bits.
    return st.st_mode & 0777;
  };
  EXPECT_EQ(mode(dir.file("share")), 0700u);
  EXPECT_EQ(mode(folder), 0700u);
  EXPECT_EQ(mode(folder + "/save.db"), 0600u);
  // Checked while the store is still open, when its journal lies beside the save.
  EXPECT_EQ(mode(folder + "/save.db-wal"), 0600u);
  // The lock is on the save itself: no lock file beside it.
  EXPECT_FALSE(std::filesystem::exists(folder + "/save.db.lock"));
}

TEST(Store, DefaultPathFollowsXdgDataHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    std::string expected;
  };
  // Only an absolute path is taken from the variable. Unset, empty and relative values all fall
  // back to the folder under HOME.
  const Case cases[] = {
      {"/data", "/data/fifthwheel/save.db"},
      {nullptr, "/home/ana/.local/share/fifthwheel/save.db"},
      {"", "/home/ana/.local/share/fifthwheel/save.db"},
      {"relative/dir", "/home/ana/.local/share/fifthwheel/save.db"},
  };
  // Copied into strings, because setenv() may change what a pointer from getenv() refers to. The
  // raw pointer is used later only to tell unset from empty.
  std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* old_xdg_raw = std::getenv("XDG_DATA_HOME");
  std::string old_xdg = old_xdg_raw ? old_xdg_raw : "";
  ::setenv("HOME", "/home/ana", 1);
  for (const Case& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    // The path must be worked out anew on each call, as the variable changes between cases in one
    // process.
    EXPECT_EQ(Store::default_path(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  ::setenv("HOME", old_home.c_str(), 1);
  // A variable that was unset is removed again rather than left behind as an empty one.
  if (old_xdg_raw) {
    ::setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
