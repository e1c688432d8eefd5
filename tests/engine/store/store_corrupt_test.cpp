/*
 * Spoils a save file in several ways and checks that opening it still yields a working store. Each
 * spoiled file must survive, byte for byte, under a name starting with save.db.corrupt-, and the
 * message must give the reason and that name. Reopening then has to find an ordinary save. A
 * second test does the same for a save with a journal beside it, twice in one folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Store;
namespace fs = std::filesystem;

void make_save(const std::string& path) {
  std::string message;
  auto store = Store::open(path, &message);
  for (int i = 0; i < 200; ++i) store->set_int("key" + std::to_string(i), i);
}

// Opening creates a missing file, which the case with another program's table relies on. A failed
// ASSERT here leaves only this function, not the calling test.
void sql(const std::string& path, const char* statement) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The kept saves, or with a suffix their kept journals.
std::vector<std::string> kept_files(const testing_support::TempDir& dir,
                                    const std::string& suffix = "") {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    // Journals share the kept save's prefix, so without a suffix they are left out and the count
    // covers saves alone.
    bool journal = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.starts_with("save.db.corrupt-") &&
        (suffix.empty() ? !journal : name.ends_with(suffix))) {
      found.push_back(name);
    }
  }
  return found;
}

TEST(StoreCorrupt, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"truncated",
       [](const std::string& path) {
         make_save(path);
         // The start of the file survives, so the reason is its length: 20480 bytes would become
         // 10340.
         fs::resize_file(path, fs::file_size(path) / 2 + 100);
       },
       "cut short"},
      {"garbage",
       [](const std::string& path) {
         std::string junk;
         for (int i = 0; i < 3000; ++i) junk += "not a save ";
         testing_support::write_file(path, junk);
       },
       "do not begin as one"},
      {"newer version",
       [](const std::string& path) {
         make_save(path);
         sql(path, "UPDATE store_schema SET version = 2");
       },
       "newer version"},
      {"another program's database",
       [](const std::string& path) { sql(path, "CREATE TABLE prefs(name, value)"); },
       "holds no saved game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const std::string path = dir.file("save.db");
    c.spoil(path);
    // Read before the open, which puts a fresh store at this path.
    const std::string original = testing_support::read_file(path);

    std::string message;
    auto store = Store::open(path, &message);
    ASSERT_TRUE(store);
    EXPECT_NE(message.find("was not a readable save"), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    auto kept = kept_files(dir);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(message.find(dir.file(kept[0])), std::string::npos) << message;
    EXPECT_TRUE(testing_support::read_file(dir.file(kept[0])) == original) << "kept file differs";

    // Two of the cases wrote key5 through make_save, so finding it would mean old values had
    // leaked in.
    EXPECT_FALSE(store->has("key5"));
    store->set_int("coins", 42);
    // Dropping the store first means 42 must come back from the file.
    store.reset();
    store = Store::open(path, &message);
    EXPECT_EQ(message, "");
    EXPECT_EQ(store->get_int("coins"), 42);
  }
}

// The journal may hold the only copy of recent progress, so it goes along.
TEST(StoreCorrupt, JournalIsKeptWithItsSaveAndKeptFilesAreNotOverwritten) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  // The second round's save is empty, yet it too must be kept with its journal.
  const std::string mains[] = {std::string(5000, 'z'), ""};
  for (int round = 0; round < 2; ++round) {
    testing_support::write_file(path, mains[round]);
    testing_support::write_file(path + "-wal", "journal " + std::to_string(round));
    std::string message;
    ASSERT_TRUE(Store::open(path, &message));
    EXPECT_NE(message.find("kept it as"), std::string::npos) << message;
  }
  auto journals = kept_files(dir, "-wal");
  ASSERT_EQ(journals.size(), 2u);
  for (const std::string& name : journals) {
    std::string journal = testing_support::read_file(dir.file(name));
    // Folder order is unspecified, so the journal's last digit tells its round: "journal 1" gives
    // 1.
    int round = journal.back() - '0';
    ASSERT_EQ(journal, "journal " + std::to_string(round));
    // Cutting the four characters of "-wal" gives the name of the save it belongs to.
    std::string kept = name.substr(0, name.size() - 4);
    EXPECT_TRUE(testing_support::read_file(dir.file(kept)) == mains[round]) << kept;
  }
}

}  // namespace
