// One table of names that the check, lumoplay and LUMOplay.exe must agree
// on: a link of a menu in the player's folder "menu", a file planted on the
// medium, and whether the player opens it. Windows decides each row (names
// compared through its upper-case table, which holds only the mappings that
// lead back, so a final sigma or a dotless i folds to nothing else; ".."
// stopping at the drive's root); lumoplay and the check must decide it the
// same way.
//
// The files are named from the medium's root with "/" between parts; "../"
// in front puts one in the folder that holds the root, which no player
// reaches. Their extension is of no known kind, so a player that finds one
// says that no program opens it, and one that does not says it cannot find
// it: the two boxes tell the rows apart without starting anything.
#pragma once

#include <string>
#include <vector>

namespace name_cases {

struct NameCase {
  const char* what;
  const char* link;
  const char* file;  // planted, from the medium's root
  bool opened;       // the player opens that file
};

inline constexpr char kPlayerFolder[] = "menu";

// Bytes that no desktop takes for text or any other known kind.
inline const std::string& PlantedContent() {
  static const std::string content("\x01\x02\x03\x04\x05", 5);
  return content;
}

inline const std::vector<NameCase>& Cases() {
  static const std::vector<NameCase> cases = {
      {"Greek with tonos", "%άρθρο.lumoxyz", "menu/ΆΡΘΡΟ.lumoxyz", true},
      {"sigma", "%σοφία.lumoxyz", "menu/ΣΟΦΊΑ.lumoxyz", true},
      {"final sigma is no sigma", "%οδος.lumoxyz", "menu/ΟΔΟΣ.lumoxyz", false},
      {"nor the other way", "%ΟΔΟΣ.lumoxyz", "menu/οδος.lumoxyz", false},
      {"dotless i is no I", "%ıNDEX.lumoxyz", "menu/INDEX.lumoxyz", false},
      {"dotted capital I is no I", "%İNDEX.lumoxyz", "menu/index.lumoxyz", false},
      {"sharp s is no SS", "%STRASSE.lumoxyz", "menu/straße.lumoxyz", false},
      {"sharp s is sharp s", "%STRAßE.lumoxyz", "menu/straße.lumoxyz", true},
      {"Cyrillic", "%ёлка.lumoxyz", "menu/ЁЛКА.lumoxyz", true},
      {"fullwidth letters", "%ａｂｃ.lumoxyz", "menu/ＡＢＣ.lumoxyz", true},
      {"Cherokee", "%ꭰꭱꭲ.lumoxyz", "menu/ᎠᎡᎢ.lumoxyz", true},
      {"a letter of two UTF-16 units never folds", "%𐐨.lumoxyz", "menu/𐐀.lumoxyz", false},
      {"folders in another case", "%ΦΆΚΕΛΟ\\Αρχείο.lumoxyz", "menu/φάκελο/ΑΡΧΕΊΟ.lumoxyz", true},
      {"micro sign is no mu", "%µ.lumoxyz", "menu/Μ.lumoxyz", false},
      {"Kelvin sign is no K", "%\u212A.lumoxyz", "menu/k.lumoxyz", false},
      {".. stops at the medium's root", "%..\\..\\..\\top.lumoxyz", "top.lumoxyz", true},
      {".. never climbs above it", "%..\\..\\above.lumoxyz", "../above.lumoxyz", false},
      {".. from the root", "\\..\\..\\top2.lumoxyz", "top2.lumoxyz", true},
      {".. inside the folder", "%docs\\..\\here.lumoxyz", "menu/here.lumoxyz", true},
  };
  return cases;
}

}  // namespace name_cases
