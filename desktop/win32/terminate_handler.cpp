// The standard library's verbose terminate handler prints a demangled type
// name and drags the whole demangler into the program; a plain abort is
// enough here. Linked into each program.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx
