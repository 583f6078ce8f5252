// The platform services that the programs' portable behaviour takes from the
// desktop, each a small interface of its own (launching, sounds, dialogs,
// files, the instance lock, the environment, the event loop) and the
// system's 8-bit code page, in which older menu files are written.
//
// desktop/win32 and desktop/gtk implement them on each platform;
// desktop/fake records every call for the portable tests. The rest of
// desktop/ is portable: the checks a picture passes before a platform
// decoder sees it.
#pragma once

#include "desktop/after_event.h"
#include "desktop/dialogs.h"
#include "desktop/environment.h"
#include "desktop/event_loop.h"
#include "desktop/files.h"
#include "desktop/instance_lock.h"
#include "desktop/launcher.h"
#include "desktop/sounds.h"
#include "menu/text_encoding.h"

namespace lumo {

// The services one program uses, handed to its behaviour at start-up.
struct Desktop {
  Launcher& launcher;
  Sounds& sounds;
  Dialogs& dialogs;
  Files& files;
  InstanceLock& instance;
  Environment& environment;
  EventLoop& events;
  const EightBitCodePage& code_page;
};

}  // namespace lumo
