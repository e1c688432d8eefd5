#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Store;

// What another reader of the file sees now (the store's own values are in memory).
int on_disk(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  int found = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ival FROM store_values WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) found = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return found;
}

// Many frames handed over faster than the disk syncs: each reads its own
// value at once, and the file ends on the last frame, whole.
TEST(StoreWriter, FramesLandInOrderWhileReadsSeeTheNewestAtOnce) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  std::string message;
  auto store = Store::open(path, &message);
  ASSERT_TRUE(store);
  for (int frame = 1; frame <= 200; ++frame) {
    store->begin_frame();
    store->set_int("coins", frame);
    store->set_int("receipt", frame);
    EXPECT_EQ(store->get_int("coins"), frame);
    store->end_frame();
  }
  EXPECT_TRUE(store->flush());
  EXPECT_GE(store->commits(), 1u);
  EXPECT_LE(store->commits(), 200u);  // frames that came while the disk was busy ride together
  EXPECT_EQ(on_disk(path, "coins"), 200);
  EXPECT_EQ(on_disk(path, "receipt"), 200);
}

// A scene change waits for the writer: what the old scene saved is on the
// disk before the new scene is built.
TEST(StoreWriter, SceneChangeWaitsForTheWriter) {
  testing_support::TempDir dir;
  const std::string path = dir.file("save.db");
  std::string message;
  auto store = Store::open(path, &message);
  ASSERT_TRUE(store);
  int seen_by_next_scene = -2;
  engine::Runtime rt(
      {{"Shop", [](engine::Scene&) {}},
       {"Road", [&](engine::Scene&) { seen_by_next_scene = on_disk(path, "car1"); }}});
  rt.add_system(*store);
  rt.load_scene("Shop");
  store->begin_frame();
  store->set_int("car1", 1);
  store->end_frame();  // handed over; the writer may still be on it
  rt.step(1.0 / 60);
  rt.load_scene("Road");
  EXPECT_EQ(seen_by_next_scene, 1);
}

}  // namespace
