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
  if (closing_ || index < 0 || index >= kMaxButtons) return;
  window_.PostClick(index);
}

void Player::OnEnterPressed() {
  OnButtonClicked(window_.FocusedButton());
}

AfterEvent Player::RunClick(int index) {
  if (closing_ || index < 0 || index >= kMaxButtons || !button_exists_[index])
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
  CloseMenu();
}

void Player::CloseMenu() {
  // The exit sound plays while the menu is still on the screen; no click
  // runs meanwhile, and a second request does nothing.
  if (closing_) return;
  closing_ = true;
  Unload();
  window_.Destroy();
}

void Player::Unload() {
  desktop_.events.RunPending();
  // Synchronous, so the window closes only once the sound has ended.
  PlayIfPresent("exit.wav", SoundMode::kSync);
  desktop_.events.RunPending();
}

}  // namespace lumo
