#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/store/store.h"
#include "tests/e2e/nearly_full_disk.h"
#include "tests/support/play.h"

namespace {

namespace fs = std::filesystem;
using testing_support::line_count;
using testing_support::lines_with;
using testing_support::Play;

// A save with progress worth keeping, big enough that cutting it damages it.
void make_save(const std::string& path) {
  std::string message;
  auto store = engine::Store::open(path, &message);
  store->begin_frame();
  store->set_int("one", 1);
  store->set_int("TotalCash", 5000);
  for (int i = 0; i < 300; ++i) store->set_string("filler" + std::to_string(i), "progress");
  store->end_frame();
}

void sql(const std::string& path, const char* statement) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

std::vector<std::string> kept_aside(const Play& p) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(p.dir.path())) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
      found.push_back(entry.path().string());
  }
  return found;
}

// From the title screen of a returning player to the showroom, where the
// second truck (20000) is bought; then what the game shows and holds. The
// save notice is looked at often enough not to miss its few seconds.
constexpr const char* kToTheShowroomAndBuy =
    "wait 0.1\n"
    "print-shown SaveNotice\n"
    "wait-scene MainMenu 10\n"
    "wait 0.2\n"
    "print-shown SaveNotice\n"
    "tap PlayButton\n"
    "wait 3.2\n"
    "print-shown SaveNotice\n"
    "tap CareerButton\n"
    "wait 3.2\n"
    "print-shown SaveNotice\n"
    "wait-saved\n"  // what came before the purchase is its own commit, however busy the machine
    "tap RightButton\n"
    "tap BuyButton\n"
    "print-shown PurchasedPanel\n"
    "print-key TotalCash int\n"
    "print-label Cash\n"
    "wait-saved\n"
    "wait 0.1\n"
    "print-shown SaveNotice\n";

TEST(SaveFaults, UnreadableSaveIsKeptAsideAndAFreshGamePlays) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> spoil;
  };
  const Case cases[] = {
      {"truncated",
       [](const std::string& path) {
         make_save(path);
         fs::resize_file(path, fs::file_size(path) / 2 + 100);
       }},
      {"garbage",
       [](const std::string& path) {
         testing_support::write_file(path, std::string(9000, '\x9c'));
       }},
      {"newer version",
       [](const std::string& path) {
         make_save(path);
         sql(path, "UPDATE store_schema SET version = 7");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    c.spoil(p.save);
    const std::string original = testing_support::read_file(p.save);

    auto run = p.run(
        "wait 0.5\n"
        "print-shown WelcomePanel\n"
        "tap AcceptButton\n"
        "wait-scene MainMenu 10\n"
        "print-key TotalCash int\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("WelcomePanel shown"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("TotalCash = 0"), std::string::npos) << run.out;
    // One clear line, naming where the old save was kept.
    EXPECT_EQ(line_count(run.err), 1) << run.err;
    auto kept = kept_aside(p);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(lines_with(run.err, "was not a readable save"), 1) << run.err;
    EXPECT_EQ(lines_with(run.err, "kept it as " + kept[0]), 1) << run.err;
    EXPECT_TRUE(testing_support::read_file(kept[0]) == original) << "the kept save was changed";

    auto fresh = p.read();
    EXPECT_EQ(fresh.integrity(), "ok");
    EXPECT_EQ(fresh.get_int("one"), 1);
  }
}

// Writes done by the game as another user than root, whom permissions bind.
void become_nobody() {
  ::setgroups(0, nullptr);
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(126);
}

TEST(SaveFaults, ReadOnlySaveFolderShowsTheProgressAndLeavesTheSaveAlone) {
  Play p;
  ASSERT_TRUE(p.set("one", "int", "1"));
  ASSERT_TRUE(p.set("TotalCash", "int", "25000"));
  // The folder and save belong to the player, who may read but not change the folder.
  ::chmod(p.dir.path().c_str(), 0755);
  for (const auto& entry : fs::directory_iterator(p.dir.path()))
    ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
  const std::string folder = p.dir.file("saves");
  ASSERT_TRUE(fs::create_directory(folder));
  for (const char* name : {"save.db", "save.db.lock"})
    if (fs::exists(p.dir.file(name))) fs::rename(p.dir.file(name), folder + "/" + name);
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
  ::chmod(folder.c_str(), 0500);
  p.save = folder + "/save.db";
  const std::string before = testing_support::read_file(p.save);

  auto run = p.run(kToTheShowroomAndBuy, {}, become_nobody);
  ::chmod(folder.c_str(), 0700);
  // The purchase is lost on quitting: said, and the run fails.
  EXPECT_EQ(run.status, 1) << run.err;
  // The purchase goes through in memory and the screen shows that cash.
  EXPECT_NE(run.out.find("PurchasedPanel shown"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("TotalCash = 5000"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Cash \"5000\""), std::string::npos) << run.out;
  EXPECT_GE(lines_with(run.out, "SaveNotice shown"), 1) << run.out;
  EXPECT_EQ(line_count(run.err), 2) << run.err;
  EXPECT_EQ(lines_with(run.err, "cannot write " + p.save + " (its folder " + folder +
                                    " is read-only); playing on without saving"),
            1)
      << run.err;
  EXPECT_EQ(lines_with(run.err, "quitting with progress that is not saved in " + p.save), 1)
      << run.err;

  EXPECT_TRUE(testing_support::read_file(p.save) == before) << "the read-only save was changed";
  auto kept = p.read();
  EXPECT_EQ(kept.integrity(), "ok");
  EXPECT_EQ(kept.get_int("TotalCash"), 25000);
  EXPECT_EQ(kept.get_int("Vehicle1"), std::nullopt);
}

// A disk with less and less room: from none at all (the save cannot even be
// opened for writing) through room for some of the run's saves to room for
// all. Wherever the room runs out, the game plays on with what it holds, says
// so once, and the save on disk is whole: the purchase is there with its
// price paid, or neither is.
TEST(SaveFaults, FullDiskKeepsTheOldSaveWholeAndTheGameRunning) {
  int failed_at_start = 0, failed_midway = 0, all_saved = 0;
  bool tmpfs = true;
  for (size_t free_kb = 0; free_kb <= 56; free_kb += 4) {
    SCOPED_TRACE(std::to_string(free_kb) + " KB free");
    Play p;
    const std::string folder = p.dir.file("disk");
    ASSERT_TRUE(fs::create_directory(folder));
    testing_support::NearlyFullDisk disk(folder);
    tmpfs = tmpfs && disk.tmpfs();
    p.save = folder + "/save.db";
    ASSERT_TRUE(p.set("one", "int", "1"));
    ASSERT_TRUE(p.set("TotalCash", "int", "25000"));
    disk.leave_free(free_kb * 1024);

    auto run = p.run(kToTheShowroomAndBuy, {}, disk.in_child());
    // Progress the disk did not take is lost on quitting: said, and the run fails.
    EXPECT_EQ(run.status, run.err.empty() ? 0 : 1) << run.err;
    EXPECT_NE(run.out.find("TotalCash = 5000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Cash \"5000\""), std::string::npos) << run.out;
    EXPECT_LE(line_count(run.err), 2) << run.err;
    if (!run.err.empty()) {
      EXPECT_EQ(lines_with(run.err, "quitting with progress that is not saved in " + p.save), 1)
          << run.err;
    }

    disk.make_room();
    auto saved = p.read();
    EXPECT_EQ(saved.integrity(), "ok");
    auto cash = saved.get_int("TotalCash");
    auto truck = saved.get_int("Vehicle1");
    bool bought = cash == 5000 && truck == 1;
    EXPECT_TRUE(bought || (cash == 25000 && !truck)) << "a half-saved purchase";
    if (run.err.empty()) {
      EXPECT_TRUE(bought) << "not saved, and not said";
      ++all_saved;
    } else {
      EXPECT_EQ(lines_with(run.err, "cannot write " + p.save), 1) << run.err;
      EXPECT_GE(lines_with(run.out, "SaveNotice shown"), 1) << run.out;
      bool at_start = lines_with(run.err, "playing on without saving") == 1;
      failed_at_start += at_start;
      failed_midway += !at_start && saved.get_int("Vehicle0") == 1;
    }
  }
  // The sweep went through every case it is meant to. A cap on file sizes
  // (where no tmpfs can be mounted) leaves the journal room for all of this
  // short run's saves once its shared-memory file fits, so it never fails midway.
  EXPECT_GT(failed_at_start, 0);
  if (tmpfs) {
    EXPECT_GT(failed_midway, 0);
  }
  EXPECT_GT(all_saved, 0);
}

// Two games on one save would overwrite each other's progress: the second is
// turned away with a reason and the first plays on, its save unharmed.
TEST(SaveFaults, SecondGameOnTheSameSaveIsTurnedAway) {
  Play p;
  ASSERT_TRUE(p.set("TotalCash", "int", "900"));
  testing_support::GameProcess first(p.args("wait 100000\n"));
  // The first holds the save once its lock is taken: the lock is on the save itself.
  const std::string lock = p.save;
  auto held = [&] {
    int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    bool busy = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) ::close(fd);
    return busy;
  };
  for (int i = 0; i < 500 && !held(); ++i) ::usleep(10000);
  ASSERT_TRUE(held());

  auto second = testing_support::run_game({"--headless", "--frames", "5", "--save", p.save});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(line_count(second.err), 1) << second.err;
  EXPECT_EQ(lines_with(second.err, "another game is running on " + p.save), 1) << second.err;

  auto ended = first.kill_at(testing_support::GameProcess::Clock::now());
  EXPECT_TRUE(ended.killed) << "the first game stopped by itself: " << ended.err;
  EXPECT_EQ(p.read().get_int("TotalCash"), 900);
}

}  // namespace
