// Menu files in every encoding the player reads: 8-bit text in the code
// page, UTF-8 with and without the mark.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

struct EncodingCase {
  const char* name;
  std::string file;
  std::string picture;  // the picture's name as the player asks for it
  std::vector<std::string> captions;
  std::string first_link;
};

// Caption and link lines of a two-button menu after a header naming
// `picture`, with `eol` line ends.
std::string MenuBytes(const std::string& picture, const std::string& first_caption,
                      const std::string& first_link, const std::string& eol = "\r\n") {
  return test_menus::Join({picture, "0", "5", "100", "25", "40", "30", "0", "0", "", "",
                           first_caption, first_link, "E&xit", "", "", ""},
                          eol);
}

TEST(PlayerEncodingTest, ReadsEachEncodingAsUtf8) {
  const std::string mark = "\xEF\xBB\xBF";
  const EncodingCase cases[] = {
      {"8-bit with e acute",
       MenuBytes("caf\xE9.bmp", "&Caf\xE9", "%docs\\r\xE9sum\xE9.pdf"),
       "caf\xC3\xA9.bmp",
       {"&Caf\xC3\xA9", "E&xit"},
       "%docs\\r\xC3\xA9sum\xC3\xA9.pdf"},
      {"UTF-8 with the mark",
       mark + MenuBytes("bg.bmp", "&\xCE\xA9mega", "%a\xC3\xB1o.txt"),
       "bg.bmp",
       {"&\xCE\xA9mega", "E&xit"},
       "%a\xC3\xB1o.txt"},
      {"UTF-8 without the mark",
       MenuBytes("bg.bmp", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "x"),
       "bg.bmp",
       {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "E&xit"},
       "x"},
      // One stray byte: the whole file is 8-bit text, the UTF-8 bytes too.
      {"invalid UTF-8 without the mark",
       MenuBytes("bg.bmp", "\xC3\xA9 \xE9", "x"),
       "bg.bmp",
       {"\xC3\x83\xC2\xA9 \xC3\xA9", "E&xit"},
       "x"},
      {"mark with LF-only lines",
       mark + MenuBytes("B\xC3\xBChne.bmp",
                        "&\xC3\x9C"
                        "bersicht",
                        "y", "\n"),
       "B\xC3\xBChne.bmp",
       {"&\xC3\x9C"
        "bersicht",
        "E&xit"},
       "y"},
      {"mixed scripts",
       mark + MenuBytes("bg.bmp", "Caf\xC3\xA9 \xCE\x91\xD0\x96\xE6\x97\xA5", "%\xD0\x96.txt"),
       "bg.bmp",
       {"Caf\xC3\xA9 \xCE\x91\xD0\x96\xE6\x97\xA5", "E&xit"},
       "%\xD0\x96.txt"},
  };
  for (const EncodingCase& c : cases) {
    PlayerRig r;
    r.AddPicture(c.picture, 200, 100);
    r.AddFile("lumoplay.ini", c.file);
    r.Start();
    EXPECT_FALSE(r.ended) << c.name;
    EXPECT_EQ(r.window.background, InFolder(c.picture)) << c.name;
    EXPECT_EQ(r.Captions(), c.captions) << c.name;
    EXPECT_EQ(r.player.button_link(0), c.first_link) << c.name;
  }
}

// A link to a file named in another script is opened under its own name.
TEST(PlayerEncodingTest, LinksKeepTheirCharacters) {
  PlayerRig r;
  r.AddPicture("bg.bmp", 200, 100);
  r.AddFile("lumoplay.ini", MenuBytes("bg.bmp", "&Doc", "%docs\\a\xF1o.txt"));
  r.Start();
  r.desktop.calls.clear();
  r.Click(0);
  ASSERT_EQ(r.desktop.CallsOf("open").size(), 1u);
  EXPECT_EQ(r.desktop.CallsOf("open")[0].text, "D:\\MENU\\docs\\a\xC3\xB1o.txt");
}

// A button shows at most the first 1,024 characters of its caption, cut
// between characters, at the start and at a chained load; the rest of the
// file is read as usual. 60 MB of caption cost no more than its start.
TEST(PlayerEncodingTest, ALongCaptionShowsItsFirst1024Characters) {
  struct Case {
    const char* what;
    std::string caption;  // as in the file (UTF-8 with the mark where it is not ASCII)
    std::string shown;
  };
  std::string greek;
  for (int i = 0; i < 3000; ++i) greek += "\xCE\xA9";
  std::string greek_shown;
  for (int i = 0; i < 1024; ++i) greek_shown += "\xCE\xA9";
  const Case cases[] = {
      {"60 MB of ASCII", std::string(60u * 1024 * 1024, 'm'), std::string(1024, 'm')},
      {"Greek, two bytes each", "\xEF\xBB\xBF" + greek, greek_shown},
      {"exactly 1,024", std::string(1024, 'k'), std::string(1024, 'k')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRig r;
    r.desktop.read_piece_bytes = 65536;
    r.AddPicture("bg.bmp", 200, 100);
    const std::string mark = c.caption.rfind("\xEF\xBB\xBF", 0) == 0 ? "\xEF\xBB\xBF" : "";
    const std::string caption = c.caption.substr(mark.size());
    r.AddFile("lumoplay.ini", mark + MenuBytes("bg.bmp", caption, "lumo2.ini"));
    r.AddFile("lumo2.ini", mark + MenuBytes("bg.bmp", caption, "%x"));
    r.Start();
    EXPECT_FALSE(r.ended);
    ASSERT_EQ(r.Captions().size(), 2u);
    EXPECT_EQ(r.Captions()[0], c.shown);
    EXPECT_EQ(r.Captions()[1], "E&xit");
    EXPECT_EQ(r.player.button_link(0), "lumo2.ini");
    r.Click(0);
    EXPECT_EQ(r.Captions()[0], c.shown);
    EXPECT_EQ(r.player.button_link(0), "%x");
  }
}

}  // namespace
}  // namespace lumo
