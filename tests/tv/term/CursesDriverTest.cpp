#include "tv/term/CursesDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CursesDriver, RefusesCleanlyWithoutATerminal) {
  if (TCursesDriver::Available()) GTEST_SKIP() << "runs only without a terminal";
  EXPECT_THROW(TCursesDriver(), std::runtime_error);
}
