// Undo and redo: the menu being designed as a row of snapshots, one per
// change the author made.
//
// A snapshot holds every setting WRITE puts into the menu file, and the
// file's name. Texts are shared between snapshots while they are equal, so
// a step costs its fixed part and the texts it changed: a caption typed
// anew, a link, a picture's name. The history keeps the last kMaxSteps
// changes and drops the oldest once the steps hold more than kMaxBytes, but
// never below kKeptSteps.
//
// A change that goes on over several events (a held slider arrow, a drag of
// a slider's thumb, typing into a name box until it loses the focus, a drag
// of button 0, a nudge press held) is one step: its events name the same
// ChangeKind until End(), and each replaces the step's state instead of
// adding one.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "designer/panel_values.h"
#include "menu/menu_definition.h"

namespace lumo {

// A text shared by the snapshots that hold it unchanged.
using SharedText = std::shared_ptr<const std::string>;

// What the menu file says: every line WRITE writes.
struct MenuContent {
  std::array<int, kSliderKinds> sliders{};
  SharedText picture;
  int position_code = 0;
  std::optional<int> orientation;
  CheckState exit_after_launch = CheckState::kUnchecked;
  SharedText reserved1;
  SharedText reserved2;
  double first_left = 0;  // button 0, as stored (a fraction kept)
  double first_top = 0;
  std::array<SharedText, kMaxButtons> captions;
  std::array<SharedText, kLinkSlots> links;

  bool operator==(const MenuContent& other) const;
  bool operator!=(const MenuContent& other) const { return !(*this == other); }
};

// The design at one moment: the menu file's content and its name.
struct DesignSnapshot {
  MenuContent content;
  SharedText menu_name;
  bool default_name = false;

  bool operator==(const DesignSnapshot& other) const;
  bool operator!=(const DesignSnapshot& other) const { return !(*this == other); }
};

// `text` as a shared text: the one `like` holds when equal, so that equal
// texts of two snapshots are one string.
SharedText ShareText(const std::string& text, const SharedText& like);
inline const std::string& TextOf(const SharedText& text) {
  static const std::string kEmpty;
  return text ? *text : kEmpty;
}

// The bytes `snapshot` adds to a history where `before` precedes it: its
// fixed part and the texts it does not share with `before` (all of them
// without one).
std::size_t SnapshotBytes(const DesignSnapshot& snapshot, const DesignSnapshot* before);

// Which control a change came from, to tell one change that goes on from a
// new one.
enum class ChangeKind {
  kAtOnce,  // a change of one event: an option, a check box, a click's boxes, a style, a drop
  kCountSlider,
  kGapSlider,
  kWidthSlider,
  kHeightSlider,
  kBitmapName,
  kMenuName,
  kDrag,   // button 0 dragged on the preview
  kNudge,  // a nudge key held
};
ChangeKind SliderChange(Slider slider);
ChangeKind NameChange(NameBox box);

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 500;
  static constexpr std::size_t kMaxBytes = 4u * 1024 * 1024;
  static constexpr std::size_t kKeptSteps = 100;

  // The design as it was read: no step to undo or redo, and the saved state.
  void Reset(const DesignSnapshot& present);

  // The design after an event of `kind`. Equal to the present: nothing. A
  // kind that goes on (not kAtOnce) and is the one under way: the same step,
  // now ending here. Otherwise a new step; the steps undone are gone.
  void Record(const DesignSnapshot& now, ChangeKind kind);
  // The change under way, if any, is over: the next event starts a new one.
  void End() { open_ = ChangeKind::kAtOnce; }
  // The kind of the change under way; kAtOnce when none is.
  ChangeKind Open() const { return open_; }

  bool CanUndo() const { return at_ > 0; }
  bool CanRedo() const { return at_ + 1 < states_.size(); }
  // The state before the last step (after the next one), which becomes the
  // present; nullopt when there is none. Either ends the change under way.
  std::optional<DesignSnapshot> Undo();
  std::optional<DesignSnapshot> Redo();

  // The present was written (or read): the menu is unchanged while its
  // content is this one. The steps stay.
  void MarkSaved(const MenuContent& content) { saved_ = content; }
  // Whether `content` is what was last written or read.
  bool IsSaved(const MenuContent& content) const { return saved_ == content; }

  // Every state held, and the saved one, changed by `change` (a menu was
  // renamed: the links to it and its name follow).
  void Rewrite(const std::function<void(DesignSnapshot&)>& change);

  const DesignSnapshot& Present() const { return states_[at_]; }
  std::size_t UndoSteps() const { return at_; }
  std::size_t RedoSteps() const { return states_.size() - 1 - at_; }
  // What the states held cost, as SnapshotBytes counts them.
  std::size_t Bytes() const { return bytes_; }

 private:
  std::size_t BytesAt(std::size_t index) const;
  void DropNewerThan(std::size_t index);
  void Trim();

  // Oldest first; states_[at_] is the present, the ones after it were undone.
  std::deque<DesignSnapshot> states_{DesignSnapshot{}};
  std::size_t at_ = 0;
  MenuContent saved_;
  std::size_t bytes_ = 0;
  ChangeKind open_ = ChangeKind::kAtOnce;
};

}  // namespace lumo
