// What a handler tells its front end once it has returned, apart from the
// services of desktop.h, so that a header that only names it stays small.
#pragma once

namespace lumo {

// What a handler tells its front end to do once it has returned. A handler
// never ends the program itself: only the front end can end it at once
// (no window's closing runs, nothing plays), so the tests can see it.
enum class [[nodiscard]] AfterEvent{
    kKeepRunning,
    kEndProgram,
};

}  // namespace lumo
