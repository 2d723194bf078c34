#include <gtest/gtest.h>

#include "tv/Palettes.h"

namespace {

// Pairs of application palette entries (from 1) that must look different,
// or the selected item could not be told from the others.
struct TApart {
  int Entry, Against;
  const char* What;
};
const TApart MustDiffer[] = {
    {5, 2, "selected menu item / menu item"},
    {41, 37, "button / dialog text"},
    {43, 41, "focused button / button"},
    {58, 57, "focused list item / list item"},
    {14, 13, "selected window text / window text"},
};

TEST(Palettes, EveryVariantKeepsSelectedThingsApart) {
  for (const auto& [name, palette] :
       {std::pair{"colour", ColorPalette()}, std::pair{"black and white", BlackWhitePalette()},
        std::pair{"monochrome", MonochromePalette()}}) {
    ASSERT_EQ(palette.size(), 128u);
    for (const TApart& p : MustDiffer)
      EXPECT_NE(palette[static_cast<size_t>(p.Entry - 1)],
                palette[static_cast<size_t>(p.Against - 1)])
          << name << ": " << p.What;
  }
}

}  // namespace
