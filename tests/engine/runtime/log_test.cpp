/*
 * Writes two lines to a log and checks count, order and substring search.
 */
#include <gtest/gtest.h>

#include "engine/runtime/log.h"

TEST(Log, KeepsLinesInOrder) {
  engine::Log log;
  log.write("one");
  log.write("two");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "two");
  EXPECT_TRUE(log.contains("tw"));
}
