// Fuzz target for the readers of the desktop services that take what a
// medium or the system hands them: a sound file, the mount table, a file's
// first bytes as a program, a caption's access key, the button shapes of a
// style, and a name looked up without regard to case.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/button_shape.h"
#include "desktop/case_insensitive_path.h"
#include "desktop/mnemonic_text.h"
#include "desktop/mount_points.h"
#include "desktop/program_file.h"
#include "desktop/wav_check.h"
#include "menu/name_fold.h"
#include "menu/utf8.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using lumo::fuzz::Check;
using lumo::fuzz::Pieces;

void CheckSound(std::string_view data) {
  const lumo::WavCheck wav =
      lumo::CheckWav(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  if (!wav.ok) {
    Check(wav.problem != nullptr && wav.problem[0] != '\0');
    return;
  }
  Check(wav.channels >= 1 && wav.channels <= 8);
  Check(wav.sample_rate > 0);
  Check(wav.bits_per_sample == 8 || wav.bits_per_sample == 16 || wav.bits_per_sample == 24 ||
        wav.bits_per_sample == 32 || wav.bits_per_sample == 64);
  Check(wav.duration_ms >= 0);
}

// A mount point is the folder itself or one of its folders, by whole names.
bool IsFolderOf(const std::string& mount, std::string_view folder) {
  if (mount == "/") return true;
  return folder.substr(0, mount.size()) == mount &&
         (folder.size() == mount.size() || folder[mount.size()] == '/');
}

void CheckMountTable(std::string_view data) {
  for (const lumo::MountEntry& m : lumo::ParseMountInfo(data))
    Check(!m.mount_point.empty() && m.mount_point[0] == '/');
  for (std::string_view folder : {"/", "/media/disc/menu", "/media/disc", "/a b/c"}) {
    const std::string mount = lumo::MountPointOf(data, folder);
    Check(!mount.empty() && mount[0] == '/');
    Check(IsFolderOf(mount, folder));
  }
  Check(lumo::UnescapeMountField(data).size() <= data.size());
}

void CheckProgramKind(std::string_view data) {
  const lumo::ProgramKind kind = lumo::ProgramKindOf(data);
  if (const auto interpreter = lumo::ReadInterpreterLine(data)) {
    Check(kind == lumo::ProgramKind::kScript);
    Check(!interpreter->path.empty());
    Check(interpreter->path.find_first_of(" \t\n") == std::string::npos);
    Check(interpreter->argument.find('\n') == std::string::npos);
  }
  for (bool executable : {false, true}) {
    for (bool forbidden : {false, true}) {
      const lumo::StartRoute route = lumo::RouteFor(kind, executable, forbidden);
      Check((route == lumo::StartRoute::kRefused) ==
            (forbidden && kind != lumo::ProgramKind::kDocument));
      Check((route == lumo::StartRoute::kOpenWithApplication) ==
            (kind == lumo::ProgramKind::kDocument));
    }
  }
}

void CheckAccessKeys(const std::string& caption) {
  const std::string underscored = lumo::UnderscoreMnemonics(caption);
  Check(underscored.size() <= 2 * caption.size());
  const lumo::ShownCaption shown = lumo::ShowCaption(caption);
  Check(shown.key_start <= shown.text.size());
  Check(shown.key_size <= shown.text.size() - shown.key_start);
  Check(shown.text.size() <= caption.size());
  const std::optional<char32_t> key = lumo::AccessKeyOf(caption);
  if (key && lumo::IsValidUtf8(caption)) Check(shown.key_size > 0);
}

// The shapes lie inside their box, their rectangles overlap nowhere, the
// ring inside the whole box.
void CheckShapes(std::string_view data) {
  if (data.size() < 8) return;
  auto byte = [&data](std::size_t i) { return static_cast<unsigned char>(data[i]); };
  // Boxes up to a large button at 192 dpi, and some of no size.
  const lumo::PixelRect box{static_cast<int>(byte(0)) - 128, static_cast<int>(byte(1)) - 128,
                            byte(2) % 160 - 8, byte(3) % 120 - 8};
  const int radius = static_cast<int>(byte(4)) - 16;
  const int thickness = static_cast<int>(byte(5) % 70) - 4;
  const int row = static_cast<int>(byte(6) << 1) - 16;
  const int r = lumo::ClampedRadius(box, radius);
  Check(r >= 0 && (box.width <= 0 || box.height <= 0 || 2 * r <= std::min(box.width, box.height)));
  const int inset = lumo::RowInset(box, radius, row);
  Check(inset >= 0 && inset <= r);
  // Each pixel of the box: 1 in the whole shape, 2 in the ring too.
  const bool empty = box.width <= 0 || box.height <= 0;
  std::vector<unsigned char> pixels(empty ? 0 : static_cast<std::size_t>(box.width * box.height));
  auto at = [&](int x, int y) -> unsigned char& {
    return pixels[static_cast<std::size_t>((y - box.top) * box.width + (x - box.left))];
  };
  // The rectangles inside the box, each pixel met once, each found as
  // `before` by earlier shapes.
  auto fill = [&](const std::vector<lumo::PixelRect>& rects, unsigned char before) {
    for (const lumo::PixelRect& rect : rects) {
      Check(rect.width > 0 && rect.height > 0);
      Check(rect.left >= box.left && rect.top >= box.top &&
            rect.left + rect.width <= box.left + box.width &&
            rect.top + rect.height <= box.top + box.height);
      for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x) Check(at(x, y)++ == before);
    }
  };
  fill(lumo::RoundedBoxArea(box, radius), 0);
  fill(lumo::RoundedRingArea(box, radius, thickness), 1);
  const lumo::PixelRect inner = lumo::Inset(box, thickness);
  if (inner.width > 0 && inner.height > 0 && thickness >= 0)
    Check(inner.left >= box.left && inner.top >= box.top &&
          inner.left + inner.width <= box.left + box.width &&
          inner.top + inner.height <= box.top + box.height);
}

// A file system of the input's names: each piece a path that exists.
class TableLister : public lumo::DirectoryLister {
 public:
  explicit TableLister(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      std::string folder = ".";
      std::size_t start = 0;
      while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        if (!name.empty()) {
          const std::string at = folder == "." ? name : folder + "/" + name;
          folders_[folder].insert(name);
          exists_.insert(at);
          folder = at;
        }
        start = end + 1;
      }
    }
  }
  bool Exists(const std::string& path) override { return exists_.count(path) != 0; }
  std::vector<std::string> List(const std::string& folder) override {
    ++lists_;
    auto it = folders_.find(folder);
    if (it == folders_.end()) return {};
    return std::vector<std::string>(it->second.begin(), it->second.end());
  }
  int lists_ = 0;

 private:
  std::map<std::string, std::set<std::string>> folders_;
  std::set<std::string> exists_;
};

void CheckCaseLookup(const std::vector<std::string>& pieces) {
  if (pieces.size() < 2) return;
  const std::string& wanted = pieces[0];
  TableLister lister({pieces.begin() + 1, pieces.end()});
  const std::string found = lumo::ResolveIgnoringCase(wanted, lister);
  // The same path in the file system's spelling: name for name equal
  // without regard to case.
  // Runs of "/" may come back as one.
  auto names = [](const std::string& path) {
    std::vector<std::string> out;
    for (std::string& name : Pieces(path, '/'))
      if (!name.empty()) out.push_back(std::move(name));
    return out;
  };
  const std::vector<std::string> a = names(wanted);
  const std::vector<std::string> b = names(found);
  Check(!wanted.empty() && wanted[0] == '/' ? !found.empty() && found[0] == '/' : true);
  Check(a.size() == b.size());
  for (std::size_t i = 0; i < a.size(); ++i) Check(lumo::SameName(a[i], b[i]));
  for (std::size_t i = 0; i < a.size(); ++i) {
    Check(lumo::SameName(a[i], a[i]));
    if (i + 1 < a.size()) Check(lumo::SameName(a[i], a[i + 1]) == lumo::SameName(a[i + 1], a[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckSound(bytes);
  CheckMountTable(bytes);
  CheckProgramKind(bytes);
  CheckShapes(bytes);
  const std::vector<std::string> pieces = Pieces(bytes);
  for (const std::string& piece : pieces) CheckAccessKeys(piece);
  CheckCaseLookup(pieces);
  return 0;
}
