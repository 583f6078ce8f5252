// Problems while editing: the pause timer, the check, the panel's line, the
// list and going to a problem's control or button.
#include "designer/live_problems.h"

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/panel_view.h"
#include "desktop/desktop.h"
#include "menu/menu_text.h"
#include "menu/name_fold.h"

namespace lumo {
namespace {

std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// The filter keeps the order of what it is given. CheckProblemsNow stores the result in problems_,
// so the line's counts and the list's rows come from the same notes-free vector.
std::vector<FolderProblem> ProblemsShown(const std::vector<FolderProblem>& problems) {
  std::vector<FolderProblem> shown;
  for (const FolderProblem& p : problems)
    if (p.severity != disc::Severity::kNote) shown.push_back(p);
  return shown;
}

// Notes are not looked at, so a vector holding nothing but notes still reads "No problems". The
// comma goes in only when errors came first: 2 errors and 1 warning give "2 errors, 1 warning",
// while 1 warning alone gives "1 warning".
std::string ProblemsLineText(const std::vector<FolderProblem>& problems) {
  const disc::Counts counts = disc::CountProblems(problems);
  if (counts.errors == 0 && counts.warnings == 0) return "No problems";
  std::string text;
  if (counts.errors > 0) text = Counted(counts.errors, "error", "errors");
  if (counts.warnings > 0)
    text += (text.empty() ? "" : ", ") + Counted(counts.warnings, "warning", "warnings");
  return text;
}

std::string ProblemRowText(const FolderProblem& p, const std::string& menu_name) {
  std::string where;
  if (!SameName(p.file, menu_name))
    where = p.file + (p.line > 0 ? ":" + std::to_string(p.line) : "") + ": ";
  else if (p.line > 0)
    where = "line " + std::to_string(p.line) + ": ";
  return where + disc::SeverityName(p.severity) + ": " + p.message + " [" + p.code + "]";
}

ProblemTarget TargetOfProblem(const FolderProblem& p, const std::string& menu_name,
                              int position_code, int orientation) {
  ProblemTarget target;
  // The line numbers below hold only for the menu in hand, so a problem of another file, or one
  // without a line, keeps the empty target: no control, button -1.
  if (!SameName(p.file, menu_name) || p.line <= 0) return target;
  if (p.line >= kFirstEntryLine) {
    // Each button takes two lines, caption then link, and the integer division brings both to one
    // index: kFirstEntryLine + 4 and kFirstEntryLine + 5 both give button 2.
    target.button = (p.line - kFirstEntryLine) / 2;
    // A file may have more entries than there are buttons. GoToProblem indexes preview_.buttons
    // with this value, so one out of range must become -1.
    if (target.button >= kMaxButtons) target.button = -1;
    return target;
  }
  switch (p.line) {
    case kPictureLine:
      target.control = PanelControl::kBitmapNameBox;
      break;
    case kPositionLine:
      target.control = PanelControl::kPositionOption;
      target.index = position_code;
      break;
    case kGapLine:
      target.control = PanelControl::kGapSlider;
      break;
    case kWidthLine:
      target.control = PanelControl::kWidthSlider;
      break;
    case kHeightLine:
      target.control = PanelControl::kHeightSlider;
      break;
    case kFirstTopLine:
    case kFirstLeftLine:
      target.button = 0;  // button 0's place
      break;
    case kOrientationLine:
      target.control = PanelControl::kOrientationOption;
      target.index = orientation;
      break;
    case kExitAfterLaunchLine:
      target.control = PanelControl::kExitAfterLaunchCheck;
      break;
    case kReserved1Line:
      target.control = PanelControl::kButtonStyleButton;
      break;
    // A line that no control stands for leaves the target empty, and GoToProblem then does
    // nothing.
    default:
      break;
  }
  return target;
}

// ---- The list ----

ProblemList::ProblemList(std::vector<FolderProblem> problems, std::string menu_name)
    : problems_(std::move(problems)), menu_name_(std::move(menu_name)) {}

std::string ProblemList::Title() const {
  return "Problems of " + menu_name_;
}
std::string ProblemList::ListCaption() const {
  return "&Problems (as lumo check finds them):";
}
std::vector<std::string> ProblemList::Buttons() const {
  return {"&Go to", "&Close"};
}

void ProblemList::Opened(ListDialogView& view) {
  view_ = &view;
  std::vector<std::string> rows;
  for (const FolderProblem& p : problems_) rows.push_back(ProblemRowText(p, menu_name_));
  // This row has no problem behind it, so selected_ stays -1 and "Go to" is greyed.
  if (rows.empty()) rows.push_back("No problems");
  selected_ = problems_.empty() ? -1 : 0;
  view.ShowRows(rows, selected_);
  view.EnableButton(kGoTo, selected_ >= 0);
}

void ProblemList::OnRowSelected(int row) {
  if (!view_) return;
  // With no problems, a click on the "No problems" row passes row 0, which fails 0 < 0 and leaves
  // nothing selected.
  selected_ = row >= 0 && row < static_cast<int>(problems_.size()) ? row : -1;
  view_->EnableButton(kGoTo, selected_ >= 0);
}

void ProblemList::OnRowChosen(int row) {
  OnRowSelected(row);
  OnButtonClicked(kGoTo);
}

void ProblemList::OnButtonClicked(int index) {
  if (!view_) return;
  if (index == kGoTo) {
    if (selected_ < 0) return;
    // A copy, which the Designer reads after the dialog has gone. The other buttons leave chosen_
    // empty, and that is how the caller tells a plain close from "Go to".
    chosen_ = problems_[static_cast<std::size_t>(selected_)];
  }
  view_->Close();
}

// ---- The Designer's part ----

const std::vector<FolderProblem>& Designer::problems() const {
  return problems_;
}

void Designer::CheckProblemsSoon() {
  panel_view_.SetPauseTimer(kProblemsPauseMs);
}

void Designer::CheckProblemsNow() {
  // The check gets the bytes of the menu as it stands in the panel, so edits not yet written count
  // too.
  problems_ = ProblemsShown(
      disc_folder_.ProblemsOf(MenuFolder(), {MenuInHandName(), MenuBytesOf(MenuInHand())}));
  const std::string line = ProblemsLineText(problems_);
  // The check comes round every two seconds; the panel is touched only when its text really
  // changes.
  if (line != problems_line_) {
    problems_line_ = line;
    panel_view_.SetProblemsLine(line);
  }
  // Each check sets the timer for the next one. Without this the rechecks would stop until the
  // author's next change.
  panel_view_.SetPauseTimer(kProblemsRecheckMs);
}

void Designer::OnPauseTimerElapsed() {
  // Never under the author's hand: a drag or a held key goes on first.
  if (!load_returned_ || GestureUnderWay()) {
    CheckProblemsSoon();
    return;
  }
  CheckProblemsNow();
}

void Designer::OnProblemsLineClicked() {
  CheckProblemsNow();
  // The list takes its own copy, so a later check that replaces problems_ cannot shift the rows
  // under the user's choice.
  ProblemList list(problems_, MenuInHandName());
  panel_view_.RunListDialog(list);
  if (list.Chosen()) GoToProblem(*list.Chosen());
}

void Designer::GoToProblem(const FolderProblem& problem) {
  const ProblemTarget target = TargetOfProblem(problem, MenuInHandName(), panel_.position_code,
                                               panel_.orientation.value_or(0));
  if (target.control) {
    // Option groups need the index of the member to focus; for single controls it is 0.
    panel_view_.FocusControl(*target.control, target.index);
  } else if (target.button >= 0 && preview_.buttons[target.button].visible) {
    // A button's problem: its caption and link boxes.
    OnPreviewButtonClicked(target.button);
  }
}

}  // namespace lumo
