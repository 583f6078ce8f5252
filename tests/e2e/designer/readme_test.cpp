// "View Readme File" on the real LUMOedit.exe: the message when the readme
// is missing, and the shell opening it when it is there. For the second,
// .txt files are associated with the recorder for the length of the case
// (the test runs alone, so no other test sees the association).
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

constexpr char kTestType[] = "LumoReadmeTestFile";

bool SetDefault(const std::string& key, const std::string& value) {
  HKEY h = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h,
                      nullptr) != ERROR_SUCCESS)
    return false;
  const bool ok =
      RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(h);
  return ok;
}

// The default value of a key of the classes, or false when it has none.
bool GetDefault(const std::string& key, std::string* value) {
  char text[512];
  LONG size = sizeof text;
  if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), text, &size) != ERROR_SUCCESS) return false;
  *value = text;
  return true;
}

// Opens .txt files with the recorder until it goes out of scope, then puts
// the prefix's own association back.
class TextFilesOpenWithRecorder {
 public:
  explicit TextFilesOpenWithRecorder(const std::string& recorder) {
    had_type_ = GetDefault(".txt", &old_type_);
    ok_ = SetDefault(".txt", kTestType) &&
          SetDefault(std::string(kTestType) + "\\shell\\open\\command",
                     "\"" + recorder + "\" \"%1\"");
  }
  ~TextFilesOpenWithRecorder() {
    if (had_type_)
      SetDefault(".txt", old_type_);
    else
      RegDeleteTreeA(HKEY_CLASSES_ROOT, ".txt");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kTestType);
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool had_type_ = false;
  std::string old_type_;
};

}  // namespace

E2E_CASE(the_readme_opens_through_the_shell_or_is_reported_missing) {
  const std::string folder = designer_e2e::MenuFolder("readme");
  designer_e2e::MarkUsed(folder);
  const std::string records = e2e::Join(e2e::Paths().work, "readme-records.txt");
  DeleteFileA(records.c_str());
  SetEnvironmentVariableA("LUMO_RECORD", records.c_str());
  TextFilesOpenWithRecorder association(e2e::Paths().recorder);
  REQUIRE(association.ok());

  Designer d;
  d.Start(folder);
  d.WaitReady();
  PostMessageA(d.panel, WM_COMMAND, MAKEWPARAM(ids::Of(C::kMoreInfoLink), STN_CLICKED),
               reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kMoreInfoLink))));
  REQUIRE(e2e::WaitFor([&] { return e2e::IsVisible(d.Control(ids::Of(C::kReadmeButton))); }));

  e2e::Click(d.Control(ids::Of(C::kReadmeButton)));
  const e2e::MessageBoxInfo info = d.WaitBox();
  REQUIRE(info.hwnd != nullptr);
  CHECK_EQ(std::string("LUMOedit"), info.title);
  CHECK_EQ(std::string("Readme File is missing, please visit our site to get the latest version."),
           info.text);
  CHECK_EQ(e2e::BoxIcon::None, info.icon);
  CHECK(info.buttons == std::vector<int>{IDOK});
  REQUIRE(e2e::AnswerMessageBox(info.hwnd, IDOK));
  CHECK(e2e::WaitGone(info.hwnd));
  d.Settle();
  CHECK(e2e::ReadRecords(records).empty());

  // With the readme in the program folder the shell opens it by its full
  // path, and nothing is said.
  const std::string readme = e2e::Join(folder, "lumoread.txt");
  REQUIRE(e2e::WriteText(readme, "LUMOmenu readme\r\n"));
  e2e::Click(d.Control(ids::Of(C::kReadmeButton)));
  std::vector<e2e::Record> started;
  CHECK(e2e::WaitRecords(records, 1, &started));
  if (!started.empty()) {
    const std::string& line = started[0].command_line;
    CHECK(line.find(readme) != std::string::npos);
  }
  d.Settle();
  CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);

  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}
