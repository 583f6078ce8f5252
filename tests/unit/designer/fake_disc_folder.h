// The folder's menus and problems as a test sets them up, and what the
// designer asked with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "designer/disc_folder.h"

namespace lumo {

class FakeDiscFolder final : public DiscFolder {
 public:
  FolderMenus menus;                    // what MenusOf answers
  std::function<FolderMenus()> answer;  // when set, answers instead
  std::vector<FolderProblem> problems;  // what ProblemsOf answers
  std::vector<MenuBytes> asked;         // the menu in hand of each question
  int problem_questions = 0;

  FolderMenus MenusOf(const ProgramFolder&, const MenuBytes& in_hand) override {
    asked.push_back(in_hand);
    return answer ? answer() : menus;
  }
  std::vector<FolderProblem> ProblemsOf(const ProgramFolder&, const MenuBytes& in_hand) override {
    asked.push_back(in_hand);
    ++problem_questions;
    return problems;
  }
};

}  // namespace lumo
