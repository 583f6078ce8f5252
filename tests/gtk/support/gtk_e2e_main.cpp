// The main() of every Linux end-to-end test program: one private X server
// for all its tests (with openbox when LUMO_E2E_WM=openbox), then
// GoogleTest.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/gtk/support/gtk_e2e.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const char* wm = std::getenv("LUMO_E2E_WM");
  const bool managed = wm != nullptr && std::string(wm) == "openbox";
  gtk_e2e::RemoveTree(gtk_e2e::WorkFolder());
  gtk_e2e::MakeFolders(gtk_e2e::WorkFolder());
  gtk_e2e::XServer server(managed);
  if (!server.ok()) {
    std::fprintf(stderr, "no X server (Xvfb%s) could be started\n", managed ? " with openbox" : "");
    return 1;
  }
  return RUN_ALL_TESTS();
}
