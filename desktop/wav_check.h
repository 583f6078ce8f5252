// The sound files a menu plays ("start.wav", "change.wav", "click.wav",
// "exit.wav"), checked as a whole file in memory: a RIFF WAVE file whose
// format both players play (uncompressed PCM of 8, 16, 24 or 32 bits, or
// 32- or 64-bit float, as such or in the extensible form, 1 to 8 channels)
// and whose sound data lies inside the file. Anything else stays silent in a
// player, so the disc tool reports it before the disc is made.
#pragma once

#include <cstddef>

namespace lumo {

struct WavCheck {
  bool ok = false;
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  bool floating_point = false;
  // How long the sound plays: its data chunk at the format's byte rate (a
  // player that waits for a sound's end waits about this long).
  long long duration_ms = 0;
  // Why the file was refused, for messages; empty when ok.
  const char* problem = "";
};

WavCheck CheckWav(const unsigned char* data, std::size_t size);

}  // namespace lumo
