// Modal message and input boxes. While one is open, no other window of the
// program takes input.
#pragma once

#include <string>

namespace lumo {

enum class MessageIcon { kNone, kStop, kQuestion, kExclamation, kInformation };
enum class MessageButtons { kOk, kYesNo };
enum class MessageAnswer { kOk, kYes, kNo };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Shows `text` (CR LF or a lone CR break its lines) under `title`, or
  // under the program's name when the title is empty. Returns the button
  // pressed; a box closed otherwise answers kOk or kNo.
  virtual MessageAnswer ShowMessage(const std::string& text, MessageIcon icon,
                                    MessageButtons buttons, const std::string& title) = 0;

  // Asks for one line of text, offering `default_text`; returns what was
  // entered, or the empty text on Cancel. An empty title shows the
  // program's name.
  virtual std::string AskText(const std::string& prompt, const std::string& title,
                              const std::string& default_text) = 0;
};

}  // namespace lumo
