/*
 * Keeps the design's states in one row with an index to the present one. Recording either replaces
 * the present state, while one change goes on, or drops the undone states, adds a new one and
 * trims the oldest. Undo and redo move only the index. The byte total is kept step by step, and a
 * state's cost depends on the state before it, so code that alters the row must take costs off
 * before the change and add them after it.
 */
#include "designer/edit_history.h"

namespace lumo {
namespace {

// The same string needs no comparison of its characters; a null text equals an empty one, as
// TextOf reads both alike.
bool SameText(const SharedText& a, const SharedText& b) {
  return a == b || TextOf(a) == TextOf(b);
}

template <std::size_t N>
bool SameTexts(const std::array<SharedText, N>& a, const std::array<SharedText, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (!SameText(a[i], b[i])) return false;
  return true;
}

// A text's bytes, unless `before` holds the same string.
std::size_t OwnBytes(const SharedText& text, const SharedText* before) {
  // Compares pointers, not characters: an equal text held in a second string takes its own memory
  // and is counted.
  if (!text || (before && *before == text)) return 0;
  return sizeof(std::string) + text->capacity();
}

}  // namespace

// The two positions are compared exactly, so a move of button 0 by a fraction of a pixel is a
// change.
bool MenuContent::operator==(const MenuContent& o) const {
  return sliders == o.sliders && SameText(picture, o.picture) && position_code == o.position_code &&
         orientation == o.orientation && exit_after_launch == o.exit_after_launch &&
         SameText(reserved1, o.reserved1) && SameText(reserved2, o.reserved2) &&
         first_left == o.first_left && first_top == o.first_top &&
         SameTexts(captions, o.captions) && SameTexts(links, o.links);
}

bool DesignSnapshot::operator==(const DesignSnapshot& o) const {
  return content == o.content && SameText(menu_name, o.menu_name) && default_name == o.default_name;
}

SharedText ShareText(const std::string& text, const SharedText& like) {
  // Handing back `like` itself is what makes the text cost nothing in OwnBytes.
  if (like && *like == text) return like;
  return std::make_shared<const std::string>(text);
}

ChangeKind SliderChange(Slider slider) {
  switch (slider) {
    case Slider::kCount:
      return ChangeKind::kCountSlider;
    case Slider::kGap:
      return ChangeKind::kGapSlider;
    case Slider::kWidth:
      return ChangeKind::kWidthSlider;
    case Slider::kHeight:
      return ChangeKind::kHeightSlider;
  }
  return ChangeKind::kAtOnce;
}

ChangeKind NameChange(NameBox box) {
  return box == NameBox::kBitmap ? ChangeKind::kBitmapName : ChangeKind::kMenuName;
}

std::size_t SnapshotBytes(const DesignSnapshot& s, const DesignSnapshot* before) {
  const MenuContent* b = before ? &before->content : nullptr;
  std::size_t bytes = sizeof(DesignSnapshot);
  bytes += OwnBytes(s.content.picture, b ? &b->picture : nullptr);
  bytes += OwnBytes(s.content.reserved1, b ? &b->reserved1 : nullptr);
  bytes += OwnBytes(s.content.reserved2, b ? &b->reserved2 : nullptr);
  for (std::size_t i = 0; i < s.content.captions.size(); ++i)
    bytes += OwnBytes(s.content.captions[i], b ? &b->captions[i] : nullptr);
  for (std::size_t i = 0; i < s.content.links.size(); ++i)
    bytes += OwnBytes(s.content.links[i], b ? &b->links[i] : nullptr);
  bytes += OwnBytes(s.menu_name, before ? &before->menu_name : nullptr);
  return bytes;
}

std::size_t EditHistory::BytesAt(std::size_t index) const {
  // The first state has nothing before it and pays for all its texts.
  return SnapshotBytes(states_[index], index > 0 ? &states_[index - 1] : nullptr);
}

void EditHistory::Reset(const DesignSnapshot& present) {
  states_.assign(1, present);
  at_ = 0;
  saved_ = present.content;
  bytes_ = BytesAt(0);
  open_ = ChangeKind::kAtOnce;
}

// Goes from the newest end, so the state that each cost is measured against is still there when
// the cost is taken off.
void EditHistory::DropNewerThan(std::size_t index) {
  while (states_.size() > index + 1) {
    bytes_ -= BytesAt(states_.size() - 1);
    states_.pop_back();
  }
}

void EditHistory::Record(const DesignSnapshot& now, ChangeKind kind) {
  // An event that changes nothing also leaves the undone steps and the change under way as they
  // are.
  if (now == Present()) return;
  // The present may be replaced only if a state precedes it, where the step began, and none
  // follows, whose cost would be measured against it.
  if (kind != ChangeKind::kAtOnce && kind == open_ && at_ > 0 && !CanRedo()) {
    // The change under way goes on: its step now ends here.
    bytes_ -= BytesAt(at_);
    // With a slider going 5, 6, 7, 5, the 6 adds a state, the 7 replaces it and the last 5 equals
    // the state before, so no step is left. Its cost is already off the total.
    if (now == states_[at_ - 1]) {
      // Back where it began (a thumb dragged there and back): no change.
      states_.pop_back();
      --at_;
      open_ = ChangeKind::kAtOnce;
      return;
    }
    states_[at_] = now;
    bytes_ += BytesAt(at_);
    return;
  }
  DropNewerThan(at_);
  states_.push_back(now);
  at_ = states_.size() - 1;
  bytes_ += BytesAt(at_);
  open_ = kind;
  Trim();
}

// Drops one step at 501, whatever the size; above kMaxBytes it drops only while more than 100
// steps remain. The present state itself is never dropped.
void EditHistory::Trim() {
  auto over = [this] {
    const std::size_t steps = states_.size() - 1;
    return steps > kMaxSteps || (bytes_ > kMaxBytes && steps > kKeptSteps);
  };
  while (over() && at_ > 0) {
    // The second state becomes the first: it now holds every text itself.
    bytes_ -= BytesAt(0) + BytesAt(1);
    states_.pop_front();
    // Every state has moved down one place, so the index follows to stay on the same state.
    --at_;
    bytes_ += BytesAt(0);
  }
}

// The saved content is wrapped in a snapshot so that `change` can treat it like the others; its
// menu name is null there, which `change` must accept. The costs are counted afresh, because new
// texts may no longer be shared between neighbours.
void EditHistory::Rewrite(const std::function<void(DesignSnapshot&)>& change) {
  for (DesignSnapshot& state : states_) change(state);
  DesignSnapshot saved;
  saved.content = saved_;
  change(saved);
  saved_ = saved.content;
  bytes_ = 0;
  for (std::size_t i = 0; i < states_.size(); ++i) bytes_ += BytesAt(i);
}

std::optional<DesignSnapshot> EditHistory::Undo() {
  // Ends the change under way even when there is nothing to undo.
  open_ = ChangeKind::kAtOnce;
  if (!CanUndo()) return std::nullopt;
  // From the last of three states this returns the second; the third stays in the row for Redo
  // until a new step drops it.
  return states_[--at_];
}

std::optional<DesignSnapshot> EditHistory::Redo() {
  open_ = ChangeKind::kAtOnce;
  if (!CanRedo()) return std::nullopt;
  return states_[++at_];
}

}  // namespace lumo
