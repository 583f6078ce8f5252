#include "desktop/gtk/gtk_sounds.h"

#include <canberra.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "desktop/gtk/gtk_files.h"
#include "desktop/wav_check.h"

namespace lumo::gtk {
namespace {

// Every sound of the program has this id: a new one cancels the one still
// playing, as the Windows sound call does.
constexpr uint32_t kSoundId = 1;
// Beyond the wave's own length, how long a synchronous sound may take to
// start and end before the program goes on regardless.
constexpr long long kSyncSlackMs = 2000;
constexpr long long kUnknownLengthMs = 30000;

// The end of one synchronous sound, told by libcanberra's own thread.
struct SoundEnd {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

void OnFinished(ca_context*, uint32_t, int, void* data) {
  auto* end = static_cast<SoundEnd*>(data);
  std::lock_guard<std::mutex> lock(end->mutex);
  end->done = true;
  end->ended.notify_all();
}

}  // namespace

struct GtkSounds::Library {
  void* handle = nullptr;
  ca_context* context = nullptr;
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_open) open = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  decltype(&ca_context_cancel) cancel = nullptr;
  decltype(&ca_context_play_full) play_full = nullptr;
  decltype(&ca_proplist_create) proplist_create = nullptr;
  decltype(&ca_proplist_sets) proplist_sets = nullptr;
  decltype(&ca_proplist_destroy) proplist_destroy = nullptr;
};

GtkSounds::~GtkSounds() {
  if (library_ == nullptr) return;
  if (library_->context != nullptr) library_->destroy(library_->context);
  // The library stays loaded: its threads may outlive the context briefly.
  delete library_;
}

bool GtkSounds::Ready() {
  if (tried_) return library_ != nullptr;
  tried_ = true;
  void* handle = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  auto lib = std::make_unique<Library>();
  lib->handle = handle;
  auto load = [handle](auto* fn, const char* name) {
    *fn = reinterpret_cast<std::remove_pointer_t<decltype(fn)>>(::dlsym(handle, name));
    return *fn != nullptr;
  };
  const bool all = load(&lib->create, "ca_context_create") && load(&lib->open, "ca_context_open") &&
                   load(&lib->destroy, "ca_context_destroy") &&
                   load(&lib->cancel, "ca_context_cancel") &&
                   load(&lib->play_full, "ca_context_play_full") &&
                   load(&lib->proplist_create, "ca_proplist_create") &&
                   load(&lib->proplist_sets, "ca_proplist_sets") &&
                   load(&lib->proplist_destroy, "ca_proplist_destroy");
  if (!all || lib->create(&lib->context) != CA_SUCCESS) return false;
  if (lib->open(lib->context) != CA_SUCCESS) {
    // No sound device: every sound is silence.
    lib->destroy(lib->context);
    return false;
  }
  library_ = lib.release();
  return true;
}

void GtkSounds::Play(const std::string& path, SoundMode mode) {
  const std::string file = ResolvePath(path);
  if (!Ready()) return;
  Library& lib = *library_;
  ca_proplist* props = nullptr;
  if (lib.proplist_create(&props) != CA_SUCCESS) return;
  lib.proplist_sets(props, CA_PROP_MEDIA_FILENAME, file.c_str());
  // Not the desktop's event-sound cache: the menu's own file, every time.
  lib.proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
  lib.cancel(lib.context, kSoundId);
  if (mode == SoundMode::kAsync) {
    lib.play_full(lib.context, kSoundId, props, nullptr, nullptr);
    lib.proplist_destroy(props);
    return;
  }
  // Shared with libcanberra's thread, which may still report after a wait
  // that gave up: it lives until the program ends.
  static SoundEnd* end = new SoundEnd;
  {
    std::lock_guard<std::mutex> lock(end->mutex);
    end->done = false;
  }
  const int started = lib.play_full(lib.context, kSoundId, props, &OnFinished, end);
  lib.proplist_destroy(props);
  if (started != CA_SUCCESS) return;
  std::string bytes;
  WavCheck wave;
  if (ReadWholeFile(file, kMaxReadBytes, &bytes))
    wave = CheckWav(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  const long long bound = wave.ok ? wave.duration_ms + kSyncSlackMs : kUnknownLengthMs;
  std::unique_lock<std::mutex> lock(end->mutex);
  end->ended.wait_for(lock, std::chrono::milliseconds(bound), [] { return end->done; });
}

}  // namespace lumo::gtk
