/*
 * Works out button shapes as lists of pixel rectangles, and captions as they are shown. The box
 * and ring functions go row by row, ask RowInset how far the corner cuts in, and let RowMerger
 * join equal rows, so straight sides become one tall rectangle. ShowCaption stands apart and turns
 * "&" marks into plain text plus the place of the key.
 */
#include "desktop/button_shape.h"

#include <algorithm>

#include "menu/utf8.h"

namespace lumo {
namespace {

// Appends one row's runs, merging them into the rectangles of the row above
// when they cover the same columns.
class RowMerger {
 public:
  explicit RowMerger(std::vector<PixelRect>* out) : out_(out) {}
  void Row(int top, const std::vector<PixelRect>& runs) {
    // Merging needs the same number of runs as the row above; an empty row merges with nothing.
    bool same = runs.size() == open_ && open_ > 0;
    for (std::size_t i = 0; same && i < runs.size(); ++i) {
      const PixelRect& above = (*out_)[out_->size() - open_ + i];
      same = above.left == runs[i].left && above.width == runs[i].width &&
             above.top + above.height == top;
    }
    if (same) {
      for (std::size_t i = 0; i < runs.size(); ++i) ++(*out_)[out_->size() - open_ + i].height;
      return;
    }
    for (const PixelRect& run : runs) out_->push_back({run.left, top, run.width, 1});
    open_ = runs.size();
  }

 private:
  std::vector<PixelRect>* out_;
  // How many rectangles at the end of the output belong to the latest row; only these can still
  // grow.
  std::size_t open_ = 0;
};

bool Empty(const PixelRect& box) {
  return box.width <= 0 || box.height <= 0;
}

}  // namespace

int ClampedRadius(const PixelRect& box, int radius) {
  if (Empty(box)) return 0;
  // Half the shorter side is the limit: a 10 x 6 box asked for radius 8 gets 3.
  return std::clamp(radius, 0, std::min(box.width, box.height) / 2);
}

int RowInset(const PixelRect& box, int radius, int row) {
  const int r = ClampedRadius(box, radius);
  if (r == 0 || row < 0 || row >= box.height) return 0;
  // Distance in rows from the nearer edge; the corner's circle is centred
  // r pixels in from both edges.
  const int from_edge = std::min(row, box.height - 1 - row);
  if (from_edge >= r) return 0;
  // In half pixels: the pixel centre (x + 1/2, y + 1/2) against a circle
  // of radius r centred at (r, r).
  const long long dy = 2LL * r - 2LL * from_edge - 1;
  const long long limit = 4LL * r * r - dy * dy;
  int inset = 0;
  while (inset < r) {
    // For r = 4 in the top row, dy is 7 and the limit 64 - 49 = 15. dx runs 7, 5, 3, and 9 is the
    // first square within it, so the inset is 2.
    const long long dx = 2LL * r - 2LL * inset - 1;
    if (dx * dx <= limit) break;
    ++inset;
  }
  return inset;
}

PixelRect Inset(const PixelRect& box, int by) {
  PixelRect in{box.left + by, box.top + by, box.width - 2 * by, box.height - 2 * by};
  // A box used up by the inset becomes 0 x 0 rather than negative in size.
  if (Empty(in)) return {in.left, in.top, 0, 0};
  return in;
}

std::vector<PixelRect> RoundedBoxArea(const PixelRect& box, int radius) {
  std::vector<PixelRect> out;
  if (Empty(box)) return out;
  RowMerger merger(&out);
  for (int row = 0; row < box.height; ++row) {
    const int inset = RowInset(box, radius, row);
    merger.Row(box.top + row, {{box.left + inset, 0, box.width - 2 * inset, 1}});
  }
  return out;
}

std::vector<PixelRect> RoundedRingArea(const PixelRect& box, int radius, int thickness) {
  std::vector<PixelRect> out;
  if (Empty(box) || thickness <= 0) return out;
  const PixelRect hole = Inset(box, thickness);
  // Taking the thickness off the radius gives both curves the same centre, so the ring stays even
  // round the corners.
  const int hole_radius = std::max(0, ClampedRadius(box, radius) - thickness);
  RowMerger merger(&out);
  for (int row = 0; row < box.height; ++row) {
    const int y = box.top + row;
    const int inset = RowInset(box, radius, row);
    const int left = box.left + inset;
    const int right = box.left + box.width - inset;
    const int hole_row = y - hole.top;
    // Rows above or below the hole are one run across; if the ring is so thick that no hole is
    // left, all rows are.
    if (Empty(hole) || hole_row < 0 || hole_row >= hole.height) {
      merger.Row(y, {{left, 0, right - left, 1}});
      continue;
    }
    const int hole_inset = RowInset(hole, hole_radius, hole_row);
    const int hole_left = hole.left + hole_inset;
    const int hole_right = hole.left + hole.width - hole_inset;
    merger.Row(y, {{left, 0, hole_left - left, 1}, {hole_right, 0, right - hole_right, 1}});
  }
  return out;
}

ShownCaption ShowCaption(const std::string& caption) {
  ShownCaption shown;
  shown.text.reserve(caption.size());
  bool key_found = false;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown.text += caption[i];
      continue;
    }
    if (i + 1 >= caption.size()) break;  // a lone "&" at the end marks nothing
    if (caption[i + 1] == '&') {
      shown.text += '&';
      ++i;
      continue;
    }
    if (!key_found) {
      key_found = true;
      // Start and size count bytes of the shown text: "E&xit" gives "Exit" with start 1 and size
      // 1. The key character itself is added by the next turn of the loop. Later single marks are
      // dropped without moving the key.
      shown.key_start = shown.text.size();
      shown.key_size = std::max<std::size_t>(1, ReadUtf8Char(caption, i + 1).size);
    }
  }
  return shown;
}

}  // namespace lumo
