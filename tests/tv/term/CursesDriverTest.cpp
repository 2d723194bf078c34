/*
 * Checks that constructing the curses driver without a terminal throws std::runtime_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tv/term/CursesDriver.h"

TEST(CursesDriver, RefusesCleanlyWithoutATerminal) {
  if (TCursesDriver::Available()) GTEST_SKIP() << "runs only without a terminal";
  EXPECT_THROW(TCursesDriver(), std::runtime_error);
}
