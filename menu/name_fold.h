// File names compared as Windows compares them on its file systems: each
// UTF-16 unit of a name goes through one upper-case table, and two names
// are the same name when their units then agree. The table
// (name_fold_table.h) is Unicode's simple uppercase mapping where the
// simple lowercase mapping leads back, as Windows' own table is: "άρθρο" is
// "ΆΡΘΡΟ" and "ёлка" is "ЁЛКА", but a final sigma ς is no Σ, neither the
// dotless ı nor the dotted İ is an I, the micro sign is no Μ, and ß stays ß
// (its upper case "SS" is two letters, which no unit maps to). A letter
// beyond the Basic Multilingual Plane (two units) never folds.
//
// Every comparison of file names in the programs and in the disc tool goes
// through this one fold, so that they agree with each other and with the
// players on Windows.
#pragma once

#include <string>
#include <string_view>

namespace lumo {

// The upper-case unit of one UTF-16 unit; the unit itself when it has none.
char16_t UpperCaseUnit(char16_t unit);

// The name (UTF-8) with every unit in upper case: equal results mean the
// same name to Windows. Bytes that are no valid UTF-8 (a Linux name may hold
// any) stay as they are, so they match only themselves.
std::string FoldName(std::string_view utf8);

// Whether two UTF-8 names are the same name to Windows.
bool SameName(std::string_view a, std::string_view b);

// ASCII letters only, for texts whose rules know no other letters: the
// chained-menu test ("lumo" ... "ini"), internet address schemes.
bool SameAsciiIgnoringCase(std::string_view a, std::string_view b);
std::string LowerAscii(std::string_view text);

}  // namespace lumo
