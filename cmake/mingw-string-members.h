// Included first in every C++ file of the Windows cross-build
// (mingw-i686.cmake). The standard library declares its std::string and
// std::wstring instances extern, so a program links the library's objects
// that hold them, every member of each class with its unwind tables (33 KB
// for std::string alone), where it calls a few. The library's own value -1
// of this setting leaves out those two declarations only: each program then
// gets the members it calls, built here as any other template.
#pragma once

#include <bits/c++config.h>

#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE -1
