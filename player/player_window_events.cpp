// The window's own events: when a click runs, the focus, the window's
// state and its closing.
#include "player/player.h"

namespace lumo {

std::string Player::InProgramFolder(const std::string& name) const {
  return lumo::InFolder(folder_, name);
}

void Player::PlayIfPresent(const std::string& name, SoundMode mode) {
  const std::string path = InProgramFolder(name);
  if (desktop_.files.Exists(path)) desktop_.sounds.Play(path, mode);
}

void Player::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) {
  (void)desktop_.dialogs.ShowMessage(text, icon, MessageButtons::kOk, title);
}

void Player::OnButtonClicked(int index) {
  if (closed_ || index < 0 || index >= kMaxButtons) return;
  window_.PostClick(index);
}

void Player::OnEnterPressed() {
  OnButtonClicked(window_.FocusedButton());
}

AfterEvent Player::RunClick(int index) {
  if (closed_ || index < 0 || index >= kMaxButtons || !button_exists_[index])
    return AfterEvent::kKeepRunning;
  return Click(index);
}

void Player::OnDeactivated() {
  const int focused = window_.FocusedButton();
  if (focused >= 0 && focused < kLinkSlots && button_exists_[focused]) remembered_focus_ = focused;
}

void Player::OnWindowFocused() {
  window_.FocusButton(button_exists_[remembered_focus_] ? remembered_focus_ : 0);
}

void Player::OnMinimisedOrMaximised() {
  window_.RestoreNormal();
}

void Player::OnCloseRequest() {
  // The window goes by itself once closed; the loop then ends.
  CloseMenu(AfterEvent::kKeepRunning);
}

void Player::OnSessionEnd() {
  closed_ = true;
  Unload();
  window_.Destroy();
}

void Player::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  PlayIfPresent("exit.wav", SoundMode::kSync);
}

void Player::ThenIfOpen(std::function<AfterEvent()> step) {
  window_.Post(
      [this, step = std::move(step)] { return closed_ ? AfterEvent::kKeepRunning : step(); });
}

void Player::CloseMenu(AfterEvent after) {
  if (closed_) return;
  closed_ = true;
  // The exit sound plays while the menu is still on the screen as it was
  // last drawn; synchronous, so the window closes only once it has ended.
  window_.Post([this, after] {
    Unload();
    // What came in while the sound played runs first, and finds the menu
    // closed.
    window_.Post([this, after] {
      window_.Destroy();
      return after;
    });
    return AfterEvent::kKeepRunning;
  });
}

}  // namespace lumo
