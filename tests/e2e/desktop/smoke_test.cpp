/*
 * Copies the recorder program into the work folder, runs it there with two arguments, and checks
 * that its record holds the exact command line and the working folder.
 */
#include "driver/driver.h"

E2E_CASE(recorder_writes_its_record) {
  const auto& p = e2e::Paths();
  std::string rec = e2e::Join(p.work, "rec.exe");
  REQUIRE(e2e::CopyTo(p.recorder, rec));
  std::string out = e2e::Join(p.work, "out.txt");
  SetEnvironmentVariableA("LUMO_RECORD", out.c_str());
  e2e::Process proc;
  REQUIRE(proc.Start(rec, "a b", p.work));
  DWORD code = 5;
  REQUIRE(proc.WaitExit(15000, &code));
  CHECK_EQ(0u, code);
  std::vector<e2e::Record> r;
  REQUIRE(e2e::WaitRecords(out, 1, &r));
  CHECK_EQ("\"" + rec + "\" a b", r[0].command_line);
  CHECK_EQ(p.work, r[0].folder);
}
