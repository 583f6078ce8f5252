// `lumo` on Linux.
#include <cstdio>
#include <string>
#include <vector>

#include "disc/cli/lumo_cli.h"
#include "disc/linux/linux_platform.h"

// Passes the arguments after the program's name to RunLumo, then writes its two texts by size, not
// up to a zero byte, and returns its exit code.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const lumo::disc::LinuxPlatform platform;
  const lumo::disc::CommandResult result = lumo::disc::RunLumo(args, platform);
  std::fwrite(result.out.data(), 1, result.out.size(), stdout);
  std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  return result.exit_code;
}
