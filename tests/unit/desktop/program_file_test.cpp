/*
 * Checks how a file picked on a medium gets started, in three steps that build on each other: the
 * first bytes give a kind, a script's first line gives its interpreter, and kind, execute bit and
 * medium together give the route. Elf builds its images in memory, so no program is read from disk
 * or run.
 */
#include "desktop/program_file.h"

#include <gtest/gtest.h>

#include <string>

namespace lumo {
namespace {

// An ELF header of the given class, byte order and type, with program
// headers right after it, one of them of `segment` type.
std::string Elf(bool wide, bool big_endian, int type, int segment) {
  // ELF fixes these sizes by class. The string holds the header and exactly two entries, so a
  // 64-bit image is 64 + 2 * 56 = 176 bytes long.
  const std::size_t header = wide ? 64 : 52;
  const std::size_t entry = wide ? 56 : 32;
  std::string b(header + 2 * entry, '\0');
  // Stores the low `size` bytes of v, mirrored for big-endian: type 3 at offset 16 becomes 00 03
  // there and 03 00 otherwise.
  auto put = [&](std::size_t at, std::uint64_t v, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
      b[big_endian ? at + size - 1 - i : at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // Split in two because a hex escape takes in every hex digit after it, and the E of ELF is one.
  b.replace(0, 4,
            "\x7f"
            "ELF");
  b[4] = wide ? 2 : 1;
  b[5] = big_endian ? 2 : 1;
  b[6] = 1;
  // The file type: 1 is an object file, 2 a fixed program, 3 a shared library or a PIE program, 4
  // a core dump.
  put(16, type, 2);
  put(wide ? 32 : 28, header, wide ? 8 : 4);  // program header table
  put(wide ? 54 : 42, entry, 2);
  put(wide ? 56 : 44, 2, 2);
  put(header, 1, 4);  // PT_LOAD
  // The segment type comes first in an entry of either class. Type 3 is PT_INTERP, which names the
  // dynamic loader.
  put(header + entry, segment, 4);
  return b;
}

TEST(ProgramFileTest, KindByContent) {
  struct Case {
    const char* name;
    std::string head;
    ProgramKind kind;
  };
  // The PIE program and the shared library are both type 3 and differ just in the second segment,
  // 3 against 1, so the interpreter segment has to decide.
  const Case cases[] = {
      {"64-bit PIE program", Elf(true, false, 3, 3), ProgramKind::kElf},
      {"32-bit fixed program", Elf(false, false, 2, 1), ProgramKind::kElf},
      {"big-endian program", Elf(true, true, 3, 3), ProgramKind::kElf},
      {"shared library", Elf(true, false, 3, 1), ProgramKind::kDocument},
      {"object file", Elf(true, false, 1, 1), ProgramKind::kDocument},
      {"core dump", Elf(true, false, 4, 1), ProgramKind::kDocument},
      {"bad class",
       std::string("\x7f"
                   "ELF\x07\x01",
                   6) +
           std::string(40, '\0'),
       ProgramKind::kDocument},
      {"truncated ELF",
       std::string("\x7f"
                   "ELF\x02\x01",
                   6),
       ProgramKind::kDocument},
      {"shell script", "#!/bin/sh\necho hi\n", ProgramKind::kScript},
      {"bare #!", "#!", ProgramKind::kScript},
      {"Windows program", "MZ\x90\x00", ProgramKind::kDocument},
      {"text", "hello\n", ProgramKind::kDocument},
      {"comment, not a script", "# !/bin/sh", ProgramKind::kDocument},
      {"empty", "", ProgramKind::kDocument},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramKindOf(c.head), c.kind) << c.name;
}

// The same image counts as a document above. With its table moved past the 176 bytes at hand, the
// segments can't be looked at, and the answer falls to program.
TEST(ProgramFileTest, ProgramHeadersPastTheBytesReadCountAsAProgram) {
  std::string pie = Elf(true, false, 3, 1);
  pie[32] = static_cast<char>(0xF0);  // the table starts 240 bytes in: not read
  EXPECT_EQ(ProgramKindOf(pie), ProgramKind::kElf);
}

TEST(ProgramFileTest, InterpreterLineAsTheKernelReadsIt) {
  struct Case {
    const char* head;
    const char* path;
    const char* argument;
  };
  // All that follows the path is one argument, inner blanks included: "-e -u" is not split, while
  // the blanks and the CR at the line's end are dropped.
  const Case cases[] = {
      {"#!/bin/sh\nexit 0\n", "/bin/sh", ""},
      {"#! /usr/bin/env python3\n", "/usr/bin/env", "python3"},
      {"#!/bin/bash -e -u  \r\n", "/bin/bash", "-e -u"},
      {"#!\t/bin/sh", "/bin/sh", ""},
  };
  for (const Case& c : cases) {
    const auto interpreter = ReadInterpreterLine(c.head);
    ASSERT_TRUE(interpreter.has_value()) << c.head;
    EXPECT_EQ(interpreter->path, c.path) << c.head;
    EXPECT_EQ(interpreter->argument, c.argument) << c.head;
  }
  // The path has to stand on the first line itself; one on the next line does not count.
  EXPECT_FALSE(ReadInterpreterLine("#!\n/bin/sh").has_value());
  EXPECT_FALSE(ReadInterpreterLine("#!   ").has_value());
  EXPECT_FALSE(ReadInterpreterLine("echo").has_value());
}

// The execute bit matters for scripts alone: without it the interpreter is started with the
// script.
TEST(ProgramFileTest, RouteByKindAndExecuteBit) {
  EXPECT_EQ(RouteFor(ProgramKind::kElf, true), StartRoute::kRunDirectly);
  EXPECT_EQ(RouteFor(ProgramKind::kElf, false), StartRoute::kRunDirectly);
  EXPECT_EQ(RouteFor(ProgramKind::kScript, true), StartRoute::kRunDirectly);
  EXPECT_EQ(RouteFor(ProgramKind::kScript, false), StartRoute::kRunThroughInterpreter);
  // The execute bit a FAT stick sets on every file makes no document a program.
  EXPECT_EQ(RouteFor(ProgramKind::kDocument, true), StartRoute::kOpenWithApplication);
  EXPECT_EQ(RouteFor(ProgramKind::kDocument, false), StartRoute::kOpenWithApplication);
}

// The third argument says that the medium forbids programs. It comes before the execute bit, so a
// script can't get round it through its interpreter.
TEST(ProgramFileTest, OnAMediumThatForbidsProgramsScriptsAreRefusedLikePrograms) {
  for (bool executable : {true, false}) {
    SCOPED_TRACE(executable);
    EXPECT_EQ(RouteFor(ProgramKind::kElf, executable, true), StartRoute::kRefused);
    EXPECT_EQ(RouteFor(ProgramKind::kScript, executable, true), StartRoute::kRefused);
    // Documents open with their application as anywhere else.
    EXPECT_EQ(RouteFor(ProgramKind::kDocument, executable, true), StartRoute::kOpenWithApplication);
  }
}

}  // namespace
}  // namespace lumo
