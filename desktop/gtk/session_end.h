// The end of the session on Linux: SIGTERM (the session manager, a shutdown)
// and SIGHUP (the terminal that started the program goes) end the program
// as the end of a Windows session ends it.
#pragma once

#include <functional>

namespace lumo::gtk {

// From now on either signal runs `close` (the windows' closing as for any
// system close, e.g. the player's exit sound; empty for none) and then ends
// the program at once, a box open or not: a box runs a loop of its own,
// which would otherwise hold the program, its windows gone, until its OK. A
// signal that comes while `close` runs changes nothing.
void EndProgramAtSessionEnd(std::function<void()> close);

}  // namespace lumo::gtk
