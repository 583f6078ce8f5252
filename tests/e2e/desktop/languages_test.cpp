// The user's languages as LUMOplay.exe and LUMOedit.exe get them under
// Wine, which takes them from the Unix locale of the run (the test is
// registered once for each locale, --languages giving what it must say).
#include "driver/driver.h"
#include "probe_client.h"

E2E_CASE(user_languages_from_the_system) {
  const std::string expected = e2e::Arg("languages");
  if (expected.empty()) e2e::Skip("needs --languages");
  CHECK_EQ(expected, probe::Run("languages"));
}
