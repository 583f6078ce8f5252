// Names a menu can hold as one name of a file or folder, and why the others
// cannot be one.
#include "menu/windows_names.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// An empty reason means the name is good. Several names here come close to a refused one:
// "console.txt" only begins like a device, and neither com0 nor com10 is a device name. A dot is
// refused at the end but not in front or inside.
TEST(WhyNotOneNameTest, GoodNamesHaveNoReason) {
  for (const char* name :
       {"a.txt", "Read Me.pdf", "lumo2.ini", ".hidden", "a..b", "console.txt", "com0.txt",
        "com10.txt", "lpt.txt", "\xCE\x9C\xCE\xB5\xCE\xBD\xCE\xBF\xCF\x8D",
        "\xE6\x97\xA5\xE6\x9C\xAC.txt", "x\x7F"}) {
    EXPECT_EQ(WhyNotOneName(name), "") << name;
  }
}

// The whole wording is compared, so a change to a message has to be made here too.
TEST(WhyNotOneNameTest, EachRefusedNameSaysWhy) {
  const std::string separator = "which a menu reads as a separator between names";
  const std::string forbids = "which Windows forbids in names";
  const std::string drops = "ends with a dot or a blank, which Windows drops from names";
  const std::string device = "is a device name of Windows";
  const struct {
    // A std::string, so that the case with a NUL inside keeps all three of its bytes.
    std::string name;
    std::string why;
  } cases[] = {
      {"", "is empty"},
      {"..\\..\\ESCAPED.txt", "holds \"\\\", " + separator},
      {"a/b", "holds \"/\", " + separator},
      {"a<b", "holds \"<\", " + forbids},
      {"a>b", "holds \">\", " + forbids},
      {"C:x", "holds \":\", " + forbids},
      {"say \"hi\"", "holds \"\"\", " + forbids},
      {"a|b", "holds \"|\", " + forbids},
      {"why?", "holds \"?\", " + forbids},
      {"*.txt", "holds \"*\", " + forbids},
      {std::string("a\0b", 3), "holds a control character, " + forbids},
      {"a\x1b]0;x\x07", "holds a control character, " + forbids},
      {"line\nbreak", "holds a control character, " + forbids},
      {".", drops},
      {"..", drops},
      {"notes.", drops},
      {"notes ", drops},
      {"CON", device},
      {"con.txt", device},
      {"Aux.tar.gz", device},
      {"nul .txt", device},
      {"PRN", device},
      {"COM1", device},
      {"lpt9.ini", device},
      {"CONIN$", device},
  };
  // Device names match in either case and with extensions after them, as "Aux.tar.gz" shows, and a
  // blank before the dot does not hide "nul".
  for (const auto& c : cases) EXPECT_EQ(WhyNotOneName(c.name), c.why) << c.name;
}

}  // namespace
}  // namespace lumo
