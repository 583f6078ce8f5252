// Files dropped on the panel, the preview and its buttons: the picture and
// the links they set, the questions before a copy into the menu's folder,
// and the messages for what is not accepted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "designer/file_drop.h"
#include "tests/support/picture_files.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- Paths against the menu's folder ----

struct InFolderCase {
  // The first part of the test's name. GoogleTest takes only letters, digits and underscores
  // there, and each case of a suite needs a name of its own.
  const char* name;
  ProgramFolder folder;
  std::string path;
  // The part below the folder, with backslashes between the names on both platforms. It is nullopt
  // when the path is not below the folder, is the folder itself, or holds a "." or ".." name.
  std::optional<std::string> inside;
};

class PathInFolderTest : public ::testing::TestWithParam<InFolderCase> {};

// Comparing the whole optional lets one assertion cover both outcomes: a case expecting nullopt
// fails if any text comes back, even an empty one.
TEST_P(PathInFolderTest, GivesThePartBelowTheFolderInTheMenusForm) {
  EXPECT_EQ(PathInFolder(GetParam().folder, GetParam().path), GetParam().inside);
}

const ProgramFolder kWindowsFolder = WindowsProgramFolder("D:\\MENU");
// The menu's folder is the second argument: "/media/disc/menu/docs/a.txt" gives "docs\a.txt", not
// "menu\docs\a.txt".
const ProgramFolder kLinuxFolder = LinuxProgramFolder("/media/disc", "/media/disc/menu");

// A match has to end at a separator, or "D:\MENU2\logo.bmp" would count as lying in "D:\MENU". A
// root such as "R:\" already ends in one and must not need a second. Case is ignored only for the
// comparison, so "d:\menu\Logo.BMP" still gives "Logo.BMP". Paths with dot names give nullopt even
// where they lead back inside, as "D:\MENU\docs\..\x.txt" does, because the names are compared as
// text and not resolved.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathInFolderTest,
    ::testing::Values(
        InFolderCase{"file", kWindowsFolder, "D:\\MENU\\logo.bmp", "logo.bmp"},
        InFolderCase{"below", kWindowsFolder, "D:\\MENU\\docs\\a b.txt", "docs\\a b.txt"},
        InFolderCase{"other_case", kWindowsFolder, "d:\\menu\\Logo.BMP", "Logo.BMP"},
        InFolderCase{"slashes", kWindowsFolder, "D:/MENU/docs/a.txt", "docs\\a.txt"},
        // Names compare as Windows compares them.
        InFolderCase{"greek_case", WindowsProgramFolder("D:\\ΆΡΘΡΑ\\ΜΕΝΟΎ"),
                     "d:\\άρθρα\\μενού\\Logo.bmp", "Logo.bmp"},
        InFolderCase{"final_sigma_is_another_letter", WindowsProgramFolder("D:\\ΟΔΟΣ"),
                     "D:\\οδος\\a.txt", std::nullopt},
        InFolderCase{"folder_itself", kWindowsFolder, "D:\\MENU\\", std::nullopt},
        InFolderCase{"folder_without_separator", kWindowsFolder, "D:\\MENU", std::nullopt},
        InFolderCase{"longer_name", kWindowsFolder, "D:\\MENU2\\logo.bmp", std::nullopt},
        InFolderCase{"other_drive", kWindowsFolder, "C:\\MENU\\logo.bmp", std::nullopt},
        InFolderCase{"above", kWindowsFolder, "D:\\logo.bmp", std::nullopt},
        InFolderCase{"root", WindowsProgramFolder("R:\\"), "R:\\art\\logo.bmp", "art\\logo.bmp"},
        InFolderCase{"share", WindowsProgramFolder("\\\\server\\share\\menu"),
                     "\\\\server\\share\\menu\\logo.bmp", "logo.bmp"},
        InFolderCase{"linux", kLinuxFolder, "/media/disc/menu/docs/a.txt", "docs\\a.txt"},
        InFolderCase{"linux_case_counts", kLinuxFolder, "/media/disc/MENU/a.txt", std::nullopt},
        InFolderCase{"linux_backslash_is_a_name", kLinuxFolder, "/media/disc/menu\\a.txt",
                     std::nullopt},
        InFolderCase{"up_and_out", kWindowsFolder, "D:\\MENU\\docs\\..\\..\\x.txt", std::nullopt},
        InFolderCase{"up_and_back_in", kWindowsFolder, "D:\\MENU\\docs\\..\\x.txt", std::nullopt},
        InFolderCase{"here", kWindowsFolder, "D:\\MENU\\.\\x.txt", std::nullopt},
        InFolderCase{"linux_up", kLinuxFolder, "/media/disc/menu/../menu/x.txt", std::nullopt}),
    CaseName());

// Unlike PathInFolder, this gives the names as a list, so a name that itself holds a backslash can
// be told apart from two names.
TEST(NamesBelowFolderTest, KeepsEachNameAsThePlatformHoldsIt) {
  using Names = std::optional<std::vector<std::string>>;
  // Windows takes both separators, even mixed in one path, so "docs/a.txt" after a backslash still
  // splits in two.
  EXPECT_EQ(NamesBelowFolder(kWindowsFolder, "D:\\MENU\\docs/a.txt"), (Names{{"docs", "a.txt"}}));
  // On Linux a backslash is a character of the name, not a separator.
  EXPECT_EQ(NamesBelowFolder(kLinuxFolder, "/media/disc/menu/a\\b.txt"), (Names{{"a\\b.txt"}}));
  // A doubled slash adds no empty name to the list.
  EXPECT_EQ(NamesBelowFolder(kLinuxFolder, "/media/disc/menu//docs/a.txt"),
            (Names{{"docs", "a.txt"}}));
  // A ".." makes the whole result nullopt, as in PathInFolder; it is never handed back as a name.
  EXPECT_EQ(NamesBelowFolder(kLinuxFolder, "/media/disc/menu/.."), std::nullopt);
}

// The second argument is the platform's separator. With a backslash, both kinds of slash end a
// name; with "/", only "/" does, so "a\b.png" stays whole. A path without any separator is its own
// file name.
TEST(FileNameOfTest, TakesTheLastName) {
  EXPECT_EQ(FileNameOf("C:\\art\\logo.bmp", '\\'), "logo.bmp");
  EXPECT_EQ(FileNameOf("C:/art/logo.bmp", '\\'), "logo.bmp");
  EXPECT_EQ(FileNameOf("/home/me/a\\b.png", '/'), "a\\b.png");
  EXPECT_EQ(FileNameOf("logo.bmp", '\\'), "logo.bmp");
}

// ---- Drops ----

constexpr char kAccepted[] =
    "A picture dropped on this panel or on the preview becomes the menu's picture.\r\n"
    "Any file dropped on a button of the preview becomes that button's link.";

// A real BMP of 3 by 2 pixels. The tests store it under .png names too, which works because a
// dropped file is judged by its contents and not by its extension.
std::string PictureBytes() {
  const test::Bytes bytes = test::BmpFile(3, 2);
  return std::string(bytes.begin(), bytes.end());
}

// Starts each test from a clean menu with three buttons shown, the picture "logo.bmp" and the
// links "%doc0.txt" to "%doc2.txt". The tests compare against these values to tell whether a drop
// changed anything.
class DropTest : public DesignerTest {
 protected:
  // The bitmap is added before the menu starts. Clearing the loads afterwards removes whatever the
  // start recorded, so a test can compare the list with just what its drop loaded.
  void SetUp() override {
    AddBitmap();
    StartWithMenu(MenuWithEntries(3));
    preview_view.loads.clear();
  }
  // A real picture at `path`, with the size the fake view gives it.
  void AddPicture(const std::string& path, PixelSize size = {200, 150}) {
    // Two fakes have to agree: the desktop holds the bytes that are checked and copied, and the
    // view holds the size it reports on loading that path. Filling only one would give a file that
    // is accepted but has no size to show, or the reverse.
    desktop.files[path] = PictureBytes();
    preview_view.pictures[path] = size;
  }
  // The designer started again in a Linux menu folder, /media/disc/menu.
  void StartOnLinux() {
    // The folder and its files have to be in place before Start. The recorded loads are not
    // cleared here as SetUp does, so a test that compares them after this call must clear them
    // itself.
    desktop.program_folder = LinuxProgramFolder("/media/disc", "/media/disc/menu");
    desktop.files["/media/disc/menu/lumoplay.ini"] = MenuWithEntries(3);
    desktop.files["/media/disc/menu/logo.bmp"] = PictureBytes();
    Start();
  }
  // Passes a single path. Tests for several files or none call OnFilesDropped directly.
  void Drop(DropTarget target, const std::string& path) {
    designer->OnFilesDropped(target, {path});
  }
  // Gives the paths of the recorded calls of one kind, in the order they were made. A picture
  // taken into the folder is recorded as "write" and a link's file as "copy", so the tests can
  // also check that the wrong way was not used.
  std::vector<std::string> Paths(const std::string& what) const {
    std::vector<std::string> out;
    for (const DesktopCall& c : desktop.CallsOf(what)) out.push_back(c.text);
    return out;
  }
};

// What a picture dropped on the panel or the preview does.
struct PictureCase {
  const char* name;
  std::string path;          // dropped
  bool picture = true;       // holds a picture (else text)
  bool copy_exists = false;  // the folder holds a file of the dropped name
  // Used up one per question, in order: {kYes, kNo} agrees to the copy and then declines to
  // replace the existing file.
  std::vector<MessageAnswer> answers;
  std::vector<std::string> boxes;  // titles of the boxes, in order
  std::string bitmap;              // the bitmap name after
  std::vector<std::string> writes;
};

// Each case is dropped on the panel and on the preview.
using PictureParam = std::tuple<PictureCase, DropTarget::Place>;

// DropTest is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second ::testing::Test base.
class PictureDropTest : public DropTest, public ::testing::WithParamInterface<PictureParam> {};

TEST_P(PictureDropTest, SetsTheMenusPictureAsTypingItsNameWould) {
  const PictureCase& c = std::get<0>(GetParam());
  if (c.picture) {
    AddPicture(c.path);
    // The fake's names keep their case; the system finds the file either way.
    if (c.path == "d:\\menu\\art.png") AddPicture("D:\\MENU\\art.png");
  } else {
    // Text under a .png name, so a case with picture set to false fails on its contents alone.
    desktop.files[c.path] = "Just some text.";
  }
  // Only cases that drop a file from elsewhere set copy_exists. With "D:\MENU\art.png" as the
  // dropped path, this line would overwrite the dropped file itself.
  if (c.copy_exists) desktop.files["D:\\MENU\\art.png"] = "older";
  // The copy is read by the view once it is written.
  preview_view.pictures["D:\\MENU\\art.png"] = {200, 150};
  desktop.message_answers.assign(c.answers.begin(), c.answers.end());

  // The index -1 stands for no button, as the drop lands on the panel or the preview itself.
  Drop({std::get<1>(GetParam()), -1}, c.path);

  EXPECT_EQ(BoxTitles(), c.boxes);
  EXPECT_EQ(Panel().bitmap_name, c.bitmap);
  EXPECT_EQ(Paths("write"), c.writes);
  // The written file must hold the dropped bytes. In the replace case this also proves that
  // "older" is gone.
  for (const std::string& w : c.writes) EXPECT_EQ(desktop.files[w], PictureBytes());
  // "logo.bmp" is the name at the start, so here it means that nothing was changed. A case that
  // drops logo.bmp itself would take the wrong branch; TheSamePictureNameAgainIsReadAgain covers
  // that.
  if (c.bitmap != "logo.bmp") {
    // Shown at once, the panel's box holding the name.
    EXPECT_THAT(preview_view.loads, ElementsAre("D:\\MENU\\" + c.bitmap));
    EXPECT_EQ(Preview().picture, (PixelSize{200, 150}));
    EXPECT_TRUE(Panel().dirty);
  } else {
    EXPECT_THAT(preview_view.loads, IsEmpty());
    EXPECT_FALSE(Panel().dirty);
  }
  // Declining the replacement must leave the file that was already in the folder as it was.
  if (c.copy_exists && c.writes.empty()) {
    EXPECT_EQ(desktop.files["D:\\MENU\\art.png"], "older");
  }
  ExpectViewsMatch();
}

// Every case runs once for each place, so the place goes into the name to keep it unique, as in
// "outside_copied_on_the_preview".
std::string PictureCaseName(const ::testing::TestParamInfo<PictureParam>& p) {
  const bool panel = std::get<1>(p.param) == DropTarget::Place::kPanel;
  return std::string(std::get<0>(p.param).name) + (panel ? "_on_the_panel" : "_on_the_preview");
}

using A = MessageAnswer;
// Has the same file name as the picture inside the folder, so its copy goes to "D:\MENU\art.png"
// and can meet a file that is already there.
const std::string kOutside = "C:\\Users\\me\\Pictures\\art.png";

// The picture has to lie directly in the menu's folder, so "D:\MENU\pics\art.png" is offered for
// copying although it is already below it. A file that is no picture gets only the "Drag and Drop"
// message, even from outside: the contents are checked before any question about copying.
const std::vector<PictureCase> kPictureCases = {
    {"in_the_folder", "D:\\MENU\\art.png", true, false, {}, {}, "art.png", {}},
    {"in_the_folder_other_case", "d:\\menu\\art.png", true, false, {}, {}, "art.png", {}},
    {"outside_copied",
     kOutside,
     true,
     false,
     {A::kYes},
     {"Copy File"},
     "art.png",
     {"D:\\MENU\\art.png"}},
    {"outside_refused", kOutside, true, false, {A::kNo}, {"Copy File"}, "logo.bmp", {}},
    {"below_the_folder_copied_up",
     "D:\\MENU\\pics\\art.png",
     true,
     false,
     {A::kYes},
     {"Copy File"},
     "art.png",
     {"D:\\MENU\\art.png"}},
    {"name_taken_replaced",
     kOutside,
     true,
     true,
     {A::kYes, A::kYes},
     {"Copy File", "Replace File"},
     "art.png",
     {"D:\\MENU\\art.png"}},
    {"name_taken_kept",
     kOutside,
     true,
     true,
     {A::kYes, A::kNo},
     {"Copy File", "Replace File"},
     "logo.bmp",
     {}},
    {"not_a_picture", "D:\\MENU\\art.png", false, false, {}, {"Drag and Drop"}, "logo.bmp", {}},
    {"not_a_picture_outside", kOutside, false, false, {}, {"Drag and Drop"}, "logo.bmp", {}},
};

// Nine cases in two places make eighteen tests, and both places must behave alike.
INSTANTIATE_TEST_SUITE_P(Cases, PictureDropTest,
                         ::testing::Combine(::testing::ValuesIn(kPictureCases),
                                            ::testing::Values(DropTarget::Place::kPanel,
                                                              DropTarget::Place::kPreview)),
                         PictureCaseName);

// No answer is queued, yet the copy goes ahead. This test and the others that queue none rely on
// the fake's own answer to a question being one that agrees.
TEST_F(DropTest, APictureThatIsNotInTheFolderIsCopiedAfterAQuestion) {
  AddPicture(kOutside);
  Drop(DropTarget::Panel(), kOutside);
  const std::vector<DesktopCall> boxes = desktop.CallsOf("message");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "The menu's picture must be in the menu's folder. This one is not:\r\n"
            "C:\\Users\\me\\Pictures\\art.png\r\n\r\nCopy it into\r\nD:\\MENU\r\nand use the "
            "copy?");
  EXPECT_EQ(boxes[0].how, "question+yes-no");
  EXPECT_EQ(Panel().bitmap_name, "art.png");
  // The name is checked in the designer's state and in the view, as one could change without the
  // other.
  EXPECT_EQ(panel_view.bitmap_name, "art.png");
}

// Both boxes have the same title: the first is the question and the second reports the failure, so
// the message is read at index 1. The new name may be set only after the copy has succeeded, or
// the menu would name a file that does not exist.
TEST_F(DropTest, AFailedCopyIsReportedAndChangesNothing) {
  AddPicture(kOutside);
  desktop.unwritable.insert("D:\\MENU\\art.png");
  Drop(DropTarget::Preview(), kOutside);
  EXPECT_THAT(BoxTitles(), ElementsAre("Copy File", "Copy File"));
  EXPECT_EQ(desktop.CallsOf("message")[1].text,
            "The file could not be copied to:\r\nD:\\MENU\\art.png\r\n\r\nNothing was changed.");
  EXPECT_EQ(desktop.CallsOf("message")[1].how, "exclamation");
  EXPECT_EQ(desktop.files.count("D:\\MENU\\art.png"), 0u);
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  EXPECT_FALSE(Panel().dirty);
}

TEST_F(DropTest, AFileThatIsNoPictureSaysWhatIsExpected) {
  // The text begins with "BM", the mark of a BMP file, so looking at the first two bytes is not
  // enough to accept a picture.
  desktop.files["D:\\MENU\\notes.txt"] = "BM but no picture";
  Drop(DropTarget::Panel(), "D:\\MENU\\notes.txt");
  ASSERT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("message")[0].text,
            "This file is not a picture the menu can show:\r\nD:\\MENU\\notes.txt\r\n\r\nDrop a "
            "BMP, JPEG, GIF, PNG, EMF or WMF picture here, or drop the file on a\r\nbutton of "
            "the preview to make it that button's link.");
}

// The file holds a good picture and only reading it fails. The single message shows that this is
// found out before the copy question, which a file from outside would otherwise bring up.
TEST_F(DropTest, AnUnreadableFileIsReported) {
  AddPicture(kOutside);
  desktop.unreadable.insert(kOutside);
  Drop(DropTarget::Panel(), kOutside);
  ASSERT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("message")[0].text,
            "LUMOedit cannot read this file:\r\nC:\\Users\\me\\Pictures\\art.png");
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
}

// The menu already holds this name, but the file behind it may have changed. The new size of 320
// by 240 shows up only if the drop loads the picture again instead of stopping at an unchanged
// name.
TEST_F(DropTest, TheSamePictureNameAgainIsReadAgain) {
  AddPicture(kBitmapPath, {320, 240});
  Drop(DropTarget::Panel(), kBitmapPath);
  EXPECT_THAT(preview_view.loads, ElementsAre(kBitmapPath));
  EXPECT_EQ(Preview().picture, (PixelSize{320, 240}));
  EXPECT_THAT(BoxTitles(), IsEmpty());
}

// What is not accepted, wherever it lands.
struct RefusedCase {
  const char* name;
  std::vector<std::string> paths;
  std::string text;  // the message; empty for none
};

// Each case is dropped on the panel, the preview and a button.
using RefusedParam = std::tuple<RefusedCase, DropTarget>;

class RefusedDropTest : public DropTest, public ::testing::WithParamInterface<RefusedParam> {};

TEST_P(RefusedDropTest, SaysWhatIsAccepted) {
  const RefusedCase& c = std::get<0>(GetParam());
  desktop.folders.insert("C:\\Users\\me\\Pictures");
  // Both files are real pictures in the folder, each acceptable alone, so the refusal of two files
  // comes from their number.
  AddPicture("D:\\MENU\\art.png");
  AddPicture("D:\\MENU\\art2.png");
  // Called directly because the number of paths is what varies here, from none to two.
  designer->OnFilesDropped(std::get<1>(GetParam()), c.paths);
  std::vector<std::string> texts;
  for (const DesktopCall& call : desktop.CallsOf("message")) texts.push_back(call.text);
  // A drop without any paths must pass in silence, without even the hint about what is accepted.
  if (c.text.empty()) {
    EXPECT_THAT(texts, IsEmpty());
  } else {
    EXPECT_THAT(texts, ElementsAre(c.text));
    EXPECT_EQ(desktop.CallsOf("message")[0].how, "information");
  }
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  EXPECT_EQ(Panel().links[1], "%doc1.txt");
  EXPECT_FALSE(Panel().dirty);
  EXPECT_THAT(preview_view.loads, IsEmpty());
  EXPECT_THAT(Paths("write"), IsEmpty());
  EXPECT_THAT(Paths("copy"), IsEmpty());
}

std::string RefusedCaseName(const ::testing::TestParamInfo<RefusedParam>& p) {
  // Indexed by the value of DropTarget::Place, so the order must follow that enum, and a new place
  // needs an entry here.
  const char* places[] = {"_on_the_panel", "_on_the_preview", "_on_a_button"};
  return std::string(std::get<0>(p.param).name) +
         places[static_cast<int>(std::get<1>(p.param).place)];
}

// The number of paths is checked before their kind: a file together with a folder gets the "one
// file at a time" message, and only a folder dropped alone gets the one about folders.
const std::vector<RefusedCase> kRefusedCases = {
    {"folder",
     {"C:\\Users\\me\\Pictures"},
     std::string("A folder cannot be dropped here, only a file.\r\n\r\n") + kAccepted},
    {"two_files",
     {"D:\\MENU\\art.png", "D:\\MENU\\art2.png"},
     std::string("Please drop one file at a time.\r\n\r\n") + kAccepted},
    {"a_file_and_a_folder",
     {"D:\\MENU\\art.png", "C:\\Users\\me\\Pictures"},
     std::string("Please drop one file at a time.\r\n\r\n") + kAccepted},
    {"nothing", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDropTest,
                         ::testing::Combine(::testing::ValuesIn(kRefusedCases),
                                            ::testing::Values(DropTarget::Panel(),
                                                              DropTarget::Preview(),
                                                              DropTarget::PreviewButton(1))),
                         RefusedCaseName);

// What a file dropped on a preview button does.
struct LinkCase {
  const char* name;
  std::string path;
  // The folder already holds a setup.exe with other content, which brings up the second question.
  bool copy_exists = false;
  std::vector<MessageAnswer> answers;
  std::vector<std::string> boxes;
  std::string link;  // button 1's link after
  std::vector<std::string> copies;
};

class LinkDropTest : public DropTest, public ::testing::WithParamInterface<LinkCase> {};

// A link is "%" followed by the path below the menu's folder. The contents are plain text in every
// case, since a button takes any file and not just pictures.
TEST_P(LinkDropTest, MakesTheButtonsLinkRelativeToTheFolder) {
  const LinkCase& c = GetParam();
  desktop.files[c.path] = "any content";
  if (c.copy_exists) desktop.files["D:\\MENU\\setup.exe"] = "older";
  desktop.message_answers.assign(c.answers.begin(), c.answers.end());

  Drop(DropTarget::PreviewButton(1), c.path);

  EXPECT_EQ(BoxTitles(), c.boxes);
  EXPECT_EQ(Panel().links[1], c.link);
  // Link files go through "copy"; the check further down that nothing was written keeps them apart
  // from pictures.
  EXPECT_EQ(Paths("copy"), c.copies);
  for (const std::string& copy : c.copies) EXPECT_EQ(desktop.files[copy], "any content");
  // "%doc1.txt" is the button's link at the start, so a case expecting it is one where the drop
  // was declined and the menu must stay clean.
  EXPECT_EQ(Panel().dirty, c.link != "%doc1.txt");
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  EXPECT_THAT(Paths("write"), IsEmpty());
  // The other buttons keep theirs.
  EXPECT_EQ(Panel().links[0], "%doc0.txt");
  EXPECT_EQ(Panel().links[2], "%doc2.txt");
  ExpectViewsMatch();
}

const std::string kOutsideProgram = "C:\\Downloads\\setup.exe";

// Unlike a picture, a link may point below the folder, so "D:\MENU\Docs\Read Me.pdf" becomes
// "%Docs\Read Me.pdf" without a question or a copy. A picture dropped on a button becomes its link
// and leaves the menu's picture alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkDropTest,
    ::testing::Values(
        LinkCase{"in_the_folder", "D:\\MENU\\setup.exe", false, {}, {}, "%setup.exe", {}},
        LinkCase{"below_the_folder",
                 "D:\\MENU\\Docs\\Read Me.pdf",
                 false,
                 {},
                 {},
                 "%Docs\\Read Me.pdf",
                 {}},
        LinkCase{"a_picture_too", "D:\\MENU\\logo.bmp", false, {}, {}, "%logo.bmp", {}},
        LinkCase{"outside_copied",
                 kOutsideProgram,
                 false,
                 {A::kYes},
                 {"Copy File"},
                 "%setup.exe",
                 {"D:\\MENU\\setup.exe"}},
        LinkCase{
            "outside_refused", kOutsideProgram, false, {A::kNo}, {"Copy File"}, "%doc1.txt", {}},
        LinkCase{"name_taken_replaced",
                 kOutsideProgram,
                 true,
                 {A::kYes, A::kYes},
                 {"Copy File", "Replace File"},
                 "%setup.exe",
                 {"D:\\MENU\\setup.exe"}},
        LinkCase{"name_taken_kept",
                 kOutsideProgram,
                 true,
                 {A::kYes, A::kNo},
                 {"Copy File", "Replace File"},
                 "%doc1.txt",
                 {}}),
    CaseName());

TEST_F(DropTest, AFileOnAnExitButtonGivesItALink) {
  StartWithMenu(
      Lines({"logo.bmp", "0", "5", "100", "25", "0", "0", "0", "0", "", "", "Quit", "", "", ""}));
  // Without this precondition the later checks that the button is not struck would prove nothing.
  ASSERT_TRUE(Button(0).struck);
  desktop.files["D:\\MENU\\a.txt"] = "text";
  Drop(DropTarget::PreviewButton(0), "D:\\MENU\\a.txt");
  EXPECT_EQ(Panel().links[0], "%a.txt");
  EXPECT_FALSE(Button(0).struck);
  // The preview view has to be told as well; the designer's own state alone would leave the button
  // drawn as struck.
  EXPECT_FALSE(preview_view.buttons[0].struck);
  EXPECT_TRUE(Panel().dirty);
}

// The question for a link is worded differently from the one for a picture, so its text is checked
// here too. After the failure there must be neither a file in the folder nor a changed link.
TEST_F(DropTest, AFailedCopyOfALinkIsReported) {
  desktop.files[kOutsideProgram] = "program";
  desktop.unwritable.insert("D:\\MENU\\setup.exe");
  Drop(DropTarget::PreviewButton(1), kOutsideProgram);
  EXPECT_THAT(BoxTitles(), ElementsAre("Copy File", "Copy File"));
  EXPECT_EQ(desktop.CallsOf("message")[0].text,
            "This file is not in the menu's folder:\r\nC:\\Downloads\\setup.exe\r\n\r\nCopy it "
            "into\r\nD:\\MENU\r\nand use the copy?");
  EXPECT_EQ(Panel().links[1], "%doc1.txt");
  EXPECT_EQ(desktop.files.count("D:\\MENU\\setup.exe"), 0u);
  EXPECT_FALSE(Panel().dirty);
}

TEST_F(DropTest, WhatLandsOnAHiddenButtonCountsAsDroppedOnThePreview) {
  // Three buttons shown: button 5 is hidden.
  AddPicture("D:\\MENU\\art.png");
  // The index is one of a button that is not shown, so the picture becomes the menu's and the
  // hidden button's link stays empty.
  Drop(DropTarget::PreviewButton(5), "D:\\MENU\\art.png");
  EXPECT_EQ(Panel().bitmap_name, "art.png");
  EXPECT_EQ(Panel().links[5], "");
  // Indexes above and below the range of buttons take the same way as a hidden one, so they must
  // not be used to look up a link. The picture already lies in the folder, so no box appears.
  Drop(DropTarget::PreviewButton(20), "D:\\MENU\\art.png");
  Drop(DropTarget::PreviewButton(-1), "D:\\MENU\\art.png");
  EXPECT_THAT(BoxTitles(), IsEmpty());
}

// A name the menu cannot hold as one name, refused wherever it lands and
// whatever the answers would be: nothing copied, written or changed.
struct UnnamableCase {
  const char* name;
  bool on_linux;
  std::string path;  // dropped: a real picture
  std::string bad;   // the name the message names
  // Completes the sentence that begins with the bad name; the test adds the full stop.
  std::string why;
};

using UnnamableParam = std::tuple<UnnamableCase, DropTarget>;

class UnnamableDropTest : public DropTest, public ::testing::WithParamInterface<UnnamableParam> {};

TEST_P(UnnamableDropTest, IsRefusedWithTheReason) {
  const UnnamableCase& c = std::get<0>(GetParam());
  if (c.on_linux) {
    StartOnLinux();
  }
  // A real picture, so on the panel and the preview the refusal can only come from the name.
  AddPicture(c.path);
  // Every question would be answered yes.
  desktop.message_answers.assign(4, A::kYes);
  designer->OnFilesDropped(std::get<1>(GetParam()), {c.path});
  const std::vector<DesktopCall> boxes = desktop.CallsOf("message");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "A menu cannot name this file:\r\n" + c.path + "\r\n\r\nThe name \"" +
                               c.bad + "\" " + c.why + ".\r\n\r\nRename it and drop it again.");
  EXPECT_EQ(boxes[0].how, "exclamation");
  EXPECT_THAT(BoxTitles(), ElementsAre("Drag and Drop"));
  EXPECT_THAT(Paths("copy"), IsEmpty());
  EXPECT_THAT(Paths("write"), IsEmpty());
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  EXPECT_EQ(Panel().links[1], "%doc1.txt");
  EXPECT_FALSE(Panel().dirty);
}

std::string UnnamableCaseName(const ::testing::TestParamInfo<UnnamableParam>& p) {
  const char* places[] = {"_on_the_panel", "_on_the_preview", "_on_a_button"};
  return std::string(std::get<0>(p.param).name) +
         places[static_cast<int>(std::get<1>(p.param).place)];
}

// Shared by the cases whose file name holds a backslash.
const char kSeparatorWhy[] = "holds \"\\\", which a menu reads as a separator between names";

// On Linux "..\..\..\..\ESCAPED.png" is one file name in /home/me, but a menu would read it as a
// path that walks up four folders. A name is refused even when the file already lies in the folder
// and needs no copy. Device names count with an extension too, so "aux.png" and "COM1.png" are
// refused, the latter on Windows as well.
const std::vector<UnnamableCase> kUnnamableCases = {
    {"escape_by_backslashes", true, "/home/me/..\\..\\..\\..\\ESCAPED.png",
     "..\\..\\..\\..\\ESCAPED.png", kSeparatorWhy},
    {"backslash", true, "/home/me/a\\b.png", "a\\b.png", kSeparatorWhy},
    {"backslash_inside_the_folder", true, "/media/disc/menu/a\\b.png", "a\\b.png", kSeparatorWhy},
    {"colon", true, "/home/me/a:b.png", "a:b.png", "holds \":\", which Windows forbids in names"},
    {"control_character", true, "/home/me/a\tb.png", "a\tb.png",
     "holds a control character, which Windows forbids in names"},
    {"trailing_dot", true, "/home/me/art.png.", "art.png.",
     "ends with a dot or a blank, which Windows drops from names"},
    {"trailing_blank", true, "/home/me/art.png ", "art.png ",
     "ends with a dot or a blank, which Windows drops from names"},
    {"device_on_linux", true, "/home/me/aux.png", "aux.png", "is a device name of Windows"},
    {"device_on_windows", false, "C:\\Users\\me\\COM1.png", "COM1.png",
     "is a device name of Windows"},
};

// Nine cases in three places make twenty-seven tests.
INSTANTIATE_TEST_SUITE_P(Cases, UnnamableDropTest,
                         ::testing::Combine(::testing::ValuesIn(kUnnamableCases),
                                            ::testing::Values(DropTarget::Panel(),
                                                              DropTarget::Preview(),
                                                              DropTarget::PreviewButton(1))),
                         UnnamableCaseName);

// A link holds every name below the folder, so each must be one a menu can name. Here "a.txt" is
// fine and the message names the folder "we|rd".
TEST_F(DropTest, AFolderInsideTheMenusFolderThatTheMenuCannotNameIsRefusedForALink) {
  StartOnLinux();
  desktop.files["/media/disc/menu/we|rd/a.txt"] = "text";
  Drop(DropTarget::PreviewButton(1), "/media/disc/menu/we|rd/a.txt");
  ASSERT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_THAT(desktop.CallsOf("message")[0].text,
              ::testing::HasSubstr("The name \"we|rd\" holds \"|\", which Windows forbids"));
  EXPECT_EQ(Panel().links[1], "%doc1.txt");
}

// A path with ".." does not count as inside the folder, so it goes through the copy question like
// any file from outside. Only its last name is used for the target:
// "D:\MENU\docs\..\..\secret.txt" is copied to "D:\MENU\secret.txt", and none of the steps up
// reach the copy or the link.
TEST_F(DropTest, APathThatWalksUpIsCopiedUnderItsOwnNameDirectlyIntoTheFolder) {
  struct Case {
    bool on_linux;
    std::string path;
    std::string copy;
  };
  // The Windows case has to come first, because StartOnLinux changes the folder for good and the
  // loop does not change it back.
  const Case cases[] = {
      {false, "D:\\MENU\\docs\\..\\..\\secret.txt", "D:\\MENU\\secret.txt"},
      {true, "/media/disc/menu/docs/../../../etc/secret.txt", "/media/disc/menu/secret.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.on_linux) {
      StartOnLinux();
    }
    // Removes the calls of the case before and of the restart, so the lists below hold those of
    // this drop alone.
    desktop.calls.clear();
    desktop.files[c.path] = "secret";
    desktop.message_answers.assign({A::kYes});
    Drop(DropTarget::PreviewButton(1), c.path);
    EXPECT_THAT(BoxTitles(), ElementsAre("Copy File"));
    EXPECT_THAT(Paths("copy"), ElementsAre(c.copy));
    EXPECT_EQ(Panel().links[1], "%secret.txt");
  }
}

// The contents tell which way the copy went: the folder's "older" must become "newer" after both
// questions are answered yes.
TEST_F(DropTest, OnLinuxAFileOfANameThatExistsReplacesOnlyThatFile) {
  StartOnLinux();
  desktop.files["/media/disc/menu/b.txt"] = "older";
  desktop.files["/home/me/b.txt"] = "newer";
  desktop.message_answers.assign({A::kYes, A::kYes});
  Drop(DropTarget::PreviewButton(2), "/home/me/b.txt");
  EXPECT_THAT(BoxTitles(), ElementsAre("Copy File", "Replace File"));
  EXPECT_EQ(desktop.CallsOf("message")[1].text,
            "The menu's folder already holds a file named\r\nb.txt\r\n\r\nReplace it with the "
            "dropped file?");
  EXPECT_THAT(Paths("copy"), ElementsAre("/media/disc/menu/b.txt"));
  EXPECT_EQ(desktop.files["/media/disc/menu/b.txt"], "newer");
  EXPECT_EQ(Panel().links[2], "%b.txt");
}

// The link takes the menu's form, so "docs/a.txt" becomes "%docs\a.txt", while the target of a
// copy keeps the slashes of Linux. The second drop on the same button replaces the link set by the
// first.
TEST_F(DropTest, OnLinuxALinkBelowTheFolderTakesBackslashes) {
  desktop.program_folder = LinuxProgramFolder("/media/disc", "/media/disc/menu");
  desktop.files["/media/disc/menu/lumoplay.ini"] = MenuWithEntries(3);
  Start();
  desktop.files["/media/disc/menu/docs/a.txt"] = "text";
  Drop(DropTarget::PreviewButton(2), "/media/disc/menu/docs/a.txt");
  EXPECT_EQ(Panel().links[2], "%docs\\a.txt");

  desktop.files["/home/me/b.txt"] = "text";
  Drop(DropTarget::PreviewButton(2), "/home/me/b.txt");
  EXPECT_THAT(Paths("copy"), ElementsAre("/media/disc/menu/b.txt"));
  EXPECT_EQ(Panel().links[2], "%b.txt");
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// Message boxes that run a second drop while they are open, as a box's
// own message loop may.
class DroppingDialogs : public Dialogs {
 public:
  DroppingDialogs(FakeDesktop& fake, std::function<void()> drop)
      : fake_(fake), drop_(std::move(drop)) {}
  MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                            const std::string& title) override {
    // The stored drop is emptied before it runs, so it happens once, and a box opened by the inner
    // drop cannot start it again. It runs before the outer box is recorded, so a box of the inner
    // drop would come first in the list.
    if (drop_) std::exchange(drop_, nullptr)();
    return fake_.ShowMessage(text, icon, buttons, title);
  }
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& default_text) override {
    return fake_.AskText(prompt, title, default_text);
  }

 private:
  // Held by reference, so the fake must outlive this object. Messages and answers still go through
  // it, which keeps BoxTitles working.
  FakeDesktop& fake_;
  std::function<void()> drop_;
};

TEST_F(DropTest, ADropWhileTheBoxesOfAnotherAreOpenIsIgnored) {
  desktop.files[kOutside] = PictureBytes();
  desktop.files["C:\\Downloads\\other.png"] = PictureBytes();
  // The lambda captures the fixture and looks up the designer when it runs, so it reaches the one
  // created below and not the one from SetUp.
  DroppingDialogs dialogs(desktop, [this] {
    designer->OnFilesDropped(DropTarget::Panel(), {"C:\\Downloads\\other.png"});
  });
  FakeDesktop& d = desktop;
  // The same fake serves every part of the desktop except the dialogs, which go through the object
  // above.
  designer = std::make_unique<Designer>(Desktop{d, d, dialogs, d, d, d, d, d.code_page}, panel_view,
                                        preview_view);
  // A designer built by hand gets its load and resize events here. The calls are cleared after
  // them so that only those of the drop are counted.
  designer->OnPanelLoad();
  designer->OnPanelResized(WindowSizeState::kNormal);
  desktop.calls.clear();

  Drop(DropTarget::Preview(), kOutside);

  // Had the inner drop been taken, other.png would have brought up a "Copy File" question of its
  // own. One box and one written file show that it was ignored while the first drop went on to its
  // end.
  EXPECT_THAT(BoxTitles(), ElementsAre("Copy File"));
  EXPECT_THAT(Paths("write"), ElementsAre("D:\\MENU\\art.png"));
  EXPECT_EQ(Panel().bitmap_name, "art.png");
}

}  // namespace
}  // namespace lumo
