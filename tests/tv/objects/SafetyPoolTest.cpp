#include <gtest/gtest.h>

#include <new>

#include "tv/objects/SafetyPool.h"

TEST(SafetyPoolTest, AnAllocationFailureSpendsThePoolWhichIsTakenBackLater) {
  SetSafetyPoolSize(DefaultSafetyPoolSize);
  EXPECT_FALSE(LowMemory());
  std::new_handler handler = std::get_new_handler();
  ASSERT_NE(handler, nullptr);
  handler();                                // what operator new does when it finds no memory
  EXPECT_THROW(handler(), std::bad_alloc);  // nothing left to give
  EXPECT_FALSE(LowMemory());                // memory is there again: the pool is refilled
  EXPECT_NO_THROW(std::get_new_handler()());
  LowMemory();
}
