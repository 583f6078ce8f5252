// The user's languages on Windows: the preferred UI languages, in the
// user's order; where the system has no such list (or gives none), the
// user's UI language, else the user's locale.
#include <windows.h>

#include <string>
#include <vector>

#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/win32_environment.h"

namespace lumo::win32 {
namespace {

// The names of a list of strings each ended by a NUL, the list by another.
std::vector<std::string> NamesOfList(const std::vector<wchar_t>& list) {
  std::vector<std::string> names;
  for (std::size_t from = 0; from < list.size() && list[from] != L'\0';) {
    std::size_t end = from;
    while (end < list.size() && list[end] != L'\0') ++end;
    names.push_back(Narrow(std::wstring_view(list.data() + from, end - from)));
    from = end + 1;
  }
  return names;
}

std::vector<std::string> PreferredUiLanguageNames() {
  ULONG count = 0, size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
    return {};
  std::vector<wchar_t> list(size);
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) return {};
  list.resize(size);
  return NamesOfList(list);
}

std::vector<std::string> DefaultLanguageNames() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID ui = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(ui, name, LOCALE_NAME_MAX_LENGTH, 0) > 1) return {Narrow(name)};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 1) return {Narrow(name)};
  return {};
}

}  // namespace

std::vector<LanguageTag> Win32Environment::PreferredLanguages() {
  std::vector<LanguageTag> tags = LanguagesFromSystemNames(PreferredUiLanguageNames());
  if (tags.empty()) tags = LanguagesFromSystemNames(DefaultLanguageNames());
  return tags;
}

}  // namespace lumo::win32
