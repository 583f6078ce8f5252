// The menu's languages on the real LUMOedit.exe: the panel's line, the
// "Languages..." dialog listing the translations in the folder, "Add a
// language" writing a copy of the menu in hand and opening it, a caption
// translated and written there, the plain menu opened again, and the
// question of EXIT before a change is left behind.
#include <string>
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::Lines;
using designer_e2e::WaitInputBoxTitled;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

std::string MenuWith(const std::string& first, const std::string& second,
                     const std::string& first_link = "%manual.pdf") {
  return Lines({"pic.bmp", "0", "5", "120", "30", "40", "60", "0", "0", "", "", first, first_link,
                second, "", "", ""});
}

HWND OpenLanguages(const Designer& d) {
  HWND opener = d.Control(ids::Of(C::kLanguagesButton));
  REQUIRE(opener != nullptr);
  CHECK_EQ(std::string("&Languages..."), e2e::TextOf(opener));
  e2e::Click(opener);
  HWND dialog = e2e::WaitTopWindow(d.process.pid(), "#32770", ids::kLanguageDialogTitle);
  REQUIRE(dialog != nullptr);
  return dialog;
}

struct Listed {
  std::vector<std::string> texts;
  int selected = -1;
};

Listed ListOf(HWND dialog) {
  HWND list = e2e::ChildById(dialog, ids::kLanguageList);
  Listed out;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    out.texts.push_back(e2e::Utf8(text));
  }
  out.selected = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
  return out;
}

void Choose(const Designer& d, HWND dialog, int entry) {
  SendMessageW(e2e::ChildById(dialog, ids::kLanguageList), LB_SETCURSEL, entry, 0);
  e2e::Command(dialog, IDOK);
  REQUIRE(e2e::WaitGone(dialog));
  d.Settle();
}

std::string LanguageLine(const Designer& d) {
  return e2e::TextOf(d.Control(ids::Of(C::kLanguageLabel)));
}

std::string FileText(const std::string& path) {
  std::string text;
  return e2e::ReadText(path, &text) ? text : "(none)";
}

}  // namespace

E2E_CASE(a_language_added_translated_written_and_left) {
  const std::string folder = designer_e2e::MenuFolder("languages");
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "pic.bmp"), 400, 300));
  const std::string plain = MenuWith("&Manual", "E&xit");
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), plain));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "LUMOPLAY-FR.INI"), MenuWith("&Manuel", "&Quitter")));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay-old.ini"), plain));
  Designer d;
  d.Start(folder);
  d.WaitReady();
  CHECK_EQ(std::string("Language: plain"), LanguageLine(d));

  // The dialog: the plain menu in hand, the French translation; the old
  // copy is no translation.
  HWND dialog = OpenLanguages(d);
  CHECK_EQ(std::string("&Translations of this menu in the folder:"),
           e2e::TextOf(e2e::ChildById(dialog, ids::kLanguageListLabel)));
  CHECK_EQ(std::string("&Open"), e2e::TextOf(e2e::ChildById(dialog, IDOK)));
  CHECK_EQ(std::string("&Add a language"), e2e::TextOf(e2e::ChildById(dialog, ids::kLanguageAdd)));
  CHECK_EQ(std::string("Close"), e2e::TextOf(e2e::ChildById(dialog, IDCANCEL)));
  Listed listed = ListOf(dialog);
  CHECK(listed.texts ==
        (std::vector<std::string>{"plain menu (lumoplay.ini)", "fr (LUMOPLAY-FR.INI)"}));
  CHECK_EQ(0, listed.selected);
  // The preview takes no click while the dialog is open.
  CHECK(!IsWindowEnabled(d.preview));
  const std::string shots = e2e::Arg("shots");
  if (!shots.empty()) designer_e2e::SaveScreen(e2e::Join(shots, "designer-languages.bmp"));

  // "Add a language": the dialog goes, the box asks for the tag; a tag that
  // is none is said so and asked again.
  e2e::Click(e2e::ChildById(dialog, ids::kLanguageAdd));
  REQUIRE(e2e::WaitGone(dialog));
  HWND box = WaitInputBoxTitled(d.process.pid(), "Add a language");
  REQUIRE(box != nullptr);
  e2e::TypeInInputBox(box, "deu");
  e2e::InputBoxOk(box);
  const e2e::MessageBoxInfo refused = d.WaitBox();
  REQUIRE(refused.hwnd != nullptr);
  CHECK_EQ(std::string("\"deu\" is no language.\r\nType a language such as de (ISO 639-1), or a "
                       "language and region such as pt-BR."),
           refused.text);
  REQUIRE(e2e::AnswerMessageBox(refused.hwnd, IDOK));
  REQUIRE(e2e::WaitGone(refused.hwnd));
  box = WaitInputBoxTitled(d.process.pid(), "Add a language");
  REQUIRE(box != nullptr);
  CHECK_EQ(std::string("deu"), e2e::ReadInputBox(box).text);
  e2e::TypeInInputBox(box, "DE-at");
  e2e::InputBoxOk(box);
  const std::string german = e2e::Join(folder, "lumoplay-de-AT.ini");
  REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(german); }));
  CHECK(e2e::WaitFor([&] { return LanguageLine(d) == "Language: de-AT"; }));
  CHECK_EQ(plain, FileText(german));
  CHECK_EQ(std::string("lumoplay-de-AT.ini"), e2e::TextOf(d.Control(ids::Of(C::kMenuNameBox))));

  // Translate a caption and WRITE: the translation takes it, the plain
  // menu stays as it was.
  e2e::Click(d.Button(0));
  HWND caption = WaitInputBoxTitled(d.process.pid(), "Button Text");
  REQUIRE(caption != nullptr);
  CHECK_EQ(std::string("&Manual"), e2e::ReadInputBox(caption).text);
  e2e::TypeInInputBox(caption, "&Handbuch für Österreich");
  e2e::InputBoxOk(caption);
  HWND link = WaitInputBoxTitled(d.process.pid(), "Link Information");
  REQUIRE(link != nullptr);
  e2e::TypeInInputBox(link, "\\handbuch.pdf");
  e2e::InputBoxOk(link);
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Button(0)) == "&Handbuch für Österreich"; }));
  d.Settle();
  e2e::Click(d.Control(ids::Of(C::kWriteButton)));
  // Written as the menu was read: 8-bit text, in the code page.
  const std::string expected =
      MenuWith("&Handbuch f\xFCr \xD6sterreich", "E&xit", "\\handbuch.pdf");
  CHECK(e2e::WaitFor([&] { return FileText(german) == expected; }));
  CHECK_EQ(expected, FileText(german));
  CHECK_EQ(plain, FileText(e2e::Join(folder, "lumoplay.ini")));

  // A change left unwritten: opening another language asks the question of
  // EXIT; No keeps the translation in hand.
  e2e::Click(d.Button(1));
  HWND second = WaitInputBoxTitled(d.process.pid(), "Button Text");
  REQUIRE(second != nullptr);
  e2e::TypeInInputBox(second, "&Beenden");
  e2e::InputBoxOk(second);
  HWND second_link = WaitInputBoxTitled(d.process.pid(), "Link Information");
  REQUIRE(second_link != nullptr);
  e2e::TypeInInputBox(second_link, "\\ende.txt");
  e2e::InputBoxOk(second_link);
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Button(1)) == "&Beenden"; }));
  dialog = OpenLanguages(d);
  listed = ListOf(dialog);
  CHECK(listed.texts ==
        (std::vector<std::string>{"plain menu (lumoplay.ini)", "de-AT (lumoplay-de-AT.ini)",
                                  "fr (LUMOPLAY-FR.INI)"}));
  CHECK_EQ(1, listed.selected);
  SendMessageW(e2e::ChildById(dialog, ids::kLanguageList), LB_SETCURSEL, 0, 0);
  e2e::Command(dialog, IDOK);
  REQUIRE(e2e::WaitGone(dialog));
  e2e::MessageBoxInfo question = d.WaitBox();
  REQUIRE(question.hwnd != nullptr);
  CHECK_EQ(std::string("Confirm Scrap Modifications"), question.title);
  REQUIRE(e2e::AnswerMessageBox(question.hwnd, IDNO));
  REQUIRE(e2e::WaitGone(question.hwnd));
  d.Settle();
  CHECK_EQ(std::string("&Beenden"), e2e::TextOf(d.Button(1)));
  CHECK_EQ(std::string("Language: de-AT"), LanguageLine(d));

  // Yes: the plain menu, as it is in the folder.
  dialog = OpenLanguages(d);
  SendMessageW(e2e::ChildById(dialog, ids::kLanguageList), LB_SETCURSEL, 0, 0);
  e2e::Command(dialog, IDOK);
  REQUIRE(e2e::WaitGone(dialog));
  question = d.WaitBox();
  REQUIRE(question.hwnd != nullptr);
  REQUIRE(e2e::AnswerMessageBox(question.hwnd, IDYES));
  REQUIRE(e2e::WaitGone(question.hwnd));
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Button(0)) == "&Manual"; }));
  CHECK_EQ(std::string("E&xit"), e2e::TextOf(d.Button(1)));
  CHECK_EQ(std::string("Language: plain"), LanguageLine(d));
  CHECK_EQ(expected, FileText(german));

  // The French one, chosen as the user would: nothing changed, no question.
  dialog = OpenLanguages(d);
  Choose(d, dialog, 2);
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Button(0)) == "&Manuel"; }));
  CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);
  CHECK_EQ(std::string("Language: fr"), LanguageLine(d));
  CHECK(IsWindowEnabled(d.preview));
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());
}
