// Reading a menu into the window: the header, the list of buttons, the
// picture and the chained load.
#include <algorithm>
#include <limits>

#include "menu/effective_dpi.h"
#include "menu/layout.h"
#include "player/player.h"

namespace lumo {

namespace {

int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

void Player::ApplyHeader(const MenuText& text) {
  menu_ = ReadPlayerMenu(text);
  picture_path_ = InProgramFolder(menu_.picture);
  window_.SetButtonStyle(menu_.button_style);
  PlaceButton(0, {menu_.first_left, menu_.first_top, menu_.button_width, menu_.button_height});
}

void Player::PlaceButton(int index, const PixelRect& in_menu) {
  if (index < 0 || index >= kLinkSlots) return;
  button_rects_[index] = in_menu;
  window_.SetButtonRect(index, ScaledRect(in_menu, dpi_));
}

AfterEvent Player::ApplyButtonList() {
  const auto& entries = menu_.entries;
  const int count = static_cast<int>(entries.size());
  // Whether the button after the last entry exists: a list that ends right
  // after an entry never creates the button that would hold a next caption.
  bool holder_created = true;
  for (int i = 0; i < count; ++i) {
    window_.SetButtonCaption(i, entries[i].caption);
    button_links_[i] = entries[i].link;
    if (i + 1 == count && menu_.list_end == ListEnd::kEndOfFile) {
      holder_created = false;
      break;
    }
    window_.CreateButton(i + 1);
    button_exists_[i + 1] = true;
    // Wide arithmetic: a damaged file may hold numbers whose chain leaves
    // the range of int; such a button is simply placed far off the window.
    const ButtonPlace<long long> place =
        ChainPlace<long long>({menu_.first_left, menu_.first_top}, i + 1, menu_.button_width,
                              menu_.button_height, menu_.button_gap, menu_.orientation);
    PlaceButton(i + 1, {ClampToInt(place.left), ClampToInt(place.top), menu_.button_width,
                        menu_.button_height});
    window_.SetButtonVisible(i, true);
  }
  if (menu_.list_end == ListEnd::kEmptyCaption) window_.SetButtonCaption(count, "");
  if (menu_.list_end == ListEnd::kTooManyButtons) {
    window_.SetButtonCaption(count, menu_.refused_caption);
    ShowMessage("No more than 20 buttons allowed. Please define fewer and restart",
                MessageIcon::kNone);
    return AfterEvent::kEndProgram;
  }
  // The holder of the empty caption goes; button 0 always stays.
  if (count > 0 && holder_created) {
    window_.DestroyButton(count);
    button_exists_[count] = false;
    if (remembered_focus_ == count) remembered_focus_ = 0;
  }
  last_button_ = count - 1;
  return AfterEvent::kKeepRunning;
}

void Player::LoadPicture() {
  if (const std::optional<PixelSize> size = window_.LoadPicture(picture_path_)) {
    picture_ = *size;
    has_picture_ = true;
  }
}

AfterEvent Player::LoadMenuFile(const std::string& path) {
  if (!desktop_.files.Exists(path)) {
    ShowMessage("That INI File does not exist...", MessageIcon::kNone);
    return AfterEvent::kEndProgram;
  }
  if (desktop_.files.TooLargeToRead(path)) {
    ShowMessage("That INI File is too large to read...", MessageIcon::kNone);
    return AfterEvent::kEndProgram;
  }
  // The window may stand on another monitor by now.
  const int screen_dpi = monitor_.dpi;
  monitor_ = window_.Monitor();
  monitor_.dpi = screen_dpi;
  const int old_last_button = last_button_;
  ApplyHeader(ReadMenuFile(desktop_.files, path, desktop_.code_page, kPlayerMenuLines).text);
  // Button 0 stays, already resized and moved by the header.
  for (int b = 1; b <= old_last_button; ++b) {
    window_.DestroyButton(b);
    button_exists_[b] = false;
    if (remembered_focus_ == b) remembered_focus_ = 0;
  }
  // A missing or unreadable picture keeps the old one.
  if (!desktop_.files.Exists(picture_path_)) {
    ShowMessage("Logo image: \r\n" + picture_path_ +
                    "\r\n is missing, background image cannot be changed...",
                MessageIcon::kNone);
  } else {
    LoadPicture();
  }
  PlayIfPresent("change.wav", SoundMode::kAsync);
  if (ApplyButtonList() == AfterEvent::kEndProgram) return AfterEvent::kEndProgram;
  SizeAndPlaceWindow();
  return AfterEvent::kKeepRunning;
}

PixelSize Player::MenuClientSize() const {
  if (has_picture_) return picture_;
  // Smallest client area of a window that has no picture to show, and the
  // largest of any.
  constexpr int kMinClientWidth = 120;
  constexpr int kMinClientHeight = 40;
  constexpr int kMaxClientSide = 16384;
  // No picture of this run could be read. A window the size of nothing
  // would hide the buttons, so the client area holds all of them: their
  // bounding box, with the offset of button 0 as margin on the far side
  // too. Wide arithmetic: a damaged file may hold any number.
  const ButtonPlace<long long> last = ChainPlace<long long>(
      {menu_.first_left, menu_.first_top}, std::max(last_button_, 0), menu_.button_width,
      menu_.button_height, menu_.button_gap, menu_.orientation);
  const long long right = last.left + menu_.button_width + std::max(menu_.first_left, 0);
  const long long bottom = last.top + menu_.button_height + std::max(menu_.first_top, 0);
  return {static_cast<int>(std::clamp<long long>(right, kMinClientWidth, kMaxClientSide)),
          static_cast<int>(std::clamp<long long>(bottom, kMinClientHeight, kMaxClientSide))};
}

void Player::ShowAtDpi(int dpi) {
  dpi_ = dpi;
  window_.SetDpi(dpi_);
  for (int i = 0; i < kLinkSlots; ++i)
    if (button_exists_[i]) PlaceButton(i, button_rects_[i]);
}

PixelSize Player::SizeWindow() {
  // Each menu is fitted to the monitor on its own: a chained menu of
  // another size may show at another dpi.
  const int fitted = EffectiveDpi(MenuClientSize(), monitor_);
  if (fitted != dpi_) ShowAtDpi(fitted);
  // The thin border stays one pixel at every scale.
  const PixelSize outer = MenuWindowOuterSize(ScaleForDpi(MenuClientSize(), dpi_));
  window_.SetOuterSize(outer);
  return outer;
}

void Player::SizeAndPlaceWindow() {
  // The scaled window against the screen's real pixels.
  const PixelSize outer = SizeWindow();
  const PixelSize screen = desktop_.environment.Screen();
  const ScreenPlace place =
      PlaceOnScreen(menu_.position_code, outer.width, outer.height, screen.width, screen.height);
  window_.MoveTo(place.left, place.top);
}

void Player::OnDpiChanged(int dpi, ScreenPlace suggested) {
  // Where the system puts the window first: the monitor there is the one
  // the menu must fit.
  window_.MoveTo(suggested.left, suggested.top);
  monitor_ = window_.Monitor();
  monitor_.dpi = KnownDpi(dpi);
  ShowAtDpi(EffectiveDpi(MenuClientSize(), monitor_));
  SizeWindow();
}

}  // namespace lumo
