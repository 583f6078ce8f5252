// How long a wave file plays, read from its header: the bound of the wait
// for a sound that must end before the program goes on.
#pragma once

#include <optional>
#include <string_view>

namespace lumo {

// Milliseconds of sound in a RIFF WAVE file's data chunk at the byte rate
// of its format chunk; nullopt when the bytes are no such file. A data
// chunk that claims more than the file holds counts as far as the file
// goes.
std::optional<long long> WaveDurationMs(std::string_view bytes);

}  // namespace lumo
