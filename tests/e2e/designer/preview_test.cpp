// The designer's preview on the real LUMOedit.exe: where it stands on the
// screen for each position code, its size with the placeholder and with a
// bitmap, and the buttons chained on it from a menu file.
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::Lines;
using designer_e2e::RectText;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

// Builds the 19 lines of a menu file in the order the designer reads them: picture, position code,
// gap 5, width 100, height 25, top 40, left 30, orientation, then caption and link pairs from the
// twelfth line on. "&Two" has an empty link on purpose, and a blank pair follows the third button.
std::string Menu(int position_code, const std::string& align) {
  return Lines({"logo.bmp", std::to_string(position_code), "5", "100", "25", "40", "30", align, "0",
                "", "", "&One", "%one.txt", "&Two", "", "&Three", "\\three.txt", "", ""});
}

}  // namespace

E2E_CASE(the_preview_stands_where_its_position_code_says) {
  constexpr int kW = designer_e2e::kScreenWidth, kH = designer_e2e::kScreenHeight;
  struct Picture {
    const char* name;
    int bitmap_w, bitmap_h;  // 0: no bitmap, the placeholder
    int outer_w, outer_h;
    // Checked apart from the window: the placeholder's control is 269 x 221, between the 268 x 220
    // client area and the 270 x 222 window, while a bitmap's control is as large as the window.
    int image_w, image_h;
  };
  // Without a bitmap: the placeholder in the 268 x 220 client area plus the
  // one-pixel border; with one, the window is exactly the bitmap's size.
  const Picture kPictures[] = {
      {"placeholder", 0, 0, 270, 222, 269, 221},
      {"bitmap 300x200", 300, 200, 300, 200, 300, 200},
  };
  for (const Picture& picture : kPictures) {
    // Code 5 lies past the centre (0) and the four corners (1 to 4), so it exercises the fallback.
    for (int code = 0; code <= 5; ++code) {
      e2e::Scope s(std::string(picture.name) + ", position " + std::to_string(code));
      const std::string folder = designer_e2e::MenuFolder("place_" + std::to_string(code) + "_" +
                                                          std::to_string(picture.bitmap_w));
      designer_e2e::MarkUsed(folder);
      if (picture.bitmap_w)
        REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), picture.bitmap_w,
                                          picture.bitmap_h));
      REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), Menu(code, "0")));
      Designer d;
      d.Start(folder);
      d.WaitReady();
      const int w = picture.outer_w, h = picture.outer_h;
      int left = (kW - w) / 2, top = (kH - h) / 2;  // 0 and every other code
      // Each of the four corner codes replaces both centred values: 1 is top left, 2 top right, 3
      // bottom left, 4 bottom right.
      if (code == 1) left = 0, top = 0;
      if (code == 2) left = kW - w, top = 0;
      if (code == 3) left = 0, top = kH - h;
      if (code == 4) left = kW - w, top = kH - h;
      CHECK_EQ(RectText(left, top, w, h), designer_e2e::OuterText(d.preview));
      HWND image = e2e::ChildById(d.preview, ids::kPicture);
      REQUIRE(image != nullptr);
      CHECK_EQ(RectText(0, 0, picture.image_w, picture.image_h),
               RectText(designer_e2e::RectIn(d.preview, image)));
      // The code read from the file selects its option (none for 5).
      for (int i = 0; i < 5; ++i) {
        // Code 5 has no option of its own; option 0 is expected checked, in line with the centred
        // place.
        const bool selected = i == code || (code == 5 && i == 0);
        CHECK_EQ(static_cast<LRESULT>(selected ? BST_CHECKED : BST_UNCHECKED),
                 SendMessageA(d.Control(ids::Of(C::kPositionOption, i)), BM_GETCHECK, 0, 0));
      }
      // Nothing was edited, so the exit must go through without a question; a box waiting for an
      // answer would keep the process alive and fail the check.
      e2e::Click(d.Control(ids::Of(C::kExitButton)));
      CHECK(d.process.WaitExit());
    }
  }
}

E2E_CASE(the_buttons_of_the_menu_file_are_chained_on_the_preview) {
  struct Chain {
    const char* name;
    const char* align;
    int orientation_option;  // the orientation option that the reader selects
    // These are left, top, right, bottom, unlike the width and height given to RectText below. In
    // a column the second top is 40 + 25 + 5 = 70 and the third 100; in a row the second left is
    // 30 + 100 + 5 = 135 and the third 240.
    RECT second, third;
  };
  // 100 x 25 buttons, gap 5, button 0 at left 30, top 40.
  const Chain kChains[] = {
      {"column", "0", 0, {30, 70, 130, 95}, {30, 100, 130, 125}},
      {"row", "1", 1, {135, 40, 235, 65}, {240, 40, 340, 65}},
      {"no orientation", "", 0, {30, 70, 130, 95}, {30, 100, 130, 125}},
  };
  for (const Chain& chain : kChains) {
    e2e::Scope s(chain.name);
    const std::string folder = designer_e2e::MenuFolder(std::string("chain_") + chain.align);
    designer_e2e::MarkUsed(folder);
    // Wide enough for the row, whose third button ends at 340, beyond the placeholder's 268.
    REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 400, 300));
    REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), Menu(0, chain.align)));
    Designer d;
    d.Start(folder);
    d.WaitReady();
    // The empty link of "&Two" must not end the list: all three captions count.
    CHECK_EQ(std::string("3"), e2e::TextOf(d.Control(ids::Of(C::kCountValue))));
    const char* kCaptions[] = {"&One", "&Two", "&Three", "Blank Button"};
    // The fourth button is beyond the count but still exists, hidden, with its default caption.
    for (int i = 0; i < 4; ++i) CHECK_EQ(std::string(kCaptions[i]), e2e::TextOf(d.Button(i)));
    CHECK_EQ(RectText(30, 40, 100, 25), RectText(designer_e2e::RectIn(d.preview, d.Button(0))));
    CHECK_EQ(RectText(chain.second), RectText(designer_e2e::RectIn(d.preview, d.Button(1))));
    CHECK_EQ(RectText(chain.third), RectText(designer_e2e::RectIn(d.preview, d.Button(2))));
    for (int i = 0; i < 20; ++i) {
      e2e::Scope b("button " + std::to_string(i));
      CHECK_EQ(i < 3, e2e::IsVisible(d.Button(i)));
    }
    // An empty orientation line must select the same option as "0".
    CHECK_EQ(static_cast<LRESULT>(BST_CHECKED),
             SendMessageA(d.Control(ids::Of(C::kOrientationOption, chain.orientation_option)),
                          BM_GETCHECK, 0, 0));
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    CHECK(d.process.WaitExit());
  }
}

E2E_CASE(sample_bitmaps_show_at_their_size_and_damaged_ones_leave_the_placeholder) {
  if (e2e::Paths().bmpsuite.empty()) e2e::Skip("no sample bitmaps on this machine");
  struct Sample {
    const char* file;
    int outer_w, outer_h;  // 270 x 222: the placeholder stayed
  };
  // The "g" files cover 24-bit, top-down, run-length and 1-bit pictures and must show at 127 x 64;
  // the "b" files must all fall back to the placeholder.
  const Sample kSamples[] = {
      {"g\\rgb24.bmp", 127, 64},        {"g\\pal8topdown.bmp", 127, 64},
      {"g\\pal4rle.bmp", 127, 64},      {"g\\pal1.bmp", 127, 64},
      {"b\\badbitcount.bmp", 270, 222}, {"b\\badheadersize.bmp", 270, 222},
      {"b\\badplanes.bmp", 270, 222},   {"b\\shortfile.bmp", 270, 222},
      {"b\\reallybig.bmp", 270, 222},   {"b\\badrle.bmp", 270, 222},
  };
  int n = 0;
  for (const Sample& sample : kSamples) {
    e2e::Scope s(sample.file);
    // Numbered, because the sample names contain a backslash.
    const std::string folder = designer_e2e::MenuFolder("sample_" + std::to_string(n++));
    designer_e2e::MarkUsed(folder);
    // This case writes no lumoplay.ini, so the picture's name and the centred place are the
    // designer's defaults.
    REQUIRE(
        e2e::CopyTo(e2e::Join(e2e::Paths().bmpsuite, sample.file), e2e::Join(folder, "logo.bmp")));
    Designer d;
    d.Start(folder);
    d.WaitReady();
    CHECK_EQ(RectText((designer_e2e::kScreenWidth - sample.outer_w) / 2,
                      (designer_e2e::kScreenHeight - sample.outer_h) / 2, sample.outer_w,
                      sample.outer_h),
             designer_e2e::OuterText(d.preview));
    // A damaged picture is passed over silently, with no message.
    CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);
    // A redraw tries the file again and keeps the designer running.
    PostMessageA(d.panel, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
                 reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kCountSlider))));
    // The scroll message is only posted, so the second button has to be waited for; its appearance
    // proves that the redraw was handled.
    CHECK(e2e::WaitFor([&] { return e2e::IsVisible(d.Button(1)); }));
    CHECK(d.process.Running());
    // Killed rather than closed: the slider changed the count and nothing was written, so a quiet
    // exit can't be relied on here.
    d.process.Kill();
  }
}
