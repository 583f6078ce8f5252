// Whether a file is a program, told by its content: discs and FAT sticks
// often give every file the execute bit, so the bit alone says nothing. A
// program is an ELF executable or a script that names its interpreter
// ("#!"); everything else is a document, opened with the desktop's
// application for its type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumo {

enum class ProgramKind {
  kDocument,  // not a program
  kElf,       // an ELF executable (a fixed-address one, or one with an interpreter)
  kScript,    // begins with "#!"
};

// The kind, from the file's first bytes (4096 are enough). An ELF shared
// library (no interpreter named) is not a program.
ProgramKind ProgramKindOf(std::string_view head);

// The interpreter a script names on its first line, as the kernel reads
// it: the path after "#!" (blanks skipped), then at most one argument, the
// rest of the line with its outer blanks trimmed.
struct ScriptInterpreter {
  std::string path;
  std::string argument;  // empty when the line has none
};
std::optional<ScriptInterpreter> ReadInterpreterLine(std::string_view head);

// How a file of a kind is started.
enum class StartRoute {
  kRunDirectly,            // exec the file itself
  kRunThroughInterpreter,  // a script without the execute bit: its interpreter reads it
  kOpenWithApplication,    // a document: the desktop's default application
  kRefused,                // a program on a medium that forbids running programs
};
// `medium_forbids_programs`: the file's medium is mounted so that nothing
// on it runs (noexec). The system refuses its programs; its scripts are
// refused alike, not handed to an interpreter round the rule.
StartRoute RouteFor(ProgramKind kind, bool executable, bool medium_forbids_programs = false);

}  // namespace lumo
