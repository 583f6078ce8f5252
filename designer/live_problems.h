// Problems while editing: the checks of `lumo check` (disc_folder.h) run on
// the menu in hand and its folder after a short pause in the author's
// changes, on the event loop, and again every few seconds (a file the menu
// names may come or go meanwhile); the panel's line that sums them up, the
// list of them, and the control or button each one is about.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "designer/disc_folder.h"
#include "designer/list_dialog.h"
#include "designer/panel_layout.h"

namespace lumo {

class Designer;

// After the last change, before the check runs: long enough that typing and
// a held arrow run on without one, short enough that the line follows
// within 200 ms.
inline constexpr int kProblemsPauseMs = 100;
// The check again while nothing changes.
inline constexpr int kProblemsRecheckMs = 2000;

// "No problems", "1 error", "2 errors, 1 warning": errors and warnings
// counted (a note tells, it warns of nothing: `lumo check` lists those).
std::string ProblemsLineText(const std::vector<FolderProblem>& problems);

// The errors and warnings of `problems`, in their order.
std::vector<FolderProblem> ProblemsShown(const std::vector<FolderProblem>& problems);

// A row of the problems' list: "line 15: error: message [code]" for the menu
// in hand (`menu_name`), "file: warning: ..." for another file.
std::string ProblemRowText(const FolderProblem& problem, const std::string& menu_name);

// What a problem is about: a control of the panel (and its member), or a
// button of the preview; neither for the folder's own problems.
struct ProblemTarget {
  std::optional<PanelControl> control;
  int index = 0;
  int button = -1;
};
// `position_code` and `orientation` are the options selected, which a
// problem of their lines goes to.
ProblemTarget TargetOfProblem(const FolderProblem& problem, const std::string& menu_name,
                              int position_code, int orientation);

// The list of the problems: "&Go to" (also a double click) closes it and
// goes to the problem chosen; "&Close".
class ProblemList final : public ListDialog {
 public:
  ProblemList(std::vector<FolderProblem> problems, std::string menu_name);
  std::string Title() const override;
  std::string ListCaption() const override;
  std::vector<std::string> Buttons() const override;
  void Opened(ListDialogView& view) override;
  void OnRowSelected(int row) override;
  void OnRowChosen(int row) override;
  void OnButtonClicked(int index) override;

  // The problem chosen; none when the list was closed.
  const std::optional<FolderProblem>& Chosen() const { return chosen_; }

  enum ButtonIndex { kGoTo, kClose };

 private:
  std::vector<FolderProblem> problems_;
  std::string menu_name_;
  ListDialogView* view_ = nullptr;
  int selected_ = -1;
  std::optional<FolderProblem> chosen_;
};

}  // namespace lumo
