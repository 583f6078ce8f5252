// The designer started on an author's menu: "--edit MENU FILE" and
// "--edit FOLDER" work on it in its own folder; a bare path keeps the rule
// of a copy beside its menus; the first-use flag and the guide of an
// installed designer.
#include <gmock/gmock.h>

#include "designer/designer_arguments.h"
#include "tests/support/picture_files.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// An installed designer: its own folder takes no new file.
const char kInstalled[] = "C:\\Program Files\\LUMOmenu";
// The author's menu folder, outside the program's own. InMenu() builds its paths from it, and the
// argument table expects it wherever the menu lies in this folder.
const char kMenuFolder[] = "E:\\DISC\\MENU";
// The flag of an installed designer. EditTest puts it in place so that a start brings no first-use
// notice; the flag tests erase it to get a first use.
const char kSettingsFlag[] = "C:\\Users\\author\\AppData\\Roaming\\LUMOmenu\\LUMOedit.ini";

// Each row feeds ReadDesignerArguments() alone; no designer is started. With "--edit" first, in
// any case and with "--" or "/", a folder gives its lumoplay.ini and anything else is taken as a
// menu file in its parent folder. A flag that is not the first argument is plain text.
TEST(DesignerArgumentsTest, EditNamesTheMenuAndTheFolderWorkedIn) {
  struct Case {
    const char* name;
    // Both forms are given because the two routes read different ones. Several "--edit" rows leave
    // command_line empty and still yield a path, so theirs comes from the arguments; the "x
    // --edit" row expects the whole command line back as the path.
    std::vector<std::string> arguments;
    std::string command_line;
    const char* menu_path;
    const char* menu_name;
    const char* folder;  // "" for the designer's own
    // Tells a folder that is not there from a menu file that is not there yet: new.ini expects
    // false because its folder exists, E:\GONE\x.ini expects true.
    bool folder_missing;
  };
  const Case cases[] = {
      {"nothing", {}, "", "D:\\MENU\\lumoplay.ini", "", "", false},
      {"a menu file",
       {"--edit", "E:\\DISC\\MENU\\lumo2.ini"},
       "--edit E:\\DISC\\MENU\\lumo2.ini",
       "E:\\DISC\\MENU\\lumo2.ini",
       "lumo2.ini",
       kMenuFolder,
       false},
      {"a folder",
       {"/edit", kMenuFolder},
       "",
       "E:\\DISC\\MENU\\lumoplay.ini",
       "lumoplay.ini",
       kMenuFolder,
       false},
      {"a relative folder, any case",
       {"/EDIT", "MENU"},
       "",
       "E:\\DISC\\MENU\\lumoplay.ini",
       "lumoplay.ini",
       kMenuFolder,
       false},
      {"a new menu file",
       {"--edit", "E:\\DISC\\MENU\\new.ini"},
       "",
       "E:\\DISC\\MENU\\new.ini",
       "new.ini",
       kMenuFolder,
       false},
      {"alone: the current folder",
       {"--edit"},
       "",
       "E:\\DISC\\lumoplay.ini",
       "lumoplay.ini",
       "E:\\DISC",
       false},
      {"an empty %f",
       {"--edit", ""},
       "",
       "E:\\DISC\\lumoplay.ini",
       "lumoplay.ini",
       "E:\\DISC",
       false},
      {"no such folder",
       {"--edit", "E:\\GONE\\x.ini"},
       "",
       "E:\\GONE\\x.ini",
       "x.ini",
       "E:\\GONE",
       true},
      {"a bare path",
       {"C:\\MENUS\\lumo2.ini"},
       "C:\\MENUS\\lumo2.ini",
       "C:\\MENUS\\lumo2.ini",
       "lumo2.ini",
       "",
       false},
      {"--edit later is a bare path",
       {"x", "--edit"},
       "x --edit",
       "x --edit",
       "x --edit",
       "",
       false},
  };
  for (const Case& c : cases) {
    FakeDesktop d;
    // Relative arguments resolve against this folder: "MENU" becomes E:\DISC\MENU, while "--edit"
    // alone or with an empty argument gives E:\DISC itself.
    d.current_folder = "E:\\DISC";
    // The folders that exist for this test. E:\GONE is left out, which makes its row report a
    // missing folder, and new.ini is no folder, so it is taken as a file name.
    d.folders = {"E:\\DISC", kMenuFolder, "MENU", "."};
    d.arguments = c.arguments;
    d.command_line = c.command_line;
    const DesignerStart start = ReadDesignerArguments(d, d);
    EXPECT_EQ(start.menu_path, c.menu_path) << c.name;
    EXPECT_EQ(start.menu_name, c.menu_name) << c.name;
    // An unset menu_folder means the designer's own folder. It is turned into "" first, because it
    // must not be dereferenced when it is unset.
    EXPECT_EQ(start.menu_folder ? FolderPath(*start.menu_folder) : "", c.folder) << c.name;
    EXPECT_EQ(start.folder_missing, c.folder_missing) << c.name;
  }
}

// Sets up an installed designer whose menu lies elsewhere. A second menu with 5 entries lies
// beside the program as a decoy: the tests use menus of 3, 2 or 1 entries, so a count of 5 would
// show that the wrong folder was read.
class EditTest : public DesignerTest {
 protected:
  EditTest() {
    desktop.program_folder = WindowsProgramFolder(kInstalled);
    // A program folder that takes no file is what moves the first-use flag to the settings folder;
    // the flag test clears this set to get the other rule back.
    desktop.read_only_folders.insert(kInstalled);
    desktop.folders.insert(kMenuFolder);
    // Without the flag in the current folder, only the one in the settings folder can keep the
    // notice away.
    desktop.files.erase("LUMOedit.ini");
    desktop.files[kSettingsFlag] = "flag\r\n";
    // Beside the program: never read, shown or written.
    desktop.files[std::string(kInstalled) + "\\lumoplay.ini"] = MenuWithEntries(5);
    // Gives the decoy menu a picture of its own, so a load from the wrong folder would show up in
    // preview_view.loads.
    desktop.files[std::string(kInstalled) + "\\logo.bmp"] = "BM";
  }
  std::string InMenu(const std::string& name) const {
    return std::string(kMenuFolder) + "\\" + name;
  }
  // Starts the designer as "--edit path", with the arguments and the command line in agreement.
  // Files the start is to find must be in desktop.files before this call.
  void StartEditing(const std::string& path) {
    desktop.arguments = {"--edit", path};
    desktop.command_line = "--edit " + path;
    Start(false);
  }
};

// Follows one menu file through reading, preview and two writes. The picture is named in the menu
// as plain "art.bmp", so it is found only if names are resolved against the menu's folder.
TEST_F(EditTest, AMenuFileIsReadShownAndWrittenBackInItsFolder) {
  Header header;
  header.logo = "art.bmp";
  desktop.files[InMenu("lumo2.ini")] = MenuWithEntries(3, 2, header);
  AddBitmap(InMenu("art.bmp"), {320, 200});
  StartEditing(InMenu("lumo2.ini"));
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 3);
  EXPECT_EQ(panel_view.menu_name, "lumo2.ini");
  // 320 is the width of art.bmp as added above, so the preview took its size from the picture in
  // the menu's folder.
  EXPECT_EQ(Preview().outer.width, 320);
  EXPECT_EQ(preview_view.loads.back(), InMenu("art.bmp"));
  EXPECT_TRUE(desktop.CallsOf("message").empty());

  // The first write goes to the name the menu was opened under. The default name then changes only
  // the file name, so the second write lands in the same folder as lumoplay.ini.
  designer->OnWriteClicked();
  designer->OnDefaultNameClicked();
  designer->OnWriteClicked();
  std::vector<std::string> writes;
  for (const DesktopCall& c : desktop.CallsOf("write")) writes.push_back(c.text);
  // The whole list is compared, in order, so one more write, such as a file beside the program,
  // would fail here.
  EXPECT_THAT(writes, ElementsAre(InMenu("lumo2.ini"), InMenu("lumoplay.ini")));
  EXPECT_FALSE(Panel().dirty);
  // Nothing but the name changed between the two writes, so the contents must be equal.
  EXPECT_EQ(desktop.files[InMenu("lumo2.ini")], desktop.files[InMenu("lumoplay.ini")]);
}

// Here the decoy beside the program has the very name that is looked for, so the count of 2
// instead of 5 proves which lumoplay.ini was read.
TEST_F(EditTest, AFolderGivesItsLumoplayIni) {
  desktop.files[InMenu("lumoplay.ini")] = MenuWithEntries(2);
  AddBitmap(InMenu("logo.bmp"));
  StartEditing(kMenuFolder);
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 2);
  EXPECT_EQ(panel_view.menu_name, "lumoplay.ini");
  EXPECT_EQ(preview_view.loads.back(), InMenu("logo.bmp"));
  designer->OnWriteClicked();
  EXPECT_EQ(desktop.CallsOf("write").at(0).text, InMenu("lumoplay.ini"));
}

// A dropped file from elsewhere is copied into the menu's folder, not the
// program's.
TEST_F(EditTest, DroppedFilesAreCopiedIntoTheMenusFolder) {
  // One entry is enough: the drops below go to button 0.
  desktop.files[InMenu("lumoplay.ini")] = MenuWithEntries(1);
  StartEditing(kMenuFolder);
  const test::Bytes bmp = test::BmpFile(3, 2);
  desktop.files["C:\\art\\new.bmp"] = std::string(bmp.begin(), bmp.end());
  // The preview is given the picture under its path after the copy, since that is where it is
  // loaded from once the drop is done.
  preview_view.pictures[InMenu("new.bmp")] = {3, 2};
  desktop.files["C:\\docs\\a.pdf"] = "%PDF";
  // The target decides the use: a bitmap on the panel becomes the menu's picture, a file on a
  // preview button becomes that button's link.
  designer->OnFilesDropped(DropTarget::Panel(), {"C:\\art\\new.bmp"});
  designer->OnFilesDropped(DropTarget::PreviewButton(0), {"C:\\docs\\a.pdf"});
  // The bitmap arrives through a "write" call and the document through a "copy" call, so each is
  // looked up under its own kind.
  EXPECT_EQ(desktop.CallsOf("write").at(0).text, InMenu("new.bmp"));
  EXPECT_EQ(desktop.CallsOf("copy").at(0).text, InMenu("a.pdf"));
  EXPECT_EQ(Panel().bitmap_name, "new.bmp");
  // The link is "%" and the path below the menu's folder, so it holds no drive or folder of the
  // author's machine.
  EXPECT_EQ(Panel().links[0], "%a.pdf");
  const std::vector<DesktopCall> boxes = desktop.CallsOf("message");
  ASSERT_FALSE(boxes.empty());
  // The message must name the folder the file went to, on a line of its own.
  EXPECT_NE(boxes[0].text.find("\r\nE:\\DISC\\MENU\r\n"), std::string::npos) << boxes[0].text;
  // A file already in the menu's folder is linked where it lies.
  desktop.files[InMenu("docs\\b.txt")] = "b";
  designer->OnFilesDropped(DropTarget::PreviewButton(0), {InMenu("docs\\b.txt")});
  EXPECT_EQ(Panel().links[0], "%docs\\b.txt");
}

// A menu file that does not exist yet is no error: the start shows no message, the count stands at
// 1, and the first write creates the file under the name given.
TEST_F(EditTest, ANewMenuFileStartsFromTheStartValuesAndIsWrittenThere) {
  StartEditing(InMenu("new.ini"));
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 1);
  EXPECT_EQ(panel_view.menu_name, "new.ini");
  EXPECT_TRUE(desktop.CallsOf("message").empty());
  designer->OnWriteClicked();
  EXPECT_EQ(desktop.CallsOf("write").at(0).text, InMenu("new.ini"));
}

TEST_F(EditTest, AFolderThatIsNotThereIsReportedAtStart) {
  StartEditing("E:\\GONE\\x.ini");
  const std::vector<DesktopCall> boxes = desktop.CallsOf("message");
  // Stops the test before boxes[0] is read from an empty list.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], (DesktopCall{"message", "LUMOedit cannot find the folder:\r\nE:\\GONE", "",
                                   "exclamation"}));
}

// The flag of a designer whose folder takes no file lives in the user's
// settings folder, made when it is missing; a copy in a folder of its own
// keeps it in the current folder, as it always has.
TEST_F(EditTest, TheFirstUseFlagOfAnInstalledDesignerLivesInTheSettingsFolder) {
  // Makes this a first use: the fixture had put the flag in place.
  desktop.files.erase(kSettingsFlag);
  desktop.arguments = {"--edit", kMenuFolder};
  Start(false);
  EXPECT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_TRUE(Panel().information_shown);
  EXPECT_EQ(desktop.files.count(kSettingsFlag), 1u);
  EXPECT_EQ(desktop.files.count("LUMOedit.ini"), 0u);
  // The folder first, then the flag in it.
  const std::vector<std::string> kinds = desktop.Kinds();
  // The search for the write below begins at this position, so the folder has to be made before a
  // write that follows it; the flag could not be stored in a folder that is not there.
  const auto made = std::find(kinds.begin(), kinds.end(), "folders");
  ASSERT_NE(made, kinds.end());
  EXPECT_EQ(desktop.CallsOf("folders")[0].text, "C:\\Users\\author\\AppData\\Roaming\\LUMOmenu");
  EXPECT_NE(std::find(made, kinds.end(), "write"), kinds.end());
  // Found at the next start: no notice.
  desktop.calls.clear();
  // desktop.files is kept between starts, so the flag written by the first one is found now. The
  // calls were cleared so that only this start's boxes count.
  Start(false);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
  EXPECT_FALSE(Panel().information_shown);

  // Beside its menus, the current folder's flag counts, as before.
  desktop.read_only_folders.clear();
  // The settings flag still exists at this point. The notice comes all the same, which shows that
  // a designer whose folder takes files looks only at the current folder.
  desktop.calls.clear();
  Start(false);
  EXPECT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_EQ(desktop.files.count("LUMOedit.ini"), 1u);
}

TEST_F(EditTest, AFlagThatCannotBeKeptAnywhereBringsTheNoticeBack) {
  desktop.files.erase(kSettingsFlag);
  // Both the folder and the flag in it refuse to be written, so neither step of keeping the flag
  // can succeed.
  desktop.unwritable.insert("C:\\Users\\author\\AppData\\Roaming\\LUMOmenu");
  desktop.unwritable.insert(kSettingsFlag);
  for (int start = 0; start < 2; ++start) {
    desktop.calls.clear();
    desktop.arguments = {"--edit", kMenuFolder};
    Start(false);
    // Exactly one box at each start: the notice returns, and the failed write adds no message of
    // its own.
    EXPECT_EQ(desktop.CallsOf("message").size(), 1u) << start;
  }
}

// "View Readme File": the guide beside the program first, else in the
// package's documentation folder of an installed copy.
TEST_F(DesignerTest, ReadmeOfAnInstalledDesignerIsTheInstalledGuide) {
  struct Case {
    const char* name;
    // Which of the two guides exist in this row; the "beside wins" row has both, to show the order
    // of the search.
    bool beside, installed;
    const char* opened;  // "" for the missing message
  };
  const Case cases[] = {
      {"installed", false, true, "/usr/share/doc/lumomenu/lumoread.txt"},
      {"beside wins", true, true, "/usr/bin/lumoread.txt"},
      {"neither", false, false, ""},
  };
  for (const Case& c : cases) {
    FakeDesktop d;
    d.program_folder = LinuxProgramFolder("/", "/usr/bin");
    d.document_folder = "/usr/share/doc/lumomenu";
    d.files["LUMOedit.ini"] = "flag\r\n";
    if (c.beside) d.files["/usr/bin/lumoread.txt"] = "guide";
    if (c.installed) d.files["/usr/share/doc/lumomenu/lumoread.txt"] = "guide";
    FakePanelView panel(d);
    FakePreviewView preview(d);
    Designer installed(d.services(), panel, preview);
    installed.OnPanelLoad();
    // Loading the panel may make desktop calls of its own; they are dropped so that the checks see
    // only what the click did.
    d.calls.clear();
    installed.OnViewReadmeClicked();
    // An empty string marks the row without a guide, where nothing may be opened and one message
    // must appear.
    if (*c.opened) {
      ASSERT_EQ(d.CallsOf("open").size(), 1u) << c.name;
      EXPECT_EQ(d.CallsOf("open")[0].text, c.opened) << c.name;
      EXPECT_EQ(d.CallsOf("open")[0].how, "maximized") << c.name;
    } else {
      EXPECT_TRUE(d.CallsOf("open").empty()) << c.name;
      EXPECT_EQ(d.CallsOf("message").size(), 1u) << c.name;
    }
  }
}

}  // namespace
}  // namespace lumo
