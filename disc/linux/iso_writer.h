// An ISO 9660 image of a folder's tree, with Joliet (names for Windows) and
// Rock Ridge (long names, case and modes for Linux), written with libisofs.
// A symbolic link that stays inside the folder is stored as what it leads
// to, so that Windows, which reads Joliet (no links), sees the files too;
// one that leaves the folder is left out.
#pragma once

#include <filesystem>
#include <string>

namespace lumo::disc {

// Writes the image of `root` to `output` completely or not at all; the
// volume is labelled `label`. False with the reason.
bool WriteIsoImage(const std::filesystem::path& root, const std::filesystem::path& output,
                   const std::string& label, std::string* error);

}  // namespace lumo::disc
