#include "desktop/program_file.h"

#include <cstdint>

namespace lumo {
namespace {

// An unsigned field of the ELF header in the file's byte order; 0 past the
// end of what was read.
std::uint64_t Field(std::string_view head, std::size_t offset, std::size_t size, bool big_endian) {
  if (offset + size > head.size()) return 0;
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::size_t at = big_endian ? offset + i : offset + size - 1 - i;
    v = (v << 8) | static_cast<unsigned char>(head[at]);
  }
  return v;
}

constexpr std::uint64_t kFixedAddressExecutable = 2;  // ET_EXEC
constexpr std::uint64_t kSharedObject = 3;            // ET_DYN: a library or a PIE program
constexpr std::uint64_t kInterpreterSegment = 3;      // PT_INTERP

// Whether a shared object names a program interpreter, as every program
// linked as position-independent does and a library does not. Program
// headers beyond the bytes read give it the benefit of the doubt.
bool NamesInterpreter(std::string_view head, bool wide, bool big_endian) {
  const std::uint64_t table =
      wide ? Field(head, 32, 8, big_endian) : Field(head, 28, 4, big_endian);
  const std::uint64_t entry_size = Field(head, wide ? 54 : 42, 2, big_endian);
  const std::uint64_t count = Field(head, wide ? 56 : 44, 2, big_endian);
  if (entry_size < 4 || table + entry_size * count > head.size()) return true;
  for (std::uint64_t i = 0; i < count; ++i)
    if (Field(head, table + i * entry_size, 4, big_endian) == kInterpreterSegment) return true;
  return false;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

ProgramKind ProgramKindOf(std::string_view head) {
  if (head.substr(0, 2) == "#!") return ProgramKind::kScript;
  if (head.size() < 20 || head.substr(0, 4) !=
                              "\x7f"
                              "ELF")
    return ProgramKind::kDocument;
  const char file_class = head[4];  // 1: 32-bit, 2: 64-bit
  const char data = head[5];        // 1: little-endian, 2: big-endian
  if ((file_class != 1 && file_class != 2) || (data != 1 && data != 2))
    return ProgramKind::kDocument;
  const bool big_endian = data == 2;
  const std::uint64_t type = Field(head, 16, 2, big_endian);
  if (type == kFixedAddressExecutable) return ProgramKind::kElf;
  if (type == kSharedObject && NamesInterpreter(head, file_class == 2, big_endian))
    return ProgramKind::kElf;
  return ProgramKind::kDocument;
}

std::optional<ScriptInterpreter> ReadInterpreterLine(std::string_view head) {
  if (head.substr(0, 2) != "#!") return std::nullopt;
  std::string_view line = head.substr(2);
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  std::size_t path_end = i;
  while (path_end < line.size() && !IsBlank(line[path_end])) ++path_end;
  if (path_end == i) return std::nullopt;
  ScriptInterpreter interpreter;
  interpreter.path = std::string(line.substr(i, path_end - i));
  std::string_view rest = line.substr(path_end);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  interpreter.argument = std::string(rest);
  return interpreter;
}

StartRoute RouteFor(ProgramKind kind, bool executable, bool medium_forbids_programs) {
  if (kind != ProgramKind::kDocument && medium_forbids_programs) return StartRoute::kRefused;
  switch (kind) {
    case ProgramKind::kElf:
      // Without the execute bit the start fails, and says so.
      return StartRoute::kRunDirectly;
    case ProgramKind::kScript:
      return executable ? StartRoute::kRunDirectly : StartRoute::kRunThroughInterpreter;
    case ProgramKind::kDocument:
      break;
  }
  return StartRoute::kOpenWithApplication;
}

}  // namespace lumo
