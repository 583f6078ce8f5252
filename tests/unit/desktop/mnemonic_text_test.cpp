/*
 * Turns captions that mark their access key with & into GTK's form with _, doubling or merging the
 * literal signs.
 */
#include "desktop/mnemonic_text.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(MnemonicTextTest, AmpersandsBecomeUnderscores) {
  struct Case {
    const char* caption;
    const char* gtk;
  };
  // In R&&&D the first two make one literal & and the third marks D; a last & has nothing to mark
  // and is dropped.
  const Case cases[] = {
      {"&Read me", "_Read me"},
      {"E&xit", "E_xit"},
      {"R&&D", "R&D"},
      {"R&&&D", "R&_D"},
      {"my_file", "my__file"},
      {"&_x", "___x"},
      {"Plain", "Plain"},
      {"end&", "end"},
      {"&&", "&"},
      {"&Café & &Ünî", "_Café _ _Ünî"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UnderscoreMnemonics(c.caption), c.gtk) << c.caption;
}

}  // namespace
}  // namespace lumo
