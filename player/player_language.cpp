// The menu in the user's language: one rule at start-up and at every
// chained load, files found by the player's own test.
#include "player/player.h"

namespace lumo {

std::string Player::MenuForUser(const std::string& path) {
  return MenuFileForUser(path, languages_,
                         [this](const std::string& name) { return desktop_.files.Exists(name); });
}

}  // namespace lumo
