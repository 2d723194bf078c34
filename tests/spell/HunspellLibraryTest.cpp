// libhunspell is opened when first needed; a missing or foreign library
// leaves the check to the user dictionary instead of failing.
#include <gtest/gtest.h>

#include "spell/HunspellLibrary.h"

namespace {

TEST(HunspellLibrary, OnlyALibraryWithEveryFunctionIsTaken) {
  EXPECT_EQ(OpenHunspell("libquarnpad-no-such-library.so.0"), nullptr);
  EXPECT_EQ(OpenHunspell("libc.so.6"), nullptr) << "a library without hunspell's functions";
  const THunspellLibrary* packaged = Hunspell();
  if (!packaged) GTEST_SKIP() << HunspellLibraryName << " is not installed";
  EXPECT_EQ(packaged, Hunspell()) << "opened once for the run";
  EXPECT_NE(packaged->Suggest, nullptr);
}

}  // namespace
