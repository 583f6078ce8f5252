// The Linux build of `lumo`: Windows-1252 for 8-bit menu files (as the
// Linux programs read them), mount points from the file system's devices,
// and images written with libisofs where the build found it.
#pragma once

#include "disc/cli/platform.h"

namespace lumo::disc {

class LinuxPlatform final : public Platform {
 public:
  const EightBitCodePage& CodePage() const override { return code_page_; }
  std::filesystem::path MountPointOf(const std::filesystem::path& path) const override;
  bool WritesImages(std::string* why_not) const override;
  bool WriteImage(const std::filesystem::path& root, const std::filesystem::path& output,
                  const std::string& label, std::string* error) const override;

 private:
  Windows1252CodePage code_page_;
};

}  // namespace lumo::disc
