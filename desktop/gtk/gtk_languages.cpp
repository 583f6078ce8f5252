// The user's languages on Linux, from the environment as gettext reads it.
#include <cstdlib>

#include "desktop/gtk/gtk_environment.h"

namespace lumo::gtk {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::vector<LanguageTag> GtkEnvironment::PreferredLanguages() {
  return LanguagesFromLocaleVariables(Variable("LANGUAGE"), Variable("LC_ALL"),
                                      Variable("LC_MESSAGES"), Variable("LANG"));
}

}  // namespace lumo::gtk
