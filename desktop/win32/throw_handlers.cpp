// The standard library raises its errors through these functions. Its own
// versions build a std::logic_error and its kin from the message, which
// links the library's second, reference-counted string and about 50 KB
// with it. No code of these programs catches any of those errors: one
// reaching the top ends the program through the terminate handler, which
// aborts. These end it in the same way at once. The errors without a
// message, std::bad_alloc above all (which the picture code does catch),
// are thrown as ever. Linked into each program.
#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

namespace std {

void __throw_bad_alloc() {
  throw bad_alloc();
}
void __throw_bad_array_new_length() {
  throw bad_array_new_length();
}
void __throw_bad_cast() {
  throw bad_cast();
}
void __throw_bad_typeid() {
  throw bad_typeid();
}
void __throw_bad_exception() {
  throw bad_exception();
}

void __throw_logic_error(const char*) {
  abort();
}
void __throw_domain_error(const char*) {
  abort();
}
void __throw_invalid_argument(const char*) {
  abort();
}
void __throw_length_error(const char*) {
  abort();
}
void __throw_out_of_range(const char*) {
  abort();
}
void __throw_out_of_range_fmt(const char*, ...) {
  abort();
}
void __throw_runtime_error(const char*) {
  abort();
}
void __throw_range_error(const char*) {
  abort();
}
void __throw_overflow_error(const char*) {
  abort();
}
void __throw_underflow_error(const char*) {
  abort();
}

}  // namespace std
